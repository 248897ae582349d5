#include "cli/outputfiles.h"

#include "toolkit/atomicfile.h"
#include "toolkit/bytefilesystem.h"
#include "toolkit/files.h"

#include <cstdint>
#include <memory>

namespace quendrel::cli {

namespace {

// What a target held before, to put back if a later file fails.
struct Previous {
    bool existed = false;
    std::vector<std::uint8_t> bytes;
};

Previous previousOf(const std::string& path) {
    Previous p;
    struct stat st {};
    if (byteFileSystem().lstat(path.c_str(), &st) == 0) {
        // An output is at most a few megabytes of source text; the file it replaces is read whole.
        p.existed = readRegularFile(path, p.bytes, static_cast<std::size_t>(st.st_size) + 1) == 0;
    }
    return p;
}

void putBack(const std::string& path, const Previous& previous) {
    if (previous.existed) {
        replaceFileContents(path, previous.bytes.data(), previous.bytes.size());
    } else {
        byteFileSystem().unlink(path.c_str());
    }
}

} // namespace

std::optional<WriteFailure> writeOutputs(const std::vector<OutputFile>& files) {
    std::vector<std::unique_ptr<AtomicFile>> open;
    for (const OutputFile& f : files) {
        auto file = std::make_unique<AtomicFile>();
        int error = file->open(f.path, DiskFlush::Leave);
        if (error == 0) {
            error = file->writeAt(0, f.contents.data(), f.contents.size());
        }
        if (error != 0) {
            return WriteFailure{f.path, error}; // the files opened before are dropped unwritten
        }
        open.push_back(std::move(file));
    }
    // Only a file that a later one may fail after is ever put back.
    std::vector<Previous> previous;
    for (std::size_t i = 0; i + 1 < files.size(); ++i) {
        previous.push_back(previousOf(files[i].path));
    }
    std::vector<AtomicFile*> set;
    for (const auto& file : open) {
        set.push_back(file.get());
    }
    if (const SetCommitOutcome outcome = commitTogether(set); outcome.error != 0) {
        for (std::size_t j = 0; j < outcome.placed; ++j) {
            putBack(files[j].path, previous[j]);
        }
        return WriteFailure{files[outcome.file].path, outcome.error};
    }
    return std::nullopt;
}

} // namespace quendrel::cli
