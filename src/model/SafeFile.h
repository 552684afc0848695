#pragma once
// Files written so that nothing is lost, and read without blocking.
//
// ReplaceFile puts new content in place of a file in one step: it writes a
// temporary file beside the target (".<name>.<6 letters or digits>"), checks
// every write, syncs it, compares its size and bytes with what was meant,
// gives it the old file's owner, mode, access ACL and user attributes, renames
// it over the target and syncs the folder. A crash, a full disk or a refused
// write leaves the old file whole. WriteNewFile makes a file that does not
// exist yet the same way, without the rename; TempFolder is a hidden folder
// (".<name>-<6 letters or digits>") whose files are renamed into place together.
//
// While this program writes a temporary file or folder it holds an flock on
// it, which the system drops when the writer dies. RemoveStaleTemporaries
// takes only the ones that are old and that nobody holds: the lock tells a
// live writer (however slow) from a dead one, and the age covers the moment
// between a temporary's creation and its lock and the leftovers of versions
// that took no lock.
//
// Every failure comes back as a FileResult: the path concerned and the
// system's reason. The system side is SafeFileUnix.cpp (POSIX, with Linux's
// extended attributes), or SafeFileQt.cpp (Qt alone) elsewhere.
#include <QByteArray>
#include <QCoreApplication>
#include <QDateTime>
#include <QMetaType>
#include <QString>
#include <QStringList>
#include <cstddef>
#include <functional>

// What a file operation did: nothing to report, or why not and where.
struct FileResult {
    QString path; // the file or folder concerned, absolute
    // Empty when it worked, else the system's reason or one of the program's
    // own (kept in English; Where() shows it in the language installed).
    QString reason;
    int error = 0; // the errno behind the reason; 0 when none

    // The whole text for the error box, in the words of the operation that
    // failed ("Unable to write to ..."); empty: Where() alone.
    QString message;

    bool Ok() const { return reason.isEmpty(); }
    // "<path>: <reason>", the line an error box puts under what failed.
    QString Where() const;
    // The same in English, for a log file.
    QString WhereInEnglish() const;
    // What the operator is told: empty when it worked.
    QString Message() const { return Ok() ? QString() : message.isEmpty() ? Where() : message; }

    static FileResult Done(const QString& path);
    // The system's text for the errno (strerror).
    static FileResult Failed(const QString& path, int err);
    static FileResult Failed(const QString& path, const QString& reason);
};

// The file a replacement of `path` writes: through a symbolic link to its
// target, rather than replacing the link; absolute and clean.
QString ReplacedTarget(const QString& path);

// The system's text for an errno, in the user's language.
QString SystemReason(int err);
// `reason` as shown: the program's own reasons translated, the system's as
// they are.
QString ShownReason(const QString& reason);
// The program's own reason for a file that is no regular file.
inline constexpr char kNotRegularReason[] = QT_TRANSLATE_NOOP("SafeFile", "Not a regular file");

Q_DECLARE_METATYPE(FileResult)

// --- Reading ---------------------------------------------------------------

// A file read whole, or why not. Open without blocking (a FIFO or a device
// opens at once and is turned away by its type) and bounded: a file larger
// than the limit, or one that grows past it while it is read, is refused.
struct FileRead : FileResult {
    enum class Status { Read, Missing, CannotOpen, Folder, NotRegular, TooLarge, CannotRead };
    Status status = Status::Read;
    QByteArray bytes; // when Read
};
FileRead ReadBoundedFile(const QString& path, qint64 maxBytes);

// --- Writing ---------------------------------------------------------------

struct WriteOptions {
    // Where no temporary file can be made beside the target, or the old
    // file's owner or attributes cannot be given to it, rewrite the target in
    // place instead, but only once the room for the whole content is
    // reserved (so a full disk refuses before a byte is overwritten). The
    // file keeps everything then; a crash during it can tear the file.
    bool inPlaceFallback = false;
    // Sync the file and the folder, so the new content survives a power cut.
    // Off only for a file nobody needs after a crash, written where a sync's
    // wait would disturb what the file measures.
    bool sync = true;
    // Test seam: called with the temporary file's path once the new content
    // is complete, synced and verified there, just before the rename.
    std::function<void(const QString& tempPath)> beforeReplace;
};

// Replaces `path` (through a symbolic link, the link's target) by `bytes`,
// or creates it with the permissions a new file gets there. An existing
// target must be a regular file with a write permission bit, writable by this
// process. On failure the target is as it was and no temporary file is left.
// The result's path is the target's absolute path.
FileResult ReplaceFile(const QString& path, const QByteArray& bytes,
                       const WriteOptions& options = {});

// Creates `path`, which must not exist, with `bytes`: checked, synced and
// verified; removed again on failure.
FileResult WriteNewFile(const QString& path, const QByteArray& bytes);

// Creates the folder and the ones above it. On failure the result names the
// folder the system refused.
FileResult MakeFolders(const QString& path);

// A hidden folder ".<name>-XXXXXX" in `parent`, held (flock) until it is
// renamed into place or destroyed; destroyed unplaced, it is removed with the
// files written into it.
class TempFolder {
public:
    TempFolder(const QString& parent, const QString& name);
    ~TempFolder();
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;

    // Whether it was made, and if not why.
    const FileResult& Made() const { return made_; }
    QString Path() const { return made_.path; }
    QString FilePath(const QString& name) const;

    // Syncs it and renames it to `target`, which must not exist; then syncs
    // the folder above. The result's error is EEXIST when the target exists.
    FileResult PlaceAs(const QString& target);

private:
    FileResult made_;
    QStringList written_; // names in it, for the removal
    int fd_ = -1;
    bool placed_ = false;
};

// --- Leftovers -------------------------------------------------------------

// Temporaries left by a writer that died.
struct StaleTemporaries {
    enum class Kind { File, Folder };
    Kind kind = Kind::File;
    // Whether a temporary of this target name is this program's own.
    std::function<bool(const QString& targetName)> ours;
    // Kind::Folder: the only file names such a folder may hold; one holding
    // anything else is left alone.
    QStringList folderFiles;
};

// Temporaries are removed once this old.
inline constexpr qint64 kStaleTemporarySeconds = 10 * 60;

// Removes from `folder` the temporaries `which` describes that were last
// changed at least `minAgeSeconds` before `now` and that no process holds.
// Returns how many were removed; a folder that cannot be read removes none.
int RemoveStaleTemporaries(const QString& folder, const StaleTemporaries& which,
                           const QDateTime& now, qint64 minAgeSeconds = kStaleTemporarySeconds);

// A new temporary's name for a target name: ".<target>.<6 random letters or
// digits>" for a file, ".<target>-<6>" for a folder.
QString TemporaryName(const QString& targetName, StaleTemporaries::Kind kind);
// The target name of an entry named so, or empty when it is no temporary of
// that kind.
QString TemporaryTarget(const QString& entryName, StaleTemporaries::Kind kind);

// --- Test seam -------------------------------------------------------------

namespace SafeFileSeam {
// The call every write of file content goes through (pwrite); a test puts in
// its own to fill the disk or cut a write short, and nullptr for the system's.
using WriteCall = long (*)(int fd, const void* data, std::size_t size, long long offset);
void SetWriteCall(WriteCall call);
// The call every sync of a file or folder goes through (fsync): 0 or an errno.
using SyncCall = int (*)(int fd);
void SetSyncCall(SyncCall call);
} // namespace SafeFileSeam
