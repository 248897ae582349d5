#include "imaging/bmprle.h"
#include "imaging/formatcheck.h"
#include "imaging/gifreader.h"
#include "imaging/picturefiles.h"
#include "toolkit/fileerror.h"
#include "toolkit/files.h"

#include <QBuffer>
#include <QByteArray>
#include <QImage>
#include <QImageReader>
#include <algorithm>
#include <array>
#include <cerrno>
#include <cmath>
#include <cstring>
#include <new>
#include <string>
#include <utility>
#include <vector>

namespace quendrel::imaging {

namespace {

// The size asked for; without one the picture keeps its own.
struct Request {
    bool sized = false;
    int width = 0;
    int height = 0;
    bool keepAspect = false;
};

struct Decoded {
    Picture picture;
    PictureFailure failure = PictureFailure::None;
    Message detail; // a reason of its own; empty: the failure's usual one
    ColourIndexes indexes;
};

Decoded failed(PictureFailure failure, Message detail = {}) { return {Picture{}, failure, std::move(detail), {}}; }

// Qt's allocation limit (in megabytes, 0 when switched off) also bounds what is built
// here from the decoded image, counted at 4 bytes a pixel.
quint64 limitBytes() {
    const int mb = QImageReader::allocationLimit();
    return mb > 0 ? static_cast<quint64>(mb) * 1024 * 1024 : 0;
}

bool exceedsLimit(qint64 width, qint64 height, int bytesPerPixel = 4) {
    const quint64 limit = limitBytes();
    if (limit == 0) {
        return false;
    }
    const quint64 w = static_cast<quint64>(width < 0 ? -width : width);
    const quint64 h = static_cast<quint64>(height < 0 ? -height : height);
    // w, h < 2^32: no overflow
    return w != 0 && h != 0 && w * h > limit / static_cast<quint64>(bytesPerPixel);
}

const char* qtFormatName(PictureFormat format) {
    switch (format) {
    case PictureFormat::Png:
        return "png";
    case PictureFormat::Gif:
        return "gif";
    case PictureFormat::Bmp:
        return "bmp";
    case PictureFormat::Jpeg:
        return "jpeg";
    case PictureFormat::Unknown:
        break;
    }
    return "";
}

// A pixel neither opaque nor transparent, mixed with the back colour.
Rgb mixed(QRgb pixel, Rgb back) {
    const unsigned a = static_cast<unsigned>(qAlpha(pixel));
    const auto mix = [a](unsigned fg, unsigned bg) { return static_cast<int>((fg * a + bg * (255 - a) + 127) / 255); };
    return rgb(mix(static_cast<unsigned>(qRed(pixel)), (back >> 16) & 0xFF),
               mix(static_cast<unsigned>(qGreen(pixel)), (back >> 8) & 0xFF),
               mix(static_cast<unsigned>(qBlue(pixel)), back & 0xFF));
}

// Kept small, so that the common opaque pixel costs no call.
Rgb over(QRgb pixel, Rgb back) {
    const unsigned a = static_cast<unsigned>(qAlpha(pixel));
    if (a == 255) {
        return pixel;
    }
    return a == 0 ? back : mixed(pixel, back);
}

// A row of 32-bit pixels composited over the back colour (`src` may be `dst`): an
// RGB32 pixel is opaque whatever its top byte. A row of opaque ARGB32 pixels, the
// usual case, stays as it is.
void compositeRow(const QRgb* src, Rgb* dst, int width, QImage::Format format, Rgb back) {
    if (format == QImage::Format_RGB32) {
        for (int x = 0; x < width; ++x) {
            dst[x] = src[x] | 0xFF000000u;
        }
        return;
    }
    QRgb alphas = 0xFF000000u;
    for (int x = 0; x < width; ++x) {
        alphas &= src[x];
    }
    if (alphas < 0xFF000000u) {
        for (int x = 0; x < width; ++x) {
            dst[x] = over(src[x], back);
        }
    } else if (src != dst) {
        std::memcpy(dst, src, sizeof(Rgb) * static_cast<std::size_t>(width));
    }
}

bool isPlain32Bit(QImage::Format format) { return format == QImage::Format_RGB32 || format == QImage::Format_ARGB32; }

// The decoded image composited over the back colour into `out`, which is made the
// image's size unless it is already. A 32-bit image is read pixel by pixel; any
// other is converted to ARGB32 a strip of rows at a time, so that no converted
// copy of the whole picture is ever held beside it.
void composite(const QImage& image, Rgb back, Picture& out) {
    const int width = image.width();
    const int height = image.height();
    if (out.width() != width || out.height() != height) {
        out = Picture(); // the old pixels go before the new ones come
        out = Picture(width, height);
    }
    const bool plain = isPlain32Bit(image.format());
    constexpr int kStripRows = 64;
    for (int top = 0; top < height; top += kStripRows) {
        const int rows = std::min(kStripRows, height - top);
        const QImage strip = plain ? image : image.copy(0, top, width, rows).convertToFormat(QImage::Format_ARGB32);
        if (strip.isNull()) {
            throw std::bad_alloc();
        }
        const QImage::Format format = strip.format();
        for (int y = 0; y < rows; ++y) {
            compositeRow(reinterpret_cast<const QRgb*>(strip.constScanLine(plain ? top + y : y)), out.row(top + y),
                         width, format, back);
        }
    }
}

// An 8-bit indexed image whose indexes are kept in `indexes`, composited over the
// back colour into `out` from those: each index's colour is converted as Qt
// converts the image's pixels and composited once, and the image goes before the
// picture is made, so that its pixels are never held three times over.
void compositeIndexed(QImage& image, const ColourIndexes& indexes, Rgb back, Picture& out) {
    constexpr int kIndexes = 256;
    QImage everyIndex(kIndexes, 1, QImage::Format_Indexed8);
    if (everyIndex.isNull()) {
        throw std::bad_alloc();
    }
    everyIndex.setColorTable(image.colorTable());
    for (int i = 0; i < kIndexes; ++i) {
        everyIndex.scanLine(0)[i] = static_cast<uchar>(i);
    }
    const QImage converted = everyIndex.convertToFormat(QImage::Format_ARGB32);
    if (converted.isNull()) {
        throw std::bad_alloc();
    }
    std::array<Rgb, kIndexes> colourOf{};
    compositeRow(reinterpret_cast<const QRgb*>(converted.constScanLine(0)), colourOf.data(), kIndexes,
                 converted.format(), back);
    const int width = image.width();
    const int height = image.height();
    image = QImage();
    if (out.width() != width || out.height() != height) {
        out = Picture();
        out = Picture(width, height);
    }
    const std::uint8_t* from = indexes.indexes.data();
    for (int y = 0; y < height; ++y) {
        Rgb* to = out.row(y);
        for (int x = 0; x < width; ++x) {
            to[x] = colourOf[*from++];
        }
    }
}

// A PNG holds a colour table only with colour type 3; Qt also gives a grey PNG of a
// few bits an index table of its own making, which no file holds.
bool holdsColourTable(PictureFormat format, const QByteArray& source) {
    constexpr qsizetype kColourTypeOffset = 25; // signature, IHDR length and type, size, depth
    if (format != PictureFormat::Png) {
        return true;
    }
    return source.size() > kColourTypeOffset && static_cast<std::uint8_t>(source[kColourTypeOffset]) == 3;
}

// The indexes of a picture Qt decoded with its colour table, before any conversion.
ColourIndexes indexesOf(const QImage& image) {
    ColourIndexes out;
    if (image.format() != QImage::Format_Indexed8 && image.format() != QImage::Format_Mono &&
        image.format() != QImage::Format_MonoLSB) {
        return out;
    }
    out.width = image.width();
    out.height = image.height();
    out.indexes.resize(static_cast<std::size_t>(out.width) * static_cast<std::size_t>(out.height));
    std::uint8_t* dst = out.indexes.data();
    for (int y = 0; y < out.height; ++y) {
        if (image.format() == QImage::Format_Indexed8) {
            std::memcpy(dst, image.constScanLine(y), static_cast<std::size_t>(out.width));
            dst += out.width;
            continue;
        }
        for (int x = 0; x < out.width; ++x) {
            *dst++ = static_cast<std::uint8_t>(image.pixelIndex(x, y));
        }
    }
    for (const QRgb colour : image.colorTable()) {
        out.table.push_back(colour | 0xFF000000u);
    }
    return out;
}

// The levels a grey picture's pixels take: a grey PNG of 1, 2 or 4 bits a pixel
// has 2, 4 or 16; every other picture 256.
int greyLevelsOf(PictureFormat format, const QByteArray& source) {
    constexpr qsizetype kBitDepthOffset = 24; // signature, IHDR length and type, size
    constexpr qsizetype kColourTypeOffset = 25;
    if (format != PictureFormat::Png || source.size() <= kColourTypeOffset ||
        static_cast<std::uint8_t>(source[kColourTypeOffset]) != 0) {
        return 256;
    }
    const int depth = static_cast<std::uint8_t>(source[kBitDepthOffset]);
    return depth == 1 || depth == 2 || depth == 4 ? 1 << depth : 256;
}

// A picture whose every pixel is a grey, read as indexed: the grey level is the
// colour index (scaled to the file's levels: a 4-bit grey's 0 ... 15), so that a
// palette applies; its colour table is the greys. None when a pixel has a colour.
ColourIndexes greyIndexesOf(const Picture& picture, int levels) {
    ColourIndexes out;
    const std::size_t count = static_cast<std::size_t>(picture.width()) * static_cast<std::size_t>(picture.height());
    const Rgb* pixels = picture.pixels().data();
    for (std::size_t i = 0; i < count; ++i) {
        const Rgb c = pixels[i];
        if (((c >> 16) & 0xFF) != (c & 0xFF) || ((c >> 8) & 0xFF) != (c & 0xFF)) {
            return out;
        }
    }
    const int top = levels - 1;
    out.width = picture.width();
    out.height = picture.height();
    out.indexes.resize(count);
    for (std::size_t i = 0; i < count; ++i) {
        out.indexes[i] = static_cast<std::uint8_t>(((pixels[i] & 0xFF) * static_cast<unsigned>(top) + 127) / 255);
    }
    for (int i = 0; i < levels; ++i) {
        const int grey = (i * 255 + top / 2) / top;
        out.table.push_back(rgb(grey, grey, grey));
    }
    return out;
}

// Scales the opaque picture onto a canvas of the asked size.
Decoded place(const Picture& own, const Request& req, Rgb back) {
    int targetWidth = req.width;
    int targetHeight = req.height;
    if (req.keepAspect) {
        const double r = static_cast<double>(own.width()) / own.height();
        const double t = static_cast<double>(req.width) / req.height;
        if (r > t) {
            targetHeight = static_cast<int>(std::nearbyint(req.width / r));
        } else {
            targetWidth = static_cast<int>(std::nearbyint(req.height * r));
        }
        targetWidth = std::min(targetWidth, req.width);
        targetHeight = std::min(targetHeight, req.height);
    }

    Picture canvas(req.width, req.height, back);
    if (targetWidth <= 0 || targetHeight <= 0) {
        return {std::move(canvas), PictureFailure::None, {}, {}}; // scaled down to nothing
    }
    const QImage view(reinterpret_cast<const uchar*>(own.pixels().data()), own.width(), own.height(),
                      static_cast<qsizetype>(own.width()) * 4, QImage::Format_RGB32);
    QImage scaled = (targetWidth == own.width() && targetHeight == own.height())
                        ? view
                        : view.scaled(targetWidth, targetHeight, Qt::IgnoreAspectRatio, Qt::SmoothTransformation)
                              .convertToFormat(QImage::Format_RGB32);
    if (scaled.isNull()) {
        return failed(PictureFailure::TooLarge);
    }
    for (int y = 0; y < targetHeight; ++y) {
        const auto* src = reinterpret_cast<const QRgb*>(scaled.constScanLine(y));
        Rgb* dst = canvas.row(y);
        for (int x = 0; x < targetWidth; ++x) {
            dst[x] = src[x] | 0xFF000000u;
        }
    }
    return {std::move(canvas), PictureFailure::None, {}, {}};
}

Decoded decodeBytes(const QByteArray& bytes, Rgb back, const Request& req) {
    const auto* data = reinterpret_cast<const std::uint8_t*>(bytes.constData());
    const auto size = static_cast<std::size_t>(bytes.size());
    const PictureFormat format = detectFormat(data, size);
    if (format == PictureFormat::Unknown || !plausibleHeader(format, data, size)) {
        return failed(PictureFailure::NotAPicture);
    }
    const DeclaredSize declared = declaredSize(format, data, size);
    // Past Qt's own limit its decoder fails as if the file were damaged.
    if (exceedsLimit(declared.width, declared.height, declared.bytesPerPixel)) {
        return failed(PictureFailure::TooLarge);
    }
    QByteArray source = bytes; // shared, not copied
    std::vector<std::uint8_t> expanded;
    if (format == PictureFormat::Png && withoutBulkyPngChunks(data, size, expanded)) {
        source = QByteArray::fromRawData(reinterpret_cast<const char*>(expanded.data()),
                                         static_cast<qsizetype>(expanded.size()));
    }
    if (format == PictureFormat::Bmp) {
        switch (expandRleBitmap(data, size, expanded)) {
        case RleExpansion::NotRle:
            break;
        case RleExpansion::Expanded:
            source = QByteArray::fromRawData(reinterpret_cast<const char*>(expanded.data()),
                                             static_cast<qsizetype>(expanded.size()));
            break;
        case RleExpansion::Truncated:
        case RleExpansion::Malformed:
            return failed(PictureFailure::Corrupt);
        }
    }
    switch (checkStructure(format, reinterpret_cast<const std::uint8_t*>(source.constData()),
                           static_cast<std::size_t>(source.size()))) {
    case StructureCheck::Sound:
        break;
    case StructureCheck::TooManyScans:
        return failed(PictureFailure::Corrupt, Message(MessageKind::JpegTooManyScans, {kMaxJpegScans}));
    case StructureCheck::TooMuchScanning:
        return failed(PictureFailure::Corrupt, Message(MessageKind::JpegTooMuchScanning));
    case StructureCheck::Truncated:
    case StructureCheck::Malformed:
        return failed(PictureFailure::Corrupt);
    }
    if (req.sized && exceedsLimit(req.width, req.height)) {
        return failed(PictureFailure::TooLarge);
    }

    QImage image;
    ColourIndexes indexes;
    Picture own;
    if (format == PictureFormat::Gif) {
        bool tooLarge = false;
        const quint64 limit = limitBytes();
        image =
            decodeGif(reinterpret_cast<const std::uint8_t*>(source.constData()),
                      static_cast<std::size_t>(source.size()), limit != 0 ? limit / 4 : UINT64_MAX, tooLarge, indexes,
                      &own); // drawn in the picture it ends in
        if (image.isNull()) {
            return failed(tooLarge ? PictureFailure::TooLarge : PictureFailure::Corrupt);
        }
    } else {
        QBuffer buffer(&source);
        if (!buffer.open(QIODevice::ReadOnly)) {
            return failed(PictureFailure::Unreadable);
        }
        // The format was settled above: no other plugin may take over.
        QImageReader reader(&buffer, qtFormatName(format));
        reader.setAutoDetectImageFormat(false);
        // Tile graphics are used pixel for pixel: no EXIF rotation.
        reader.setAutoTransform(false);
        // The JPEG header is left to the reader, which stops before the pixels.
        const QSize header = reader.size();
        if (header != QSize() && exceedsLimit(header.width(), header.height())) {
            return failed(PictureFailure::TooLarge);
        }
        // A 32-bit picture is offered the pixels it ends in to be read into, so that
        // it is never held twice; a reader that wants other memory takes its own.
        // Qt's JPEG reader can announce a format outside the enumeration for a damaged
        // header, so it is not asked: a colour JPEG (three components) is what it
        // decodes to 32-bit pixels.
        const QImage::Format announced =
            format != PictureFormat::Jpeg
                ? reader.imageFormat()
                : (declared.jpegComponents == 3 ? QImage::Format_RGB32 : QImage::Format_Invalid);
        if (isPlain32Bit(announced) && !header.isEmpty()) {
            own = Picture(header.width(), header.height());
            image = QImage(reinterpret_cast<uchar*>(own.row(0)), header.width(), header.height(),
                           static_cast<qsizetype>(header.width()) * 4, announced);
        }
        if (!reader.read(&image) || image.isNull()) {
            return failed(PictureFailure::Corrupt);
        }
        if (holdsColourTable(format, source)) {
            indexes = indexesOf(image);
        }
    }
    if (exceedsLimit(image.width(), image.height())) {
        return failed(PictureFailure::TooLarge);
    }
    if (!own.isNull() && image.constBits() == reinterpret_cast<const uchar*>(own.pixels().data()) &&
        image.width() == own.width() && image.height() == own.height()) {
        const QImage::Format read = image.format();
        image = QImage(); // the view goes; the pixels stay in `own`
        for (int y = 0; y < own.height(); ++y) {
            compositeRow(own.row(y), own.row(y), own.width(), read, back);
        }
    } else if (image.format() == QImage::Format_Indexed8 && indexes.width == image.width() &&
               indexes.height == image.height()) {
        compositeIndexed(image, indexes, back, own);
    } else {
        composite(image, back, own);
        image = QImage();
    }
    // GIF, BMP and PNG keep their pixels exactly; a JPEG's greys are only near the ones drawn.
    if (indexes.empty() && format != PictureFormat::Jpeg) {
        indexes = greyIndexesOf(own, greyLevelsOf(format, source));
    }
    // Asked for its own size, the picture is placed pixel for pixel and keeps its indexes.
    if (!req.sized || (req.width == own.width() && req.height == own.height())) {
        Decoded decoded = req.sized ? place(own, req, back) : Decoded{std::move(own), PictureFailure::None, {}, {}};
        if (decoded.failure == PictureFailure::None) {
            decoded.indexes = std::move(indexes);
        }
        return decoded;
    }
    return place(own, req, back);
}

Decoded decodeFile(const std::string& path, Rgb back, const Request& req) {
    // A file longer than the largest picture allowed is not read into memory.
    const quint64 limit = limitBytes();
    std::vector<std::uint8_t> data;
    const int error =
        readRegularFile(path, data, limit != 0 ? static_cast<std::size_t>(limit) : SIZE_MAX, LongerFile::Refuse);
    switch (error) {
    case 0:
        break;
    case ENOENT:
    case ENOTDIR:
        return failed(PictureFailure::Missing);
    case EFBIG:
        return failed(PictureFailure::TooLarge);
    default: // a folder, a pipe, a device, a file we may not read
        return failed(PictureFailure::Unreadable, Message(MessageKind::FileUnreadable, {fileErrorReason(error)}));
    }
    // Read in place: `data` outlives the decoding.
    const QByteArray bytes =
        QByteArray::fromRawData(reinterpret_cast<const char*>(data.data()), static_cast<qsizetype>(data.size()));
    return decodeBytes(bytes, back, req);
}

template <typename Decode> Decoded guarded(Decode&& decode) {
    try {
        return decode();
    } catch (const std::bad_alloc&) {
        return failed(PictureFailure::TooLarge);
    }
}

Message detailFor(PictureFailure failure) {
    switch (failure) {
    case PictureFailure::Missing:
        return Message(MessageKind::FileMissing);
    case PictureFailure::Unreadable:
        return Message(MessageKind::FileUnreadablePlain);
    case PictureFailure::NotAPicture:
        return Message(MessageKind::NotAPicture);
    case PictureFailure::Corrupt:
        return Message(MessageKind::PictureCorrupt);
    case PictureFailure::TooLarge:
        return Message(MessageKind::PictureTooLarge);
    case PictureFailure::None:
    case PictureFailure::TooManyColours:
    case PictureFailure::WriteFailed:
        break;
    }
    return {};
}

PictureLoad generalResult(Decoded decoded) {
    PictureLoad load;
    if (decoded.failure == PictureFailure::None) {
        load.picture = std::move(decoded.picture);
        load.colourIndexes = std::move(decoded.indexes);
        return load;
    }
    load.failure = decoded.failure;
    load.errorSource = "Quendrel";
    if (decoded.failure == PictureFailure::Missing) {
        load.errorNumber = 53;
        load.errorDescription = "File non trovato";
    } else {
        load.errorNumber = 481;
        load.errorDescription = "Immagine non valida";
    }
    load.detail = decoded.detail.empty() ? detailFor(decoded.failure) : decoded.detail;
    return load;
}

} // namespace

PictureLoad LoadPngPicture(const std::string& sPath, int& lWidth, int& lHeight, std::uint32_t lBackColor,
                           bool bKeepAspect) {
    Request req;
    if (lWidth >= 1 && lHeight >= 1) {
        req = {true, lWidth, lHeight, bKeepAspect};
    }
    Decoded decoded = guarded([&] { return decodeFile(sPath, fromBgr(lBackColor), req); });

    PictureLoad load;
    if (decoded.failure != PictureFailure::None) {
        load.failure = decoded.failure;
        load.errorNumber = 999;
        load.errorSource = "GDI+ Module";
        load.errorDescription = "Error loading picture " + sPath;
        load.detail = decoded.detail.empty() ? detailFor(decoded.failure) : decoded.detail;
        return load;
    }
    if (!req.sized) {
        lWidth = decoded.picture.width();
        lHeight = decoded.picture.height();
    }
    load.picture = std::move(decoded.picture);
    load.colourIndexes = std::move(decoded.indexes);
    return load;
}

PictureLoad loadPicture(const std::string& path, std::uint32_t lBackColor) {
    return generalResult(guarded([&] { return decodeFile(path, fromBgr(lBackColor), {}); }));
}

PictureLoad loadPictureData(const std::uint8_t* data, std::size_t size, std::uint32_t lBackColor) {
    return generalResult(guarded([&] {
        if (data == nullptr || size == 0) {
            return failed(PictureFailure::NotAPicture);
        }
        const quint64 limit = limitBytes();
        if (limit != 0 && size > limit) {
            return failed(PictureFailure::TooLarge);
        }
        // Read in place: the caller's bytes outlive the call.
        const QByteArray bytes =
            QByteArray::fromRawData(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
        return decodeBytes(bytes, fromBgr(lBackColor), {});
    }));
}

} // namespace quendrel::imaging
