// Arbitrary bytes as a profile file: the reader must never crash or accept
// a value wider than its field; what it accepts must write and read back
// equal, read the same from the disk as from memory, and diff against any
// detector record into commands within their fields.
#include "../ScratchDir.h"
#include "DetectorProfile.h"

#include <QFile>

#include <cstdint>
#include <cstdlib>
#include <cstring>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const QByteArray bytes(reinterpret_cast<const char*>(data), int(size));
    const ProfileReadResult r = ParseProfile(bytes, QStringLiteral("fuzz.json"));
    if (!r.ok && r.problem.isEmpty()) abort(); // a refusal always says why

    static const QString path = FuzzScratchDir() + QStringLiteral("/fuzz.json");
    {
        QFile f(path);
        if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate)) return 0;
        f.write(bytes);
    }
    const ProfileReadResult fromDisk = ReadProfile(path);
    if (fromDisk.ok != r.ok || fromDisk.field != r.field || fromDisk.problem != r.problem) abort();
    if (!r.ok) return 0;

    for (const ProfileFieldInfo& i : ProfileFields())
        if (r.profile[i.field] >= (1u << i.width)) abort();
    const ProfileReadResult again = ParseProfile(ProfileToJson(r.profile), QStringLiteral("x"));
    if (!again.ok || again.profile.values != r.profile.values ||
        again.profile.comment != r.profile.comment || again.profile.program != r.profile.program ||
        again.profile.saved != r.profile.saved)
        abort();

    // A detector record from the input's first bytes.
    DetectorValues v;
    std::memcpy(v.word, data, size < sizeof v.word ? size : sizeof v.word);
    for (bool withUnit : {false, true}) {
        const ProfileDiff d = DiffProfile(r.profile, v, withUnit);
        if (d.refused != (r.profile[ProfileField::dev] != v.dev())) abort();
        if (d.refused && d.commands.Count() != 0) abort();
        if (!d.refused && d.changes.empty() != (d.commands.Count() == 0)) abort();
        const SettingsCommands& c = d.commands;
        if (c.adr > 15 || c.senspp > 31 || c.ctrl_pp_mp > 1 || c.sensmp > 31 || c.sensbp > 31 ||
            c.letter > 3 || c.vel_min > 3 || c.vel_max > 3 || c.dist > 31 || c.reg > 3)
            abort();
        if (!withUnit && !d.refused && (c.adr != v.adr() || c.letter != v.letter())) abort();
    }
    return 0;
}
