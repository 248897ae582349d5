#pragma once

#include "editor/form1.h"
#include "editor/tilesetindex.h"
#include "mapfile/rawcodec.h"

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace quendrel {

// Raw tile map files in the window (the formats themselves are in rawcodec.h).

// Writes the map to `Filename` in the mode the "Metodo" menu says and the order
// "Ordine delle celle" says (a size that order cannot hold is refused). The new file is
// written beside the old one and put in its place only once complete, so a failed
// save leaves the old file as it was; every outcome is told to the user. True
// when the file was written.
bool SalvaFileRaw(Form1& form, const std::string& Filename);

// Reads a map file at the map's present size, in the map's mode and cell order
// (a size that order cannot hold is refused, and nothing changes). The whole file is decoded first;
// when it cannot be taken as it is (unreadable, empty, short, a tile the tileset
// lacks) the user is asked once, with the first cause, whether to load it all
// the same: no leaves the map as it was, yes puts every cell the file holds in
// the map (the cells it lacks cleared) and draws it from the tileset. True when
// the map now holds the file.
bool CaricaRawFile(Form1& form, const std::string& Filename);
// How CaricaRawFile ended, for a caller that keeps the map's file: the user may
// say yes to a file that could not be read at all, and then the map holds
// nothing of it.
enum class MapFileLoad { Declined, FromTheFile, WithoutTheFile };
MapFileLoad loadMapFile(Form1& form, const std::string& Filename);
// The first thing in the way of a load, in file order, as the load's question
// names it: the file unreadable (`readError`, an errno), no tileset, a tile the
// tileset lacks, or the file's own problems; nothing when the map takes it as it is.
std::optional<Message> mapLoadProblem(const TilesetIndex& tileset, const DecodedMap& map, int readError);
// The cells the file holds (up to where it falls short) that name a tile the
// tileset lacks, and the first such tile.
struct MissingTiles {
    std::size_t cells = 0;
    int first = 0;
};
MissingTiles missingTiles(const TilesetIndex& tileset, const DecodedMap& map);
// The same from bytes already in memory, in the mode the menu says.
bool CaricaRawBytes(Form1& form, std::span<const std::uint8_t> bytes);
// The same for the bytes of a file already read, or for a file that could not
// be read (`readError`, an errno, and no bytes): how the load ended.
MapFileLoad loadMapBytes(Form1& form, std::span<const std::uint8_t> bytes, int readError);

// A packed map file read whole and unpacked: its bytes, or the errno of a read
// that failed, or why its stream cannot be unpacked (a damaged stream, a size
// past any map's); never bytes with a problem.
struct PackedMapRead {
    std::vector<std::uint8_t> bytes;
    int readError = 0;
    Message damage;
};
PackedMapRead readPackedMap(const std::string& Filename, MapCompression compression);

// Writes the map to `Filename` in the mode the "Metodo" menu says, packed as
// `compression` says, as SalvaFileRaw does.
bool saveMapFile(Form1& form, const std::string& Filename, MapCompression compression);

// The message of a save that failed for any reason but access: the reason said
// from the errno, and the file.
Message tileMapSaveFailureText(int error, const std::string& Filename);

} // namespace quendrel
