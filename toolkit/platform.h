#pragma once

#include "toolkit/controls.h"
#include "toolkit/message.h"
#include "toolkit/picturefile.h"

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace quendrel {

enum class MessageButtons { Ok, YesNo, YesNoCancel };
enum class MessageIcon { Information, Error };
enum class MessageAnswer { Ok, Yes, No, Cancel };

// A size the file fits, proposed with its cell order ("64 × 32, a screenblock").
struct MapSizeOffer {
    int columns = 0;
    int rows = 0;
    bool screenblocks = false;
    Message caption;
};
// The question of a map size: columns and rows, 1 ... 256 each, prefilled; with
// a file to open, also the choice of the size the map has now, and for a file
// of two bytes a cell the choice of its cell order (prefilled with
// `screenblocks`) and the sizes it fits, each with its order.
struct MapSizeQuestion {
    Message title;
    Message text;
    int columns = 32;
    int rows = 32;
    bool offerCurrentSize = false;
    bool offerOrder = false;
    bool screenblocks = false;
    std::vector<MapSizeOffer> offers;
};
struct MapSizeAnswer {
    enum class Choice { Cancel, Size, CurrentSize };
    Choice choice = Choice::Cancel;
    int columns = 0;
    int rows = 0;
    std::optional<bool> screenblocks = std::nullopt; // the order chosen with the size, when the question offered one
};
inline constexpr int kMaxMapSide = 256;

// The question of one whole number, prefilled, that the answer keeps within
// minimum ... maximum (the first bank a palette's colours go to).
struct NumberQuestion {
    Message title;
    Message text;
    Message label;
    int value = 0;
    int minimum = 0;
    int maximum = 0;
};

// How "Importa immagine..." cuts a picture into a tileset, a map and palettes:
// what its small dialog asks, prefilled.
struct PictureImportQuestion {
    int mode = 0;           // as the "Metodo" menu lists them: 0 4BPP, 1 8BPP, 2 8BPP testo
    bool flips = true;      // a mirrored tile is the same tile with flips (never in 8BPP)
    int palettes = 16;      // 4BPP: at most this many, 1 ... 16
    int paletteBank = 0;    // 4BPP: the first palette used, 0 ... 15
    int tilesetWidth = 16;  // tiles a row of the tileset picture, 1 ... 256
    bool keepBlank = false; // tile 0 is a blank tile
};

// Everything the editor needs from the world outside its own state: message
// boxes, file dialogs, the program's folder, picture files and other programs.
// The Qt face implements it; tests implement it with a scripted fake.
class Platform {
public:
    virtual ~Platform() = default;

    // A modal message box, the message worded in the language in force; returns
    // the button pressed (Ok for an OK box). Without a title the program's name stands.
    virtual MessageAnswer messageBox(const Message& text, MessageButtons buttons, MessageIcon icon,
                                     const Message& title = {}) = 0;

    // File dialogs show the dialog's title and filter and start at its file name.
    // On a choice they set fileName (full path) and fileTitle and return true; on
    // a cancel they return false and leave the dialog as it was.
    virtual bool showOpenDialog(FileDialog& dialog) = 0;
    virtual bool showSaveDialog(FileDialog& dialog) = 0;

    // A small modal dialog asking for a map size; the answer's size lies in 1 ... 256.
    virtual MapSizeAnswer askMapSize(const MapSizeQuestion& question) = 0;
    // A small modal dialog asking for a number; nothing when it is cancelled.
    virtual std::optional<int> askNumber(const NumberQuestion& question) = 0;
    // The import's dialog: false when cancelled; on OK the question holds the
    // answers, each in its range.
    virtual bool askPictureImport(PictureImportQuestion& question) = 0;

    // Settings kept across runs, by key; "" for one never set.
    virtual std::string setting(const std::string& key) = 0;
    virtual void setSetting(const std::string& key, const std::string& value) = 0;

    // The folder that holds the program (its maps and tutorial lie there).
    virtual std::string programFolder() = 0;

    // Pictures. lWidth/lHeight: -1 asks for the picture's own size and then both
    // are set to it. lBackColor is 0x00BBGGRR.
    virtual PictureLoad loadPngPicture(const std::string& sPath, int& lWidth, int& lHeight, std::uint32_t lBackColor,
                                       bool bKeepAspect) = 0;
    virtual PictureLoad loadPicture(const std::string& path) = 0;
    // One of the pictures built into the program, by holder name ("Ruby", "World", ...).
    virtual PictureLoad loadBuiltInPicture(const std::string& name) = 0;
    // colourTable is the palette the view shows (empty when it shows none): a PNG of
    // no more colours than it holds takes it as its colour table, in order.
    virtual PictureSave savePicture(const Picture& picture, const std::string& path,
                                    std::span<const Rgb> colourTable) = 0;
    // An indexed picture written as a PNG of its own indexes and colour table. Where
    // the platform has no writer of its own, its colours are saved with the table.
    virtual PictureSave saveIndexedPicture(const ColourIndexes& picture, const std::string& path) {
        Picture colours(picture.width, picture.height);
        for (int y = 0; y < picture.height; ++y) {
            for (int x = 0; x < picture.width; ++x) {
                const std::size_t i =
                    static_cast<std::size_t>(y) * static_cast<std::size_t>(picture.width) + static_cast<std::size_t>(x);
                const std::uint8_t index = picture.indexes[i];
                colours.setPixel(x, y, index < picture.table.size() ? picture.table[index] : Rgb{0});
            }
        }
        return savePicture(colours, path, picture.table);
    }

    // Starts a program as a separate process without arguments; on failure
    // returns false with a reason in `error`.
    virtual bool startProcess(const std::string& program, Message& error) = 0;

    // Shows a window modally over the main window; returns when it is closed.
    virtual void showModal(Form& form) = 0;

    // The main window is closed and unloaded: the program ends.
    virtual void endProgram() = 0;

    // The system's clipboard, shared with other windows and programs: copied
    // cells in the editor's own format, with their text for other programs; and
    // the editor's cells it holds now, empty when it holds none. Without a system
    // clipboard (the tests, the command line) nothing is shared.
    virtual void putCellsOnClipboard(std::span<const std::uint8_t> /*cells*/, const std::string& /*text*/) {}
    virtual std::vector<std::uint8_t> cellsOnClipboard() { return {}; }
};

} // namespace quendrel
