// "Apri TileMap" reads only regular files: a named pipe must not freeze the window
// waiting for a writer, and a device is no map, whatever link leads to it.
#include "mapfile/rawfile.h"
#include "tests/mapfile/mapfilefixture.h"
#include "tests/support/messagetexts.h"

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <fcntl.h>
#include <mutex>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>

namespace quendrel {
namespace {

// Opens the pipe for writing if the load is still waiting after a few seconds, so
// that a loader that blocks fails the test instead of hanging it.
class PipeWatchdog {
public:
    explicit PipeWatchdog(std::string pipe)
        : m_thread([this, pipe = std::move(pipe)] {
              std::unique_lock lock(m_mutex);
              if (!m_done.wait_for(lock, std::chrono::seconds(5), [this] { return m_finished; })) {
                  const int fd = ::open(pipe.c_str(), O_WRONLY | O_NONBLOCK);
                  if (fd >= 0) {
                      m_hadToUnblock = true;
                      ::close(fd);
                  }
              }
          }) {}
    ~PipeWatchdog() { finish(); }

    // The load returned; true when it only did because the watchdog wrote.
    bool finish() {
        {
            std::lock_guard lock(m_mutex);
            m_finished = true;
        }
        m_done.notify_all();
        if (m_thread.joinable()) {
            m_thread.join();
        }
        return m_hadToUnblock;
    }

private:
    std::mutex m_mutex;
    std::condition_variable m_done;
    bool m_finished = false;
    std::atomic<bool> m_hadToUnblock{false};
    std::thread m_thread;
};

TEST(RawFileLoadSpecial, PipesAndDevicesAreUnreadableFilesAndNothingChanges) {
    testing::ScratchFolder folder;
    ASSERT_TRUE(folder.valid());
    const std::string pipe = folder.file("pipe.raw");
    ASSERT_EQ(::mkfifo(pipe.c_str(), 0600), 0);
    ASSERT_EQ(::symlink("/dev/zero", folder.file("zero.raw").c_str()), 0);
    ASSERT_EQ(::symlink("pipe.raw", folder.file("to-pipe.raw").c_str()), 0);
    const std::string paths[] = {pipe, "/dev/zero", "/dev/urandom", folder.file("zero.raw"),
                                 folder.file("to-pipe.raw")};
    for (const bool eightBpp : {false, true}) {
        for (const std::string& path : paths) {
            SCOPED_TRACE(path + (eightBpp ? ", 8bpp" : ", 4bpp"));
            testing::Window w;
            w.openTileset(16, 8);
            w.setMode(eightBpp);
            w.form.mapWriter.changeEveryCell([](MapCell cell) { return cell.withTile(3); });
            const auto cells = w.allCells();
            const Picture picture = w.form.mapView.image();
            bool blocked = false;
            {
                PipeWatchdog watchdog(pipe);
                CaricaRawFile(w.form, path);
                blocked = watchdog.finish();
            }
            EXPECT_FALSE(blocked) << "the load waited for a writer";
            // The question of every unreadable file, with its cause, answered No: the map stays.
            ASSERT_EQ(w.platform.messages.size(), 1u);
            EXPECT_EQ(w.platform.messages[0].text, std::string(kLoadQuestion) +
                                                       "\nImpossibile leggere il file: il nome scelto non è "
                                                       "quello di un file normale.");
            EXPECT_EQ(w.allCells(), cells);
            EXPECT_EQ(w.form.mapView.image(), picture);
        }
    }
}

} // namespace
} // namespace quendrel
