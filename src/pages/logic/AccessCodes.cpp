#include "AccessCodes.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QList>

namespace {

constexpr int kDigestBytes = 32;
// Far more than three entries and their comments need.
constexpr qint64 kMaxFileBytes = 64 * 1024;

bool IsHex(const QByteArray& s) {
    if (s.isEmpty() || s.size() % 2 != 0) return false;
    for (char c : s) {
        if (!((c >= '0' && c <= '9') || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F')))
            return false;
    }
    return true;
}

QByteArray Digest(const QByteArray& salt, const QString& code) {
    QCryptographicHash h(QCryptographicHash::Sha256);
    h.addData(salt);
    h.addData(code.toUtf8());
    return h.result();
}

// Compares without stopping at the first difference.
bool SameBytes(const QByteArray& a, const QByteArray& b) {
    if (a.size() != b.size()) return false;
    unsigned char diff = 0;
    for (qsizetype i = 0; i < a.size(); ++i)
        diff |= static_cast<unsigned char>(a[i] ^ b[i]);
    return diff == 0;
}

} // namespace

#ifndef BT_CONFDIR
#error "BT_CONFDIR: the configuration folder the access codes are installed in"
#endif

QStringList AccessCodes::SearchPaths() {
    const QString name = QString::fromLatin1(FileName);
    return {QDir(QCoreApplication::applicationDirPath()).filePath(name),
            QDir(QStringLiteral(BT_CONFDIR)).filePath(name)};
}

QString AccessCodes::FirstExisting(const QStringList& candidates) {
    for (const QString& path : candidates) {
        if (QFileInfo(path).isFile()) return path;
    }
    return candidates.value(0);
}

QString AccessCodes::InstallationPath() {
    return FirstExisting(SearchPaths());
}

bool AccessCodes::Load(const QString& path) {
    normal_ = developer_ = close_ = Entry{};
    // Only a regular file of modest size: a pipe or device in its place would
    // block the window or never end.
    const QFileInfo info(path);
    if (!info.isFile() || info.size() > kMaxFileBytes) return false;
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly)) return false;
    const QByteArray content = f.read(kMaxFileBytes + 1);
    if (f.error() != QFileDevice::NoError || content.size() > kMaxFileBytes) return false;
    Parse(content);
    return true;
}

void AccessCodes::Parse(const QByteArray& content) {
    normal_ = developer_ = close_ = Entry{};
    bool inSection = false;
    for (QByteArray line : content.split('\n')) {
        line = line.trimmed();
        if (line.isEmpty() || line.startsWith(';') || line.startsWith('#')) continue;
        if (line.startsWith('[')) {
            inSection = line.toLower() == "[accesscodes]";
            continue;
        }
        if (!inSection) continue;
        const int eq = line.indexOf('=');
        if (eq < 0) continue;
        const QByteArray key = line.left(eq).trimmed().toLower();
        const Entry e = ParseEntry(line.mid(eq + 1).trimmed());
        if (key == "normal")
            normal_ = e;
        else if (key == "developer")
            developer_ = e;
        else if (key == "close")
            close_ = e;
    }
}

AccessCodes::Entry AccessCodes::ParseEntry(const QByteArray& value) {
    const QList<QByteArray> parts = value.split(':');
    if (parts.size() != 2) return {};
    const QByteArray salt = parts[0].trimmed();
    const QByteArray digest = parts[1].trimmed();
    if (!IsHex(salt) || !IsHex(digest) || digest.size() != 2 * kDigestBytes) return {};
    return {QByteArray::fromHex(salt), QByteArray::fromHex(digest)};
}

bool AccessCodes::Matches(const Entry& e, const QString& typed) {
    return !e.digest.isEmpty() && SameBytes(Digest(e.salt, typed), e.digest);
}

AccessCodes::Role AccessCodes::Match(const QString& typed) const {
    if (typed.isEmpty()) return Role::None;
    if (Matches(normal_, typed)) return Role::Normal;
    if (Matches(developer_, typed)) return Role::Developer;
    if (Matches(close_, typed)) return Role::Close;
    return Role::None;
}

bool AccessCodes::Has(Role role) const {
    switch (role) {
    case Role::Normal:
        return !normal_.digest.isEmpty();
    case Role::Developer:
        return !developer_.digest.isEmpty();
    case Role::Close:
        return !close_.digest.isEmpty();
    case Role::None:
        break;
    }
    return false;
}

QByteArray AccessCodes::MakeEntry(const QString& code, const QByteArray& salt) {
    return salt.toHex() + ':' + Digest(salt, code).toHex();
}
