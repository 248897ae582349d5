#pragma once

#include "toolkit/picturefile.h"

#include <QImage>
#include <cstddef>
#include <cstdint>

namespace quendrel::imaging {

// The first frame of a GIF through giflib, on its logical screen as ARGB32: what the
// frame does not cover shows the screen's background colour, the part of the frame
// off the screen is left out, and its transparent index is transparent. Interlaced
// rows are put back in their order here (Qt's reader misplaced them in pictures of a
// few rows). A frame or screen larger than `maxPixels` is not decoded and sets
// `tooLarge`. Null on any failure, a frame whose codes end early included.
// `indexes` gets the same screen as indexes into the frame's colour table, the
// transparent index and indexes past the table included; what the frame does not
// cover takes the index of the screen's background colour in that table, and when the
// table lacks that colour no indexes are given. Given `into`, the image is drawn in
// that picture's pixels (made the screen's size), so that it is never held twice.
QImage decodeGif(const std::uint8_t* data, std::size_t size, std::uint64_t maxPixels, bool& tooLarge,
                 ColourIndexes& indexes, Picture* into = nullptr);

} // namespace quendrel::imaging
