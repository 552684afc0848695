/*
 * Exercises the access codes from text to role: file content is built in memory, goes into an
 * AccessCodes through Parse or through Load from a temporary directory, and Match then tells which
 * role a typed text opens. Has is asked where a role's entry itself is in question. The negative
 * tests put good codes in first or spoil a good entry, so that a result of None can only come from
 * the rule under test. The later tests leave parsing aside and check where the file is looked for,
 * using empty files in two scratch folders.
 */
#include "AccessCodes.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <functional>
#include <gtest/gtest.h>
#ifdef Q_OS_UNIX
#include <sys/stat.h>
#endif

namespace {

using Role = AccessCodes::Role;

// Builds a well-formed file that also varies what the parser has to accept: a comment line, CRLF
// line ends, a key in lower case with blanks around its equals sign, and salts of 16, 6 and 1
// bytes. Entries come from MakeEntry itself, so the tests prove that writing and matching agree,
// not that a digest has a particular value.
QByteArray CodesFile(const QString& normal, const QString& developer, const QString& close) {
    return "; test codes\r\n[AccessCodes]\r\nNormal=" +
           AccessCodes::MakeEntry(normal, QByteArray::fromHex("00112233445566778899aabbccddeeff")) +
           "\r\nDeveloper=" + AccessCodes::MakeEntry(developer, QByteArray("salt-2")) +
           "\r\nclose = " + AccessCodes::MakeEntry(close, QByteArray::fromHex("ff")) + "\r\n";
}

// Typed text is compared as it stands: a blank before or after the code is not trimmed away, and
// neither the beginning of a code ("27") nor a longer text ("2710") is enough. Empty input opens
// no role.
TEST(AccessCodes, MatchesWholeTextExactlyInRoleOrder) {
    AccessCodes codes;
    codes.Parse(CodesFile("3", "271", "8"));
    struct Case {
        const char* typed;
        Role role;
    } cases[] = {
        {"3", Role::Normal},  {"271", Role::Developer}, {"8", Role::Close},
        {"271 ", Role::None}, {" 3", Role::None},       {"27", Role::None},
        {"2710", Role::None}, {"", Role::None},         {"x", Role::None},
    };
    for (const Case& c : cases)
        EXPECT_EQ(codes.Match(QString::fromLatin1(c.typed)), c.role) << '"' << c.typed << '"';
}

// The three entries differ in the file, since each has its own salt, yet all of them fit "5". The
// answer therefore depends on the order in which roles are tried, and Normal has to come first.
TEST(AccessCodes, FirstRoleWinsWhenCodesCoincide) {
    AccessCodes codes;
    codes.Parse(CodesFile("5", "5", "5"));
    EXPECT_EQ(codes.Match("5"), Role::Normal);
}

TEST(AccessCodes, FileHoldsNoCodeInClear) {
    // The two searches cover a code standing directly after its key and one directly after an
    // entry's separator. The three-digit code is used because a single digit could turn up in a
    // salt or digest by chance.
    const QByteArray file = CodesFile("3", "271", "8");
    EXPECT_FALSE(file.contains("=271"));
    EXPECT_FALSE(file.contains(":271"));
}

TEST(AccessCodes, MissingOrUnreadableFileMatchesNothing) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    AccessCodes codes;
    codes.Parse(CodesFile("3", "271", "8"));
    // Proves the codes were in place, without which the None results below would not show that a
    // failed Load drops them.
    ASSERT_EQ(codes.Match("271"), Role::Developer);

    // A failed load also forgets what was loaded before.
    EXPECT_FALSE(codes.Load(dir.filePath("absent.ini")));
    for (const char* t : {"3", "271", "8", ""})
        EXPECT_EQ(codes.Match(QString::fromLatin1(t)), Role::None);

    // A directory in place of the file cannot be read either.
    EXPECT_FALSE(codes.Load(dir.path()));
    EXPECT_EQ(codes.Match("271"), Role::None);
}

TEST(AccessCodes, OnlyARegularFileOfModestSizeIsRead) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QByteArray codes = CodesFile("3", "271", "8");
    struct Case {
        const char* what;
        std::function<QString()> make; // the path to load, or empty to skip
    } cases[] = {
        {"oversized file",
         [&] {
             // The file begins with valid codes, and the 71680 semicolons after them are only a
             // comment, so its size is the one reason to refuse it. The QFile closes when the
             // lambda returns, which puts everything on disk before Load runs.
             const QString path = dir.filePath("big.ini");
             QFile f(path);
             if (!f.open(QIODevice::WriteOnly)) return QString();
             f.write(codes);
             f.write(QByteArray(70 * 1024, ';'));
             return path;
         }},
#ifdef Q_OS_UNIX
        // Opening a pipe without a writer would block the window for good.
        {"named pipe",
         [&] {
             const QString path = dir.filePath("pipe.ini");
             return ::mkfifo(QFile::encodeName(path).constData(), 0600) == 0 ? path : QString();
         }},
#endif
    };
    for (const Case& c : cases) {
        const QString path = c.make();
        ASSERT_FALSE(path.isEmpty()) << c.what;
        AccessCodes loaded;
        // Loading over codes that already work shows that a refused file also clears them, just as
        // an absent one does.
        loaded.Parse(codes);
        EXPECT_FALSE(loaded.Load(path)) << c.what;
        EXPECT_EQ(loaded.Match("271"), Role::None) << c.what;
    }
}

TEST(AccessCodes, LoadsFromFile) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString path = dir.filePath(AccessCodes::FileName);
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(CodesFile("1", "999", "0"));
    // Closing writes out what QFile still buffers; Load opens the path separately and could
    // otherwise find the file empty.
    f.close();
    AccessCodes codes;
    ASSERT_TRUE(codes.Load(path));
    EXPECT_EQ(codes.Match("999"), Role::Developer);
    EXPECT_EQ(codes.Match("0"), Role::Close);
}

TEST(AccessCodes, MalformedEntriesMatchNothing) {
    // One valid entry serves as the pattern, and the cases below each spoil it or its surroundings
    // in one way. Where the separator is replaced, a copy is taken first because replace changes
    // the array in place.
    const QByteArray good = AccessCodes::MakeEntry("4", "ab");
    const QByteArray cases[] = {
        "[AccessCodes]\nNormal=4\n",                                          // code in clear
        "[AccessCodes]\nNormal=" + good.left(good.size() - 2) + "\n",         // digest cut short
        "[AccessCodes]\nNormal=" + QByteArray(good).replace(':', ';') + "\n", // no separator
        "[AccessCodes]\nNormal=:" + good.mid(good.indexOf(':') + 1) + "\n",   // no salt
        "[Other]\nNormal=" + AccessCodes::MakeEntry("4", "ab") + "\n",        // wrong section
        "Normal=" + AccessCodes::MakeEntry("4", "ab") + "\n",                 // no section
        "",
    };
    for (const QByteArray& content : cases) {
        AccessCodes codes;
        codes.Parse(content);
        // Both questions are asked because a broken entry must count as absent, not merely fail to
        // match.
        EXPECT_FALSE(codes.Has(Role::Normal)) << content.constData();
        EXPECT_EQ(codes.Match("4"), Role::None) << content.constData();
    }
}

TEST(AccessCodes, LooksBesideProgramFirstThenInConfigurationFolder) {
    const QStringList paths = AccessCodes::SearchPaths();
    ASSERT_EQ(paths.size(), 2);
    EXPECT_EQ(paths[0], QCoreApplication::applicationDirPath() + "/access-codes.ini");
    EXPECT_TRUE(QDir::isAbsolutePath(paths[1])) << paths[1].toStdString();
    EXPECT_TRUE(paths[1].endsWith("/BelanorTunerEU/access-codes.ini")) << paths[1].toStdString();

    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString beside = dir.filePath("bin/access-codes.ini");
    const QString conf = dir.filePath("etc/access-codes.ini");
    enum What { None, File, Folder };
    struct Case {
        What beside, conf;
        // Refers to one of the two paths above, which is the path itself that FirstExisting has to
        // return, whether or not anything exists there.
        const QString& expected;
    } cases[] = {
        {File, File, beside}, // a copy beside the program wins over the installed one
        {None, File, conf},   // an installed package
        {Folder, File, conf}, // only a regular file counts
        {None, None, beside}, // nothing: the first place, which then fails to load
        {File, None, beside}, // build tree, portable copy
        {None, Folder, beside},
    };
    for (const Case& c : cases) {
        // Each case starts from empty ground. Without this the file made beside the program by the
        // first case would still be there in the second, which expects it to be missing.
        for (const QString& sub : {QStringLiteral("bin"), QStringLiteral("etc")})
            QDir(dir.filePath(sub)).removeRecursively();
        // Creates the parent folder even for None, so that case means a folder without the file.
        // An empty file will do, since only its kind matters here and nothing parses it. A failed
        // ASSERT inside leaves just this lambda, not the whole test.
        const auto make = [&](const QString& path, What what) {
            const QString folder = QFileInfo(path).path();
            ASSERT_TRUE(QDir().mkpath(folder));
            // The directory takes the file's own name, so a check for mere existence would wrongly
            // accept it.
            if (what == Folder) {
                ASSERT_TRUE(QDir().mkpath(path));
            }
            if (what == File) {
                QFile f(path);
                ASSERT_TRUE(f.open(QIODevice::WriteOnly));
            }
        };
        make(beside, c.beside);
        make(conf, c.conf);
        EXPECT_EQ(AccessCodes::FirstExisting({beside, conf}), c.expected)
            << "beside " << c.beside << ", conf " << c.conf;
    }
}

TEST(AccessCodes, InstallationFileBesideProgramIsWellFormed) {
    // The shipped file is copied beside the built programs; its codes are not
    // known here, only that all three roles are present.
    const QString path = AccessCodes::InstallationPath();
    // Makes sure the copy beside the program is the one examined, and not one installed in the
    // configuration folder of the machine running the tests.
    EXPECT_TRUE(path.startsWith(QCoreApplication::applicationDirPath()));
    AccessCodes codes;
    ASSERT_TRUE(codes.Load(path));
    EXPECT_TRUE(codes.Has(Role::Normal));
    EXPECT_TRUE(codes.Has(Role::Developer));
    EXPECT_TRUE(codes.Has(Role::Close));
}

} // namespace
