#include "editor/palettefile.h"

#include <algorithm>
#include <cctype>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

namespace quendrel {

namespace {

constexpr std::string_view kJascHeader = "JASC-PAL";
constexpr std::string_view kJascVersion = "0100";
constexpr std::string_view kGimpHeader = "GIMP Palette";
constexpr std::size_t kMaxRawBytes = 2 * kPaletteColours;

PaletteLoad failure(Message error) { return {{}, std::move(error)}; }

Message tooManyColours() { return Message(MessageKind::PaletteTooManyColours); }
Message noColours() { return Message(MessageKind::PaletteNoColours); }
Message badColourLine(std::size_t line) { return Message(MessageKind::PaletteBadLine, {line}); }

bool isBlank(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\f' || c == '\v'; }

std::string_view trimmed(std::string_view s) {
    while (!s.empty() && isBlank(s.front())) {
        s.remove_prefix(1);
    }
    while (!s.empty() && isBlank(s.back())) {
        s.remove_suffix(1);
    }
    return s;
}

// The file's lines, numbered from 1, each without its line end and outer blanks.
std::vector<std::string_view> linesOf(std::string_view text) {
    std::vector<std::string_view> lines;
    // The bound is <= so that what follows the last line end, even nothing, gives a line: "a\nb\n"
    // starts lines at 0, 2 and 4 and gives "a", "b" and an empty one.
    for (std::size_t start = 0; start <= text.size();) {
        const std::size_t end = std::min(text.find('\n', start), text.size());
        lines.push_back(trimmed(text.substr(start, end - start)));
        start = end + 1;
    }
    return lines;
}

std::vector<std::string_view> wordsOf(std::string_view line) {
    std::vector<std::string_view> words;
    std::size_t i = 0;
    while (i < line.size()) {
        while (i < line.size() && isBlank(line[i])) {
            ++i;
        }
        const std::size_t start = i;
        while (i < line.size() && !isBlank(line[i])) {
            ++i;
        }
        if (i > start) {
            words.push_back(line.substr(start, i - start));
        }
    }
    return words;
}

// A whole number written in decimal digits, held at kHuge once it passes it; nothing
// for any other text.
constexpr int kHuge = 1'000'000;
std::optional<int> numberOf(std::string_view word) {
    if (word.empty()) {
        return std::nullopt;
    }
    int value = 0;
    for (const char c : word) {
        if (c < '0' || c > '9') {
            return std::nullopt;
        }
        // The cap is applied at every digit, so the sum stays at or below 10,000,009 and a long
        // run of digits cannot overflow the int.
        value = std::min(value * 10 + (c - '0'), kHuge);
    }
    return value;
}

std::optional<int> channelOf(std::string_view word) {
    const std::optional<int> value = numberOf(word);
    return value && *value <= 255 ? value : std::nullopt;
}

// The colour that the first three words of a line give as red, green and blue.
std::optional<Rgb> colourOf(const std::vector<std::string_view>& words) {
    if (words.size() < 3) {
        return std::nullopt;
    }
    const auto r = channelOf(words[0]);
    const auto g = channelOf(words[1]);
    const auto b = channelOf(words[2]);
    if (!r || !g || !b) {
        return std::nullopt;
    }
    return rgb(*r, *g, *b);
}

PaletteLoad parseJasc(const std::vector<std::string_view>& lines) {
    if (lines.size() < 2 || lines[1] != kJascVersion) {
        return failure(Message(MessageKind::PaletteNoJascVersion));
    }
    const std::optional<int> count = lines.size() < 3 ? std::nullopt : numberOf(lines[2]);
    if (!count) {
        return failure(Message(MessageKind::PaletteNoColourCount));
    }
    if (static_cast<std::size_t>(*count) > kPaletteColours) {
        return failure(tooManyColours());
    }
    PaletteLoad load;
    for (std::size_t i = 3; i < lines.size(); ++i) {
        if (lines[i].empty()) {
            continue;
        }
        const std::vector<std::string_view> words = wordsOf(lines[i]);
        const std::optional<Rgb> colour = words.size() == 3 ? colourOf(words) : std::nullopt;
        if (!colour) {
            return failure(badColourLine(i + 1));
        }
        load.colours.push_back(*colour);
    }
    if (load.colours.size() != static_cast<std::size_t>(*count)) {
        return failure(Message(MessageKind::PaletteCountMismatch, {*count, load.colours.size()}));
    }
    if (load.colours.empty()) {
        return failure(noColours());
    }
    return load;
}

PaletteLoad parseGimp(const std::vector<std::string_view>& lines) {
    PaletteLoad load;
    for (std::size_t i = 1; i < lines.size(); ++i) {
        const std::string_view line = lines[i];
        if (line.empty() || line.starts_with('#') || line.starts_with("Name:") || line.starts_with("Columns:")) {
            continue;
        }
        const std::optional<Rgb> colour = colourOf(wordsOf(line)); // a name may follow
        if (!colour) {
            return failure(badColourLine(i + 1));
        }
        // Tested before the colour is added: 256 are accepted and a 257th is refused.
        if (load.colours.size() == kPaletteColours) {
            return failure(tooManyColours());
        }
        load.colours.push_back(*colour);
    }
    if (load.colours.empty()) {
        return failure(noColours());
    }
    return load;
}

// The caller makes sure that four bytes are there. Each is widened before its shift, since a byte
// of 0x80 or more shifted by 24 as an int would reach the sign bit.
std::uint32_t le32(std::span<const std::uint8_t> bytes, std::size_t at) {
    return static_cast<std::uint32_t>(bytes[at]) | static_cast<std::uint32_t>(bytes[at + 1]) << 8 |
           static_cast<std::uint32_t>(bytes[at + 2]) << 16 | static_cast<std::uint32_t>(bytes[at + 3]) << 24;
}

bool hasTag(std::span<const std::uint8_t> bytes, std::size_t at, std::string_view tag) {
    if (bytes.size() < at + tag.size()) {
        return false;
    }
    for (std::size_t i = 0; i < tag.size(); ++i) {
        if (bytes[at + i] != static_cast<std::uint8_t>(tag[i])) {
            return false;
        }
    }
    return true;
}

bool isRiffPalette(std::span<const std::uint8_t> bytes) { return hasTag(bytes, 0, "RIFF") && hasTag(bytes, 8, "PAL "); }

// The chunks after "PAL " are walked to the "data" one: a version word, a count word,
// then four bytes a colour (red, green, blue, flags).
PaletteLoad parseRiff(std::span<const std::uint8_t> bytes) {
    std::size_t at = 12;
    while (at + 8 <= bytes.size() && !hasTag(bytes, at, "data")) {
        const std::uint64_t size = le32(bytes, at + 4);
        at += 8 + static_cast<std::size_t>(size + (size & 1)); // chunks are padded to even sizes
    }
    if (at + 12 > bytes.size()) {
        return failure(Message(MessageKind::PaletteRiffNoColours));
    }
    const std::size_t count = bytes[at + 10] | static_cast<std::size_t>(bytes[at + 11]) << 8;
    if (count > kPaletteColours) {
        return failure(tooManyColours());
    }
    if (count == 0) {
        return failure(noColours());
    }
    const std::size_t first = at + 12;
    if (first + 4 * count > bytes.size()) {
        const std::size_t whole = (bytes.size() - first) / 4;
        return failure(Message(MessageKind::PaletteRiffShort, {count, bytes.size(), count - whole}));
    }
    PaletteLoad load;
    for (std::size_t i = 0; i < count; ++i) {
        const std::size_t p = first + 4 * i;
        load.colours.push_back(rgb(bytes[p], bytes[p + 1], bytes[p + 2]));
    }
    return load;
}

// A 5-bit channel widened to 8 bits so that 0 stays 0 and 31 becomes 255.
int widened(unsigned v) { return static_cast<int>((v << 3) | (v >> 2)); }

PaletteLoad parseBgr555(std::span<const std::uint8_t> bytes) {
    if (bytes.size() > kMaxRawBytes) {
        return failure(tooManyColours());
    }
    if (bytes.size() % 2 != 0) {
        return failure(Message(MessageKind::PaletteOddBytes, {bytes.size()}));
    }
    PaletteLoad load;
    load.rawBgr555 = true;
    for (std::size_t i = 0; i < bytes.size(); i += 2) {
        const unsigned word = bytes[i] | static_cast<unsigned>(bytes[i + 1]) << 8;
        load.colours.push_back(rgb(widened(word & 0x1F), widened((word >> 5) & 0x1F), widened((word >> 10) & 0x1F)));
    }
    return load;
}

} // namespace

namespace {

enum class ByteOrder { Little, Big };

char32_t unitAt(std::span<const std::uint8_t> bytes, std::size_t at, ByteOrder order) {
    return order == ByteOrder::Little ? bytes[at] | static_cast<char32_t>(bytes[at + 1]) << 8
                                      : static_cast<char32_t>(bytes[at]) << 8 | bytes[at + 1];
}

void appendUtf8(std::string& out, char32_t c) {
    const auto byte = [&out](char32_t b) { out += static_cast<char>(b); };
    if (c < 0x80) {
        byte(c);
    } else if (c < 0x800) {
        byte(0xC0 | c >> 6);
        byte(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
        byte(0xE0 | c >> 12);
        byte(0x80 | (c >> 6 & 0x3F));
        byte(0x80 | (c & 0x3F));
    } else {
        byte(0xF0 | c >> 18);
        byte(0x80 | (c >> 12 & 0x3F));
        byte(0x80 | (c >> 6 & 0x3F));
        byte(0x80 | (c & 0x3F));
    }
}

// The UTF-16 characters from byte `from` on, in UTF-8; a surrogate without its
// pair becomes U+FFFD and a last odd byte is dropped.
std::string utf8OfUtf16(std::span<const std::uint8_t> bytes, std::size_t from, ByteOrder order) {
    std::string text;
    text.reserve(bytes.size() / 2);
    for (std::size_t i = from; i + 1 < bytes.size(); i += 2) {
        char32_t c = unitAt(bytes, i, order);
        if (c >= 0xD800 && c < 0xDC00 && i + 3 < bytes.size()) {
            const char32_t low = unitAt(bytes, i + 2, order);
            if (low >= 0xDC00 && low < 0xE000) {
                c = 0x10000 + ((c - 0xD800) << 10) + (low - 0xDC00);
                i += 2;
            }
        }
        appendUtf8(text, c >= 0xD800 && c < 0xE000 ? 0xFFFD : c);
    }
    return text;
}

// UTF-16 without a byte order mark, in the order that makes the head of the file
// such text: every character's high byte zero and its low one not, nearly all of
// them printable ASCII, and a blank or a line end among them. A BGR555 palette
// whose first 64 words all look so would be one of dark reds and greens alone.
std::optional<ByteOrder> unmarkedUtf16Order(std::span<const std::uint8_t> bytes) {
    constexpr std::size_t kHeadCharacters = 64;
    constexpr std::size_t kFewestCharacters = 4;
    const std::size_t head = std::min(bytes.size() / 2, kHeadCharacters);
    if (bytes.size() % 2 != 0 || head < kFewestCharacters) {
        return std::nullopt;
    }
    for (const ByteOrder order : {ByteOrder::Little, ByteOrder::Big}) {
        std::size_t printable = 0;
        bool spaced = false;
        std::size_t i = 0;
        for (; i < head; ++i) {
            const char32_t c = unitAt(bytes, 2 * i, order);
            if (c == 0 || c > 0xFF) {
                break;
            }
            const bool space = c == ' ' || c == '\t' || c == '\n' || c == '\r';
            spaced = spaced || space;
            printable += space || (c > ' ' && c < 0x7F) ? 1 : 0;
        }
        if (i == head && spaced && 4 * printable >= 3 * head) {
            return order;
        }
    }
    return std::nullopt;
}

// Text saved as UTF-16, as some editors save a palette: with its byte order mark
// (little- or big-endian, whatever characters follow), or without one when the
// head of the file is plainly such text. Its characters in UTF-8; nothing for
// any other file.
std::optional<std::string> textOfUtf16(std::span<const std::uint8_t> bytes) {
    if (bytes.size() >= 2 && bytes[0] == 0xFF && bytes[1] == 0xFE) {
        return utf8OfUtf16(bytes, 2, ByteOrder::Little);
    }
    if (bytes.size() >= 2 && bytes[0] == 0xFE && bytes[1] == 0xFF) {
        return utf8OfUtf16(bytes, 2, ByteOrder::Big);
    }
    if (const std::optional<ByteOrder> order = unmarkedUtf16Order(bytes)) {
        return utf8OfUtf16(bytes, 0, *order);
    }
    return std::nullopt;
}

// Line ends of any kind ("\r\n", "\r", "\n") as "\n".
std::string withNewlines(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '\r') {
            out += '\n';
            if (i + 1 < text.size() && text[i + 1] == '\n') {
                ++i;
            }
        } else {
            out += text[i];
        }
    }
    return out;
}

bool sameLetters(std::string_view a, std::string_view b) {
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
           });
}

// Bytes that read as text: words apart by blanks or lines, and no control byte
// but tabs and line ends. BGR555 words of a real palette hold such bytes (black
// is 00 00), and a word or two of letters alone is still taken as colours.
bool readsAsText(std::string_view text) {
    const bool controls = std::any_of(text.begin(), text.end(), [](char ch) {
        const auto c = static_cast<unsigned char>(ch);
        return c < 0x20 && c != '\t' && c != '\n' && c != '\r' && c != '\f';
    });
    return !controls && text.find_first_of(" \t\n\r") != std::string_view::npos;
}

} // namespace

PaletteLoad parsePaletteFile(std::span<const std::uint8_t> bytes) {
    if (bytes.empty()) {
        return failure(Message(MessageKind::PaletteEmpty));
    }
    if (isRiffPalette(bytes)) {
        return parseRiff(bytes);
    }
    const std::optional<std::string> wide = textOfUtf16(bytes);
    std::string_view raw =
        wide ? std::string_view(*wide) : std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size());
    if (raw.starts_with("\xEF\xBB\xBF")) {
        raw.remove_prefix(3); // a byte order mark some text editors put first
    }
    const std::string text = withNewlines(raw);
    const std::string_view firstLine = trimmed(std::string_view(text).substr(0, text.find('\n')));
    if (sameLetters(firstLine, kJascHeader)) {
        return parseJasc(linesOf(text));
    }
    if (sameLetters(firstLine, kGimpHeader)) {
        return parseGimp(linesOf(text));
    }
    if (wide || readsAsText(raw)) {
        return failure(Message(MessageKind::PaletteTextNotKnown));
    }
    return parseBgr555(bytes);
}

std::vector<Rgb> paletteFromColourTable(const std::vector<Rgb>& table) {
    std::vector<Rgb> palette;
    for (std::size_t i = 0; i < table.size() && i < kPaletteColours; ++i) {
        palette.push_back(table[i] | 0xFF000000u);
    }
    return palette;
}

} // namespace quendrel

namespace quendrel {

bool startsAsPicture(std::span<const std::uint8_t> bytes) {
    if (hasTag(bytes, 0, "GIF87a") || hasTag(bytes, 0, "GIF89a") || hasTag(bytes, 0, "\x89PNG\r\n\x1A\n") ||
        hasTag(bytes, 0, "\xFF\xD8\xFF")) {
        return true;
    }
    // "BM" alone could be a first BGR555 colour: a bitmap also has one of the known
    // header sizes after its 14-byte file header.
    constexpr std::size_t kInfoHeaderAt = 14;
    if (!hasTag(bytes, 0, "BM") || bytes.size() < kInfoHeaderAt + 4) {
        return false;
    }
    const std::uint32_t header = le32(bytes, kInfoHeaderAt);
    return header == 12 || header == 40 || header == 52 || header == 56 || header == 64 || header == 108 ||
           header == 124;
}

BankedPalette paletteAtBank(std::span<const Rgb> file, int firstBank, std::span<const Rgb> table) {
    BankedPalette out;
    out.colours.assign(kPaletteColours, rgb(0, 0, 0));
    const std::size_t first = static_cast<std::size_t>(std::clamp(firstBank, 0, kPaletteBanks - 1) * kBankColours);
    const std::size_t fileEnd = std::min(kPaletteColours, first + file.size());
    for (int bank = 0; bank < kPaletteBanks; ++bank) {
        const std::size_t start = static_cast<std::size_t>(bank * kBankColours);
        const bool fromFile = !file.empty() && start + kBankColours > first && start < fileEnd;
        for (std::size_t i = start; i < start + kBankColours; ++i) {
            if (fromFile && i >= first && i < fileEnd) {
                out.colours[i] = file[i - first] | 0xFF000000u;
            } else if (!fromFile && i < table.size()) {
                out.colours[i] = table[i] | 0xFF000000u;
            }
        }
        out.hasColours[static_cast<std::size_t>(bank)] = fromFile || start < table.size();
    }
    return out;
}

int lastFirstBank(std::size_t colours) {
    if (colours > kPaletteColours) {
        return -1;
    }
    return std::min<int>(kPaletteBanks - 1, static_cast<int>((kPaletteColours - colours) / kBankColours));
}

Message cellsInBanksWithoutColours(const TileMap& map, MapMode mode, const BankedPalette& palette) {
    if (!modeHoldsPalettes(mode)) {
        return {};
    }
    std::array<std::size_t, kPaletteBanks> cells{};
    for (const MapCell& cell : map.cells()) {
        const int bank = cell.hasPalette() ? cell.palette() : 0;
        if (cell.tileState() == TileState::Set && bank >= 0 && bank < kPaletteBanks &&
            !palette.hasColours[static_cast<std::size_t>(bank)]) {
            ++cells[static_cast<std::size_t>(bank)];
        }
    }
    std::size_t total = 0;
    std::string banks;
    for (int bank = 0; bank < kPaletteBanks; ++bank) {
        if (cells[static_cast<std::size_t>(bank)] > 0) {
            total += cells[static_cast<std::size_t>(bank)];
            banks += (banks.empty() ? "" : ", ") + std::to_string(bank);
        }
    }
    if (total == 0) {
        return {};
    }
    return Message(total == 1 ? MessageKind::CellInBankWithoutColours : MessageKind::CellsInBanksWithoutColours,
                   {total, Message::verbatim(banks)});
}

} // namespace quendrel
