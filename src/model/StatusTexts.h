#pragma once
// The texts of the detector status panel, from the detector's latest words:
// the name tables by code and the formatting of each value label. Real numbers
// use the given locale's decimal separator; a unit follows after two blanks.
#include "DetectorValues.h"
#include "RgbColor.h"
#include <QCoreApplication>
#include <QLocale>
#include <QString>

class FactoryTables;

// What a label shows for a value no packet has brought yet, or a blanked one.
inline constexpr char NoValue[] = "---";
// Unit texts in the order zone length, signal level, sensitivity, speed, supply.
inline constexpr const char* UnitText[5] = {
    QT_TRANSLATE_NOOP("StatusTexts", "m"), QT_TRANSLATE_NOOP("StatusTexts", "mV"),
    QT_TRANSLATE_NOOP("StatusTexts", "%"), QT_TRANSLATE_NOOP("StatusTexts", "m/s"),
    QT_TRANSLATE_NOOP("StatusTexts", "V")};

inline constexpr const char* StateNames[8] = {QT_TRANSLATE_NOOP("StatusTexts", "Normal"),
                                              QT_TRANSLATE_NOOP("StatusTexts", "Alarm"),
                                              QT_TRANSLATE_NOOP("StatusTexts", "Calibration"),
                                              QT_TRANSLATE_NOOP("StatusTexts", "Malfunction"),
                                              "state4",
                                              "state5",
                                              "state6",
                                              "state7"};
// Background and font of lState; `system` means the GUI's button face and
// window text colours instead.
struct StateColor {
    bool system = false;
    RgbColor background;
    RgbColor font;
};
inline constexpr StateColor StateColors[8] = {{false, ColorGreen, ColorWhite},
                                              {false, ColorRed, ColorWhite},
                                              {false, ColorLime, ColorBlack},
                                              {false, ColorYellow, ColorBlack},
                                              {true, {}, {}},
                                              {true, {}, {}},
                                              {true, {}, {}},
                                              {true, {}, {}}};

// The name tables are English (what the record's files keep); the texts
// shown go through the translation context "StatusTexts".
// By `reg`; the fifth text replaces "Special 1" when `ctrl_pp_mp` is 1.
inline constexpr const char* SetupMethodNames[5] = {
    QT_TRANSLATE_NOOP("StatusTexts", "Manual"), QT_TRANSLATE_NOOP("StatusTexts", "Special 1"),
    QT_TRANSLATE_NOOP("StatusTexts", "Auto"), QT_TRANSLATE_NOOP("StatusTexts", "Auto.3"),
    QT_TRANSLATE_NOOP("StatusTexts", "Special 2")};
inline constexpr const char* ModelNames[8] = {"TRSD",    "Belanor-PC", "KVD/M",   "KVD/50",
                                              "KVD/100", "KVD",        "KVD/200", "KVD/300"};
inline constexpr const char* OutputTypeNames[4] = {
    QT_TRANSLATE_NOOP("StatusTexts", "Relay"), QT_TRANSLATE_NOOP("StatusTexts", "OFDM"),
    QT_TRANSLATE_NOOP("StatusTexts", "Radio"), "type3"};

// number + two blanks + unit.
QString WithUnit(const QString& number, const char* unit);

// Type 6.
struct IdentityTexts {
    QString model;   // lModel
    QString prog;    // lProg: cs "." prog
    QString letter;  // lLetter: letter + 1
    bool onBus;      // out = 1 or dev = 2: address rows and Settings address controls shown
    QString address; // lAddress: adr, empty when not on a bus
    bool letterControlsEnabled; // lNewLetter/cbNewLetter: dev 0 or 1
};
IdentityTexts IdentityOf(const DetectorValues& v);

// Type 7.
QString OutputTypeText(const DetectorValues& v);
QString PowerText(const DetectorValues& v, const FactoryTables& tables,
                  const QLocale& locale = QLocale::system());

// Type 5. The signal level is blanked while the Calibration page is active or
// the detector reports Alarm.
QString SpeedText(const DetectorValues& v, const QLocale& locale = QLocale::system());
QString AverText(const DetectorValues& v, bool calibrationActive,
                 const QLocale& locale = QLocale::system());

// Type 4.
QString SetupMethodText(const DetectorValues& v);
QString SensText(const DetectorValues& v, const FactoryTables& tables);
QString DistText(const DetectorValues& v);

// Type 2.
inline const char* StateText(unsigned state) {
    return StateNames[state & 7u];
}
inline StateColor StateColorOf(unsigned state) {
    return StateColors[state & 7u];
}
