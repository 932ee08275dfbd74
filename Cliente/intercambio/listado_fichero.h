#pragma once
// The file dialog's listing as the program writes: the type of each entry from the string table
// (the toolkit names it from the system's file types, in English), its size in the user's language
// and its date as the program's date boxes show it, with the time.
#include <QFileIconProvider>

class QFileDialog;

namespace oxalde {

// A folder, a program, or a file named by its extension.
class TiposDeFichero : public QFileIconProvider {
public:
    QString type(const QFileInfo& info) const override;
};

// Puts both into the dialog, which must already use its own widgets; the types outlive it.
void ListarEnElIdioma(QFileDialog& dialogo, TiposDeFichero& tipos);

}  // namespace oxalde
