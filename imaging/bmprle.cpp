/*
 * Turns a run-length coded BMP into a plain 8-bit one in memory. The header is checked first, and
 * input that is not RLE, has unusable dimensions or lacks its palette is turned away before the
 * output is touched. Then a new header and a 256-entry palette are written, and the stream is
 * replayed with a cursor that paints indices into the zeroed pixel area. A stream cut short
 * returns after the output has been partly filled, so the buffer is complete only when the result
 * is Expanded.
 */
#include "imaging/bmprle.h"

#include <algorithm>
#include <cstring>

namespace quendrel::imaging {

namespace {

// Assembling bytes one by one works at unaligned offsets and on hosts of either byte order.
std::uint32_t le16(const std::uint8_t* p) {
    return static_cast<std::uint32_t>(p[0]) | (static_cast<std::uint32_t>(p[1]) << 8);
}

std::uint32_t le32(const std::uint8_t* p) { return le16(p) | (le16(p + 2) << 16); }

void put16(std::uint8_t* p, std::uint32_t v) {
    p[0] = static_cast<std::uint8_t>(v);
    p[1] = static_cast<std::uint8_t>(v >> 8);
}

void put32(std::uint8_t* p, std::uint32_t v) {
    put16(p, v & 0xFFFF);
    put16(p + 2, v >> 16);
}

constexpr std::uint32_t kBiRle8 = 1;
constexpr std::uint32_t kBiRle4 = 2;
constexpr std::size_t kFileHeader = 14;
constexpr std::size_t kInfoHeader = 40;
constexpr std::size_t kPaletteEntries = 256; // padded, so that no index is out of range

} // namespace

RleExpansion expandRleBitmap(const std::uint8_t* d, std::size_t size, std::vector<std::uint8_t>& out) {
    // 54 bytes cover every fixed header field read below; the size test comes first so that the
    // read at offset 14 stays inside the data.
    if (size < kFileHeader + kInfoHeader || le32(d + 14) < kInfoHeader) {
        return RleExpansion::NotRle; // the structure check judges short or old headers
    }
    const std::uint32_t compression = le32(d + 30);
    if (compression != kBiRle8 && compression != kBiRle4) {
        return RleExpansion::NotRle;
    }
    // The sign is kept so that a negative size is refused below instead of becoming a huge
    // positive one.
    const std::int64_t width = static_cast<std::int32_t>(le32(d + 18));
    const std::int64_t height = static_cast<std::int32_t>(le32(d + 22)); // RLE is bottom-up only
    const std::uint32_t bitCount = le16(d + 28);
    if (width <= 0 || height <= 0 || (compression == kBiRle8 ? bitCount != 8 : bitCount != 4)) {
        return RleExpansion::Malformed;
    }

    // Zero colours used means the full palette, 16 or 256 entries. The cap keeps the copy below
    // within the output's palette.
    const std::uint64_t colours =
        std::min<std::uint64_t>(le32(d + 46) != 0 ? le32(d + 46) : (1u << bitCount), kPaletteEntries);
    // Uses the declared header size, so the palette is also found after headers longer than 40
    // bytes.
    const std::uint64_t paletteAt = kFileHeader + le32(d + 14);
    const std::uint64_t paletteEnd = paletteAt + colours * 4;
    const std::uint64_t offBits = le32(d + 10);
    if (paletteEnd > size || offBits > size) {
        return RleExpansion::Truncated;
    }

    const auto w = static_cast<std::size_t>(width);
    const auto h = static_cast<std::size_t>(height);
    // Rows are padded to four bytes: a width of 6 gives a stride of 8. RLE4 input is widened to
    // one byte per pixel too.
    const std::size_t stride = (w + 3) & ~std::size_t{3};
    const std::size_t pixelsAt = kFileHeader + kInfoHeader + kPaletteEntries * 4;
    // Zero filling gives unpainted pixels index 0, leaves palette entries beyond the copied ones
    // black and sets the compression field to uncompressed.
    out.assign(pixelsAt + stride * h, 0);
    std::uint8_t* header = out.data();
    header[0] = 'B';
    header[1] = 'M';
    put32(header + 2, static_cast<std::uint32_t>(out.size()));
    put32(header + 10, static_cast<std::uint32_t>(pixelsAt));
    put32(header + 14, kInfoHeader);
    put32(header + 18, static_cast<std::uint32_t>(width));
    put32(header + 22, static_cast<std::uint32_t>(height));
    put16(header + 26, 1);
    put16(header + 28, 8);
    put32(header + 34, static_cast<std::uint32_t>(stride * h));
    put32(header + 46, kPaletteEntries);
    std::memcpy(header + kFileHeader + kInfoHeader, d + paletteAt, colours * 4);

    std::uint8_t* pixels = out.data() + pixelsAt;
    std::size_t x = 0;
    std::size_t y = 0; // counted from the bottom row, as the file stores them
    // Pixels outside the picture are dropped, but the cursor still advances.
    const auto paint = [&](std::uint8_t index) {
        if (x < w && y < h) {
            pixels[y * stride + x] = index;
        }
        ++x;
    };
    const bool four = compression == kBiRle4;
    // An offset pointing into the headers or palette is moved to the palette's end.
    std::size_t pos = std::max<std::uint64_t>(offBits, paletteEnd);
    // Once the last row is finished, no end-of-bitmap marker is required.
    while (y < h) {
        if (pos + 2 > size) {
            return RleExpansion::Truncated;
        }
        const std::uint8_t count = d[pos];
        const std::uint8_t value = d[pos + 1];
        pos += 2;
        if (count > 0) { // a run; in RLE4 the two nibbles alternate
            for (unsigned i = 0; i < count && x < w; ++i) {
                paint(four ? static_cast<std::uint8_t>(i % 2 == 0 ? value >> 4 : value & 0x0F) : value);
            }
        } else if (value == 0) { // end of line
            x = 0;
            ++y;
        } else if (value == 1) { // end of bitmap
            break;
        } else if (value == 2) { // move right and up
            if (pos + 2 > size) {
                return RleExpansion::Truncated;
            }
            // The move may leave the picture; paint then ignores pixels, and passing the top row
            // ends the loop.
            x += d[pos];
            y += d[pos + 1];
            pos += 2;
        } else { // literal pixels, padded to a 16-bit boundary
            // Three RLE4 pixels take two bytes and no padding, while three RLE8 pixels take three
            // bytes plus one of padding.
            const std::size_t bytes = four ? (value + 1u) / 2 : value;
            if (pos + bytes > size) {
                return RleExpansion::Truncated;
            }
            for (unsigned i = 0; i < value; ++i) {
                const std::uint8_t b = d[pos + (four ? i / 2 : i)];
                paint(four ? static_cast<std::uint8_t>(i % 2 == 0 ? b >> 4 : b & 0x0F) : b);
            }
            pos += bytes + (bytes & 1);
        }
    }
    return RleExpansion::Expanded;
}

} // namespace quendrel::imaging
