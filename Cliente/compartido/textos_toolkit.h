#pragma once
// The toolkit's file dialog in the program's language, its words from the program's string table:
// the toolkit brings no Basque, and leaves some of its words in English in Spanish too.
#include <QTranslator>

namespace oxalde {

// Answers the words of the file dialog, its listing and its buttons in the language in force
// (DesplIdioma); leaves every other text to the translations installed before it.
class TextosToolkit : public QTranslator {
public:
    using QTranslator::QTranslator;
    QString translate(const char* contexto, const char* texto, const char* aclaracion, int n) const override;
    bool isEmpty() const override { return false; }
};

}  // namespace oxalde
