#include "IniFile.h"

#include "NumberText.h"

#include <QByteArrayList>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryFile>

#include <stdexcept>

#ifdef Q_OS_WIN
#include <io.h>
#include <windows.h>
#else
#include <cstdio>
#include <fcntl.h>
#include <unistd.h>
#endif

IniWriteError::IniWriteError(const QString& path)
    : std::runtime_error(("Unable to write to " + path).toStdString()), path_(path) {}

QString IniWriteError::Message() const {
    return "Unable to write to " + path_;
}

namespace {

// The file as lines of bytes, split at CR LF, LF or CR.
QByteArrayList SplitLines(const QByteArray& content) {
    QByteArrayList lines;
    qsizetype start = 0;
    const qsizetype n = content.size();
    for (qsizetype i = 0; i < n; ++i) {
        const char c = content[i];
        if (c != '\r' && c != '\n') continue;
        lines.append(content.mid(start, i - start));
        if (c == '\r' && i + 1 < n && content[i + 1] == '\n') ++i;
        start = i + 1;
    }
    if (start < n) lines.append(content.mid(start));
    return lines;
}

// A section line: "[" name "]" (blanks around the line ignored).
bool SectionName(const QByteArray& line, QByteArray& name) {
    const QByteArray t = line.trimmed();
    if (!t.startsWith('[')) return false;
    const qsizetype close = t.indexOf(']');
    name = (close < 0 ? t.mid(1) : t.mid(1, close - 1)).trimmed();
    return true;
}

// A key line: key "=" value; neither side keeps its surrounding blanks.
bool KeyLine(const QByteArray& line, QByteArray& key, QByteArray& value) {
    const qsizetype eq = line.indexOf('=');
    if (eq < 0) return false;
    key = line.left(eq).trimmed();
    value = line.mid(eq + 1).trimmed();
    return !key.isEmpty();
}

bool SameName(const QByteArray& fileName, const QString& name) {
    return QString::fromLocal8Bit(fileName).compare(name, Qt::CaseInsensitive) == 0;
}

// Where a section and a key lie in the lines: -1 for what is missing.
struct Location {
    int section = -1;   // the section's own line
    int key = -1;       // the key's line
    int lastEntry = -1; // last non-blank line of the section (its own line if none)
};

Location Find(const QByteArrayList& lines, const QString& section, const QString& key) {
    Location loc;
    bool inSection = false;
    for (int i = 0; i < lines.size(); ++i) {
        QByteArray name;
        if (SectionName(lines[i], name)) {
            if (inSection) break; // only the first section of that name counts
            inSection = SameName(name, section);
            if (inSection) loc.section = loc.lastEntry = i;
            continue;
        }
        if (!inSection) continue;
        if (!lines[i].trimmed().isEmpty()) loc.lastEntry = i;
        QByteArray k, v;
        if (loc.key < 0 && KeyLine(lines[i], k, v) && SameName(k, key)) loc.key = i;
    }
    return loc;
}

bool ReadAll(const QString& path, QByteArray& content) {
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly)) return false;
    content = f.readAll();
    return f.error() == QFileDevice::NoError;
}

bool SyncToDisk(QFile& f) {
#ifdef Q_OS_WIN
    return FlushFileBuffers(HANDLE(_get_osfhandle(f.handle()))) != 0;
#else
    return ::fsync(f.handle()) == 0;
#endif
}

bool ReplaceFile(const QString& from, const QString& to) {
#ifdef Q_OS_WIN
    return MoveFileExW(reinterpret_cast<const wchar_t*>(QDir::toNativeSeparators(from).utf16()),
                       reinterpret_cast<const wchar_t*>(QDir::toNativeSeparators(to).utf16()),
                       MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH) != 0;
#else
    return std::rename(QFile::encodeName(from).constData(), QFile::encodeName(to).constData()) == 0;
#endif
}

// Makes the rename itself durable; a failure here loses nothing already done.
void SyncFolder(const QString& dir) {
#ifndef Q_OS_WIN
    const int fd = ::open(QFile::encodeName(dir).constData(), O_RDONLY | O_DIRECTORY);
    if (fd >= 0) {
        ::fsync(fd);
        ::close(fd);
    }
#else
    Q_UNUSED(dir);
#endif
}

// Not atomic: only for a folder where no temporary file can be made.
bool WriteInPlace(const QString& target, const QByteArray& out) {
    QFile f(target);
    return f.open(QIODevice::ReadWrite) && f.write(out) == out.size() && f.resize(out.size()) &&
           f.flush() && SyncToDisk(f);
}

bool HasLineBreak(const QString& s) {
    return s.contains(u'\r') || s.contains(u'\n');
}

} // namespace

IniFile::IniFile(QString path, QLocale locale) : path_(std::move(path)), locale_(locale) {}

bool IniFile::KeyExists(const QString& section, const QString& key) const {
    QByteArray content;
    if (!ReadAll(path_, content)) return false;
    return Find(SplitLines(content), section, key).key >= 0;
}

QString IniFile::ReadString(const QString& section, const QString& key, const QString& def) const {
    QByteArray content;
    if (!ReadAll(path_, content)) return def;
    const QByteArrayList lines = SplitLines(content);
    const Location loc = Find(lines, section, key);
    if (loc.key < 0) return def;
    QByteArray k, v;
    KeyLine(lines[loc.key], k, v);
    return QString::fromLocal8Bit(v);
}

int IniFile::ReadInteger(const QString& section, const QString& key, int def) const {
    return TextToIntDef(ReadString(section, key, QString()), def);
}

double IniFile::ReadFloat(const QString& section, const QString& key, double def) const {
    const QString text = ReadString(section, key, QString());
    if (text.isEmpty()) return def;
    return TextToFloatDef(text, def, locale_);
}

void IniFile::WriteInteger(const QString& section, const QString& key, int value) {
    WriteString(section, key, QString::number(value));
}

void IniFile::WriteFloat(const QString& section, const QString& key, double value) {
    WriteString(section, key, FloatToText(value, locale_));
}

void IniFile::WriteString(const QString& section, const QString& key, const QString& value) {
    // A line break, or a bracket or "=" in a name, would change the file's structure.
    if (section.isEmpty() || key.isEmpty() || HasLineBreak(section) || HasLineBreak(key) ||
        HasLineBreak(value) || section.contains(u']') || key.contains(u'=') || key.startsWith(u'['))
        throw std::invalid_argument("settings file: section or key name or value not writable");

    // Write through a symbolic link to its target rather than replacing the link.
    QFileInfo info(path_);
    const QString target = info.isSymLink() ? info.symLinkTarget() : info.absoluteFilePath();
    info = QFileInfo(target);

    QByteArray content;
    if (info.exists()) {
        // A file that cannot be read would be replaced by one key: refuse instead.
        if (!info.isWritable() || !ReadAll(target, content)) throw IniWriteError(path_);
    }

    QByteArrayList lines = SplitLines(content);
    const Location loc = Find(lines, section, key);
    const QByteArray keyText = key.toLocal8Bit();
    const QByteArray valueText = value.toLocal8Bit();
    if (loc.key >= 0) {
        QByteArray k, v;
        KeyLine(lines[loc.key], k, v);
        lines[loc.key] = k + '=' + valueText; // keeps the key's spelling
    } else if (loc.section >= 0) {
        lines.insert(loc.lastEntry + 1, keyText + '=' + valueText);
    } else {
        lines.append('[' + section.toLocal8Bit() + ']');
        lines.append(keyText + '=' + valueText);
    }
    QByteArray out;
    for (const QByteArray& line : lines)
        out += line + "\r\n";

    QTemporaryFile temp(info.absolutePath() + "/." + info.fileName() + ".XXXXXX");
    if (!temp.open()) {
        // A folder where no new file can be made, around a file that may be
        // written: keep the setting, written in place (not atomic, the only way).
        if (info.exists() && WriteInPlace(target, out)) return;
        throw IniWriteError(path_);
    }
    if (temp.write(out) != out.size() || !temp.flush() || !SyncToDisk(temp))
        throw IniWriteError(path_);
    const QFileDevice::Permissions perms =
        info.exists()
            ? info.permissions()
            : QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadUser |
                  QFileDevice::WriteUser | QFileDevice::ReadGroup | QFileDevice::ReadOther;
    temp.setPermissions(perms);
    const QString tempPath = temp.fileName();
    temp.close(); // still removed on the way out unless the rename succeeds
    if (beforeReplace_) beforeReplace_(tempPath);
    if (!ReplaceFile(tempPath, target)) throw IniWriteError(path_);
    temp.setAutoRemove(false); // it is the settings file now
    SyncFolder(info.absolutePath());
}
