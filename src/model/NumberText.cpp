#include "NumberText.h"

#include <QVarLengthArray>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>
#include <string_view>

namespace {
constexpr int kDigits = 15;

// |value| as 15 significant decimal digits: value = 0.d1d2...d15 x 10^(exp + 1),
// i.e. the first digit stands at the place 10^exp. Zero gives all zeros.
// Fixed storage: a settings file's tables format about a hundred numbers.
struct Decimal {
    char digits[kDigits]; // ASCII digits
    int exp = 0;
    bool zero = true;
};

Decimal ToDecimal(double value) {
    Decimal d;
    std::memset(d.digits, '0', sizeof d.digits);
    if (value == 0.0) return d;
    // The shortest digits that read back as the value. With at most 15 of
    // them they are the value rounded to 15 digits (any decimal of 15 digits
    // of normal magnitude survives the trip through a double); that is fast
    // and allocates nothing.
    // Only a value that needs 16 or 17 takes the exact rounding, which works
    // in big integers.
    char shortest[32];
    const auto r = std::to_chars(shortest, shortest + sizeof shortest, std::fabs(value),
                                 std::chars_format::scientific);
    const std::string_view sv(shortest, size_t(r.ptr - shortest));
    QByteArray exact;
    std::string_view e = sv; // "d[.ddd]e[+-]xx"
    const size_t ePos0 = sv.find('e');
    const size_t mantissaDigits = ePos0 == 1 ? 1 : ePos0 - 1;
    // Subnormals hold fewer digits than that.
    if (r.ec != std::errc() || ePos0 == std::string_view::npos ||
        mantissaDigits > size_t(kDigits) || !std::isnormal(value)) {
        // "d.dddddddddddddde[+-]xx", already rounded to 15 digits.
        exact = QByteArray::number(std::fabs(value), 'e', kDigits - 1);
        e = std::string_view(exact.constData(), size_t(exact.size()));
    }
    const size_t ePos = e.find('e');
    if (ePos == std::string_view::npos || ePos < 1) return d;
    d.digits[0] = e[0];
    for (size_t i = 2, k = 1; i < ePos && k < size_t(kDigits); ++i, ++k)
        d.digits[k] = e[i];
    bool negative = false;
    int exp = 0;
    for (size_t i = ePos + 1; i < e.size(); ++i) {
        if (e[i] == '-')
            negative = true;
        else if (e[i] >= '0' && e[i] <= '9')
            exp = exp * 10 + (e[i] - '0');
    }
    d.exp = negative ? -exp : exp;
    d.zero = false;
    return d;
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

// The locale's decimal separator, asked of the locale only when another
// locale comes: a settings file's tables read and format a few hundred numbers.
const QString& DecimalPoint(const QLocale& locale) {
    thread_local QLocale last = QLocale::c();
    thread_local QString sep = last.decimalPoint();
    if (!(locale == last)) {
        last = locale;
        sep = locale.decimalPoint();
    }
    return sep;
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
    // kept[0] is room for the carry of the rounding.
    QVarLengthArray<char, 400> kept;
    kept.append('0');
    int roundDigit = 0;
    if (!d.zero) {
        const int keep = d.exp + p.fracMax + 1;
        for (int i = 0; i < keep; ++i)
            kept.append(i < kDigits ? d.digits[i] : '0');
        if (keep >= 0 && keep < kDigits) roundDigit = d.digits[keep] - '0';
    }
    if (roundDigit >= 5) {
        qsizetype i = kept.size() - 1;
        for (; i > 0 && kept[i] == '9'; --i)
            kept[i] = '0';
        kept[i] = char(kept[i] + 1); // i == 0: the carry becomes a new digit
    }
    // digits[0, n) is |value| x 10^fracMax rounded, as an integer.
    const char* digits = kept.data() + (kept[0] == '0' ? 1 : 0);
    const int n = int(kept.data() + kept.size() - digits);

    const int intLen = std::max(0, n - p.fracMax);
    int lead = 0;
    while (lead < intLen && digits[lead] == '0')
        ++lead;
    const int intDigits = intLen - lead;
    // The fraction: the last fracMax places, zero-filled in front.
    const auto fracAt = [&](int j) {
        const int src = n - p.fracMax + j;
        return src >= 0 ? digits[src] : '0';
    };
    int fracLen = p.fracMax;
    while (fracLen > p.fracZeros && fracAt(fracLen - 1) == '0')
        --fracLen;
    const bool isZero = std::all_of(digits, digits + n, [](char c) { return c == '0'; });

    QString out;
    out.reserve(2 + std::max(intDigits, p.intZeros) + fracLen);
    if (value < 0 && !isZero) out += u'-';
    for (int i = intDigits; i < p.intZeros; ++i)
        out += u'0';
    for (int i = lead; i < intLen; ++i)
        out += QLatin1Char(digits[i]);
    if (fracLen > 0) {
        out += DecimalPoint(locale);
        for (int j = 0; j < fracLen; ++j)
            out += QLatin1Char(fracAt(j));
    }
    return out;
}

QString FloatToText(double value, const QLocale& locale) {
    if (!std::isfinite(value)) return NonFinite(value);
    const Decimal d = ToDecimal(value);
    if (d.zero) return QStringLiteral("0");
    int n = kDigits;
    while (n > 1 && d.digits[n - 1] == '0')
        --n;
    const auto appendDigits = [&](QString& s, int from, int to) {
        for (int i = from; i < to; ++i)
            s += QLatin1Char(d.digits[i]);
    };
    QString out;
    out.reserve(kDigits + 12 + (d.exp < 0 ? -d.exp : 0));
    if (value < 0) out += u'-';

    if (d.exp < -5 || d.exp >= kDigits) {
        out += QLatin1Char(d.digits[0]);
        if (n > 1) {
            out += DecimalPoint(locale);
            appendDigits(out, 1, n);
        }
        out += u'E';
        out += QString::number(d.exp);
        return out;
    }
    if (d.exp >= 0) {
        appendDigits(out, 0, std::min(n, d.exp + 1));
        for (int i = n; i < d.exp + 1; ++i)
            out += u'0';
        if (n > d.exp + 1) {
            out += DecimalPoint(locale);
            appendDigits(out, d.exp + 1, n);
        }
        return out;
    }
    out += u'0';
    out += DecimalPoint(locale);
    for (int i = 0; i < -d.exp - 1; ++i)
        out += u'0';
    appendDigits(out, 0, n);
    return out;
}

bool TextToFloat(QStringView text, double& out, const QLocale& locale) {
    const QStringView s = text.trimmed();
    const QString& sep = DecimalPoint(locale);
    // The same number in the C locale's form; a settings file reads a few
    // hundred of them, so in fixed storage for all but absurd lengths.
    QVarLengthArray<char16_t, 64> c;
    int i = 0;
    if (i < s.size() && (s[i] == u'+' || s[i] == u'-')) c.append(s[i++].unicode());
    int mantissaDigits = 0;
    bool seenSep = false;
    while (i < s.size()) {
        if (IsAsciiDigit(s[i])) {
            c.append(s[i++].unicode());
            ++mantissaDigits;
        } else if (!seenSep && !sep.isEmpty() && s.mid(i).startsWith(sep)) {
            c.append(u'.');
            i += int(sep.size());
            seenSep = true;
        } else {
            break;
        }
    }
    if (mantissaDigits == 0) return false;
    if (i < s.size() && (s[i] == u'e' || s[i] == u'E')) {
        c.append(u'e');
        ++i;
        if (i < s.size() && (s[i] == u'+' || s[i] == u'-')) c.append(s[i++].unicode());
        int expDigits = 0;
        while (i < s.size() && IsAsciiDigit(s[i])) {
            c.append(s[i++].unicode());
            ++expDigits;
        }
        if (expDigits == 0) return false;
    }
    if (i != s.size()) return false;
    bool ok = false;
    const double v = QLocale::c().toDouble(QStringView(c.constData(), c.size()), &ok);
    if (!ok || !std::isfinite(v)) return false;
    out = v;
    return true;
}

double TextToFloatDef(QStringView text, double def, const QLocale& locale) {
    double v = def;
    return TextToFloat(text, v, locale) ? v : def;
}

bool TextToInt(QStringView text, int& out) {
    const QStringView v = text.trimmed();
    if (v.size() > 2 && v[0] == u'0' && (v[1] == u'x' || v[1] == u'X'))
        return ParseHex(v.mid(2), out);
    if (v.startsWith(u'$')) return ParseHex(v.mid(1), out);
    return ParseDecimal(v, out);
}

int TextToIntDef(QStringView text, int def) {
    int v = def;
    return TextToInt(text, v) ? v : def;
}
