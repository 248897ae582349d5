#pragma once

#include "toolkit/message.h"
#include "toolkit/picture.h"

#include <cstdint>
#include <string>
#include <vector>

namespace quendrel {

// Why a picture could not be read or written. The editor turns these into its
// own messages; `detail` is the reason it gives the user.
enum class PictureFailure {
    None,
    Missing,        // no such file
    Unreadable,     // exists but cannot be read (permissions, a folder, I/O error)
    NotAPicture,    // content is not GIF, BMP, JPEG or PNG
    Corrupt,        // the format is known but the data is damaged or truncated
    TooLarge,       // the picture is larger than the decoder may allocate
    TooManyColours, // a GIF was asked for a picture with more than 256 colours
    WriteFailed,    // the file could not be written completely
};

// The colour indexes of a picture whose file holds a colour table (a GIF, or a PNG
// or BMP of 8 bits a pixel or fewer): one index a pixel, row by row, and the table.
// Empty for a truecolour picture. The table's colours are opaque: a transparent
// index keeps its place and the colour the file gives it.
struct ColourIndexes {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> indexes;
    std::vector<Rgb> table;
    bool empty() const { return indexes.empty(); }
};

// Result of decoding a picture file. On failure `picture` is null and the
// error triple is what the loader raises: number, source and description.
struct PictureLoad {
    Picture picture;
    ColourIndexes colourIndexes; // the picture as its file indexes it, when it does
    PictureFailure failure = PictureFailure::None;
    int errorNumber = 0;
    std::string errorSource;
    std::string errorDescription;
    Message detail;

    bool ok() const { return failure == PictureFailure::None; }
};

// Result of writing a picture file.
struct PictureSave {
    PictureFailure failure = PictureFailure::None;
    Message detail;

    bool ok() const { return failure == PictureFailure::None; }
};

} // namespace quendrel
