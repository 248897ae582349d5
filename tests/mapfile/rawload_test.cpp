// Loads that meet a failure: one question per load, what "Sì" and "No" leave in
// the grids and the view, and where cells whose tile is unknown are drawn from.
#include "editor/celltext.h"
#include "mapfile/rawfile.h"
#include "tests/mapfile/mapfilefixture.h"

#include <cerrno>
#include <fcntl.h>

namespace quendrel {
namespace {

using testing::Bytes;
using testing::CellTexts;

constexpr int kCols = 32;
constexpr int kRows = 20;
constexpr int kCells = kCols * kRows;
constexpr int kShortCells = 5;  // whole cells in the short file
constexpr int kUnknownCell = 3; // the cell whose tile byte the 16 x 8 tileset does not hold
constexpr std::uint8_t kUnknownTile = 0x90;

const char* const kFlipCodes[4] = {"0", "4", "8", "C"};

// Cell k of the full test file: tile k % 100, palette k % 16, flip code k % 4.
std::uint8_t tileOf(int k) { return static_cast<std::uint8_t>(k % 100); }
std::uint8_t attributeOf(int k) { return static_cast<std::uint8_t>(16 * (k % 16) + 4 * (k % 4)); }

Bytes fullFile(bool eightBpp) {
    Bytes bytes;
    for (int k = 0; k < kCells; ++k) {
        bytes.push_back(tileOf(k));
        if (!eightBpp) {
            bytes.push_back(attributeOf(k));
        }
    }
    return bytes;
}

enum class Content { Missing, Folder, Unreadable, Empty, Short, UnknownTile, NoTileset, Longer };

// What a cell holds afterwards.
enum class Outcome {
    Untouched,    // as before the load
    AllCleared,   // "000", "0", "0" everywhere
    FromFile,     // every cell as the file says
    ShortYes,     // the whole cells, the tile of the half cell, then cleared with flip "0"
    ShortNo,      // the whole cells, then cleared with the old flips
    UnknownYes,   // as the file, the unknown cell without tile text
    UnknownNo,    // up to the unknown cell (its texts written), then cleared with the old flips
    NoTilesetYes, // no tile text anywhere, palettes and flips from the file
    ClearedKeepFlips,
};

const CellTexts kBefore{"7", "2", "8"};

CellTexts fileCell(int k, bool eightBpp) {
    if (eightBpp) {
        return {hexText(tileOf(k)), "0", "0"};
    }
    return {hexText(tileOf(k)), decimalText(k % 16), kFlipCodes[k % 4]};
}

CellTexts expectedCell(Outcome o, int k, bool eightBpp) {
    const CellTexts cleared{"000", "0", "0"};
    const CellTexts clearedKeep{"000", "0", kBefore.flip};
    CellTexts unknown = fileCell(k, eightBpp);
    unknown.tile = "";
    switch (o) {
    case Outcome::Untouched:
        return kBefore;
    case Outcome::AllCleared:
        return cleared;
    case Outcome::FromFile:
        return fileCell(k, eightBpp);
    case Outcome::ShortYes:
        if (k < kShortCells) {
            return fileCell(k, eightBpp);
        }
        if (k == kShortCells && !eightBpp) {
            return {hexText(tileOf(k)), "0", "0"}; // its attribute byte is missing
        }
        return cleared;
    case Outcome::ShortNo:
        return k < kShortCells ? fileCell(k, eightBpp) : clearedKeep;
    case Outcome::UnknownYes:
        return k == kUnknownCell ? unknown : fileCell(k, eightBpp);
    case Outcome::UnknownNo:
        return k < kUnknownCell ? fileCell(k, eightBpp) : k == kUnknownCell ? unknown : clearedKeep;
    case Outcome::NoTilesetYes: {
        CellTexts c = fileCell(k, eightBpp);
        c.tile = "000";
        return c;
    }
    case Outcome::ClearedKeepFlips:
        return clearedKeep;
    }
    return {};
}

// Fails every open for reading with EACCES, as for a file the user may not read.
class UnreadableFiles : public ByteFileSystem {
public:
    int open(const char* path, int flags, unsigned mode) override {
        if ((flags & O_ACCMODE) == O_RDONLY) {
            errno = EACCES;
            return -1;
        }
        return ByteFileSystem::open(path, flags, mode);
    }
};

TEST(RawFileLoadFailure, EachFailureAsksOnceAndYesOrNoLeaveTheMapAsTheyShould) {
    struct Row {
        const char* name;
        Content content;
        int questions;
        Outcome yes;
        Outcome no;
    };
    const Row rows[] = {
        {"missing file", Content::Missing, 1, Outcome::AllCleared, Outcome::Untouched},
        {"a folder", Content::Folder, 1, Outcome::AllCleared, Outcome::Untouched},
        {"unreadable file", Content::Unreadable, 1, Outcome::AllCleared, Outcome::Untouched},
        {"empty file", Content::Empty, 1, Outcome::AllCleared, Outcome::Untouched},
        {"shorter than the map", Content::Short, 1, Outcome::ShortYes, Outcome::ShortNo},
        {"tile not in the tileset", Content::UnknownTile, 1, Outcome::UnknownYes, Outcome::UnknownNo},
        {"no tileset yet", Content::NoTileset, 1, Outcome::NoTilesetYes, Outcome::ClearedKeepFlips},
        {"longer than the map", Content::Longer, 0, Outcome::FromFile, Outcome::FromFile},
    };
    for (const bool eightBpp : {false, true}) {
        for (const Row& row : rows) {
            for (const MessageAnswer answer : {MessageAnswer::Yes, MessageAnswer::No}) {
                SCOPED_TRACE(std::string(row.name) + (eightBpp ? ", 8bpp" : ", 4bpp") +
                             (answer == MessageAnswer::Yes ? ", Sì" : ", No"));
                testing::ScratchFolder folder;
                ASSERT_TRUE(folder.valid());
                auto w = std::make_unique<testing::Window>();
                Form1& form = w->form;
                if (row.content == Content::NoTileset) {
                    ASSERT_TRUE(CalcolaTotaleMappa(form));
                } else {
                    w->openTileset(16, 8);
                }
                ASSERT_EQ(form.MapMaxCol + 1, kCols);
                ASSERT_EQ(form.MapMaxRow + 1, kRows);
                w->setMode(eightBpp);
                form.MapTiles.fill(kBefore.tile);
                form.MapPalettes.fill(kBefore.palette);
                form.MapFlips.fill(kBefore.flip);
                const Picture picture = form.Picture2.image();
                const auto panels = form.StatusBar1.panels;
                form.Shape1.left = 24;
                form.Shape1.top = 16;
                const bool saveEnabled = form.mnuSaveTilemap.enabled;

                std::string path = folder.file("map.raw");
                Bytes bytes = fullFile(eightBpp);
                std::unique_ptr<UnreadableFiles> unreadable;
                std::unique_ptr<testing::FileSystemSwap> swap;
                switch (row.content) {
                case Content::Missing:
                    bytes.clear();
                    break;
                case Content::Folder:
                    path = folder.path();
                    bytes.clear();
                    break;
                case Content::Unreadable:
                    unreadable = std::make_unique<UnreadableFiles>();
                    break;
                case Content::Empty:
                    bytes.clear();
                    break;
                case Content::Short:
                    bytes.resize(eightBpp ? kShortCells : 2 * kShortCells + 1);
                    break;
                case Content::UnknownTile:
                    bytes[eightBpp ? kUnknownCell : 2 * kUnknownCell] = kUnknownTile;
                    break;
                case Content::NoTileset:
                    break;
                case Content::Longer:
                    bytes.insert(bytes.end(), 10, 0x11);
                    break;
                }
                if (row.content != Content::Missing && row.content != Content::Folder) {
                    testing::writeAll(path, bytes);
                }
                if (unreadable) {
                    swap = std::make_unique<testing::FileSystemSwap>(*unreadable);
                }
                // A second answer would be used only if the load wrongly asked again.
                w->platform.messageAnswers = {answer, MessageAnswer::No};
                CaricaRawFile(form, path);
                swap.reset();

                ASSERT_EQ(static_cast<int>(w->platform.messages.size()), row.questions);
                for (const auto& m : w->platform.messages) {
                    EXPECT_EQ(m.text, kLoadQuestion);
                    EXPECT_EQ(m.buttons, MessageButtons::YesNo);
                    EXPECT_EQ(m.icon, MessageIcon::Error);
                }
                const Outcome outcome = answer == MessageAnswer::Yes ? row.yes : row.no;
                int wrong = 0;
                for (int k = 0; k < kCells && wrong < 3; ++k) {
                    const CellTexts want = expectedCell(outcome, k, eightBpp);
                    const CellTexts got = w->cell(k % kCols, k / kCols);
                    EXPECT_EQ(got, want) << "cell " << k;
                    wrong += got == want ? 0 : 1;
                }
                if (outcome == Outcome::Untouched) {
                    EXPECT_EQ(form.Picture2.image(), picture);
                }
                // A load changes the cells and the picture only.
                EXPECT_EQ(form.MapMaxCol + 1, kCols);
                EXPECT_EQ(form.MapMaxRow + 1, kRows);
                EXPECT_EQ(form.StatusBar1.panels, panels);
                EXPECT_EQ(form.Shape1.left, 24);
                EXPECT_EQ(form.Shape1.top, 16);
                EXPECT_EQ(form.mnuSaveTilemap.enabled, saveEnabled);
            }
        }
    }
}

// After "Sì", a cell whose tile is unknown or whose bytes are missing is drawn
// from the tileset place of the last tile found (the first tile when none was),
// mirrored as the cell's own flip says.
TEST(RawFileLoadFailure, CellsWithoutATileAreDrawnFromTheLastTileFound) {
    struct Shown {
        int tile;
        bool h, v;
    };
    struct Case {
        bool eightBpp;
        Bytes bytes;
        std::vector<Shown> cells;
    };
    const Case cases[] = {
        {false,
         {kUnknownTile, 0x04, 0x21, 0x08, kUnknownTile + 5, 0x3C, 0x11},
         {{0, true, false}, {0x21, false, true}, {0x21, true, true}, {0x11, false, false}, {0x11, false, false}}},
        {true,
         {kUnknownTile, 0x21, kUnknownTile + 5, 0x11},
         {{0, false, false}, {0x21, false, false}, {0x21, false, false}, {0x11, false, false}, {0x11, false, false}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.eightBpp ? "8bpp" : "4bpp");
        testing::Window w;
        w.openTileset(16, 8);
        w.setMode(c.eightBpp);
        w.platform.messageAnswers = {MessageAnswer::Yes};
        CaricaRawBytes(w.form, c.bytes);
        EXPECT_EQ(w.platform.messages.size(), 1u);
        for (std::size_t k = 0; k < c.cells.size(); ++k) {
            const Shown& s = c.cells[k];
            EXPECT_TRUE(w.cellShows(static_cast<int>(k), 0, s.tile, s.h, s.v)) << "cell " << k;
        }
        EXPECT_TRUE(w.cellShows(31, 19, 0x11, false, false)); // the last cell, far past the end
    }
}

TEST(RawFileLoadFailure, ATallMapStoppedByNoGetsItsScrollBarIn4BppOnly) {
    struct Case {
        int rows;
        bool eightBpp;
        MessageAnswer answer;
        bool visible;
        int max;
    };
    const Case cases[] = {
        {70, false, MessageAnswer::No, true, 70},
        {70, false, MessageAnswer::Yes, false, 3},
        {70, true, MessageAnswer::No, false, 3},
        {64, false, MessageAnswer::No, false, 3}, // 512 pixels: not taller than the limit
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.rows << " rows, " << (c.eightBpp ? "8bpp" : "4bpp"));
        testing::Window w;
        w.openTileset(16, 8);
        w.resizeMap(32, c.rows);
        w.setMode(c.eightBpp);
        w.form.VScroll1.visible = false;
        w.form.VScroll1.setMax(3);
        w.platform.messageAnswers = {c.answer};
        CaricaRawFile(w.form, "/nonexistent-folder/map.raw");
        EXPECT_EQ(w.form.VScroll1.visible, c.visible);
        EXPECT_EQ(w.form.VScroll1.max(), c.max);
    }
}

} // namespace
} // namespace quendrel
