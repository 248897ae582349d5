#include "imaging/gifwriter.h"
#include "imaging/picturefiles.h"
#include "imaging/pngwriter.h"
#include "toolkit/atomicfile.h"
#include "toolkit/fileerror.h"

#include <QBuffer>
#include <QFileInfo>
#include <QImage>
#include <QImageWriter>
#include <QString>
#include <new>
#include <optional>

namespace quendrel::imaging {

namespace {

enum class SaveFormat { Bmp, Png, Jpeg, Gif };

SaveFormat formatForName(const QFileInfo& info) {
    const QString suffix = info.suffix().toLower();
    if (suffix == QLatin1String("png")) {
        return SaveFormat::Png;
    }
    if (suffix == QLatin1String("jpg") || suffix == QLatin1String("jpeg")) {
        return SaveFormat::Jpeg;
    }
    if (suffix == QLatin1String("gif")) {
        return SaveFormat::Gif;
    }
    return SaveFormat::Bmp; // .bmp, .dib, and names without a known extension
}

constexpr int kGifMaxSide = 65535; // sizes are 16-bit in the GIF header
constexpr int kJpegQuality = 95;

PictureSave failure(PictureFailure kind, Message detail) { return {kind, std::move(detail)}; }

PictureSave writeFailed(Message reason) {
    return failure(PictureFailure::WriteFailed, Message(MessageKind::CannotWriteFile, {std::move(reason)}));
}
PictureSave writeFailed(MessageKind reason) { return writeFailed(Message(reason)); }

PictureSave writeFailed(int error) { return writeFailed(fileErrorReason(error)); }

QImage toImage(const Picture& picture) {
    QImage image(picture.width(), picture.height(), QImage::Format_RGB32);
    if (image.isNull()) {
        return image;
    }
    for (int y = 0; y < picture.height(); ++y) {
        auto* dst = reinterpret_cast<QRgb*>(image.scanLine(y));
        const Rgb* src = picture.row(y);
        for (int x = 0; x < picture.width(); ++x) {
            dst[x] = src[x] | 0xFF000000u;
        }
    }
    return image;
}

// A picture of 256 colours or fewer goes into an indexed PNG: in the palette's order
// when the palette holds every colour, so that the file's indexes are the palette's,
// else in the order the colours are first met, row by row.
std::optional<IndexedPicture> pngIndexes(const Picture& picture, std::span<const Rgb> colourTable) {
    if (!colourTable.empty()) {
        if (std::optional<IndexedPicture> byTable = indexColours(picture, colourTable)) {
            return byTable;
        }
    }
    return indexColours(picture);
}

PictureSave save(const Picture& picture, const std::string& path, std::span<const Rgb> colourTable, DiskFlush flush) {
    if (picture.isNull()) {
        return writeFailed(MessageKind::PictureEmpty);
    }
    const QString name = QString::fromStdString(path);
    const QFileInfo info(name);
    if (name.isEmpty() || info.fileName().isEmpty()) {
        return writeFailed(MessageKind::FileNameInvalid);
    }
    if (info.isDir()) {
        return writeFailed(MessageKind::FolderWithThatName);
    }
    if (!QFileInfo(info.absolutePath()).isDir()) {
        return writeFailed(MessageKind::FolderMissing);
    }

    const SaveFormat format = formatForName(info);
    std::optional<IndexedPicture> indexed;
    QImage image;
    if (format == SaveFormat::Gif) {
        if (picture.width() > kGifMaxSide || picture.height() > kGifMaxSide) {
            return failure(PictureFailure::TooLarge, Message(MessageKind::GifTooLarge));
        }
        indexed = indexColours(picture);
        if (!indexed) {
            return failure(PictureFailure::TooManyColours, Message(MessageKind::TooManyColoursForGif));
        }
    } else if (format == SaveFormat::Png) {
        indexed = pngIndexes(picture, colourTable);
    }
    if (!indexed) {
        image = toImage(picture);
        if (image.isNull()) {
            return writeFailed(MessageKind::OutOfMemory);
        }
    }

    // Encoded in memory first: an encoder failure is then told apart from a disk that
    // refuses the bytes, and the file gets them in one write whose error Qt keeps.
    QByteArray encoded;
    {
        QBuffer buffer(&encoded);
        buffer.open(QIODevice::WriteOnly);
        if (format == SaveFormat::Gif) {
            if (!writeGif(*indexed, buffer)) {
                return writeFailed(MessageKind::GifEncodingFailed);
            }
        } else if (indexed) {
            if (!writeIndexedPng(*indexed, buffer)) {
                return writeFailed(MessageKind::PngEncodingFailed);
            }
        } else {
            QImageWriter writer(&buffer, format == SaveFormat::Png    ? "png"
                                         : format == SaveFormat::Jpeg ? "jpeg"
                                                                      : "bmp");
            if (format == SaveFormat::Jpeg) {
                writer.setQuality(kJpegQuality);
            }
            if (!writer.write(image)) {
                return writeFailed(format == SaveFormat::Png    ? MessageKind::PngEncodingFailed
                                   : format == SaveFormat::Jpeg ? MessageKind::JpegEncodingFailed
                                                                : MessageKind::BmpEncodingFailed);
            }
        }
    }
    image = QImage();
    indexed.reset();

    // The one routine every save goes through: the old file is replaced only by a
    // complete new one, keeps its mode and owner, and a link is written through.
    if (const int error =
            replaceFileContents(path, encoded.constData(), static_cast<std::size_t>(encoded.size()), flush)) {
        return writeFailed(error);
    }
    return {};
}

} // namespace

PictureSave savePicture(const Picture& picture, const std::string& path, std::span<const Rgb> colourTable,
                        DiskFlush flush) {
    try {
        return save(picture, path, colourTable, flush);
    } catch (const std::bad_alloc&) {
        return writeFailed(MessageKind::OutOfMemory);
    }
}

std::optional<std::vector<std::uint8_t>> encodeIndexedPng(const ColourIndexes& picture) {
    if (picture.width <= 0 || picture.height <= 0 || picture.table.size() > 256 ||
        picture.indexes.size() != static_cast<std::size_t>(picture.width) * static_cast<std::size_t>(picture.height)) {
        return std::nullopt;
    }
    try {
        IndexedPicture indexed{picture.width, picture.height, picture.table, picture.indexes};
        for (Rgb& c : indexed.palette) {
            c |= 0xFF000000u;
        }
        QByteArray encoded;
        QBuffer buffer(&encoded);
        buffer.open(QIODevice::WriteOnly);
        // A tileset picture is written at zlib's fastest: an import spends more
        // time compressing it at the default than cutting the picture into tiles.
        if (!writeIndexedPng(indexed, buffer, PngEffort::Fastest)) {
            return std::nullopt;
        }
        return std::vector<std::uint8_t>(encoded.begin(), encoded.end());
    } catch (const std::bad_alloc&) {
        return std::nullopt;
    }
}

PictureSave saveIndexedPng(const ColourIndexes& picture, const std::string& path, DiskFlush flush) {
    const std::optional<std::vector<std::uint8_t>> png = encodeIndexedPng(picture);
    if (!png) {
        return writeFailed(MessageKind::PictureEmpty);
    }
    if (const int error = replaceFileContents(path, png->data(), png->size(), flush)) {
        return writeFailed(error);
    }
    return {};
}

} // namespace quendrel::imaging
