#include "imaging/gifwriter.h"
#include "imaging/picturefiles.h"
#include "imaging/pngwriter.h"
#include "toolkit/atomicfile.h"
#include "toolkit/fileerror.h"

#include <QBuffer>
#include <QImage>
#include <QImageWriter>
#include <algorithm>
#include <cctype>
#include <cerrno>
#include <new>
#include <optional>
#include <sys/stat.h>

namespace quendrel::imaging {

namespace {

enum class SaveFormat { Bmp, Png, Jpeg, Gif };

// The path is bytes as the system takes them, never text: a name that is not UTF-8
// is saved under that very name.
SaveFormat formatForName(const std::string& name) {
    const std::size_t dot = name.rfind('.');
    std::string suffix = dot == std::string::npos ? std::string() : name.substr(dot + 1);
    std::transform(suffix.begin(), suffix.end(), suffix.begin(), [](unsigned char c) { return std::tolower(c); });
    if (suffix == "png") {
        return SaveFormat::Png;
    }
    if (suffix == "jpg" || suffix == "jpeg") {
        return SaveFormat::Jpeg;
    }
    if (suffix == "gif") {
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
    const std::size_t slash = path.rfind('/');
    const std::string name = slash == std::string::npos ? path : path.substr(slash + 1);
    if (name.empty()) {
        return writeFailed(MessageKind::FileNameInvalid);
    }
    // Asked before the picture is encoded: a folder that is missing, or a path the
    // system finds too long, is said as the system says it.
    struct stat about {};
    if (::stat(path.c_str(), &about) == 0 && S_ISDIR(about.st_mode)) {
        return writeFailed(MessageKind::FolderWithThatName);
    }
    const std::string folder = slash == std::string::npos ? "." : slash == 0 ? "/" : path.substr(0, slash);
    if (::stat(folder.c_str(), &about) != 0) {
        return writeFailed(errno);
    }
    if (!S_ISDIR(about.st_mode)) {
        return writeFailed(MessageKind::FolderMissing);
    }

    const SaveFormat format = formatForName(name);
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
