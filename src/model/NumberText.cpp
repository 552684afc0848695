#include "NumberText.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>

namespace {
constexpr int kDigits = 15;

// |value| as 15 significant decimal digits: value = 0.d1d2...d15 x 10^(exp + 1),
// i.e. the first digit stands at the place 10^exp. Zero gives all zeros.
struct Decimal {
    QByteArray digits; // kDigits ASCII digits
    int exp = 0;
    bool zero = true;
};

Decimal ToDecimal(double value) {
    Decimal d;
    if (value == 0.0) {
        d.digits = QByteArray(kDigits, '0');
        return d;
    }
    // "d.dddddddddddddde[+-]xx", already rounded to 15 digits.
    const QByteArray e = QByteArray::number(std::fabs(value), 'e', kDigits - 1);
    const int ePos = e.indexOf('e');
    d.digits = e.left(1) + e.mid(2, ePos - 2);
    d.exp = e.mid(ePos + 1).toInt();
    d.zero = false;
    return d;
}

// Adds one to a string of decimal digits (may grow by a digit).
void Increment(QByteArray& s) {
    for (int i = s.size() - 1; i >= 0; --i) {
        if (s[i] != '9') {
            s[i] = char(s[i] + 1);
            return;
        }
        s[i] = '0';
    }
    s.prepend('1');
}

struct Pattern {
    int intZeros = 0;  // '0' before the point: digits always shown
    int fracZeros = 0; // '0' after the point
    int fracMax = 0;   // all placeholders after the point
};

Pattern ParsePattern(const char* p) {
    Pattern r;
    bool afterPoint = false;
    for (; p != nullptr && *p; ++p) {
        if (*p == '.') {
            afterPoint = true;
        } else if (*p == '0') {
            if (afterPoint) {
                ++r.fracZeros;
                ++r.fracMax;
            } else {
                ++r.intZeros;
            }
        } else if (*p == '#') {
            if (afterPoint) ++r.fracMax;
        }
    }
    return r;
}

QString NonFinite(double v) {
    if (std::isnan(v)) return QStringLiteral("NAN");
    return v < 0 ? QStringLiteral("-INF") : QStringLiteral("INF");
}

bool IsAsciiDigit(QChar c) {
    return c >= u'0' && c <= u'9';
}

int HexValue(QChar c) {
    if (c >= u'0' && c <= u'9') return c.unicode() - u'0';
    if (c >= u'a' && c <= u'f') return c.unicode() - u'a' + 10;
    if (c >= u'A' && c <= u'F') return c.unicode() - u'A' + 10;
    return -1;
}

bool ParseHex(QStringView s, int& out) {
    if (s.isEmpty()) return false;
    uint64_t v = 0;
    for (QChar c : s) {
        const int h = HexValue(c);
        if (h < 0) return false;
        v = v * 16 + uint64_t(h);
        if (v > 0xFFFFFFFFull) return false;
    }
    out = int(int64_t(v) - (v > 0x7FFFFFFFull ? 0x100000000ll : 0));
    return true;
}

bool ParseDecimal(QStringView s, int& out) {
    int i = 0;
    bool negative = false;
    if (i < s.size() && (s[i] == u'+' || s[i] == u'-')) negative = s[i++] == u'-';
    if (i == s.size()) return false;
    int64_t v = 0;
    for (; i < s.size(); ++i) {
        if (!IsAsciiDigit(s[i])) return false;
        v = v * 10 + (s[i].unicode() - u'0');
        if (v > int64_t(std::numeric_limits<int>::max()) + 1) return false;
    }
    if (negative) v = -v;
    if (v > std::numeric_limits<int>::max()) return false;
    out = int(v);
    return true;
}
} // namespace

QString FormatFloat(const char* pattern, double value, const QLocale& locale) {
    if (!std::isfinite(value)) return NonFinite(value);
    const Pattern p = ParsePattern(pattern);
    const Decimal d = ToDecimal(value);

    // Digits kept: places exp down to -fracMax; the next one decides rounding.
    QByteArray kept;
    int roundDigit = 0;
    if (!d.zero) {
        const int keep = d.exp + p.fracMax + 1;
        for (int i = 0; i < keep; ++i)
            kept.append(i < kDigits ? d.digits[i] : '0');
        if (keep >= 0 && keep < kDigits) roundDigit = d.digits[keep] - '0';
    }
    if (roundDigit >= 5) Increment(kept);

    // kept is |value| x 10^fracMax rounded, as an integer.
    if (kept.size() < p.fracMax) kept.prepend(QByteArray(p.fracMax - kept.size(), '0'));
    QByteArray intPart = kept.left(kept.size() - p.fracMax);
    QByteArray fracPart = kept.right(p.fracMax);
    while (!intPart.isEmpty() && intPart[0] == '0')
        intPart.remove(0, 1);
    if (intPart.size() < p.intZeros) intPart.prepend(QByteArray(p.intZeros - intPart.size(), '0'));
    while (fracPart.size() > p.fracZeros && fracPart.endsWith('0'))
        fracPart.chop(1);

    const bool isZero = std::all_of(kept.begin(), kept.end(), [](char c) { return c == '0'; });
    QString out;
    if (value < 0 && !isZero) out += u'-';
    out += QString::fromLatin1(intPart);
    if (!fracPart.isEmpty()) out += locale.decimalPoint() + QString::fromLatin1(fracPart);
    return out;
}

QString FloatToText(double value, const QLocale& locale) {
    if (!std::isfinite(value)) return NonFinite(value);
    const Decimal d = ToDecimal(value);
    if (d.zero) return QStringLiteral("0");
    QByteArray digits = d.digits;
    while (digits.size() > 1 && digits.endsWith('0'))
        digits.chop(1);
    const QString sep = locale.decimalPoint();
    QString out = value < 0 ? QStringLiteral("-") : QString();

    if (d.exp < -5 || d.exp >= kDigits) {
        out += QChar(digits[0]);
        if (digits.size() > 1) out += sep + QString::fromLatin1(digits.mid(1));
        out += u'E' + QString::number(d.exp);
        return out;
    }
    if (d.exp >= 0) {
        QByteArray intPart = digits.left(d.exp + 1);
        if (intPart.size() < d.exp + 1) intPart.append(QByteArray(d.exp + 1 - intPart.size(), '0'));
        out += QString::fromLatin1(intPart);
        const QByteArray frac = digits.mid(d.exp + 1);
        if (!frac.isEmpty()) out += sep + QString::fromLatin1(frac);
        return out;
    }
    out += u'0' + sep + QString(-d.exp - 1, u'0') + QString::fromLatin1(digits);
    return out;
}

bool TextToFloat(const QString& text, double& out, const QLocale& locale) {
    const QString s = text.trimmed();
    const QString sep = locale.decimalPoint();
    QString c; // the same number in the C locale's form
    int i = 0;
    if (i < s.size() && (s[i] == u'+' || s[i] == u'-')) c += s[i++];
    int mantissaDigits = 0;
    bool seenSep = false;
    while (i < s.size()) {
        if (IsAsciiDigit(s[i])) {
            c += s[i++];
            ++mantissaDigits;
        } else if (!seenSep && !sep.isEmpty() && QStringView(s).mid(i).startsWith(sep)) {
            c += u'.';
            i += sep.size();
            seenSep = true;
        } else {
            break;
        }
    }
    if (mantissaDigits == 0) return false;
    if (i < s.size() && (s[i] == u'e' || s[i] == u'E')) {
        c += u'e';
        ++i;
        if (i < s.size() && (s[i] == u'+' || s[i] == u'-')) c += s[i++];
        int expDigits = 0;
        while (i < s.size() && IsAsciiDigit(s[i])) {
            c += s[i++];
            ++expDigits;
        }
        if (expDigits == 0) return false;
    }
    if (i != s.size()) return false;
    bool ok = false;
    const double v = QLocale::c().toDouble(c, &ok);
    if (!ok || !std::isfinite(v)) return false;
    out = v;
    return true;
}

double TextToFloatDef(const QString& text, double def, const QLocale& locale) {
    double v = def;
    return TextToFloat(text, v, locale) ? v : def;
}

bool TextToInt(const QString& text, int& out) {
    const QString s = text.trimmed();
    const QStringView v(s);
    if (v.size() > 2 && v[0] == u'0' && (v[1] == u'x' || v[1] == u'X'))
        return ParseHex(v.mid(2), out);
    if (v.startsWith(u'$')) return ParseHex(v.mid(1), out);
    return ParseDecimal(v, out);
}

int TextToIntDef(const QString& text, int def) {
    int v = def;
    return TextToInt(text, v) ? v : def;
}
