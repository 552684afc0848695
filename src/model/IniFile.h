#pragma once
// The program's own settings file: a sections-and-keys text file (8-bit text,
// CR LF lines) with the program's own reader and writer, because QSettings
// writes a different format. Every read goes to the disk and never fails: a
// missing, unreadable or malformed file, a missing key or a value that does not
// convert gives the caller's default. Every write reaches the disk before it
// returns and replaces the file atomically (new content in a temporary file in
// the same folder, flushed, then renamed over the old one), so a crash or a
// full disk mid-write leaves the old or the new file, never half of one. Only
// where the folder allows no new file but the file itself may be written is it
// rewritten in place, so the setting is kept. A refused write throws IniWriteError; the caller's
// sequence of writes stops there. Reals use the decimal separator of the locale given at
// construction (the user's locale by default), so "14,33" under a decimal-comma locale.
#include <QLocale>
#include <QString>
#include <functional>
#include <stdexcept>

// A write the system refused. what() and Message() are "Unable to write to "
// followed by the settings file's path.
class IniWriteError : public std::runtime_error {
public:
    explicit IniWriteError(const QString& path);
    const QString& Path() const { return path_; }
    QString Message() const;

private:
    QString path_;
};

class IniFile {
public:
    explicit IniFile(QString path, QLocale locale = QLocale::system());

    const QString& Path() const { return path_; }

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

    // Replaces the key's value in place, else appends the key at the end of its
    // section; a missing section is appended at the end of the file, a missing
    // file is created. Throws IniWriteError when the write is refused.
    void WriteString(const QString& section, const QString& key, const QString& value);
    // Decimal.
    void WriteInteger(const QString& section, const QString& key, int value);
    // General format, up to 15 significant digits, the locale's separator.
    void WriteFloat(const QString& section, const QString& key, double value);

    // Test seam: called with the temporary file's path after the new content
    // is complete and flushed there, just before it replaces the settings file.
    using ReplaceHook = std::function<void(const QString& tempPath)>;
    void SetBeforeReplaceHook(ReplaceHook hook) { beforeReplace_ = std::move(hook); }

private:
    QString path_;
    QLocale locale_;
    ReplaceHook beforeReplace_;
};
