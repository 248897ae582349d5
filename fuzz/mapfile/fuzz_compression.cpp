// libFuzzer entry: any bytes through both unpackers (LZ77 and run-length), each
// at an allowed size the input's first byte chooses. Beyond the sanitizers: a
// stream is unpacked to exactly its announced size or refused with a reason and
// no bytes, never taken from past its own end; what unpacks packs again into a
// stream that unpacks to the same bytes.
//   byte 0: the largest size allowed, in KiB (0 ... 255; 0 for 16 MiB)
//   the rest: the stream
#include "mapfile/compression.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <span>

namespace {

using namespace quendrel;

void check(bool ok) {
    if (!ok) {
        __builtin_trap();
    }
}

void unpackAndRepack(MapCompression compression, std::span<const std::uint8_t> stream, std::size_t largest) {
    const Unpacked unpacked = decompress(compression, stream, largest);
    if (!unpacked.ok()) {
        check(unpacked.bytes.empty());
        return;
    }
    check(stream.size() >= 4);
    const std::size_t announced = stream[1] | (stream[2] << 8) | (static_cast<std::size_t>(stream[3]) << 16);
    check(unpacked.bytes.size() == announced && announced <= largest);
    check(unpacked.streamBytes >= 4 && unpacked.streamBytes <= stream.size());
    // The stream alone, without what follows it, unpacks the same.
    const Unpacked alone = decompress(compression, stream.first(unpacked.streamBytes), largest);
    check(alone.ok() && alone.bytes == unpacked.bytes);
    const std::vector<std::uint8_t> again = compress(compression, unpacked.bytes);
    check(again.size() <= largestStream(compression, unpacked.bytes.size()));
    const Unpacked back = decompress(compression, again);
    check(back.ok() && back.bytes == unpacked.bytes && back.streamBytes == again.size());
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::size_t largest = size > 0 && data[0] != 0 ? std::size_t{data[0]} * 1024 : kLargestUnpacked;
    const std::span<const std::uint8_t> stream(data + std::min<std::size_t>(size, 1),
                                               size - std::min<std::size_t>(size, 1));
    unpackAndRepack(MapCompression::Lz77, stream, largest);
    unpackAndRepack(MapCompression::RunLength, stream, largest);
    return 0;
}
