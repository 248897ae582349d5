#pragma once

#include <QString>
#include <optional>
#include <string>
#include <vector>

namespace quendrel::language {

// The models speak Italian; the window and the command line show their texts
// in the language in force (see installLanguage). A text is looked up whole in the catalogue, or
// else matched against the few patterns of texts built from parts at run time
// ("Il file ha %1 byte, ..."), whose parts that are texts themselves (a reason,
// a step's name) are translated in turn and whose numbers and file names stay.

// The editor's catalogue, for installLanguage: translations/quendrel_en.ts.
inline constexpr const char* kEditorCatalogue = "quendrel";

// How a text is used: a menu item's caption has its own catalogue entry, with
// its access letter marked ("&Undo") and a literal '&' doubled.
enum class TextUse { Plain, Menu };

// The text in the language in force, or nothing when the catalogue holds no
// entry (or pattern) for it. Under the Italian interface no catalogue is loaded
// and every text is its own.
std::optional<QString> lookUpTranslation(const std::string& italian, TextUse use = TextUse::Plain);

// The text as it is shown: its translation, or the text itself.
QString translated(const std::string& italian);

// The patterns of texts built at run time, as the catalogue holds them.
struct TextPattern {
    const char* italian;
    TextUse use;
};
std::vector<TextPattern> textPatterns();

} // namespace quendrel::language
