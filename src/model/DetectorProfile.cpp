#include "DetectorProfile.h"
#include "FactoryTables.h"
#include "StatusTexts.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>
#include <QJsonObject>
#include <QJsonValue>
#include <QSaveFile>
#include <QSet>

#include <cmath>
#include <cstring>

#ifndef Q_OS_WIN
#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace {

using F = ProfileField;
using G = ProfileGroup;

const std::array<ProfileFieldInfo, kProfileFieldCount> kFields = {{
    {F::dev, "dev", "Model", 3, G::Identity},
    {F::prog, "prog", "Firmware", 3, G::Identity},
    {F::cs, "cs", "Command form", 1, G::Identity},
    {F::senspp, "senspp", "PL threshold code", 5, G::Settings},
    {F::ctrl_pp_mp, "ctrl_pp_mp", "PL/LL control (Special 2)", 1, G::Settings},
    {F::sensmp, "sensmp", "LL threshold code", 5, G::Settings},
    {F::sensbp, "sensbp", "HL threshold code", 5, G::Settings},
    {F::vel_min, "vel_min", "Vmin code", 2, G::Settings},
    {F::vel_max, "vel_max", "Vmax code", 2, G::Settings},
    {F::dist, "dist", "Zone length code", 5, G::Settings},
    {F::reg, "reg", "Setup method code", 2, G::Settings},
    {F::adr, "adr", "Bus address", 4, G::PerUnit},
    {F::letter, "letter", "Unit ID", 2, G::PerUnit},
}};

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

const char* const kTopKeys[] = {"format",  "format_version", "saved",    "program",
                                "comment", "identity",       "settings", "per_unit"};

QString ModelText(unsigned dev) {
    return QStringLiteral("\"%1\" (dev %2)").arg(QLatin1String(ModelNames[dev & 7u])).arg(dev);
}

// Builds a failed result.
ProfileReadResult Fail(const QString& file, const QString& field, const QString& problem) {
    ProfileReadResult r;
    r.file = file;
    r.field = field;
    r.problem = problem;
    return r;
}

// A JSON value as a code of `width` bits, or a problem text.
bool CodeOf(const QJsonValue& v, unsigned width, unsigned& out, QString& problem) {
    const unsigned max = (1u << width) - 1u;
    if (!v.isDouble()) {
        problem = QStringLiteral("must be a whole number from 0 to %1").arg(max);
        return false;
    }
    const double d = v.toDouble();
    if (!std::isfinite(d) || d != std::floor(d)) {
        problem = QStringLiteral("must be a whole number from 0 to %1").arg(max);
        return false;
    }
    if (d < 0 || d > max) {
        problem = QStringLiteral("%1 is out of range 0 to %2").arg(d, 0, 'f', 0).arg(max);
        return false;
    }
    out = unsigned(d);
    return true;
}

bool TextOf(const QJsonObject& o, const char* key, QString& out, QString& problem) {
    const QJsonValue v = o.value(QLatin1String(key));
    if (v.isUndefined()) {
        problem = QStringLiteral("missing");
        return false;
    }
    if (!v.isString()) {
        problem = QStringLiteral("must be a text in double quotes");
        return false;
    }
    out = v.toString();
    return true;
}

// Beyond its bit width, what a detector of the profile's own model and
// command form can take: the codes the Settings page offers it. Empty when the
// field is fine.
QString RangeProblem(const DetectorProfile& p, ProfileField f) {
    const unsigned v = p[f];
    const auto outside = [v](unsigned lo, unsigned hi) {
        return QStringLiteral("%1 is out of range %2 to %3").arg(v).arg(lo).arg(hi);
    };
    switch (f) {
    case F::senspp:
    case F::sensmp:
    case F::sensbp: {
        const unsigned last = unsigned(OfferedSensCodes(p[F::cs])) - 1;
        if (v > last) return outside(0, last) + QStringLiteral(" for cs %1").arg(p[F::cs]);
        break;
    }
    case F::ctrl_pp_mp:
        // Special 2-HL: reg 1 with ctrl_pp_mp 1, offered with cs 1 only.
        if (v == 1 && (p[F::reg] != 1 || p[F::cs] != 1))
            return QStringLiteral("1 (Special 2-HL) needs reg 1 and cs 1");
        break;
    case F::dist: {
        const unsigned last = kFirstDistCode + unsigned(ZoneItemCount(p[F::dev])) - 1;
        if (v < kFirstDistCode || v > last)
            return outside(kFirstDistCode, last) +
                   QStringLiteral(" for a %1 detector").arg(ModelText(p[F::dev]));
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
    switch (f) {
    case F::dev:
        return v.dev();
    case F::prog:
        return v.prog();
    case F::cs:
        return v.cs();
    case F::senspp:
        return v.senspp();
    case F::ctrl_pp_mp:
        return v.ctrl_pp_mp();
    case F::sensmp:
        return v.sensmp();
    case F::sensbp:
        return v.sensbp();
    case F::vel_min:
        return v.vel_min();
    case F::vel_max:
        return v.vel_max();
    case F::dist:
        return v.dist();
    case F::reg:
        return v.reg();
    case F::adr:
        return v.adr();
    case F::letter:
        return v.letter();
    }
    return 0;
}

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
    QJsonObject groups[3];
    for (const ProfileFieldInfo& i : kFields)
        groups[int(i.group)].insert(QLatin1String(i.name), int(p[i.field]));
    for (G g : {G::Identity, G::Settings, G::PerUnit})
        root.insert(QLatin1String(GroupKey(g)), groups[int(g)]);
    return QJsonDocument(root).toJson(QJsonDocument::Indented);
}

QString ProfileReadResult::Message() const {
    if (field.isEmpty()) return QStringLiteral("Profile \"%1\" %2.").arg(file, problem);
    return QStringLiteral("Profile \"%1\", field \"%2\": %3.").arg(file, field, problem);
}

ProfileReadResult ParseProfile(const QByteArray& input, const QString& file) {
    if (input.size() > kMaxProfileBytes)
        return Fail(file, {}, QStringLiteral("is larger than 64 KiB, so it is not a profile"));
    QByteArray text = input;
    if (text.startsWith("\xEF\xBB\xBF")) text.remove(0, 3); // as some editors save UTF-8
    if (text.trimmed().isEmpty()) return Fail(file, {}, QStringLiteral("is empty"));

    QJsonParseError err{};
    const QJsonDocument doc = QJsonDocument::fromJson(text, &err);
    if (err.error != QJsonParseError::NoError)
        return Fail(
            file, {},
            QStringLiteral("is not a readable profile (%1 at byte %2; truncated or edited?)")
                .arg(err.errorString())
                .arg(err.offset));
    if (!doc.isObject()) return Fail(file, {}, QStringLiteral("is not a profile (no object)"));
    const QJsonObject root = doc.object();

    for (auto it = root.begin(); it != root.end(); ++it) {
        bool known = false;
        for (const char* k : kTopKeys)
            known = known || it.key() == QLatin1String(k);
        if (!known) return Fail(file, it.key(), QStringLiteral("not a profile field"));
    }

    QString problem, format;
    if (!TextOf(root, "format", format, problem)) return Fail(file, "format", problem);
    if (format != QLatin1String(kProfileFormat))
        return Fail(file, "format", QStringLiteral("must be \"%1\"").arg(kProfileFormat));
    const QJsonValue version = root.value(QStringLiteral("format_version"));
    if (version.isUndefined()) return Fail(file, "format_version", QStringLiteral("missing"));
    if (!version.isDouble() || version.toDouble() != kProfileFormatVersion)
        return Fail(file, "format_version",
                    QStringLiteral("must be %1 (the file is from another program version)")
                        .arg(kProfileFormatVersion));

    ProfileReadResult r;
    r.file = file;
    DetectorProfile& p = r.profile;
    QString saved;
    if (!TextOf(root, "saved", saved, problem)) return Fail(file, "saved", problem);
    p.saved = QDateTime::fromString(saved, Qt::ISODate);
    if (!p.saved.isValid())
        return Fail(file, "saved",
                    QStringLiteral("must be a date and time like 2025-03-14T09:26:53"));
    // To the whole second, as profiles are written: a fraction of a second or
    // of a minute ("09:26.5") would be lost by the next save, and the saved
    // profile would no longer read back as the one read.
    p.saved = p.saved.addMSecs(-p.saved.time().msec());
    if (!TextOf(root, "program", p.program, problem)) return Fail(file, "program", problem);
    if (!TextOf(root, "comment", p.comment, problem)) return Fail(file, "comment", problem);

    for (G g : {G::Identity, G::Settings, G::PerUnit}) {
        const QString key = QLatin1String(GroupKey(g));
        const QJsonValue gv = root.value(key);
        if (gv.isUndefined()) return Fail(file, key, QStringLiteral("missing"));
        if (!gv.isObject()) return Fail(file, key, QStringLiteral("must be a group in { }"));
        const QJsonObject group = gv.toObject();
        int known = 0;
        for (const ProfileFieldInfo& i : kFields) {
            if (i.group != g) continue;
            const QJsonValue v = group.value(QLatin1String(i.name));
            if (v.isUndefined()) return Fail(file, i.name, QStringLiteral("missing"));
            if (!CodeOf(v, i.width, p[i.field], problem)) return Fail(file, i.name, problem);
            ++known;
        }
        if (group.size() != known) {
            for (auto it = group.begin(); it != group.end(); ++it) {
                bool ours = false;
                for (const ProfileFieldInfo& i : kFields)
                    ours = ours || (i.group == g && it.key() == QLatin1String(i.name));
                if (!ours)
                    return Fail(file, it.key(), QStringLiteral("not a field of \"%1\"").arg(key));
            }
        }
    }
    for (const ProfileFieldInfo& i : kFields) {
        const QString why = RangeProblem(p, i.field);
        if (!why.isEmpty()) return Fail(file, i.name, why);
    }
    r.ok = true;
    return r;
}

ProfileReadResult ReadProfile(const QString& path) {
    QByteArray content;
#ifndef Q_OS_WIN
    // O_NONBLOCK: opening a FIFO without a writer, or a device, must not wait.
    const int fd =
        ::open(QFile::encodeName(path).constData(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0)
        return Fail(path, {},
                    QStringLiteral("cannot be opened (%1)")
                        .arg(QString::fromLocal8Bit(std::strerror(errno))));
    struct stat st {};
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        ::close(fd);
        return Fail(path, {}, QStringLiteral("is not a regular file"));
    }
    if (st.st_size > kMaxProfileBytes) {
        ::close(fd);
        return Fail(path, {}, QStringLiteral("is larger than 64 KiB, so it is not a profile"));
    }
    // One byte more than allowed shows a file that grew since fstat. Room for
    // the size it has and that byte, grown on demand up to the limit: not the
    // limit at once, which would clear 64 KiB for a file of a few hundred bytes.
    const qsizetype limit = qsizetype(kMaxProfileBytes) + 1;
    content.resize(qMin(limit, qsizetype(st.st_size) + 1));
    qsizetype got = 0;
    while (got < limit) {
        if (got == content.size()) content.resize(qMin(limit, 2 * content.size()));
        const ssize_t n = ::read(fd, content.data() + got, size_t(content.size() - got));
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) {
            const QString why = QString::fromLocal8Bit(std::strerror(errno));
            ::close(fd);
            return Fail(path, {}, QStringLiteral("cannot be read (%1)").arg(why));
        }
        if (n == 0) break;
        got += n;
    }
    ::close(fd);
    content.resize(int(got));
#else
    const QFileInfo info(path);
    if (!info.exists()) return Fail(path, {}, QStringLiteral("cannot be opened (no such file)"));
    if (!info.isFile()) return Fail(path, {}, QStringLiteral("is not a regular file"));
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return Fail(path, {}, QStringLiteral("cannot be opened (%1)").arg(f.errorString()));
    content = f.read(kMaxProfileBytes + 1);
#endif
    return ParseProfile(content, path);
}

QString WriteProfile(const QString& path, const DetectorProfile& p) {
    const QByteArray text = ProfileToJson(p);
    QSaveFile f(path); // a temporary file beside the target, renamed over it on commit
    if (!f.open(QIODevice::WriteOnly) || f.write(text) != text.size() || !f.commit())
        return QStringLiteral("Unable to write to %1").arg(path);
    return {};
}

QString ProfilesFolder(const QString& settingsPath) {
    return QFileInfo(settingsPath).absoluteDir().filePath(QStringLiteral("profiles"));
}

namespace {
const char kJsonSuffix[] = ".json";
}

QString ProfileNamePattern() {
    return QLatin1Char('*') + QLatin1String(kJsonSuffix);
}

QString WithProfileSuffix(const QString& path) {
    const QString name = QFileInfo(path).fileName();
    const QLatin1String suffix(kJsonSuffix);
    if (name.size() > suffix.size() && name.endsWith(suffix, Qt::CaseInsensitive)) return path;
    // "unitA." is "unitA" with the dot typed already.
    return (path.endsWith(QLatin1Char('.')) ? path.chopped(1) : path) + suffix;
}

ProfileDiff DiffProfile(const DetectorProfile& p, const DetectorValues& current, bool withUnit) {
    ProfileDiff d;
    auto now = [&](F f) { return ReportedValue(current, f); };
    if (p[F::dev] != now(F::dev)) {
        d.refused = true;
        d.refusal = QStringLiteral("This profile is for a %1 detector; this detector is a %2. "
                                   "Profiles are copied only between detectors of the same model.")
                        .arg(ModelText(p[F::dev]), ModelText(now(F::dev)));
        return d;
    }
    if (p[F::prog] != now(F::prog))
        d.warnings << QStringLiteral("The profile was saved from firmware %1; this detector has "
                                     "firmware %2.")
                          .arg(p[F::prog])
                          .arg(now(F::prog));
    if (p[F::cs] != now(F::cs)) {
        QString w = QStringLiteral("The profile was saved from a detector with the other command "
                                   "form (cs %1; this detector has cs %2).")
                        .arg(p[F::cs])
                        .arg(now(F::cs));
        if (now(F::cs) == 0)
            w += QStringLiteral(" This detector offers only the sensitivity codes 0 to 18 and no "
                                "\"Special 2-HL\" setup method.");
        d.warnings << w;
    }

    // A profile saved from a unit on no bus carries no address to copy.
    auto copied = [&](F f) {
        return InfoOf(f).group != G::PerUnit || (withUnit && (f != F::adr || p[f] != 0));
    };
    for (const ProfileFieldInfo& i : kFields) {
        if (i.group == G::Identity || p[i.field] == now(i.field)) continue;
        const ProfileChange c{i.field, now(i.field), p[i.field]};
        if (!copied(i.field))
            d.kept.push_back(c);
        else
            d.changes.push_back(c);
    }

    auto changes = [&](F f) { return copied(f) && p[f] != now(f); };
    auto pick = [&](F f) { return copied(f) ? p[f] : now(f); };
    ProfileCommands& c = d.commands;
    c.state = changes(F::adr) || changes(F::senspp) || changes(F::ctrl_pp_mp);
    c.adr = pick(F::adr);
    c.senspp = p[F::senspp];
    c.ctrl_pp_mp = p[F::ctrl_pp_mp];
    c.sens = changes(F::letter) || changes(F::sensmp) || changes(F::sensbp);
    c.sensmp = p[F::sensmp];
    c.sensbp = p[F::sensbp];
    c.letter = pick(F::letter);
    c.range = changes(F::vel_min) || changes(F::vel_max) || changes(F::dist) || changes(F::reg);
    c.vel_min = p[F::vel_min];
    c.vel_max = p[F::vel_max];
    c.dist = p[F::dist];
    c.reg = p[F::reg];
    return d;
}
