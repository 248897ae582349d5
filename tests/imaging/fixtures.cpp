/*
 * Builds PNG, BMP and GIF files in memory byte by byte, offers Qt's own writers as a second route,
 * and turns the bytes or a QImage into a Picture that can be compared or printed. The hand-made
 * PNGs get their chunks from pngChunk, indexed PNG and BMP pixels share packedRow, and both GIF
 * entry points end in one encoder. Sample values are not checked against the bit depth or the
 * palette, so callers must pass values that fit. The functions share no state and can be called in
 * any order.
 */
#include "tests/imaging/fixtures.h"

#include <QBuffer>
#include <QFile>
#include <QImageWriter>
#include <algorithm>
#include <cstdlib>
#include <stdexcept>

namespace quendrel::imaging::testing {

// A negative quality leaves the writer at its default for the format. A format Qt has no writer
// for ends in the exception, never in an empty result.
QByteArray encodeWithQt(const QImage& image, const char* format, int quality) {
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, format);
    if (quality >= 0) {
        writer.setQuality(quality);
    }
    if (!writer.write(image)) {
        throw std::runtime_error("Qt could not write " + std::string(format) + ": " +
                                 writer.errorString().toStdString());
    }
    return bytes;
}

namespace {

// Low byte first, as BMP and GIF store numbers: 300 (0x012C) becomes 2C 01.
void put16(QByteArray& out, int v) {
    out.append(static_cast<char>(v & 0xFF));
    out.append(static_cast<char>((v >> 8) & 0xFF));
}

void put32be(QByteArray& out, std::uint32_t v) {
    for (int shift = 24; shift >= 0; shift -= 8) {
        out.append(static_cast<char>((v >> shift) & 0xFF));
    }
}

// The CRC-32 that PNG uses, computed bit by bit without a table: the register starts as all ones
// and is inverted at the end.
std::uint32_t crc32(const QByteArray& bytes) {
    std::uint32_t crc = 0xFFFFFFFFu;
    for (const char c : bytes) {
        // The cast matters where char is signed: a byte of 0x80 or more would be sign-extended and
        // disturb the upper 24 bits.
        crc ^= static_cast<std::uint8_t>(c);
        for (int k = 0; k < 8; ++k) {
            // 0 - (crc & 1) is all ones when the bit shifted out is 1 and zero otherwise, so the
            // polynomial is applied only in the first case.
            crc = (crc >> 1) ^ (0xEDB88320u & (0u - (crc & 1u)));
        }
    }
    return ~crc;
}

// The length counts the payload alone, while the CRC covers type and payload together. The type
// must be a zero-terminated string of four characters; an empty payload is valid, as for IEND.
void pngChunk(QByteArray& out, const char* type, const QByteArray& payload) {
    put32be(out, static_cast<std::uint32_t>(payload.size()));
    const QByteArray typed = QByteArray(type) + payload;
    out.append(typed);
    put32be(out, crc32(typed));
}

void put32le(QByteArray& out, std::uint32_t v) {
    for (int shift = 0; shift <= 24; shift += 8) {
        out.append(static_cast<char>((v >> shift) & 0xFF));
    }
}

// One row of indexes packed most significant bits first, padded to whole bytes.
QByteArray packedRow(int bits, int width, const std::vector<std::uint8_t>& indices, int y) {
    QByteArray row((width * bits + 7) / 8, '\0');
    for (int x = 0; x < width; ++x) {
        // at() throws when there are fewer than width * height values, so a short vector stops
        // here.
        const std::uint8_t index = indices.at(static_cast<std::size_t>(y * width + x));
        const int bit = x * bits;
        // With 2 bits a pixel, x = 5 starts at bit 10: byte 1, shift 8 - 2 - 2 = 4. This holds for
        // depths of 1, 2, 4 and 8, where no pixel straddles two bytes. A value too large for the
        // depth would spill into its neighbour's bits.
        const int shift = 8 - bits - bit % 8;
        row[bit / 8] = static_cast<char>(static_cast<std::uint8_t>(row[bit / 8]) | (index << shift));
    }
    return row;
}

} // namespace

namespace {

// A PNG of 8 bits a pixel or fewer, of the colour type given, with `extra` (type,
// payload) between its IHDR and its pixels.
QByteArray packedPng(int bits, int colourType, int width, int height, const std::vector<std::uint8_t>& values,
                     const std::vector<std::pair<const char*, QByteArray>>& extra) {
    QByteArray out("\x89PNG\r\n\x1a\n", 8);
    QByteArray ihdr;
    put32be(ihdr, static_cast<std::uint32_t>(width));
    put32be(ihdr, static_cast<std::uint32_t>(height));
    ihdr.append(static_cast<char>(bits));
    ihdr.append(static_cast<char>(colourType));
    // The explicit length keeps the zero bytes, which would otherwise end the string at once.
    ihdr.append(QByteArray("\x00\x00\x00", 3)); // deflate, adaptive filters, no interlace
    pngChunk(out, "IHDR", ihdr);
    // Chunks are written in the order given, so a palette has to come before the transparency that
    // refers to it.
    for (const auto& [type, payload] : extra) {
        pngChunk(out, type, payload);
    }
    QByteArray raw;
    for (int y = 0; y < height; ++y) {
        raw.append('\0'); // filter: none
        raw.append(packedRow(bits, width, values, y));
    }
    pngChunk(out, "IDAT", qCompress(raw).mid(4)); // qCompress puts the length before the zlib stream
    pngChunk(out, "IEND", {});
    return out;
}

} // namespace

// Transparency comes from alphas alone; the alpha inside each palette colour is dropped. alphas
// may be shorter than the palette, since PNG treats the remaining entries as opaque, and when it
// is empty no tRNS chunk is written.
QByteArray indexedPng(int bits, int width, int height, const std::vector<QRgb>& palette,
                      const std::vector<std::uint8_t>& indices, const std::vector<std::uint8_t>& alphas) {
    QByteArray plte;
    for (const QRgb c : palette) {
        plte.append(static_cast<char>(qRed(c)));
        plte.append(static_cast<char>(qGreen(c)));
        plte.append(static_cast<char>(qBlue(c)));
    }
    std::vector<std::pair<const char*, QByteArray>> extra = {{"PLTE", plte}};
    if (!alphas.empty()) {
        extra.emplace_back("tRNS", QByteArray(reinterpret_cast<const char*>(alphas.data()), std::ssize(alphas)));
    }
    return packedPng(bits, 3, width, height, indices, extra);
}

// Levels are raw samples at the given depth, not 0 to 255: at 2 bits, 3 is white.
QByteArray greyPng(int bits, int width, int height, const std::vector<std::uint8_t>& levels) {
    return packedPng(bits, 0, width, height, levels, {});
}

QByteArray indexedBmp(int bits, int width, int height, const std::vector<QRgb>& palette,
                      const std::vector<std::uint8_t>& indices) {
    // BMP rows are padded to a multiple of 4 bytes: 5 pixels of 8 bits give (40 + 31) / 32 * 4 =
    // 8, of which 3 are padding.
    const int stride = ((width * bits + 31) / 32) * 4;
    const auto tableBytes = static_cast<std::uint32_t>(4 * palette.size());
    // The pixels follow the 14-byte file header, the 40-byte info header and 4 bytes a colour: 16
    // colours put them at 118.
    const std::uint32_t offBits = 14 + 40 + tableBytes;
    QByteArray out("BM", 2);
    put32le(out, offBits + static_cast<std::uint32_t>(stride * height));
    put32le(out, 0);
    put32le(out, offBits);
    put32le(out, 40);
    put32le(out, static_cast<std::uint32_t>(width));
    put32le(out, static_cast<std::uint32_t>(height));
    put16(out, 1);
    put16(out, bits);
    put32le(out, 0); // uncompressed
    put32le(out, static_cast<std::uint32_t>(stride * height));
    put32le(out, 2835);
    put32le(out, 2835);
    // Stating the count lets the table hold fewer colours than the depth allows.
    put32le(out, static_cast<std::uint32_t>(palette.size()));
    put32le(out, 0);
    for (const QRgb c : palette) {
        // The mask clears the alpha that QRgb keeps in its top byte, as that byte is reserved in
        // the table.
        put32le(out, c & 0xFFFFFFu); // blue, green, red, 0
    }
    // A positive height in the header means the bottom row is stored first.
    for (int y = height - 1; y >= 0; --y) {
        QByteArray row = packedRow(bits, width, indices, y);
        row.append(QByteArray(stride - row.size(), '\0'));
        out.append(row);
    }
    return out;
}

namespace {

// The bits of a GIF colour table that holds the palette (at least 1).
int tableBitsFor(const std::vector<QRgb>& palette) {
    // Five colours need 3 bits, and an empty palette still gets 1. GIF has three bits for this
    // size less one, so a palette must not exceed 256 colours.
    int bits = 1;
    while ((1u << bits) < palette.size()) {
        ++bits;
    }
    return bits;
}

// The palette padded with black to the table's power of two.
void appendGifTable(QByteArray& out, const std::vector<QRgb>& palette) {
    for (int i = 0; i < (1 << tableBitsFor(palette)); ++i) {
        const QRgb c = i < static_cast<int>(palette.size()) ? palette[static_cast<std::size_t>(i)] : 0;
        out.append(static_cast<char>(qRed(c)));
        out.append(static_cast<char>(qGreen(c)));
        out.append(static_cast<char>(qBlue(c)));
    }
}

} // namespace

// Writes one frame whose pixels are LZW codes in form but never compressed: each is sent as its
// own literal code. A negative screen size takes the frame's own size, and a negative
// transparentIndex leaves out the graphic control extension.
QByteArray encodeGif(const GifFrame& frame) {
    const bool local = !frame.localPalette.empty();
    const int tableBits = tableBitsFor(local ? frame.localPalette : frame.palette);
    QByteArray out("GIF89a");
    put16(out, frame.screenWidth >= 0 ? frame.screenWidth : frame.width);
    put16(out, frame.screenHeight >= 0 ? frame.screenHeight : frame.height);
    // The low three bits hold the table bits less one, and a reader takes 2 << n entries: 8
    // colours give n = 2. The global table is written even when a local one replaces it.
    out.append(static_cast<char>(0x80 | 0x70 | (tableBitsFor(frame.palette) - 1)));
    out.append(static_cast<char>(frame.backgroundIndex));
    out.append('\0'); // aspect
    appendGifTable(out, frame.palette);
    if (frame.transparentIndex >= 0) {
        // These 6 bytes, the index and the terminator make 8, the distance gifImageBlock skips.
        out.append(QByteArray("\x21\xF9\x04\x01\x00\x00", 6));
        out.append(static_cast<char>(frame.transparentIndex));
        out.append('\0');
    }
    out.append('\x2C');
    put16(out, frame.left);
    put16(out, frame.top);
    put16(out, frame.width);
    put16(out, frame.height);
    out.append(static_cast<char>((frame.interlaced ? 0x40 : 0) | (local ? 0x80 | (tableBits - 1) : 0)));
    if (local) {
        appendGifTable(out, frame.localPalette);
    }

    // Interlaced rows go in four passes: the rows that are multiples of 8, then those
    // 4 past a multiple of 8, then those 2 past a multiple of 4, then the odd ones.
    std::vector<int> rows(static_cast<std::size_t>(frame.height));
    for (int y = 0; y < frame.height; ++y) {
        rows[static_cast<std::size_t>(y)] = y;
    }
    if (frame.interlaced) {
        const auto pass = [](int y) { return y % 8 == 0 ? 0 : y % 8 == 4 ? 1 : y % 4 == 2 ? 2 : 3; };
        // The sort must be stable to keep rows ascending within a pass: 10 rows come out as 0, 8,
        // 4, 2, 6, 1, 3, 5, 7, 9.
        std::stable_sort(rows.begin(), rows.end(), [&](int a, int b) { return pass(a) < pass(b); });
    }

    // GIF allows no code size below 2, so a two-colour table also uses 2: clear is 4, end is 5 and
    // codes are 3 bits wide.
    const int minCodeSize = std::max(2, tableBits);
    const int clear = 1 << minCodeSize;
    const int codeWidth = minCodeSize + 1;
    QByteArray stream;
    std::uint32_t bits = 0;
    int bitCount = 0;
    // Packs codes low bits first; at most 7 bits wait between calls, so 32 bits are ample.
    const auto putCode = [&](int code) {
        bits |= static_cast<std::uint32_t>(code) << bitCount;
        bitCount += codeWidth;
        while (bitCount >= 8) {
            stream.append(static_cast<char>(bits & 0xFF));
            bits >>= 8;
            bitCount -= 8;
        }
    };
    std::size_t sent = 0;
    for (const int y : rows) {
        for (int x = 0; x < frame.width; ++x) {
            const std::size_t i =
                static_cast<std::size_t>(y) * static_cast<std::size_t>(frame.width) + static_cast<std::size_t>(x);
            // The frame still declares its full size and the end code still follows; only pixels
            // are lacking.
            if (i >= frame.indices.size()) {
                break; // a stream left short on purpose
            }
            // A clear before every second pixel keeps the reader's table from growing enough to
            // widen its codes. At code size 2, a pair adds only entry 6; a third pixel would add 7
            // and move the reader to 4 bits while this writer stays at 3.
            if (sent++ % 2 == 0) {
                putCode(clear);
            }
            putCode(frame.indices[i]);
        }
    }
    putCode(clear + 1); // end of information
    if (bitCount > 0) {
        stream.append(static_cast<char>(bits & 0xFF));
    }
    out.append(static_cast<char>(minCodeSize));
    // A sub-block's length is a single byte, so 600 bytes go out as 255, 255 and 90. The zero
    // after the loop ends the data.
    for (qsizetype pos = 0; pos < stream.size(); pos += 255) {
        const qsizetype n = std::min<qsizetype>(255, stream.size() - pos);
        out.append(static_cast<char>(n));
        out.append(stream.mid(pos, n));
    }
    out.append('\0');
    out.append('\x3B');
    return out;
}

QByteArray encodeGif(int width, int height, const std::vector<QRgb>& palette, const std::vector<std::uint8_t>& indices,
                     int transparentIndex) {
    GifFrame frame;
    frame.width = width;
    frame.height = height;
    frame.palette = palette;
    frame.indices = indices;
    frame.transparentIndex = transparentIndex;
    return encodeGif(frame);
}

// Returns the image descriptor, any local table and the pixel data with its closing zero, without
// the file's trailer. It relies on encodeGif's layout, where a global table is always present.
QByteArray gifImageBlock(const QByteArray& gif) {
    // 13 is the signature and screen descriptor, and byte 10 holds the table size: with 4 colours
    // its low bits are 1, so the position is 13 + 3 * 4 = 25.
    qsizetype pos = 13 + 3 * (2 << (static_cast<std::uint8_t>(gif[10]) & 7));
    while (gif[pos] == '\x21') {
        pos += 8; // the graphic control extension encodeGif writes
    }
    return gif.mid(pos, gif.size() - 1 - pos);
}

// Without an IDAT chunk the file can claim any dimensions and stay a few dozen bytes long.
QByteArray pngHeaderOnly(std::uint32_t width, std::uint32_t height) {
    QByteArray out("\x89PNG\r\n\x1a\n", 8);
    QByteArray ihdr;
    put32be(ihdr, width);
    put32be(ihdr, height);
    ihdr.append(QByteArray("\x08\x06\x00\x00\x00", 5)); // 8-bit RGBA, no interlace
    pngChunk(out, "IHDR", ihdr);
    pngChunk(out, "IEND", {});
    return out;
}

QByteArray pngWithChunks(const QByteArray& png, const std::vector<std::pair<QByteArray, QByteArray>>& chunks) {
    // Signature, then the length, type and CRC of IHDR, then its 13 bytes of payload: 33. PNG
    // requires IHDR first, so the cut falls between two chunks.
    constexpr qsizetype kAfterIhdr = 8 + 12 + 13;
    QByteArray inserted;
    for (const auto& [type, payload] : chunks) {
        pngChunk(inserted, type.constData(), payload);
    }
    return png.left(kAfterIhdr) + inserted + png.mid(kAfterIhdr);
}

// Lists types in file order with repeats, stepping by each declared length and ignoring the CRCs.
// The 12 is the size of an empty chunk, so a tail shorter than that is not read.
std::vector<QByteArray> pngChunkTypes(const QByteArray& png) {
    std::vector<QByteArray> types;
    for (qsizetype pos = 8; pos + 12 <= png.size();) {
        const auto* p = reinterpret_cast<const std::uint8_t*>(png.constData() + pos);
        const qsizetype length = (qsizetype{p[0]} << 24) | (p[1] << 16) | (p[2] << 8) | p[3];
        types.push_back(png.mid(pos + 4, 4));
        pos += 12 + length;
    }
    return types;
}

// Replaces whatever the file held before.
void writeBytes(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size()) {
        throw std::runtime_error("cannot write " + path.toStdString());
    }
}

// A file that cannot be opened gives the same empty result as an empty file, whereas writeBytes
// throws.
QByteArray readBytes(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        return {};
    }
    return file.readAll();
}

QImage rampImage(int width, int height) {
    QImage image(width, height, QImage::Format_RGB32);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            // Red grows by column and green by row, ending at 255; in a width of 5, column 2 has 2
            // * 255 / 4 = 127. max() avoids dividing by zero when a side is one pixel.
            image.setPixel(x, y, qRgb(x * 255 / std::max(1, width - 1), y * 255 / std::max(1, height - 1), 96));
        }
    }
    return image;
}

Picture toPicture(const QImage& image) {
    // ARGB32 is not premultiplied, so colours under partial alpha keep their values; a source
    // without alpha comes out opaque.
    const QImage argb = image.convertToFormat(QImage::Format_ARGB32);
    Picture picture(argb.width(), argb.height());
    for (int y = 0; y < argb.height(); ++y) {
        for (int x = 0; x < argb.width(); ++x) {
            picture.setPixel(x, y, argb.pixel(x, y));
        }
    }
    return picture;
}

PictureLoad loadBytes(const QByteArray& bytes, std::uint32_t back) {
    return loadPictureData(reinterpret_cast<const std::uint8_t*>(bytes.constData()),
                           static_cast<std::size_t>(bytes.size()), back);
}

// Alpha counts like the colours. Pictures of different sizes give 256, above any real difference,
// so they fail every tolerance up to 255.
int maxChannelDifference(const Picture& a, const Picture& b) {
    if (a.width() != b.width() || a.height() != b.height()) {
        return 256;
    }
    int worst = 0;
    for (std::size_t i = 0; i < a.pixels().size(); ++i) {
        const Rgb p = a.pixels()[i];
        const Rgb q = b.pixels()[i];
        for (int shift = 0; shift <= 24; shift += 8) {
            worst = std::max(worst,
                             std::abs(static_cast<int>((p >> shift) & 0xFF) - static_cast<int>((q >> shift) & 0xFF)));
        }
    }
    return worst;
}

} // namespace quendrel::imaging::testing

namespace quendrel {

// Has the signature GoogleTest looks up through the argument's namespace. Pixels are printed
// without alpha, so pictures differing only there look the same.
void PrintTo(const Picture& picture, std::ostream* os) {
    *os << picture.width() << " x " << picture.height();
    if (picture.width() > 16 || picture.height() > 16) {
        return;
    }
    // std::hex stays set on the stream, so the flags are saved here and restored after the pixels.
    const auto flags = os->flags();
    for (int y = 0; y < picture.height(); ++y) {
        *os << "\n ";
        for (int x = 0; x < picture.width(); ++x) {
            *os << ' ' << std::hex << (picture.pixel(x, y) & 0xFFFFFFu);
        }
    }
    os->flags(flags);
}

} // namespace quendrel
