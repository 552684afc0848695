#include "TrafficLog.h"
#include "Clock.h"
#include <QDate>
#include <QFile>
#include <QFileInfo>
#include <QLocale>
#include <cmath>

namespace {

constexpr qint64 kMsPerDay = 86400000;

// Milliseconds of the time of day, rounded, as date-time values are read.
qint64 MsOfDay(double days) {
    const double ms = std::fabs(days) * double(kMsPerDay);
    if (!(ms < 9.0e15)) return 0; // NaN or beyond any real date
    return std::llround(ms) % kMsPerDay;
}

} // namespace

TrafficLog::TrafficLog(const Clock& clock, QString path) : clock_(clock), path_(std::move(path)) {}

TrafficLog::~TrafficLog() = default;

void TrafficLog::Start(const QString& startLine) {
    if (!QFileInfo::exists(path_)) return;
    // Empty it by deleting and creating anew; this is the only place the file
    // is ever created.
    QFile::remove(path_);
    {
        QFile f(path_);
        if (f.open(QIODevice::WriteOnly | QIODevice::Truncate)) f.close();
    }
    LogEnabled = true;
    WriteLog(startLine);
}

bool TrafficLog::WriteLog(const QString& text) {
    if (!LogEnabled) return true;
    if (!LogHandle) {
        auto f = std::make_unique<QFile>(path_);
        // Append: every write lands at the end, even if someone else wrote.
        if (!f->open(QIODevice::WriteOnly | QIODevice::Append | QIODevice::ExistingOnly |
                     QIODevice::Unbuffered))
            return false; // tried again with the next line
        LogHandle = std::move(f);
    }
    // A time of day, so the wall clock.
    QByteArray line = TimeStamp(clock_.WallNow()).toLatin1();
    line += "  ";
    line += text.toLocal8Bit();
    line += '\n';
    return LogHandle->write(line) == line.size();
}

QString TrafficLog::TimeStamp(double days) {
    const qint64 ms = MsOfDay(days);
    return QString::asprintf("%02d:%02d:%02d.%03d", int(ms / 3600000), int(ms / 60000 % 60),
                             int(ms / 1000 % 60), int(ms % 1000));
}

QString TrafficLog::ShortTime(double days) {
    const qint64 ms = MsOfDay(days);
    return QString::asprintf("%02d:%02d.%03d", int(ms / 60000 % 60), int(ms / 1000 % 60),
                             int(ms % 1000));
}

QString TrafficLog::StartLine(double days, const QString& baseName, const QString& version) {
    const double whole = std::floor(days);
    const QDate epoch(1899, 12, 30);
    const QDate date = std::fabs(whole) < 3.0e6 ? epoch.addDays(qint64(whole)) : epoch;
    return QLocale::system().toString(date, QLocale::ShortFormat) + QLatin1Char(' ') + baseName +
           QStringLiteral(" v") + version;
}
