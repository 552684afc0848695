// The profile file: what is written reads back equal, and anything that is not
// exactly a profile is refused with the file and the bad field named.
#include "ChildProcess.h"
#include "DetectorProfile.h"
#include "ProfileSamples.h"
#include "SmallDisk.h"

#include <QDir>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <cerrno>
#include <chrono>
#include <cstring>
#include <fcntl.h>
#include <future>
#ifdef Q_OS_UNIX
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace {

// Gives GoogleTest a type it prints as readable text and compares directly with string literals.
std::string S(const QString& s) {
    return s.toStdString();
}

// The valid starting point for the tests that spoil a profile: they change a copy of this and
// expect the refusal to name just that change.
QJsonObject SampleJson() {
    return QJsonDocument::fromJson(ProfileToJson(FirstProfile())).object();
}

QByteArray Text(const QJsonObject& o) {
    return QJsonDocument(o).toJson();
}

// Returns void because GoogleTest's ASSERT macros can only be used in functions that do. A failed
// one leaves this helper and marks the test as failed.
void WriteBytes(const QString& path, const QByteArray& bytes) {
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    ASSERT_EQ(f.write(bytes), bytes.size());
}

QByteArray ReadBytes(const QString& path) {
    QFile f(path);
    // The marker tells a file that cannot be opened from an empty one, so a vanished profile shows
    // up as such in a failed comparison.
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<missing>");
}

// The system's reason for an error number, as the message carries it.
std::string Sys(int err) {
    return std::strerror(err);
}

// The refusal's text: what failed, then the file and the system's reason.
std::string Refusal(const QString& path, int err) {
    // The first line repeats the path as the caller gave it, the second has it in absolute form.
    return "Unable to write to " + S(path) + "\n" + S(QFileInfo(path).absoluteFilePath()) + ": " +
           Sys(err);
}

// Lists folders and hidden names too, so a leftover temporary file is seen even if its name starts
// with a dot. The entries come sorted by name, which the expected lists rely on.
QStringList Entries(const QString& dir) {
    return QDir(dir).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);
}

} // namespace

TEST(ProfileFile, WrittenProfileReadsBackEqualAndIsReadableText) {
    QTemporaryDir dir;
    const QString path = dir.filePath("north.json");
    DetectorProfile p = FirstProfile();
    // The quotes and the line break have to be escaped in JSON, so this also checks that free text
    // survives the round trip.
    p.comment = QStringLiteral("Nordzaun, 80 m \"Zonen\"\nzweite Zeile");
    // An empty message means that the write succeeded.
    ASSERT_EQ(S(WriteProfile(path, p).Message()), "");

    const ProfileReadResult r = ReadProfile(path);
    ASSERT_TRUE(r.ok) << S(r.Message());
    // Compares the whole set of field values at once, per-unit ones included.
    EXPECT_EQ(r.profile.values, p.values);
    EXPECT_EQ(r.profile.saved, p.saved);
    EXPECT_EQ(S(r.profile.program), "1.34.0.0");
    EXPECT_EQ(S(r.profile.comment), S(p.comment));

    // Human-readable: the keys and codes stand in the text as they are.
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QByteArray text = f.readAll();
    // The space after each colon matters: Qt's compact JSON would write "dist":9, so these pieces
    // also hold the file to the indented form.
    for (const char* piece : {"\"dist\": 9", "\"senspp\": 12", "\"per_unit\"", "\"adr\": 5",
                              "\"saved\": \"2025-03-14T09:26:53\"", "\"program\": \"1.34.0.0\""})
        EXPECT_TRUE(text.contains(piece)) << piece << "\n" << text.toStdString();
}

TEST(ProfileFile, SavedTimeKeepsWholeSecondsSoTheProfileReadsBackEqual) {
    // The 789 milliseconds have to be dropped when the profile is made. The text holds whole
    // seconds, so a time kept in full would read back unequal.
    const QDateTime t(QDate(2025, 3, 14), QTime(9, 26, 53, 789));
    const DetectorProfile p = ProfileFromValues(FirstUnit(), t, "v", "");
    // Parsing needs no file; the second argument is the name that messages use.
    const ProfileReadResult r = ParseProfile(ProfileToJson(p), "x");
    ASSERT_TRUE(r.ok) << S(r.Message());
    EXPECT_EQ(r.profile.saved, p.saved);
    EXPECT_EQ(p.saved.time(), QTime(9, 26, 53));
}

TEST(ProfileFile, SavedTimeWithAFractionReadsToTheWholeSecondAndWritesBackEqual) {
    // ISO times may carry a fraction on the seconds or on the minutes. In the second case 0.53 of
    // a minute is 31.8 seconds, which is cut to 31 and not rounded to 32.
    const struct {
        const char* text;
        QTime time;
    } cases[] = {
        {"2025-03-14T09:26:53.789", QTime(9, 26, 53)},
        {"2025-03-14T09:26.53", QTime(9, 26, 31)}, // a fraction of a minute
    };
    for (const auto& c : cases) {
        QJsonObject root = QJsonDocument::fromJson(ProfileToJson(FirstProfile())).object();
        root.insert("saved", QString::fromLatin1(c.text));
        const ProfileReadResult r = ParseProfile(QJsonDocument(root).toJson(), "x");
        ASSERT_TRUE(r.ok) << c.text << ": " << S(r.Message());
        EXPECT_EQ(r.profile.saved.time(), c.time) << c.text;
        // A second round trip shows that the first reading left no milliseconds behind: they would
        // be lost in this write and the two times would differ.
        const ProfileReadResult again = ParseProfile(ProfileToJson(r.profile), "x");
        ASSERT_TRUE(again.ok) << c.text;
        EXPECT_EQ(again.profile.saved, r.profile.saved) << c.text;
    }
}

TEST(ProfileFile, RewriteReplacesTheFileAndLeavesNoTemporaryFile) {
    QTemporaryDir dir;
    const QString path = dir.filePath("p.json");
    WriteBytes(path, QByteArray(5000, 'x')); // longer than a profile: no tail may remain
    ASSERT_EQ(S(WriteProfile(path, FirstProfile()).Message()), "");
    EXPECT_TRUE(ReadProfile(path).ok);
    // Hidden files are listed as well, so a temporary file with a leading dot would be found.
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList{"p.json"});
}

TEST(ProfileFile, RefusedWriteNamesThePathAndTheReasonAndKeepsWhatWasThere) {
    QTemporaryDir dir;
    // A folder that does not exist, a target that is a folder, a folder that
    // is a file, and a profile without write permission.
    const QString missing = dir.filePath("nowhere/p.json");
    EXPECT_EQ(S(WriteProfile(missing, FirstProfile()).Message()), Refusal(missing, ENOENT));
    const QString folder = dir.filePath("taken");
    // The inner folder makes the target non-empty, and its survival below shows that the refused
    // write did not clear or replace the folder.
    ASSERT_TRUE(QDir().mkpath(folder + "/inner"));
    EXPECT_EQ(S(WriteProfile(folder, FirstProfile()).Message()), Refusal(folder, EISDIR));
    EXPECT_TRUE(QFileInfo(folder + "/inner").isDir());
    // A regular file now stands where the next path expects a folder, which the system reports as
    // ENOTDIR and not as ENOENT.
    WriteBytes(dir.filePath("profiles"), "not a folder");
    const QString underFile = dir.filePath("profiles/p.json");
    EXPECT_EQ(S(WriteProfile(underFile, FirstProfile()).Message()), Refusal(underFile, ENOTDIR));
    const QString readOnly = dir.filePath("kept.json");
    WriteBytes(readOnly, "{}");
    // Takes away the owner's write permission. Replacing a file by renaming another over it needs
    // permission on the folder only, so the refusal has to come from the profile's own
    // permissions.
    ASSERT_TRUE(QFile::setPermissions(readOnly, QFileDevice::ReadOwner | QFileDevice::ReadOther));
    EXPECT_EQ(S(WriteProfile(readOnly, FirstProfile()).Message()), Refusal(readOnly, EACCES));
    EXPECT_EQ(ReadBytes(readOnly).toStdString(), "{}");
    // Covers all four attempts together: no partial or temporary file is left, and the missing
    // folder "nowhere" was not created on the way.
    EXPECT_EQ(Entries(dir.path()), (QStringList{"kept.json", "profiles", "taken"}));
}
#ifdef Q_OS_UNIX // a file-size limit in a child, a small real disk

// The disk fills while a profile is saved over an earlier one: a write cut
// short by a file size limit, and a real tmpfs with no block left. The earlier
// profile stays whole, nothing else is left, and the message names the file
// and the system's reason.
TEST(ProfileFile, FullDiskKeepsTheEarlierProfileAndSaysWhy) {
    DetectorProfile next = FirstProfile();
    next.comment = QString(6000, u'z'); // more than the last block can take
    {
        SCOPED_TRACE("file size limit");
        QTemporaryDir dir;
        const QString path = dir.filePath("pfull.json");
        // The earlier profile is saved in this process, before any limit applies.
        ASSERT_EQ(S(WriteProfile(path, FirstProfile()).Message()), "");
        const QByteArray before = ReadBytes(path);
        ChildLimits limits;
        // The limit belongs to the child process, so this one can go on writing files afterwards.
        limits.fileSizeLimit = 100; // a profile is larger
        // The save runs in the child and only its message comes back; the file it worked on is
        // then examined from here.
        const QString error = InChild(limits, [&] { return WriteProfile(path, next).Message(); });
        // A file size limit gives EFBIG, while the full tmpfs below gives ENOSPC, so the message
        // must carry the actual reason and not a fixed "disk full" text.
        EXPECT_EQ(S(error), Refusal(path, EFBIG));
        EXPECT_EQ(ReadBytes(path).toStdString(), before.toStdString());
        EXPECT_EQ(Entries(dir.path()), QStringList{"pfull.json"});
    }
    SmallDisk disk;
    // The file size half has already run by now, so the skip gives up the tmpfs half only.
    if (!disk.Valid()) GTEST_SKIP() << "a tmpfs needs root and mount";
    SCOPED_TRACE("tmpfs full");
    const QString path = disk.FilePath("pfull.json");
    ASSERT_EQ(S(WriteProfile(path, FirstProfile()).Message()), "");
    const QByteArray before = ReadBytes(path);
    // Has to follow the first save, which still needs free space.
    disk.Fill();
    EXPECT_EQ(S(WriteProfile(path, next).Message()), Refusal(path, ENOSPC));
    EXPECT_EQ(ReadBytes(path).toStdString(), before.toStdString());
    EXPECT_TRUE(ReadProfile(path).ok);
    // The file "fill" is what took up the space; nothing from the failed save stands beside it and
    // the profile.
    EXPECT_EQ(Entries(disk.Path()), (QStringList{"fill", "pfull.json"}));
}
#endif

TEST(ProfileFile, ProfilesFolderIsBesideTheSettingsFile) {
    // Absolute as the system makes it: on Windows on the current drive.
    EXPECT_EQ(S(ProfilesFolder("/site/a/BelanorTunerEU.ini")),
              S(QFileInfo("/site/a/profiles").absoluteFilePath()));
    // A relative settings path is resolved against the current folder, and the "./" does not
    // remain in the result.
    EXPECT_EQ(S(ProfilesFolder("./BelanorTunerEU.ini")), S(QDir::current().filePath("profiles")));
}

// What the save writes is what the load dialog lists.
TEST(ProfileFile, SavedNameGetsTheSuffixTheLoadDialogLists) {
    // Only a final ".json" of the file name counts as the suffix, in either case of letters.
    // Another dot is part of the name, so "north.fence" becomes "north.fence.json", and a folder
    // called "v1.json" has no influence. A single trailing dot is absorbed rather than doubled. A
    // name that is nothing but ".json" has no stem, so it gets the suffix as well.
    const struct {
        const char* typed;
        const char* written;
    } cases[] = {
        {"/site/profiles/unitA", "/site/profiles/unitA.json"},
        {"/site/profiles/unitA.json", "/site/profiles/unitA.json"},
        {"/site/profiles/unitA.JSON", "/site/profiles/unitA.JSON"},
        {"/site/profiles/north.fence", "/site/profiles/north.fence.json"},
        {"/site/profiles/unitA.", "/site/profiles/unitA.json"},
        {"/site/profiles/unitA.json.bak", "/site/profiles/unitA.json.bak.json"},
        {"/site/v1.json/unitA", "/site/v1.json/unitA.json"},
        {"/site/profiles/.json", "/site/profiles/.json.json"},
        {"unitA", "unitA.json"},
    };
    QTemporaryDir dir;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        const QString written = WithProfileSuffix(c.typed);
        EXPECT_EQ(S(written), c.written);
        // Applying the suffix again must change nothing, even for ".json.json"; otherwise a name
        // that passes through twice would keep growing.
        EXPECT_EQ(S(WithProfileSuffix(written)), c.written);
        // The load dialog's pattern lists it.
        const QString name = QFileInfo(written).fileName();
        // Only the file name is used, since the folders in the typed paths do not exist here. The
        // files pile up in one folder, which is why the listing is checked for containing the name
        // and not for equality.
        QFile f(dir.filePath(name));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly)) << S(name);
        f.close();
        // The listing includes hidden files because ".json.json" starts with a dot. The pattern
        // must also match "unitA.JSON", as Qt's name filters ignore case unless told otherwise.
        EXPECT_TRUE(QDir(dir.path())
                        .entryList({ProfileNamePattern()}, QDir::Files | QDir::Hidden)
                        .contains(name))
            << S(name);
    }
}

// Every field, each with a value one past its width and a negative one: the
// message names the file and exactly that field.
TEST(ProfileFile, EveryOutOfRangeFieldIsRefusedWithItsName) {
    // Runs over the field table itself, so a field added there is tested without a change here.
    for (const ProfileFieldInfo& i : ProfileFields()) {
        // The name of the JSON object that holds the field; whatever is neither identity nor
        // settings is taken as per-unit.
        const char* group = i.group == ProfileGroup::Identity   ? "identity"
                            : i.group == ProfileGroup::Settings ? "settings"
                                                                : "per_unit";
        // The largest value the field's bits can hold: a width of 5 gives 31, so 32 is the first
        // value refused.
        const int max = (1 << i.width) - 1;
        struct Bad {
            QJsonValue value;
            std::string expected;
        };
        // There are two kinds of refusal. A whole number outside the range is quoted in the
        // message; a fraction, a text or a null is told what is expected instead. The text "3"
        // would be in range as a number, so it shows that strings are not converted.
        const Bad bads[] = {
            {max + 1, std::to_string(max + 1) + " is out of range 0 to " + std::to_string(max)},
            {-1, "-1 is out of range 0 to " + std::to_string(max)},
            {1.5, "must be a whole number from 0 to " + std::to_string(max)},
            {QStringLiteral("3"), "must be a whole number from 0 to " + std::to_string(max)},
            {QJsonValue::Null, "must be a whole number from 0 to " + std::to_string(max)},
        };
        for (const Bad& bad : bads) {
            // Starts afresh for each bad value, so the field under test is the only fault in the
            // profile.
            QJsonObject root = SampleJson();
            // QJsonObject hands out a copy of the group, so the changed group has to be inserted
            // back into the root.
            QJsonObject g = root.value(group).toObject();
            g.insert(i.name, bad.value);
            root.insert(group, g);
            const ProfileReadResult r = ParseProfile(Text(root), "site.json");
            EXPECT_FALSE(r.ok) << i.name;
            EXPECT_EQ(S(r.field), i.name);
            EXPECT_EQ(S(r.Message()), std::string("Profile \"site.json\", field \"") + i.name +
                                          "\": " + bad.expected + ".");
        }
    }
}

// Within their bit widths, the codes a detector of the profile's own model and
// command form is offered: edges on both sides, the field named when refused.
TEST(ProfileFile, SettingsOutsideWhatTheModelAndCommandFormOfferAreRefused) {
    // An accepted case has an empty field and problem. A refused one names both, and together they
    // form the whole message.
    struct Case {
        std::vector<std::pair<std::string, int>> set; // "group.field" = value
        std::string field;                            // the refused field; empty: taken
        std::string problem;
    };
    // Each case changes FirstProfile, which has dev 5, cs 1, reg 2 and ctrl_pp_mp 0; what a case
    // does not set keeps these values. That is why ctrl_pp_mp 1 is accepted only together with reg
    // 1, and refused again once cs becomes 0.
    std::vector<Case> cases = {
        {{{"per_unit.adr", 1}}, "", ""},
        {{{"per_unit.adr", 12}}, "", ""},
        {{{"per_unit.adr", 0}}, "", ""}, // a unit on no bus
        {{{"per_unit.adr", 13}}, "adr", "13 is out of range 0 to 12"},
        {{{"per_unit.letter", 3}}, "", ""},
        {{{"settings.reg", 2}}, "", ""},
        {{{"settings.reg", 3}}, "reg", "3 is out of range 0 to 2"},
        {{{"settings.reg", 1}, {"settings.ctrl_pp_mp", 1}}, "", ""},
        {{{"settings.reg", 2}, {"settings.ctrl_pp_mp", 1}},
         "ctrl_pp_mp",
         "1 (Special 2-HL) needs reg 1 and cs 1"},
        {{{"settings.reg", 1}, {"settings.ctrl_pp_mp", 1}, {"identity.cs", 0}},
         "ctrl_pp_mp",
         "1 (Special 2-HL) needs reg 1 and cs 1"},
        {{{"settings.dist", 2}}, "", ""},
        {{{"settings.dist", 1}},
         "dist",
         "1 is out of range 2 to 31 for a \"KVD\" (dev 5) detector"},
    };
    // The three sensitivity codes follow one rule: up to 31 with the sample's cs 1, but only up to
    // 18 with cs 0, so 19 is the first one refused there.
    for (const std::string code : {"senspp", "sensmp", "sensbp"}) {
        const std::string key = "settings." + code;
        cases.push_back({{{key, 31}}, "", ""});
        cases.push_back({{{key, 18}, {"identity.cs", 0}}, "", ""});
        cases.push_back(
            {{{key, 19}, {"identity.cs", 0}}, code, "19 is out of range 0 to 18 for cs 0"});
    }
    // The longest zone of each model: dist = zone items + 1.
    const struct {
        // The edge is tried from both sides for each model. For dev 3, dist 6 is accepted and 7 is
        // refused with "7 is out of range 2 to 6 for a "KVD/50" (dev 3) detector".
        int dev;
        int lastDist;
        std::string model;
    } zones[] = {{0, 31, "TRSD"},    {1, 11, "Belanor-PC"}, {2, 31, "KVD/M"},   {3, 6, "KVD/50"},
                 {4, 11, "KVD/100"}, {5, 31, "KVD"},        {6, 21, "KVD/200"}, {7, 31, "KVD/300"}};
    for (const auto& z : zones) {
        // The model and dist are set together: with dev 3 alone, the sample's dist of 9 would
        // already be too long.
        cases.push_back({{{"identity.dev", z.dev}, {"settings.dist", z.lastDist}}, "", ""});
        if (z.lastDist == 31) continue; // 32 is past the field's width, refused above
        cases.push_back({{{"identity.dev", z.dev}, {"settings.dist", z.lastDist + 1}},
                         "dist",
                         std::to_string(z.lastDist + 1) + " is out of range 2 to " +
                             std::to_string(z.lastDist) + " for a \"" + z.model + "\" (dev " +
                             std::to_string(z.dev) + ") detector"});
    }

    for (const Case& c : cases) {
        QJsonObject root = SampleJson();
        std::string what;
        for (const auto& [path, value] : c.set) {
            // The key is split at its dot into the group and the field, so "settings.dist" gives
            // exactly two parts.
            const QStringList parts = QString::fromStdString(path).split(u'.');
            QJsonObject g = root.value(parts[0]).toObject();
            g.insert(parts[1], value);
            root.insert(parts[0], g);
            // Collects the settings of the case, such as "identity.dev=3 settings.dist=7", because
            // the cases have no names of their own to show on failure.
            what += path + "=" + std::to_string(value) + " ";
        }
        const ProfileReadResult r = ParseProfile(Text(root), "site.json");
        if (c.field.empty()) {
            EXPECT_TRUE(r.ok) << what << S(r.Message());
            // An accepted profile has no refusal to compare.
            continue;
        }
        EXPECT_FALSE(r.ok) << what;
        // The message contains the field's name, so this one comparison covers the field and the
        // reason.
        EXPECT_EQ(S(r.Message()),
                  "Profile \"site.json\", field \"" + c.field + "\": " + c.problem + ".")
            << what;
    }
}

TEST(ProfileFile, HandEditedStructureIsRefusedWithTheFieldNamed) {
    // Each case damages a valid profile through its edit, and field is the key that the refusal
    // must blame.
    struct Case {
        const char* what;
        std::function<void(QJsonObject&)> edit;
        const char* field;
    };
    // Turns an edit of one group into an edit of the whole profile: it takes the group out,
    // changes the copy and puts it back. The returned lambda captures by value because it is
    // called after inGroup has returned.
    auto inGroup = [](const char* group, std::function<void(QJsonObject&)> f) {
        return [=](QJsonObject& root) {
            QJsonObject g = root.value(group).toObject();
            f(g);
            root.insert(group, g);
        };
    };
    // The extra keys leave the rest complete: "sensmpp" is added beside a correct sensmp, and adr
    // in settings beside the right one in per_unit. Both must still be refused, so a misspelt or
    // misplaced setting is reported and not silently ignored. A missing or wrong group is named
    // itself, not one of the fields inside it.
    const Case cases[] = {
        {"field removed", inGroup("settings", [](QJsonObject& g) { g.remove("dist"); }), "dist"},
        {"per-unit field removed", inGroup("per_unit", [](QJsonObject& g) { g.remove("letter"); }),
         "letter"},
        {"misspelt field", inGroup("settings", [](QJsonObject& g) { g.insert("sensmpp", 3); }),
         "sensmpp"},
        {"field in the wrong group",
         inGroup("settings", [](QJsonObject& g) { g.insert("adr", 3); }), "adr"},
        {"group missing", [](QJsonObject& r) { r.remove("identity"); }, "identity"},
        {"group not an object", [](QJsonObject& r) { r.insert("settings", 4); }, "settings"},
        {"unknown top-level key", [](QJsonObject& r) { r.insert("extra", 1); }, "extra"},
        {"other format", [](QJsonObject& r) { r.insert("format", "something else"); }, "format"},
        {"newer format", [](QJsonObject& r) { r.insert("format_version", 2); }, "format_version"},
        {"no format version", [](QJsonObject& r) { r.remove("format_version"); }, "format_version"},
        {"date not a date", [](QJsonObject& r) { r.insert("saved", "yesterday"); }, "saved"},
        {"comment not text", [](QJsonObject& r) { r.insert("comment", 7); }, "comment"},
        {"program missing", [](QJsonObject& r) { r.remove("program"); }, "program"},
    };
    for (const Case& c : cases) {
        QJsonObject root = SampleJson();
        c.edit(root);
        const ProfileReadResult r = ParseProfile(Text(root), "edited.json");
        EXPECT_FALSE(r.ok) << c.what;
        EXPECT_EQ(S(r.field), c.field) << c.what;
        // Checks the message only up to the field's name; the wording of the reason is left open
        // here.
        EXPECT_NE(S(r.Message()).find("Profile \"edited.json\", field \"" + std::string(c.field)),
                  std::string::npos)
            << c.what << ": " << S(r.Message());
    }
}

TEST(ProfileFile, MalformedTextIsRefusedAsAWholeWithTheFileNamed) {
    const QByteArray good = ProfileToJson(FirstProfile());
    // None of these texts yields a JSON object, so no single field can be blamed. The binary case
    // states its length because it begins with a zero byte, where a plain C string would end.
    const struct {
        const char* what;
        QByteArray text;
    } cases[] = {
        {"empty", ""},
        {"blanks only", "  \r\n\t"},
        {"truncated", good.left(good.size() / 2)},
        {"last brace cut", good.left(good.lastIndexOf('}'))},
        {"not JSON", "[Koef]\r\nKdc=1\r\n"},
        {"an array", "[1, 2, 3]"},
        {"binary", QByteArray("\x00\xFF\x10{", 4)},
    };
    for (const auto& c : cases) {
        const ProfileReadResult r = ParseProfile(c.text, "bad.json");
        EXPECT_FALSE(r.ok) << c.what;
        // An empty field marks a refusal of the whole text.
        EXPECT_TRUE(r.field.isEmpty()) << c.what << ": " << S(r.field);
        // rfind with position 0 tests for a prefix. The space straight after the quoted name shows
        // that no ", field" part follows it.
        EXPECT_EQ(S(r.Message()).rfind("Profile \"bad.json\" ", 0), 0u) << S(r.Message());
    }
    // A byte-order mark, as some editors save UTF-8, is no fault.
    EXPECT_TRUE(ParseProfile("\xEF\xBB\xBF" + good, "bom.json").ok);
}

TEST(ProfileFile, SizeLimitIs64KiBExactly) {
    QTemporaryDir dir;
    const QByteArray good = ProfileToJson(FirstProfile());
    const QString atLimit = dir.filePath("at.json"), over = dir.filePath("over.json");
    // JSON allows blanks after the closing brace, so the padding changes the size and nothing
    // else. This file has exactly kMaxProfileBytes bytes and the next one a single byte more.
    WriteBytes(atLimit, good + QByteArray(int(kMaxProfileBytes - good.size()), ' '));
    WriteBytes(over, good + QByteArray(int(kMaxProfileBytes - good.size() + 1), ' '));
    EXPECT_TRUE(ReadProfile(atLimit).ok) << S(ReadProfile(atLimit).Message());
    const ProfileReadResult r = ReadProfile(over);
    EXPECT_FALSE(r.ok);
    // The limit is reported against the file as a whole, with no field.
    EXPECT_EQ(S(r.Message()), "Profile \"" + S(over) +
                                  "\" is larger than 64 KiB, so it is not a "
                                  "profile.");
    // The same limit holds for text handed over directly.
    EXPECT_FALSE(ParseProfile(good + QByteArray(int(kMaxProfileBytes), ' '), "x").ok);
}

#ifdef Q_OS_UNIX // a FIFO
TEST(ProfileFile, NotARegularFileIsRefusedWithoutBlocking) {
    QTemporaryDir dir;
    const QString fifo = dir.filePath("pipe.json");
    // mkfifo is a system call wrapper that takes bytes, so the Qt path is converted to the file
    // system's encoding first.
    ASSERT_EQ(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
    // A FIFO without a writer would block a plain open for ever.
    auto result = std::async(std::launch::async, [&] { return ReadProfile(fifo); });
    // The time limit turns a hang into a failed test instead of a test run that never ends.
    if (result.wait_for(std::chrono::seconds(20)) != std::future_status::ready) {
        // Release the blocked reader (a writer appears and goes), then fail.
        const int w = ::open(QFile::encodeName(fifo).constData(), O_WRONLY | O_NONBLOCK);
        // A non-blocking open for writing succeeds only while a reader has the FIFO open. Closing
        // it again gives that reader an end of file, which lets its thread finish.
        if (w >= 0) ::close(w);
        // A future from std::async waits for its thread when destroyed, so leaving through FAIL
        // without releasing the reader first would hang all the same.
        result.wait();
        FAIL() << "reading a FIFO blocked";
    }
    // A future gives up its result only once, so it is kept for both checks.
    const ProfileReadResult r = result.get();
    EXPECT_FALSE(r.ok);
    EXPECT_EQ(S(r.Message()), "Profile \"" + S(fifo) + "\" is not a regular file.");

    // A folder falls under the same refusal as the FIFO.
    const ProfileReadResult d = ReadProfile(dir.path());
    EXPECT_FALSE(d.ok);
    // The problem is the bare reason, without the profile's name in front and the full stop behind
    // that Message adds.
    EXPECT_EQ(S(d.problem), "is not a regular file");
    const ProfileReadResult m = ReadProfile(dir.filePath("missing.json"));
    EXPECT_FALSE(m.ok);
    // A missing file is told apart from one of the wrong kind; only the start of the reason is
    // fixed here.
    EXPECT_EQ(S(m.problem).rfind("cannot be opened", 0), 0u) << S(m.problem);
}
#endif
