#pragma once

#include "toolkit/picture.h"

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

class QIODevice;

namespace quendrel::imaging {

// A picture as palette indices, the way a GIF holds it.
struct IndexedPicture {
    int width = 0;
    int height = 0;
    std::vector<Rgb> palette;          // opaque colours, first-seen order
    std::vector<std::uint8_t> indices; // row by row
};

// The exact palette of a picture, or nothing when it has more than 256 colours.
// Alpha is not part of a colour: the pictures written are opaque.
std::optional<IndexedPicture> indexColours(const Picture& picture);

// The picture as indexes into a palette given: its first 256 colours, in order and
// opaque; a colour the palette holds twice takes its first place. Nothing when a
// pixel's colour is not among them.
std::optional<IndexedPicture> indexColours(const Picture& picture, std::span<const Rgb> palette);

// Writes a single-frame GIF with the palette as it is, padded with black to the
// power of two the format needs. False when the device refuses a write.
bool writeGif(const IndexedPicture& picture, QIODevice& device);

} // namespace quendrel::imaging
