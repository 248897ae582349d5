#include "mapfile/modbytefile.h"

#include "toolkit/atomicfile.h"
#include "toolkit/files.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <string>

namespace quendrel {

namespace {

// The one open file. Contiguous writes gather in `pending` so that writing a
// map two bytes at a time costs one system call per buffer, not per cell.
struct Channel {
    AtomicFile file;
    // Once this is nonzero, flushes write nothing more and later writes return it at once.
    int error = 0;
    long long pendingOffset = 0; // 0-based file offset of pending[0]
    std::vector<std::uint8_t> pending;
};

Channel g_channel;

// Puts the channel back to free, dropping whatever new file it still holds.
void resetChannel() {
    g_channel.file.abandon();
    g_channel.error = 0;
    g_channel.pendingOffset = 0;
    g_channel.pending.clear();
}

constexpr std::size_t kFlushSize = 64 * 1024;

// Moves the offset past the flushed bytes so the next contiguous write still matches. After 65536
// bytes from offset 0, pendingOffset is 65536, which is where position 65537 continues. The buffer
// is emptied even on an error.
int flushPending() {
    Channel& ch = g_channel;
    if (ch.error == 0 && !ch.pending.empty()) {
        ch.error = ch.file.writeAt(ch.pendingOffset, ch.pending.data(), ch.pending.size());
    }
    ch.pendingOffset += static_cast<long long>(ch.pending.size());
    ch.pending.clear();
    return ch.error;
}

} // namespace

// A second open gets EBUSY and leaves the session in progress untouched.
int OpenByteFile(const std::string& path) {
    if (g_channel.file.isOpen()) {
        return EBUSY;
    }
    if (path.empty()) {
        return ENOENT;
    }
    resetChannel();
    return g_channel.file.open(path);
}

// Positions count from 1, so position 1 is file offset 0.
int WriteBytesAt(std::int64_t position, std::span<const std::uint8_t> bytes) {
    Channel& ch = g_channel;
    if (!ch.file.isOpen()) {
        return EBADF;
    }
    if (ch.error != 0) {
        return ch.error;
    }
    if (position < 1) {
        return EINVAL;
    }
    const long long offset = position - 1;
    // With two bytes pending at offset 0, position 3 is offset 2 and joins them, while position 11
    // flushes first and starts a new run at offset 10. Flushing before a jump also keeps
    // overlapping writes in call order.
    if (offset != ch.pendingOffset + static_cast<long long>(ch.pending.size())) {
        if (flushPending() != 0) {
            return ch.error;
        }
        ch.pendingOffset = offset;
    }
    ch.pending.insert(ch.pending.end(), bytes.begin(), bytes.end());
    if (ch.pending.size() >= kFlushSize) {
        return flushPending();
    }
    return 0;
}

// The result must be checked, as the last flush and the commit both happen here. The error is
// copied out before the reset clears it.
int CloseByteFile() {
    Channel& ch = g_channel;
    if (!ch.file.isOpen()) {
        return EBADF;
    }
    flushPending();
    if (ch.error == 0) {
        ch.error = ch.file.commit();
    }
    const int error = ch.error;
    resetChannel();
    return error;
}

void AbandonByteFile() { resetChannel(); }

int ReadByteFile(const std::string& path, std::vector<std::uint8_t>& bytes, std::size_t maxBytes) {
    return readRegularFile(path, bytes, maxBytes);
}

} // namespace quendrel
