#pragma once

#include <cstddef>
#include <string>
#include <vector>

namespace quendrel {

// A new file that takes the place of `target` in one step once it is complete:
// every save of the editor (maps and pictures) goes through it, so that a save that
// fails or is killed half-way leaves the old file as it was and nothing beside it.
//
// - The file is written unnamed (O_TMPFILE) in the target's folder. A new file is
//   then linked under its own name; one that replaces an old file is given a short
//   name only at the end, to be renamed over the target. Where the folder cannot
//   hold an unnamed file, it gets that short name from the start. The name does not
//   grow with the target's, so any name the system allows can be saved, and one
//   left by a killed save is removed by the next save in that folder.
// - An append-only or immutable file, and an old file in an append-only folder,
//   are refused (EPERM) before anything is written.
// - A symbolic link is written through: the file it names (at the end of a chain
//   of links) is replaced and the link stays. A link to nothing is refused.
// - The replaced file keeps its permission bits and, where the system lets us, its
//   owner and group.
// - File and folder are flushed to the disk before success is reported, unless
//   the caller leaves that to the system (DiskFlush::Leave).
//
// Every call returns 0 or the errno of the failure (kErrorDanglingLink and
// kErrorNotAFile from toolkit/fileerror.h for failures without one). All system
// calls go through byteFileSystem(). Not for two threads at once.
// Whether a commit waits until the new file and its folder are on the disk. The
// editor's saves wait: they hold the user's work. A command line's output, which
// running the command again makes again, is left to the system to write in its
// own time, as cp and compilers leave theirs; it is complete and in place all
// the same when the command ends.
enum class DiskFlush { Wait, Leave };

// What commitTogether() did: on failure, the errno (as AtomicFile's calls give it),
// the file it concerns and how many files, from the first, had already taken
// their targets' places (the failing one never counts).
struct SetCommitOutcome {
    int error = 0;
    std::size_t file = 0;
    std::size_t placed = 0;
};

class AtomicFile {
public:
    AtomicFile() = default;
    ~AtomicFile();
    AtomicFile(const AtomicFile&) = delete;
    AtomicFile& operator=(const AtomicFile&) = delete;

    // Checks that `target` may be replaced (it does not exist, or it is a file we
    // may write) and opens the new file.
    int open(const std::string& target, DiskFlush flush = DiskFlush::Wait);
    // Writes all of `size` bytes at a 0-based offset of the new file.
    int writeAt(long long offset, const void* data, std::size_t size);
    // Flushes the new file, gives it the old file's mode and owner and puts it in
    // the target's place. On failure the target is untouched and the new file gone.
    int commit();
    // Drops the new file; the target is untouched. Harmless when nothing is open.
    void abandon();

    bool isOpen() const { return m_fd >= 0; }

private:
    friend SetCommitOutcome commitTogether(const std::vector<AtomicFile*>& files);
    // commit() in two halves, so that a set of files can be named first and put
    // in place after: the first flushes the file, gives it the old file's mode and
    // owner, closes it and names it (a new file under its own name where
    // `newInPlace`, else every file under its short name); the second renames it
    // over its target. Each drops the new file when it fails.
    int nameForCommit(bool newInPlace);
    int putInPlace();

    int m_fd = -1;
    bool m_unnamed = false;
    bool m_replacesOld = false;
    bool m_appendOnlyFolder = false;
    DiskFlush m_flush = DiskFlush::Wait;
    unsigned m_oldMode = 0;
    unsigned m_oldOwner = 0;
    unsigned m_oldGroup = 0;
    std::string m_folder;    // the folder the file it replaces lies in
    std::string m_target;    // that file, links resolved
    std::string m_temporary; // the short name the new file has (or gets at commit)
    bool m_inPlace = false;  // a new file linked under its own name: nothing to rename
};

// Puts several AtomicFiles, each open and written, in their targets' places as one
// set, so that a kill leaves either all the old files or, once the next program
// has looked in the folder, all the new ones. Every file is flushed and given its
// short name first; then a journal, itself written atomically in the folder as
// ".quendrel-<pid>-set.tmp", lists each short name with the name it takes; then
// the renames are done, and the journal is removed. A program that finds the
// journal of one that no longer runs finishes the renames (removeStaleTemporaries).
// The journal needs all the targets (links resolved) in one folder that lets names
// out: files in several folders, or in an append-only one, are committed one
// after the other instead. Waits for the disk when any file does (DiskFlush).
SetCommitOutcome commitTogether(const std::vector<AtomicFile*>& files);

// Writes `size` bytes as the new contents of `path` through an AtomicFile.
int replaceFileContents(const std::string& path, const void* data, std::size_t size, DiskFlush flush = DiskFlush::Wait);

// The short names AtomicFile gives its files and its sets' journals: hidden, with
// the process that made them, so that a later save can tell one left by a program
// that is gone.
bool isAtomicFileTemporaryName(const std::string& name);

// Clears up after saves of programs that no longer run in `folder`; every save
// does it in its own folder first, and the program at its start in the folder it
// starts in. A set's journal is finished first: each short name it lists that is
// still there is renamed over its target, and the journal removed. Its text is
// trusted for nothing: a journal that is incomplete or names anything but that
// process's short names and plain names of the same folder renames nothing and
// is removed. Then every other short name left (a save killed between naming its
// file and renaming it) is removed.
void removeStaleTemporaries(const std::string& folder);

} // namespace quendrel
