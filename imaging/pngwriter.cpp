/*
 * Turns an indexed picture into a complete PNG on a device. The pixel rows are first laid out and
 * compressed as a whole in memory, then the signature and chunks go out in the order header,
 * colour table, image data, end. Each chunk is assembled with its length and CRC before a single
 * device write, and the first write that falls short stops the rest, leaving the device with a
 * partial file.
 */
#include "imaging/pngwriter.h"

#include <QByteArray>
#include <QIODevice>
#include <algorithm>
#include <array>
#include <cstring>

namespace quendrel::imaging {

namespace {

// Each entry is one byte value run through eight shift steps. For n = 128, seven shifts bring c to
// 1 and the eighth gives 0xEDB88320, so table[128] is the polynomial itself.
constexpr std::array<std::uint32_t, 256> makeCrcTable() {
    std::array<std::uint32_t, 256> table{};
    for (std::uint32_t n = 0; n < 256; ++n) {
        std::uint32_t c = n;
        for (int k = 0; k < 8; ++k) {
            c = (c & 1u) != 0 ? 0xEDB88320u ^ (c >> 1) : c >> 1;
        }
        table[n] = c;
    }
    return table;
}

constexpr std::array<std::uint32_t, 256> kCrcTable = makeCrcTable();

// A chunk's CRC covers its type and its data.
std::uint32_t crcOf(const char* typeAndData, qsizetype size) {
    std::uint32_t crc = 0xFFFFFFFFu;
    for (qsizetype i = 0; i < size; ++i) {
        crc = kCrcTable[(crc ^ static_cast<std::uint8_t>(typeAndData[i])) & 0xFFu] ^ (crc >> 8);
    }
    return crc ^ 0xFFFFFFFFu;
}

void appendBigEndian(QByteArray& out, std::uint32_t v) {
    const char bytes[] = {static_cast<char>(v >> 24), static_cast<char>(v >> 16), static_cast<char>(v >> 8),
                          static_cast<char>(v)};
    out.append(bytes, 4);
}

// The 12 extra bytes are length, type and CRC, four each. The length counts the data alone, while
// the CRC starts at offset 4 to skip it. An empty chunk such as IEND is thus 12 bytes.
bool writeChunk(QIODevice& device, const char* type, const char* data, qsizetype size) {
    QByteArray chunk;
    chunk.reserve(size + 12);
    appendBigEndian(chunk, static_cast<std::uint32_t>(size));
    chunk.append(type, 4);
    chunk.append(data, size);
    appendBigEndian(chunk, crcOf(chunk.constData() + 4, chunk.size() - 4));
    return device.write(chunk) == chunk.size();
}

constexpr qsizetype kMaxIdatChunk = 1 << 20;

} // namespace

bool writeIndexedPng(const IndexedPicture& picture, QIODevice& device) {
    if (picture.width <= 0 || picture.height <= 0 || picture.palette.empty() || picture.palette.size() > 256) {
        return false;
    }
    const auto width = static_cast<std::size_t>(picture.width);
    // Each row is its filter byte (0: none) and its indexes.
    QByteArray rows(static_cast<qsizetype>((width + 1) * static_cast<std::size_t>(picture.height)), '\0');
    // Rows are width + 1 bytes apart here but width apart in the indices, which must hold width *
    // height bytes. In a 3 x 2 picture, row 1 is copied from index 3 to offset 5, and offset 4
    // keeps its zero filter byte.
    for (std::size_t y = 0; y < static_cast<std::size_t>(picture.height); ++y) {
        std::memcpy(rows.data() + y * (width + 1) + 1, picture.indices.data() + y * width, width);
    }
    // qCompress puts the length in four bytes before the zlib stream the format wants.
    QByteArray compressed = qCompress(rows);
    // Releases the uncompressed rows before the chunks are built, to keep peak memory down.
    rows = QByteArray();
    if (compressed.size() <= 4) {
        return false;
    }
    compressed.remove(0, 4);

    QByteArray header;
    appendBigEndian(header, static_cast<std::uint32_t>(picture.width));
    appendBigEndian(header, static_cast<std::uint32_t>(picture.height));
    header.append("\x08\x03\x00\x00\x00", 5); // 8 bits, colour table, deflate, filters, no interlace
    QByteArray table;
    for (const Rgb c : picture.palette) {
        const char rgb[] = {static_cast<char>(c >> 16), static_cast<char>(c >> 8), static_cast<char>(c)};
        table.append(rgb, 3);
    }
    bool ok = device.write("\x89PNG\r\n\x1a\n", 8) == 8 && writeChunk(device, "IHDR", header.constData(), 13) &&
              writeChunk(device, "PLTE", table.constData(), table.size());
    // Readers join the data of consecutive IDAT chunks, so the stream may be cut anywhere: 2.5 MiB
    // becomes two pieces of 1 MiB and one of 0.5 MiB.
    for (qsizetype at = 0; ok && at < compressed.size(); at += kMaxIdatChunk) {
        ok = writeChunk(device, "IDAT", compressed.constData() + at, std::min(kMaxIdatChunk, compressed.size() - at));
    }
    return ok && writeChunk(device, "IEND", nullptr, 0);
}

} // namespace quendrel::imaging
