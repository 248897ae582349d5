/*
 * Decodes the first frame of an in-memory GIF by letting giflib pull bytes through a read
 * callback. decodeGif skips through the records up to the first image descriptor, noting the
 * transparent index on the way, then fixes the screen size and checks it against the limit before
 * allocating pixels. The screen is filled with the background first and the frame's rows are drawn
 * over it, as colours and, where possible, as raw table indexes. The calls to giflib must keep
 * this order, because it reads the stream strictly forwards.
 */
#include "imaging/gifreader.h"

#include <algorithm>
#include <cstring>
#include <gif_lib.h>
#include <memory>
#include <utility>
#include <vector>

namespace quendrel::imaging {

namespace {

// The read position handed to giflib as its user data; pos never passes size, so size - pos cannot
// wrap around.
struct Source {
    const std::uint8_t* data;
    std::size_t size;
    std::size_t pos = 0;
};

int readFromSource(GifFileType* gif, GifByteType* bytes, int length) {
    auto* source = static_cast<Source*>(gif->UserData);
    // A negative length counts as zero, and a request past the end is cut to what is left. The
    // short count returned is how giflib learns that the data has run out.
    const std::size_t n = std::min(static_cast<std::size_t>(std::max(length, 0)), source->size - source->pos);
    std::memcpy(bytes, source->data + source->pos, n);
    source->pos += n;
    return static_cast<int>(n);
}

// Lets the unique_ptr close the handle on every return path of decodeGif; the close error is
// dropped, since the result is already settled by then.
struct GifCloser {
    void operator()(GifFileType* gif) const {
        int error = 0;
        DGifCloseFile(gif, &error);
    }
};

// The rows of an interlaced frame in the order the stream holds them: every 8th
// from 0, every 8th from 4, every 4th from 2, every 2nd from 1.
std::vector<int> rowOrder(int height, bool interlaced) {
    std::vector<int> rows;
    rows.reserve(static_cast<std::size_t>(height));
    if (!interlaced) {
        for (int y = 0; y < height; ++y) {
            rows.push_back(y);
        }
        return rows;
    }
    constexpr int kStart[] = {0, 4, 2, 1};
    constexpr int kStep[] = {8, 8, 4, 2};
    for (int pass = 0; pass < 4; ++pass) {
        // A start beyond a short frame adds no rows in that pass. With height 5 the passes give 0,
        // then 4, then 2, then 1 and 3.
        for (int y = kStart[pass]; y < height; y += kStep[pass]) {
            rows.push_back(y);
        }
    }
    return rows;
}

// An index past the table has no colour: like the transparent one, it shows the back colour.
QRgb tableColour(const ColorMapObject* map, int index, int transparent) {
    if (map == nullptr || index < 0 || index >= map->ColorCount || index == transparent) {
        return qRgba(0, 0, 0, 0);
    }
    const GifColorType& c = map->Colors[index];
    return qRgb(c.Red, c.Green, c.Blue);
}

// The index that the screen outside the frame shows in the frame's table: the screen's
// own background index when the frame uses the screen's table, else the first entry of
// the frame's table with the same colour; -1 when it has none.
int backgroundIndex(const GifFileType& gif, const ColorMapObject* map) {
    // Also true when neither table exists; the caller tests the map before it uses the answer.
    if (map == gif.SColorMap) {
        return gif.SBackGroundColor;
    }
    const ColorMapObject* screen = gif.SColorMap;
    if (screen == nullptr || map == nullptr || gif.SBackGroundColor >= screen->ColorCount) {
        return -1;
    }
    const GifColorType& wanted = screen->Colors[gif.SBackGroundColor];
    for (int i = 0; i < map->ColorCount; ++i) {
        const GifColorType& c = map->Colors[i];
        if (c.Red == wanted.Red && c.Green == wanted.Green && c.Blue == wanted.Blue) {
            return i;
        }
    }
    return -1;
}

// True when no background can show, so the caller need not find a background index and keeps the
// indexes even if the frame's table lacks that colour.
bool coversScreen(const GifImageDesc& frame, int width, int height) {
    return frame.Left == 0 && frame.Top == 0 && frame.Width >= width && frame.Height >= height;
}

} // namespace

QImage decodeGif(const std::uint8_t* data, std::size_t size, std::uint64_t maxPixels, bool& tooLarge,
                 ColourIndexes& indexes, Picture* into) {
    // Both outputs are reset first, so an early return leaves no result of an earlier call in
    // them.
    tooLarge = false;
    indexes = {};
    Source source{data, size};
    int error = 0;
    std::unique_ptr<GifFileType, GifCloser> gif(DGifOpen(&source, readFromSource, &error));
    if (!gif) {
        return {};
    }
    // Stays at -1, which matches no index, unless a graphics control block before the frame names
    // one; the last such block wins.
    int transparent = NO_TRANSPARENT_COLOR;
    for (;;) {
        GifRecordType record = UNDEFINED_RECORD_TYPE;
        if (DGifGetRecordType(gif.get(), &record) != GIF_OK) {
            return {};
        }
        if (record == EXTENSION_RECORD_TYPE) {
            int code = 0;
            GifByteType* block = nullptr;
            if (DGifGetExtension(gif.get(), &code, &block) != GIF_OK) {
                return {};
            }
            // The first byte of a block is its length and the data starts after it.
            if (code == GRAPHICS_EXT_FUNC_CODE && block != nullptr && block[0] >= 4) {
                GraphicsControlBlock control{};
                if (DGifExtensionToGCB(block[0], block + 1, &control) == GIF_OK) {
                    transparent = control.TransparentColor;
                }
            }
            // The remaining sub-blocks must be read until null, or the next record type would be
            // taken from the middle of the extension.
            while (block != nullptr) {
                if (DGifGetExtensionNext(gif.get(), &block) != GIF_OK) {
                    return {};
                }
            }
        } else if (record == IMAGE_DESC_RECORD_TYPE) {
            break;
        } else {
            return {}; // the trailer before any frame
        }
    }
    // Fills gif->Image and reads the frame's own colour table, so neither may be used before this
    // call.
    if (DGifGetImageDesc(gif.get()) != GIF_OK) {
        return {};
    }
    const GifImageDesc& frame = gif->Image;
    if (frame.Width < 0 || frame.Height < 0) {
        return {};
    }
    // A screen of no size takes the frame's extent, which a far offset makes huge.
    const int width = gif->SWidth > 0 ? gif->SWidth : frame.Left + frame.Width;
    const int height = gif->SHeight > 0 ? gif->SHeight : frame.Top + frame.Height;
    // Widened before multiplying: 65535 x 65535 is 4294836225, too much for a 32-bit int.
    const auto pixels = [](int w, int h) { return static_cast<std::uint64_t>(w) * static_cast<std::uint64_t>(h); };
    if (pixels(frame.Width, frame.Height) > maxPixels || pixels(width, height) > maxPixels) {
        tooLarge = true;
        return {};
    }
    QImage image;
    // Here the image only borrows the picture's pixels, with rows packed at 4 bytes a pixel. The
    // picture must stay alive and unresized while the image is used, and a later failure leaves it
    // partly drawn.
    if (into != nullptr) {
        *into = Picture(width, height);
        image = QImage(reinterpret_cast<uchar*>(into->row(0)), width, height, static_cast<qsizetype>(width) * 4,
                       QImage::Format_ARGB32);
    } else {
        image = QImage(width, height, QImage::Format_ARGB32);
    }
    if (image.isNull()) {
        tooLarge = true;
        return {};
    }
    // What the frame does not cover shows the screen's background colour.
    image.fill(tableColour(gif->SColorMap, gif->SBackGroundColor, transparent));

    const ColorMapObject* map = frame.ColorMap != nullptr ? frame.ColorMap : gif->SColorMap;
    // Covers all values of a one-byte index, so the pixel loop can look up without a bounds check,
    // even when the table is shorter.
    QRgb palette[256];
    for (int i = 0; i < 256; ++i) {
        palette[i] = tableColour(map, i, transparent);
    }
    ColourIndexes found;
    // When the frame covers the screen, the 0 is a mere filler that the frame's rows overwrite.
    const int background = coversScreen(frame, width, height) ? 0 : backgroundIndex(*gif, map);
    if (map != nullptr && background >= 0 && width > 0 && height > 0) {
        found.width = width;
        found.height = height;
        // Starts out as background everywhere; the row loop then overwrites the cells the frame
        // covers.
        found.indexes.assign(static_cast<std::size_t>(width) * static_cast<std::size_t>(height),
                             static_cast<std::uint8_t>(background));
        for (int i = 0; i < map->ColorCount; ++i) {
            const GifColorType& c = map->Colors[i];
            found.table.push_back(rgb(c.Red, c.Green, c.Blue));
        }
    }
    // A frame without area has no rows to read, so the background alone is a valid result.
    if (frame.Width == 0 || frame.Height == 0) {
        indexes = std::move(found);
        return image;
    }

    std::vector<GifPixelType> line(static_cast<std::size_t>(std::max(frame.Width, 1)));
    for (const int y : rowOrder(frame.Height, frame.Interlace)) {
        // Rows come from one continuous code stream, so even a row off the screen must be decoded,
        // at its full width, before it is skipped.
        if (DGifGetLine(gif.get(), line.data(), frame.Width) != GIF_OK) {
            return {}; // the frame's data ends early
        }
        const int row = frame.Top + y;
        if (row >= height) {
            continue; // off the screen
        }
        auto* dst = reinterpret_cast<QRgb*>(image.scanLine(row));
        std::uint8_t* rowIndexes =
            found.empty() ? nullptr
                          : found.indexes.data() + static_cast<std::size_t>(row) * static_cast<std::size_t>(width);
        // Clips at the right edge: with Left 8, a frame width of 5 and a screen width of 10, only
        // columns 8 and 9 are written.
        for (int x = 0; x < frame.Width && frame.Left + x < width; ++x) {
            const GifPixelType index = line[static_cast<std::size_t>(x)];
            dst[frame.Left + x] = palette[index];
            if (rowIndexes != nullptr) {
                rowIndexes[frame.Left + x] = index;
            }
        }
    }
    // Handed over only after the last row has been read, so a failed decode leaves the caller's
    // indexes empty.
    indexes = std::move(found);
    return image;
}

} // namespace quendrel::imaging
