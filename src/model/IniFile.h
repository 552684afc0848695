#pragma once
// The program's own settings file: a sections-and-keys text file (8-bit text,
// CR LF lines) with the program's own reader and writer, because QSettings
// writes a different format.
//
// IniDocument is the file's content parsed once, read and edited in memory.
// IniFile is the file on disk: it reads it at the first read and answers every
// later read from that one parse (values are only read at start-up and right
// after an apply, so another program's edits take effect at the next start).
// Only a regular file of sane size is read; a FIFO, a device or an oversized
// file reads as unreadable, that is as no file: every read gives its default.
//
// A file in UTF-16 (it starts with a byte-order mark) is unreadable too, and
// is never written over.
//
// A write (one key, or a whole batch in Update) reads the file afresh, changes
// it in memory and replaces it in one step through ReplaceFile (SafeFile.h):
// the new content goes to a temporary file in the same folder, is checked,
// synced and read back, gets the old file's mode, owner, ACL and attributes
// and is renamed over it, so a crash leaves the old or the new file, never a
// mix. Where the folder takes no new file, or the owner cannot be kept, the
// file is rewritten in place, but only once the room for the whole new
// content is reserved. A refused write throws IniWriteError and leaves the
// file as it was. Reals use the decimal separator of the locale given at
// construction (the user's locale by default), so "14,33" under a decimal-comma
// locale.
#include "SafeFile.h"
#include <QByteArray>
#include <QDateTime>
#include <QHash>
#include <QList>
#include <QLocale>
#include <QString>
#include <QVarLengthArray>
#include <functional>
#include <optional>
#include <stdexcept>

// A write the system refused. Message() (and what(), which the error box of an
// escaping exception shows) is "Unable to write to " followed by the settings
// file's path and, on the next line, the absolute path of the file and the
// system's reason ("Permission denied"), in the language installed; LogText()
// the same in English, but for the system's reason, which is the system's.
// The refusal itself is the file operation's result, as for every other file.
class IniWriteError : public std::runtime_error {
public:
    IniWriteError(const QString& path, const FileResult& refused);
    const QString& Path() const { return path_; }
    const QString& Reason() const { return result_.reason; }
    const FileResult& Result() const { return result_; }
    QString Message() const { return result_.Message(); }
    const QString& LogText() const { return logText_; }

private:
    QString path_;
    QString logText_;
    FileResult result_;
};

// The content of a settings file, parsed. Lines the program does not write
// (comments, stray text, later duplicates of a section or key) are kept byte
// for byte; every line ends with CR LF when written out. A section's keys are
// indexed at the first lookup in it, so even the reads are for one thread at
// a time.
class IniDocument {
public:
    explicit IniDocument(QLocale locale = QLocale::system());
    // Splits at CR LF, LF or CR.
    IniDocument(const QByteArray& content, QLocale locale);

    const QLocale& Locale() const { return locale_; }
    QByteArray Bytes() const;

    // Section and key names match without regard to case; blanks around a
    // value are ignored. The first of duplicate sections or keys counts.
    bool KeyExists(const QString& section, const QString& key) const;
    // The trimmed value text, or def when the key is missing.
    QString ReadString(const QString& section, const QString& key, const QString& def) const;
    // Decimal, or hexadecimal after "0x"/"0X" (value longer than two
    // characters) or "$"; def when missing or not a 32-bit integer.
    int ReadInteger(const QString& section, const QString& key, int def) const;
    // A real with the locale's decimal separator and an optional exponent; def
    // when missing, empty or not a finite number.
    double ReadFloat(const QString& section, const QString& key, double def) const;
    // The keys prefix + "0" ... prefix + (count - 1), read as ReadFloat and
    // ReadInteger read each; values holds the defaults and gets what is read.
    // One lookup of the section and one pass over its lines for all of them.
    void ReadFloats(const QString& section, const QString& prefix, double* values, int count) const;
    void ReadIntegers(const QString& section, const QString& prefix, int* values, int count) const;

    // Replaces the key's value in place, else appends the key at the end of its
    // section; a missing section is appended at the end. Throws
    // std::invalid_argument for a name or value that would change the file's
    // structure (a line break, "]" in a section name, "=" in a key).
    void WriteString(const QString& section, const QString& key, const QString& value);
    // Decimal.
    void WriteInteger(const QString& section, const QString& key, int value);
    // General format, up to 15 significant digits, the locale's separator.
    void WriteFloat(const QString& section, const QString& key, double value);
    // Writes every key of `from` (the first of each name) here, as if they
    // had been written in the order they stand there.
    void WriteAll(const IniDocument& from);

private:
    // A section or key name folded for lookup, a key's with its section's
    // number. Names are short: held inline, so a lookup or a parsed key
    // allocates nothing.
    struct Folded {
        QVarLengthArray<char16_t, 24> text;
        int section = -1;
        bool operator==(const Folded& o) const {
            return section == o.section && QStringView(text.constData(), text.size()) ==
                                               QStringView(o.text.constData(), o.text.size());
        }
        friend size_t qHash(const Folded& f, size_t seed = 0) {
            return ::qHash(QStringView(f.text.constData(), f.text.size()), seed) ^
                   size_t(f.section);
        }
    };
    struct Section {
        QByteArray header; // the section's own line as it stands
        // Every line up to the next section line; most sections hold few.
        QVarLengthArray<QByteArray, 4> lines;
        int lastEntry = -1;   // last non-blank line, -1 for none
        bool indexed = false; // only the first section of a name is read
        // Its keys are in index_: done at the first lookup in the section, as
        // most sections of a file are never looked into key by key.
        mutable bool keysIndexed = false;
    };
    static Folded Fold(QByteArrayView name, int section = -1);
    static Folded Fold(const QString& name, int section = -1);
    // The section's number, -1 when there is none of that name.
    int Find(const QString& section) const;
    // The key's value as it stands, or nothing when it is missing.
    std::optional<QByteArrayView> Value(const QString& section, const QString& key) const;
    // found(n, value) for each key prefix + n (n < count, no leading zeros)
    // of the section, the first of each name, as the lookup by name finds it.
    template <class Found>
    void NumberedValues(const QString& section, const QString& prefix, int count,
                        Found found) const;
    void AddLine(int section, const QByteArray& line);
    // Adds name -> value unless the name is in the index already (the first
    // of a name counts); true when added.
    bool IndexFirst(const Folded& name, int value) const;
    // Puts the section's keys into index_ unless they are there already.
    void IndexKeys(int section) const;
    // The write itself, on names and value already checked, folded and encoded.
    void Put(const Folded& section, QByteArrayView sectionText, Folded key, QByteArrayView keyText,
             QByteArrayView value);
    // The first section of that name, appended when there is none.
    int SectionFor(const Folded& section, QByteArrayView sectionText);
    // The key's line replaced in place, else added after the section's last entry.
    void PutKey(int section, Folded key, QByteArrayView keyText, QByteArrayView value);

    // The content as read: every line not written since is a view into it.
    QByteArray content_;
    QList<QByteArray> preamble_; // lines before the first section
    QList<Section> sections_;
    // One index for both, as a document holds few names: a folded section
    // name (section -1) -> the first section of that name, and a folded key
    // name and its section -> the key's first line, for the sections with
    // keysIndexed.
    mutable QHash<Folded, int> index_;
    QLocale locale_;
};

class IniFile {
public:
    // Larger files read as unreadable: the program's own file is a few KiB.
    static constexpr qint64 MaxSize = 1 << 20;
    // The reason a write gives for a file in UTF-16.
    static constexpr char kUtf16Reason[] = QT_TRANSLATE_NOOP(
        "SafeFile", "UTF-16 text, not 8-bit text (save it as 8-bit text, or remove it)");

    explicit IniFile(QString path, QLocale locale = QLocale::system());

    const QString& Path() const { return path_; }

    // The file as read at the first read, or as last written by this object.
    const IniDocument& Contents() const;

    bool KeyExists(const QString& section, const QString& key) const {
        return Contents().KeyExists(section, key);
    }
    QString ReadString(const QString& section, const QString& key, const QString& def) const {
        return Contents().ReadString(section, key, def);
    }
    int ReadInteger(const QString& section, const QString& key, int def) const {
        return Contents().ReadInteger(section, key, def);
    }
    double ReadFloat(const QString& section, const QString& key, double def) const {
        return Contents().ReadFloat(section, key, def);
    }

    // One key, written at once (a missing file is created).
    void WriteString(const QString& section, const QString& key, const QString& value);
    void WriteInteger(const QString& section, const QString& key, int value);
    void WriteFloat(const QString& section, const QString& key, double value);

    // Several keys as one replacement of the file: edit gets the file's current
    // content and changes it in memory, then the result replaces the file
    // whole. Throws IniWriteError when the system refuses, with the file
    // unchanged; an exception from edit also leaves the file unchanged.
    void Update(const std::function<void(IniDocument&)>& edit);

    // Removes the temporary files beside the settings file that writers which
    // died left (see RemoveStaleTemporaries); returns how many.
    int RemoveStaleTemporaries(const QDateTime& now) const;

    // Test seam: called with the temporary file's path after the new content
    // is complete and synced there, just before it replaces the settings file.
    using ReplaceHook = std::function<void(const QString& tempPath)>;
    void SetBeforeReplaceHook(ReplaceHook hook) { beforeReplace_ = std::move(hook); }

private:
    QString path_;
    QLocale locale_;
    mutable std::optional<IniDocument> contents_;
    ReplaceHook beforeReplace_;
};
