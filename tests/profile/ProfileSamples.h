#pragma once
// Profiles and detector records shared by the profile tests.
#include "DetectorProfile.h"
#include "DetectorValues.h"

// Sets one telemetry field in a record, as a packet carrying it would.
inline void SetField(DetectorValues& v, unsigned type, unsigned lowBit, unsigned width,
                     unsigned value) {
    const uint16_t mask = uint16_t(((1u << width) - 1u) << lowBit);
    v.word[type] = uint16_t((v.word[type] & ~mask) | ((value << lowBit) & mask));
}

// Where each profile field lives in telemetry: type, low bit.
struct FieldPlace {
    unsigned type, lowBit;
};
inline FieldPlace PlaceOf(ProfileField f) {
    switch (f) {
    case ProfileField::dev:
        return {6, 0};
    case ProfileField::prog:
        return {6, 3};
    case ProfileField::cs:
        return {6, 12};
    case ProfileField::senspp:
        return {3, 8};
    case ProfileField::ctrl_pp_mp:
        return {3, 5};
    case ProfileField::sensmp:
        return {3, 0};
    case ProfileField::sensbp:
        return {4, 8};
    case ProfileField::vel_min:
        return {5, 0};
    case ProfileField::vel_max:
        return {5, 2};
    case ProfileField::dist:
        return {4, 0};
    case ProfileField::reg:
        return {4, 5};
    case ProfileField::adr:
        return {6, 8};
    case ProfileField::letter:
        return {6, 6};
    }
    return {0, 0};
}
inline void SetField(DetectorValues& v, ProfileField f, unsigned value) {
    const FieldPlace p = PlaceOf(f);
    SetField(v, p.type, p.lowBit, InfoOf(f).width, value);
}

// A "KVD" (dev 5), firmware 1, cs 1, address 5, letter 2, in normal work.
inline DetectorValues FirstUnit() {
    DetectorValues v;
    const std::pair<ProfileField, unsigned> fields[] = {
        {ProfileField::dev, 5},     {ProfileField::prog, 1},       {ProfileField::cs, 1},
        {ProfileField::senspp, 12}, {ProfileField::ctrl_pp_mp, 0}, {ProfileField::sensmp, 10},
        {ProfileField::sensbp, 7},  {ProfileField::vel_min, 1},    {ProfileField::vel_max, 2},
        {ProfileField::dist, 9},    {ProfileField::reg, 2},        {ProfileField::adr, 5},
        {ProfileField::letter, 2}};
    for (auto [f, value] : fields)
        SetField(v, f, value);
    return v;
}

// A second unit of FirstUnit's model with other settings: a longer zone,
// another HL code, address 6 and letter 3.
inline DetectorValues SecondUnit() {
    DetectorValues v = FirstUnit();
    SetField(v, ProfileField::dist, 14);
    SetField(v, ProfileField::sensbp, 20);
    SetField(v, ProfileField::adr, 6);
    SetField(v, ProfileField::letter, 3);
    return v;
}

inline DetectorProfile FirstProfile() {
    return ProfileFromValues(FirstUnit(), QDateTime(QDate(2025, 3, 14), QTime(9, 26, 53)),
                             QStringLiteral("1.34.0.0"), QStringLiteral("North fence"));
}
