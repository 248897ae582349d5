#pragma once

#include "toolkit/languagechoice.h"

#include <string_view>

class QTranslator;

namespace quendrel::language {

// Puts the language in force in the running application: Qt's own texts in it
// (Italian from Qt's qtbase catalogue; English is Qt's own), its locale as the
// default, and for English the program's catalogue `catalogue`, the name of a
// compiled catalogue in the resources (":/translations/<catalogue>_en.qm").
// Whatever an earlier call installed is taken out first. False when a catalogue
// the language needs could not be loaded; the texts then stay as they are.
bool installLanguage(Language language, std::string_view catalogue);

// The program's catalogue that installLanguage put in force, or null under the
// Italian interface, which needs none.
const QTranslator* installedCatalogue();

} // namespace quendrel::language
