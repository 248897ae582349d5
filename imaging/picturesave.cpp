#include "imaging/gifwriter.h"
#include "imaging/picturefiles.h"

#include <QBuffer>
#include <QFileInfo>
#include <QImage>
#include <QImageWriter>
#include <QSaveFile>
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

PictureSave failure(PictureFailure kind, const std::string& detail) { return {kind, detail}; }

PictureSave writeFailed(const std::string& reason) {
    return failure(PictureFailure::WriteFailed, "impossibile scrivere il file: " + reason);
}

// Qt reports the system's reason in English; the common ones are said in Italian.
PictureSave writeFailed(const QFileDevice& file) {
    const QString why = file.errorString();
    const auto says = [&why](const char* text) { return why.contains(QLatin1String(text)); };
    if (says("No space left on device")) {
        return writeFailed("spazio su disco esaurito");
    }
    if (says("Permission denied")) {
        return writeFailed("accesso negato");
    }
    if (says("is not writable")) { // QSaveFile's own words for a read-only target
        return writeFailed("il file è protetto in scrittura");
    }
    if (says("Read-only file system")) {
        return writeFailed("il disco è protetto in scrittura");
    }
    if (says("No such file or directory") || says("Not a directory")) {
        return writeFailed("la cartella non esiste");
    }
    if (says("File too large")) {
        return writeFailed("il file supera la dimensione massima consentita");
    }
    if (says("Disk quota exceeded")) {
        return writeFailed("quota del disco esaurita");
    }
    if (says("File name too long")) {
        return writeFailed("il nome del file è troppo lungo");
    }
    if (why.isEmpty() || why == QLatin1String("Unknown error")) {
        return writeFailed("errore di scrittura");
    }
    return writeFailed(why.toStdString());
}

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

PictureSave save(const Picture& picture, const std::string& path) {
    if (picture.isNull()) {
        return writeFailed("l'immagine è vuota");
    }
    const QString name = QString::fromStdString(path);
    const QFileInfo info(name);
    if (name.isEmpty() || info.fileName().isEmpty()) {
        return writeFailed("nome del file non valido");
    }
    if (info.isDir()) {
        return writeFailed("esiste una cartella con questo nome");
    }
    if (!QFileInfo(info.absolutePath()).isDir()) {
        return writeFailed("la cartella non esiste");
    }

    const SaveFormat format = formatForName(info);
    std::optional<IndexedPicture> indexed;
    QImage image;
    if (format == SaveFormat::Gif) {
        if (picture.width() > kGifMaxSide || picture.height() > kGifMaxSide) {
            return failure(PictureFailure::TooLarge,
                           "l'immagine è troppo grande per il formato GIF: salvala in formato PNG");
        }
        indexed = indexColours(picture);
        if (!indexed) {
            return failure(PictureFailure::TooManyColours, "l'immagine ha più di 256 colori: salvala in formato PNG");
        }
    } else {
        image = toImage(picture);
        if (image.isNull()) {
            return writeFailed("memoria insufficiente");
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
                return writeFailed("errore nella codifica GIF");
            }
        } else {
            QImageWriter writer(&buffer, format == SaveFormat::Png    ? "png"
                                         : format == SaveFormat::Jpeg ? "jpeg"
                                                                      : "bmp");
            if (format == SaveFormat::Jpeg) {
                writer.setQuality(kJpegQuality);
            }
            if (!writer.write(image)) {
                return writeFailed(writer.errorString().toStdString());
            }
        }
    }
    image = QImage();
    indexed.reset();

    // The new file is written beside the old one and renamed over it only when complete.
    // Unbuffered: when Qt's write buffer meets a short write at the commit, Qt 6.4 can
    // rename the cut file over the old one and report success; written straight
    // through, every short write is seen here and the error keeps its reason.
    QSaveFile file(name);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered)) {
        return writeFailed(file);
    }
    for (qint64 done = 0; done < encoded.size();) {
        const qint64 n = file.write(encoded.constData() + done, encoded.size() - done);
        if (n <= 0) {
            const PictureSave result = writeFailed(file);
            file.cancelWriting(); // the temporary file goes with the QSaveFile
            return result;
        }
        done += n;
    }
    if (!file.commit()) {
        return writeFailed(file);
    }
    return {};
}

} // namespace

PictureSave savePicture(const Picture& picture, const std::string& path) {
    try {
        return save(picture, path);
    } catch (const std::bad_alloc&) {
        return writeFailed("memoria insufficiente");
    }
}

} // namespace quendrel::imaging
