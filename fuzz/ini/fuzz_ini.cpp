// Arbitrary bytes as the settings file's content, then every read the program
// makes at start-up, then the writes the program makes, on that same parse:
// nothing may crash, hang or read out of bounds, and a written content must
// read back what was written. The file itself is left out: reading it takes
// no decision on its bytes, and a write and read through the system for every
// input cost a tenth of the run.
#include "FactoryTables.h"
#include "IniFile.h"

#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    // A comma or a period locale, by the input's length, so both kinds get
    // covered. The tables are made once per locale: the start-up reading sets
    // every cell of them, as in the program, where they are made once.
    static const QLocale comma(QLocale::German, QLocale::Germany);
    static const QLocale period(QLocale::English, QLocale::UnitedStates);
    static FactoryTables commaTables(comma), periodTables(period);
    const QLocale& locale = size % 2 ? comma : period;
    FactoryTables& tables = size % 2 ? commaTables : periodTables;

    IniDocument doc(QByteArray(reinterpret_cast<const char*>(data), qsizetype(size)), locale);
    const StartupSettings s = ReadStartupSettings(doc, tables);
    if (s.Lists.Sens.size() != 33 || s.Lists.PP.size() != 32) abort();
    if (s.ExcessPosition < -1 || s.ExcessPosition > 3) abort();
    static const QString connection = QStringLiteral("Connection"),
                         comPort = QStringLiteral("ComPort");
    doc.ReadInteger(connection, comPort, 0);

    // The detected port's write, then the Properties apply's keys merged in,
    // as the writes do it before the file is replaced.
    doc.WriteInteger(connection, comPort, 7);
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
    static const QString threshold = QStringLiteral("Threshold"), excess = QStringLiteral("Excess");
    doc.WriteInteger(threshold, excess, s.ExcessPosition);
    const QByteArray out = doc.Bytes();
    const IniDocument back(out, locale);
    if (back.ReadInteger(connection, comPort, 0) != 7) abort();
    if (back.ReadInteger(threshold, excess, -2) != s.ExcessPosition) abort();
    // The staged reals read back as the very values (each exact in binary and
    // in 15 digits).
    static const QString pp = QStringLiteral("PP");
    static const QString ppKeys[] = {QStringLiteral("PP0"), QStringLiteral("PP7"),
                                     QStringLiteral("PP14"), QStringLiteral("PP21"),
                                     QStringLiteral("PP28")};
    for (int i = 0; i < 5; ++i)
        if (back.ReadFloat(pp, ppKeys[i], -1) != i * 7 * 1.5625) abort();
    if (back.Bytes() != out) abort(); // written content reads back as itself
    return 0;
}
