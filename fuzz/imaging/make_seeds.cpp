// Writes the seed corpus for fuzz_picture: small valid files of each accepted format,
// covering the decoder paths worth mutating (palettes, alpha, RLE, old BMP headers,
// progressive JPEG, GIF transparency and interlacing).
//   fuzz_picture_seeds <folder>
#include "imaging/picturefiles.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QImageWriter>
#include <cstdio>

namespace {

// Reports success when the file opens and takes the full byte count, so a short write counts as a
// failure. Opening does not create the folder, which has to exist by then.
bool put(const QString& folder, const char* name, const QByteArray& bytes) {
    QFile file(QDir(folder).filePath(QString::fromLatin1(name)));
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

QByteArray encode(const QImage& image, const char* format, bool progressive = false) {
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    // The format is passed explicitly because a memory buffer has no file name from which the
    // writer could take it.
    QImageWriter writer(&buffer, format);
    writer.setQuality(70);
    writer.setProgressiveScanWrite(progressive);
    writer.write(image);
    return bytes;
}

// Draws in ARGB32 and converts at the end, because setPixel on an indexed image would take a
// palette index, not a colour. qRgba keeps the low 8 bits of each channel, so large values wrap:
// at x = 15 red is 480, stored as 224.
QImage pattern(int width, int height, QImage::Format format) {
    QImage image(width, height, QImage::Format_ARGB32);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            image.setPixel(x, y, qRgba(x * 32, y * 32, (x ^ y) * 16, 255 - x * 20));
        }
    }
    return image.convertToFormat(format);
}

QByteArray le16(int v) { return QByteArray(1, static_cast<char>(v & 0xFF)) + QByteArray(1, static_cast<char>(v >> 8)); }

// Splits the value into 16-bit halves, low half first, so 70 becomes 46 00 00 00 in hex.
QByteArray le32(quint32 v) { return le16(static_cast<int>(v & 0xFFFF)) + le16(static_cast<int>(v >> 16)); }

// Builds a 6 × 4 bitmap with a 40-byte info header and four palette entries, so the stream starts
// at 14 + 40 + 16 = 70. The stream must match the bit count, which also selects the compression
// value.
QByteArray rleBmp(int bits, const QByteArray& stream) {
    QByteArray palette;
    for (int i = 0; i < 4; ++i) {
        palette += le32(static_cast<quint32>(i * 0x3F2A15));
    }
    return QByteArray("BM") + le32(0) + le32(0) + le32(54 + 16) + le32(40) + le32(6) + le32(4) + le16(1) + le16(bits) +
           le32(bits == 8 ? 1 : 2) + le32(0) + le32(0) + le32(0) + le32(4) + le32(0) + palette + stream;
}

// The 12-byte header has 16-bit sizes and 3-byte palette entries, here black and white. Each row
// of 8 one-bit pixels fills one byte and is padded to four, giving 8 bytes for two rows.
QByteArray os2Bmp() {
    QByteArray palette;
    for (int i = 0; i < 2; ++i) {
        palette += QByteArray(3, static_cast<char>(i * 255));
    }
    return QByteArray("BM") + le32(0) + le32(0) + le32(14 + 12 + 6) + le32(12) + le16(8) + le16(2) + le16(1) + le16(1) +
           palette + QByteArray("\xA5\0\0\0\x5A\0\0\0", 8);
}

// A 4 × 4 interlaced GIF with a transparent index, LZW codes sent as literals with a
// clear code every two (the code width never grows).
QByteArray interlacedGif() {
    // The packed byte F1 announces a global table of four colours, hence 12 bytes. The control
    // extension makes index 3 transparent, and 40 in the image descriptor sets interlacing.
    QByteArray gif = QByteArray("GIF89a") + le16(4) + le16(4) + QByteArray("\xF1\0\0", 3) +
                     QByteArray("\xFF\0\0\0\xFF\0\0\0\xFF\x10\x10\x10", 12) +
                     QByteArray("\x21\xF9\x04\x01\0\0\x03\0", 8) + QByteArray("\x2C") + le16(0) + le16(0) + le16(4) +
                     le16(4) + QByteArray("\x40", 1);
    QByteArray stream;
    quint32 bits = 0;
    int count = 0;
    // Packs 3-bit codes from the low bit upwards. The first three codes, 4, 0 and 1, give 4 + 0 +
    // 64 = 68, so the first byte is 44 in hex and one bit is carried over.
    const auto code = [&](int c) {
        bits |= static_cast<quint32>(c) << count;
        count += 3;
        while (count >= 8) {
            stream += static_cast<char>(bits & 0xFF);
            bits >>= 8;
            count -= 8;
        }
    };
    for (int i = 0; i < 16; ++i) {
        // With 2-bit pixels, 4 is the clear code and 5 the end code. A third literal without a
        // clear would fill the table up to code 7 and make a decoder switch to 4-bit codes.
        if (i % 2 == 0) {
            code(4);
        }
        code(i % 4);
    }
    code(5);
    // 16 literals, 8 clears and one end code make 75 bits: nine whole bytes and three bits that
    // must be flushed here.
    if (count > 0) {
        stream += static_cast<char>(bits & 0xFF);
    }
    gif += '\x02';
    // The length fits one sub-block, whose limit is 255 bytes; the stream has 10.
    gif += static_cast<char>(stream.size());
    gif += stream;
    gif += QByteArray("\0\x3B", 2);
    return gif;
}

} // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s <folder>\n", argv[0]);
        return 2;
    }
    const QString folder = QString::fromLocal8Bit(argv[1]);
    QDir().mkpath(folder);
    bool ok = true;
    // The &= does not short-circuit, so a failed file still lets the later ones be written and
    // only changes the exit code.
    ok &= put(folder, "rgb.png", encode(pattern(8, 8, QImage::Format_RGB32), "png"));
    ok &= put(folder, "alpha.png", encode(pattern(6, 5, QImage::Format_ARGB32), "png"));
    ok &= put(folder, "palette.png", encode(pattern(8, 4, QImage::Format_Indexed8), "png"));
    ok &= put(folder, "grey.png", encode(pattern(5, 5, QImage::Format_Grayscale8), "png"));
    ok &= put(folder, "rgb24.bmp", encode(pattern(5, 4, QImage::Format_RGB32), "bmp"));
    ok &= put(folder, "indexed8.bmp", encode(pattern(6, 3, QImage::Format_Indexed8), "bmp"));
    // Nine one-bit pixels spill into a second byte, so the row has unused bits as well as padding.
    ok &= put(folder, "mono.bmp", encode(pattern(9, 4, QImage::Format_Mono), "bmp"));
    // Three pixels of index 1, end of line, three literals with a pad byte, a move by (1, 1) to
    // column 4 of row 2, then a run of four that crosses the right edge at column 6. The last row
    // stays unpainted.
    ok &= put(folder, "rle8.bmp",
              rleBmp(8, QByteArray("\x03\x01\0\0\0\x03\x02\x03\x01\0\0\x02\x01\x01\x04\x02\0\x01", 18)));
    // The run byte 12 alternates indices 1 and 2 over six pixels; the three literals take two
    // bytes and so need no padding. Two rows stay unpainted.
    ok &= put(folder, "rle4.bmp", rleBmp(4, QByteArray("\x06\x12\0\0\0\x03\x31\x20\0\x01", 10)));
    ok &= put(folder, "os2.bmp", os2Bmp());
    ok &= put(folder, "baseline.jpg", encode(pattern(16, 8, QImage::Format_RGB32), "jpeg"));
    ok &= put(folder, "progressive.jpg", encode(pattern(8, 8, QImage::Format_RGB32), "jpeg", true));
    ok &= put(folder, "grey.jpg", encode(pattern(8, 8, QImage::Format_Grayscale8), "jpeg"));
    ok &= put(folder, "interlaced.gif", interlacedGif());

    // The editor's own GIF writer: a few colours, and a palette just past a power of two.
    quendrel::Picture few(7, 5);
    quendrel::Picture many(17, 1);
    for (int x = 0; x < 7; ++x) {
        for (int y = 0; y < 5; ++y) {
            // Three reds times five blends of green give 15 colours, which fit a 16-entry table.
            few.setPixel(x, y, quendrel::rgb((x % 3) * 100, y * 50, 7));
        }
    }
    for (int x = 0; x < 17; ++x) {
        // Blue equals x, so all 17 colours differ and the GIF table has to grow to 32 entries.
        many.setPixel(x, 0, quendrel::rgb(x * 15, 255 - x * 15, x));
    }
    ok &= quendrel::imaging::savePicture(few, QDir(folder).filePath("few.gif").toStdString()).ok();
    ok &= quendrel::imaging::savePicture(many, QDir(folder).filePath("seventeen.gif").toStdString()).ok();
    return ok ? 0 : 1;
}
