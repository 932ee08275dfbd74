#include "compartido/textos_toolkit.h"

#include <cstring>

#include "compartido/cadenas.h"

namespace oxalde {
namespace {

struct Texto {
    const char* contexto;
    const char* original;
    int id;
};

// The toolkit's words as its code writes them, and the text of the program's that replaces each.
constexpr Texto kTextos[] = {
    {"QPlatformTheme", "Open", 9260}, {"QPlatformTheme", "Save", 9261}, {"QPlatformTheme", "Cancel", 9262},
    {"QPlatformTheme", "&Yes", kIdBotonSi}, {"QPlatformTheme", "&No", kIdBotonNo},
    {"QFileDialog", "Look in:", 9263}, {"QFileDialog", "Back", 9264}, {"QFileDialog", "Forward", 9265},
    {"QFileDialog", "Parent Directory", 9266}, {"QFileDialog", "Create New Folder", 9267},
    {"QFileDialog", "List View", 9268}, {"QFileDialog", "Detail View", 9269}, {"QFileDialog", "Files of type:", 9270},
    {"QFileDialog", "File &name:", 9271}, {"QFileDialog", "&Open", 9272}, {"QFileDialog", "&Save", 9273},
    {"QFileDialog", "Show ", 9274}, {"QFileDialog", "&Rename", 9275}, {"QFileDialog", "&Delete", 9276},
    {"QFileDialog", "Show &hidden files", 9277}, {"QFileDialog", "&New Folder", 9278},
    {"QFileDialog", "New Folder", 9279}, {"QFileDialog", "Recent Places", 9280}, {"QFileDialog", "Remove", 9281},
    {"QFileDialog", "Delete", 9282}, {"QFileDialog", "Are you sure you want to delete '%1'?", 9283},
    {"QFileDialog", "'%1' is write protected.\nDo you want to delete it anyway?", 9284},
    {"QFileDialog", "Could not delete directory.", 9285},
    {"QFileSystemModel", "Computer", 9286}, {"QFileSystemModel", "Name", 9287}, {"QFileSystemModel", "Size", 9288},
    {"QFileSystemModel", "Type", 9289}, {"QFileSystemModel", "Date Modified", 9290},
};

}  // namespace

QString TextosToolkit::translate(const char* contexto, const char* texto, const char*, int) const {
    if (!contexto || !texto) return {};
    for (const Texto& t : kTextos)
        if (!std::strcmp(t.contexto, contexto) && !std::strcmp(t.original, texto)) return Cadena(t.id);
    return {};
}

}  // namespace oxalde
