#include "IniFile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include "SmallDisk.h"
#include "TestLocales.h"

#include <array>
#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstring>
#ifdef Q_OS_UNIX
#include <sys/stat.h>
#include <sys/wait.h>
#include <sys/xattr.h>
#include <unistd.h>
#endif

namespace {

// A literal with embedded NULs.
template <size_t N> QByteArray Bytes(const char (&s)[N]) {
    return QByteArray(s, N - 1);
}

class IniFileTest : public ::testing::Test {
protected:
    QTemporaryDir dir;
    QString path = dir.filePath("BelanorTunerEU.ini");

    void Put(const QByteArray& bytes) {
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(bytes);
    }
    QByteArray Get() const {
        QFile f(path);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<missing>");
    }
    QStringList Entries() const {
        return QDir(dir.path()).entryList(QDir::Files | QDir::Hidden | QDir::System);
    }
};

class IniFileLocaleTest : public IniFileTest, public ::testing::WithParamInterface<LocaleCase> {
protected:
    IniFile Ini() const { return IniFile(path, GetParam().locale); }
};

TEST_P(IniFileLocaleTest, MissingFileGivesDefaultsAndReadsCreateNothing) {
    const IniFile ini = Ini();
    EXPECT_DOUBLE_EQ(ini.ReadFloat("Koef", "Kdc", 14.33), 14.33);
    EXPECT_EQ(ini.ReadInteger("Filter", "Select", 9), 9);
    EXPECT_EQ(ini.ReadString("Connection", "ComPort", "none"), "none");
    EXPECT_FALSE(ini.KeyExists("Koef", "Kdc"));
    EXPECT_FALSE(QFile::exists(path));
}

TEST_P(IniFileLocaleTest, ReadFloatUsesTheLocaleSeparatorOnly) {
    const QString own = GetParam().sep;
    const QString other = own == "," ? "." : ",";
    struct Case {
        QString raw;
        double expected; // -999 stands for "the default"
    };
    const double kDef = -999;
    const Case cases[] = {
        {"14" + own + "33", 14.33},
        {"  1" + own + "5  ", 1.5},
        {"-2" + own + "5e-1", -0.25},
        {"1" + own + "5E3", 1500},
        {"7", 7},
        {own + "5", 0.5},
        {"5" + own, 5},
        {"12" + other + "5", kDef}, // written under the other kind of locale
        {"", kDef},
        {"abc", kDef},
        {"1e", kDef},
        {"1" + own + "2" + own + "3", kDef},
        {"1 000", kDef},
        {"1e999", kDef},
        {"nan", kDef},
        {"inf", kDef},
        {"0x10", kDef},
    };
    QByteArray file = "[Koef]\r\n";
    for (size_t i = 0; i < std::size(cases); ++i)
        file += "K" + QByteArray::number(int(i)) + "=" + cases[i].raw.toLatin1() + "\r\n";
    Put(file);
    const IniFile ini = Ini();
    for (size_t i = 0; i < std::size(cases); ++i)
        EXPECT_EQ(ini.ReadFloat("Koef", "K" + QString::number(i), kDef), cases[i].expected)
            << "value '" << cases[i].raw.toStdString() << "'";
}

TEST_P(IniFileLocaleTest, WriteFloatUsesGeneralFormatAndReadsBack) {
    struct Case {
        double value;
        const char* text; // with "." for the locale separator
        double readBack;
    };
    const Case cases[] = {
        {14.33, "14.33", 14.33},
        {1.5, "1.5", 1.5},
        {10.9375, "10.9375", 10.9375},
        {100, "100", 100},
        {0, "0", 0},
        {-37.325, "-37.325", -37.325},
        {0.1 + 0.2, "0.3", 0.3},
        {1.0 / 3, "0.333333333333333", 0.333333333333333},
        {0.00001, "0.00001", 0.00001},
        {1.5e-6, "1.5E-6", 1.5e-6},
        {1e20, "1E20", 1e20},
        {123456789012345678.0, "1.23456789012346E17", 1.23456789012346e17},
    };
    IniFile ini = Ini();
    for (size_t i = 0; i < std::size(cases); ++i) {
        const QString key = "K" + QString::number(i);
        ini.WriteFloat("Koef", key, cases[i].value);
        EXPECT_EQ(ini.ReadString("Koef", key, ""), Num(GetParam(), cases[i].text));
        EXPECT_EQ(ini.ReadFloat("Koef", key, -1), cases[i].readBack) << cases[i].text;
    }
}

TEST_P(IniFileLocaleTest, SectionsAppearInOrderOfFirstWrite) {
    IniFile ini = Ini();
    ini.WriteInteger("Connection", "ComPort", 3);
    ini.WriteFloat("Koef", "Kdc", 14.33);
    ini.WriteFloat("Koef", "Urd", 1.5);
    ini.WriteInteger("Connection", "ComPort", 4);
    const QString expected = Num(GetParam(), "[Connection]\r\nComPort=4\r\n[Koef]\r\nKdc=14.33\r\n"
                                             "Urd=1.5\r\n");
    EXPECT_EQ(Get(), expected.toLatin1());
}

INSTANTIATE_TEST_SUITE_P(Locales, IniFileLocaleTest,
                         ::testing::Values(CommaLocale(), PeriodLocale()), LocaleName);

TEST_F(IniFileTest, ReadIntegerDecimalAndHexForms) {
    const int kDef = -7;
    const struct {
        const char* raw;
        int expected;
    } cases[] = {
        {"99", 99},
        {"0x3", 3},
        {"0X1f", 31},
        {"$10", 16},
        {"$ff", 255},
        {" 42 ", 42},
        {"-5", -5},
        {"+5", 5},
        {"0", 0},
        {"00012", 12},
        {"2147483647", 2147483647},
        {"-2147483648", -2147483647 - 1},
        {"0xFFFFFFFF", -1},
        {"0x0000000012", 18},
        {"0x", kDef}, // too short for the hex form, and not decimal
        {"$", kDef},
        {"0xg", kDef},
        {"0x123456789", kDef},
        {"2147483648", kDef},
        {"-2147483649", kDef},
        {"abc", kDef},
        {"", kDef},
        {"12abc", kDef},
        {"1.5", kDef},
        {"1 2", kDef},
        {"-", kDef},
    };
    QByteArray file = "[Filter]\r\n";
    for (size_t i = 0; i < std::size(cases); ++i)
        file += "K" + QByteArray::number(int(i)) + "=" + cases[i].raw + "\r\n";
    Put(file);
    const IniFile ini(path);
    for (size_t i = 0; i < std::size(cases); ++i)
        EXPECT_EQ(ini.ReadInteger("Filter", "K" + QString::number(i), kDef), cases[i].expected)
            << "value '" << cases[i].raw << "'";
    EXPECT_EQ(ini.ReadInteger("Filter", "Missing", kDef), kDef);
}

TEST_F(IniFileTest, NamesMatchWithoutCaseAndBlanksAroundAreIgnored) {
    Put("[koef]\r\n  KDC =  2,5  \r\n");
    IniFile ini(path, CommaLocale().locale);
    EXPECT_DOUBLE_EQ(ini.ReadFloat("Koef", "Kdc", 0), 2.5);
    EXPECT_EQ(ini.ReadString("KOEF", "kdc", ""), "2,5");
    ini.WriteInteger("KOEF", "kdc", 3);
    EXPECT_EQ(Get(), "[koef]\r\nKDC=3\r\n"); // replaced in place, the file's spelling kept
}

TEST_F(IniFileTest, WriteReplacesInPlaceAndAppendsAtTheEndOfItsSection) {
    Put("[A]\r\nx=1\r\ny=2\r\n\r\n[B]\r\nz=3\r\n");
    IniFile ini(path);
    ini.WriteInteger("A", "y", 20);
    ini.WriteInteger("A", "w", 4);
    ini.WriteInteger("C", "q", 5);
    ini.WriteInteger("B", "z", 30);
    ini.WriteInteger("B", "n", 6);
    EXPECT_EQ(Get(), "[A]\r\nx=1\r\ny=20\r\nw=4\r\n\r\n[B]\r\nz=30\r\nn=6\r\n[C]\r\nq=5\r\n");
}

TEST_F(IniFileTest, FirstOfDuplicateSectionsAndKeysCounts) {
    Put("[A]\r\nk=1\r\nk=2\r\n[a]\r\nk=3\r\nj=9\r\n");
    IniFile ini(path);
    EXPECT_EQ(ini.ReadInteger("A", "k", 0), 1);
    EXPECT_EQ(ini.ReadInteger("A", "j", 0), 0);
    ini.WriteInteger("A", "k", 5);
    EXPECT_EQ(Get(), "[A]\r\nk=5\r\nk=2\r\n[a]\r\nk=3\r\nj=9\r\n");
}

TEST_F(IniFileTest, MalformedContentReadsWhatItCanAndDefaultsTheRest) {
    const struct {
        QByteArray content;
        int expected;
    } cases[] = {
        {"[A]\nk=1\n", 1},
        {"[A]\rk=1\r", 1},
        {"[A]\r\nk=1", 1},
        {Bytes("\x00\x01\xff\r\n[A]\r\nk=1\r\n"), 1},
        {"[A]\r\n=5\r\nk\r\n[\r\nk=1\r\n", -1}, // "[" starts an unnamed section
        {"[A]\r\n=5\r\nk\r\nk=1\r\n", 1},
        {"k=1\r\n[A]\r\n", -1},
        {"[A] trailing\r\nk=1\r\n", 1},
        {"[B]\r\nk=1\r\n", -1},
        {Bytes("[A]\r\nk=\x00\r\n"), -1},
        {"\xef\xbb\xbf[A]\r\nk=1\r\n", -1}, // a byte-order mark hides the section line
        {"", -1},
    };
    for (const auto& c : cases) {
        Put(c.content);
        EXPECT_EQ(IniFile(path).ReadInteger("A", "k", -1), c.expected)
            << c.content.toHex().toStdString();
    }
}

TEST_F(IniFileTest, WriteKeepsOtherLinesByteForByteAndEndsEveryLineWithCrLf) {
    Put("; note \xC0\xE1\r\n[A]\nk=1\n[Other]\nsome=\xC0thing\n");
    IniFile ini(path);
    ini.WriteInteger("A", "k", 2);
    EXPECT_EQ(Get(), "; note \xC0\xE1\r\n[A]\r\nk=2\r\n[Other]\r\nsome=\xC0thing\r\n");
}

// Reads come from one parse of the file; a write starts from the file as it
// is then, so another program's edits are kept.
TEST_F(IniFileTest, ReadsComeFromOneParseAndWritesFromTheFileAsItIsNow) {
    Put("[A]\r\nk=1\r\n");
    IniFile ini(path);
    EXPECT_EQ(ini.ReadInteger("A", "k", 0), 1);
    Put("[A]\r\nk=2\r\n; added by hand\r\n");
    EXPECT_EQ(ini.ReadInteger("A", "k", 0), 1);
    ini.WriteInteger("A", "j", 5);
    EXPECT_EQ(Get(), "[A]\r\nk=2\r\n; added by hand\r\nj=5\r\n");
    EXPECT_EQ(ini.ReadInteger("A", "k", 0), 2);
    EXPECT_EQ(ini.ReadInteger("A", "j", 0), 5);
}

TEST_F(IniFileTest, FirstWriteCreatesTheFileInAnEmptyFolder) {
    ASSERT_TRUE(Entries().isEmpty());
    IniFile ini(path);
    ini.WriteInteger("Connection", "ComPort", 3);
    EXPECT_EQ(Entries(), QStringList{"BelanorTunerEU.ini"}); // no temporary file left behind
    EXPECT_EQ(Get(), "[Connection]\r\nComPort=3\r\n");
    EXPECT_TRUE(QFile::permissions(path) & QFileDevice::ReadOther);
}

// The system's reason for an error number, in the system's language
// ("Permission denied" under an English or the C locale).
QString Sys(int err) {
    return QString::fromLocal8Bit(std::strerror(err));
}

// The second line of the error: the absolute path and the system's reason.
QString Where(const QString& path, const QString& reason) {
    return QDir::cleanPath(QFileInfo(path).absoluteFilePath()) + ": " + reason;
}

#ifdef Q_OS_UNIX // a FIFO, and alarm() against its blocking open
TEST_F(IniFileTest, RefusedWriteThrowsWithThePathAndTheReason) {
    const QString inMissingFolder = dir.filePath("gone/BelanorTunerEU.ini");
    const QString isFolder = dir.filePath("folder.ini");
    ASSERT_TRUE(QDir(dir.path()).mkdir("folder.ini"));
    const QString fifo = dir.filePath("fifo.ini");
    ASSERT_EQ(::mkfifo(QFile::encodeName(fifo).constData(), 0644), 0);
    const QString big = dir.filePath("big.ini");
    const QByteArray bigContent = "[A]\r\nk=1\r\n" + QByteArray(IniFile::MaxSize, ';');
    {
        QFile f(big);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(bigContent);
    }
    const struct {
        QString path;
        QString reason;
    } cases[] = {
        {inMissingFolder, Sys(ENOENT)},
        {isFolder, Sys(EISDIR)},
        {fifo, "Not a regular file"},
        {big, Sys(EFBIG)},
    };
    ::alarm(20); // opening a FIFO the ordinary way would wait for a writer for ever
    for (const auto& c : cases) {
        IniFile ini(c.path);
        EXPECT_EQ(ini.ReadInteger("A", "k", -1), -1)
            << c.path.toStdString(); // unreadable: the default
        try {
            ini.WriteInteger("A", "k", 3);
            ADD_FAILURE() << "no error for " << c.path.toStdString();
        } catch (const IniWriteError& e) {
            const QString expected =
                "Unable to write to " + c.path + "\n" + Where(c.path, c.reason);
            EXPECT_EQ(e.Message(), expected);
            EXPECT_EQ(QString::fromLocal8Bit(e.what()), expected);
            EXPECT_EQ(e.Path(), c.path);
            EXPECT_EQ(e.Reason(), c.reason);
        }
    }
    ::alarm(0);
    EXPECT_FALSE(QFile::exists(inMissingFolder));
    EXPECT_TRUE(QFileInfo(isFolder).isDir());
    struct stat st {};
    ASSERT_EQ(::stat(QFile::encodeName(fifo).constData(), &st), 0);
    EXPECT_TRUE(S_ISFIFO(st.st_mode));
    QFile f(big);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), bigContent);   // never truncated
    for (const QString& name : Entries()) // no temporary file left behind
        EXPECT_FALSE(name.startsWith('.')) << name.toStdString();
}
#endif

#ifdef Q_OS_UNIX // fork, setuid, chmod and chown, a tmpfs mount: POSIX owners, modes and processes
// Each case: a write the system refuses throws and leaves what was there; a
// file that may be written is written even where no temporary file can be made.
// Returns the number of failed checks, printing each; no gtest macros, so it
// can run in a child process that dropped root's rights.
int RefusalChecks(const QString& path, const QString& folder) {
    using P = QFileDevice;
    const struct {
        const char* what;
        QFileDevice::Permissions file; // of an existing file, or none for no file
        QFileDevice::Permissions folder;
    } cases[] = {
        {"read-only file", P::ReadOwner | P::ReadUser, {}},
        // Replacing a file nobody could read would lose all its other keys.
        {"unreadable file", P::WriteOwner | P::WriteUser, {}},
        {"read-only folder", {}, P::ReadOwner | P::ExeOwner | P::ReadUser | P::ExeUser},
    };
    int failures = 0;
    const auto check = [&](bool ok, const char* what, const char* text) {
        if (ok) return;
        std::fprintf(stderr, "%s: %s\n", what, text);
        ++failures;
    };
    const QFileDevice::Permissions openFolder = QFile::permissions(folder);
    for (const auto& c : cases) {
        QFile::remove(path);
        if (c.file) {
            QFile f(path);
            check(f.open(QIODevice::WriteOnly), c.what, "cannot make the file");
            f.write("[A]\r\nk=1\r\n");
            f.close();
            check(QFile::setPermissions(path, c.file), c.what, "cannot set its permissions");
        }
        if (c.folder) check(QFile::setPermissions(folder, c.folder), c.what, "cannot lock folder");
        bool threw = false;
        try {
            IniFile ini(path);
            ini.WriteInteger("A", "k", 2);
        } catch (const IniWriteError& e) {
            threw = true;
            check(e.Message() == "Unable to write to " + path + "\n" + Where(path, Sys(EACCES)),
                  c.what, qPrintable("wrong message: " + e.Message()));
        }
        check(threw, c.what, "the write was not refused");
        QFile::setPermissions(folder, openFolder);
        if (c.file) {
            QFile::setPermissions(path, P::ReadOwner | P::WriteOwner);
            QFile f(path);
            check(f.open(QIODevice::ReadOnly) && f.readAll() == "[A]\r\nk=1\r\n", c.what,
                  "the old file changed");
        }
        const int entries =
            int(QDir(folder).entryList(QDir::Files | QDir::Hidden | QDir::System).size());
        check(entries == (c.file ? 1 : 0), c.what, "a temporary file was left behind");
    }
    // A writable file in a folder where nothing new can be made keeps the
    // setting: it is written in place.
    const char* inPlace = "writable file, read-only folder";
    QFile::remove(path);
    {
        QFile f(path);
        check(f.open(QIODevice::WriteOnly), inPlace, "cannot make the file");
        f.write("[A]\r\nk=1\r\nlonger=line\r\n");
    }
    QFile::setPermissions(folder, P::ReadOwner | P::ExeOwner | P::ReadUser | P::ExeUser);
    try {
        IniFile ini(path);
        ini.WriteInteger("A", "k", 2);
        ini.WriteString("A", "longer", "x");
    } catch (const IniWriteError&) {
        check(false, inPlace, "the write was refused");
    }
    QFile::setPermissions(folder, openFolder);
    QFile f(path);
    check(f.open(QIODevice::ReadOnly) && f.readAll() == "[A]\r\nk=2\r\nlonger=x\r\n", inPlace,
          "the file does not hold the new values");
    return failures;
}

TEST_F(IniFileTest, PermissionRefusalsKeepWhatIsThereAndWritableFilesAreWritten) {
    if (::geteuid() != 0) {
        EXPECT_EQ(RefusalChecks(path, dir.path()), 0);
        return;
    }
    // Root ignores permissions: run the checks as the unprivileged "nobody".
    const uid_t nobody = 65534;
    ASSERT_EQ(::chown(QFile::encodeName(dir.path()).constData(), nobody, nobody), 0);
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        if (::setgid(nobody) != 0 || ::setuid(nobody) != 0) ::_exit(100);
        ::_exit(RefusalChecks(path, dir.path()));
    }
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFEXITED(status));
    ASSERT_NE(WEXITSTATUS(status), 100) << "could not become nobody";
    EXPECT_EQ(WEXITSTATUS(status), 0) << "failed checks, see stderr";
}

struct stat StatOf(const QString& path) {
    struct stat st {};
    ::stat(QFile::encodeName(path).constData(), &st);
    return st;
}

TEST_F(IniFileTest, WriteKeepsModeAndOwnerAndRefusesAFileWithoutWriteBits) {
    const bool root = ::geteuid() == 0;
    const uid_t nobody = 65534;
    const struct {
        mode_t mode;
        bool otherOwner; // owned by nobody (only when run as root)
        bool refused;
    } cases[] = {
        {0644, false, false}, {0600, false, false}, {0640, true, false}, {0664, true, false},
        {0606, false, false}, {0444, false, true},  {0400, true, true},  {0000, false, true},
    };
    for (const auto& c : cases) {
        const QByteArray old = "[A]\r\nk=1\r\n";
        QFile::remove(path);
        Put(old);
        const QByteArray name = QFile::encodeName(path);
        ASSERT_EQ(::chmod(name.constData(), c.mode), 0);
        if (c.otherOwner && root) {
            ASSERT_EQ(::chown(name.constData(), nobody, nobody), 0);
        }
        const struct stat before = StatOf(path);
        const std::string what = "mode " + std::to_string(c.mode) + (c.otherOwner ? " nobody" : "");

        IniFile ini(path);
        if (c.refused) {
            try {
                ini.WriteInteger("A", "k", 2);
                ADD_FAILURE() << what << ": not refused";
            } catch (const IniWriteError& e) {
                EXPECT_EQ(e.Reason(), Sys(EACCES)) << what;
            }
            ::chmod(name.constData(), 0600);
            EXPECT_EQ(Get(), old) << what;
        } else {
            ini.WriteInteger("A", "k", 2);
            EXPECT_EQ(Get(), "[A]\r\nk=2\r\n") << what;
        }
        const struct stat after = StatOf(path);
        if (!c.refused) {
            EXPECT_EQ(after.st_mode & 07777, c.mode) << what;
        }
        EXPECT_EQ(after.st_uid, before.st_uid) << what;
        EXPECT_EQ(after.st_gid, before.st_gid) << what;
        EXPECT_EQ(Entries().size(), 1) << what;
    }
}

// A POSIX ACL as the kernel keeps it in system.posix_acl_access and
// system.posix_acl_default: a version, then (tag, permissions, id) entries.
QByteArray Acl(std::initializer_list<std::array<uint32_t, 3>> entries) {
    QByteArray a;
    const auto put = [&a](uint32_t v, int bytes) {
        for (int i = 0; i < bytes; ++i)
            a.append(char((v >> (8 * i)) & 0xff));
    };
    put(2, 4);
    for (const auto& e : entries) {
        put(e[0], 2);
        put(e[1], 2);
        put(e[2], 4);
    }
    return a;
}
enum : uint32_t { UserObj = 1, User = 2, GroupObj = 4, Mask = 0x10, Other = 0x20 };
constexpr uint32_t kNoId = 0xffffffff, kDaemon = 1;

// An attribute's value, or "<none>".
QByteArray Xattr(const QString& path, const char* name) {
    char buf[256];
    const ssize_t n = ::getxattr(QFile::encodeName(path).constData(), name, buf, sizeof buf);
    return n < 0 ? QByteArray("<none>") : QByteArray(buf, int(n));
}

bool SetXattr(const QString& path, const char* name, const QByteArray& value) {
    return ::setxattr(QFile::encodeName(path).constData(), name, value.constData(),
                      size_t(value.size()), 0) == 0;
}

// The replacement carries the file's access ACL and its user attributes, and
// does not take up a default ACL of the folder that the old file did not have.
TEST_F(IniFileTest, WriteKeepsAclAndExtendedAttributes) {
    // user::rw- user:daemon:rw- group::r-- mask::rw- other::---: mode 0660.
    const QByteArray daemonMayWrite = Acl({{UserObj, 6, kNoId},
                                           {User, 6, kDaemon},
                                           {GroupObj, 4, kNoId},
                                           {Mask, 6, kNoId},
                                           {Other, 0, kNoId}});
    const QByteArray folderDefault = Acl({{UserObj, 7, kNoId},
                                          {User, 7, kDaemon},
                                          {GroupObj, 5, kNoId},
                                          {Mask, 7, kNoId},
                                          {Other, 5, kNoId}});
    const struct {
        const char* what;
        QByteArray fileAcl;   // empty: none
        QByteArray folderAcl; // the folder's default ACL; empty: none
        mode_t mode;          // as the file shows it
    } cases[] = {
        {"ACL and attributes on the file", daemonMayWrite, {}, 0660},
        {"a default ACL on the folder only", {}, folderDefault, 0640},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        QTemporaryDir folder;
        const QString file = folder.filePath("BelanorTunerEU.ini");
        if (!c.folderAcl.isEmpty() &&
            !SetXattr(folder.path(), "system.posix_acl_default", c.folderAcl))
            GTEST_SKIP() << "no ACLs on this file system: " << std::strerror(errno);
        {
            QFile f(file);
            ASSERT_TRUE(f.open(QIODevice::WriteOnly));
            f.write("[A]\r\nk=1\r\n");
        }
        // A file made before the default ACL was there, so only the folder has one.
        ::removexattr(QFile::encodeName(file).constData(), "system.posix_acl_access");
        ASSERT_EQ(::chmod(QFile::encodeName(file).constData(), 0640), 0);
        if (!c.fileAcl.isEmpty() && !SetXattr(file, "system.posix_acl_access", c.fileAcl))
            GTEST_SKIP() << "no ACLs on this file system: " << std::strerror(errno);
        ASSERT_TRUE(SetXattr(file, "user.site", "north fence"));
        ASSERT_EQ(StatOf(file).st_mode & 07777, c.mode);
        // Held open, so its inode number is not free for the replacement.
        QFile original(file);
        ASSERT_TRUE(original.open(QIODevice::ReadOnly));
        const ino_t before = StatOf(file).st_ino;

        IniFile ini(file);
        ini.WriteInteger("A", "k", 2);
        ini.WriteInteger("A", "k", 3);

        EXPECT_NE(StatOf(file).st_ino, before) << "rewritten in place, not replaced";
        EXPECT_EQ(StatOf(file).st_mode & 07777, c.mode);
        EXPECT_EQ(Xattr(file, "system.posix_acl_access").toHex().toStdString(),
                  (c.fileAcl.isEmpty() ? QByteArray("<none>") : c.fileAcl).toHex().toStdString());
        EXPECT_EQ(Xattr(file, "user.site").toStdString(), "north fence");
        QFile f(file);
        ASSERT_TRUE(f.open(QIODevice::ReadOnly));
        EXPECT_EQ(f.readAll(), "[A]\r\nk=3\r\n");
        EXPECT_EQ(QDir(folder.path()).entryList(QDir::Files | QDir::Hidden),
                  QStringList{"BelanorTunerEU.ini"});
    }
}

// A settings file in UTF-16 (a text editor's "Unicode") is no file the
// program reads: every key gives its default, and a write refuses to put
// 8-bit lines over it.
TEST_F(IniFileTest, Utf16FileReadsAsDefaultsAndIsNeverWrittenOver) {
    const QString text = QStringLiteral("[Koef]\r\nKdc=1\r\n[Connection]\r\nComPort=3\r\n");
    QByteArray le("\xFF\xFE"), be("\xFE\xFF");
    for (const QChar c : text) {
        le.append(char(c.unicode() & 0xff)).append(char(c.unicode() >> 8));
        be.append(char(c.unicode() >> 8)).append(char(c.unicode() & 0xff));
    }
    const QByteArray bomOnly("\xFF\xFE");
    for (const QByteArray& content : {le, be, bomOnly}) {
        SCOPED_TRACE(content.left(4).toHex().toStdString());
        Put(content);
        IniFile ini(path, CommaLocale().locale);
        EXPECT_DOUBLE_EQ(ini.ReadFloat("Koef", "Kdc", 14.33), 14.33);
        EXPECT_EQ(ini.ReadInteger("Connection", "ComPort", 0), 0);
        try {
            ini.WriteInteger("Connection", "ComPort", 4);
            ADD_FAILURE() << "written over";
        } catch (const IniWriteError& e) {
            const QString reason =
                "UTF-16 text, not 8-bit text (save it as 8-bit text, or remove it)";
            EXPECT_EQ(e.Reason(), reason);
            EXPECT_EQ(e.Message(), "Unable to write to " + path + "\n" + Where(path, reason));
        }
        EXPECT_EQ(Get().toHex().toStdString(), content.toHex().toStdString());
        EXPECT_EQ(Entries(), QStringList{"BelanorTunerEU.ini"});
    }
}

// A tmpfs of 64 KiB filled to the last block: a write either replaces the
// file whole or is refused with the old file whole, never a torn file.
TEST_F(IniFileTest, FullFilesystemNeverTearsTheFile) {
    SmallDisk disk;
    if (!disk.Valid()) GTEST_SKIP() << disk.Why();
    const QString file = disk.FilePath("BelanorTunerEU.ini");
    QByteArray old = "[Connection]\r\nComPort=3\r\n[Koef]\r\n";
    while (old.size() < 4096 - 12)
        old += "K" + QByteArray::number(old.size()) + "=1\r\n";
    const auto content = [&] {
        QFile f(file);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<missing>");
    };
    {
        QFile f(file);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        ASSERT_EQ(f.write(old), old.size());
        f.close();
        disk.Fill();
    }
    const QString big(6000, u'7'); // more than the file's last block can take

    // A folder that takes new files: the temporary file cannot be filled.
    IniFile ini(file);
    try {
        ini.WriteString("Koef", "Big", big);
        ADD_FAILURE() << "a write on a full disk was not refused";
    } catch (const IniWriteError& e) {
        EXPECT_EQ(e.Reason(), Sys(ENOSPC));
    }
    EXPECT_EQ(content(), old);
    EXPECT_EQ(QDir(disk.Path()).entryList(QDir::Files | QDir::Hidden).size(), 2);

    // A folder that takes no new file (for nobody): rewritten in place, only
    // where the room for the whole content can be reserved.
    const uid_t nobody = 65534;
    ASSERT_EQ(::chown(QFile::encodeName(file).constData(), nobody, nobody), 0);
    ASSERT_EQ(::chmod(QFile::encodeName(disk.Path()).constData(), 0755), 0);
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        if (::setgid(nobody) != 0 || ::setuid(nobody) != 0) ::_exit(100);
        IniFile own(file);
        int result = 0;
        try {
            own.WriteString("Koef", "Big", big);
            result = 1; // not refused
        } catch (const IniWriteError& e) {
            if (e.Reason() != Sys(ENOSPC)) result = 2;
        }
        if (result == 0) {
            try {
                own.WriteString("Connection", "ComPort", "4"); // fits where the old content was
            } catch (const IniWriteError&) {
                result = 3;
            }
        }
        ::_exit(result);
    }
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFEXITED(status));
    ASSERT_NE(WEXITSTATUS(status), 100) << "could not become nobody";
    EXPECT_EQ(WEXITSTATUS(status), 0) << "1: not refused, 2: wrong reason, 3: in place refused";
    QByteArray expected = old;
    expected.replace("ComPort=3", "ComPort=4");
    EXPECT_EQ(content(), expected);
    EXPECT_EQ(StatOf(file).st_uid, nobody);
}
#endif

TEST_F(IniFileTest, RefusedWriteStopsTheSequenceThere) {
    IniFile ini(path);
    int calls = 0;
    // The third write's rename fails: its temporary file is gone.
    ini.SetBeforeReplaceHook([&](const QString& temp) {
        if (++calls == 3) QFile::remove(temp);
    });
    int written = 0;
    try {
        for (int n = 0; n < 5; ++n) {
            ini.WriteInteger("PP", "PP" + QString::number(n), n);
            ++written;
        }
    } catch (const IniWriteError& e) {
        EXPECT_EQ(e.Message(), "Unable to write to " + path + "\n" + Where(path, Sys(ENOENT)));
    }
    EXPECT_EQ(written, 2);
    EXPECT_EQ(Get(), "[PP]\r\nPP0=0\r\nPP1=1\r\n");
}

TEST_F(IniFileTest, NewContentIsCompleteInTheTemporaryFileBeforeTheOldOneIsReplaced) {
    Put("[A]\r\nk=1\r\n");
    IniFile ini(path);
    QByteArray tempContent, targetContent;
    QString tempPath;
    ini.SetBeforeReplaceHook([&](const QString& temp) {
        tempPath = temp;
        QFile t(temp);
        if (t.open(QIODevice::ReadOnly)) tempContent = t.readAll();
        targetContent = Get();
    });
    ini.WriteInteger("A", "k", 2);
    EXPECT_EQ(QFileInfo(tempPath).absolutePath(), QFileInfo(path).absolutePath());
    EXPECT_EQ(tempContent, "[A]\r\nk=2\r\n");
    EXPECT_EQ(targetContent, "[A]\r\nk=1\r\n");
    EXPECT_EQ(Get(), "[A]\r\nk=2\r\n");
}

#ifdef Q_OS_UNIX // fork and kill
TEST_F(IniFileTest, KillBetweenTemporaryWriteAndRenameLeavesTheOldFileWhole) {
    const QByteArray old = "[Koef]\r\nKdc=14,33\r\nUrd=1,5\r\n";
    Put(old);
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        IniFile ini(path);
        ini.SetBeforeReplaceHook([](const QString&) { raise(SIGKILL); });
        ini.WriteInteger("Koef", "Kdc", 1);
        _exit(0); // not reached
    }
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL);
    EXPECT_EQ(Get(), old);
    EXPECT_EQ(Entries().size(), 2); // the dead writer's temporary file stays behind...
    IniFile ini(path, CommaLocale().locale);
    EXPECT_DOUBLE_EQ(ini.ReadFloat("Koef", "Kdc", 0), 14.33);
    ini.WriteInteger("Koef", "Urd", 2); // ...and does not disturb later writes
    EXPECT_EQ(Get(), "[Koef]\r\nKdc=14,33\r\nUrd=2\r\n");
}
#endif

TEST_F(IniFileTest, FailureBeforeRenameRemovesTheTemporaryFile) {
    Put("[A]\r\nk=1\r\n");
    IniFile ini(path);
    ini.SetBeforeReplaceHook([](const QString&) { throw std::runtime_error("interrupted"); });
    EXPECT_THROW(ini.WriteInteger("A", "k", 2), std::runtime_error);
    EXPECT_EQ(Entries(), QStringList{"BelanorTunerEU.ini"});
    EXPECT_EQ(Get(), "[A]\r\nk=1\r\n");
}

TEST_F(IniFileTest, WriteThroughASymbolicLinkKeepsTheLink) {
    const QString real = dir.filePath("real.ini");
    QFile::remove(path);
    {
        QFile f(real);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("[A]\r\nk=1\r\n");
    }
    ASSERT_TRUE(QFile::link(real, path));
    IniFile ini(path);
    ini.WriteInteger("A", "k", 2);
    EXPECT_TRUE(QFileInfo(path).isSymLink());
    EXPECT_EQ(Get(), "[A]\r\nk=2\r\n");
}

TEST_F(IniFileTest, NamesOrValuesThatWouldBreakTheFileAreRejected) {
    IniFile ini(path);
    EXPECT_THROW(ini.WriteString("A", "k", "1\r\n[B]"), std::invalid_argument);
    EXPECT_THROW(ini.WriteString("A]", "k", "1"), std::invalid_argument);
    EXPECT_THROW(ini.WriteString("A", "k=x", "1"), std::invalid_argument);
    EXPECT_THROW(ini.WriteString("A", "", "1"), std::invalid_argument);
    EXPECT_THROW(ini.WriteString("A", "[k", "1"), std::invalid_argument);
    EXPECT_FALSE(QFile::exists(path));
}

// The in-memory document on its own: the lookups the reads and the apply rely on.
TEST(IniDocumentTest, KeysBelongToTheirOwnSection) {
    IniDocument doc(QByteArray("[A]\r\nk=1\r\n[B]\r\nk=2\r\nonly=3\r\n"), QLocale::c());
    EXPECT_EQ(doc.ReadInteger("A", "k", 0), 1);
    EXPECT_EQ(doc.ReadInteger("b", "K", 0), 2);
    EXPECT_FALSE(doc.KeyExists("A", "only"));
    EXPECT_TRUE(doc.KeyExists("B", "only"));
    EXPECT_EQ(doc.ReadInteger("A", "only", -1), -1);
    doc.WriteInteger("A", "only", 4);
    doc.WriteInteger("B", "k", 5);
    EXPECT_EQ(doc.Bytes(), "[A]\r\nk=1\r\nonly=4\r\n[B]\r\nk=5\r\nonly=3\r\n");
    EXPECT_EQ(doc.ReadInteger("B", "only", 0), 3);
}

// Names and values beyond ASCII: folded and decoded as text, written back as
// the same bytes, also through a batch of staged keys.
TEST(IniDocumentTest, NonAsciiNamesAndValuesFoldAndRoundTrip) {
    const QLocale comma = CommaLocale().locale;
    IniDocument doc(QString::fromUtf8("[Ära]\r\nÖl=Grün\r\nx=2,5\u00A0\r\n").toUtf8(), comma);
    EXPECT_EQ(doc.ReadString(QString::fromUtf8("äRA"), QString::fromUtf8("öL"), {}),
              QString::fromUtf8("Grün"));
    // A no-break space after the number is a blank of the text, as when read as a string.
    EXPECT_DOUBLE_EQ(doc.ReadFloat(QString::fromUtf8("ÄRA"), "X", 0), 2.5);

    IniDocument staged(comma);
    staged.WriteString(QString::fromUtf8("Grüße"), QString::fromUtf8("Schlüssel"),
                       QString::fromUtf8("Wert ä"));
    staged.WriteInteger(QString::fromUtf8("Ära"), QString::fromUtf8("ÖL"), 7);
    doc.WriteAll(staged);
    EXPECT_EQ(doc.Bytes(),
              QString::fromUtf8("[Ära]\r\nÖl=7\r\nx=2,5\u00A0\r\n[Grüße]\r\nSchlüssel=Wert ä\r\n")
                  .toUtf8());
    EXPECT_EQ(doc.ReadString(QString::fromUtf8("GRÜßE"), QString::fromUtf8("schlüssel"), {}),
              QString::fromUtf8("Wert ä"));
}

// Every kind of line break, and runs and mixes of them, gives one line each;
// the content written back ends every line with CR LF.
TEST(IniDocumentTest, LinesSplitAtEveryBreakOnce) {
    const struct {
        QByteArray content, written;
    } cases[] = {
        {"", ""},
        {"\r", "\r\n"},
        {"\n", "\r\n"},
        {"\r\n", "\r\n"},
        {"\n\r", "\r\n\r\n"},
        {"\r\r\n\n", "\r\n\r\n\r\n"},
        {"a", "a\r\n"},
        {"a\rb\nc\r\nd", "a\r\nb\r\nc\r\nd\r\n"},
        {"[A]\rk=1\r\rj=2\n\n", "[A]\r\nk=1\r\n\r\nj=2\r\n\r\n"},
        {Bytes("a\x00\rb"), Bytes("a\x00\r\nb\r\n")},
    };
    for (const auto& c : cases)
        EXPECT_EQ(IniDocument(c.content, QLocale::c()).Bytes(), c.written)
            << c.content.toHex().toStdString();
    // A CR line file: each line its own, however many.
    QByteArray many;
    for (int i = 0; i < 2000; ++i)
        many += "k" + QByteArray::number(i) + "=" + QByteArray::number(i) + "\r";
    const IniDocument doc("[A]\r" + many, QLocale::c());
    EXPECT_EQ(doc.ReadInteger("A", "k0", -1), 0);
    EXPECT_EQ(doc.ReadInteger("A", "k1999", -1), 1999);
}

// The numbered reads of a whole section at once find what the reads key by
// key find, for every number, in the section's edge cases: case, blanks,
// duplicates, leading zeros, signs, numbers out of range, a later section of
// the same name, a name that folds to the prefix only beyond ASCII.
TEST(IniDocumentTest, NumberedReadsFindWhatReadsByNameFind) {
    const QLocale comma = CommaLocale().locale;
    const QByteArray file =
        QString::fromUtf8("[Other]\r\nPP10=11\r\n"
                          "[pp]\r\nPP0=1\r\n pp1 = 2,5 \r\nPP1=99\r\nPP02=5\r\nPP3=\r\n"
                          "PP4=x\r\nPP32=7\r\nPP-5=8\r\nPP+6=8\r\nPP 7=9\r\nPP8\r\n"
                          "Pp9=1.5\r\nPP11=0x10\r\nPP12=$1F\r\nPP31=3E2\r\nPPP13=4\r\n"
                          "\u017FPP14=4\r\n"
                          "[PP]\r\nPP15=10\r\n"
                          "[Di\u017Ft]\r\nDi\u017Ft5=6\r\ndist6=$7\r\nDIST7=-3\r\n")
            .toUtf8();
    const IniDocument doc(file, comma);
    const auto name = [](const char* prefix, int n) {
        return QLatin1String(prefix) + QString::number(n);
    };

    double floats[32];
    int ints[32];
    for (int n = 0; n < 32; ++n) {
        floats[n] = -n - 0.5;
        ints[n] = -n - 1;
    }
    doc.ReadFloats("PP", "PP", floats, 32);
    doc.ReadIntegers("pP", "pp", ints, 32);
    for (int n = 0; n < 32; ++n) {
        EXPECT_EQ(floats[n], doc.ReadFloat("PP", name("PP", n), -n - 0.5)) << n;
        EXPECT_EQ(ints[n], doc.ReadInteger("PP", name("PP", n), -n - 1)) << n;
    }
    // Not vacuous: what was found, and what was left at its default.
    EXPECT_EQ(floats[1], 2.5);
    EXPECT_EQ(floats[31], 300);
    EXPECT_EQ(ints[11], 16);
    EXPECT_EQ(ints[12], 31);
    for (int n : {2, 3, 4, 5, 6, 7, 8, 10, 13, 14, 15})
        EXPECT_EQ(ints[n], -n - 1) << n;

    int dist[8];
    for (int d = 0; d < 8; ++d)
        dist[d] = 100 + d;
    doc.ReadIntegers("dist", "Dist", dist, 8);
    for (int d = 0; d < 8; ++d)
        EXPECT_EQ(dist[d], doc.ReadInteger("DIST", name("dist", d), 100 + d)) << d;
    EXPECT_EQ(dist[5], 6);
    EXPECT_EQ(dist[7], -3);

    // A section that is not there leaves every default.
    double none[2] = {1, 2};
    doc.ReadFloats("Missing", "PP", none, 2);
    EXPECT_EQ(none[0], 1);
    EXPECT_EQ(none[1], 2);
}

// A parsed document as the batch: the first of each key of its first section
// of a name is written, as a read of it would find it; a section without keys
// adds nothing.
TEST(IniDocumentTest, WriteAllFromAParsedDocumentTakesWhatItsReadsFind) {
    const IniDocument from(
        QByteArray("[A]\r\nk=1\r\nK=2\r\nj=3\r\n[a]\r\nm=4\r\n[C]\r\n; none\r\n[B]\r\nn=5\r\n"),
        QLocale::c());
    IniDocument doc(QByteArray("[B]\r\nn=0\r\nx=9\r\n\r\n[a]\r\nk=0\r\n"), QLocale::c());
    doc.WriteAll(from);
    EXPECT_EQ(doc.Bytes(), "[B]\r\nn=5\r\nx=9\r\n\r\n[a]\r\nk=1\r\nj=3\r\n");
}

// A document keeps its content even when made from bytes it only borrowed,
// or from a copy that is gone.
TEST(IniDocumentTest, ContentIsTheDocumentsOwn) {
    char buf[] = "[A]\r\nk=1\r\n";
    const IniDocument borrowed(QByteArray::fromRawData(buf, qsizetype(std::strlen(buf))),
                               QLocale::c());
    buf[7] = '9';
    EXPECT_EQ(borrowed.ReadInteger("A", "k", 0), 1);
    EXPECT_EQ(borrowed.Bytes(), "[A]\r\nk=1\r\n");

    const IniDocument kept = [] {
        const QByteArray gone("[B]\r\nj=2\r\n");
        return IniDocument(gone, QLocale::c());
    }();
    EXPECT_EQ(kept.ReadInteger("B", "j", 0), 2);
}

} // namespace
