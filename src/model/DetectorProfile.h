#pragma once
// A detector profile: the settings one detector reports, kept in a file so they
// can be restored onto it or copied onto the next unit of the same perimeter.
//
// The file is JSON: human-readable, its comment is one string however the user
// edits it, and its numbers are plain integers whatever the locale's decimal
// separator. Reading is strict, unlike the settings file: a profile is about
// to be sent to a detector, so anything that is not exactly a profile is
// refused with the file and the field named, and nothing is sent.
//
//   {
//     "format": "BelanorTunerEU profile", "format_version": 1,
//     "saved": "2025-03-14T09:26:53", "program": "1.34.0.0",
//     "comment": "North fence, 80 m zones",
//     "identity": { "dev": 5, "prog": 1, "cs": 1 },
//     "settings": { "senspp": 12, "ctrl_pp_mp": 0, "sensmp": 10, "sensbp": 7,
//                   "vel_min": 1, "vel_max": 2, "dist": 9, "reg": 2 },
//     "per_unit": { "adr": 5, "letter": 2 }
//   }
#include "CommandSlot.h"
#include "DetectorValues.h"
#include "SafeFile.h"
#include <QByteArray>
#include <QDateTime>
#include <QString>
#include <QStringList>
#include <array>
#include <vector>

// The fields a profile holds, in file order; names are the telemetry keys.
enum class ProfileField {
    dev,
    prog,
    cs,
    senspp,
    ctrl_pp_mp,
    sensmp,
    sensbp,
    vel_min,
    vel_max,
    dist,
    reg,
    adr,
    letter
};
inline constexpr int kProfileFieldCount = 13;

// Identity fields are compared, never sent; settings are copied; per-unit
// fields (a bus address, a frequency letter) differ between neighbours and are
// copied only when asked.
enum class ProfileGroup { Identity, Settings, PerUnit };

struct ProfileFieldInfo {
    ProfileField field;
    TelemetryField telemetry;
    const char* name;  // the key in the file and in messages
    const char* label; // for the change table, English (context "DetectorProfile")
    unsigned width;    // bits in telemetry and command frame
    ProfileGroup group;
};
const ProfileFieldInfo& InfoOf(ProfileField f);
const std::array<ProfileFieldInfo, kProfileFieldCount>& ProfileFields();
// The field's value as the detector reports it.
unsigned ReportedValue(const DetectorValues& v, ProfileField f);

// Largest file read; a profile is well under 1 KiB.
inline constexpr qint64 kMaxProfileBytes = 64 * 1024;
inline constexpr char kProfileFormat[] = "BelanorTunerEU profile";
inline constexpr int kProfileFormatVersion = 1;

struct DetectorProfile {
    std::array<unsigned, kProfileFieldCount> values{};
    QDateTime saved;
    QString program; // version of the program that saved it
    QString comment;

    unsigned operator[](ProfileField f) const { return values[size_t(f)]; }
    unsigned& operator[](ProfileField f) { return values[size_t(f)]; }
};

// The profile of what the detector reports now.
DetectorProfile ProfileFromValues(const DetectorValues& v, const QDateTime& saved,
                                  const QString& program, const QString& comment);

// The file's text (UTF-8 JSON, indented).
QByteArray ProfileToJson(const DetectorProfile& p);

// A profile read, or why not. `field` is empty when the fault is the file's
// as a whole (missing, not a regular file, too large, not JSON).
struct ProfileReadResult {
    bool ok = false;
    DetectorProfile profile;
    QString file;
    QString field;
    QString problem;
    // `Profile "<file>", field "<field>": <problem>.` or `Profile "<file>" <problem>.`
    QString Message() const;
};

// `file` only names the source in messages.
ProfileReadResult ParseProfile(const QByteArray& text, const QString& file);

// The file names the load dialog lists: "*.json".
QString ProfileNamePattern();
// The file a save writes, so that the load dialog lists it: ".json" added
// unless the file name ends in it already (in any case): "unitA" and
// "site.north" become "unitA.json" and "site.north.json".
QString WithProfileSuffix(const QString& path);

// Opens without blocking (a FIFO or a device never stalls the window), refuses
// anything but a regular file of at most kMaxProfileBytes, then parses.
ProfileReadResult ReadProfile(const QString& path);

// Writes atomically through ReplaceFile (SafeFile.h): an earlier profile of
// that name stays whole unless the new one is complete on the disk. A failure's
// Message() is "Unable to write to <path>" and, on the next line, the file and
// the system's reason ("No space left on device").
FileResult WriteProfile(const QString& path, const DetectorProfile& p);

// The `profiles` folder beside the settings file.
QString ProfilesFolder(const QString& settingsPath);

// The file name suffix the save dialog offers.
inline constexpr char kProfileSuffix[] = ".json";
// Removes from `folder` the temporary files of profile saves whose writer
// died (see RemoveStaleTemporaries); returns how many.
int RemoveStaleProfileTemporaries(const QString& folder, const QDateTime& now);

// --- What loading a profile would change -----------------------------------

struct ProfileChange {
    ProfileField field;
    unsigned current;
    unsigned profile;
};

struct ProfileDiff {
    // Another model: nothing may be sent; `refusal` says why.
    bool refused = false;
    QString refusal;
    // Another firmware or command form: may be sent, but the user is told.
    QStringList warnings;
    // One entry per field that would change, in file order.
    std::vector<ProfileChange> changes;
    // Per-unit fields that differ but are kept (the box was not ticked).
    std::vector<ProfileChange> kept;
    SettingsCommands commands; // what Apply would queue for the same change
};

// `withUnit`: copy the address and the letter too ("also address and letter").
ProfileDiff DiffProfile(const DetectorProfile& p, const DetectorValues& current, bool withUnit);
