#include "imaging/formatcheck.h"

#include <algorithm>
#include <cstring>
#include <iterator>

namespace quendrel::imaging {

namespace {

bool startsWith(const std::uint8_t* data, std::size_t size, const char* magic, std::size_t n) {
    return size >= n && std::memcmp(data, magic, n) == 0;
}

std::uint32_t le16(const std::uint8_t* p) {
    return static_cast<std::uint32_t>(p[0]) | (static_cast<std::uint32_t>(p[1]) << 8);
}

std::uint32_t le32(const std::uint8_t* p) { return le16(p) | (le16(p + 2) << 16); }

std::uint32_t be16(const std::uint8_t* p) {
    return (static_cast<std::uint32_t>(p[0]) << 8) | static_cast<std::uint32_t>(p[1]);
}

std::uint32_t be32(const std::uint8_t* p) { return (be16(p) << 16) | be16(p + 2); }

constexpr std::uint32_t kBiRgb = 0;
constexpr std::uint32_t kBiRle8 = 1;
constexpr std::uint32_t kBiRle4 = 2;
constexpr std::uint32_t kBiBitfields = 3;

StructureCheck checkBmp(const std::uint8_t* d, std::size_t size) {
    constexpr std::size_t fileHeader = 14;
    if (size < fileHeader + 4) {
        return StructureCheck::Truncated;
    }
    const std::uint64_t offBits = le32(d + 10);
    const std::uint64_t infoSize = le32(d + 14);
    if (offBits > size) {
        return StructureCheck::Truncated;
    }

    std::int64_t width = 0;
    std::int64_t height = 0;
    std::uint32_t bitCount = 0;
    std::uint32_t compression = kBiRgb;
    std::uint64_t rgbSize = 4;
    std::uint32_t colorsUsed = 0;
    if (infoSize == 12) { // OS/2 core header: 16-bit sizes, 3-byte palette entries
        if (size < fileHeader + 12) {
            return StructureCheck::Truncated;
        }
        width = le16(d + 18);
        height = le16(d + 20);
        bitCount = le16(d + 24);
        rgbSize = 3;
    } else if (infoSize >= 40) {
        if (size < fileHeader + 40) {
            return StructureCheck::Truncated;
        }
        width = static_cast<std::int32_t>(le32(d + 18));
        height = static_cast<std::int32_t>(le32(d + 22));
        bitCount = le16(d + 28);
        compression = le32(d + 30);
        colorsUsed = le32(d + 46);
    } else {
        return StructureCheck::Malformed;
    }

    if (compression == kBiRle8 || compression == kBiRle4) {
        return StructureCheck::Sound; // expanded and checked beforehand (bmprle.h)
    }
    if (compression != kBiRgb && compression != kBiBitfields) {
        return StructureCheck::Malformed;
    }
    switch (bitCount) {
    case 1:
    case 4:
    case 8:
    case 16:
    case 24:
    case 32:
        break;
    default:
        return StructureCheck::Malformed;
    }
    if (width <= 0 || height == 0) {
        return StructureCheck::Malformed;
    }

    // A reader that finds bfOffBits pointing back into the headers reads the pixels
    // right after the palette, so the data cannot start before that.
    std::uint64_t headerEnd = fileHeader + infoSize;
    if (compression == kBiBitfields && infoSize == 40) {
        headerEnd += 12; // the three masks follow the short header
    }
    if (bitCount <= 8) {
        const std::uint64_t colours = colorsUsed != 0 ? std::min<std::uint64_t>(colorsUsed, 256) : (1u << bitCount);
        headerEnd += colours * rgbSize;
    }
    const std::uint64_t dataStart = std::max(offBits, headerEnd);
    const std::uint64_t stride = ((static_cast<std::uint64_t>(width) * bitCount + 31) / 32) * 4;
    const std::uint64_t rows = static_cast<std::uint64_t>(height < 0 ? -height : height);
    // Divided rather than multiplied: stride × rows can pass 2^64 for a hostile header.
    if (dataStart > size || rows > (size - dataStart) / stride) {
        return StructureCheck::Truncated;
    }
    return StructureCheck::Sound;
}

// Skips a chain of GIF data sub-blocks ending with an empty one.
bool skipSubBlocks(const std::uint8_t* d, std::size_t size, std::size_t& pos) {
    for (;;) {
        if (pos >= size) {
            return false;
        }
        const std::size_t n = d[pos++];
        if (n == 0) {
            return true;
        }
        pos += n;
    }
}

StructureCheck checkGif(const std::uint8_t* d, std::size_t size) {
    constexpr std::size_t screenEnd = 13;
    if (size < screenEnd) {
        return StructureCheck::Truncated;
    }
    std::size_t pos = screenEnd;
    if (d[10] & 0x80) {
        pos += 3u * (2u << (d[10] & 7));
    }
    for (;;) {
        if (pos >= size) {
            return StructureCheck::Truncated;
        }
        const std::uint8_t block = d[pos++];
        if (block == 0x21) { // extension: label, then sub-blocks
            ++pos;
            if (!skipSubBlocks(d, size, pos)) {
                return StructureCheck::Truncated;
            }
        } else if (block == 0x2C) { // image descriptor: only the first frame is shown
            if (pos + 9 > size) {
                return StructureCheck::Truncated;
            }
            const std::uint8_t flags = d[pos + 8];
            pos += 9;
            if (flags & 0x80) {
                pos += 3u * (2u << (flags & 7));
            }
            ++pos; // LZW minimum code size
            return skipSubBlocks(d, size, pos) ? StructureCheck::Sound : StructureCheck::Truncated;
        } else if (block == 0x3B) { // trailer before any frame
            return StructureCheck::Malformed;
        } else {
            return StructureCheck::Malformed;
        }
    }
}

// The components count of the first frame header (SOF0 ... SOF15, apart from
// DHT, JPG and DAC, which share the range) before the first scan, or 0.
int jpegFrameComponents(const std::uint8_t* d, std::size_t size) {
    for (std::size_t pos = 2; pos + 4 <= size;) {
        if (d[pos] != 0xFF) {
            return 0; // segments follow one another straight away up to the first scan
        }
        const std::uint8_t marker = d[pos + 1];
        if (marker == 0xFF) {
            ++pos; // a fill byte
            continue;
        }
        if (marker == 0xDA || marker == 0xD9) {
            return 0;
        }
        const std::size_t length = be16(d + pos + 2);
        const bool frame = marker >= 0xC0 && marker <= 0xCF && marker != 0xC4 && marker != 0xC8 && marker != 0xCC;
        if (frame) {
            // length, precision, height, width, then the count
            return length >= 8 && pos + 2 + 8 <= size ? d[pos + 2 + 7] : 0;
        }
        if (length < 2) {
            return 0;
        }
        pos += 2 + length;
    }
    return 0;
}

StructureCheck checkJpeg(const std::uint8_t* d, std::size_t size) {
    std::size_t pos = 2; // after SOI
    int scans = 0;
    std::uint64_t framePixels = 0;
    for (;;) {
        // Stray bytes between segments are tolerated by decoders; look for the next marker.
        while (pos < size && d[pos] != 0xFF) {
            ++pos;
        }
        while (pos < size && d[pos] == 0xFF) {
            ++pos; // fill bytes
        }
        if (pos >= size) {
            return StructureCheck::Truncated;
        }
        const std::uint8_t marker = d[pos++];
        if (marker == 0xD9) {
            return StructureCheck::Sound;
        }
        if (marker == 0x01 || (marker >= 0xD0 && marker <= 0xD7)) {
            continue; // markers without a length
        }
        if (pos + 2 > size) {
            return StructureCheck::Truncated;
        }
        const std::size_t length = be16(d + pos);
        if (length < 2) {
            return StructureCheck::Malformed;
        }
        const bool frame = marker >= 0xC0 && marker <= 0xCF && marker != 0xC4 && marker != 0xC8 && marker != 0xCC;
        if (frame && framePixels == 0 && length >= 7 && pos + 7 <= size) {
            // length, precision, height, width
            framePixels = static_cast<std::uint64_t>(be16(d + pos + 3)) * be16(d + pos + 5);
        }
        pos += length;
        if (marker == 0xDA && ++scans > kMaxJpegScans) {
            return StructureCheck::TooManyScans;
        }
        // A single pass is the picture's size, which the size limits judge; more passes add up here.
        if (marker == 0xDA && scans > 1 && static_cast<std::uint64_t>(scans) * framePixels > kMaxJpegScanPixels) {
            return StructureCheck::TooMuchScanning;
        }
        if (marker == 0xDA) {
            // Entropy-coded data runs until a marker that is neither a stuffed 0xFF00
            // nor a restart marker.
            for (;;) {
                while (pos < size && d[pos] != 0xFF) {
                    ++pos;
                }
                if (pos + 1 >= size) {
                    return StructureCheck::Truncated;
                }
                const std::uint8_t next = d[pos + 1];
                if (next == 0x00 || (next >= 0xD0 && next <= 0xD7)) {
                    pos += 2;
                } else if (next == 0xFF) {
                    ++pos;
                } else {
                    break;
                }
            }
        }
    }
}

} // namespace

PictureFormat detectFormat(const std::uint8_t* data, std::size_t size) {
    if (startsWith(data, size, "\x89PNG\r\n\x1a\n", 8)) {
        return PictureFormat::Png;
    }
    if (startsWith(data, size, "GIF87a", 6) || startsWith(data, size, "GIF89a", 6)) {
        return PictureFormat::Gif;
    }
    if (startsWith(data, size, "\xFF\xD8\xFF", 3)) {
        return PictureFormat::Jpeg;
    }
    if (startsWith(data, size, "BM", 2)) {
        return PictureFormat::Bmp;
    }
    return PictureFormat::Unknown;
}

bool plausibleHeader(PictureFormat format, const std::uint8_t* data, std::size_t size) {
    if (format != PictureFormat::Bmp) {
        return true;
    }
    // The info header's size names its version; a file too short to tell is left
    // to the truncation check.
    if (size < 18) {
        return true;
    }
    const std::uint32_t infoSize = le32(data + 14);
    constexpr std::uint32_t kInfoSizes[] = {12, 16, 40, 52, 56, 64, 108, 124};
    if (std::find(std::begin(kInfoSizes), std::end(kInfoSizes), infoSize) == std::end(kInfoSizes)) {
        return false;
    }
    const std::size_t planes = infoSize == 12 ? 22 : 26;
    return size < planes + 2 || le16(data + planes) == 1;
}

bool withoutBulkyPngChunks(const std::uint8_t* data, std::size_t size, std::vector<std::uint8_t>& kept) {
    constexpr std::size_t kSignature = 8;
    constexpr std::size_t kFrame = 12; // length, type, CRC
    std::size_t pos = kSignature;
    std::size_t ancillaryTotal = 0;
    bool dropped = false;
    kept.clear();
    const auto keep = [&](std::size_t from, std::size_t to) {
        if (dropped) {
            kept.insert(kept.end(), data + from, data + to);
        }
    };
    // The first chunk left out starts `kept` with everything before it.
    const auto dropFrom = [&](std::size_t at) {
        if (!dropped) {
            dropped = true;
            kept.reserve(size);
            kept.insert(kept.end(), data, data + at);
        }
    };
    constexpr std::size_t kHeader = 8; // length, type
    while (pos + kHeader <= size) {
        const std::uint64_t length = be32(data + pos);
        const std::uint8_t* type = data + pos + 4;
        const bool ancillary = (type[0] & 0x20) != 0;
        if (pos + kFrame > size || length > size - pos - kFrame) {
            // Runs past the end: the decoder reports the damage. An ancillary chunk
            // is cut off first, for libpng takes room for the length it declares
            // before it finds the bytes missing (86 bytes could ask for 1.4 GB).
            if (ancillary) {
                dropFrom(pos);
                pos = size;
            }
            break;
        }
        const std::size_t end = pos + kFrame + static_cast<std::size_t>(length);
        const bool bulky = std::memcmp(type, "tEXt", 4) == 0 || std::memcmp(type, "zTXt", 4) == 0 ||
                           std::memcmp(type, "iTXt", 4) == 0 || std::memcmp(type, "iCCP", 4) == 0 ||
                           length > kMaxPngAncillaryChunk || ancillaryTotal + length > kMaxPngAncillaryTotal;
        if (ancillary && bulky) {
            dropFrom(pos);
        } else {
            if (ancillary) {
                ancillaryTotal += static_cast<std::size_t>(length);
            }
            keep(pos, end);
        }
        pos = end;
        if (std::memcmp(type, "IEND", 4) == 0) {
            break;
        }
    }
    keep(pos, size);
    if (!dropped) {
        kept.clear();
    }
    return dropped;
}

DeclaredSize declaredSize(PictureFormat format, const std::uint8_t* data, std::size_t size) {
    switch (format) {
    case PictureFormat::Png: // signature, then the IHDR chunk: length, type, width, height, depth, colour type
        if (size >= 24 && std::memcmp(data + 12, "IHDR", 4) == 0) {
            // 16-bit grey decodes to 2 bytes a pixel; 16-bit colour, with or without alpha, to 8.
            const bool wide = size >= 26 && data[24] == 16 && data[25] != 0;
            return {be32(data + 16), be32(data + 20), wide ? 8 : 4};
        }
        break;
    case PictureFormat::Gif: // the logical screen every frame is drawn on
        if (size >= 10) {
            return {le16(data + 6), le16(data + 8)};
        }
        break;
    case PictureFormat::Bmp:
        if (size >= 18 + 4 && le32(data + 14) == 12) {
            return {le16(data + 18), le16(data + 20)};
        }
        if (size >= 18 + 8 && le32(data + 14) >= 40) {
            const std::int64_t height = static_cast<std::int32_t>(le32(data + 22));
            return {static_cast<std::int32_t>(le32(data + 18)), height < 0 ? -height : height};
        }
        break;
    case PictureFormat::Jpeg: {
        DeclaredSize jpeg;
        jpeg.jpegComponents = jpegFrameComponents(data, size);
        return jpeg;
    }
    case PictureFormat::Unknown:
        break;
    }
    return {};
}

StructureCheck checkStructure(PictureFormat format, const std::uint8_t* data, std::size_t size) {
    switch (format) {
    case PictureFormat::Bmp:
        return checkBmp(data, size);
    case PictureFormat::Gif:
        return checkGif(data, size);
    case PictureFormat::Jpeg:
        return checkJpeg(data, size);
    case PictureFormat::Png: // libpng reports a truncation itself
    case PictureFormat::Unknown:
        break;
    }
    return StructureCheck::Sound;
}

} // namespace quendrel::imaging
