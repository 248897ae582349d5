#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace quendrel::imaging {

// The only picture formats the editor accepts, recognised by their leading bytes.
enum class PictureFormat { Unknown, Png, Gif, Bmp, Jpeg };

PictureFormat detectFormat(const std::uint8_t* data, std::size_t size);

// False when the leading bytes name a format but what follows cannot be its header
// (a text file that starts with "BM"): such a file is no picture, rather than a
// picture of whatever size its bytes would declare.
bool plausibleHeader(PictureFormat format, const std::uint8_t* data, std::size_t size);

// The pixel size a PNG, GIF or BMP header declares, read without a decoder so that a
// huge claim is refused before anything is allocated; 0 × 0 when it cannot be told
// (a JPEG, whose size Qt's reader tells, or a header too short). `bytesPerPixel` is
// what Qt's decoder allocates for each: 8 for a PNG of 16-bit colour (it decodes to
// 64-bit pixels and refuses to pass its allocation limit), 4 for the rest.
// `jpegComponents` is the colour components of a JPEG's first frame header (1 grey,
// 3 colour, 4 CMYK), 0 when there is none before the first scan.
struct DeclaredSize {
    std::int64_t width = 0;
    std::int64_t height = 0;
    int bytesPerPixel = 4;
    int jpegComponents = 0;
};
DeclaredSize declaredSize(PictureFormat format, const std::uint8_t* data, std::size_t size);

// What a look at the file's structure says before the decoder runs.
enum class StructureCheck { Sound, Truncated, Malformed, TooManyScans, TooMuchScanning };

// The most scans a JPEG may have. Each scan of a progressive JPEG is a pass over
// the whole picture, so a small file repeating its smallest scan thousands of times
// keeps the decoder busy for minutes; real ones have about ten.
inline constexpr int kMaxJpegScans = 100;
// The most pixels all the scans of a JPEG may pass over together (scans × width ×
// height): a decoder goes over about a thousand million a second here, even for
// scans that hold nearly nothing, so this keeps any opening to about a second. A
// real progressive picture of 5792 × 5792 pixels and ten scans passes over a third of it.
inline constexpr std::uint64_t kMaxJpegScanPixels = 1'000'000'000;

// Qt's decoders paper over some truncations (the BMP reader leaves the missing rows
// uninitialised, the JPEG reader fills them grey, the GIF reader keeps a partial
// frame), so the container is walked first: the declared pixel data, the first
// frame's data blocks or the end-of-image marker must be there. A JPEG with more
// than kMaxJpegScans scans is refused before any of them is decoded.
StructureCheck checkStructure(PictureFormat format, const std::uint8_t* data, std::size_t size);

// The chunks of a PNG that carry no pixels are left out before decoding when they
// would cost more than the picture: text (tEXt, zTXt, iTXt, which the editor never
// shows and whose compressed forms can expand without bound), colour profiles
// (compressed too, and pixels are used as they are), any other ancillary chunk over
// kMaxPngAncillaryChunk, all of them past kMaxPngAncillaryTotal, and an ancillary
// chunk cut short by the end of the file, whatever length it declares. Critical
// chunks are kept as they are. True when `kept` holds the PNG without them; false
// when nothing had to go (or the chunk list is damaged: the decoder then says so).
inline constexpr std::size_t kMaxPngAncillaryChunk = 1024 * 1024;
inline constexpr std::size_t kMaxPngAncillaryTotal = 4 * 1024 * 1024;
bool withoutBulkyPngChunks(const std::uint8_t* data, std::size_t size, std::vector<std::uint8_t>& kept);

} // namespace quendrel::imaging
