// The file writer under the faults a disk can show, and the removal of the
// temporaries that writers which died left behind.
#include "SafeFile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <cerrno>
#include <csignal>
#include <cstring>
#include <ctime>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <string>
#include <vector>

namespace {

QByteArray Get(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<missing>");
}

void Put(const QString& path, const QByteArray& bytes) {
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    ASSERT_EQ(f.write(bytes), bytes.size());
}

QStringList Entries(const QString& dir) {
    return QDir(dir).entryList(QDir::AllEntries | QDir::Hidden | QDir::System |
                               QDir::NoDotAndDotDot);
}

// Write calls a disk can answer with. Each takes effect from the first write.
long long g_written = 0; // bytes the fault has let through
long FullAfter100(int fd, const void* data, std::size_t size, long long at) {
    if (g_written >= 100) {
        errno = ENOSPC;
        return -1;
    }
    const std::size_t n = std::min<std::size_t>(size, std::size_t(100 - g_written));
    const ssize_t done = ::pwrite(fd, data, n, off_t(at));
    if (done > 0) g_written += done;
    return long(done);
}
long FullAtOnce(int, const void*, std::size_t, long long) {
    errno = ENOSPC;
    return -1;
}
long DeviceError(int, const void*, std::size_t, long long) {
    errno = EIO;
    return -1;
}
// Reports every byte written and writes none, as a cache that drops them.
long ClaimsButDrops(int, const void*, std::size_t size, long long) {
    return long(size);
}
// Reports every byte written and writes half of them.
long ClaimsButHalves(int fd, const void* data, std::size_t size, long long at) {
    if (::pwrite(fd, data, size / 2, off_t(at)) < 0) return -1;
    return long(size);
}
// Writes every byte, one of them wrong.
long Garbles(int fd, const void* data, std::size_t size, long long at) {
    QByteArray bytes(static_cast<const char*>(data), qsizetype(size));
    bytes[bytes.size() / 2] = char(bytes[bytes.size() / 2] ^ 0x20);
    return long(::pwrite(fd, bytes.constData(), size, off_t(at)));
}
// Never makes progress and never fails.
long TakesNothing(int, const void*, std::size_t, long long) {
    return 0;
}

struct Fault {
    const char* what;
    SafeFileSeam::WriteCall call;
    int err; // the reason given
};
const Fault kFaults[] = {
    {"disk full after 100 bytes", FullAfter100, ENOSPC},
    {"disk full at once", FullAtOnce, ENOSPC},
    {"device error", DeviceError, EIO},
    {"bytes claimed, none written", ClaimsButDrops, EIO},
    {"bytes claimed, half written", ClaimsButHalves, EIO},
    {"a byte written wrong", Garbles, EIO},
    {"no progress", TakesNothing, EIO},
};

struct WriteCallScope {
    explicit WriteCallScope(SafeFileSeam::WriteCall call) {
        g_written = 0;
        SafeFileSeam::SetWriteCall(call);
    }
    ~WriteCallScope() { SafeFileSeam::SetWriteCall(nullptr); }
};

QString Absolute(const QString& path) {
    return QDir::cleanPath(QFileInfo(path).absoluteFilePath());
}

} // namespace

// Whatever the disk does to the new content, the old file stays whole, no
// temporary is left, and the result names the file and the reason.
TEST(SafeFile, WriteFaultsKeepTheOldFileAndLeaveNothingBehind) {
    const QByteArray old = "old content\n";
    const QByteArray fresh(5000, 'n');
    for (const Fault& fault : kFaults) {
        SCOPED_TRACE(fault.what);
        QTemporaryDir dir;
        const QString replaced = dir.filePath("kept.ini");
        const QString made = dir.filePath("new.csv");
        Put(replaced, old);
        FileResult r, n;
        {
            const WriteCallScope scope(fault.call);
            r = ReplaceFile(replaced, fresh);
            g_written = 0;
            n = WriteNewFile(made, fresh);
        }
        for (const auto& [result, path] : {std::pair{r, replaced}, std::pair{n, made}}) {
            EXPECT_FALSE(result.Ok()) << path.toStdString();
            EXPECT_EQ(result.error, fault.err);
            EXPECT_EQ(result.reason.toStdString(), std::strerror(fault.err));
            EXPECT_EQ(result.path, Absolute(path));
            EXPECT_EQ(result.Where(), Absolute(path) + ": " + std::strerror(fault.err));
        }
        EXPECT_EQ(Get(replaced), old);
        EXPECT_EQ(Entries(dir.path()), QStringList{"kept.ini"});
    }
    // And with the system's own writes both work.
    QTemporaryDir dir;
    const FileResult r = ReplaceFile(dir.filePath("kept.ini"), fresh);
    EXPECT_TRUE(r.Ok()) << r.reason.toStdString();
    EXPECT_TRUE(WriteNewFile(dir.filePath("new.csv"), fresh).Ok());
    EXPECT_EQ(Get(dir.filePath("kept.ini")), fresh);
    EXPECT_EQ(Get(dir.filePath("new.csv")), fresh);
    EXPECT_EQ(Entries(dir.path()), (QStringList{"kept.ini", "new.csv"}));
}

// What was synced, in order, by the path behind each descriptor; "rename"
// marks the moment the temporary file is put in place.
std::vector<std::string> g_synced;
int RecordSync(int fd) {
    char link[64], target[4096];
    std::snprintf(link, sizeof link, "/proc/self/fd/%d", fd);
    const ssize_t n = ::readlink(link, target, sizeof target - 1);
    g_synced.push_back(n > 0 ? std::string(target, size_t(n)) : std::string("?"));
    return ::fsync(fd) == 0 ? 0 : errno;
}

// The new content reaches the disk before its name does: the temporary file
// is synced before the rename, the folder after it. Only a power cut would
// show the difference otherwise.
TEST(SafeFile, TemporaryIsSyncedBeforeTheRenameAndTheFolderAfter) {
    QTemporaryDir dir;
    const QString path = dir.filePath("settings.ini");
    Put(path, "old");
    g_synced.clear();
    SafeFileSeam::SetSyncCall(RecordSync);
    WriteOptions options;
    options.beforeReplace = [](const QString&) { g_synced.push_back("rename"); };
    const FileResult r = ReplaceFile(path, "new", options);
    SafeFileSeam::SetSyncCall(nullptr);
    ASSERT_TRUE(r.Ok()) << r.Message().toStdString();
    const std::string folder = QFileInfo(dir.path()).canonicalFilePath().toStdString();
    ASSERT_EQ(g_synced.size(), 3u);
    EXPECT_EQ(g_synced[0].rfind(folder + "/.settings.ini.", 0), 0u) << g_synced[0];
    EXPECT_EQ(g_synced[1], "rename");
    EXPECT_EQ(g_synced[2], folder);

    // A file nobody needs after a crash is not synced at all.
    g_synced.clear();
    SafeFileSeam::SetSyncCall(RecordSync);
    WriteOptions quick;
    quick.sync = false;
    EXPECT_TRUE(ReplaceFile(path, "newer", quick).Ok());
    SafeFileSeam::SetSyncCall(nullptr);
    EXPECT_TRUE(g_synced.empty());
    EXPECT_EQ(Get(path), "newer");
}

TEST(SafeFile, NewFileIsNeverWrittenOverAnExistingOne) {
    QTemporaryDir dir;
    const QString path = dir.filePath("points.csv");
    Put(path, "first");
    const FileResult r = WriteNewFile(path, "second");
    EXPECT_EQ(r.error, EEXIST);
    EXPECT_EQ(Get(path), "first");
}

TEST(SafeFile, TemporaryNamesReadBackAsTheirTarget) {
    using K = StaleTemporaries::Kind;
    for (const K kind : {K::File, K::Folder}) {
        for (const QString& target : {QStringLiteral("BelanorTunerEU.ini"), QStringLiteral("a"),
                                      QStringLiteral("2026-12-22_14-03-11_KVD-300_adr1")}) {
            const QString name = TemporaryName(target, kind);
            EXPECT_EQ(TemporaryTarget(name, kind), target) << name.toStdString();
            EXPECT_EQ(TemporaryTarget(name, kind == K::File ? K::Folder : K::File), QString())
                << name.toStdString();
        }
    }
    const struct {
        const char* entry;
        const char* target; // as a file's temporary
    } cases[] = {
        {".BelanorTunerEU.ini.Ab3dE9", "BelanorTunerEU.ini"},
        {".x.json.000000", "x.json"},
        {".BelanorTunerEU.ini.Ab3dE", ""},   // five
        {".BelanorTunerEU.ini.Ab3dE9x", ""}, // seven
        {".BelanorTunerEU.ini.Ab_dE9", ""},
        {"BelanorTunerEU.ini.Ab3dE9", ""}, // not hidden
        {"..Ab3dE9", ""},
        {".", ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(TemporaryTarget(QLatin1String(c.entry), K::File), QLatin1String(c.target))
            << c.entry;
}

namespace {

// Last changed `seconds` before `base` (now by default).
bool Age(const QString& path, qint64 seconds, std::time_t base = std::time(nullptr)) {
    const std::time_t when = base - std::time_t(seconds);
    const timespec times[2] = {{when, 0}, {when, 0}};
    return ::utimensat(AT_FDCWD, QFile::encodeName(path).constData(), times, AT_SYMLINK_NOFOLLOW) ==
           0;
}

StaleTemporaries SettingsTemps() {
    StaleTemporaries s;
    s.ours = [](const QString& t) { return t == QLatin1String("BelanorTunerEU.ini"); };
    return s;
}

StaleTemporaries RecordTemps() {
    StaleTemporaries s;
    s.kind = StaleTemporaries::Kind::Folder;
    s.ours = [](const QString& t) { return t.startsWith(QLatin1String("2026-")); };
    s.folderFiles = {QStringLiteral("record.pdf"), QStringLiteral("points.csv")};
    return s;
}

// A child that takes the lock on `path` and holds it until it is killed.
pid_t HoldInChild(const QString& path) {
    int ready[2];
    if (::pipe(ready) != 0) return -1;
    const pid_t child = ::fork();
    if (child == 0) {
        const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_CLOEXEC);
        const char ok = fd >= 0 && ::flock(fd, LOCK_EX | LOCK_NB) == 0 ? 'y' : 'n';
        if (::write(ready[1], &ok, 1) != 1) ::_exit(1);
        for (;;)
            ::pause();
    }
    ::close(ready[1]);
    char ok = 'n';
    if (::read(ready[0], &ok, 1) != 1 || ok != 'y') {
        ::kill(child, SIGKILL);
        ::waitpid(child, nullptr, 0);
        ::close(ready[0]);
        return -1;
    }
    ::close(ready[0]);
    return child;
}

void Kill(pid_t child) {
    ::kill(child, SIGKILL);
    ::waitpid(child, nullptr, 0);
}

} // namespace

// A temporary goes only when it is old enough and no process holds it: a
// live holder keeps it however old it is, and once the holder has died it
// goes. Only regular files of the pattern; never a link, never a folder.
TEST(SafeFile, StaleTemporaryGoesOnlyWhenOldAndHeldByNobody) {
    QTemporaryDir dir;
    const QDateTime now = QDateTime::currentDateTime();
    const struct {
        const char* name;
        qint64 age;
        bool removed;
    } cases[] = {
        {".BelanorTunerEU.ini.Old001", 3600, true},
        {".BelanorTunerEU.ini.Edge01", 600, true},
        {".BelanorTunerEU.ini.Young1", 590, false},
        {".Other.ini.Old001", 3600, false},
    };
    for (const auto& c : cases) {
        Put(dir.filePath(c.name), "x");
        // From the same second as the removal's now, so the edge is exact.
        ASSERT_TRUE(Age(dir.filePath(c.name), c.age, std::time_t(now.toSecsSinceEpoch())));
    }
    // A folder and a link with the pattern; the link's target is old.
    ASSERT_TRUE(QDir(dir.path()).mkdir(".BelanorTunerEU.ini.Folder"));
    ASSERT_TRUE(Age(dir.filePath(".BelanorTunerEU.ini.Folder"), 3600));
    Put(dir.filePath("target"), "keep");
    ASSERT_TRUE(QFile::link(dir.filePath("target"), dir.filePath(".BelanorTunerEU.ini.Link01")));
    ASSERT_TRUE(Age(dir.filePath(".BelanorTunerEU.ini.Link01"), 3600));
    // Held by a live process.
    const QString held = dir.filePath(".BelanorTunerEU.ini.Held01");
    Put(held, "x");
    ASSERT_TRUE(Age(held, 3600));
    const pid_t holder = HoldInChild(held);
    ASSERT_GT(holder, 0);

    EXPECT_EQ(RemoveStaleTemporaries(dir.path(), SettingsTemps(), now), 2);
    for (const auto& c : cases)
        EXPECT_EQ(QFileInfo::exists(dir.filePath(c.name)), !c.removed) << c.name;
    EXPECT_TRUE(QFileInfo(dir.filePath(".BelanorTunerEU.ini.Folder")).isDir());
    EXPECT_TRUE(QFileInfo(dir.filePath(".BelanorTunerEU.ini.Link01")).isSymLink());
    EXPECT_EQ(Get(dir.filePath("target")), "keep");
    EXPECT_TRUE(QFileInfo::exists(held));

    Kill(holder);
    EXPECT_EQ(RemoveStaleTemporaries(dir.path(), SettingsTemps(), now), 1);
    EXPECT_FALSE(QFileInfo::exists(held));
}

// The writers' own locks: a replacement or a record under way is never taken
// for a leftover, even with no age required; the temporary of one killed at
// that moment is.
TEST(SafeFile, TemporariesOfLiveWritersStayAndThoseOfKilledOnesGo) {
    QTemporaryDir dir;
    const QString settings = dir.filePath("BelanorTunerEU.ini");
    Put(settings, "[A]\r\nk=1\r\n");
    WriteOptions options;
    int removedDuring = -1;
    options.beforeReplace = [&](const QString&) {
        removedDuring =
            RemoveStaleTemporaries(dir.path(), SettingsTemps(), QDateTime::currentDateTime(), 0);
    };
    ASSERT_TRUE(ReplaceFile(settings, "[A]\r\nk=2\r\n", options).Ok());
    EXPECT_EQ(removedDuring, 0);
    EXPECT_EQ(Get(settings), "[A]\r\nk=2\r\n");

    {
        TempFolder record(dir.path(), QStringLiteral("2026-12-22_14-03-11_KVD_id1"));
        ASSERT_TRUE(record.Made().Ok()) << record.Made().reason.toStdString();
        ASSERT_TRUE(WriteNewFile(record.FilePath("points.csv"), "x").Ok());
        EXPECT_EQ(
            RemoveStaleTemporaries(dir.path(), RecordTemps(), QDateTime::currentDateTime(), 0), 0);
        EXPECT_TRUE(QFileInfo::exists(record.FilePath("points.csv")));
    }
    EXPECT_EQ(Entries(dir.path()), QStringList{"BelanorTunerEU.ini"}); // removed unplaced

    // Killed between the temporary's content and the rename, and in the middle of a record.
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        TempFolder record(dir.path(), QStringLiteral("2026-12-22_14-03-11_KVD_id1"));
        (void)WriteNewFile(record.FilePath("record.pdf"), "%PDF-");
        WriteOptions dies;
        dies.beforeReplace = [](const QString&) { ::raise(SIGKILL); };
        (void)ReplaceFile(settings, "[A]\r\nk=3\r\n", dies);
        ::_exit(0);
    }
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFSIGNALED(status));
    ASSERT_EQ(Entries(dir.path()).size(), 3);
    EXPECT_EQ(Get(settings), "[A]\r\nk=2\r\n");
    const QDateTime now = QDateTime::currentDateTime();
    EXPECT_EQ(RemoveStaleTemporaries(dir.path(), SettingsTemps(), now, 0), 1);
    EXPECT_EQ(RemoveStaleTemporaries(dir.path(), RecordTemps(), now, 0), 1);
    EXPECT_EQ(Entries(dir.path()), QStringList{"BelanorTunerEU.ini"});
}

// A record's temporary folder goes with its files only when it holds nothing
// else.
TEST(SafeFile, StaleFolderGoesOnlyWithTheFilesItMayHold) {
    QTemporaryDir dir;
    const struct {
        const char* name;
        QStringList files;
        bool subfolder;
        bool removed;
    } cases[] = {
        {".2026-12-22_14-03-11_KVD_id1-Empty1", {}, false, true},
        {".2026-12-22_14-03-11_KVD_id1-Part01", {"record.pdf"}, false, true},
        {".2026-12-22_14-03-11_KVD_id1-Both01", {"record.pdf", "points.csv"}, false, true},
        {".2026-12-22_14-03-11_KVD_id1-Other1", {"record.pdf", "notes.txt"}, false, false},
        {".2026-12-22_14-03-11_KVD_id1-Sub001", {"record.pdf"}, true, false},
        {".notes-Old001", {}, false, false},
    };
    for (const auto& c : cases) {
        const QString folder = dir.filePath(c.name);
        ASSERT_TRUE(QDir().mkdir(folder));
        for (const QString& f : c.files)
            Put(folder + "/" + f, "x");
        if (c.subfolder) {
            ASSERT_TRUE(QDir(folder).mkdir("points.csv"));
        }
        ASSERT_TRUE(Age(folder, 3600));
    }
    EXPECT_EQ(RemoveStaleTemporaries(dir.path(), RecordTemps(), QDateTime::currentDateTime()), 3);
    for (const auto& c : cases)
        EXPECT_EQ(QFileInfo::exists(dir.filePath(c.name)), !c.removed) << c.name;
    EXPECT_TRUE(QFileInfo::exists(dir.filePath(".2026-12-22_14-03-11_KVD_id1-Other1/notes.txt")));
}
