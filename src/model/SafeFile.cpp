// The parts of SafeFile that need no system call: results and names.
#include "SafeFile.h"

#include <QDir>
#include <QFileInfo>
#include <QRandomGenerator>

QString FileResult::Where() const {
    return QDir::toNativeSeparators(path) + QStringLiteral(": ") + ShownReason(reason);
}

QString FileResult::WhereInEnglish() const {
    return QDir::toNativeSeparators(path) + QStringLiteral(": ") + reason;
}

// The English reason is itself the lookup key, so its text must match the marked source string
// exactly.
QString ShownReason(const QString& reason) {
    // A text that is not in the catalogue (the system's) comes back unchanged.
    return QCoreApplication::translate("SafeFile", reason.toUtf8().constData());
}

QString ReplacedTarget(const QString& path) {
    const QFileInfo link(path);
    // A link whose target is missing still counts as a link, so the new file is made where it
    // points.
    return QDir::cleanPath(link.isSymLink() ? link.symLinkTarget() : link.absoluteFilePath());
}

FileResult FileResult::Done(const QString& path) {
    FileResult r;
    r.path = path;
    return r;
}

FileResult FileResult::Failed(const QString& path, int err) {
    FileResult r;
    r.path = path;
    r.error = err;
    r.reason = SystemReason(err);
    // Ok() judges by an empty reason, so a failure without text would pass for success.
    if (r.reason.isEmpty()) r.reason = QStringLiteral("Error %1").arg(err); // as strerror says it
    return r;
}

FileResult FileResult::Failed(const QString& path, const QString& reason) {
    FileResult r;
    r.path = path;
    r.reason = reason;
    return r;
}

namespace {

constexpr int kSuffixLength = 6;

QChar Separator(StaleTemporaries::Kind kind) {
    return kind == StaleTemporaries::Kind::File ? QLatin1Char('.') : QLatin1Char('-');
}

// ASCII only, to match the characters TemporaryName draws from.
bool SuffixChar(QChar c) {
    return (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z') || (c >= u'0' && c <= u'9');
}

} // namespace

QString TemporaryName(const QString& targetName, StaleTemporaries::Kind kind) {
    static const char kChars[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
    QString name = QLatin1Char('.') + targetName + Separator(kind);
    // sizeof counts the closing NUL: 63 - 1 = 62, so the index runs from 0 to 61.
    for (int i = 0; i < kSuffixLength; ++i)
        name += QLatin1Char(kChars[QRandomGenerator::global()->bounded(int(sizeof kChars) - 1)]);
    return name;
}

QString TemporaryTarget(const QString& entryName, StaleTemporaries::Kind kind) {
    const qsizetype n = entryName.size();
    // The shortest match has 9 characters: the dot, a one-character name, the separator and the
    // six of the suffix.
    if (n < kSuffixLength + 3 || !entryName.startsWith(QLatin1Char('.'))) return {};
    if (entryName[n - kSuffixLength - 1] != Separator(kind)) return {};
    for (qsizetype i = n - kSuffixLength; i < n; ++i)
        if (!SuffixChar(entryName[i])) return {};
    // Drops the leading dot, the separator and the suffix: ".a.ini.Ab12Cd" has 13 characters, so
    // mid(1, 5) gives "a.ini".
    return entryName.mid(1, n - kSuffixLength - 2);
}
