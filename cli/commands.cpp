/*
 * Runs the commands that need no picture file and turns each outcome into an exit status.
 * runCommand picks the command: convert reads a map, settles its size, decodes it into cells, has
 * convertedFiles build the outputs in memory and then writes them, while info reads a map the same
 * way and prints its facts. A step that fails returns its reason, and the command hands that to
 * the ProblemReport, which must first be told the file concerned.
 */
#include "cli/commands.h"

#include "cli/mapdata.h"
#include "cli/outputfiles.h"
#include "cli/sourcecode.h"
#include "cli/texts.h"
#include "mapfile/compression.h"
#include "mapfile/rawcodec.h"
#include "toolkit/fileerror.h"

#include <filesystem>

namespace quendrel::cli {

namespace {

// The output's name without its folder and extension: the array's name.
std::string baseNameOf(const std::string& path) { return std::filesystem::path(path).stem().string(); }

std::string headerPathOf(const std::string& path) {
    return std::filesystem::path(path).replace_extension(".h").string();
}

// Builds what convert will write without touching the disk. An empty list means the conversion was
// refused and the reason already reported, so the caller adds none.
std::vector<OutputFile> convertedFiles(const Invocation& in, const DecodedMap& map, MapMode from,
                                       ProblemReport& report) {
    // The order written is --to-layout's, else the order read (rows for 8BPP, which has no screenblocks).
    const CellOrder order = in.toLayout.value_or(
        in.target == ConvertTarget::EightBpp ? CellOrder::Rows : in.layout.value_or(CellOrder::Rows));
    // Tested against the order to be written, which can differ from the one read: a size that is
    // fine by rows may not divide into screenblocks.
    if (!orderFits(order, map.columns, map.rows)) {
        report.refuse(screenblockSizeText(map.columns, map.rows));
        return {};
    }
    const auto write = [order](MapMode mode, const DecodedMap& m, MapCompression compression) {
        const std::vector<std::uint8_t> bytes =
            compress(compression, encodeRawMap(m.cells, m.columns, m.rows, mode, order));
        return std::string(bytes.begin(), bytes.end());
    };
    if (const std::optional<MapMode> to = rawTargetMode(*in.target)) {
        if (const Message cannot = whatModeCannotHold(map.cells, map.columns, *to); !cannot.empty()) {
            report.refuse(cannot);
            return {};
        }
        // A map file is packed as its name says, unless --compress says otherwise.
        return {{in.output, write(*to, map, in.compression.value_or(compressionNamedBy(in.output)))}};
    }
    // Source code holds the map as the file it was read from holds it, packed when asked.
    const MapCompression packed = in.compression.value_or(MapCompression::None);
    // Must outlive `source`, whose span points into this string. The element size passed with it
    // is a cell's bytes, or 1 for a packed stream, which no longer divides into cells.
    const std::string data = write(from, map, packed);
    const SourceData source{std::span(reinterpret_cast<const std::uint8_t*>(data.data()), data.size()),
                            packed == MapCompression::None ? static_cast<int>(bytesPerCell(from)) : 1,
                            map.columns,
                            map.rows,
                            texts::modeName(from),
                            compressionName(packed)};
    const std::string name = cIdentifier(baseNameOf(in.output));
    if (in.target == ConvertTarget::Assembly) {
        return {{in.output, assemblySource(source, name)}};
    }
    // The source is given just the header's file name, so both must share a folder; headerPathOf
    // sees to that by changing the extension alone (out/map.c, out/map.h).
    const std::string header = headerPathOf(in.output);
    return {{header, cHeader(source, name)},
            {in.output, cSource(source, name, std::filesystem::path(header).filename().string())}};
}

// Needs in.mode and in.target set, as both are dereferenced without a test. Here in.compression is
// the packing of the output; the input's is in.fromCompression, or else what its name says.
int convert(const Invocation& in, ProblemReport& report) {
    const MapMode from = *in.mode;
    report.setFile(in.map);
    const MapBytes file = readMapFile(in.map, from, in.fromCompression.value_or(compressionNamedBy(in.map)));
    if (!file.problem.empty()) {
        report.refuse(file.problem);
        return kInputProblem;
    }
    const CellOrder order = in.layout.value_or(CellOrder::Rows);
    const SizeChoice size = chooseSize(file.bytes.size(), from, in.size, order);
    if (!size.problem.empty()) {
        report.refuse(size.problem);
        return kInputProblem;
    }
    const DecodedMap map = decodeRawMap(file.bytes, size.columns, size.rows, from, order);
    const std::vector<OutputFile> outputs = convertedFiles(in, map, from, report);
    if (outputs.empty()) {
        return kInputProblem;
    }
    if (const auto failure = writeOutputs(outputs)) {
        report.setFile(failure->path);
        report.refuse(texts::writeFailed(fileErrorReason(failure->error)));
        return kInputProblem;
    }
    return kSucceeded;
}

// Unlike convert, this takes 4BPP when no mode is given, and in.compression is how the input is
// packed. A map that fits no size is still described, with success.
int info(const Invocation& in, ProblemReport& report, std::ostream& out) {
    const MapMode mode = in.mode.value_or(MapMode::FourBpp);
    report.setFile(in.map);
    const MapCompression compression = in.compression.value_or(compressionNamedBy(in.map));
    const MapBytes file = readMapFile(in.map, mode, compression);
    if (!file.problem.empty()) {
        report.refuse(file.problem);
        return kInputProblem;
    }
    const MapFacts facts = mapFacts(file.bytes, mode, in.layout.value_or(CellOrder::Rows), compression, file.fileBytes);
    if (in.json) {
        out << mapInfoJson(in.map, facts) << '\n';
        return kSucceeded;
    }
    for (const Message& line : mapInfoLines(in.map, facts)) {
        out << texts::shown(line) << '\n';
    }
    return kSucceeded;
}

} // namespace

void reportUsageError(const Message& error, std::ostream& errors) {
    errors << texts::kProgram << ": " << texts::shown(error) << '\n' << texts::shown(texts::useHelp()) << '\n';
}

// Has no default case, so a compiler that checks switches can point out a command added later.
// Render, Import and Window get the status alone, with nothing reported; runHeadless takes the
// first two before it calls this.
int runCommand(const Invocation& in, ProblemReport& report, std::ostream& out) {
    switch (in.command) {
    case Command::Help:
        out << texts::shown(Message::text(texts::help()));
        return kSucceeded;
    case Command::Version:
        out << texts::version() << '\n';
        return kSucceeded;
    case Command::Convert:
        return convert(in, report);
    case Command::Info:
        return info(in, report, out);
    case Command::Render:
    case Command::Import:
    case Command::Window:
        break;
    }
    return kUsageError; // neither is a command of this kind
}

} // namespace quendrel::cli
