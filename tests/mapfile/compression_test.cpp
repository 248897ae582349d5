/*
 * Tests the stream writers and readers from several sides, so that a mistake shared by both cannot
 * hide behind a round trip. Two tables hold streams written by hand: good ones, compared byte for
 * byte in both directions, and damaged ones, each with the kind of problem it must give. Generated
 * data goes through the writers and then through separate readers kept here, which also list the
 * references or blocks they met, so the tests can check how a stream was built as well as what it
 * unpacks to. The data builders are deterministic: the same arguments give the same bytes on every
 * run, and the tests share no state.
 */
#include "mapfile/compression.h"

#include <algorithm>
#include <cstdint>
#include <gtest/gtest.h>
#include <optional>
#include <string>
#include <vector>

// The LZ77 and run-length streams of GBA games, both ways, checked against a
// plain reading of the BIOS format written here and against a plain greedy writer.
namespace quendrel {
namespace {

using Bytes = std::vector<std::uint8_t>;

Bytes text(const std::string& s) { return Bytes(s.begin(), s.end()); }
Bytes repeated(std::uint8_t b, std::size_t n) { return Bytes(n, b); }
Bytes joined(Bytes a, const Bytes& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

// Bytes that look like nothing: a fixed linear congruential sequence.
Bytes noise(std::size_t n, std::uint32_t seed) {
    // The byte comes from bits 16 to 23 because the low bits of such a sequence repeat after very
    // few steps. The 32-bit unsigned product wraps, which is well defined and gives the same bytes
    // everywhere.
    Bytes out;
    for (std::size_t i = 0; i < n; ++i) {
        seed = seed * 1103515245u + 12345u;
        out.push_back(static_cast<std::uint8_t>(seed >> 16));
    }
    return out;
}

// A 64 x 64 map in 4BPP as games have them: stretches of one tile, rows that
// repeat, a few palettes and flips.
Bytes mapLike() {
    // Two bytes a cell make 8192 bytes. Rows 24 to 31 and the first four columns hold tile 0;
    // elsewhere the tiles depend on r % 5, so a row's tiles come back five rows later. The second
    // byte changes its upper half every 16 rows and sets 4 in every ninth column.
    Bytes out;
    for (int r = 0; r < 64; ++r) {
        for (int c = 0; c < 64; ++c) {
            const int tile = (r / 8 == 3 || c < 4) ? 0 : (c * 3 + (r % 5) * 7) % 97;
            out.push_back(static_cast<std::uint8_t>(tile));
            out.push_back(static_cast<std::uint8_t>(((r / 16) << 4) | ((c % 9 == 0) ? 4 : 0)));
        }
    }
    return out;
}

// --------------------------------------------- an independent reading of the format

struct Reference {
    // Counted back from the end of the output as it stands before the copy: 1 is the byte just
    // written.
    std::size_t distance;
    std::size_t length;
};
// What a plain reader made of a stream. When ok is false, bytes may still hold the part read
// before the fault, so the tests assert ok before they look at the rest.
struct PlainRead {
    Bytes bytes;
    std::vector<Reference> references;
    std::vector<std::pair<bool, std::size_t>> blocks; // run-length: (is a run, length)
    bool ok = false;
};

// The size is 24 bits, low byte first, after the type byte: 03 10 00 is 3 + 16 * 256 = 4099.
// Callers check first that four bytes are there.
std::size_t sizeOf(const Bytes& s) { return s[1] + 256u * s[2] + 65536u * s[3]; }

// The BIOS's LZ77: a flag byte, its bits from the top, each a literal or a reference.
PlainRead readLz77(const Bytes& s) {
    // Every early return leaves ok false, so a wrong header, a stream that stops short and a
    // reference to before the start all read as failures.
    PlainRead r;
    if (s.size() < 4 || s[0] != 0x10) {
        return r;
    }
    const std::size_t size = sizeOf(s);
    std::size_t i = 4;
    while (r.bytes.size() < size) {
        if (i >= s.size()) {
            return r;
        }
        const int flags = s[i++];
        // The size ends the stream even in the middle of a flag byte. The bits left over stand for
        // nothing, and reading on would take padding for data.
        for (int bit = 0; bit < 8 && r.bytes.size() < size; ++bit) {
            if ((flags & (0x80 >> bit)) == 0) {
                if (i >= s.size()) {
                    return r;
                }
                r.bytes.push_back(s[i++]);
            } else {
                if (i + 1 >= s.size()) {
                    return r;
                }
                // The upper four bits give lengths 3 to 18, the lower four and the next byte
                // distances 1 to 4096. For example 30 01 is 6 bytes from 2 back, and 0F FF is 3
                // bytes from 4096 back.
                const std::size_t length = (s[i] >> 4) + 3;
                const std::size_t distance = ((s[i] & 15) << 8) + s[i + 1] + 1;
                i += 2;
                if (distance > r.bytes.size()) {
                    return r;
                }
                r.references.push_back({distance, length});
                // One byte at a time, because a reference may be longer than its distance and then
                // reads bytes it has just written: after "AB", 6 bytes from 2 back give "ABABAB".
                // The size grows with each push, so the same distance moves along with the copy.
                for (std::size_t k = 0; k < length; ++k) {
                    r.bytes.push_back(r.bytes[r.bytes.size() - distance]);
                }
            }
        }
    }
    // A reference is copied whole even when it passes the size, so the loop can end with too many
    // bytes. With a size of 4, two literals and a reference of 18 leave 20 bytes, and ok stays
    // false.
    r.ok = r.bytes.size() == size;
    return r;
}

// Reads blocks of two kinds: with the top bit set, one byte repeated 3 to 130 times; without it, 1
// to 128 bytes taken as they are. The kind and length of each block are kept for the test that
// looks for runs left as literals.
PlainRead readRunLength(const Bytes& s) {
    PlainRead r;
    if (s.size() < 4 || s[0] != 0x30) {
        return r;
    }
    const std::size_t size = sizeOf(s);
    std::size_t i = 4;
    while (r.bytes.size() < size) {
        if (i >= s.size()) {
            return r;
        }
        const int flag = s[i++];
        if ((flag & 0x80) != 0) {
            if (i >= s.size()) {
                return r;
            }
            r.blocks.push_back({true, (flag & 0x7F) + 3u});
            r.bytes.insert(r.bytes.end(), (flag & 0x7F) + 3u, s[i++]);
        } else {
            const std::size_t n = (flag & 0x7F) + 1u;
            // Checked for the whole block before the insert, whose iterators must not go past the
            // end of the stream.
            if (i + n > s.size()) {
                return r;
            }
            r.blocks.push_back({false, n});
            r.bytes.insert(r.bytes.end(), s.begin() + static_cast<std::ptrdiff_t>(i),
                           s.begin() + static_cast<std::ptrdiff_t>(i + n));
            i += n;
        }
    }
    r.ok = r.bytes.size() == size;
    return r;
}

// The plainest greedy writer: at each place the longest match at distance 2 ... 4096.
std::size_t greedyLz77Size(const Bytes& d) {
    // Only the size is counted, starting from the four header bytes; no stream is built.
    std::size_t size = 4;
    std::size_t blocks = 0;
    // The loop header counts blocks, one for each flag bit, while i moves in the body by the
    // length of the match or by one literal.
    for (std::size_t i = 0; i < d.size(); ++blocks) {
        std::size_t best = 0;
        // At the first two places no distance is allowed yet, so they come out as literals.
        for (std::size_t dist = 2; dist <= std::min<std::size_t>(4096, i); ++dist) {
            std::size_t n = 0;
            // The match may run on into the bytes being matched, as the reader's copy does, so 20
            // equal bytes take two literals and one reference of 18.
            while (n < 18 && i + n < d.size() && d[i + n - dist] == d[i + n]) {
                ++n;
            }
            best = std::max(best, n);
        }
        // A reference takes two bytes and cannot be shorter than 3, so a match of 1 or 2 goes out
        // as literals.
        if (best >= 3) {
            size += 2;
            i += best;
        } else {
            size += 1;
            ++i;
        }
    }
    // One flag byte for every eight blocks, rounded up. For 40 equal bytes there are 4 literals
    // and 2 references: 4 + 4 + 4 + 1 = 13 bytes.
    return size + (blocks + 7) / 8;
}

// --------------------------------------------- known streams both ways

struct KnownStream {
    // Becomes part of the test's name through the lambda at the end of the table, so it must be
    // unique there and hold only letters, digits and underscores.
    const char* name;
    MapCompression compression;
    Bytes data;
    Bytes stream;
};

class KnownStreams : public ::testing::TestWithParam<KnownStream> {};

// Comparing the packed bytes exactly pins the writer's choices too: a change that packs the same
// data another valid way fails here and needs new streams in the table.
TEST_P(KnownStreams, WriteAndReadEachOther) {
    const KnownStream& c = GetParam();
    EXPECT_EQ(compress(c.compression, c.data), c.stream);
    const Unpacked unpacked = decompress(c.compression, c.stream);
    ASSERT_TRUE(unpacked.ok()) << unpacked.problem;
    EXPECT_EQ(unpacked.bytes, c.data);
    EXPECT_EQ(unpacked.streamBytes, c.stream.size());
}

Bytes literalsOnly() {
    // Nine literals need a second flag byte after the eighth; only its top bit is used, for the
    // 'I'.
    Bytes s{0x10, 9, 0, 0, 0x00};
    const Bytes first = text("ABCDEFGH");
    s.insert(s.end(), first.begin(), first.end());
    return joined(s, {0x00, 'I'});
}

// 16 literals fill two flag bytes exactly: no third flag byte follows.
Bytes sixteenLiterals() {
    const Bytes d = text("0123456789abcdef");
    Bytes s{0x10, 16, 0, 0, 0x00};
    s.insert(s.end(), d.begin(), d.begin() + 8);
    s.push_back(0x00);
    s.insert(s.end(), d.begin() + 8, d.end());
    return s;
}

Bytes runLengthOf(std::initializer_list<Bytes> parts, std::size_t size) {
    // Only two bytes of the size are written and the third is zero, so this serves sizes up to
    // 65535; 129 becomes 81 00 00.
    Bytes s{0x30, static_cast<std::uint8_t>(size & 0xFF), static_cast<std::uint8_t>(size >> 8), 0};
    for (const Bytes& p : parts) {
        s.insert(s.end(), p.begin(), p.end());
    }
    return s;
}

// 129 bytes with no run: 128 literals, the most a block holds, and one more.
Bytes longestLiterals() {
    // The table packs noise(129, 5) as well, so the arguments here and there have to change
    // together.
    const Bytes d = noise(129, 5);
    return runLengthOf({Bytes{0x7F}, Bytes(d.begin(), d.begin() + 128), Bytes{0x00}, Bytes{d.back()}}, 129);
}

// In the LZ77 streams the flag 0x20 marks the third block as a reference and 0x30 the third and
// fourth. F0 01 is 18 bytes from 2 back, so two literals and one such reference make 20. In the
// run-length streams 0x80 is a run of 3 and 0xFF one of 127 + 3 = 130, so 131 equal bytes leave
// one literal over.
INSTANTIATE_TEST_SUITE_P(
    Compression, KnownStreams,
    ::testing::Values(
        KnownStream{"Lz77Empty", MapCompression::Lz77, {}, {0x10, 0, 0, 0}},
        KnownStream{"Lz77LiteralsOnly", MapCompression::Lz77, text("ABCDEFGHI"), literalsOnly()},
        KnownStream{"Lz77SizeFillsTheLastBlock", MapCompression::Lz77, text("0123456789abcdef"), sixteenLiterals()},
        // Never distance 1: two literals, then 6 bytes from 2 back.
        KnownStream{
            "Lz77DistanceTwo", MapCompression::Lz77, text("ABABABAB"), {0x10, 8, 0, 0, 0x20, 'A', 'B', 0x30, 0x01}},
        KnownStream{"Lz77OneByteRepeated",
                    MapCompression::Lz77,
                    repeated('A', 20),
                    {0x10, 20, 0, 0, 0x20, 'A', 'A', 0xF0, 0x01}},
        // The longest reference is 18 bytes: 40 are two literals, two references and
        // two literals, fewer than a reference takes.
        KnownStream{"Lz77LongestReference",
                    MapCompression::Lz77,
                    repeated('Z', 40),
                    {0x10, 40, 0, 0, 0x30, 'Z', 'Z', 0xF0, 0x01, 0xF0, 0x01, 'Z', 'Z'}},
        KnownStream{"RunLengthEmpty", MapCompression::RunLength, {}, {0x30, 0, 0, 0}},
        KnownStream{
            "RunLengthLiteralsOnly", MapCompression::RunLength, text("ABC"), {0x30, 3, 0, 0, 0x02, 'A', 'B', 'C'}},
        KnownStream{"RunLengthShortestRun",
                    MapCompression::RunLength,
                    text("xAAAy"),
                    {0x30, 5, 0, 0, 0x00, 'x', 0x80, 'A', 0x00, 'y'}},
        KnownStream{"RunLengthLongestRun", MapCompression::RunLength, repeated(7, 130), {0x30, 130, 0, 0, 0xFF, 7}},
        KnownStream{"RunLengthLongestRunAndOneMore",
                    MapCompression::RunLength,
                    repeated(7, 131),
                    {0x30, 131, 0, 0, 0xFF, 7, 0x00, 7}},
        KnownStream{"RunLengthLongestLiterals", MapCompression::RunLength, noise(129, 5), longestLiterals()}),
    [](const auto& info) { return std::string(info.param.name); });

// A reference 4096 bytes back, the farthest there is, read from a stream made by
// hand and found by the writer when nothing nearer matches.
TEST(Compression, Lz77ReachesBackItsWholeWindow) {
    Bytes stream{0x10, 0x03, 0x10, 0x00}; // 4099 bytes
    const Bytes start = noise(4096, 11);
    // The 4096 bytes make 512 groups of eight literals, each behind a zero flag byte, so the
    // reference that follows begins with a flag byte of its own.
    for (std::size_t i = 0; i < start.size(); i += 8) {
        stream.push_back(0x00);
        stream.insert(stream.end(), start.begin() + static_cast<std::ptrdiff_t>(i),
                      start.begin() + static_cast<std::ptrdiff_t>(i + 8));
    }
    stream.insert(stream.end(), {0x80, 0x0F, 0xFF}); // 3 bytes from 4096 back
    const Unpacked unpacked = decompressLz77(stream);
    ASSERT_TRUE(unpacked.ok()) << unpacked.problem;
    EXPECT_EQ(unpacked.bytes, joined(start, Bytes(start.begin(), start.begin() + 3)));

    // Now the writer has to find the match: the last 18 bytes repeat the first 18, exactly 4096
    // back. A search window one byte shorter would miss it.
    const Bytes data = joined(start, Bytes(start.begin(), start.begin() + 18));
    const PlainRead read = readLz77(compressLz77(data));
    ASSERT_TRUE(read.ok);
    EXPECT_EQ(read.bytes, data);
    ASSERT_FALSE(read.references.empty());
    EXPECT_EQ(read.references.back().distance, 4096u);
    EXPECT_EQ(read.references.back().length, 18u);
}

// --------------------------------------------- damaged streams

struct DamagedStream {
    const char* name;
    MapCompression compression;
    Bytes stream;
    MessageKind problem;
    // The most bytes a header may announce. Cases that leave it out get the library's own limit.
    std::size_t largest = kLargestUnpacked;
};

class DamagedStreams : public ::testing::TestWithParam<DamagedStream> {};

// The bytes must be empty even when the fault comes late: "Lz77EndsInLiterals" has two good
// literals before it stops, and they must not be handed out.
TEST_P(DamagedStreams, SayWhyAndGiveNothing) {
    const DamagedStream& c = GetParam();
    const Unpacked unpacked = decompress(c.compression, c.stream, c.largest);
    EXPECT_EQ(unpacked.problem.kind(), c.problem) << unpacked.problem;
    EXPECT_TRUE(unpacked.bytes.empty());
}

// Each stream has one fault, so the problem expected is not in doubt. In the raw map, flag 0x11
// calls for three literals, which use up the data, and then a reference that is not there. 0x40
// asks for 2 back with one byte written. The header 01 00 02 announces 131073 bytes, one more than
// the 131072 allowed in that case.
INSTANTIATE_TEST_SUITE_P(
    Compression, DamagedStreams,
    ::testing::Values(
        DamagedStream{"Lz77NoHeader", MapCompression::Lz77, {0x10, 4, 0}, MessageKind::StreamNoHeader},
        DamagedStream{"Lz77OtherType", MapCompression::Lz77, {0x30, 4, 0, 0, 0x83, 'A'}, MessageKind::StreamWrongType},
        // A raw map that begins 10 00 10 00 ("4096 bytes") and goes on as tiles.
        DamagedStream{"Lz77RawMapLookingLikeAHeader",
                      MapCompression::Lz77,
                      {0x10, 0x00, 0x10, 0x00, 0x11, 0x00, 0x12, 0x00},
                      MessageKind::StreamTruncated},
        DamagedStream{
            "Lz77EndsInLiterals", MapCompression::Lz77, {0x10, 5, 0, 0, 0x00, 'A', 'B'}, MessageKind::StreamTruncated},
        DamagedStream{"Lz77EndsBeforeAFlag",
                      MapCompression::Lz77,
                      {0x10, 9, 0, 0, 0x00, 1, 2, 3, 4, 5, 6, 7, 8},
                      MessageKind::StreamTruncated},
        DamagedStream{"Lz77EndsInAReference",
                      MapCompression::Lz77,
                      {0x10, 5, 0, 0, 0x20, 'A', 'B', 0x30},
                      MessageKind::StreamTruncated},
        DamagedStream{"Lz77ReferenceBeforeTheStart",
                      MapCompression::Lz77,
                      {0x10, 5, 0, 0, 0x40, 'A', 0x00, 0x01},
                      MessageKind::StreamReferenceBeforeStart},
        DamagedStream{"Lz77ReferenceRunsPastTheSize",
                      MapCompression::Lz77,
                      {0x10, 4, 0, 0, 0x20, 'A', 'B', 0xF0, 0x01},
                      MessageKind::StreamRunsPast},
        DamagedStream{"Lz77LargerThanAnyMap",
                      MapCompression::Lz77,
                      {0x10, 0x01, 0x00, 0x02, 0x00},
                      MessageKind::StreamTooLarge,
                      131072},
        DamagedStream{
            "RunLengthOtherType", MapCompression::RunLength, {0x10, 1, 0, 0, 0x00, 'A'}, MessageKind::StreamWrongType},
        DamagedStream{"RunLengthEndsInLiterals",
                      MapCompression::RunLength,
                      {0x30, 5, 0, 0, 0x04, 'A', 'B'},
                      MessageKind::StreamTruncated},
        DamagedStream{"RunLengthEndsBeforeTheRunsByte",
                      MapCompression::RunLength,
                      {0x30, 5, 0, 0, 0x82},
                      MessageKind::StreamTruncated},
        DamagedStream{"RunLengthRunPastTheSize",
                      MapCompression::RunLength,
                      {0x30, 2, 0, 0, 0x80, 'A'},
                      MessageKind::StreamRunsPast},
        DamagedStream{"RunLengthLiteralsPastTheSize",
                      MapCompression::RunLength,
                      {0x30, 1, 0, 0, 0x01, 'A', 'B'},
                      MessageKind::StreamRunsPast}),
    [](const auto& info) { return std::string(info.param.name); });

// --------------------------------------------- the writers on many kinds of data

struct Sample {
    // Printed when a check fails, since all samples run inside one test.
    const char* name;
    Bytes data;
};

std::vector<Sample> samples() {
    return {{"Empty", {}},
            {"OneByte", {0x42}},
            {"TwoBytes", {0x42, 0x42}},
            {"Zeros", repeated(0, 8192)},
            {"Noise", noise(5000, 3)},
            {"MapLike64x64", mapLike()},
            {"Alternating",
             [] {
                 Bytes b;
                 for (int i = 0; i < 3000; ++i) {
                     // Every other byte is 0x11 and those between go 0, 1, 2, so the data repeats
                     // every 6 bytes and never has two equal bytes side by side.
                     b.push_back(static_cast<std::uint8_t>(i % 2 == 0 ? 0x11 : (i / 2) % 3));
                 }
                 return b;
             }()},
            {"RunsAroundTheLimits", [] {
                 Bytes b;
                 // A run holds at most 130 bytes, so 131 and 132 leave one or two over, 133 leaves
                 // the shortest run, 260 is exactly two runs and 261 one byte more. The value is n
                 // cut to a byte (260 gives 4), and none equals the 0xEE that keeps the runs
                 // apart.
                 for (const std::size_t n : {1u, 2u, 3u, 129u, 130u, 131u, 132u, 133u, 260u, 261u}) {
                     b.insert(b.end(), n, static_cast<std::uint8_t>(n));
                     b.push_back(0xEE);
                 }
                 return b;
             }()}};
}

// Every stream the LZ77 writer makes is read back by the plain reader to the same
// bytes, refers never to the byte just before, and is no longer than the plain
// greedy writer's.
TEST(Compression, Lz77WriterIsReadByThePlainReaderAndBeatsNoGreedySearch) {
    for (const Sample& s : samples()) {
        const Bytes stream = compressLz77(s.data);
        // The plain reader comes before the library's own, which could agree with the writer on a
        // wrong format.
        const PlainRead read = readLz77(stream);
        ASSERT_TRUE(read.ok) << s.name;
        EXPECT_EQ(read.bytes, s.data) << s.name;
        EXPECT_EQ(read.references.end(), std::find_if(read.references.begin(), read.references.end(),
                                                      [](const Reference& r) { return r.distance < 2; }))
            << s.name << ": a reference to the byte just before";
        EXPECT_LE(stream.size(), greedyLz77Size(s.data)) << s.name;
        const Unpacked unpacked = decompressLz77(stream);
        ASSERT_TRUE(unpacked.ok()) << s.name;
        EXPECT_EQ(unpacked.bytes, s.data) << s.name;
    }
}

// The run-length writer's streams read back to the same bytes, and no three equal
// bytes in a row are left as literals.
TEST(Compression, RunLengthWriterIsReadByThePlainReaderAndLeavesNoRunAsLiterals) {
    for (const Sample& s : samples()) {
        const Bytes stream = compressRunLength(s.data);
        const PlainRead read = readRunLength(stream);
        ASSERT_TRUE(read.ok) << s.name;
        EXPECT_EQ(read.bytes, s.data) << s.name;
        // Where the current block starts in the data; it moves past runs as well, or later
        // literals would be compared at the wrong place.
        std::size_t at = 0;
        for (const auto& [run, length] : read.blocks) {
            // Looks at each three neighbours that lie wholly in this literal block: for 5 literals
            // from 10 on, i goes from 10 to 12. Runs skip the loop through !run.
            for (std::size_t i = at; !run && i + 2 < at + length; ++i) {
                EXPECT_FALSE(s.data[i] == s.data[i + 1] && s.data[i] == s.data[i + 2])
                    << s.name << ": a run left as literals at " << i;
            }
            at += length;
        }
        const Unpacked unpacked = decompressRunLength(stream);
        ASSERT_TRUE(unpacked.ok()) << s.name;
        EXPECT_EQ(unpacked.bytes, s.data) << s.name;
    }
}

// A stream padded to a word, as games keep it, reads the same; it says where it ended.
TEST(Compression, BytesAfterTheStreamAreLeftAlone) {
    const Bytes stream = compressLz77(mapLike());
    const Unpacked unpacked = decompressLz77(joined(stream, {0, 0, 0}));
    ASSERT_TRUE(unpacked.ok());
    EXPECT_EQ(unpacked.bytes, mapLike());
    // The three added zeros are not counted, so a caller can tell where the stream stops and the
    // padding begins.
    EXPECT_EQ(unpacked.streamBytes, stream.size());
}

// Only the ending of the last path component counts, in either case: a folder called "maps.lz"
// says nothing, nor does a file called just ".lz", and "lzz" is not taken for "lz".
TEST(Compression, TheNameSaysTheCompression) {
    const std::vector<std::pair<const char*, MapCompression>> cases{{"glitter_map.bin.lz", MapCompression::Lz77},
                                                                    {"/maps/TITLE.LZ", MapCompression::Lz77},
                                                                    {"a.Rl", MapCompression::RunLength},
                                                                    {"map.raw", MapCompression::None},
                                                                    {"map.bin", MapCompression::None},
                                                                    {"/maps.lz/map", MapCompression::None},
                                                                    {".lz", MapCompression::None},
                                                                    {"map.lzz", MapCompression::None}};
    for (const auto& [name, compression] : cases) {
        EXPECT_EQ(compressionNamedBy(name), compression) << name;
    }
}

} // namespace
} // namespace quendrel
