#pragma once

#include "toolkit/atomicfile.h"
#include "toolkit/picturefile.h"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

// Reading and writing picture files with QtGui. Only GIF, BMP, JPEG and PNG are
// accepted, recognised by their content whatever the file name says; every picture
// comes back opaque, composited over the caller's back colour. No function here
// throws: every failure is reported in the returned value.
namespace quendrel::imaging {

// Decodes a picture for the PNG route of the tileset loader. lWidth / lHeight are the
// size asked for; -1 (or any value below 1) in either asks for the picture's own size,
// and then both are overwritten with it. With a size, bKeepAspect false stretches the
// picture over the whole canvas; true scales it to fit, drawn at the top-left, and the
// rest of the canvas keeps lBackColor (0x00BBGGRR, red in the low byte). On failure
// lWidth / lHeight are left as they were and the error triple is 999, "GDI+ Module",
// "Error loading picture <path>".
PictureLoad LoadPngPicture(const std::string& sPath, int& lWidth, int& lHeight, std::uint32_t lBackColor,
                           bool bKeepAspect);

// Decodes a picture at its own size, composited over lBackColor. The path may also
// name a Qt resource (":/..."). Failures: 53 "File non trovato" for a missing file,
// 481 "Immagine non valida" otherwise, both from "Quendrel".
PictureLoad loadPicture(const std::string& path, std::uint32_t lBackColor = 0);

// The same from bytes in memory.
PictureLoad loadPictureData(const std::uint8_t* data, std::size_t size, std::uint32_t lBackColor = 0);

// Writes a picture in the format the extension names (case-insensitive): .png, .jpg /
// .jpeg, .gif (exact palette, at most 256 colours), and BMP for .bmp, .dib and any
// other or missing extension. A PNG of at most 256 colours is an 8-bit indexed one:
// its colour table is `colourTable` (the palette the view shows; its first 256
// entries) as it is when that holds every colour of the picture, else the picture's
// colours in the order they are first met, row by row; a PNG of more colours is
// truecolour. The file is replaced only once the new one is complete (and, unless
// `flush` leaves it to the system, on the disk); on failure an existing file is
// left untouched.
PictureSave savePicture(const Picture& picture, const std::string& path, std::span<const Rgb> colourTable = {},
                        DiskFlush flush = DiskFlush::Wait);

// An indexed picture as the bytes of an 8-bit PNG whose colour table is `picture`'s
// table entry for entry (at most 256), each pixel its index as given, compressed
// at zlib's fastest; nothing when it cannot be encoded.
std::optional<std::vector<std::uint8_t>> encodeIndexedPng(const ColourIndexes& picture);
// The same written to `path` in one step, as every save is.
PictureSave saveIndexedPng(const ColourIndexes& picture, const std::string& path, DiskFlush flush = DiskFlush::Wait);

} // namespace quendrel::imaging
