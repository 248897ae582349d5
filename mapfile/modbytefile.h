#pragma once

#include "toolkit/bytefilesystem.h"

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

// modByteFile: the byte file channel the raw tile map files are written through,
// and their reading. Every function that touches the file system returns 0 on
// success or the errno of the failure.
namespace quendrel {

// Opens the channel on a new file that takes the place of `path` only once it is
// closed complete (toolkit/atomicfile.h: links written through, mode and owner
// kept, nothing left behind by a failure or a kill). The old file is never opened.
// One file at a time; a second open while one is open gives EBUSY.
int OpenByteFile(const std::string& path);
// Writes bytes at a 1-based position of the open file. Writes are buffered, so a
// failure of the disk may show only here later or at CloseByteFile; once a write
// failed, every later one reports the same error.
int WriteBytesAt(std::int64_t position, std::span<const std::uint8_t> bytes);
// Writes what is buffered, flushes the file to the disk and puts it in place of
// the old one; the first error of the file's life is returned, and then the old
// file is as it was. The channel is free again afterwards whatever the result.
int CloseByteFile();
// Drops the new file unwritten; the old one stays as it was and the channel is free.
void AbandonByteFile();

// Reads a file into `bytes`, at most `maxBytes` of it: the readers never need
// more than the map holds, so a huge file costs no more than the map. Only a
// regular file is read (toolkit's readRegularFile): a pipe, a device (/dev/zero)
// or a folder, also behind a link, is refused rather than read as a map, and a
// pipe cannot freeze the window waiting for a writer.
int ReadByteFile(const std::string& path, std::vector<std::uint8_t>& bytes, std::size_t maxBytes);

} // namespace quendrel
