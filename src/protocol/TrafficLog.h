#pragma once
#include <QString>
#include <memory>

class Clock;
class QFile;

// Service log of every byte exchanged with the detector. On only when the file
// already exists at start-up; after that the file is only ever opened, never
// created. A line that cannot be written is lost silently.
class TrafficLog {
public:
    TrafficLog(const Clock& clock, QString path);
    ~TrafficLog();
    TrafficLog(const TrafficLog&) = delete;
    TrafficLog& operator=(const TrafficLog&) = delete;

    // Start-up rule: if the file exists, empty it, switch logging on and write
    // `startLine` (date, base name, " v", version). Errors are swallowed.
    void Start(const QString& startLine);

    // Appends "hh:nn:ss.zzz" + two blanks + text + LF. True when logging is off
    // or the line was written.
    bool WriteLog(const QString& text);

    bool LogEnabled = false;
    const QString& path() const { return path_; }

    // "hh:nn:ss.zzz" and "nn:ss.zzz" of a date-time in days (rounded to the
    // millisecond; a duration prints as its time of day).
    static QString TimeStamp(double days);
    static QString ShortTime(double days);

    // The start line: the date of `days` in the locale's short format, a blank,
    // baseName, " v", version.
    static QString StartLine(double days, const QString& baseName, const QString& version);

private:
    const Clock& clock_;
    QString path_;
    std::unique_ptr<QFile> LogHandle; // open once the first line is written
};
