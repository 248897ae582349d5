#pragma once

// What the raw file and export tests share: a window with its map file handlers,
// a scratch folder, a test tileset opened through "Apri TileSet", and ways to
// paint, inspect and compare the map.
#include "app/shell.h"
#include "editor/mapgeometry.h"
#include "editor/mapsize.h"
#include "mapfile/modbytefile.h"
#include "tests/support/celltexts.h"
#include "tests/support/fakeplatform.h"
#include "tests/support/testtileset.h"
#include "tileset/tilesetloading.h"

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <iterator>
#include <memory>
#include <set>
#include <string>
#include <vector>

namespace quendrel::testing {

using Bytes = std::vector<std::uint8_t>;

inline Bytes readAll(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return Bytes(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

inline void writeAll(const std::string& path, const Bytes& bytes) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    ASSERT_TRUE(out.good()) << path;
}

// A 64 x 32 background of two bytes a cell, as a game keeps it: in screenblocks
// (the left 32 x 32 block row by row, then the right one) or row by row; cell
// (c, r) holds tile 3c + r (of 256) and palette c / 4.
inline Bytes background64x32(bool screenblocks) {
    Bytes bytes;
    const auto add = [&bytes](int c, int r) {
        bytes.push_back(static_cast<std::uint8_t>((3 * c + r) % 256));
        bytes.push_back(static_cast<std::uint8_t>((c / 4) << 4));
    };
    for (int block = 0; block < (screenblocks ? 2 : 1); ++block) {
        for (int r = 0; r < 32; ++r) {
            const int first = screenblocks ? 32 * block : 0;
            for (int c = first; c < first + (screenblocks ? 32 : 64); ++c) {
                add(c, r);
            }
        }
    }
    return bytes;
}

// A folder of its own for each test, removed afterwards.
class ScratchFolder {
public:
    ScratchFolder() {
        std::string pattern = (std::filesystem::temp_directory_path() / "quendrel-mapfile-XXXXXX").string();
        if (::mkdtemp(pattern.data()) != nullptr) {
            m_path = pattern;
        }
    }
    ~ScratchFolder() {
        std::error_code ec;
        if (!m_path.empty()) {
            // A test may have made parts of it read-only.
            for (const auto& e : std::filesystem::recursive_directory_iterator(m_path, ec)) {
                std::filesystem::permissions(e.path(), std::filesystem::perms::owner_all,
                                             std::filesystem::perm_options::add, ec);
            }
            std::filesystem::permissions(m_path, std::filesystem::perms::owner_all, std::filesystem::perm_options::add,
                                         ec);
            std::filesystem::remove_all(m_path, ec);
        }
    }
    ScratchFolder(const ScratchFolder&) = delete;
    ScratchFolder& operator=(const ScratchFolder&) = delete;

    bool valid() const { return !m_path.empty(); }
    const std::string& path() const { return m_path; }
    std::string file(const std::string& name) const { return m_path + "/" + name; }
    // Every name in the folder, hidden ones included: a temporary file left behind shows here.
    std::set<std::string> entries() const {
        std::set<std::string> names;
        std::error_code ec;
        for (const auto& e : std::filesystem::directory_iterator(m_path, ec)) {
            names.insert(e.path().filename().string());
        }
        return names;
    }

private:
    std::string m_path;
};

struct CellTexts {
    std::string tile, palette, flip;
    friend bool operator==(const CellTexts&, const CellTexts&) = default;
};

inline std::ostream& operator<<(std::ostream& os, const CellTexts& c) {
    return os << "{\"" << c.tile << "\", \"" << c.palette << "\", \"" << c.flip << "\"}";
}

// A laid-out, loaded main window.
struct Window {
    FakePlatform platform;
    MainWindowModel model{platform};
    Form1& form = model.form;

    // A test tileset of cols x rows tiles opened through "Apri TileSet".
    void openTileset(int cols, int rows) {
        platform.pictures["/tiles/test.gif"] = makeTestTileset(cols, rows);
        platform.dialogAnswers.push_back("/tiles/test.gif");
        mnuApriTileset_Click(form);
        platform.dialogs.clear();
        platform.messages.clear();
    }

    // The map view sized for cols x rows cells and the grids with it.
    void resizeMap(int cols, int rows) {
        form.mapView.setOuterSize((8 * cols + 2) * kTwipsPerPixel, (8 * rows + 2) * kTwipsPerPixel);
        ASSERT_TRUE(CalcolaTotaleMappa(form));
    }

    void setMode(bool eightBpp) { setMapMode(form, eightBpp ? MapMode::EightBpp : MapMode::FourBpp); }

    // Paints tile `tile` of a `tilesetCols`-wide tileset at cell (c, r) as the
    // user does: flip boxes, a click on the tileset, the palette, a click on the map.
    void paint(int c, int r, int tile, int tilesetCols, int palette, bool h, bool v) {
        form.horizontalFlipCheckBox.setValue(h ? 1 : 0);
        form.verticalFlipCheckBox.setValue(v ? 1 : 0);
        form.tilesetView.mouseDown(kLeftButton, 0, 8 * (tile % tilesetCols), 8 * (tile / tilesetCols));
        form.paletteComboBox.setListIndex(palette);
        form.mapView.mouseDown(kLeftButton, 0, 8 * c, 8 * r);
    }

    CellTexts cell(int c, int r) const {
        return {std::string(form.MapTiles.at(c, r)), std::string(form.MapPalettes.at(c, r)),
                std::string(form.MapFlips.at(c, r))};
    }

    std::vector<CellTexts> allCells() const {
        std::vector<CellTexts> cells;
        for (int r = 0; r <= form.MapMaxRow(); ++r) {
            for (int c = 0; c <= form.MapMaxCol(); ++c) {
                cells.push_back(cell(c, r));
            }
        }
        return cells;
    }

    // Whether cell (c, r) shows test tile `tile` with the given flips over its own 8 x 8 pixels.
    ::testing::AssertionResult cellShows(int c, int r, int tile, bool h, bool v) const {
        const Picture& image = form.mapView.image();
        for (int y = 0; y < 8; ++y) {
            for (int x = 0; x < 8; ++x) {
                if (!image.contains(8 * c + x, 8 * r + y)) {
                    continue; // the last column of the start-size map is 7 pixels wide
                }
                const Rgb want = testPixel(tile, h ? 7 - x : x, v ? 7 - y : y);
                if (image.pixel(8 * c + x, 8 * r + y) != want) {
                    return ::testing::AssertionFailure()
                           << "cell " << c << "," << r << " pixel " << x << "," << y << " is not tile " << tile;
                }
            }
        }
        return ::testing::AssertionSuccess();
    }
};

// Puts a file system of the test's own in for the byte file channel while it lives.
class FileSystemSwap {
public:
    explicit FileSystemSwap(ByteFileSystem& fs) { setByteFileSystem(&fs); }
    ~FileSystemSwap() { setByteFileSystem(nullptr); }
    FileSystemSwap(const FileSystemSwap&) = delete;
    FileSystemSwap& operator=(const FileSystemSwap&) = delete;
};

} // namespace quendrel::testing
