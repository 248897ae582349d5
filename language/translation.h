#pragma once

#include "toolkit/message.h"

#include <QString>
#include <optional>
#include <string>

namespace quendrel::language {

// The core speaks in messages (toolkit/message.h) and in the fixed Italian texts
// of its tables; the window and the command line word both in the language in force through Qt's
// catalogue (see installLanguage): a message kind by its source text, with its
// arguments filled in (numbers and names as they are, messages worded in turn),
// a fixed text looked up whole. Under the Italian interface no catalogue is
// loaded and every source text is its own.

// The editor's catalogue, for installLanguage: translations/quendrel_en.ts.
inline constexpr const char* kEditorCatalogue = "quendrel";

// A message as it is shown.
QString worded(const Message& message);
// A fixed text as it is shown: its translation, or the text itself.
QString translated(const std::string& italian);
// A text of the window's model that may have been built from parts (see partsOf).
QString shownText(const std::string& text, const Message& parts);

// The text in the language in force, or nothing when the program's catalogue
// holds no entry for it (for a message: for its kind or for any message among
// its arguments). Under the Italian interface no catalogue is loaded, and there
// is never one.
std::optional<QString> lookUpTranslation(const std::string& italian, TextUse use = TextUse::Plain);
std::optional<QString> lookUpTranslation(const Message& message);

} // namespace quendrel::language
