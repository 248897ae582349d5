#pragma once

#include "imaging/gifwriter.h"

class QIODevice;

namespace quendrel::imaging {

// Writes an 8-bit colour-type-3 PNG whose colour table is the picture's palette as it
// is, entry for entry, so that each pixel's index in the file is its index in the
// palette. Qt's own writer is not used for it: it turns a table that happens to run
// 0, 1, 2 … in grey (a lone black among them) into a grey PNG without a table. False
// when the device refuses a write or the pixels cannot be compressed.
// `effort` is how hard the pixels are compressed: as zlib does by default, or at
// its fastest, which on drawn tiles writes a file about an eighth to a third larger
// in a third to half the time.
enum class PngEffort { Default, Fastest };
bool writeIndexedPng(const IndexedPicture& picture, QIODevice& device, PngEffort effort = PngEffort::Default);

} // namespace quendrel::imaging
