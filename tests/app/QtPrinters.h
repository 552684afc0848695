/*
 * GoogleTest finds these overloads through argument-dependent lookup, so they must stay in the Qt
 * types' own global namespace.
 */
#pragma once
// Readable failure messages for Qt values.
#include <QColor>
#include <QString>
#include <QStringList>
#include <ostream>

inline void PrintTo(const QString& s, std::ostream* os) {
    *os << '"' << s.toStdString() << '"';
}
inline void PrintTo(const QStringList& l, std::ostream* os) {
    *os << '[' << l.join(QStringLiteral(", ")).toStdString() << ']';
}
// The name has the form #rrggbb and leaves out alpha: red prints as #ff0000.
inline void PrintTo(const QColor& c, std::ostream* os) {
    *os << c.name().toStdString();
}
