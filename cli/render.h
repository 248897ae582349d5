#pragma once

#include "cli/options.h"
#include "cli/report.h"
#include "toolkit/picture.h"
#include "toolkit/picturefile.h"

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace quendrel::cli {

// The picture files "render" reads and writes; the program gives the imaging
// layer's (imaging/picturefiles.h), which the window's "Apri TileSet" and "Salva
// Immagine" use.
class PictureFiles {
public:
    virtual ~PictureFiles() = default;
    // A picture at its own size, over a black back colour.
    virtual PictureLoad load(const std::string& path) = 0;
    virtual PictureSave save(const Picture& picture, const std::string& path, std::span<const Rgb> colourTable) = 0;
    // An indexed picture as a PNG's bytes, its colour table and indexes as they are; nothing on failure.
    virtual std::optional<std::vector<std::uint8_t>> indexedPng(const ColourIndexes& picture) = 0;
};

// The map a window holds once a tileset is open and before a map is: as many
// cells as its map view shows.
inline constexpr int kFirstMapColumns = 32;
inline constexpr int kFirstMapRows = 20;

// "render": the picture "Salva Immagine" writes for the map file over the
// tileset, with the document alone. The tileset is decoded and numbered, the map
// read at the size given or at the one "Apri TileMap" offers for the file, its
// cells drawn once and the picture written (with --palette, in the palette's
// colours, a PNG indexed with them in order). What the window would refuse or
// ask about stops the command with the window's own message, for the file it
// concerns, and nothing is written. Returns the exit status.
int renderMap(const Invocation& in, PictureFiles& files, ProblemReport& report);

} // namespace quendrel::cli
