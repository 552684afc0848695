// SafeFile's system side on POSIX: descriptors, fsync, flock, rename, and
// Linux's extended attributes for the access ACL and the user attributes.
#include "SafeFile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <atomic>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/xattr.h>
#include <unistd.h>

namespace {

std::atomic<SafeFileSeam::WriteCall> g_writeCall{nullptr};
std::atomic<SafeFileSeam::SyncCall> g_syncCall{nullptr};

// Every sync of a file or a folder goes through here.
int Sync(int fd) {
    const SafeFileSeam::SyncCall call = g_syncCall.load(std::memory_order_relaxed);
    if (!call) return ::fsync(fd);
    if (const int err = call(fd)) {
        errno = err;
        return -1;
    }
    return 0;
}

const char kAccessAcl[] = "system.posix_acl_access";
const QString kNotRegular = QString::fromLatin1(kNotRegularReason);

QByteArray Encoded(const QString& path) {
    return QFile::encodeName(path);
}

QString Absolute(const QString& path) {
    return QDir::cleanPath(QFileInfo(path).absoluteFilePath());
}

struct Fd {
    int fd = -1;
    Fd() = default;
    explicit Fd(int f) : fd(f) {}
    Fd(const Fd&) = delete;
    Fd& operator=(const Fd&) = delete;
    ~Fd() { Close(); }
    void Close() {
        if (fd >= 0) ::close(fd);
        fd = -1;
    }
};

// strerror_r in either of its forms: GNU's returns the text, XSI's fills the buffer.
[[maybe_unused]] const char* ReasonText(int ret, const char* buf) {
    return ret == 0 ? buf : "";
}
[[maybe_unused]] const char* ReasonText(const char* ret, const char*) {
    return ret;
}

// 0, or the errno of the failure. A write that reports no progress counts as
// a failure, so a device that keeps taking nothing cannot hold the loop.
int WriteAll(int fd, const QByteArray& bytes) {
    const char* p = bytes.constData();
    size_t left = size_t(bytes.size());
    off_t at = 0;
    while (left > 0) {
        const SafeFileSeam::WriteCall call = g_writeCall.load(std::memory_order_relaxed);
        const ssize_t n = call ? ssize_t(call(fd, p, left, at)) : ::pwrite(fd, p, left, at);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) return errno;
        if (n == 0) return EIO;
        p += n;
        left -= size_t(n);
        at += n;
    }
    return 0;
}

// 0 when the file holds exactly `bytes`: its size, then (when the descriptor
// reads) its content read back. EIO when it holds anything else.
int Verify(int fd, const QByteArray& bytes, bool readable) {
    struct stat st {};
    if (::fstat(fd, &st) != 0) return errno;
    if (st.st_size != off_t(bytes.size())) return EIO;
    if (!readable) return 0;
    char buf[64 * 1024];
    off_t at = 0;
    while (at < st.st_size) {
        const size_t want = size_t(qMin(off_t(sizeof buf), st.st_size - at));
        const ssize_t n = ::pread(fd, buf, want, at);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) return errno;
        if (n == 0) return EIO;
        if (std::memcmp(buf, bytes.constData() + at, size_t(n)) != 0) return EIO;
        at += n;
    }
    return 0;
}

// Makes a rename in the folder durable.
int SyncFolder(const QString& folder) {
    const Fd d(::open(Encoded(folder).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (d.fd < 0) return errno;
    return Sync(d.fd) == 0 ? 0 : errno;
}

bool Unsupported(int err) {
    return err == ENOTSUP || err == EOPNOTSUPP;
}

// An attribute's value; false with errno set when it has none or cannot be read.
bool GetAttribute(int fd, const char* name, QByteArray& value) {
    for (int attempt = 0; attempt < 4; ++attempt) {
        const ssize_t size = ::fgetxattr(fd, name, nullptr, 0);
        if (size < 0) return false;
        value.resize(qsizetype(size));
        const ssize_t got = ::fgetxattr(fd, name, value.data(), size_t(size));
        if (got >= 0) {
            value.resize(qsizetype(got));
            return true;
        }
        if (errno != ERANGE) return false; // else it grew meanwhile
    }
    return false;
}

// The names of the file's attributes, NUL-separated; empty where it has none
// or the file system keeps none.
int AttributeNames(int fd, QByteArray& names) {
    for (int attempt = 0; attempt < 4; ++attempt) {
        const ssize_t size = ::flistxattr(fd, nullptr, 0);
        if (size < 0) return Unsupported(errno) ? 0 : errno;
        names.resize(qsizetype(size));
        const ssize_t got = ::flistxattr(fd, names.data(), size_t(size));
        if (got >= 0) {
            names.resize(qsizetype(got));
            return 0;
        }
        if (errno != ERANGE) return Unsupported(errno) ? 0 : errno;
    }
    return ERANGE;
}

// Gives `to` the owner, mode, access ACL and user attributes of `from`.
// 0, or the errno of what could not be carried over.
int CarryAttributes(int from, const struct stat& old, int to) {
    struct stat now {};
    if (::fstat(to, &now) != 0) return errno;
    // Owner first: a change of owner clears set-id bits, which the mode restores.
    if ((now.st_uid != old.st_uid || now.st_gid != old.st_gid) &&
        ::fchown(to, old.st_uid, old.st_gid) != 0)
        return errno;
    // The old file's access ACL, or none: a default ACL of the folder may
    // have given the new file one that the old file did not have.
    QByteArray acl;
    if (GetAttribute(from, kAccessAcl, acl)) {
        if (::fsetxattr(to, kAccessAcl, acl.constData(), size_t(acl.size()), 0) != 0) return errno;
    } else if (errno == ENODATA) {
        if (::fremovexattr(to, kAccessAcl) != 0 && errno != ENODATA && !Unsupported(errno))
            return errno;
    } else if (!Unsupported(errno)) {
        return errno;
    }
    // Last, so the mode is the old one exactly (an ACL sets the group bits
    // from its mask, which the old mode already shows).
    if (::fchmod(to, old.st_mode & 07777) != 0) return errno;
    QByteArray names;
    if (const int err = AttributeNames(from, names)) return err;
    for (const QByteArray& name : names.split('\0')) {
        if (!name.startsWith("user.")) continue;
        QByteArray value;
        if (!GetAttribute(from, name.constData(), value)) {
            if (errno == ENODATA) continue; // removed meanwhile
            return errno;
        }
        if (::fsetxattr(to, name.constData(), value.constData(), size_t(value.size()), 0) != 0)
            return errno;
    }
    return 0;
}

// A temporary file beside the target, new, held by this process.
struct TempFile {
    Fd fd;
    QByteArray name; // empty when there is none (any more)
    int error = 0;   // when not made
    bool keep = false;
    ~TempFile() {
        if (!name.isEmpty() && !keep) ::unlink(name.constData());
    }
};

// Made with the permissions any new file gets in the folder (the umask, a
// default ACL), which the old file's then replace.
void MakeTemp(TempFile& t, const QString& folder, const QString& targetName) {
    for (int attempt = 0; attempt < 100; ++attempt) {
        t.name = Encoded(folder + QLatin1Char('/') +
                         TemporaryName(targetName, StaleTemporaries::Kind::File));
        t.fd.fd = ::open(t.name.constData(),
                         O_RDWR | O_CREAT | O_EXCL | O_NOFOLLOW | O_NOCTTY | O_CLOEXEC, 0666);
        if (t.fd.fd >= 0) {
            // Never contended: the file is new. Where the file system keeps
            // no locks, only the age protects it from a cleaner.
            (void)::flock(t.fd.fd, LOCK_EX | LOCK_NB);
            return;
        }
        if (errno != EEXIST) break;
    }
    t.error = errno;
    t.name.clear();
}

// For a file that cannot be replaced: the room for the whole content is
// reserved first, so a full disk refuses the write before a byte of the old
// content is overwritten.
int WriteInPlace(int fd, bool readable, const QByteArray& bytes, bool sync) {
    if (!bytes.isEmpty()) {
        const int reserved = ::posix_fallocate(fd, 0, off_t(bytes.size()));
        if (reserved != 0) return reserved;
    }
    if (const int err = WriteAll(fd, bytes)) return err;
    if (::ftruncate(fd, off_t(bytes.size())) != 0) return errno;
    if (sync && Sync(fd) != 0) return errno;
    return Verify(fd, bytes, readable);
}

// Renames without replacing an existing target.
int RenameNew(const QByteArray& from, const QByteArray& to) {
    if (::renameat2(AT_FDCWD, from.constData(), AT_FDCWD, to.constData(), RENAME_NOREPLACE) == 0)
        return 0;
    if (errno != EINVAL && errno != ENOSYS) return errno;
    // A file system without it: the check and the rename are two steps.
    struct stat st {};
    if (::lstat(to.constData(), &st) == 0) return EEXIST;
    return ::rename(from.constData(), to.constData()) == 0 ? 0 : errno;
}

} // namespace

QString SystemReason(int err) {
    char buf[256] = "";
    return QString::fromLocal8Bit(ReasonText(::strerror_r(err, buf, sizeof buf), buf));
}

void SafeFileSeam::SetWriteCall(WriteCall call) {
    g_writeCall.store(call);
}

void SafeFileSeam::SetSyncCall(SyncCall call) {
    g_syncCall.store(call);
}

FileRead ReadBoundedFile(const QString& path, qint64 maxBytes) {
    FileRead r;
    r.path = Absolute(path);
    const auto refuse = [&r](FileRead::Status status, int err) {
        r.status = status;
        r.error = err;
        r.reason = SystemReason(err);
        r.bytes.clear();
        return r;
    };
    // Never blocks: a FIFO or a device opens at once and is turned away by its type.
    const Fd f(::open(Encoded(path).constData(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC));
    if (f.fd < 0)
        return refuse(errno == ENOENT ? FileRead::Status::Missing : FileRead::Status::CannotOpen,
                      errno);
    struct stat st {};
    if (::fstat(f.fd, &st) != 0) return refuse(FileRead::Status::CannotOpen, errno);
    if (S_ISDIR(st.st_mode)) return refuse(FileRead::Status::Folder, EISDIR);
    if (!S_ISREG(st.st_mode)) {
        r.status = FileRead::Status::NotRegular;
        r.reason = kNotRegular;
        return r;
    }
    if (st.st_size > maxBytes) return refuse(FileRead::Status::TooLarge, EFBIG);
    // Room for the size it has and one byte more, to see it grew; grown on
    // demand up to one byte past the limit, not the limit at once.
    const qsizetype limit = qsizetype(maxBytes) + 1;
    r.bytes.resize(qMin(limit, qsizetype(st.st_size) + 1));
    qsizetype got = 0;
    while (got < limit) {
        if (got == r.bytes.size()) r.bytes.resize(qMin(limit, 2 * r.bytes.size()));
        const ssize_t n = ::read(f.fd, r.bytes.data() + got, size_t(r.bytes.size() - got));
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) return refuse(FileRead::Status::CannotRead, errno);
        if (n == 0) break;
        got += n;
    }
    if (got > maxBytes) return refuse(FileRead::Status::TooLarge, EFBIG); // grew while read
    r.bytes.truncate(got);
    return r;
}

FileResult ReplaceFile(const QString& path, const QByteArray& bytes, const WriteOptions& options) {
    const QString target = ReplacedTarget(path);
    const QFileInfo info(target);
    const QByteArray targetName = Encoded(target);
    const auto fail = [&target](int err) { return FileResult::Failed(target, err); };

    struct stat old {};
    const bool exists = ::stat(targetName.constData(), &old) == 0;
    if (!exists && errno != ENOENT) return fail(errno);
    Fd oldFd;
    bool oldReadable = false;
    if (exists) {
        if (S_ISDIR(old.st_mode)) return fail(EISDIR);
        if (!S_ISREG(old.st_mode)) return FileResult::Failed(target, kNotRegular);
        // No write bit at all means read-only, even for root, as editors take it.
        if ((old.st_mode & (S_IWUSR | S_IWGRP | S_IWOTH)) == 0) return fail(EACCES);
        // Opened for writing, so a file this process may not write is never
        // replaced just because its folder takes new files.
        const int flags = O_NONBLOCK | O_NOCTTY | O_CLOEXEC;
        oldFd.fd = ::open(targetName.constData(), O_RDWR | flags);
        oldReadable = oldFd.fd >= 0;
        if (oldFd.fd < 0 && errno == EACCES)
            oldFd.fd = ::open(targetName.constData(), O_WRONLY | flags);
        if (oldFd.fd < 0) return fail(errno);
    }

    TempFile temp;
    MakeTemp(temp, info.absolutePath(), info.fileName());
    int refusal = temp.fd.fd < 0 ? temp.error : 0;
    if (refusal == 0 && exists) refusal = CarryAttributes(oldFd.fd, old, temp.fd.fd);
    if (refusal != 0) {
        if (!exists || !options.inPlaceFallback) return fail(refusal);
        temp.fd.Close();
        if (!temp.name.isEmpty()) ::unlink(temp.name.constData());
        temp.name.clear();
        if (const int err = WriteInPlace(oldFd.fd, oldReadable, bytes, options.sync))
            return fail(err);
        return FileResult::Done(target);
    }

    if (const int err = WriteAll(temp.fd.fd, bytes)) return fail(err);
    if (options.sync && Sync(temp.fd.fd) != 0) return fail(errno);
    if (const int err = Verify(temp.fd.fd, bytes, true)) return fail(err);
    if (options.beforeReplace) options.beforeReplace(QFile::decodeName(temp.name));
    if (::rename(temp.name.constData(), targetName.constData()) != 0) return fail(errno);
    temp.keep = true; // it is the target now
    // The new content is in place; a failure to sync the folder loses nothing
    // already done, and is not reported as a failed write.
    if (options.sync) (void)SyncFolder(info.absolutePath());
    return FileResult::Done(target);
}

FileResult WriteNewFile(const QString& path, const QByteArray& bytes) {
    const QString target = Absolute(path);
    const QByteArray name = Encoded(target);
    Fd f(::open(name.constData(), O_RDWR | O_CREAT | O_EXCL | O_NOFOLLOW | O_NOCTTY | O_CLOEXEC,
                0666));
    if (f.fd < 0) return FileResult::Failed(target, errno);
    int err = WriteAll(f.fd, bytes);
    if (err == 0 && Sync(f.fd) != 0) err = errno;
    if (err == 0) err = Verify(f.fd, bytes, true);
    if (err == 0) {
        const int fd = f.fd;
        f.fd = -1;
        if (::close(fd) != 0) err = errno;
    }
    if (err != 0) {
        f.Close();
        ::unlink(name.constData());
        return FileResult::Failed(target, err);
    }
    return FileResult::Done(target);
}

FileResult MakeFolders(const QString& path) {
    const QString target = Absolute(path);
    struct stat st {};
    if (::stat(Encoded(target).constData(), &st) == 0) {
        return S_ISDIR(st.st_mode) ? FileResult::Done(target) : FileResult::Failed(target, ENOTDIR);
    }
    // From the top down, so the result names the first folder that failed.
    qsizetype at = 0;
    while (at >= 0) {
        at = target.indexOf(QLatin1Char('/'), at + 1);
        const QString folder = at < 0 ? target : target.left(at);
        const QByteArray name = Encoded(folder);
        if (::mkdir(name.constData(), 0777) == 0) continue;
        const int err = errno;
        if (::stat(name.constData(), &st) == 0) {
            if (S_ISDIR(st.st_mode)) continue;
            return FileResult::Failed(folder, ENOTDIR);
        }
        return FileResult::Failed(folder, err);
    }
    return FileResult::Done(target);
}

TempFolder::TempFolder(const QString& parent, const QString& name) {
    const QString folder = Absolute(parent);
    int err = EEXIST;
    for (int attempt = 0; attempt < 100 && err == EEXIST; ++attempt) {
        const QString path =
            folder + QLatin1Char('/') + TemporaryName(name, StaleTemporaries::Kind::Folder);
        const QByteArray encoded = Encoded(path);
        // The permissions any new folder gets there: the record is not private.
        if (::mkdir(encoded.constData(), 0777) == 0) {
            made_ = FileResult::Done(path);
            fd_ = ::open(encoded.constData(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
            if (fd_ >= 0) (void)::flock(fd_, LOCK_EX | LOCK_NB);
            return;
        }
        err = errno;
    }
    made_ = FileResult::Failed(folder, err);
}

TempFolder::~TempFolder() {
    if (made_.Ok() && !placed_) {
        const QDir d(made_.path);
        for (const QString& entry :
             d.entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot))
            ::unlink(Encoded(d.filePath(entry)).constData());
        ::rmdir(Encoded(made_.path).constData());
    }
    if (fd_ >= 0) ::close(fd_);
}

QString TempFolder::FilePath(const QString& name) const {
    return made_.path + QLatin1Char('/') + name;
}

FileResult TempFolder::PlaceAs(const QString& target) {
    if (!made_.Ok()) return made_;
    // The entries of the files in it, before it appears under its name.
    if (fd_ >= 0 && Sync(fd_) != 0) return FileResult::Failed(made_.path, errno);
    const QString to = Absolute(target);
    if (const int err = RenameNew(Encoded(made_.path), Encoded(to)))
        return FileResult::Failed(to, err);
    placed_ = true;
    made_.path = to;
    (void)SyncFolder(QFileInfo(to).absolutePath());
    return FileResult::Done(to);
}

int RemoveStaleTemporaries(const QString& folder, const StaleTemporaries& which,
                           const QDateTime& now, qint64 minAgeSeconds) {
    const bool isFolder = which.kind == StaleTemporaries::Kind::Folder;
    const QDir d(folder);
    const qint64 nowSeconds = now.toSecsSinceEpoch();
    int removed = 0;
    for (const QString& entry :
         d.entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot)) {
        const QString target = TemporaryTarget(entry, which.kind);
        if (target.isEmpty() || !which.ours || !which.ours(target)) continue;
        const QByteArray name = Encoded(d.filePath(entry));
        struct stat st {};
        if (::lstat(name.constData(), &st) != 0) continue;
        if (isFolder ? !S_ISDIR(st.st_mode) : !S_ISREG(st.st_mode)) continue;
        if (nowSeconds - qint64(st.st_mtime) < minAgeSeconds) continue;
        const Fd f(::open(name.constData(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY |
                                                O_CLOEXEC | (isFolder ? O_DIRECTORY : 0)));
        if (f.fd < 0) continue;
        // Held by a live writer. Any other failure (a file system without
        // locks) leaves the age to decide.
        if (::flock(f.fd, LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK) continue;
        struct stat held {};
        if (::fstat(f.fd, &held) != 0 || held.st_dev != st.st_dev || held.st_ino != st.st_ino)
            continue; // replaced since it was looked at
        if (!isFolder) {
            if (::unlink(name.constData()) == 0) ++removed;
            continue;
        }
        // Only a folder holding nothing but the files such a folder holds.
        const QDir inner(d.filePath(entry));
        const QStringList files =
            inner.entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
        bool onlyOurs = true;
        for (const QString& file : files) {
            struct stat fs {};
            onlyOurs = onlyOurs && which.folderFiles.contains(file) &&
                       ::lstat(Encoded(inner.filePath(file)).constData(), &fs) == 0 &&
                       S_ISREG(fs.st_mode);
        }
        if (!onlyOurs) continue;
        for (const QString& file : files)
            ::unlink(Encoded(inner.filePath(file)).constData());
        if (::rmdir(name.constData()) == 0) ++removed;
    }
    return removed;
}
