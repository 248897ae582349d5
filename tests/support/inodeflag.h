#pragma once

#include <fcntl.h>
#include <linux/fs.h>
#include <string>
#include <sys/ioctl.h>
#include <unistd.h>

namespace quendrel::testing {

// Sets one inode flag on a file or folder for as long as it lives, as chattr +a
// (FS_APPEND_FL) or +i (FS_IMMUTABLE_FL) does, and clears it again so that the
// scratch folder can be removed. Only root may set these flags, and not every file
// system keeps them: isSet() says whether it took.
class InodeFlag {
public:
    InodeFlag(const std::string& path, int flag) : m_path(path), m_flag(flag) { m_set = change(true); }
    ~InodeFlag() {
        if (m_set) {
            change(false);
        }
    }
    InodeFlag(const InodeFlag&) = delete;
    InodeFlag& operator=(const InodeFlag&) = delete;

    bool isSet() const { return m_set; }

private:
    bool change(bool on) const {
        const int fd = ::open(m_path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
        if (fd < 0) {
            return false;
        }
        int flags = 0;
        bool done = ::ioctl(fd, FS_IOC_GETFLAGS, &flags) == 0;
        if (done) {
            flags = on ? flags | m_flag : flags & ~m_flag;
            done = ::ioctl(fd, FS_IOC_SETFLAGS, &flags) == 0;
        }
        ::close(fd);
        return done;
    }

    std::string m_path;
    int m_flag;
    bool m_set = false;
};

} // namespace quendrel::testing
