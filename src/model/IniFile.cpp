#include "IniFile.h"
#include "Logging.h"

#include "NumberText.h"
#include "SafeFile.h"

#include <QFileInfo>

#include <algorithm>
#include <cstring>
#include <optional>
#include <stdexcept>

namespace {
constexpr char kUnableToWrite[] = QT_TRANSLATE_NOOP("IniFile", "Unable to write to %1\n%2: %3");

QString InEnglish(const QString& path, const FileResult& r) {
    return QString::fromLatin1(kUnableToWrite).arg(path, r.path, r.reason);
}

FileResult Explained(const QString& path, FileResult r) {
    r.message = QCoreApplication::translate("IniFile", kUnableToWrite)
                    .arg(path, r.path, ShownReason(r.reason));
    return r;
}
} // namespace

IniWriteError::IniWriteError(const QString& path, const FileResult& refused)
    : std::runtime_error(Explained(path, refused).message.toUtf8().toStdString()), path_(path),
      logText_(InEnglish(path, refused)), result_(Explained(path, refused)) {
    qCWarning(lcSettings) << "write refused:" << result_.WhereInEnglish();
}

namespace {

// Calls line(view) for every line of the content, split at CR LF, LF or CR.
// The views point into `content`, which must outlive them and never change:
// a start-up parses the file once, and copying every line would cost an
// allocation each. The breaks are found by memchr, not byte by byte; the
// next LF is looked for again only once it is passed, so a file of CR lines
// is scanned once, not once per line.
template <class Line> void ForEachLine(const QByteArray& content, Line line) {
    const char* p = content.constData();
    const char* const end = p + content.size();
    const char* lf = nullptr;
    while (p < end) {
        if (lf == nullptr || lf < p) {
            lf = static_cast<const char*>(std::memchr(p, '\n', size_t(end - p)));
            if (lf == nullptr) lf = end;
        }
        const char* cr = static_cast<const char*>(std::memchr(p, '\r', size_t(lf - p)));
        const char* br = cr != nullptr ? cr : lf;
        line(QByteArray::fromRawData(p, br - p));
        if (br == end) break;
        p = br + (br == cr && br + 1 < end && br[1] == '\n' ? 2 : 1);
    }
}

// Lines are taken apart as views into the document's own lines: a start-up
// reads a few hundred keys.

// A section line: "[" name "]" (blanks around the line ignored).
bool SectionName(QByteArrayView line, QByteArrayView& name) {
    const QByteArrayView t = line.trimmed();
    if (!t.startsWith('[')) return false;
    const qsizetype close = t.indexOf(']');
    name = (close < 0 ? t.sliced(1) : t.sliced(1, close - 1)).trimmed();
    return true;
}

// A key line: key "=" value; neither side keeps its surrounding blanks.
bool KeyLine(QByteArrayView line, QByteArrayView& key, QByteArrayView& value) {
    const qsizetype eq = line.indexOf('=');
    if (eq < 0) return false;
    key = line.first(eq).trimmed();
    value = line.sliced(eq + 1).trimmed();
    return !key.isEmpty();
}

bool IsAscii(QStringView s) {
    for (QChar c : s)
        if (c.unicode() >= 0x80) return false;
    return true;
}

bool IsAscii(QByteArrayView s) {
    for (char c : s)
        if (uchar(c) >= 0x80) return false;
    return true;
}

bool HasLineBreak(const QString& s) {
    return s.contains(u'\r') || s.contains(u'\n');
}

// Text in the 8-bit encoding; ASCII (every name and number the program
// writes) is the same in every 8-bit locale encoding and is narrowed in place.
using Local8 = QVarLengthArray<char, 64>;
QByteArrayView ToLocal8(const QString& s, Local8& buf) {
    if (IsAscii(s)) {
        buf.resize(s.size());
        for (qsizetype i = 0; i < s.size(); ++i)
            buf[i] = char(s[i].unicode());
    } else {
        const QByteArray b = s.toLocal8Bit();
        buf.clear();
        buf.append(b.constData(), b.size());
    }
    return QByteArrayView(buf.constData(), buf.size());
}

// A value's text for the number readers, widened in place when ASCII.
using Wide = QVarLengthArray<char16_t, 64>;
QStringView ValueText(QByteArrayView v, Wide& buf, QString& decoded) {
    if (!IsAscii(v)) {
        decoded = QString::fromLocal8Bit(v);
        return decoded;
    }
    buf.resize(v.size());
    for (qsizetype i = 0; i < v.size(); ++i)
        buf[i] = char16_t(uchar(v[i]));
    return QStringView(buf.constData(), buf.size());
}

// A value as ReadInteger and ReadFloat convert it.
int IntegerOf(QByteArrayView v, int def) {
    Wide buf;
    QString decoded;
    return TextToIntDef(ValueText(v, buf, decoded), def);
}

double FloatOf(QByteArrayView v, double def, const QLocale& locale) {
    if (v.isEmpty()) return def;
    Wide buf;
    QString decoded;
    return TextToFloatDef(ValueText(v, buf, decoded), def, locale);
}

} // namespace

// --- IniDocument -------------------------------------------------------------

IniDocument::IniDocument(QLocale locale) : locale_(std::move(locale)) {}

IniDocument::IniDocument(const QByteArray& content, QLocale locale)
    : content_(content), locale_(std::move(locale)) {
    // The lines point into content_: it must own its bytes, not borrow them.
    if (!content_.isEmpty() && content_.data_ptr().d_ptr() == nullptr)
        content_ = QByteArray(content.constData(), content.size());
    // Room for the program's own eight sections at once, not grown by steps.
    sections_.reserve(8);
    int current = -1;
    ForEachLine(content_, [&](const QByteArray& line) {
        QByteArrayView name;
        if (SectionName(line, name)) {
            Section s;
            s.header = line;
            s.indexed = IndexFirst(Fold(name), int(sections_.size()));
            sections_.append(std::move(s));
            current = int(sections_.size()) - 1;
        } else if (current >= 0) {
            AddLine(current, line);
        } else {
            preamble_.append(line);
        }
    });
}

IniDocument::Folded IniDocument::Fold(QByteArrayView name, int section) {
    Folded out;
    out.section = section;
    // ASCII is the same in every 8-bit locale encoding, and folds to lower case.
    out.text.resize(name.size());
    char16_t* to = out.text.data();
    for (const char c : name) {
        if (uchar(c) >= 0x80) {
            const QString f = QString::fromLocal8Bit(name).toCaseFolded();
            out.text.clear();
            out.text.append(reinterpret_cast<const char16_t*>(f.utf16()), f.size());
            return out;
        }
        *to++ = char16_t(c >= 'A' && c <= 'Z' ? c + 32 : c);
    }
    return out;
}

IniDocument::Folded IniDocument::Fold(const QString& name, int section) {
    Folded out;
    out.section = section;
    out.text.resize(name.size());
    char16_t* to = out.text.data();
    for (const QChar qc : name) {
        const char16_t c = qc.unicode();
        if (c >= 0x80) {
            const QString f = name.toCaseFolded();
            out.text.clear();
            out.text.append(reinterpret_cast<const char16_t*>(f.utf16()), f.size());
            return out;
        }
        *to++ = c >= u'A' && c <= u'Z' ? char16_t(c + 32) : c;
    }
    return out;
}

void IniDocument::AddLine(int section, const QByteArray& line) {
    Section& s = sections_[section];
    const int at = int(s.lines.size());
    s.lines.append(line);
    if (!QByteArrayView(line).trimmed().isEmpty()) s.lastEntry = at;
    QByteArrayView k, v;
    if (s.keysIndexed && KeyLine(line, k, v)) {
        IndexFirst(Fold(k, section), at);
    }
}

bool IniDocument::IndexFirst(const Folded& name, int value) const {
    // One lookup for both: the index grows exactly when the name is new.
    const qsizetype had = index_.size();
    int& slot = index_[name];
    if (index_.size() == had) return false;
    slot = value;
    return true;
}

void IniDocument::IndexKeys(int section) const {
    const Section& s = sections_[section];
    if (s.keysIndexed || !s.indexed) return;
    s.keysIndexed = true;
    QByteArrayView k, v;
    for (int i = 0; i < s.lines.size(); ++i) {
        if (!KeyLine(s.lines[i], k, v)) continue;
        IndexFirst(Fold(k, section), i);
    }
}

int IniDocument::Find(const QString& section) const {
    return index_.value(Fold(section), -1);
}

std::optional<QByteArrayView> IniDocument::Value(const QString& section, const QString& key) const {
    const int s = Find(section);
    if (s < 0) return std::nullopt;
    IndexKeys(s);
    const auto it = index_.constFind(Fold(key, s));
    if (it == index_.constEnd()) return std::nullopt;
    QByteArrayView k, v;
    KeyLine(sections_[s].lines[*it], k, v);
    return v;
}

QByteArray IniDocument::Bytes() const {
    qsizetype size = 0;
    for (const QByteArray& line : preamble_)
        size += line.size() + 2;
    for (const Section& s : sections_) {
        size += s.header.size() + 2;
        for (const QByteArray& line : s.lines)
            size += line.size() + 2;
    }
    QByteArray out(size, Qt::Uninitialized);
    char* at = out.data();
    const auto put = [&at](const QByteArray& line) {
        std::memcpy(at, line.constData(), size_t(line.size()));
        at += line.size();
        *at++ = '\r';
        *at++ = '\n';
    };
    for (const QByteArray& line : preamble_)
        put(line);
    for (const Section& s : sections_) {
        put(s.header);
        for (const QByteArray& line : s.lines)
            put(line);
    }
    return out;
}

bool IniDocument::KeyExists(const QString& section, const QString& key) const {
    const int s = Find(section);
    if (s < 0) return false;
    IndexKeys(s);
    return index_.contains(Fold(key, s));
}

QString IniDocument::ReadString(const QString& section, const QString& key,
                                const QString& def) const {
    const auto v = Value(section, key);
    return v ? QString::fromLocal8Bit(*v) : def;
}

int IniDocument::ReadInteger(const QString& section, const QString& key, int def) const {
    const auto v = Value(section, key);
    return v ? IntegerOf(*v, def) : def;
}

double IniDocument::ReadFloat(const QString& section, const QString& key, double def) const {
    const auto v = Value(section, key);
    return v ? FloatOf(*v, def, locale_) : def;
}

template <class Found>
void IniDocument::NumberedValues(const QString& section, const QString& prefix, int count,
                                 Found found) const {
    const int si = Find(section);
    if (si < 0) return;
    const Folded p = Fold(prefix);
    const QStringView folded(p.text.constData(), p.text.size());
    // Walked in line order, so the first line of a name is the one found.
    QVarLengthArray<bool, 32> seen(count);
    std::fill(seen.begin(), seen.end(), false);
    QByteArrayView k, v;
    for (const QByteArray& line : sections_[si].lines) {
        if (!KeyLine(line, k, v)) continue;
        const Folded f = Fold(k);
        const QStringView name(f.text.constData(), f.text.size());
        if (!name.startsWith(folded)) continue;
        // The number as "Key" writes it: decimal, no sign, no leading zero.
        const QStringView digits = name.sliced(folded.size());
        if (digits.isEmpty() || digits.size() > 9 || (digits.size() > 1 && digits[0] == u'0'))
            continue;
        int n = 0;
        for (QChar c : digits) {
            if (c < u'0' || c > u'9') {
                n = -1;
                break;
            }
            n = n * 10 + (c.unicode() - u'0');
        }
        if (n < 0 || n >= count || seen[n]) continue;
        seen[n] = true;
        found(n, v);
    }
}

void IniDocument::ReadFloats(const QString& section, const QString& prefix, double* values,
                             int count) const {
    NumberedValues(section, prefix, count,
                   [&](int n, QByteArrayView v) { values[n] = FloatOf(v, values[n], locale_); });
}

void IniDocument::ReadIntegers(const QString& section, const QString& prefix, int* values,
                               int count) const {
    NumberedValues(section, prefix, count,
                   [&](int n, QByteArrayView v) { values[n] = IntegerOf(v, values[n]); });
}

void IniDocument::WriteInteger(const QString& section, const QString& key, int value) {
    WriteString(section, key, QString::number(value));
}

void IniDocument::WriteFloat(const QString& section, const QString& key, double value) {
    WriteString(section, key, FloatToText(value, locale_));
}

void IniDocument::WriteString(const QString& section, const QString& key, const QString& value) {
    // A line break, or a bracket or "=" in a name, would change the file's structure.
    if (section.isEmpty() || key.isEmpty() || HasLineBreak(section) || HasLineBreak(key) ||
        HasLineBreak(value) || section.contains(u']') || key.contains(u'=') || key.startsWith(u'['))
        throw std::invalid_argument("settings file: section or key name or value not writable");
    Local8 s8, k8, v8;
    Put(Fold(section), ToLocal8(section, s8), Fold(key), ToLocal8(key, k8), ToLocal8(value, v8));
}

void IniDocument::Put(const Folded& foldedSection, QByteArrayView sectionText, Folded foldedKey,
                      QByteArrayView keyText, QByteArrayView value) {
    PutKey(SectionFor(foldedSection, sectionText), std::move(foldedKey), keyText, value);
}

int IniDocument::SectionFor(const Folded& foldedSection, QByteArrayView sectionText) {
    const auto found = index_.constFind(foldedSection);
    if (found != index_.constEnd()) return *found;
    Section s;
    s.header.reserve(sectionText.size() + 2);
    s.header.append('[').append(sectionText).append(']');
    s.indexed = true;
    s.keysIndexed = true; // none yet
    const int at = int(sections_.size());
    index_.insert(foldedSection, at);
    sections_.append(std::move(s));
    return at;
}

void IniDocument::PutKey(int si, Folded foldedKey, QByteArrayView keyText, QByteArrayView value) {
    IndexKeys(si);
    Section& s = sections_[si];
    foldedKey.section = si;
    const auto k = index_.constFind(foldedKey);
    if (k != index_.constEnd()) {
        QByteArrayView name, old;
        KeyLine(s.lines[*k], name, old);
        QByteArray line; // keeps the key's spelling
        line.reserve(name.size() + 1 + value.size());
        line.append(name).append('=').append(value);
        s.lines[*k] = std::move(line);
        return;
    }
    QByteArray line;
    line.reserve(keyText.size() + 1 + value.size());
    line.append(keyText).append('=').append(value);
    // After the section's last entry: only blank lines follow it, so no
    // key's line moves.
    const int at = s.lastEntry + 1;
    s.lines.insert(at, std::move(line));
    s.lastEntry = at;
    index_.insert(std::move(foldedKey), at);
}

void IniDocument::WriteAll(const IniDocument& from) {
    for (int si = 0; si < from.sections_.size(); ++si) {
        const Section& s = from.sections_[si];
        if (!s.indexed) continue;
        QByteArrayView name;
        SectionName(s.header, name);
        const bool asciiName = !name.isEmpty() && IsAscii(name);
        const Folded foldedName = Fold(name);
        from.IndexKeys(si);
        int target = -1; // found or made at the first key written there
        // In line order, so keys keep the order they were written in.
        for (int i = 0; i < s.lines.size(); ++i) {
            QByteArrayView k, v;
            if (!KeyLine(s.lines[i], k, v)) continue;
            Folded foldedKey = Fold(k, si);
            if (from.index_.value(foldedKey, -1) != i) continue;
            // ASCII (what the program stages) reads and writes as itself;
            // anything else takes the round through the text, as one written
            // by name would.
            if (asciiName && IsAscii(k) && IsAscii(v)) {
                if (target < 0) {
                    target = SectionFor(foldedName, name);
                    // Room for all of them at once rather than growing by steps.
                    sections_[target].lines.reserve(sections_[target].lines.size() +
                                                    s.lines.size());
                }
                PutKey(target, std::move(foldedKey), k, v);
            } else {
                WriteString(QString::fromLocal8Bit(name), QString::fromLocal8Bit(k),
                            QString::fromLocal8Bit(v));
            }
        }
    }
}

// --- IniFile: reading and replacing the file -----------------------------------

namespace {

// A text editor's "Unicode": neither read nor written over.
bool IsUtf16(const QByteArray& bytes) {
    return bytes.startsWith("\xFF\xFE") || bytes.startsWith("\xFE\xFF");
}

// The file's bytes, or why they are no settings file (a missing file is none).
FileRead ReadSettings(const QString& path) {
    FileRead r = ReadBoundedFile(path, IniFile::MaxSize);
    if (r.Ok() && IsUtf16(r.bytes)) {
        r.status = FileRead::Status::CannotRead;
        r.reason = QLatin1String(IniFile::kUtf16Reason);
        r.bytes.clear();
    }
    return r;
}

bool Refused(const FileRead& r) {
    return !r.Ok() && r.status != FileRead::Status::Missing;
}

} // namespace

IniFile::IniFile(QString path, QLocale locale) : path_(std::move(path)), locale_(locale) {}

const IniDocument& IniFile::Contents() const {
    if (!contents_) {
        const FileRead r = ReadSettings(path_);
        // An unreadable file reads as no file: every key gives its default.
        contents_.emplace(r.Ok() ? r.bytes : QByteArray(), locale_);
    }
    return *contents_;
}

void IniFile::WriteString(const QString& section, const QString& key, const QString& value) {
    Update([&](IniDocument& doc) { doc.WriteString(section, key, value); });
}

void IniFile::WriteInteger(const QString& section, const QString& key, int value) {
    Update([&](IniDocument& doc) { doc.WriteInteger(section, key, value); });
}

void IniFile::WriteFloat(const QString& section, const QString& key, double value) {
    Update([&](IniDocument& doc) { doc.WriteFloat(section, key, value); });
}

void IniFile::Update(const std::function<void(IniDocument&)>& edit) {
    // The file as it is now, so keys another program added meanwhile stay; a
    // file that cannot be read would be replaced by this write's keys alone.
    const FileRead now = ReadSettings(path_);
    if (Refused(now)) throw IniWriteError(path_, now);
    IniDocument doc(now.bytes, locale_);
    edit(doc);

    WriteOptions options;
    // A folder that takes no new file, or an owner that cannot be kept: the
    // setting is still written, in place.
    options.inPlaceFallback = true;
    options.beforeReplace = beforeReplace_;
    const FileResult written = ReplaceFile(path_, doc.Bytes(), options);
    if (!written.Ok()) throw IniWriteError(path_, written);
    contents_.emplace(std::move(doc));
}

int IniFile::RemoveStaleTemporaries(const QDateTime& now) const {
    // Beside the file the writes replace: a link's target.
    const QFileInfo link(path_);
    const QFileInfo target(link.isSymLink() ? link.symLinkTarget() : link.absoluteFilePath());
    StaleTemporaries which;
    which.kind = StaleTemporaries::Kind::File;
    const QString name = target.fileName();
    which.ours = [name](const QString& of) { return of == name; };
    return ::RemoveStaleTemporaries(target.absolutePath(), which, now);
}
