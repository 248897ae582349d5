#pragma once

#include "toolkit/picture.h"

#include <cstdint>
#include <string>

namespace quendrel {

// Why a picture could not be read or written. The editor turns these into its
// own Italian messages; `detail` is a short Italian explanation for the user.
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

// Result of decoding a picture file. On failure `picture` is null and the
// error triple is what the loader raises: number, source and description.
struct PictureLoad {
    Picture picture;
    PictureFailure failure = PictureFailure::None;
    int errorNumber = 0;
    std::string errorSource;
    std::string errorDescription;
    std::string detail;

    bool ok() const { return failure == PictureFailure::None; }
};

// Result of writing a picture file.
struct PictureSave {
    PictureFailure failure = PictureFailure::None;
    std::string detail;

    bool ok() const { return failure == PictureFailure::None; }
};

} // namespace quendrel
