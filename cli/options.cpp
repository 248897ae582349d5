/*
 * Turns the words of a command line into an Invocation, or into the first usage error met. Two
 * tables drive it: one says which commands take an option and which setter stores its value, the
 * other names the commands and the options they need. Parser looks for help or version, then for
 * the command word, then walks the words left to right, and a setter reports a bad value by
 * returning a non-empty Message. Checks that weigh several options against each other run after
 * the walk, and only when a command was named and no word failed. The parse functions at the end
 * turn single values into numbers or enums and give nothing for text they do not know.
 */
#include "cli/options.h"

#include "cli/texts.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <charconv>
#include <set>

namespace quendrel::cli {

namespace {

// Gives each command its own bit, so that one unsigned can hold the set of commands an option
// belongs to. The enumerator's value is the shift, so it must stay below the width of unsigned.
constexpr unsigned bit(Command c) { return 1u << static_cast<unsigned>(c); }
constexpr unsigned kWindow = bit(Command::Window);
constexpr unsigned kRender = bit(Command::Render);
constexpr unsigned kConvert = bit(Command::Convert);
constexpr unsigned kInfo = bit(Command::Info);
constexpr unsigned kImport = bit(Command::Import);

// Stores an option's value; returns the usage error, or no message.
using Setter = Message (*)(Invocation&, std::string_view option, std::string_view value);

// One row of the option table. The setter is a plain function pointer, so whatever varies between
// similar options (the field, the range) has to be a template argument of the setter rather than
// captured state.
struct OptionRule {
    std::string_view name; // "--size"
    char shortName;        // 'o', or 0
    unsigned commands;     // where it may be given
    Setter set;
    bool flag = false; // takes no value: given is all it says
};

template <std::string Invocation::*field> Message setText(Invocation& in, std::string_view, std::string_view v) {
    in.*field = v;
    return {};
}
// The parsed result is stored even when it is empty; the empty optional is then what selects the
// error. The setters below that call a parse function work the same way.
Message setSize(Invocation& in, std::string_view, std::string_view v) {
    in.size = parseSize(v);
    return in.size ? Message() : texts::badSize(v);
}
// Serves both --mode and --from, which write the same field; `option` carries the name the user
// typed into the error.
Message setMode(Invocation& in, std::string_view option, std::string_view v) {
    in.mode = parseMode(v);
    return in.mode ? Message() : texts::badMode(option, v);
}
Message setTarget(Invocation& in, std::string_view, std::string_view v) {
    in.target = parseTarget(v);
    return in.target ? Message() : texts::badTarget(v);
}
Message setPaletteBank(Invocation& in, std::string_view, std::string_view v) {
    in.paletteBank = parsePaletteBank(v);
    return in.paletteBank ? Message() : texts::badPaletteBank(v);
}
// --tileset may be given again: each next picture's tiles follow the last one's.
Message addTileset(Invocation& in, std::string_view, std::string_view v) {
    (in.tileset.empty() ? in.tileset : in.appendedTilesets.emplace_back()) = v;
    // The first picture goes to `tileset` and later ones to `appendedTilesets`, in the order
    // given. An empty `tileset` means "none yet", which holds because Parser::option refuses empty
    // values before it calls a setter.
    return {};
}
Message setFirstTile(Invocation& in, std::string_view, std::string_view v) {
    in.firstTile = parseFirstTile(v);
    return in.firstTile ? Message() : Message(MessageKind::BadFirstTile, {std::string(v)});
}
template <std::optional<CellOrder> Invocation::*field>
Message setLayout(Invocation& in, std::string_view option, std::string_view v) {
    in.*field = parseLayout(v);
    return in.*field ? Message() : texts::badLayout(option, v);
}
template <std::optional<MapCompression> Invocation::*field>
Message setCompression(Invocation& in, std::string_view option, std::string_view v) {
    in.*field = parseCompression(v);
    return in.*field ? Message() : texts::badCompression(option, v);
}
// Compared as typed, so "EN" is refused, unlike the mode, layout and compression words, which are
// lowered first.
Message setLanguage(Invocation& in, std::string_view, std::string_view v) {
    if (v != "it" && v != "en") {
        return texts::badLanguage(v);
    }
    in.language = v;
    return {};
}

// Declared ahead of its definition because the import setters below need it.
std::string lower(std::string_view text);

// The whole text must be the number: from_chars stops at the first character it cannot use, so
// "12x" leaves `end` before the x and is refused. Empty text, a leading space or "+", and a value
// too large for int fail as well.
std::optional<int> numberIn(std::string_view text, int lowest, int highest) {
    int value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size() || value < lowest || value > highest) {
        return std::nullopt;
    }
    return value;
}
// The bounds are template arguments, so each range makes a function of its own that fits Setter,
// and the same bounds go into the error message. For --palettes (1 to 16), "0" and "17" both give
// badNumber.
template <std::optional<int> ImportChoices::*field, int lowest, int highest>
Message setImportNumber(Invocation& in, std::string_view option, std::string_view v) {
    in.import.*field = numberIn(v, lowest, highest);
    return in.import.*field ? Message() : texts::badNumber(option, v, lowest, highest);
}
Message setFlips(Invocation& in, std::string_view option, std::string_view v) {
    const std::string answer = lower(v);
    if (answer != "yes" && answer != "no") {
        return texts::badChoice(option, v, "yes, no");
    }
    in.import.flips = answer == "yes";
    return {};
}
// Stored as bits per tile pixel, 4 or 8, which checkImport later compares with the mode.
Message setTilesFormat(Invocation& in, std::string_view option, std::string_view v) {
    const std::string format = lower(v);
    if (format != "4bpp" && format != "8bpp") {
        return texts::badChoice(option, v, "4bpp, 8bpp");
    }
    in.import.tilesFormatBits = format == "4bpp" ? 4 : 8;
    return {};
}
Message setKeepBlank(Invocation& in, std::string_view, std::string_view) {
    in.import.keepBlank = true;
    return {};
}
Message setJson(Invocation& in, std::string_view, std::string_view) {
    in.json = true;
    return {};
}

// --palette-bank and --first-tile: where render draws from, or how import cuts its picture.
Message setPaletteBankOf(Invocation& in, std::string_view option, std::string_view v) {
    return in.command == Command::Import ? setImportNumber<&ImportChoices::paletteBank, 0, 15>(in, option, v)
                                         : setPaletteBank(in, option, v);
}
// Render's number goes through parseFirstTile, which also reads 0x hexadecimal; import's goes
// through numberIn, in decimal.
Message setFirstTileOf(Invocation& in, std::string_view option, std::string_view v) {
    return in.command == Command::Import ? setImportNumber<&ImportChoices::firstTile, 0, kMaxTileNumber>(in, option, v)
                                         : setFirstTile(in, option, v);
}

// An option is accepted only for the commands in its mask. --mode and --from can share a field
// because no command takes both. A new option needs a row here, and a line in checkComplete too if
// a command requires it.
constexpr std::array kOptions{
    OptionRule{"--tileset", 0, kRender, addTileset},
    OptionRule{"--map", 0, kRender | kConvert | kInfo, setText<&Invocation::map>},
    OptionRule{"--size", 0, kWindow | kRender | kConvert, setSize},
    OptionRule{"--mode", 0, kWindow | kRender | kInfo | kImport, setMode},
    OptionRule{"--from", 0, kConvert, setMode},
    OptionRule{"--to", 0, kConvert, setTarget},
    OptionRule{"--palette", 0, kRender, setText<&Invocation::palette>},
    OptionRule{"--output", 'o', kRender | kConvert | kImport, setText<&Invocation::output>},
    OptionRule{"--lang", 0, kWindow | kRender | kConvert | kInfo | kImport, setLanguage},
    OptionRule{"--palette-bank", 0, kRender | kImport, setPaletteBankOf},
    OptionRule{"--first-tile", 0, kRender | kImport, setFirstTileOf},
    OptionRule{"--layout", 0, kWindow | kRender | kConvert | kInfo | kImport, setLayout<&Invocation::layout>},
    OptionRule{"--to-layout", 0, kConvert, setLayout<&Invocation::toLayout>},
    OptionRule{"--compress", 0, kRender | kConvert | kInfo | kImport, setCompression<&Invocation::compression>},
    OptionRule{"--from-compress", 0, kConvert, setCompression<&Invocation::fromCompression>},
    OptionRule{"--flips", 0, kImport, setFlips},
    OptionRule{"--palettes", 0, kImport, setImportNumber<&ImportChoices::palettes, 1, 16>},
    OptionRule{"--tileset-width", 0, kImport, setImportNumber<&ImportChoices::tilesetWidth, 1, 256>},
    OptionRule{"--keep-blank", 0, kImport, setKeepBlank, true},
    OptionRule{"--tiles-format", 0, kImport, setTilesFormat},
    OptionRule{"--json", 0, kInfo, setJson, true},
};

// `required` holds long option names as checkComplete spells them; a name it has no test for would
// count as missing.
struct CommandRule {
    Command command;
    std::string_view name;
    std::initializer_list<std::string_view> required;
};
// The window has no row: a command line that names none of these words is read with a null rule,
// and gets neither a required list nor the final checks.
const std::array kCommands{
    CommandRule{Command::Render, "render", {"--tileset", "--map", "--output"}},
    CommandRule{Command::Convert, "convert", {"--map", "--from", "--to", "--output"}},
    CommandRule{Command::Info, "info", {"--map"}},
    CommandRule{Command::Import, "import", {"--output"}},
};

// "render, convert": the commands an option belongs to, for the message that it does not belong here.
std::string commandsTaking(const OptionRule& option) {
    std::string names;
    for (const CommandRule& c : kCommands) {
        if ((option.commands & bit(c.command)) != 0) {
            names += (names.empty() ? "" : ", ") + std::string(c.name);
        }
    }
    return names;
}

// Matches the full name exactly, without abbreviations. The pointer leads into the static table,
// so it and the name it holds stay valid after the call.
const OptionRule* findLong(std::string_view name) {
    const auto it =
        std::find_if(kOptions.begin(), kOptions.end(), [name](const OptionRule& o) { return o.name == name; });
    return it == kOptions.end() ? nullptr : &*it;
}

const OptionRule* findShort(char name) {
    const auto it =
        std::find_if(kOptions.begin(), kOptions.end(), [name](const OptionRule& o) { return o.shortName == name; });
    return it == kOptions.end() ? nullptr : &*it;
}

std::string lower(std::string_view text) {
    std::string out(text);
    // The lambda takes unsigned char because std::tolower is undefined for negative values other
    // than EOF, which a plain char above 7F can become.
    std::transform(out.begin(), out.end(), out.begin(), [](unsigned char c) { return std::tolower(c); });
    return out;
}

// The last dot counts, and only within the file name: "out.d/map" has no extension, "a.b.PNG"
// gives ".png". A name that merely begins with a dot, as ".png", has none either.
std::string extensionOf(std::string_view path) {
    const std::size_t slash = path.find_last_of('/');
    const std::string_view name = slash == std::string_view::npos ? path : path.substr(slash + 1);
    const std::size_t dot = name.find_last_of('.');
    return dot == std::string_view::npos || dot == 0 ? std::string() : lower(name.substr(dot));
}

// The picture formats "Salva Immagine" writes; any other name would silently become a BMP.
bool namesAPictureFormat(std::string_view output) {
    static const std::set<std::string> kExtensions{".png", ".bmp", ".dib", ".gif", ".jpg", ".jpeg"};
    return kExtensions.contains(extensionOf(output));
}

// What "import" cannot do as asked: no picture; palettes where the mode has none,
// or past the last bank; 4-bit tiles of a 256-colour mode.
Message checkImport(const Invocation& in) {
    if (in.picture.empty()) {
        return texts::importNeedsPicture();
    }
    const ImportChoices& c = in.import;
    // No --mode counts as 4bpp, here as in the layout check of checkComplete.
    const bool fourBpp = in.mode.value_or(MapMode::FourBpp) == MapMode::FourBpp;
    if (!fourBpp && (c.palettes || c.paletteBank)) {
        return texts::onlyInFourBpp(c.palettes ? "--palettes" : "--palette-bank");
    }
    if (!fourBpp && c.tilesFormatBits == 4) {
        return texts::onlyInFourBpp("--tiles-format 4bpp");
    }
    // The sum is one past the last bank used: bank 14 with 2 palettes gives 16 and fills banks 14
    // and 15, while 3 palettes give 17 and are refused.
    if (c.palettes && c.paletteBank && *c.palettes + *c.paletteBank > 16) {
        return texts::palettesPastLastBank(*c.paletteBank, *c.palettes);
    }
    return {};
}

// The checks that need every option: what is missing, and outputs that cannot be written as asked.
Message checkComplete(const Invocation& in, const CommandRule& rule) {
    for (std::string_view option : rule.required) {
        // An empty string can stand for "not given" since empty values never reach a setter.
        // --from is tested through in.mode, where setMode put it. The first option missing, in the
        // order of the table, is the one reported.
        const bool given = (option == "--tileset" && !in.tileset.empty()) || (option == "--map" && !in.map.empty()) ||
                           (option == "--output" && !in.output.empty()) || (option == "--from" && in.mode) ||
                           (option == "--to" && in.target);
        if (!given) {
            return texts::missingOption(option, rule.name);
        }
    }
    // A bank number is refused unless --palette names something other than the tileset's own
    // palette.
    if (in.paletteBank && (in.palette.empty() || in.palette == kTilesetPalette)) {
        return texts::paletteBankNeedsFile();
    }
    // Screenblocks are of the two-byte modes: a GBA map of one byte a cell is held by rows.
    if (in.layout == CellOrder::Screenblocks && in.mode.value_or(MapMode::FourBpp) == MapMode::EightBpp) {
        return texts::layoutNeedsTwoByteMode("--layout");
    }
    if (in.toLayout == CellOrder::Screenblocks && in.target == ConvertTarget::EightBpp) {
        return texts::layoutNeedsTwoByteMode("--to-layout");
    }
    if (in.command == Command::Render && !namesAPictureFormat(in.output)) {
        return texts::unknownPictureFormat(in.output);
    }
    // extensionOf lowers the case, so "map.H" is refused like "map.h".
    if (in.command == Command::Convert && in.target == ConvertTarget::C && extensionOf(in.output) == ".h") {
        return texts::headerIsTheOutput(in.output);
    }
    if (in.command == Command::Import) {
        return checkImport(in);
    }
    return {};
}

// Good for one run: m_next moves forward through the words and is not set back. It holds only a
// view of the words, which must outlive it.
class Parser {
public:
    explicit Parser(std::span<const std::string> words) : m_words(words) {}

    ParsedCommandLine run() {
        ParsedCommandLine out;
        // Comes first so that help is given even when the rest of the line has errors; the result
        // then carries no error.
        if (const auto early = helpOrVersion()) {
            out.invocation.command = *early;
            return out;
        }
        const CommandRule* rule = nullptr;
        const std::size_t first = firstAfterLanguage();
        if (first < m_words.size()) {
            for (const CommandRule& c : kCommands) {
                if (m_words[first] == c.name) {
                    rule = &c;
                    // Must be set before readWords: option() tests the command's bit against each
                    // option's mask, and some setters branch on it.
                    out.invocation.command = c.command;
                    m_commandAt = first;
                }
            }
        }
        out.error = readWords(out.invocation, rule);
        if (out.error.empty() && rule != nullptr) {
            out.error = checkComplete(out.invocation, *rule);
        }
        return out;
    }

private:
    // "--help" or "--version" before any "--": nothing else is looked at.
    std::optional<Command> helpOrVersion() const {
        // Looks at each word by itself, so "--help" counts even where it would be another option's
        // value. The first of the two to appear wins.
        for (const std::string& w : m_words) {
            if (w == "--") {
                break;
            }
            if (w == "--help" || w == "-h") {
                return Command::Help;
            }
            if (w == "--version") {
                return Command::Version;
            }
        }
        return std::nullopt;
    }

    // The command is the first word, or the first after a leading --lang ("quendrel --lang en info ...").
    std::size_t firstAfterLanguage() const {
        std::size_t i = 0;
        while (i < m_words.size()) {
            if (m_words[i] == "--lang") {
                // Steps over the option and its value. A --lang that ends the line takes the index
                // past the end, which is why run() compares it with the size before using it. The
                // value itself is checked later, in readWords.
                i += 2;
            } else if (m_words[i].starts_with("--lang=")) {
                ++i;
            } else {
                break;
            }
        }
        return i;
    }

    Message readWords(Invocation& in, const CommandRule* rule) {
        const std::string_view commandName = rule == nullptr ? std::string_view() : rule->name;
        bool optionsEnded = false;
        for (; m_next < m_words.size(); ++m_next) {
            // The command's word was dealt with in run(). Without a command m_commandAt is npos,
            // which m_next does not reach.
            if (m_next == m_commandAt) {
                continue;
            }
            const std::string& w = m_words[m_next];
            if (!optionsEnded && w == "--") {
                optionsEnded = true;
                continue;
            }
            // A lone "-" and an empty word are too short to be options and count as files; the
            // length test also keeps w[0] and option()'s word[1] within the word. After "--",
            // names such as "-a.raw" can be given.
            if (optionsEnded || w.size() < 2 || w[0] != '-') {
                if (Message error = positional(in, rule, w); !error.empty()) {
                    return error;
                }
                continue;
            }
            // option() may move m_next onto the value it takes; the loop's own step then passes
            // over it.
            if (Message error = option(in, commandName, w); !error.empty()) {
                return error;
            }
        }
        return {};
    }

    // A file named without an option: a .raw file (or a packed .lz or .rl one) is the
    // window's map, any other its tileset, then its map (a desktop hands over a map alone).
    Message positional(Invocation& in, const CommandRule* rule, const std::string& word) {
        // Import takes one bare word, its picture. A second one falls through to the error below,
        // as does a bare word for the other commands.
        if (rule != nullptr && rule->command == Command::Import && in.picture.empty()) {
            in.picture = word;
            return {};
        }
        if (rule != nullptr) {
            return texts::unexpectedArgument(word, rule->name);
        }
        const std::string extension = extensionOf(word);
        const bool aMap = extension == ".raw" || extension == ".lz" || extension == ".rl";
        // "a.png b.bin" fills the tileset, then the map; "b.raw a.png" ends with each in its place
        // too. Two .raw files both aim at the map, so the second is one too many even though no
        // tileset was named.
        std::string& slot = aMap || !in.tileset.empty() ? in.map : in.tileset;
        if (!slot.empty()) {
            return texts::tooManyFiles(word);
        }
        slot = word;
        return {};
    }

    Message option(Invocation& in, std::string_view commandName, const std::string& word) {
        const OptionRule* rule = nullptr;
        std::string_view name;
        std::optional<std::string_view> attached;
        if (word.starts_with("--")) {
            const std::size_t equals = word.find('=');
            // "--size=20x18" splits into "--size" and "20x18". Without "=", find gives npos and
            // substr keeps the whole word.
            name = std::string_view(word).substr(0, equals);
            if (equals != std::string::npos) {
                attached = std::string_view(word).substr(equals + 1);
            }
            rule = findLong(name);
        } else {
            // A short option's value may follow directly: "-omap.png" is "-o" with "map.png".
            name = std::string_view(word).substr(0, 2);
            if (word.size() > 2) {
                attached = std::string_view(word).substr(2);
            }
            rule = findShort(word[1]);
        }
        if (rule == nullptr) {
            return texts::unknownOption(name);
        }
        if ((rule->commands & bit(in.command)) == 0) {
            return texts::optionNotForCommand(name, commandName, commandsTaking(*rule));
        }
        // Keyed by the table's long name, so "-o a --output b" is a repeat. --lang may come again
        // and the last one holds; --tileset may because its setter collects the pictures.
        if (!m_seen.insert(rule->name).second && rule->set != setLanguage && rule->set != addTileset) {
            return texts::repeatedOption(rule->name);
        }
        std::string_view value;
        // A flag leaves the next word alone, to be read in its own right, and "--json=1" is an
        // error.
        if (rule->flag) {
            if (attached) {
                return texts::flagTakesNoValue(rule->name);
            }
            return rule->set(in, name, {});
        }
        if (attached) {
            value = *attached;
        } else if (m_next + 1 < m_words.size()) {
            // The next word is taken whatever it looks like, so one that starts with "-" can be a
            // value: "--flips -x" reaches setFlips with "-x".
            value = m_words[++m_next];
        } else {
            return texts::missingValue(name);
        }
        // Catches both "--output=" and an empty next word. addTileset and checkComplete rely on
        // this, as they read an empty string as "not given".
        if (value.empty()) {
            return texts::missingValue(name);
        }
        return rule->set(in, name, value);
    }

    std::span<const std::string> m_words;
    // Shared by readWords and option(), so that taking a value moves the walk on.
    std::size_t m_next = 0;
    std::size_t m_commandAt = std::string::npos; // the command's word, when one is given
    // Long names of the options met so far; the views point to the table's literals, not to the
    // user's words.
    std::set<std::string_view> m_seen;
};

// A whole number in decimal digits within lowest ... highest, or nothing.
std::optional<int> wholeNumber(std::string_view text, int lowest, int highest) {
    int value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size() || value < lowest || value > highest) {
        return std::nullopt;
    }
    return value;
}

// One side of a map in cells; "0" and "257" are refused.
std::optional<int> side(std::string_view text) { return wholeNumber(text, 1, 256); }

} // namespace

std::optional<SizeOption> parseSize(std::string_view text) {
    // The first separator found decides: "20x18" gives 20 and 18, while "20x18x2" leaves "18x2"
    // for the rows and is refused. The skip uses the separator's own length because "×" is more
    // than one byte in UTF-8.
    for (std::string_view times : {"x", "X", "×"}) {
        if (const std::size_t at = text.find(times); at != std::string_view::npos) {
            const auto columns = side(text.substr(0, at));
            const auto rows = side(text.substr(at + times.size()));
            if (columns && rows) {
                return SizeOption{*columns, *rows};
            }
            return std::nullopt;
        }
    }
    return std::nullopt;
}

std::optional<int> parsePaletteBank(std::string_view text) { return wholeNumber(text, 0, 15); }

std::optional<int> parseFirstTile(std::string_view text) {
    // from_chars does not take a 0x prefix, so it is cut off and the base passed instead: "0x1F"
    // gives 31. A bare "0x" is too short to count as hexadecimal and fails as decimal at the x. A
    // leading zero alone changes nothing: "010" is ten.
    const bool hex = text.size() > 2 && text[0] == '0' && (text[1] == 'x' || text[1] == 'X');
    const std::string_view digits = hex ? text.substr(2) : text;
    int value = 0;
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), value, hex ? 16 : 10);
    if (digits.empty() || error != std::errc() || end != digits.data() + digits.size() || value < 0 ||
        value > kMaxTileNumber) {
        return std::nullopt;
    }
    return value;
}

std::optional<MapMode> parseMode(std::string_view text) {
    const std::string mode = lower(text);
    if (mode == "4bpp") {
        return MapMode::FourBpp;
    }
    if (mode == "8bpp") {
        return MapMode::EightBpp;
    }
    if (mode == "8bpp-text") {
        return MapMode::EightBppText;
    }
    return std::nullopt;
}

std::optional<ConvertTarget> parseTarget(std::string_view text) {
    for (const ConvertTarget target : {ConvertTarget::FourBpp, ConvertTarget::EightBpp, ConvertTarget::EightBppText}) {
        // Both sides are optionals, and two empty ones would compare equal. The loop therefore
        // lists only targets that have a mode; with C or Assembly among them, any unknown word
        // would match.
        if (parseMode(text) == rawTargetMode(target)) {
            return target;
        }
    }
    const std::string target = lower(text);
    if (target == "c") {
        return ConvertTarget::C;
    }
    if (target == "asm") {
        return ConvertTarget::Assembly;
    }
    return std::nullopt;
}

std::optional<CellOrder> parseLayout(std::string_view text) {
    const std::string layout = lower(text);
    if (layout == "rows") {
        return CellOrder::Rows;
    }
    if (layout == "screenblocks") {
        return CellOrder::Screenblocks;
    }
    return std::nullopt;
}

// "none" gives a value, MapCompression::None, which is not the same as the empty result for an
// unknown word; setCompression reports only the latter.
std::optional<MapCompression> parseCompression(std::string_view text) {
    const std::string compression = lower(text);
    if (compression == "none") {
        return MapCompression::None;
    }
    if (compression == "lz77") {
        return MapCompression::Lz77;
    }
    if (compression == "rl") {
        return MapCompression::RunLength;
    }
    return std::nullopt;
}

// The source code targets, C and Assembly, have no raw mode and give nothing.
std::optional<MapMode> rawTargetMode(ConvertTarget target) {
    switch (target) {
    case ConvertTarget::FourBpp:
        return MapMode::FourBpp;
    case ConvertTarget::EightBpp:
        return MapMode::EightBpp;
    case ConvertTarget::EightBppText:
        return MapMode::EightBppText;
    case ConvertTarget::C:
    case ConvertTarget::Assembly:
        break;
    }
    return std::nullopt;
}

ParsedCommandLine parseCommandLine(std::span<const std::string> words) { return Parser(words).run(); }

ParsedCommandLine parseCommandLine(int argc, const char* const* argv) {
    std::vector<std::string> words;
    // Starts at 1 to leave out the program's name. The words live only until this returns, which
    // is enough because the setters copy text into the Invocation's own strings.
    for (int i = 1; i < argc; ++i) {
        words.emplace_back(argv[i]);
    }
    return parseCommandLine(words);
}

} // namespace quendrel::cli
