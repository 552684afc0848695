#pragma once
// The two kinds of user locale the settings file and the tables must work
// under, set explicitly so a test never depends on the machine's locale.
#include <QLocale>
#include <QString>
#include <gtest/gtest.h>
#include <ostream>
#include <string>

struct LocaleCase {
    const char* name;
    QLocale locale;
    QString sep; // its decimal separator
};

inline LocaleCase CommaLocale() {
    return {"comma", QLocale(QLocale::German, QLocale::Germany), QStringLiteral(",")};
}
inline LocaleCase PeriodLocale() {
    return {"period", QLocale(QLocale::English, QLocale::UnitedStates), QStringLiteral(".")};
}

// "12.5" written with the case's separator.
inline QString Num(const LocaleCase& lc, const char* periodText) {
    return QString::fromLatin1(periodText).replace(u'.', lc.sep);
}

// Names the case in test output instead of dumping its bytes.
inline void PrintTo(const LocaleCase& lc, std::ostream* os) {
    *os << lc.name;
}

inline std::string LocaleName(const ::testing::TestParamInfo<LocaleCase>& info) {
    return info.param.name;
}
