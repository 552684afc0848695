/*
 * Reads salted digests for three roles from a small ini file and tells which role a typed code
 * belongs to. InstallationPath picks the file, Load checks and reads it, and Parse fills one Entry
 * per role through ParseEntry. Match then hashes the typed text with each entry's own salt and
 * compares digests, so the codes themselves are never stored. An empty digest marks a role without
 * a usable entry, and such a role matches nothing. Load or Parse must run before Match can find a
 * role.
 */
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

// QByteArray::fromHex skips characters that are not hex digits, so malformed text has to be
// refused before decoding. Empty text and an odd number of digits are refused too.
bool IsHex(QByteArrayView s) {
    if (s.isEmpty() || s.size() % 2 != 0) return false;
    for (char c : s) {
        if (!((c >= '0' && c <= '9') || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F')))
            return false;
    }
    return true;
}

// Salt first, then the UTF-8 bytes. MakeEntry and Matches both go through here; changing the order
// or encoding would invalidate existing files.
QByteArray Digest(const QByteArray& salt, const QString& code) {
    QCryptographicHash h(QCryptographicHash::Sha256);
    h.addData(salt);
    h.addData(code.toUtf8());
    return h.result();
}

// `s` equals `lower` (lower-case ASCII) with ASCII letters of either case.
bool EqualsIgnoringCase(QByteArrayView s, const char* lower) {
    qsizetype i = 0;
    for (; lower[i]; ++i) {
        if (i == s.size()) return false;
        const char c = s[i];
        // Adding 32 turns an ASCII capital into its small letter: 'A' is 65, 'a' is 97.
        if ((c >= 'A' && c <= 'Z' ? char(c + 32) : c) != lower[i]) return false;
    }
    // Rejects text that merely begins with the word, such as "normal2" for "normal".
    return i == s.size();
}

// Compares without stopping at the first difference.
bool SameBytes(const QByteArray& a, const QByteArray& b) {
    // Both sides are 32 bytes for an entry that passed ParseEntry, so this does not cut a real
    // comparison short.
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
    // With no file found, the first path still gives the caller something to name; an empty list
    // gives an empty string.
    return candidates.value(0);
}

QString AccessCodes::InstallationPath() {
    return FirstExisting(SearchPaths());
}

bool AccessCodes::Load(const QString& path) {
    // Cleared before the first check, so a failed load leaves no codes from an earlier file.
    normal_ = developer_ = close_ = Entry{};
    // Only a regular file of modest size: a pipe or device in its place would
    // block the window or never end.
    const QFileInfo info(path);
    if (!info.isFile() || info.size() > kMaxFileBytes) return false;
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly)) return false;
    // Asks for one byte over the limit, which reveals a file that grew after its size was checked.
    const QByteArray content = f.read(kMaxFileBytes + 1);
    if (f.error() != QFileDevice::NoError || content.size() > kMaxFileBytes) return false;
    Parse(content);
    return true;
}

void AccessCodes::Parse(const QByteArray& content) {
    normal_ = developer_ = close_ = Entry{};
    bool inSection = false;
    // Lines as views into the content: nothing is copied but a taken entry.
    const QByteArrayView all(content);
    // For "a\nb" the lines start at 0 and 2; the last has no newline, ends at 3 and sets start to
    // 4, which stops the loop. Empty content passes once with an empty line.
    for (qsizetype start = 0; start <= all.size();) {
        qsizetype end = all.indexOf('\n', start);
        if (end < 0) end = all.size();
        const QByteArrayView line = all.sliced(start, end - start).trimmed();
        start = end + 1;
        if (line.isEmpty() || line.startsWith(';') || line.startsWith('#')) continue;
        if (line.startsWith('[')) {
            // Any other section header switches reading off again.
            inSection = EqualsIgnoringCase(line, "[accesscodes]");
            continue;
        }
        if (!inSection) continue;
        const qsizetype eq = line.indexOf('=');
        if (eq < 0) continue;
        const QByteArrayView key = line.first(eq).trimmed();
        Entry* role = EqualsIgnoringCase(key, "normal")      ? &normal_
                      : EqualsIgnoringCase(key, "developer") ? &developer_
                      : EqualsIgnoringCase(key, "close")     ? &close_
                                                             : nullptr;
        // A repeated key replaces the earlier entry, and a malformed repeat leaves the role empty.
        if (role) *role = ParseEntry(line.sliced(eq + 1).trimmed());
    }
}

AccessCodes::Entry AccessCodes::ParseEntry(QByteArrayView value) {
    const qsizetype colon = value.indexOf(':');
    if (colon < 0 || value.indexOf(':', colon + 1) >= 0) return {}; // exactly two parts
    const QByteArrayView salt = value.first(colon).trimmed();
    const QByteArrayView digest = value.sliced(colon + 1).trimmed();
    // Two hex digits make one byte, so a digest must have 64.
    if (!IsHex(salt) || !IsHex(digest) || digest.size() != 2 * kDigestBytes) return {};
    return {QByteArray::fromHex(salt.toByteArray()), QByteArray::fromHex(digest.toByteArray())};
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

// The salt must not be empty, because ParseEntry refuses an entry without one.
QByteArray AccessCodes::MakeEntry(const QString& code, const QByteArray& salt) {
    return salt.toHex() + ':' + Digest(salt, code).toHex();
}
