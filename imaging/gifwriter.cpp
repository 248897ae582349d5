/*
 * Turns a picture into palette indices and writes them as a single-frame GIF to a Qt device. One
 * indexColours builds the palette from the pixels, the other looks the pixels up in a given
 * palette; either result can go to writeGif. There giflib sends its output through a callback to
 * the device, and a shared flag remembers a refused write until the end.
 */
#include "imaging/gifwriter.h"

#include <QIODevice>
#include <algorithm>
#include <gif_lib.h>
#include <unordered_map>

namespace quendrel::imaging {

namespace {

// Lives on writeGif's stack while giflib holds a pointer to it, so the handle must be closed
// before writeGif returns.
struct Sink {
    QIODevice* device = nullptr;
    bool failed = false;
};

int writeToDevice(GifFileType* gif, const GifByteType* bytes, int length) {
    auto* sink = static_cast<Sink*>(gif->UserData);
    // Once a write has failed or come up short, nothing more is sent to the device; returning 0
    // tells giflib of the error.
    if (sink->failed || sink->device->write(reinterpret_cast<const char*>(bytes), length) != length) {
        sink->failed = true;
        return 0;
    }
    return length;
}

// Doubles until the colours fit: 0 to 2 colours give 2, 5 give 8, 256 give 256.
int paletteSizeFor(std::size_t colours) {
    int size = 2; // the smallest table a GIF can declare
    while (static_cast<std::size_t>(size) < colours) {
        size *= 2;
    }
    return size;
}

} // namespace

std::optional<IndexedPicture> indexColours(const Picture& picture) {
    IndexedPicture out;
    out.width = picture.width();
    out.height = picture.height();
    out.indices.resize(picture.pixels().size());
    std::unordered_map<Rgb, std::uint8_t> lookup;
    lookup.reserve(512);
    std::size_t i = 0;
    for (const Rgb pixel : picture.pixels()) {
        // Forcing the alpha makes pixels that differ only in alpha share one entry.
        const Rgb colour = pixel | 0xFF000000u;
        auto found = lookup.find(colour);
        if (found == lookup.end()) {
            // Tested before a new colour is added, so the 257th ends the search and an index
            // always fits in a byte.
            if (out.palette.size() == 256) {
                return std::nullopt;
            }
            found = lookup.emplace(colour, static_cast<std::uint8_t>(out.palette.size())).first;
            out.palette.push_back(colour);
        }
        out.indices[i++] = found->second;
    }
    return out;
}

std::optional<IndexedPicture> indexColours(const Picture& picture, std::span<const Rgb> palette) {
    IndexedPicture out;
    out.width = picture.width();
    out.height = picture.height();
    std::unordered_map<Rgb, std::uint8_t> lookup;
    for (const Rgb c : palette.first(std::min<std::size_t>(palette.size(), 256))) {
        const Rgb colour = c | 0xFF000000u;
        // emplace keeps an existing entry, while the palette still grows by the duplicate, so
        // later positions match the given palette: for A, A, B the indices are 0 for A and 2 for
        // B.
        lookup.emplace(colour, static_cast<std::uint8_t>(out.palette.size()));
        out.palette.push_back(colour);
    }
    out.indices.resize(picture.pixels().size());
    std::size_t i = 0;
    for (const Rgb pixel : picture.pixels()) {
        const auto found = lookup.find(pixel | 0xFF000000u);
        if (found == lookup.end()) {
            return std::nullopt;
        }
        out.indices[i++] = found->second;
    }
    return out;
}

bool writeGif(const IndexedPicture& picture, QIODevice& device) {
    // Expects at most 256 colours, the most a GIF table can hold, as both indexColours ensure, and
    // width times height indices.
    const int tableSize = paletteSizeFor(picture.palette.size());
    std::vector<GifColorType> colours(static_cast<std::size_t>(tableSize), GifColorType{0, 0, 0});
    for (std::size_t i = 0; i < picture.palette.size(); ++i) {
        const Rgb c = picture.palette[i];
        colours[i] = GifColorType{static_cast<GifByteType>((c >> 16) & 0xFF), static_cast<GifByteType>((c >> 8) & 0xFF),
                                  static_cast<GifByteType>(c & 0xFF)};
    }

    Sink sink{&device, false};
    int error = 0;
    GifFileType* gif = EGifOpen(&sink, writeToDevice, &error);
    if (gif == nullptr) {
        return false;
    }
    ColorMapObject* map = GifMakeMapObject(tableSize, colours.data());
    // The chain stops at the first failure; the screen descriptor must come before the image
    // descriptor, and both before the rows.
    bool ok = map != nullptr && EGifPutScreenDesc(gif, picture.width, picture.height, 8, 0, map) == GIF_OK &&
              EGifPutImageDesc(gif, 0, 0, picture.width, picture.height, false, nullptr) == GIF_OK;
    // EGifPutLine masks the row in place, so it is handed a copy.
    std::vector<GifPixelType> row(static_cast<std::size_t>(picture.width));
    for (int y = 0; ok && y < picture.height; ++y) {
        const auto* src = picture.indices.data() + static_cast<std::size_t>(y) * row.size();
        std::copy(src, src + row.size(), row.begin());
        ok = EGifPutLine(gif, row.data(), picture.width) == GIF_OK;
    }
    // Closing writes the trailer and frees the handle, whatever happened before.
    ok = EGifCloseFile(gif, &error) == GIF_OK && ok;
    // giflib made its own copy of the table for the screen, so this one is still ours to free;
    // null is accepted.
    GifFreeMapObject(map);
    // The flag is checked as well, so a refused write counts even if giflib's own results did not
    // show it.
    return ok && !sink.failed;
}

} // namespace quendrel::imaging
