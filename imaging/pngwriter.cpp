/*
 * Writes a picture of palette indexes to a device as a complete PNG: signature, header, colour
 * table, compressed pixels, end mark. writeIndexedPng lays out the rows, compresses them in one
 * piece and passes each part to writeChunk, which frames it with its length and a CRC taken by
 * crcOf from tables built at compile time. The parts go out in a fixed order and the first short
 * write stops the rest, so after a false result the device may already hold the beginning of a
 * file.
 */
#include "imaging/pngwriter.h"

#include <QByteArray>
#include <QIODevice>
#include <algorithm>
#include <array>
#include <cstring>

namespace quendrel::imaging {

namespace {

// Eight tables, so that the CRC takes eight bytes a step: table k gives the CRC of
// a byte followed by k zero bytes.
constexpr std::array<std::array<std::uint32_t, 256>, 8> makeCrcTables() {
    std::array<std::array<std::uint32_t, 256>, 8> tables{};
    for (std::uint32_t n = 0; n < 256; ++n) {
        std::uint32_t c = n;
        for (int k = 0; k < 8; ++k) {
            c = (c & 1u) != 0 ? 0xEDB88320u ^ (c >> 1) : c >> 1;
        }
        tables[0][n] = c;
    }
    // Table 0 has to be complete first: pushing one more zero byte through a CRC looks up its low
    // byte there, and that can be any of the 256 values.
    for (std::uint32_t n = 0; n < 256; ++n) {
        for (std::size_t k = 1; k < tables.size(); ++k) {
            tables[k][n] = tables[0][tables[k - 1][n] & 0xFFu] ^ (tables[k - 1][n] >> 8);
        }
    }
    return tables;
}

constexpr std::array<std::array<std::uint32_t, 256>, 8> kCrcTables = makeCrcTables();

// A chunk's CRC covers its type and its data.
std::uint32_t crcOf(const char* typeAndData, qsizetype size) {
    const auto* bytes = reinterpret_cast<const unsigned char*>(typeAndData);
    std::uint32_t crc = 0xFFFFFFFFu;
    qsizetype i = 0;
    for (; i + 8 <= size; i += 8) {
        // The running CRC mixes with the first four bytes only. The first byte has seven more
        // behind it in the step, hence table 7, and the last has none, hence table 0. Joining the
        // bytes by shifts keeps the result the same on any byte order.
        const std::uint32_t low =
            crc ^ (static_cast<std::uint32_t>(bytes[i]) | (static_cast<std::uint32_t>(bytes[i + 1]) << 8) |
                   (static_cast<std::uint32_t>(bytes[i + 2]) << 16) | (static_cast<std::uint32_t>(bytes[i + 3]) << 24));
        crc = kCrcTables[7][low & 0xFFu] ^ kCrcTables[6][(low >> 8) & 0xFFu] ^ kCrcTables[5][(low >> 16) & 0xFFu] ^
              kCrcTables[4][low >> 24] ^ kCrcTables[3][bytes[i + 4]] ^ kCrcTables[2][bytes[i + 5]] ^
              kCrcTables[1][bytes[i + 6]] ^ kCrcTables[0][bytes[i + 7]];
    }
    // Up to seven bytes are left over: the header chunk's 17 (type and data) take two steps of
    // eight and one here, and the end chunk's four all come here.
    for (; i < size; ++i) {
        crc = kCrcTables[0][(crc ^ bytes[i]) & 0xFFu] ^ (crc >> 8);
    }
    return crc ^ 0xFFFFFFFFu;
}

void appendBigEndian(QByteArray& out, std::uint32_t v) {
    const char bytes[] = {static_cast<char>(v >> 24), static_cast<char>(v >> 16), static_cast<char>(v >> 8),
                          static_cast<char>(v)};
    out.append(bytes, 4);
}

// The length field counts the data alone, while the 12 extra bytes are length, type and CRC, four
// each. The CRC is computed before it is appended, over all but the leading length. With 13 bytes
// of data the chunk is 25 bytes and the CRC covers 17.
bool writeChunk(QIODevice& device, const char* type, const char* data, qsizetype size) {
    QByteArray chunk;
    chunk.reserve(size + 12);
    appendBigEndian(chunk, static_cast<std::uint32_t>(size));
    chunk.append(type, 4);
    chunk.append(data, size);
    appendBigEndian(chunk, crcOf(chunk.constData() + 4, chunk.size() - 4));
    return device.write(chunk) == chunk.size();
}

// Bounds the copy writeChunk makes of the pixels. A reader joins the data of successive IDAT
// chunks into one stream, so the cuts may fall anywhere.
constexpr qsizetype kMaxIdatChunk = 1 << 20;

} // namespace

// Relies on `indices` holding width × height entries, row after row.
bool writeIndexedPng(const IndexedPicture& picture, QIODevice& device, PngEffort effort) {
    if (picture.width <= 0 || picture.height <= 0 || picture.palette.empty() || picture.palette.size() > 256) {
        return false;
    }
    const auto width = static_cast<std::size_t>(picture.width);
    // Each row is its filter byte (0: none) and its indexes.
    QByteArray rows(static_cast<qsizetype>((width + 1) * static_cast<std::size_t>(picture.height)), '\0');
    for (std::size_t y = 0; y < static_cast<std::size_t>(picture.height); ++y) {
        // At width 3, row 1 starts at byte 4: that byte keeps the zero it was filled with, and
        // indexes 3 to 5 go to bytes 5 to 7.
        std::memcpy(rows.data() + y * (width + 1) + 1, picture.indices.data() + y * width, width);
    }
    // qCompress puts the length in four bytes before the zlib stream the format wants.
    constexpr int kZlibDefault = -1;
    constexpr int kZlibFastest = 1;
    const QByteArray compressed = qCompress(rows, effort == PngEffort::Fastest ? kZlibFastest : kZlibDefault);
    rows = QByteArray();
    constexpr qsizetype kLengthBytes = 4;
    // A failed compression comes back empty, without even the length bytes.
    if (compressed.size() <= kLengthBytes) {
        return false;
    }
    const char* stream = compressed.constData() + kLengthBytes;
    const qsizetype streamSize = compressed.size() - kLengthBytes;

    QByteArray header;
    appendBigEndian(header, static_cast<std::uint32_t>(picture.width));
    appendBigEndian(header, static_cast<std::uint32_t>(picture.height));
    header.append("\x08\x03\x00\x00\x00", 5); // 8 bits, colour table, deflate, filters, no interlace
    QByteArray table;
    for (const Rgb c : picture.palette) {
        // The top byte of a colour is dropped: 0xFF102030 is stored as 10 20 30.
        const char rgb[] = {static_cast<char>(c >> 16), static_cast<char>(c >> 8), static_cast<char>(c)};
        table.append(rgb, 3);
    }
    bool ok = device.write("\x89PNG\r\n\x1a\n", 8) == 8 && writeChunk(device, "IHDR", header.constData(), 13) &&
              writeChunk(device, "PLTE", table.constData(), table.size());
    for (qsizetype at = 0; ok && at < streamSize; at += kMaxIdatChunk) {
        ok = writeChunk(device, "IDAT", stream + at, std::min(kMaxIdatChunk, streamSize - at));
    }
    return ok && writeChunk(device, "IEND", nullptr, 0);
}

} // namespace quendrel::imaging
