#pragma once

#include <cstddef>
#include <cstdint>

namespace quendrel::imaging {

// The only picture formats the editor accepts, recognised by their leading bytes.
enum class PictureFormat { Unknown, Png, Gif, Bmp, Jpeg };

PictureFormat detectFormat(const std::uint8_t* data, std::size_t size);

// The pixel size a PNG, GIF or BMP header declares, read without a decoder so that a
// huge claim is refused before anything is allocated; 0 × 0 when it cannot be told
// (JPEG, or a header too short).
struct DeclaredSize {
    std::int64_t width = 0;
    std::int64_t height = 0;
};
DeclaredSize declaredSize(PictureFormat format, const std::uint8_t* data, std::size_t size);

// What a look at the file's structure says before the decoder runs.
enum class StructureCheck { Sound, Truncated, Malformed };

// Qt's decoders paper over some truncations (the BMP reader leaves the missing rows
// uninitialised, the JPEG reader fills them grey, the GIF reader keeps a partial
// frame), so the container is walked first: the declared pixel data, the first
// frame's data blocks or the end-of-image marker must be there.
StructureCheck checkStructure(PictureFormat format, const std::uint8_t* data, std::size_t size);

} // namespace quendrel::imaging
