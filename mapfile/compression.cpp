#include "mapfile/compression.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cctype>
#include <cstdio>
#include <cstring>
#include <string>

namespace quendrel {

namespace {

constexpr std::size_t kHeaderBytes = 4;
constexpr std::size_t kWindow = 4096;
constexpr std::size_t kShortestMatch = 3;
constexpr std::size_t kLongestMatch = 18;
// A reference to the byte just before would read a half-word the VRAM routine has not written yet.
constexpr std::size_t kNearestSafe = 2;
constexpr std::size_t kShortestRun = 3;
constexpr std::size_t kLongestRun = 130;
constexpr std::size_t kLongestLiterals = 128;

using K = MessageKind;

// "0x10": a byte as a format's documentation writes it.
std::string byteText(std::uint8_t b) {
    std::array<char, 8> text{};
    std::snprintf(text.data(), text.size(), "0x%02X", b);
    return text.data();
}

// Reads the header; the size it announces, or a problem in `out`.
std::size_t readHeader(std::span<const std::uint8_t> stream, std::uint8_t type, std::string_view name,
                       std::size_t largest, Unpacked& out) {
    if (stream.size() < kHeaderBytes) {
        out.problem = Message(K::StreamNoHeader, {std::string(name), stream.size()});
        return 0;
    }
    if (stream[0] != type) {
        out.problem = Message(K::StreamWrongType, {std::string(name), byteText(stream[0]), byteText(type)});
        return 0;
    }
    const std::size_t size = stream[1] | (stream[2] << 8) | (static_cast<std::size_t>(stream[3]) << 16);
    if (size > largest) {
        out.problem = Message(K::StreamTooLarge, {std::string(name), size, largest});
    }
    return size;
}

// A damaged stream gives no data, only the reason.
Unpacked damaged(Message problem) {
    Unpacked out;
    out.problem = std::move(problem);
    return out;
}

Message truncated(std::string_view name, std::size_t got, std::size_t size) {
    return Message(K::StreamTruncated, {std::string(name), got, size});
}

Message runsPast(std::string_view name, std::size_t at, std::size_t size) {
    return Message(K::StreamRunsPast, {std::string(name), at, size});
}

void putHeader(std::vector<std::uint8_t>& out, std::uint8_t type, std::size_t size) {
    out.push_back(type);
    out.push_back(static_cast<std::uint8_t>(size & 0xFF));
    out.push_back(static_cast<std::uint8_t>((size >> 8) & 0xFF));
    out.push_back(static_cast<std::uint8_t>((size >> 16) & 0xFF));
}

// The places of the last 4 KiB whose first `Prefix` bytes hash alike, newest
// first. Every place joins, in order, so a chain holds every earlier place that
// begins with the same `Prefix` bytes, and a few that only hash the same.
template <std::size_t Prefix, unsigned HashBits> class PrefixChain {
public:
    static_assert(Prefix == 3 || Prefix == 8);
    static_assert((kWindow & (kWindow - 1)) == 0);
    static constexpr std::uint32_t kNone = 0xFFFFFFFF;
    static constexpr std::size_t kPrefix = Prefix;

    PrefixChain() { m_head.fill(kNone); }

    std::uint32_t newest(const std::uint8_t* here) const { return m_head[hash(here)]; }
    // The place before `from` in its chain, while `from` is in the window.
    std::uint32_t before(std::uint32_t from) const { return m_previous[from & (kWindow - 1)]; }

    void add(const std::uint8_t* here, std::uint32_t at) {
        const std::uint32_t h = hash(here);
        m_previous[at & (kWindow - 1)] = m_head[h];
        m_head[h] = at;
    }

private:
    static std::uint32_t hash(const std::uint8_t* here) {
        std::uint64_t v = 0;
        if constexpr (Prefix == 8) {
            std::memcpy(&v, here, 8); // one load
        } else {
            v = here[0] | (here[1] << 8) | (static_cast<std::uint32_t>(here[2]) << 16);
        }
        return static_cast<std::uint32_t>((v * 0x9E3779B97F4A7C15ull) >> (64 - HashBits));
    }

    std::array<std::uint32_t, std::size_t{1} << HashBits> m_head;
    // The place before, in the same chain, of each of the last 4096 places.
    std::array<std::uint32_t, kWindow> m_previous;
};

// The longest earlier match at each place, at distance 2 ... 4096. Places are kept
// in two chains, by their first 8 and their first 3 bytes. A match of 8 bytes or
// more begins with the same 8 bytes, so it is on the 8-byte chain; the 3-byte
// chain, much longer where short matches abound (a ground of a few tiles), is
// walked only when that chain has none, and then only for a match of up to 7.
// A match of the longest length there can be ends the search.
class MatchFinder {
public:
    explicit MatchFinder(std::span<const std::uint8_t> data) : m_data(data) {}

    struct Match {
        std::size_t length = 0;
        std::size_t distance = 0;
    };

    Match longestAt(std::size_t at) const {
        Match best;
        if (at + kShortestMatch > m_data.size()) {
            return best;
        }
        std::size_t most = std::min(kLongestMatch, m_data.size() - at);
        if (most >= LongChain::kPrefix) {
            search(m_long, at, most, best);
            if (best.length >= LongChain::kPrefix) {
                return best;
            }
            most = LongChain::kPrefix - 1;
        }
        if (best.length < most) {
            search(m_short, at, most, best);
        }
        return best.length >= kShortestMatch ? best : Match{};
    }

    // The place joins its chains; every place must, in order, for the longest match to be found.
    void add(std::size_t at) {
        const std::size_t left = m_data.size() - at;
        const auto place = static_cast<std::uint32_t>(at);
        if (left >= LongChain::kPrefix) {
            m_long.add(m_data.data() + at, place);
        }
        if (left >= ShortChain::kPrefix) {
            m_short.add(m_data.data() + at, place);
        }
    }

private:
    using LongChain = PrefixChain<8, 13>;
    using ShortChain = PrefixChain<3, 13>;

    // Improves `best` with the places of `chain`, up to `most` bytes.
    template <class Chain> void search(const Chain& chain, std::size_t at, std::size_t most, Match& best) const {
        const std::uint8_t* here = m_data.data() + at;
        std::uint32_t from = chain.newest(here);
        // Only the newest place of a chain can be the byte just before.
        if (from != Chain::kNone && at - from < kNearestSafe) {
            from = chain.before(from);
        }
        for (; from != Chain::kNone; from = chain.before(from)) {
            const std::size_t distance = at - from;
            if (distance > kWindow) {
                return;
            }
            const std::uint8_t* there = m_data.data() + from;
            // The four bytes up to the one past the best length first: a longer
            // match must hold them, and most candidates fail there.
            if (best.length >= 3 ? !sameWord(there + best.length - 3, here + best.length - 3)
                                 : there[best.length] != here[best.length]) {
                continue;
            }
            const std::size_t length = matchLength(there, here, most);
            if (length > best.length) {
                best = {length, distance};
                if (length == most) {
                    return;
                }
            }
        }
    }

    static bool sameWord(const std::uint8_t* a, const std::uint8_t* b) {
        std::uint32_t x = 0;
        std::uint32_t y = 0;
        std::memcpy(&x, a, 4);
        std::memcpy(&y, b, 4);
        return x == y;
    }

    // How many bytes from the start `a` and `b` share, up to `most`; eight at a
    // time while at least eight are left.
    static std::size_t matchLength(const std::uint8_t* a, const std::uint8_t* b, std::size_t most) {
        std::size_t n = 0;
        // The lowest differing byte of a little-endian word is its first in memory.
        for (; std::endian::native == std::endian::little && n + 8 <= most; n += 8) {
            std::uint64_t x = 0;
            std::uint64_t y = 0;
            std::memcpy(&x, a + n, 8);
            std::memcpy(&y, b + n, 8);
            if (x != y) {
                return n + static_cast<std::size_t>(__builtin_ctzll(x ^ y)) / 8;
            }
        }
        while (n < most && a[n] == b[n]) {
            ++n;
        }
        return n;
    }

    std::span<const std::uint8_t> m_data;
    LongChain m_long;
    ShortChain m_short;
};

} // namespace

Unpacked decompressLz77(std::span<const std::uint8_t> stream, std::size_t largest) {
    constexpr std::string_view name = compressionName(MapCompression::Lz77);
    Unpacked out;
    const std::size_t size = readHeader(stream, kLz77Header, name, largest, out);
    if (!out.ok()) {
        return out;
    }
    const std::size_t end = stream.size();
    // A stream byte gives at most 9 bytes (a reference of two gives 18), so a short
    // stream announcing much costs no more than it could give. Room past the end,
    // so that a reference is copied in whole words: what a copy writes past its
    // length, the next blocks write over.
    out.bytes.resize(std::min(size, 9 * (end - kHeaderBytes)) + kLongestMatch + 8);
    std::uint8_t* const begin = out.bytes.data();
    std::size_t written = 0;
    std::size_t at = kHeaderBytes;
    while (written < size) {
        if (at >= end) {
            return damaged(truncated(name, written, size));
        }
        const std::uint8_t flags = stream[at++];
        for (int bit = 7; bit >= 0 && written < size; --bit) {
            if ((flags & (1u << bit)) == 0) {
                if (at >= end) {
                    return damaged(truncated(name, written, size));
                }
                begin[written++] = stream[at++];
                continue;
            }
            if (at + 1 >= end) {
                return damaged(truncated(name, written, size));
            }
            const std::size_t length = (stream[at] >> 4) + kShortestMatch;
            const std::size_t distance = (((stream[at] & 0x0F) << 8) | stream[at + 1]) + 1;
            if (distance > written) {
                return damaged(Message(K::StreamReferenceBeforeStart, {std::string(name), at, distance, written}));
            }
            if (length > size - written) {
                return damaged(runsPast(name, at, size));
            }
            at += 2;
            std::uint8_t* to = begin + written;
            const std::uint8_t* from = to - distance;
            if (distance >= kLongestMatch) {
                std::memcpy(to, from, kLongestMatch);
            } else if (distance >= 8) {
                // Eight bytes at a time read only bytes written before them.
                for (std::size_t i = 0; i < length; i += 8) {
                    std::memcpy(to + i, from + i, 8);
                }
            } else {
                // A nearer copy repeats what it has just written, byte by byte.
                for (std::size_t i = 0; i < length; ++i) {
                    to[i] = from[i];
                }
            }
            written += length;
        }
    }
    out.bytes.resize(size);
    out.streamBytes = at;
    return out;
}

Unpacked decompressRunLength(std::span<const std::uint8_t> stream, std::size_t largest) {
    constexpr std::string_view name = compressionName(MapCompression::RunLength);
    Unpacked out;
    const std::size_t size = readHeader(stream, kRunLengthHeader, name, largest, out);
    if (!out.ok()) {
        return out;
    }
    const std::size_t end = stream.size();
    // A stream byte gives at most 65 bytes (a run of two gives 130).
    out.bytes.resize(std::min(size, 65 * (end - kHeaderBytes)));
    std::size_t written = 0;
    std::size_t at = kHeaderBytes;
    while (written < size) {
        if (at >= end) {
            return damaged(truncated(name, written, size));
        }
        const std::size_t flagAt = at;
        const std::uint8_t flag = stream[at++];
        const bool run = (flag & 0x80) != 0;
        const std::size_t length = (flag & 0x7F) + (run ? kShortestRun : 1);
        if (length > size - written) {
            return damaged(runsPast(name, flagAt, size));
        }
        if (run) {
            if (at >= end) {
                return damaged(truncated(name, written, size));
            }
            std::fill_n(out.bytes.begin() + static_cast<std::ptrdiff_t>(written), length, stream[at++]);
        } else {
            if (end - at < length) {
                const std::size_t got = written + (end - at);
                return damaged(truncated(name, got, size));
            }
            std::copy_n(stream.begin() + static_cast<std::ptrdiff_t>(at), length,
                        out.bytes.begin() + static_cast<std::ptrdiff_t>(written));
            at += length;
        }
        written += length;
    }
    out.streamBytes = at;
    return out;
}

Unpacked decompress(MapCompression compression, std::span<const std::uint8_t> stream, std::size_t largest) {
    switch (compression) {
    case MapCompression::Lz77:
        return decompressLz77(stream, largest);
    case MapCompression::RunLength:
        return decompressRunLength(stream, largest);
    case MapCompression::None:
        break;
    }
    Unpacked out;
    out.bytes.assign(stream.begin(), stream.end());
    out.streamBytes = stream.size();
    return out;
}

std::vector<std::uint8_t> compressLz77(std::span<const std::uint8_t> data) {
    std::vector<std::uint8_t> out;
    out.reserve(kHeaderBytes + data.size() + data.size() / 8 + 1);
    putHeader(out, kLz77Header, data.size());
    MatchFinder finder(data);
    std::size_t at = 0;
    while (at < data.size()) {
        const std::size_t flagAt = out.size();
        out.push_back(0);
        for (int bit = 7; bit >= 0 && at < data.size(); --bit) {
            const MatchFinder::Match match = finder.longestAt(at);
            if (match.length == 0) {
                out.push_back(data[at]);
                finder.add(at++);
                continue;
            }
            out[flagAt] |= static_cast<std::uint8_t>(1u << bit);
            const std::size_t length = match.length - kShortestMatch;
            const std::size_t distance = match.distance - 1;
            out.push_back(static_cast<std::uint8_t>((length << 4) | (distance >> 8)));
            out.push_back(static_cast<std::uint8_t>(distance & 0xFF));
            for (const std::size_t stop = at + match.length; at < stop;) {
                finder.add(at++);
            }
        }
    }
    return out;
}

std::vector<std::uint8_t> compressRunLength(std::span<const std::uint8_t> data) {
    std::vector<std::uint8_t> out;
    out.reserve(kHeaderBytes + data.size() + data.size() / kLongestLiterals + 1);
    putHeader(out, kRunLengthHeader, data.size());
    std::size_t literalsFrom = 0; // the literals not written yet begin here
    const auto flushLiterals = [&](std::size_t upTo) {
        while (literalsFrom < upTo) {
            const std::size_t n = std::min(kLongestLiterals, upTo - literalsFrom);
            out.push_back(static_cast<std::uint8_t>(n - 1));
            out.insert(out.end(), data.begin() + static_cast<std::ptrdiff_t>(literalsFrom),
                       data.begin() + static_cast<std::ptrdiff_t>(literalsFrom + n));
            literalsFrom += n;
        }
    };
    std::size_t at = 0;
    while (at < data.size()) {
        std::size_t run = 1;
        while (at + run < data.size() && run < kLongestRun && data[at + run] == data[at]) {
            ++run;
        }
        if (run < kShortestRun) {
            at += run;
            continue;
        }
        flushLiterals(at);
        out.push_back(static_cast<std::uint8_t>(0x80 | (run - kShortestRun)));
        out.push_back(data[at]);
        at += run;
        literalsFrom = at;
    }
    flushLiterals(data.size());
    return out;
}

std::vector<std::uint8_t> compress(MapCompression compression, std::span<const std::uint8_t> data) {
    switch (compression) {
    case MapCompression::Lz77:
        return compressLz77(data);
    case MapCompression::RunLength:
        return compressRunLength(data);
    case MapCompression::None:
        break;
    }
    return {data.begin(), data.end()};
}

std::string_view compressionExtension(MapCompression compression) {
    switch (compression) {
    case MapCompression::Lz77:
        return "lz";
    case MapCompression::RunLength:
        return "rl";
    case MapCompression::None:
        break;
    }
    return {};
}

MapCompression compressionNamedBy(std::string_view path) {
    const std::size_t slash = path.find_last_of('/');
    const std::string_view name = slash == std::string_view::npos ? path : path.substr(slash + 1);
    const std::size_t dot = name.find_last_of('.');
    if (dot == std::string_view::npos || dot == 0) {
        return MapCompression::None;
    }
    std::string extension(name.substr(dot + 1));
    std::transform(extension.begin(), extension.end(), extension.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    for (const MapCompression c : {MapCompression::Lz77, MapCompression::RunLength}) {
        if (extension == compressionExtension(c)) {
            return c;
        }
    }
    return MapCompression::None;
}

std::size_t largestStream(MapCompression compression, std::size_t unpacked) {
    switch (compression) {
    case MapCompression::Lz77:
        // Every byte a literal, and a flag byte for each eight.
        return kHeaderBytes + unpacked + (unpacked + 7) / 8;
    case MapCompression::RunLength:
        // Every block one literal: a flag byte for each byte.
        return kHeaderBytes + 2 * unpacked;
    case MapCompression::None:
        break;
    }
    return unpacked;
}

} // namespace quendrel
