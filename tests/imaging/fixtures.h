#pragma once

#include "imaging/picturefiles.h"

#include <QByteArray>
#include <QImage>
#include <QString>
#include <cstdint>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

namespace quendrel::imaging::testing {

// Encodes with Qt's own writers (PNG, BMP, JPEG, PPM, XPM, ICO, ...).
QByteArray encodeWithQt(const QImage& image, const char* format, int quality = -1);

// One GIF frame and the screen it is drawn on.
struct GifFrame {
    int width = 0;
    int height = 0;
    std::vector<QRgb> palette;         // the screen's table
    std::vector<QRgb> localPalette;    // the frame's own table, when not empty
    std::vector<std::uint8_t> indices; // row by row, top to bottom, as the picture shows them
    int transparentIndex = -1;
    int backgroundIndex = 0; // the screen's colour where no frame lies
    bool interlaced = false; // rows stored in GIF's four-pass order
    int left = 0;
    int top = 0;
    int screenWidth = -1; // -1: the frame's own size
    int screenHeight = -1;
};

// A GIF written without giflib, so that the reader is not checked against the library
// it is built on. The LZW stream sends every pixel as a literal code and clears the
// table every two codes, which keeps the code width fixed.
QByteArray encodeGif(const GifFrame& frame);
QByteArray encodeGif(int width, int height, const std::vector<QRgb>& palette, const std::vector<std::uint8_t>& indices,
                     int transparentIndex = -1);

// The image block (descriptor and data) of a GIF from encodeGif, to append as a later frame.
QByteArray gifImageBlock(const QByteArray& gif);

// A PNG with only a signature, an IHDR (valid CRC) and an IEND: enough for a header read.
QByteArray pngHeaderOnly(std::uint32_t width, std::uint32_t height);

// The PNG with the given chunks (type, payload) put right after its IHDR, each with
// its CRC.
QByteArray pngWithChunks(const QByteArray& png, const std::vector<std::pair<QByteArray, QByteArray>>& chunks);

// The types of a PNG's chunks in file order.
std::vector<QByteArray> pngChunkTypes(const QByteArray& png);

// A colour-type-3 PNG of 1, 2, 4 or 8 bits a pixel, its rows packed by hand (Qt's
// writer only makes 8-bit ones). `alphas` becomes a tRNS chunk when not empty.
QByteArray indexedPng(int bits, int width, int height, const std::vector<QRgb>& palette,
                      const std::vector<std::uint8_t>& indices, const std::vector<std::uint8_t>& alphas = {});

// A grey PNG (colour type 0) of 1, 2, 4 or 8 bits a pixel, the levels packed by hand.
QByteArray greyPng(int bits, int width, int height, const std::vector<std::uint8_t>& levels);

// An uncompressed BMP of 1, 4 or 8 bits a pixel with the palette as its colour table
// (its "colours used"), rows stored bottom-up.
QByteArray indexedBmp(int bits, int width, int height, const std::vector<QRgb>& palette,
                      const std::vector<std::uint8_t>& indices);

void writeBytes(const QString& path, const QByteArray& bytes);
QByteArray readBytes(const QString& path);

// A smooth colour ramp: JPEG keeps it within a few steps, and it has width × height
// distinct colours (at most 256 for the sizes used with GIF).
QImage rampImage(int width, int height);

Picture toPicture(const QImage& image);

PictureLoad loadBytes(const QByteArray& bytes, std::uint32_t back = 0);

// Largest difference of one channel between two pictures of the same size.
int maxChannelDifference(const Picture& a, const Picture& b);

inline std::string str(const QString& s) { return s.toStdString(); }

} // namespace quendrel::imaging::testing

// Qt's strings print as text in a failed expectation (QStringList as a list of them).
inline void PrintTo(const QString& s, std::ostream* os) { *os << '"' << s.toStdString() << '"'; }

namespace quendrel {
// A small picture prints as rows of hex colours in a failed expectation.
void PrintTo(const Picture& picture, std::ostream* os);
} // namespace quendrel
