// Writing: the format each name gets, the exact GIF palette, and failures that must
// leave an existing file as it was.
#include "tests/imaging/fixtures.h"
#include "tests/support/inodeflag.h"
#include "toolkit/bytefilesystem.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <cerrno>
#include <csignal>
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

namespace quendrel::imaging {
namespace {

using namespace testing;

// Saves pictures with savePicture into a temporary folder and judges each result four ways: the
// returned status, the raw bytes on disk, what loadPicture reads back, and the list of names in
// the folder. GoogleTest builds a new fixture for each test, so m_dir is never shared between
// tests and goes away with the fixture. Failures are provoked with folder permissions, a file-size
// limit, inode flags or a substituted rename. The failure tests then check that the old bytes
// survive and that no temporary file stays behind.
class ImagingSave : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(m_dir.isValid()); }

    QString path(const QString& name) const { return m_dir.filePath(name); }

    // Hidden is included so that a leftover temporary file with a leading dot would show up. QDir
    // sorts by name unless told otherwise, which is why the tests can compare against lists
    // written in alphabetical order.
    QStringList entries() const {
        return QDir(m_dir.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden);
    }

    QTemporaryDir m_dir;
};

enum class Written { Bmp, Png, Jpeg, Gif };

// Tells the format from the leading bytes, never from the name. "GIF8" covers both GIF87a and
// GIF89a. Anything unrecognised is returned as Bmp but also records a test failure, so a caller
// expecting Bmp cannot pass on garbage.
Written formatOf(const QByteArray& bytes) {
    if (bytes.startsWith("\x89PNG")) {
        return Written::Png;
    }
    if (bytes.startsWith("\xFF\xD8\xFF")) {
        return Written::Jpeg;
    }
    if (bytes.startsWith("GIF8")) {
        return Written::Gif;
    }
    EXPECT_TRUE(bytes.startsWith("BM")) << "not a BMP either";
    return Written::Bmp;
}

TEST_F(ImagingSave, NameChoosesTheFormatAndThePictureComesBack) {
    struct Case {
        const char* name;
        Written format;
        // Largest difference allowed in a channel after the round trip: 0 demands identical
        // pixels, while JPEG is lossy and gets some room.
        int tolerance;
    };
    const Case cases[] = {
        {"a.png", Written::Png, 0},    {"b.PNG", Written::Png, 0}, {"c.bmp", Written::Bmp, 0},
        {"d.dib", Written::Bmp, 0},    {"e", Written::Bmp, 0},     {"f.txt", Written::Bmp, 0},
        {"g.gif", Written::Gif, 0},    {"h.GiF", Written::Gif, 0}, {"i.jpg", Written::Jpeg, 12},
        {"j.JPEG", Written::Jpeg, 12},
    };
    const Picture picture = toPicture(rampImage(16, 12)); // 192 colours: GIF can hold it
    for (const Case& c : cases) {
        const std::string file = str(path(c.name));
        const PictureSave saved = savePicture(picture, file);
        ASSERT_TRUE(saved.ok()) << c.name << ": " << saved.detail;
        const QByteArray bytes = readBytes(path(c.name));
        EXPECT_EQ(formatOf(bytes), c.format) << c.name;
        if (c.format == Written::Bmp) {
            // Guards the read at offset 28, the low byte of the BMP bit count: 14 bytes of file
            // header plus 14 into the info header. A 24-bit file holds 24 there.
            ASSERT_GT(bytes.size(), 30);
            EXPECT_EQ(static_cast<int>(bytes[28]), 24) << c.name << ": 24 bits a pixel";
        }
        // Reading back uses the same name, so "e" and "f.txt" also show that a BMP loads without a
        // picture extension.
        const PictureLoad back = loadPicture(file);
        ASSERT_TRUE(back.ok()) << c.name << ": " << back.detail;
        EXPECT_LE(maxChannelDifference(back.picture, picture), c.tolerance) << c.name;
    }
    // The case names are all different, so one entry for each case means nothing extra was
    // created.
    EXPECT_EQ(entries().size(), std::size(cases)) << "no temporary file is left behind";
}

TEST_F(ImagingSave, SavingReplacesAnExistingFile) {
    const QString name = path("over.png");
    // The old contents are not a picture, so a successful load below can only come from the new
    // bytes.
    writeBytes(name, "old contents");
    const Picture picture = toPicture(rampImage(5, 5));
    ASSERT_TRUE(savePicture(picture, str(name)).ok());
    EXPECT_EQ(loadPicture(str(name)).picture, picture);
    EXPECT_EQ(entries(), QStringList{"over.png"});
}

// The palette is the picture's own colours, padded with black to a power of two.
TEST_F(ImagingSave, GifPaletteIsExact) {
    struct Case {
        int colours;
        // Entries expected in the colour table: the smallest power of two that holds the colours,
        // and at least 2, since GIF has no smaller table. So 1 gives 2, 5 gives 8 and 129 gives
        // 256.
        int tableSize;
    };
    for (const Case c : {Case{1, 2}, Case{2, 2}, Case{3, 4}, Case{5, 8}, Case{129, 256}, Case{256, 256}}) {
        Picture picture(c.colours, 3);
        for (int x = 0; x < c.colours; ++x) {
            // Neighbouring shades a quantiser would merge.
            const Rgb colour = rgb(x, 255 - x, (x * 7) & 0xFF);
            for (int y = 0; y < 3; ++y) {
                picture.setPixel(x, y, colour);
            }
        }
        const QString name = path(QString("p%1.gif").arg(c.colours));
        ASSERT_TRUE(savePicture(picture, str(name)).ok()) << c.colours;
        const QByteArray bytes = readBytes(name);
        ASSERT_GT(bytes.size(), 13);
        // Byte 10 is the packed field of the screen descriptor, after the 6-byte signature and two
        // 2-byte dimensions. Bit 7 announces a global table and the low three bits N give its size
        // as 2 << N: N = 2 means 8 entries, N = 7 means 256.
        const auto flags = static_cast<std::uint8_t>(bytes[10]);
        EXPECT_TRUE(flags & 0x80) << c.colours << ": a global colour table";
        EXPECT_EQ(2 << (flags & 7), c.tableSize) << c.colours;
        // The table starts after the 6-byte signature and the 7-byte descriptor, three bytes an
        // entry. With 5 colours in a table of 8, the padding entries 5 to 7 sit at offsets 28, 31
        // and 34.
        const qsizetype table = 13;
        for (int i = c.colours; i < c.tableSize; ++i) {
            EXPECT_EQ(bytes.mid(table + 3 * i, 3), QByteArray(3, '\0')) << "padding entry " << i;
        }
        const PictureLoad back = loadPicture(str(name));
        ASSERT_TRUE(back.ok()) << c.colours;
        EXPECT_EQ(back.picture, picture) << c.colours;
    }
}

TEST_F(ImagingSave, GifWithMoreThan256ColoursIsRefusedAndNothingIsWritten) {
    Picture picture(257, 1);
    for (int x = 0; x < 257; ++x) {
        // Columns 0 to 255 differ in red, and column 256 becomes (0, 1, 0), so there are 257
        // distinct colours, one more than a GIF table can hold.
        picture.setPixel(x, 0, rgb(x & 0xFF, x >> 8, 0));
    }
    const QString fresh = path("new.gif");
    const QString existing = path("old.gif");
    writeBytes(existing, "previous bytes");
    for (const QString& name : {fresh, existing}) {
        const PictureSave saved = savePicture(picture, str(name));
        EXPECT_EQ(saved.failure, PictureFailure::TooManyColours);
        EXPECT_EQ(italianText(saved.detail), "l'immagine ha più di 256 colori: salvala in formato PNG");
    }
    EXPECT_FALSE(QFile::exists(fresh));
    EXPECT_EQ(readBytes(existing), QByteArray("previous bytes"));
    EXPECT_EQ(entries(), QStringList{"old.gif"});
}

TEST_F(ImagingSave, MissingFolderOrBadNameIsAWriteFailure) {
    // The setup makes a folder that bears a picture's name, and a plain file that a later case
    // uses as if it were a folder. That second case must give the same message as a folder that
    // does not exist.
    QDir().mkpath(path("taken.png"));
    writeBytes(path("plain"), "x");
    const Picture picture = toPicture(rampImage(4, 4));
    const std::pair<QString, const char*> cases[] = {
        {path("nowhere/pic.png"), "impossibile scrivere il file: la cartella non esiste"},
        {path("plain/pic.png"), "impossibile scrivere il file: la cartella non esiste"},
        {path("taken.png"), "impossibile scrivere il file: esiste una cartella con questo nome"},
        {QString(), "impossibile scrivere il file: nome del file non valido"},
    };
    for (const auto& [name, detail] : cases) {
        const PictureSave saved = savePicture(picture, str(name));
        EXPECT_EQ(saved.failure, PictureFailure::WriteFailed) << str(name);
        EXPECT_EQ(italianText(saved.detail), detail) << str(name);
    }
    // A picture with no pixels is refused with the same failure code, and must not leave an empty
    // file under the requested name.
    EXPECT_EQ(savePicture(Picture{}, str(path("empty.png"))).failure, PictureFailure::WriteFailed);
    EXPECT_FALSE(QFile::exists(path("empty.png")));
}

TEST_F(ImagingSave, ReadOnlyFolderKeepsTheOldFile) {
    // Root bypasses permission bits, so the save would succeed and the checks would fail for the
    // wrong reason.
    if (geteuid() == 0) {
        GTEST_SKIP() << "root writes into read-only folders; the size-limit test covers the "
                        "failed replacement instead";
    }
    const QString folder = path("locked");
    ASSERT_TRUE(QDir().mkpath(folder));
    const QString name = folder + "/tiles.bmp";
    writeBytes(name, "old tiles");
    // Only the folder loses its write permission; the file's own mode is untouched. The refusal
    // must therefore come from being unable to create or replace names in the folder.
    ASSERT_TRUE(QFile::setPermissions(folder, QFileDevice::ReadOwner | QFileDevice::ExeOwner));
    const PictureSave saved = savePicture(toPicture(rampImage(8, 8)), str(name));
    // Write permission returns before the checks, so that the temporary folder can be deleted
    // whatever they find.
    QFile::setPermissions(folder, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    EXPECT_EQ(saved.failure, PictureFailure::WriteFailed);
    EXPECT_EQ(italianText(saved.detail), "impossibile scrivere il file: accesso negato");
    EXPECT_EQ(readBytes(name), QByteArray("old tiles"));
    EXPECT_EQ(QDir(folder).entryList(QDir::Files | QDir::Hidden), QStringList{"tiles.bmp"});
}

// A file-size limit makes the write fail part-way, as a full disk would, even for root.
class FileSizeLimit {
public:
    // SIGXFSZ is ignored before the limit drops, because its default action would kill the process
    // on the first oversized write. Only the soft limit is lowered, so an unprivileged process can
    // raise it again afterwards.
    explicit FileSizeLimit(rlim_t bytes) {
        getrlimit(RLIMIT_FSIZE, &m_saved);
        m_oldHandler = std::signal(SIGXFSZ, SIG_IGN); // fail with EFBIG instead of dying
        rlimit limited = m_saved;
        limited.rlim_cur = bytes;
        m_active = setrlimit(RLIMIT_FSIZE, &limited) == 0;
    }
    // Undoes the constructor in reverse: the limit is lifted first, so no write can meet it once
    // the old signal handler is back.
    ~FileSizeLimit() {
        setrlimit(RLIMIT_FSIZE, &m_saved);
        std::signal(SIGXFSZ, m_oldHandler);
    }
    FileSizeLimit(const FileSizeLimit&) = delete;
    FileSizeLimit& operator=(const FileSizeLimit&) = delete;
    bool active() const { return m_active; }

private:
    rlimit m_saved{};
    void (*m_oldHandler)(int) = SIG_DFL;
    bool m_active = false;
};

TEST_F(ImagingSave, WriteFailingPartWayKeepsTheOldFile) {
    // Noise, so that no format squeezes it under the limit.
    Picture noise(300, 300);
    Picture fewColours(300, 300);
    // A fixed seed gives the same noise on each run. The unsigned multiplication below wraps
    // modulo 2^32, which is well defined.
    std::uint32_t state = 12345;
    for (int y = 0; y < 300; ++y) {
        for (int x = 0; x < 300; ++x) {
            state = state * 1664525u + 1013904223u;
            noise.setPixel(x, y, rgb(state >> 24, state >> 16, state >> 8));
            // The mask leaves 16 possible reds (0, 16, up to 240), so the GIF is not refused for
            // its colours and the size limit is what stops it. Four random bits a pixel still come
            // to about 45,000 bytes, far above 1024.
            fewColours.setPixel(x, y, rgb((state >> 24) & 0xF0, 0, 0));
        }
    }
    const Picture small = toPicture(rampImage(40, 40)); // under 5 KB as BMP
    // The last case fails at a different moment from the large ones: its error appears only when
    // the buffer is flushed, so savePicture must report a failed commit as well as a failed write.
    const std::pair<const char*, const Picture*> cases[] = {
        {"tiles.bmp", &noise},      {"tiles.png", &noise}, {"tiles.jpg", &noise},
        {"tiles.gif", &fewColours}, {"small.bmp", &small}, // held in Qt's write buffer until the commit
    };
    for (const auto& [file, source] : cases) {
        const QString name = path(file);
        writeBytes(name, "old tiles");
        // Declared outside the inner block so the result outlives the limit. The limit applies to
        // the whole process, and must be gone before the checks run and the next "old tiles" is
        // written.
        PictureSave saved;
        {
            FileSizeLimit limit(1024);
            ASSERT_TRUE(limit.active());
            saved = savePicture(*source, str(name));
        }
        EXPECT_EQ(saved.failure, PictureFailure::WriteFailed) << file;
        EXPECT_EQ(italianText(saved.detail),
                  "impossibile scrivere il file: il file supera la dimensione massima consentita")
            << file;
        EXPECT_EQ(readBytes(name), QByteArray("old tiles")) << file;
    }
    EXPECT_EQ(entries(), (QStringList{"small.bmp", "tiles.bmp", "tiles.gif", "tiles.jpg", "tiles.png"}))
        << "the temporary files are gone";
}

// The picture writer shares the map writer's routine: mode and owner kept, links
// written through, a link to nothing refused, any allowed name saved.
TEST_F(ImagingSave, TheReplacedFileKeepsItsModeAndALinkIsWrittenThrough) {
    const Picture picture = toPicture(rampImage(6, 6));
    const QString real = path("real.png");
    // Two modes are tried because a replacement created with one fixed mode could match one of
    // them by chance, but not both.
    for (const unsigned mode : {0600u, 0640u}) {
        writeBytes(real, "old tiles");
        ASSERT_EQ(::chmod(str(real).c_str(), mode), 0);
        ASSERT_TRUE(savePicture(picture, str(real)).ok());
        struct stat st {};
        ASSERT_EQ(::stat(str(real).c_str(), &st), 0);
        // The mask drops the file-type bits that stat puts in the same field, leaving the
        // permissions and the set-id and sticky bits.
        EXPECT_EQ(st.st_mode & 07777, mode);
        EXPECT_EQ(loadPicture(str(real)).picture, picture);
    }

    // Restores non-picture bytes, so that loading real.png after the save through the link proves
    // the target was rewritten.
    writeBytes(real, "old tiles");
    ASSERT_TRUE(QDir().mkpath(path("sub")));
    const QString link = path("sub/link.png");
    // A relative target is resolved from the folder holding the link, not from the working
    // directory, so "../real.png" leads from sub to real.png.
    ASSERT_EQ(::symlink("../real.png", str(link).c_str()), 0);
    ASSERT_TRUE(savePicture(picture, str(link)).ok());
    EXPECT_TRUE(QFileInfo(link).isSymLink());
    EXPECT_EQ(loadPicture(str(real)).picture, picture);
    // System makes QDir list dangling links too, which it otherwise leaves out.
    EXPECT_EQ(QDir(path("sub")).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System),
              QStringList{"link.png"});

    // Before, Qt followed the dangling link and made a file in the other folder.
    const QString dangling = path("sub/dangling.png");
    ASSERT_EQ(::symlink("../nowhere/gone.png", str(dangling).c_str()), 0);
    const PictureSave refused = savePicture(picture, str(dangling));
    EXPECT_EQ(refused.failure, PictureFailure::WriteFailed);
    EXPECT_EQ(italianText(refused.detail),
              "impossibile scrivere il file: il collegamento simbolico punta a un file che non esiste");
    EXPECT_FALSE(QFileInfo::exists(path("nowhere")));

    const long nameMax = ::pathconf(str(m_dir.path()).c_str(), _PC_NAME_MAX);
    // Fills the longest name the file system allows: with a limit of 255, 251 letters plus ".png".
    // A temporary name made by adding a suffix to this one would be too long, so the save cannot
    // depend on that.
    const QString longName = path(QString(static_cast<int>(nameMax) - 4, 'p') + ".png");
    const PictureSave saved = savePicture(picture, str(longName));
    EXPECT_TRUE(saved.ok()) << saved.detail;
    EXPECT_EQ(entries(), (QStringList{QFileInfo(longName).fileName(), "real.png", "sub"}));
}

// Qt's own text for this was "Operation not permitted"; the reason now comes from the
// errno, and nothing is written where it could not be taken away again.
TEST_F(ImagingSave, AnAppendOnlyOrImmutableFileIsRefusedInItalian) {
    const std::string refused =
        "impossibile scrivere il file: il sistema non permette di modificare il file (può essere protetto o di sola "
        "aggiunta)";
    const Picture picture = toPicture(rampImage(5, 5));
    const QString folder = path("kept");
    ASSERT_TRUE(QDir().mkpath(folder));
    const QString name = folder + "/tiles.png";
    // Reads the folder afresh at each call, so it shows the state after the save just made.
    const auto folderEntries = [&] {
        return QDir(folder).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System);
    };
    writeBytes(name, "old tiles");

    struct Case {
        const char* label;
        QString flagged;
        int flag;
    };
    const Case cases[] = {
        {"append-only file", name, FS_APPEND_FL},
        {"immutable file", name, FS_IMMUTABLE_FL},
        {"append-only folder", folder, FS_APPEND_FL},
    };
    for (const Case& c : cases) {
        quendrel::testing::InodeFlag flag(str(c.flagged), c.flag);
        if (!flag.isSet()) {
            // The skip returns from the whole test, so the check on a new name further down is
            // skipped as well.
            GTEST_SKIP() << "this user or file system cannot set inode flags";
        }
        const PictureSave saved = savePicture(picture, str(name));
        EXPECT_EQ(saved.failure, PictureFailure::WriteFailed) << c.label;
        EXPECT_EQ(italianText(saved.detail), refused) << c.label;
        EXPECT_EQ(readBytes(name), QByteArray("old tiles")) << c.label;
        EXPECT_EQ(folderEntries(), QStringList{"tiles.png"}) << c.label;
    }

    // A new name in an append-only folder is linked in once, with no name before it.
    quendrel::testing::InodeFlag appendOnly(str(folder), FS_APPEND_FL);
    ASSERT_TRUE(appendOnly.isSet());
    const PictureSave fresh = savePicture(picture, str(folder + "/new.png"));
    EXPECT_TRUE(fresh.ok()) << fresh.detail;
    EXPECT_EQ(loadPicture(str(folder + "/new.png")).picture, picture);
    EXPECT_EQ(folderEntries(), (QStringList{"new.png", "tiles.png"}));
}

// A rename the system refuses, as over an append-only or immutable file: the reason
// comes from the errno, in Italian, whatever language Qt speaks.
class RefusingRename : public ByteFileSystem {
public:
    explicit RefusingRename(int error) : m_error(error) {}
    // Fails the way the system call does, with -1 and the reason in errno. The other operations
    // are inherited unchanged, so only the rename step is made to fail.
    int rename(const char*, const char*) override {
        errno = m_error;
        return -1;
    }

private:
    int m_error;
};

TEST_F(ImagingSave, ASystemRefusalIsToldInItalianFromItsErrno) {
    const QString name = path("tiles.png");
    writeBytes(name, "old tiles");
    const std::pair<int, const char*> cases[] = {
        {EPERM, "impossibile scrivere il file: il sistema non permette di modificare il file (può essere protetto o "
                "di sola aggiunta)"},
        {EACCES, "impossibile scrivere il file: accesso negato"},
        {EROFS, "impossibile scrivere il file: il disco è protetto in scrittura"},
        {EXDEV, "impossibile scrivere il file: errore di sistema n. 18"},
    };
    for (const auto& [error, detail] : cases) {
        RefusingRename refusing(error);
        setByteFileSystem(&refusing);
        const PictureSave saved = savePicture(toPicture(rampImage(4, 4)), str(name));
        // Must come before the end of the loop body, where refusing is destroyed, or a pointer to
        // a dead object would stay installed. For the same reason no ASSERT, which would return
        // early, stands between the two calls.
        setByteFileSystem(nullptr);
        EXPECT_EQ(saved.failure, PictureFailure::WriteFailed) << error;
        EXPECT_EQ(italianText(saved.detail), detail) << error;
        EXPECT_EQ(readBytes(name), QByteArray("old tiles")) << error;
        EXPECT_EQ(entries(), QStringList{"tiles.png"}) << error;
    }
}

} // namespace
} // namespace quendrel::imaging
