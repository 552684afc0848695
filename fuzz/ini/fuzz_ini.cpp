// Arbitrary bytes as the settings file, then every read the program makes at
// start-up, from the file as the program reads it (once), and the writes the
// program makes, in memory: nothing may crash, hang or read out of bounds,
// and a written content must read back what was written.
#include "../ScratchDir.h"
#include "FactoryTables.h"
#include "IniFile.h"

#include <QFile>

#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const QString path = FuzzScratchDir() + QStringLiteral("/BelanorTunerEU.ini");
    const QByteArray bytes(reinterpret_cast<const char*>(data), qsizetype(size));
    {
        QFile f(path);
        if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate)) return 0;
        f.write(bytes);
    }
    // A comma or a period locale, by the input's length, so both kinds get
    // covered. The tables are made once per locale: the start-up reading sets
    // every cell of them, as in the program, where they are made once.
    static const QLocale comma(QLocale::German, QLocale::Germany);
    static const QLocale period(QLocale::English, QLocale::UnitedStates);
    static FactoryTables commaTables(comma), periodTables(period);
    const QLocale& locale = size % 2 ? comma : period;
    FactoryTables& tables = size % 2 ? commaTables : periodTables;
    IniFile ini(path, locale);
    const StartupSettings s = ReadStartupSettings(ini, tables);
    if (s.Lists.Sens.size() != 33 || s.Lists.PP.size() != 32) abort();
    if (s.ExcessPosition < -1 || s.ExcessPosition > 3) abort();
    for (int n = 0; n < 32; ++n)
        tables.TablePPThreshold(n);
    ini.ReadInteger("Connection", "ComPort", 0);

    // The detected port's write, then the Properties apply's keys merged in,
    // as the writes do it before the file is replaced.
    IniDocument doc = ini.Contents(); // the file as read, not parsed again
    doc.WriteInteger("Connection", "ComPort", 7);
    // The apply's keys are the same for every input: staged once per locale.
    const auto stage = [](const QLocale& l) {
        IniDocument staged(l);
        staged.WriteFloat("Koef", "Kdc", 14.33);
        for (const char* section : {"PP", "MP", "BP"})
            for (int n = 0; n < 32; n += 7)
                staged.WriteFloat(section, section + QString::number(n), n * 1.5625);
        staged.WriteInteger("Dist", "Dist2", 15);
        return staged;
    };
    static const IniDocument commaStaged = stage(comma), periodStaged = stage(period);
    const IniDocument& staged = size % 2 ? commaStaged : periodStaged;
    doc.WriteAll(staged);
    doc.WriteInteger("Threshold", "Excess", s.ExcessPosition);
    const QByteArray out = doc.Bytes();
    const IniDocument back(out, locale);
    if (back.ReadInteger("Connection", "ComPort", 0) != 7) abort();
    static const QStringList ppKeys = [] {
        QStringList keys;
        for (int n = 0; n < 32; n += 7)
            keys.append("PP" + QString::number(n));
        return keys;
    }();
    const auto textsOf = [](const IniDocument& d) {
        QStringList texts;
        for (const QString& key : ppKeys)
            texts.append(d.ReadString("PP", key, {}));
        return texts;
    };
    static const QStringList commaTexts = textsOf(commaStaged), periodTexts = textsOf(periodStaged);
    const QStringList& texts = size % 2 ? commaTexts : periodTexts;
    for (qsizetype i = 0; i < ppKeys.size(); ++i)
        if (back.ReadString("PP", ppKeys[i], {}) != texts[i]) abort();
    if (back.Bytes() != out) abort(); // written content reads back as itself
    return 0;
}
