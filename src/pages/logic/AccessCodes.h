#pragma once
#include <QByteArray>
#include <QString>
#include <QStringList>

// The access codes of the developer dialog, a setting of the installation:
// the file "access-codes.ini" beside the program, or else in the system's
// configuration folder (not the user's settings file). Each code is kept only
// as a salted SHA-256 digest:
//
//   [AccessCodes]
//   Normal=<salt hex>:<digest hex>
//   Developer=<salt hex>:<digest hex>
//   Close=<salt hex>:<digest hex>
//
// with digest = SHA-256(salt bytes followed by the code's UTF-8 bytes). Lines
// starting with ';' or '#' are comments; keys match without regard to case.
// A missing or unreadable file (also anything but a regular file, or one over
// 64 KiB), or a malformed entry, matches nothing.
class AccessCodes {
public:
    enum class Role { None, Normal, Developer, Close };

    static constexpr const char* FileName = "access-codes.ini";
    // Where the installation file may be, in the order tried: beside the
    // running program (build tree, a portable copy), then the configuration
    // folder of an installed package.
    static QStringList SearchPaths();
    // The first of `candidates` that is a regular file; the first candidate
    // when none is.
    static QString FirstExisting(const QStringList& candidates);
    // The installation file, looked up anew at each call.
    static QString InstallationPath();

    // Replaces what was loaded; false (and nothing loaded) when the file
    // cannot be read.
    bool Load(const QString& path);
    // Loads from already read file content.
    void Parse(const QByteArray& content);

    // The first role, in the order Normal, Developer, Close, whose code is
    // exactly `typed`; None when none is (always for empty text).
    Role Match(const QString& typed) const;

    // True when the role has a well-formed entry.
    bool Has(Role role) const;

    // One entry's value for `code` with the given salt, as the file holds it.
    static QByteArray MakeEntry(const QString& code, const QByteArray& salt);

private:
    struct Entry {
        QByteArray salt;
        QByteArray digest; // empty when missing or malformed
    };
    static Entry ParseEntry(QByteArrayView value);
    static bool Matches(const Entry& e, const QString& typed);

    Entry normal_, developer_, close_;
};
