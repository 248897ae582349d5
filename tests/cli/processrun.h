#pragma once

#include <cerrno>
#include <poll.h>
#include <string>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

namespace quendrel::testing {

// What a program run as a process printed and how it ended.
struct ProcessResult {
    int status = -1; // the exit status, or -1 when it did not exit normally
    std::string out;
    std::string err;
    long peakKiB = 0; // the most memory it held at once (resident), in KiB
};

// Runs `program` with `arguments` in `folder` and waits for it, with the
// environment of this process less every variable that names a display or a Qt
// platform: what runs here runs without a screen whatever the caller's session.
// The variables that choose a language are left out too, so that the program
// speaks Italian whatever the caller's locale, unless `locale` sets them
// ("LANG=en_US.UTF-8").
inline ProcessResult runProcess(const std::string& program, const std::vector<std::string>& arguments,
                                const std::string& folder, const std::vector<std::string>& locale = {}) {
    std::vector<std::string> environment;
    for (char** e = environ; *e != nullptr; ++e) {
        const std::string entry = *e;
        bool kept = true;
        for (const char* name :
             {"DISPLAY=", "WAYLAND_DISPLAY=", "QT_QPA_PLATFORM=", "LANGUAGE=", "LC_ALL=", "LC_MESSAGES=", "LANG="}) {
            kept = kept && !entry.starts_with(name);
        }
        if (kept) {
            environment.push_back(entry);
        }
    }
    environment.insert(environment.end(), locale.begin(), locale.end());
    std::vector<char*> env;
    for (std::string& e : environment) {
        env.push_back(e.data());
    }
    env.push_back(nullptr);
    std::vector<std::string> words{program};
    words.insert(words.end(), arguments.begin(), arguments.end());
    std::vector<char*> argv;
    for (std::string& w : words) {
        argv.push_back(w.data());
    }
    argv.push_back(nullptr);

    int out[2];
    int err[2];
    ProcessResult result;
    if (::pipe(out) != 0 || ::pipe(err) != 0) {
        return result;
    }
    const pid_t child = ::fork();
    if (child < 0) {
        for (const int fd : {out[0], out[1], err[0], err[1]}) {
            ::close(fd);
        }
        return result;
    }
    if (child == 0) {
        ::dup2(out[1], 1);
        ::dup2(err[1], 2);
        ::close(out[0]);
        ::close(err[0]);
        if (::chdir(folder.c_str()) == 0) {
            ::execve(program.c_str(), argv.data(), env.data());
        }
        ::_exit(127);
    }
    ::close(out[1]);
    ::close(err[1]);
    pollfd fds[2] = {{out[0], POLLIN, 0}, {err[0], POLLIN, 0}};
    std::string* texts[2] = {&result.out, &result.err};
    int open = 2;
    while (open > 0 && ::poll(fds, 2, -1) >= 0) {
        for (int i = 0; i < 2; ++i) {
            if (fds[i].fd < 0 || fds[i].revents == 0) {
                continue;
            }
            char buffer[4096];
            const ssize_t n = ::read(fds[i].fd, buffer, sizeof buffer);
            if (n > 0) {
                texts[i]->append(buffer, static_cast<std::size_t>(n));
            } else if (n == 0 || errno != EINTR) {
                ::close(fds[i].fd);
                fds[i].fd = -1;
                --open;
            }
        }
    }
    int status = 0;
    rusage usage{};
    if (child > 0 && ::wait4(child, &status, 0, &usage) == child && WIFEXITED(status)) {
        result.status = WEXITSTATUS(status);
        result.peakKiB = usage.ru_maxrss;
    }
    return result;
}

} // namespace quendrel::testing
