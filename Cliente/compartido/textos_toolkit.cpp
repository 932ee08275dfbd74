/*
 * Maps the toolkit's own English texts, found by translation context and exact source text, to ids
 * of the program's string table, and answers each through Cadena. This puts the file dialog, its
 * boxes and buttons, and the line-edit and scroll-bar menus in the program's language.
 * TextosToolkit::translate scans the table row by row. A miss returns a null string, which Qt
 * takes as no answer and passes on to the translators installed before.
 */
#include "compartido/textos_toolkit.h"

#include <cstring>

#include "compartido/cadenas.h"

namespace oxalde {
namespace {

// One row holds the toolkit's context (its class name), the exact source text, and the id of the
// program string that replaces it.
struct Texto {
    const char* contexto;
    const char* original;
    int id;
};

// The toolkit's words as its code writes them, and the text of the program's that replaces each:
// every word the file dialog can show (the tests list them from the toolkit).
constexpr Texto kTextos[] = {
    {"QPlatformTheme", "Open", 9260},
    {"QPlatformTheme", "Save", 9261},
    {"QPlatformTheme", "Cancel", 9262},
    {"QPlatformTheme", "&Yes", kIdBotonSi},
    {"QPlatformTheme", "&No", kIdBotonNo},
    {"QFileDialog", "Look in:", 9263},
    {"QFileDialog", "Back", 9264},
    {"QFileDialog", "Forward", 9265},
    {"QFileDialog", "Parent Directory", 9266},
    {"QFileDialog", "Create New Folder", 9267},
    {"QFileDialog", "List View", 9268},
    {"QFileDialog", "Detail View", 9269},
    {"QFileDialog", "Files of type:", 9270},
    {"QFileDialog", "File &name:", 9271},
    {"QFileDialog", "&Open", 9272},
    {"QFileDialog", "&Save", 9273},
    {"QFileDialog", "Show ", 9274},
    {"QFileDialog", "&Rename", 9275},
    {"QFileDialog", "&Delete", 9276},
    {"QFileDialog", "Show &hidden files", 9277},
    {"QFileDialog", "&New Folder", 9278},
    {"QFileDialog", "New Folder", 9279},
    {"QFileDialog", "Recent Places", 9280},
    {"QFileDialog", "Remove", 9281},
    {"QFileDialog", "Delete", 9282},
    {"QFileDialog", "Are you sure you want to delete '%1'?", 9283},
    {"QFileDialog", "'%1' is write protected.\nDo you want to delete it anyway?", 9284},
    {"QFileDialog", "Could not delete directory.", 9285},
    {"QFileSystemModel", "Computer", 9286},
    {"QFileSystemModel", "Name", 9287},
    {"QFileSystemModel", "Size", 9288},
    {"QFileSystemModel", "Type", 9289},
    {"QFileSystemModel", "Date Modified", 9290},
    // The dialog's boxes and the rest of its words, the buttons of its boxes (the toolkit's
    // standard buttons), and the menus of its name box and of its list's scroll bars.
    {"QFileDialog", "%1\nFile not found.\nPlease verify the correct file name was given.", 9440},
    {"QFileDialog", "%1\nDirectory not found.\nPlease verify the correct directory name was given.", 9441},
    {"QFileDialog", "%1 already exists.\nDo you want to replace it?", 9442},
    {"QFileDialog", "&Choose", 9443},
    {"QFileDialog", "All Files (*)", 9444},
    {"QFileDialog", "All files (*)", 9445},
    {"QFileDialog", "Change to detail view mode", 9446},
    {"QFileDialog", "Change to list view mode", 9447},
    {"QFileDialog", "Create a New Folder", 9448},
    {"QFileDialog", "Directories", 9449},
    {"QFileDialog", "Directory:", 9450},
    {"QFileDialog", "Drive", 9451},
    {"QFileDialog", "File", kIdTipoFichero},
    {"QFileDialog", "Files", 9452},
    {"QFileDialog", "Find Directory", 9453},
    {"QFileDialog", "Folder", kIdTipoCarpeta},
    {"QFileDialog", "Go back", 9454},
    {"QFileDialog", "Go forward", 9455},
    {"QFileDialog", "Go to the parent directory", 9456},
    {"QFileDialog", "List of places and bookmarks", 9457},
    {"QFileDialog", "Open", 9260},
    {"QFileDialog", "Save As", 9458},
    {"QFileDialog", "Shortcut", 9459},
    {"QFileDialog", "Sidebar", 9460},
    {"QFileDialog", "Unknown", 9461},
    {"QPlatformTheme", "OK", kIdBotonAceptar},
    {"QPlatformTheme", "Save All", 9462},
    {"QPlatformTheme", "Yes to &All", 9463},
    {"QPlatformTheme", "N&o to All", 9464},
    {"QPlatformTheme", "Abort", 9465},
    {"QPlatformTheme", "Retry", 9466},
    {"QPlatformTheme", "Ignore", 9467},
    {"QPlatformTheme", "Close", 9468},
    {"QPlatformTheme", "Discard", 9469},
    {"QPlatformTheme", "Help", 9470},
    {"QPlatformTheme", "Apply", 9471},
    {"QPlatformTheme", "Reset", 9472},
    {"QPlatformTheme", "Restore Defaults", 9473},
    {"QLineEdit", "&Undo", 9474},
    {"QLineEdit", "&Redo", 9475},
    {"QLineEdit", "Cu&t", 9476},
    {"QLineEdit", "&Copy", 9477},
    {"QLineEdit", "&Paste", 9478},
    {"QLineEdit", "Delete", 9282},
    {"QLineEdit", "Select All", 9479},
    {"QScrollBar", "Scroll here", 9480},
    {"QScrollBar", "Left edge", 9481},
    {"QScrollBar", "Top", 9482},
    {"QScrollBar", "Right edge", 9483},
    {"QScrollBar", "Bottom", 9484},
    {"QScrollBar", "Page left", 9485},
    {"QScrollBar", "Page up", 9486},
    {"QScrollBar", "Page right", 9487},
    {"QScrollBar", "Page down", 9488},
    {"QScrollBar", "Scroll left", 9489},
    {"QScrollBar", "Scroll up", 9490},
    {"QScrollBar", "Scroll right", 9491},
    {"QScrollBar", "Scroll down", 9492},
};

}  // namespace

QString TextosToolkit::translate(const char* contexto, const char* texto, const char*, int) const {
    // A null context or text finds nothing instead of being passed to strcmp.
    if (!contexto || !texto) return {};
    // The disambiguation and the count are ignored, so a text answers the same for every n.
    for (const Texto& t : kTextos)
        if (!std::strcmp(t.contexto, contexto) && !std::strcmp(t.original, texto)) return Cadena(t.id);
    return {};
}

}  // namespace oxalde
