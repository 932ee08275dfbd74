#pragma once
// The toolkit's own texts in the program's language: those of its file dialog from the program's
// string table (TextosToolkit), the rest from the toolkit's translations installed on the system,
// Basque where the toolkit has it, else Spanish, as on a desktop without a Basque translation.
#include <QString>

namespace oxalde {

// Installs the translations for the language letter ("C" Spanish, "E" Basque) in place of those
// installed before. Without any on the system the toolkit's other texts stay in English.
void TraducirToolkit(const QString& letra);

}  // namespace oxalde
