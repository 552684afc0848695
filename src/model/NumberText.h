#pragma once
// Numbers as the operator reads and types them: the locale's decimal
// separator, no thousands separators, and a few fixed patterns. Rounding works
// on the number's 15-significant-digit decimal form, halves away from zero, so
// 12.5 shows as "13" and 2.675 as "2.68" whatever its binary neighbours are.
#include <QLocale>
#include <QString>

// Fixed patterns of digit placeholders: '0' always shows a digit, '#' only a
// significant one; one optional '.' stands for the locale's decimal
// separator. Supports the patterns the program uses: "#.####" (table cells: up
// to four decimals, trailing zeros and a bare separator dropped), "#" (whole
// numbers; 0 gives an empty text), "0.0" and "0.000". A result that rounds to
// zero carries no minus sign.
QString FormatFloat(const char* pattern, double value, const QLocale& locale = QLocale::system());

// Shorthands for the four patterns.
inline QString FormatCell(double v, const QLocale& l = QLocale::system()) {
    return FormatFloat("#.####", v, l);
}
inline QString FormatWhole(double v, const QLocale& l = QLocale::system()) {
    return FormatFloat("#", v, l);
}
inline QString Format1(double v, const QLocale& l = QLocale::system()) {
    return FormatFloat("0.0", v, l);
}
inline QString Format3(double v, const QLocale& l = QLocale::system()) {
    return FormatFloat("0.000", v, l);
}

// The general real format: up to 15 significant digits, trailing zeros
// dropped, scientific ("1,5E-6", "1E20") below 0.00001 or from 1E15 on. The
// settings file's reals and the factors shown on the Properties page.
QString FloatToText(double value, const QLocale& locale = QLocale::system());

// Text to real: blanks around it ignored, an optional sign, digits with at most
// one locale decimal separator, an optional exponent ("E" or "e"). No thousands
// separators; the other locale's separator does not convert. False (and out
// untouched) when the text is not a finite real.
bool TextToFloat(QStringView text, double& out, const QLocale& locale = QLocale::system());
double TextToFloatDef(QStringView text, double def, const QLocale& locale = QLocale::system());
inline bool TextToFloat(const QString& text, double& out,
                        const QLocale& locale = QLocale::system()) {
    return TextToFloat(QStringView(text), out, locale);
}
inline double TextToFloatDef(const QString& text, double def,
                             const QLocale& locale = QLocale::system()) {
    return TextToFloatDef(QStringView(text), def, locale);
}

// Text to 32-bit integer: blanks around it ignored; "0x"/"0X" followed by hex
// digits (text longer than two characters) or "$" followed by hex digits is
// hexadecimal (up to 8 digits, taken as the 32-bit pattern), otherwise decimal
// with an optional sign within the 32-bit range.
bool TextToInt(QStringView text, int& out);
int TextToIntDef(QStringView text, int def);
inline bool TextToInt(const QString& text, int& out) {
    return TextToInt(QStringView(text), out);
}
inline int TextToIntDef(const QString& text, int def) {
    return TextToIntDef(QStringView(text), def);
}
