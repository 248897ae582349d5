#pragma once

#include "editor/mapcell.h"
#include "toolkit/message.h"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string_view>
#include <vector>

namespace quendrel {

// The containers a map file's bytes may come in, as GBA games keep them and the
// GBA BIOS unpacks them. Both begin with a header word: the type byte (0x10
// LZ77, 0x30 run-length), then the size of the unpacked data, 24 bits little-endian.
//
// LZ77: a flag byte, then eight blocks, the flag's bit 7 telling the first. A
// clear flag is one literal byte; a set flag is a two-byte reference to data
// already unpacked: the first byte's high nibble is the length less 3 (3 ... 18),
// its low nibble and the second byte the distance less 1 (1 ... 4096).
//
// Run-length: a flag byte; bit 7 set is a run of (bits 6-0) + 3 copies of the
// next byte (3 ... 130), clear is (bits 6-0) + 1 literal bytes that follow (1 ... 128).

inline constexpr std::uint8_t kLz77Header = 0x10;
inline constexpr std::uint8_t kRunLengthHeader = 0x30;
// The most bytes a header can announce.
inline constexpr std::size_t kLargestUnpacked = 0xFFFFFF;

// The unpacked bytes, or why the stream cannot be unpacked (then no bytes):
// a header of another type, a size past `largest`, a stream that ends before
// its size, a block that runs past it, a reference before the start.
struct Unpacked {
    std::vector<std::uint8_t> bytes;
    Message problem;
    std::size_t streamBytes = 0; // how many bytes of the input the stream took, header included
    bool ok() const { return problem.empty(); }
};

Unpacked decompressLz77(std::span<const std::uint8_t> stream, std::size_t largest = kLargestUnpacked);
Unpacked decompressRunLength(std::span<const std::uint8_t> stream, std::size_t largest = kLargestUnpacked);
// `None` gives the bytes as they are.
Unpacked decompress(MapCompression compression, std::span<const std::uint8_t> stream,
                    std::size_t largest = kLargestUnpacked);

// The stream of `data` (at most kLargestUnpacked bytes). The LZ77 writer takes at
// each place the longest match in the 4 KiB before it, never at distance 1, so
// the BIOS's VRAM routine, which writes 16 bits at a time, unpacks it too.
std::vector<std::uint8_t> compressLz77(std::span<const std::uint8_t> data);
// Runs of 3 ... 130 equal bytes, everything else literal blocks of up to 128.
std::vector<std::uint8_t> compressRunLength(std::span<const std::uint8_t> data);
// `None` gives the bytes as they are.
std::vector<std::uint8_t> compress(MapCompression compression, std::span<const std::uint8_t> data);

// The compression a file's name says: ".lz" LZ77, ".rl" run-length, in any
// case; None for any other name (a file's content is never taken to say it).
MapCompression compressionNamedBy(std::string_view path);
// The extension that names the compression, without its dot: "lz", "rl"; empty for None.
std::string_view compressionExtension(MapCompression compression);
// The largest stream of the compression that can unpack to `unpacked` bytes,
// however it was made: what a reader needs to read of a file at most.
std::size_t largestStream(MapCompression compression, std::size_t unpacked);

} // namespace quendrel
