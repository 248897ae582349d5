// Loads that meet a failure: one question per load with its cause, "No" leaving
// the map as it was, "Sì" taking what the file holds, and how cells whose tile
// the tileset lacks are drawn.
#include "editor/blt.h"
#include "editor/celltext.h"
#include "editor/mapcommands.h"
#include "mapfile/rawfile.h"
#include "tests/mapfile/mapfilefixture.h"
#include "tests/support/messagetexts.h"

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
    Untouched,  // as before the load
    AllCleared, // "000", "0", "0" everywhere
    FromFile,   // every cell as the file says, a tile the tileset lacks included
    ShortYes,   // the whole cells, the tile of the half cell, then cleared with flip "0"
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
        const char* cause; // the question's second line; nullptr: any reason of the system
        Outcome yes;
        Outcome no;
    };
    const Row rows[] = {
        {"missing file", Content::Missing, 1, "Impossibile leggere il file: il file non esiste.", Outcome::AllCleared,
         Outcome::Untouched},
        {"a folder", Content::Folder, 1, nullptr, Outcome::AllCleared, Outcome::Untouched},
        {"unreadable file", Content::Unreadable, 1, "Impossibile leggere il file: accesso negato.", Outcome::AllCleared,
         Outcome::Untouched},
        {"empty file", Content::Empty, 1, "Il file è vuoto.", Outcome::AllCleared, Outcome::Untouched},
        {"shorter than the map", Content::Short, 1, nullptr, Outcome::ShortYes, Outcome::Untouched},
        {"tile not in the tileset", Content::UnknownTile, 1, "Il tile 90 non è nel TileSet.", Outcome::FromFile,
         Outcome::Untouched},
        {"no tileset yet", Content::NoTileset, 1, "Nessun TileSet è stato aperto.", Outcome::FromFile,
         Outcome::Untouched},
        {"longer than the map", Content::Longer, 0, nullptr, Outcome::FromFile, Outcome::FromFile},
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
                ASSERT_EQ(form.MapMaxCol() + 1, kCols);
                ASSERT_EQ(form.MapMaxRow() + 1, kRows);
                w->setMode(eightBpp);
                for (int k = 0; k < kCells; ++k) {
                    testing::setCellTexts(form, k % kCols, k / kCols, kBefore.tile, kBefore.palette, kBefore.flip);
                }
                const Picture picture = form.mapView.image();
                const auto panels = form.statusBar.panels;
                form.mapCursor.left = 24;
                form.mapCursor.top = 16;
                const bool saveEnabled = form.saveTileMapMenu.enabled;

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
                const std::string shortCause = eightBpp ? "Il file ha 5 byte, la mappa ne richiede 640."
                                                        : "Il file ha 11 byte, la mappa ne richiede 1280.";
                const char* cause = row.content == Content::Short ? shortCause.c_str() : row.cause;
                for (const auto& m : w->platform.messages) {
                    const std::string question = std::string(kLoadQuestion) + "\n";
                    EXPECT_EQ(m.text.substr(0, question.size()), question);
                    EXPECT_GT(m.text.size(), question.size() + 2) << "the question gives its cause";
                    if (cause != nullptr) {
                        EXPECT_EQ(m.text.substr(std::min(m.text.size(), question.size())), cause);
                    }
                    EXPECT_EQ(m.buttons, MessageButtons::YesNo);
                    EXPECT_EQ(m.icon, MessageIcon::Error);
                }
                const Outcome outcome = answer == MessageAnswer::Yes ? row.yes : row.no;
                int wrong = 0;
                for (int k = 0; k < kCells && wrong < 3; ++k) {
                    CellTexts want = expectedCell(outcome, k, eightBpp);
                    if (row.content == Content::UnknownTile && outcome == Outcome::FromFile && k == kUnknownCell) {
                        want.tile = hexText(kUnknownTile); // the number is kept, though no tile shows it
                    }
                    const CellTexts got = w->cell(k % kCols, k / kCols);
                    EXPECT_EQ(got, want) << "cell " << k;
                    wrong += got == want ? 0 : 1;
                }
                if (outcome == Outcome::Untouched) {
                    EXPECT_EQ(form.mapView.image(), picture);
                }
                // A load changes the cells and the picture only.
                EXPECT_EQ(form.MapMaxCol() + 1, kCols);
                EXPECT_EQ(form.MapMaxRow() + 1, kRows);
                EXPECT_EQ(form.statusBar.panels, panels);
                EXPECT_EQ(form.mapCursor.left, 24);
                EXPECT_EQ(form.mapCursor.top, 16);
                EXPECT_EQ(form.saveTileMapMenu.enabled, saveEnabled);
            }
        }
    }
}

// After "Sì", a cell whose tile the tileset lacks keeps its number and is drawn
// empty, as a cell the file lacks is: neither borrows the picture of another.
TEST(RawFileLoadFailure, CellsWithoutATileInTheTilesetAreDrawnEmpty) {
    struct Case {
        bool eightBpp;
        Bytes bytes;
    };
    const Case cases[] = {
        {false, {kUnknownTile, 0x04, 0x21, 0x08, kUnknownTile + 5, 0x3C, 0x11}},
        {true, {kUnknownTile, 0x21, kUnknownTile + 5, 0x11}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.eightBpp ? "8bpp" : "4bpp");
        testing::Window w;
        w.openTileset(16, 8);
        w.setMode(c.eightBpp);
        w.platform.messageAnswers = {MessageAnswer::Yes};
        CaricaRawBytes(w.form, c.bytes);
        ASSERT_EQ(w.platform.messages.size(), 1u);
        EXPECT_NE(w.platform.messages[0].text.find("Il tile 90 non è nel TileSet (2 celle nominano tile che il "
                                                   "TileSet non ha: saranno disegnate vuote)."),
                  std::string::npos);
        EXPECT_EQ(w.cell(0, 0).tile, "90");
        EXPECT_EQ(w.cell(2, 0).tile, "95");
        EXPECT_TRUE(w.cellShows(1, 0, 0x21, false, !c.eightBpp));
        EXPECT_TRUE(w.cellShows(3, 0, 0x11, false, false));
        const Picture& image = w.form.mapView.image();
        for (const auto& [col, row] : {std::pair{0, 0}, {2, 0}, {4, 0}, {31, 19}}) {
            // Cell 1's mirrored tile spills one pixel onto the left edge of cell 2.
            for (int y = 0; y < 8; ++y) {
                for (int x = col == 2 ? 1 : 0; x < 8 && image.contains(8 * col + x, 8 * row + y); ++x) {
                    ASSERT_EQ(image.pixel(8 * col + x, 8 * row + y), w.form.mapView.backColor)
                        << "cell " << col << "," << row << " pixel " << x << "," << y;
                }
            }
        }
    }
}

// "No" changes nothing at all, the scroll bars included; "Sì" loads without
// touching them.
TEST(RawFileLoadFailure, NoLeavesTheWholeWindowAsItWas) {
    for (const MessageAnswer answer : {MessageAnswer::No, MessageAnswer::Yes}) {
        for (const bool eightBpp : {false, true}) {
            testing::Window w;
            w.openTileset(16, 8);
            w.resizeMap(32, 70);
            w.setMode(eightBpp);
            w.paint(3, 3, 0x21, 16, 5, true, false);
            const auto cells = w.allCells();
            const Picture picture = w.form.mapView.image();
            w.form.mapVerticalScrollBar.visible = false;
            w.form.mapVerticalScrollBar.setMax(3);
            w.platform.messageAnswers = {answer};
            CaricaRawFile(w.form, "/nonexistent-folder/map.raw");
            EXPECT_FALSE(w.form.mapVerticalScrollBar.visible);
            EXPECT_EQ(w.form.mapVerticalScrollBar.max(), 3);
            if (answer == MessageAnswer::No) {
                EXPECT_EQ(w.allCells(), cells);
                EXPECT_EQ(w.form.mapView.image(), picture);
            } else {
                EXPECT_EQ(w.cell(3, 3), (CellTexts{"000", "0", "0"}));
            }
        }
    }
}

// A load leaves nothing of the picture before it: its pixels are those of an
// emptied picture with every drawn cell's tile put on it, each an exact 8 x 8
// mirror of its tile where flipped, whether a cell is drawn, left empty, missing
// from a short file, or the view reaches a few pixels past the last cell.
TEST(RawFileLoad, ThePictureIsAnEmptiedOneWithEachDrawnCellPutOnInTurn) {
    for (const bool eightBpp : {false, true}) {
        for (const bool shortFile : {false, true}) {
            SCOPED_TRACE(std::string(eightBpp ? "8bpp" : "4bpp") + (shortFile ? ", short file" : ""));
            testing::Window w;
            w.openTileset(16, 8);
            // 99 x 59 pixels: 12 x 7 cells and 3 columns and rows of pixels beyond them.
            w.form.mapView.setOuterSize(101 * kTwipsPerPixel, 61 * kTwipsPerPixel);
            ASSERT_TRUE(CalcolaTotaleMappa(w.form));
            ASSERT_EQ(w.form.MapMaxCol() + 1, 12);
            ASSERT_EQ(w.form.MapMaxRow() + 1, 7);
            w.setMode(eightBpp);
            // What was there before: mirrored tiles everywhere, spilling past the last cells too.
            w.form.horizontalFlipCheckBox.setValue(1);
            w.form.verticalFlipCheckBox.setValue(1);
            Riempi(w.form);
            Bytes bytes;
            for (int k = 0; k < (shortFile ? 40 : 12 * 7); ++k) {
                bytes.push_back(k % 9 == 4 ? kUnknownTile : tileOf(k));
                if (!eightBpp) {
                    bytes.push_back(attributeOf(k));
                }
            }
            w.platform.messageAnswers = {MessageAnswer::Yes};
            CaricaRawBytes(w.form, bytes);

            Picture expected(w.form.mapView.image().width(), w.form.mapView.image().height(), w.form.mapView.backColor);
            for (int k = 0; k < static_cast<int>(bytes.size() / (eightBpp ? 1 : 2)); ++k) {
                const auto source = w.form.doc.TilesetTable.find(bytes[eightBpp ? k : 2 * k]);
                if (source) {
                    const bool h = !eightBpp && (attributeOf(k) & 4) != 0;
                    const bool v = !eightBpp && (attributeOf(k) & 8) != 0;
                    for (int y = 0; y < 8; ++y) {
                        for (int x = 0; x < 8; ++x) {
                            expected.setPixel(8 * (k % 12) + x, 8 * (k / 12) + y,
                                              w.form.tilesetView.image().pixel(8 * source->col + (h ? 7 - x : x),
                                                                               8 * source->row + (v ? 7 - y : y)));
                        }
                    }
                }
            }
            EXPECT_EQ(w.form.mapView.image(), expected);
        }
    }
}

} // namespace
} // namespace quendrel
