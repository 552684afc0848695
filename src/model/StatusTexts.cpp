/*
 * Turns the detector's latest field values into the strings of the status labels. The functions
 * keep no state: they read codes from DetectorValues, convert them through number helpers or
 * FactoryTables, or pick a name from the header's tables. Numbers with a unit end in WithUnit,
 * while model names and the dashes of a blank value are shown untranslated.
 */
#include "StatusTexts.h"
#include "Conversions.h"
#include "FactoryTables.h"
#include "NumberText.h"

QString WithUnit(const QString& number, const char* unit) {
    // The unit is looked up at call time, so it has to be a source text of this context; one
    // without a translation comes back unchanged.
    return number + QStringLiteral("  ") + QCoreApplication::translate("StatusTexts", unit);
}

IdentityTexts IdentityOf(const DetectorValues& v) {
    IdentityTexts t;
    t.model = QLatin1String(ModelNames[v.dev()]);
    // A literal point: a version, not a number of the locale.
    t.prog = QString::number(v.cs()) + QLatin1Char('.') + QString::number(v.prog());
    // The field counts from 0 and the label from 1.
    t.letter = QString::number(v.letter() + 1);
    // Device 2 counts as on the bus whatever its output field holds, in step with OutputTypeText.
    t.onBus = v.out() == 1 || v.dev() == 2;
    t.address = t.onBus ? QString::number(v.adr()) : QString();
    t.letterControlsEnabled = v.dev() == 0 || v.dev() == 1;
    return t;
}

QString OutputTypeText(const DetectorValues& v) {
    // The KVD/M always talks OFDM, whatever its output field says.
    if (v.dev() == 2) return QCoreApplication::translate("StatusTexts", OutputTypeNames[1]);
    return QCoreApplication::translate("StatusTexts", OutputTypeNames[v.out()]);
}

QString PowerText(const DetectorValues& v, const FactoryTables& tables, const QLocale& locale) {
    return WithUnit(Format1(tables.PowerAdcToVolts(int(v.pwr())), locale), UnitText[4]);
}

QString SpeedText(const DetectorValues& v, const QLocale& locale) {
    // Only the upper limit gets the unit, which then stands once, after the whole range.
    return Format1(VelMinCodeToMps(int(v.vel_min())), locale) + QStringLiteral("...") +
           WithUnit(QString::number(VelMaxCodeToMps(int(v.vel_max()))), UnitText[3]);
}

QString AverText(const DetectorValues& v, bool calibrationActive, const QLocale& locale) {
    // The dashes go out without a unit.
    if (calibrationActive || v.state() == 1) return QLatin1String(NoValue);
    return WithUnit(Format3(AdcToMillivolts(int(v.ref()), int(v.aver()), int(v.amplif())), locale),
                    UnitText[1]);
}

QString SetupMethodText(const DetectorValues& v) {
    // With ctrl_pp_mp at 1, method 1 takes entry 4, "Special 2"; otherwise it keeps entry 1,
    // "Special 1". The other methods ignore ctrl_pp_mp.
    if (v.reg() == 1 && v.ctrl_pp_mp() == 1)
        return QCoreApplication::translate("StatusTexts", SetupMethodNames[4]);
    return QCoreApplication::translate("StatusTexts", SetupMethodNames[v.reg()]);
}

QString SensText(const DetectorValues& v, const FactoryTables& tables) {
    switch (v.reg()) {
    case 0:
        // Method 0 shows the detector's own sensitivity code; the default branch derives the code
        // from the zone length instead.
        return WithUnit(QString::number(SensCodeToPercent(int(v.senspp()))), UnitText[2]);
    case 1:
        return QLatin1String(NoValue);
    default:
        // TableZoneSens falls back to DefaultZoneSens for the codes 0 and 1,
        // which have no column in the zone table.
        return WithUnit(QString::number(SensCodeToPercent(tables.TableZoneSens(int(v.dist())))),
                        UnitText[2]);
    }
}

QString DistText(const DetectorValues& v) {
    return WithUnit(QString::number(DistCodeToMeters(int(v.dist()))), UnitText[0]);
}
