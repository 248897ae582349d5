#pragma once

#include <optional>
#include <string>
#include <vector>

namespace quendrel::cli {

struct OutputFile {
    std::string path;
    std::string contents;
};

struct WriteFailure {
    std::string path;
    int error = 0; // errno, or toolkit/fileerror.h's own codes
};

// Writes every file, each through an atomic file (toolkit/atomicfile.h): all are
// opened and written before the first takes its place, and they take their places
// as one set (commitTogether), so that a command killed half-way leaves the old
// files or, once the next program looks in the folder, the new ones, never a mix.
// When a later one still fails, those put in place before it are put back as they
// were. So a command that fails leaves no file of its own behind and no old file
// changed. The files are left to the system to write to the disk (DiskFlush::Leave).
std::optional<WriteFailure> writeOutputs(const std::vector<OutputFile>& files);

} // namespace quendrel::cli
