// Arbitrary bytes as the settings file, then every read the program makes at
// start-up and one write: nothing may crash, hang or read out of bounds, and
// the write must keep the file readable.
#include "FactoryTables.h"
#include "IniFile.h"

#include <QFile>
#include <QTemporaryDir>

#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static QTemporaryDir dir;
    const QString path = dir.filePath("BelanorTunerEU.ini");
    {
        QFile f(path);
        if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate)) return 0;
        f.write(reinterpret_cast<const char*>(data), qint64(size));
    }
    // A comma or a period locale, by the input's length, so both kinds get covered.
    const QLocale locale = size % 2 ? QLocale(QLocale::German, QLocale::Germany)
                                    : QLocale(QLocale::English, QLocale::UnitedStates);
    {
        IniFile ini(path, locale);
        FactoryTables tables(locale);
        const StartupSettings s = ReadStartupSettings(ini, tables);
        if (s.Lists.Sens.size() != 33 || s.Lists.PP.size() != 32) abort();
        if (s.ExcessPosition < -1 || s.ExcessPosition > 3) abort();
        for (int n = 0; n < 32; ++n)
            tables.TablePPThreshold(n);
        ini.ReadInteger("Connection", "ComPort", 0);
    }
    IniFile ini(path);
    ini.WriteInteger("Connection", "ComPort", 7);
    if (ini.ReadInteger("Connection", "ComPort", 0) != 7) abort();
    return 0;
}
