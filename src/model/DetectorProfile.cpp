/*
 * Carries a detector's settings codes from telemetry values to a JSON profile file and back, and
 * works out what must be sent to make another detector match. One field table drives saving,
 * reading and comparing, so a field's key, bit width and group are stated once. Reading goes from
 * a bounded file read through strict parsing to range checks that need the complete profile, and
 * the first problem found ends it with a message naming the file and, where known, the field.
 * Comparing a profile with the current values yields a refusal, or warnings, the differences and
 * the prepared commands; nothing is sent from here.
 */
#include "DetectorProfile.h"
#include "FactoryTables.h"
#include "SafeFile.h"
#include "StatusTexts.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QJsonDocument>
#include <QJsonObject>
#include <QJsonValue>

#include <cmath>

namespace {

using F = ProfileField;
using G = ProfileGroup;

using T = TelemetryField;
// Key and width from the telemetry's own table.
constexpr ProfileFieldInfo Info(F f, T t, const char* label, G g) {
    return {f, t, DefOf(t).key, label, DefOf(t).width, g};
}
// Row order matters: InfoOf uses the enum value as the index, so the row for a field must stand at
// that field's position in ProfileField. The labels are only marked for translation here and are
// stored as source text, so code that shows one has to translate it.
const std::array<ProfileFieldInfo, kProfileFieldCount> kFields = {{
    Info(F::dev, T::dev, QT_TRANSLATE_NOOP("DetectorProfile", "Model"), G::Identity),
    Info(F::prog, T::prog, QT_TRANSLATE_NOOP("DetectorProfile", "Firmware"), G::Identity),
    Info(F::cs, T::cs, QT_TRANSLATE_NOOP("DetectorProfile", "Command form"), G::Identity),
    Info(F::senspp, T::senspp, QT_TRANSLATE_NOOP("DetectorProfile", "PL threshold code"),
         G::Settings),
    Info(F::ctrl_pp_mp, T::ctrl_pp_mp,
         QT_TRANSLATE_NOOP("DetectorProfile", "PL/LL control (Special 2)"), G::Settings),
    Info(F::sensmp, T::sensmp, QT_TRANSLATE_NOOP("DetectorProfile", "LL threshold code"),
         G::Settings),
    Info(F::sensbp, T::sensbp, QT_TRANSLATE_NOOP("DetectorProfile", "HL threshold code"),
         G::Settings),
    Info(F::vel_min, T::vel_min, QT_TRANSLATE_NOOP("DetectorProfile", "Vmin code"), G::Settings),
    Info(F::vel_max, T::vel_max, QT_TRANSLATE_NOOP("DetectorProfile", "Vmax code"), G::Settings),
    Info(F::dist, T::dist, QT_TRANSLATE_NOOP("DetectorProfile", "Zone length code"), G::Settings),
    Info(F::reg, T::reg, QT_TRANSLATE_NOOP("DetectorProfile", "Setup method code"), G::Settings),
    Info(F::adr, T::adr, QT_TRANSLATE_NOOP("DetectorProfile", "Bus address"), G::PerUnit),
    Info(F::letter, T::letter, QT_TRANSLATE_NOOP("DetectorProfile", "Unit ID"), G::PerUnit),
}};

// These keys are part of the file format: ProfileToJson writes them, ParseProfile looks them up,
// and each must also stand in kTopKeys. The empty text is reached only by a value that is none of
// the three groups.
const char* GroupKey(ProfileGroup g) {
    switch (g) {
    case G::Identity:
        return "identity";
    case G::Settings:
        return "settings";
    case G::PerUnit:
        return "per_unit";
    }
    return "";
}

// The complete set of keys accepted at the top of a profile. ParseProfile refuses any other, so a
// key added to ProfileToJson must be added here too, or the program would refuse its own files.
const char* const kTopKeys[] = {"format",  "format_version", "saved",    "program",
                                "comment", "identity",       "settings", "per_unit"};

// The mask keeps the name lookup within indexes 0 to 7, while the number shown is the unmasked
// code: dev 9 would take the name at index 1 and still read "(dev 9)".
QString ModelText(unsigned dev) {
    return QStringLiteral("\"%1\" (dev %2)").arg(QLatin1String(ModelNames[dev & 7u])).arg(dev);
}

// Builds a failed result.
ProfileReadResult Fail(const QString& file, const QString& field, const QString& problem) {
    // Starts from a fresh result, so values parsed before the problem never reach the caller with
    // the failure. An empty field means that the problem concerns the file as a whole.
    ProfileReadResult r;
    r.file = file;
    r.field = field;
    r.problem = problem;
    return r;
}

// A JSON value as a code of `width` bits, or a problem text.
bool CodeOf(const QJsonValue& v, unsigned width, unsigned& out, QString& problem) {
    // All bits set for the width: 5 bits give (1 << 5) - 1 = 31. The width must stay below that of
    // unsigned, or the shift is undefined.
    const unsigned max = (1u << width) - 1u;
    if (!v.isDouble()) {
        problem =
            QCoreApplication::translate("DetectorProfile", "must be a whole number from 0 to %1")
                .arg(max);
        return false;
    }
    const double d = v.toDouble();
    // JSON has a single number type, so wholeness is tested by value: 12 and 12.0 both pass, 2.5
    // does not. A negative whole number such as -1 goes on to the range test and gets its message.
    if (!std::isfinite(d) || d != std::floor(d)) {
        problem =
            QCoreApplication::translate("DetectorProfile", "must be a whole number from 0 to %1")
                .arg(max);
        return false;
    }
    if (d < 0 || d > max) {
        problem = QCoreApplication::translate("DetectorProfile", "%1 is out of range 0 to %2")
                      .arg(d, 0, 'f', 0)
                      .arg(max);
        return false;
    }
    // The conversion has to follow the range test, because converting a double that does not fit
    // in unsigned is undefined. The output is written on success only.
    out = unsigned(d);
    return true;
}

// Reads a required text. An absent key and a value of another type get different problem texts; an
// empty text is accepted, so a profile may have an empty comment.
bool TextOf(const QJsonObject& o, const char* key, QString& out, QString& problem) {
    const QJsonValue v = o.value(QLatin1String(key));
    if (v.isUndefined()) {
        problem = QCoreApplication::translate("DetectorProfile", "missing");
        return false;
    }
    if (!v.isString()) {
        problem = QCoreApplication::translate("DetectorProfile", "must be a text in double quotes");
        return false;
    }
    out = v.toString();
    return true;
}

// Beyond its bit width, what a detector of the profile's own model and
// command form can take: the codes the Settings page offers it. Empty when the
// field is fine.
QString RangeProblem(const DetectorProfile& p, ProfileField f) {
    // The limits of one field can depend on others (cs, reg, dev), so this may run only once the
    // whole profile has been filled in.
    const unsigned v = p[f];
    const auto outside = [v](unsigned lo, unsigned hi) {
        return QCoreApplication::translate("DetectorProfile", "%1 is out of range %2 to %3")
            .arg(v)
            .arg(lo)
            .arg(hi);
    };
    switch (f) {
    case F::senspp:
    case F::sensmp:
    case F::sensbp: {
        // OfferedSensCodes is used as a count, so the last valid code is one less: 19 codes would
        // allow 0 to 18. The count must be at least 1, since 0 would wrap around and let every
        // code through.
        const unsigned last = unsigned(OfferedSensCodes(p[F::cs])) - 1;
        if (v > last)
            return QCoreApplication::translate("DetectorProfile",
                                               "%1 is out of range %2 to %3 for cs %4")
                .arg(v)
                .arg(0)
                .arg(last)
                .arg(p[F::cs]);
        break;
    }
    case F::ctrl_pp_mp:
        // Special 2-HL: reg 1 with ctrl_pp_mp 1, offered with cs 1 only.
        if (v == 1 && (p[F::reg] != 1 || p[F::cs] != 1))
            return QCoreApplication::translate("DetectorProfile",
                                               "1 (Special 2-HL) needs reg 1 and cs 1");
        break;
    case F::dist: {
        // Zone codes start at FirstDistCode, not 0. A model with 30 zone items therefore ends at 2
        // + 30 - 1 = 31, and codes 0 and 1 are refused for every model.
        const unsigned last = unsigned(FirstDistCode) + unsigned(ZoneItemCount(p[F::dev])) - 1;
        if (v < unsigned(FirstDistCode) || v > last)
            return QCoreApplication::translate("DetectorProfile",
                                               "%1 is out of range %2 to %3 for a %4 detector")
                .arg(v)
                .arg(unsigned(FirstDistCode))
                .arg(last)
                .arg(ModelText(p[F::dev]));
        break;
    }
    case F::reg:
        // 3 is reported by some units but never sent: the page applies it as 2.
        if (v > 2) return outside(0, 2);
        break;
    case F::adr:
        // 0: a unit on no bus, which has no address to copy.
        if (v > unsigned(kBusAddressCount)) return outside(0, kBusAddressCount);
        break;
    default:
        break;
    }
    return {};
}

} // namespace

const std::array<ProfileFieldInfo, kProfileFieldCount>& ProfileFields() {
    return kFields;
}

const ProfileFieldInfo& InfoOf(ProfileField f) {
    return kFields[size_t(f)];
}

unsigned ReportedValue(const DetectorValues& v, ProfileField f) {
    return v.get(InfoOf(f).telemetry);
}

// Takes a snapshot of every field in the table, the per-unit ones included; whether those are
// copied to another detector is decided later, in DiffProfile.
DetectorProfile ProfileFromValues(const DetectorValues& v, const QDateTime& saved,
                                  const QString& program, const QString& comment) {
    DetectorProfile p;
    for (const ProfileFieldInfo& i : kFields)
        p[i.field] = ReportedValue(v, i.field);
    // Whole seconds: the file keeps no more, so a profile reads back equal.
    p.saved = saved.addMSecs(-saved.time().msec());
    p.program = program;
    p.comment = comment;
    return p;
}

QByteArray ProfileToJson(const DetectorProfile& p) {
    QJsonObject root;
    root.insert(QStringLiteral("format"), QLatin1String(kProfileFormat));
    root.insert(QStringLiteral("format_version"), kProfileFormatVersion);
    root.insert(QStringLiteral("saved"), p.saved.toString(Qt::ISODate));
    root.insert(QStringLiteral("program"), p.program);
    root.insert(QStringLiteral("comment"), p.comment);
    // Indexed by the enum value, so the three groups must keep the values 0 to 2. Each code goes
    // in as int because QJsonValue has no constructor for unsigned.
    QJsonObject groups[3];
    for (const ProfileFieldInfo& i : kFields)
        groups[int(i.group)].insert(QLatin1String(i.name), int(p[i.field]));
    for (G g : {G::Identity, G::Settings, G::PerUnit})
        root.insert(QLatin1String(GroupKey(g)), groups[int(g)]);
    return QJsonDocument(root).toJson(QJsonDocument::Indented);
}

// The problem texts are written to complete these sentences: 'Profile "a.json" is empty.' or
// 'Profile "a.json", field "dist": missing.' Both values go into a single arg call, so a "%1" or
// "%2" within a file name is not taken for a placeholder.
QString ProfileReadResult::Message() const {
    if (field.isEmpty())
        return QCoreApplication::translate("DetectorProfile", "Profile \"%1\" %2.")
            .arg(file, problem);
    return QCoreApplication::translate("DetectorProfile", "Profile \"%1\", field \"%2\": %3.")
        .arg(file, field, problem);
}

// Checks run from the outside in: size, JSON syntax, top-level keys, format and version, texts,
// groups, and last the limits between fields. Each failure returns at once, so the user sees one
// problem at a time, and ok is set only after the last check.
ProfileReadResult ParseProfile(const QByteArray& input, const QString& file) {
    // ReadProfile already limits what it reads, but this function also takes bytes that did not
    // come through it, so the limit is applied again before any parsing.
    if (input.size() > kMaxProfileBytes)
        return Fail(file, {},
                    QCoreApplication::translate("DetectorProfile",
                                                "is larger than 64 KiB, so it is not a profile"));
    QByteArray text = input;
    if (text.startsWith("\xEF\xBB\xBF")) text.remove(0, 3); // as some editors save UTF-8
    // The trimmed copy serves this test only. A file of nothing but blanks is reported as empty
    // instead of as a JSON syntax error.
    if (text.trimmed().isEmpty())
        return Fail(file, {}, QCoreApplication::translate("DetectorProfile", "is empty"));

    QJsonParseError err{};
    const QJsonDocument doc = QJsonDocument::fromJson(text, &err);
    if (err.error != QJsonParseError::NoError)
        return Fail(file, {},
                    QCoreApplication::translate(
                        "DetectorProfile",
                        "is not a readable profile (%1 at byte %2; truncated or edited?)")
                        .arg(err.errorString())
                        .arg(err.offset));
    // Valid JSON may also be an array: [1, 2] parses without error but cannot be a profile.
    if (!doc.isObject())
        return Fail(file, {},
                    QCoreApplication::translate("DetectorProfile", "is not a profile (no object)"));
    const QJsonObject root = doc.object();

    // Unknown keys are looked for before missing ones, so a misspelled "coment" is reported under
    // that very name and not as a missing "comment".
    for (auto it = root.begin(); it != root.end(); ++it) {
        bool known = false;
        for (const char* k : kTopKeys)
            known = known || it.key() == QLatin1String(k);
        if (!known)
            return Fail(file, it.key(),
                        QCoreApplication::translate("DetectorProfile", "not a profile field"));
    }

    QString problem, format;
    if (!TextOf(root, "format", format, problem)) return Fail(file, "format", problem);
    if (format != QLatin1String(kProfileFormat))
        return Fail(
            file, "format",
            QCoreApplication::translate("DetectorProfile", "must be \"%1\"").arg(kProfileFormat));
    const QJsonValue version = root.value(QStringLiteral("format_version"));
    if (version.isUndefined())
        return Fail(file, "format_version",
                    QCoreApplication::translate("DetectorProfile", "missing"));
    // The version must be a number equal to the one this program writes; "1" in quotes fails the
    // type test. It is checked before the remaining fields, so a file of another version is
    // reported as such and not by some field it lacks.
    if (!version.isDouble() || version.toDouble() != kProfileFormatVersion)
        return Fail(file, "format_version",
                    QCoreApplication::translate(
                        "DetectorProfile", "must be %1 (the file is from another program version)")
                        .arg(kProfileFormatVersion));

    ProfileReadResult r;
    r.file = file;
    // An alias into the result: everything parsed below lands directly in r.profile.
    DetectorProfile& p = r.profile;
    QString saved;
    if (!TextOf(root, "saved", saved, problem)) return Fail(file, "saved", problem);
    p.saved = QDateTime::fromString(saved, Qt::ISODate);
    if (!p.saved.isValid())
        return Fail(file, "saved",
                    QCoreApplication::translate(
                        "DetectorProfile", "must be a date and time like 2025-03-14T09:26:53"));
    // To the whole second, as profiles are written: a fraction of a second or
    // of a minute ("09:26.5") would be lost by the next save, and the saved
    // profile would no longer read back as the one read.
    p.saved = p.saved.addMSecs(-p.saved.time().msec());
    if (!TextOf(root, "program", p.program, problem)) return Fail(file, "program", problem);
    if (!TextOf(root, "comment", p.comment, problem)) return Fail(file, "comment", problem);

    for (G g : {G::Identity, G::Settings, G::PerUnit}) {
        const QString key = QLatin1String(GroupKey(g));
        const QJsonValue gv = root.value(key);
        if (gv.isUndefined())
            return Fail(file, key, QCoreApplication::translate("DetectorProfile", "missing"));
        if (!gv.isObject())
            return Fail(file, key,
                        QCoreApplication::translate("DetectorProfile", "must be a group in { }"));
        const QJsonObject group = gv.toObject();
        // Counts the table's fields found in this group. A missing one returns from the loop, so
        // afterwards a group size that differs from the count means that extra keys are present.
        // With dev, prog and cs in "identity" the count is 3, and a fourth key makes the size 4.
        int known = 0;
        for (const ProfileFieldInfo& i : kFields) {
            if (i.group != g) continue;
            const QJsonValue v = group.value(QLatin1String(i.name));
            if (v.isUndefined())
                return Fail(file, i.name,
                            QCoreApplication::translate("DetectorProfile", "missing"));
            if (!CodeOf(v, i.width, p[i.field], problem)) return Fail(file, i.name, problem);
            ++known;
        }
        if (group.size() != known) {
            // Runs only when there is an extra key, to find its name for the message.
            for (auto it = group.begin(); it != group.end(); ++it) {
                bool ours = false;
                for (const ProfileFieldInfo& i : kFields)
                    ours = ours || (i.group == g && it.key() == QLatin1String(i.name));
                if (!ours)
                    return Fail(
                        file, it.key(),
                        QCoreApplication::translate("DetectorProfile", "not a field of \"%1\"")
                            .arg(key));
            }
        }
    }
    // A second pass, because the limits cross groups and table order: dist needs dev, the
    // threshold codes need cs, and ctrl_pp_mp needs reg, which is read after it.
    for (const ProfileFieldInfo& i : kFields) {
        const QString why = RangeProblem(p, i.field);
        if (!why.isEmpty()) return Fail(file, i.name, why);
    }
    r.ok = true;
    return r;
}

// Turns each way the bounded read can fail into the same kind of result as a parsing problem, so
// callers handle one type and can show Message() for either. The path serves as the file name in
// the messages.
ProfileReadResult ReadProfile(const QString& path) {
    const FileRead r = ReadBoundedFile(path, kMaxProfileBytes);
    using S = FileRead::Status;
    switch (r.status) {
    case S::Read:
        return ParseProfile(r.bytes, path);
    case S::Missing:
    case S::CannotOpen:
        return Fail(path, {},
                    QCoreApplication::translate("DetectorProfile", "cannot be opened (%1)")
                        .arg(ShownReason(r.reason)));
    case S::Folder:
    case S::NotRegular:
        return Fail(path, {},
                    QCoreApplication::translate("DetectorProfile", "is not a regular file"));
    case S::TooLarge:
        return Fail(path, {},
                    QCoreApplication::translate("DetectorProfile",
                                                "is larger than 64 KiB, so it is not a profile"));
    // Leaves the switch for the general "cannot be read" result below.
    case S::CannotRead:
        break;
    }
    return Fail(path, {},
                QCoreApplication::translate("DetectorProfile", "cannot be read (%1)")
                    .arg(ShownReason(r.reason)));
}

FileResult WriteProfile(const QString& path, const DetectorProfile& p) {
    WriteOptions options;
    // As the settings file: a profile in a folder that takes no new file is
    // still written, in place, once the room for it is reserved.
    options.inPlaceFallback = true;
    // The JSON text is complete before ReplaceFile is called, so building it cannot leave a partly
    // written file. On failure only the message is replaced, and the rest of the result reaches
    // the caller as it came.
    FileResult r = ReplaceFile(path, ProfileToJson(p), options);
    if (!r.Ok())
        r.message = QCoreApplication::translate("DetectorProfile", "Unable to write to %1\n%2")
                        .arg(path, r.Where());
    return r;
}

int RemoveStaleProfileTemporaries(const QString& folder, const QDateTime& now) {
    StaleTemporaries which;
    which.kind = StaleTemporaries::Kind::File;
    // Claims a temporary only if its target has the profile suffix, in any letter case, with at
    // least one character before it. Leftovers of other files in the same folder are not claimed.
    which.ours = [](const QString& target) {
        const QLatin1String suffix(kProfileSuffix);
        return target.size() > suffix.size() && target.endsWith(suffix, Qt::CaseInsensitive);
    };
    return RemoveStaleTemporaries(folder, which, now);
}

QString ProfilesFolder(const QString& settingsPath) {
    // A relative settings path is resolved against the working directory at the time of the call:
    // "./BelanorTunerEU.ini" in /site gives /site/profiles. The folder is not created here.
    return QFileInfo(settingsPath).absoluteDir().filePath(QStringLiteral("profiles"));
}

namespace {
const char kJsonSuffix[] = ".json";
}

QString ProfileNamePattern() {
    return QLatin1Char('*') + QLatin1String(kJsonSuffix);
}

// Only the last path component is tested, in any letter case: "unitA.JSON" stays, "unitA.v2"
// becomes "unitA.v2.json". A name that is nothing but ".json" does not count as having the suffix
// and gets another one.
QString WithProfileSuffix(const QString& path) {
    const QString name = QFileInfo(path).fileName();
    const QLatin1String suffix(kJsonSuffix);
    if (name.size() > suffix.size() && name.endsWith(suffix, Qt::CaseInsensitive)) return path;
    // "unitA." is "unitA" with the dot typed already.
    return (path.endsWith(QLatin1Char('.')) ? path.chopped(1) : path) + suffix;
}

// Compares the profile with what the detector reports now and prepares the result without changing
// either. The withUnit flag says whether the bus address and the unit ID are to be copied as well.
ProfileDiff DiffProfile(const DetectorProfile& p, const DetectorValues& current, bool withUnit) {
    ProfileDiff d;
    auto now = [&](F f) { return ReportedValue(current, f); };
    // A different model ends the comparison here, so a refused result carries no changes and no
    // filled-in commands. Other firmware or another command form only adds a warning.
    if (p[F::dev] != now(F::dev)) {
        d.refused = true;
        d.refusal =
            QCoreApplication::translate(
                "DetectorProfile", "This profile is for a %1 detector; this detector is a %2. "
                                   "Profiles are copied only between detectors of the same model.")
                .arg(ModelText(p[F::dev]), ModelText(now(F::dev)));
        return d;
    }
    if (p[F::prog] != now(F::prog))
        d.warnings << QCoreApplication::translate(
                          "DetectorProfile",
                          "The profile was saved from firmware %1; this detector has "
                          "firmware %2.")
                          .arg(p[F::prog])
                          .arg(now(F::prog));
    if (p[F::cs] != now(F::cs)) {
        QString w =
            QCoreApplication::translate(
                "DetectorProfile", "The profile was saved from a detector with the other command "
                                   "form (cs %1; this detector has cs %2).")
                .arg(p[F::cs])
                .arg(now(F::cs));
        // The extra sentence appears only when the detector at hand is the one with cs 0, since
        // the limits it describes are then those of the target.
        if (now(F::cs) == 0)
            w += QLatin1Char(' ') +
                 QCoreApplication::translate("DetectorProfile",
                                             "This detector offers only the sensitivity codes 0 "
                                             "to 18 and no \"Special 2-HL\" setup method.");
        d.warnings << w;
    }

    // A profile saved from a unit on no bus carries no address to copy.
    auto copied = [&](F f) {
        // Settings are copied in every case, per-unit fields only with withUnit. With withUnit set
        // and a profile address of 0, the unit ID is still copied while the detector keeps its own
        // address.
        return InfoOf(f).group != G::PerUnit || (withUnit && (f != F::adr || p[f] != 0));
    };
    for (const ProfileFieldInfo& i : kFields) {
        // Identity fields were dealt with above and are never written. Of the rest, only those
        // that differ are listed: in changes if they will be copied, in kept if the detector's own
        // value stays.
        if (i.group == G::Identity || p[i.field] == now(i.field)) continue;
        const ProfileChange c{i.field, now(i.field), p[i.field]};
        if (!copied(i.field))
            d.kept.push_back(c);
        else
            d.changes.push_back(c);
    }

    // Two views of the same rule: whether a field really needs sending, and which value to send
    // for it. A per-unit field that is not copied takes the detector's present value, so a command
    // that carries it leaves it as it is.
    auto changes = [&](F f) { return copied(f) && p[f] != now(f); };
    auto pick = [&](F f) { return copied(f) ? p[f] : now(f); };
    SettingsCommands& c = d.commands;
    // Each of the three flags covers a set of fields, and one real change sets it; the other
    // fields of the set are filled in regardless. If only sensmp differs, 5 now and 7 in the
    // profile, sens is set while state and range stay clear.
    c.state = changes(F::adr) || changes(F::senspp) || changes(F::ctrl_pp_mp);
    c.adr = pick(F::adr);
    c.senspp = p[F::senspp];
    c.ctrl_pp_mp = p[F::ctrl_pp_mp];
    c.sens = changes(F::letter) || changes(F::sensmp) || changes(F::sensbp);
    c.sensmp = p[F::sensmp];
    c.sensbp = p[F::sensbp];
    // The unit ID belongs to the same set as the LL and HL thresholds, so it needs pick: without
    // withUnit, a threshold change would otherwise bring the ID of the profile's unit along.
    c.letter = pick(F::letter);
    c.range = changes(F::vel_min) || changes(F::vel_max) || changes(F::dist) || changes(F::reg);
    c.vel_min = p[F::vel_min];
    c.vel_max = p[F::vel_max];
    c.dist = p[F::dist];
    c.reg = p[F::reg];
    return d;
}
