// SafeFile's system side with Qt alone, for systems without the POSIX calls.
// Weaker than SafeFileUnix.cpp: QSaveFile hides its temporary file, so the
// content is read back only once it is in place, and neither owners, ACLs
// nor locks are carried or taken. A Windows build should give these its own
// calls (ReplaceFileW keeps the ACLs; an open file there is not deleted).
#include "SafeFile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

#include <cerrno>
#include <cstring>

namespace {

const QString kNotRegular = QString::fromLatin1(kNotRegularReason);

QString Absolute(const QString& path) {
    return QDir::cleanPath(QFileInfo(path).absoluteFilePath());
}

// A file that cannot be opened counts as a mismatch, so callers report it as EIO.
bool HoldsExactly(const QString& path, const QByteArray& bytes) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) && f.readAll() == bytes;
}

} // namespace

QString SystemReason(int err) {
    return QString::fromLocal8Bit(std::strerror(err));
}

// Qt makes the writes and syncs itself here, so there is no call to redirect and both setters do
// nothing.
void SafeFileSeam::SetWriteCall(WriteCall) {}
void SafeFileSeam::SetSyncCall(SyncCall) {}

// The type and size are looked up by path before the open, since opening a FIFO could block.
// Failures that Qt reports only as text leave error at 0, so callers should go by status.
FileRead ReadBoundedFile(const QString& path, qint64 maxBytes) {
    FileRead r;
    r.path = Absolute(path);
    const QFileInfo info(path);
    if (!info.exists()) {
        r.status = FileRead::Status::Missing;
        r.error = ENOENT;
        r.reason = SystemReason(ENOENT);
        return r;
    }
    if (info.isDir()) {
        r.status = FileRead::Status::Folder;
        r.error = EISDIR;
        r.reason = SystemReason(EISDIR);
        return r;
    }
    if (!info.isFile()) {
        r.status = FileRead::Status::NotRegular;
        r.reason = kNotRegular;
        return r;
    }
    if (info.size() > maxBytes) {
        r.status = FileRead::Status::TooLarge;
        r.error = EFBIG;
        r.reason = SystemReason(EFBIG);
        return r;
    }
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly)) {
        r.status = FileRead::Status::CannotOpen;
        r.reason = f.errorString();
        return r;
    }
    // Asks for one byte past the limit to notice a file that grew after the size check: with
    // maxBytes 100, 100 bytes are accepted and 101 are refused.
    r.bytes = f.read(maxBytes + 1);
    if (f.error() != QFileDevice::NoError) {
        r.status = FileRead::Status::CannotRead;
        r.reason = f.errorString();
        r.bytes.clear();
    } else if (r.bytes.size() > maxBytes) {
        r.status = FileRead::Status::TooLarge;
        r.error = EFBIG;
        r.reason = SystemReason(EFBIG);
        r.bytes.clear();
    }
    return r;
}

// QSaveFile collects the content apart from the target, and commit() puts it in place. A return
// before the commit drops the new content and leaves the old file as it was.
FileResult ReplaceFile(const QString& path, const QByteArray& bytes, const WriteOptions& options) {
    const QString target = ReplacedTarget(path);
    const QFileInfo info(target);
    if (info.exists()) {
        if (info.isDir()) return FileResult::Failed(target, EISDIR);
        if (!info.isFile()) return FileResult::Failed(target, kNotRegular);
        if (!info.isWritable()) return FileResult::Failed(target, EACCES);
    }
    QSaveFile f(target);
    if (!f.open(QIODevice::WriteOnly)) return FileResult::Failed(target, f.errorString());
    // write() may only fill a buffer, so the flush brings out a refusal while the old file still
    // stands.
    if (f.write(bytes) != bytes.size() || !f.flush())
        return FileResult::Failed(target, f.errorString());
    if (options.beforeReplace) options.beforeReplace(target);
    if (!f.commit()) return FileResult::Failed(target, f.errorString());
    if (!HoldsExactly(target, bytes)) return FileResult::Failed(target, EIO);
    return FileResult::Done(target);
}

FileResult WriteNewFile(const QString& path, const QByteArray& bytes) {
    const QString target = Absolute(path);
    QFile f(target);
    // NewOnly refuses an existing file, so the removal further down can only hit the file made
    // here.
    if (!f.open(QIODevice::ReadWrite | QIODevice::NewOnly))
        return FileResult::Failed(target, f.errorString());
    QString error;
    if (f.write(bytes) != bytes.size() || !f.flush()) error = f.errorString();
    f.close();
    // The close can fail too, but an earlier error is the cause and is kept. Reading back waits
    // for the close, when all content has been handed over.
    if (error.isEmpty() && f.error() != QFileDevice::NoError) error = f.errorString();
    if (error.isEmpty() && !HoldsExactly(target, bytes)) error = SystemReason(EIO);
    if (!error.isEmpty()) {
        QFile::remove(target);
        return FileResult::Failed(target, error);
    }
    return FileResult::Done(target);
}

FileResult MakeFolders(const QString& path) {
    const QString target = Absolute(path);
    if (QFileInfo(target).isDir()) return FileResult::Done(target);
    // The first folder on the way that is missing or no folder.
    QString failed = target;
    // Climbs until something exists: for "/a/b/c" where only "/a" is there, failed becomes
    // "/a/b/c", then "/a/b", and the loop stops at "/a". The root is its own parent, which ends
    // the climb.
    for (QString up = target; !up.isEmpty() && up != QFileInfo(up).absolutePath();
         up = QFileInfo(up).absolutePath()) {
        const QFileInfo i(up);
        if (i.exists()) {
            if (!i.isDir()) return FileResult::Failed(up, ENOTDIR);
            break;
        }
        failed = up;
    }
    if (QDir().mkpath(target)) return FileResult::Done(target);
    // mkpath() gives no reason, only false, so EACCES is reported for it.
    return FileResult::Failed(failed, EACCES);
}

TempFolder::TempFolder(const QString& parent, const QString& name) {
    const QString folder = Absolute(parent);
    for (int attempt = 0; attempt < 100; ++attempt) {
        const QString path =
            folder + QLatin1Char('/') + TemporaryName(name, StaleTemporaries::Kind::Folder);
        // Only a name already taken is worth another try; when mkdir itself fails, a new name
        // would not help and the loop ends.
        if (QFileInfo::exists(path)) continue;
        if (QDir().mkdir(path)) {
            made_ = FileResult::Done(path);
            return;
        }
        break;
    }
    made_ = FileResult::Failed(folder, EACCES);
}

TempFolder::~TempFolder() {
    // Once placed, made_.path is the final folder, so without the placed_ test this would delete
    // the finished result.
    if (made_.Ok() && !placed_) QDir(made_.path).removeRecursively();
}

// Usable only when Made() is Ok: after a failure made_.path is the parent folder. After PlaceAs it
// gives paths in the final folder.
QString TempFolder::FilePath(const QString& name) const {
    return made_.path + QLatin1Char('/') + name;
}

FileResult TempFolder::PlaceAs(const QString& target) {
    if (!made_.Ok()) return made_;
    const QString to = Absolute(target);
    // Tested apart because rename() returns only a bool, and callers are promised EEXIST for this
    // case. On a failure placed_ stays false, so the destructor still removes the folder.
    if (QFileInfo::exists(to)) return FileResult::Failed(to, EEXIST);
    if (!QDir().rename(made_.path, to)) return FileResult::Failed(to, EACCES);
    placed_ = true;
    made_.path = to;
    return FileResult::Done(to);
}

int RemoveStaleTemporaries(const QString& folder, const StaleTemporaries& which,
                           const QDateTime& now, qint64 minAgeSeconds) {
    const bool isFolder = which.kind == StaleTemporaries::Kind::Folder;
    const QDir d(folder);
    int removed = 0;
    for (const QFileInfo& entry :
         d.entryInfoList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot)) {
        const QString target = TemporaryTarget(entry.fileName(), which.kind);
        // Without an `ours` test nothing is removed. Links are skipped explicitly because isDir()
        // and isFile() answer for what a link points to.
        if (target.isEmpty() || !which.ours || !which.ours(target) || entry.isSymLink()) continue;
        if (isFolder ? !entry.isDir() : !entry.isFile()) continue;
        // With the default of 600 seconds, an entry changed 599 seconds ago stays and one of 600
        // goes. A time after `now` gives a negative age, so that entry stays as well.
        if (entry.lastModified().secsTo(now) < minAgeSeconds) continue;
        // No lock to ask: the system's own refusal to delete an open file
        // protects a live writer where it has one.
        if (!isFolder) {
            if (QFile::remove(entry.filePath())) ++removed;
            continue;
        }
        QDir inner(entry.filePath());
        const QFileInfoList files = inner.entryInfoList(QDir::AllEntries | QDir::Hidden |
                                                        QDir::System | QDir::NoDotAndDotDot);
        // An empty folder passes, as a writer may have died before its first file.
        bool onlyOurs = true;
        for (const QFileInfo& f : files)
            onlyOurs = onlyOurs && f.isFile() && !f.isSymLink() &&
                       which.folderFiles.contains(f.fileName());
        // All entries are checked before the first is deleted, so a folder with a foreign file in
        // it loses nothing.
        if (!onlyOurs) continue;
        for (const QFileInfo& f : files)
            QFile::remove(f.filePath());
        // rmdir takes only an empty folder, so one where a file could not be removed, or has just
        // appeared, stays and is not counted.
        if (d.rmdir(entry.fileName())) ++removed;
    }
    return removed;
}
