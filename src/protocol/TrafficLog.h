#pragma once
#include <QLocale>
#include <QString>
#include <functional>
#include <memory>

class Clock;
class QFile;

// How far the log may grow. A service log left on over a shift would
// otherwise fill the disk, and then every settings write fails too.
struct TrafficLogLimits {
    static constexpr qint64 kMiB = qint64(1) << 20;
    qint64 maxBytes = 1024 * kMiB;    // the file never grows past this
    qint64 minFreeBytes = 512 * kMiB; // stop when its file system has less free
    // Free space is asked after the first line and then once per this many
    // bytes written, not per line. Far below minFreeBytes, so the log cannot
    // eat the margin between two checks.
    qint64 freeCheckBytes = kMiB;
    // Bytes free to the user on the file system of `path`; negative when
    // unknown (then the log goes on). Empty: asked of the system.
    std::function<qint64(const QString& path)> freeBytes;
};

// Service log of every byte exchanged with the detector. On only when the file
// already exists at start-up; after that the file is only ever opened, never
// created. At its size limit, when its disk runs low, or when a line cannot be
// written whole (a full disk, a file size limit), it writes one last line
// saying why and is off until the next start. The file always ends in whole
// lines: the piece of a line the disk took only in part is cut off again. When
// the last line itself cannot be written, the reason is kept in a small marker
// file beside the log (StopMarkerPath), and the next start with the log on
// begins with a line saying it.
class TrafficLog {
public:
    // One write of `size` bytes to the open file: gives the bytes taken, fewer
    // or negative when the system refused the rest, with its reason in `why`.
    // Empty: the file's own write. A seam for the tests.
    using FileWrite =
        std::function<qint64(QFile& file, const char* data, qint64 size, QString& why)>;

    TrafficLog(const Clock& clock, QString path, TrafficLogLimits limits = {},
               FileWrite write = {});
    ~TrafficLog();
    TrafficLog(const TrafficLog&) = delete;
    TrafficLog& operator=(const TrafficLog&) = delete;

    // Start-up rule: if the file exists, empty it, switch logging on and write
    // `startLine` (date, base name, " v", version), after the line of a stop
    // the last run could not write, if any. Errors are swallowed.
    void Start(const QString& startLine);

    // Each whole line, LF included; gives the bytes taken, negative on failure.
    using Sink = std::function<qint64(const QByteArray& line)>;
    // Logging on into `sink` instead of the file, with the same lines and the
    // same limits (the free space is asked for `path`), then `startLine`. For
    // the fuzz target, which needs the texts without a file write per line.
    void StartInto(Sink sink, const QString& startLine);

    // Appends "hh:nn:ss.zzz" + two blanks + text + LF. True when logging is off
    // or the line was written.
    bool WriteLog(const QString& text);
    // The same for a text already in 8-bit ASCII: copied as it is.
    bool WriteLog(QLatin1String text);

    bool LogEnabled = false;
    const QString& path() const { return path_; }
    // The log's path with ".stopped": the reason of a stop whose line could not
    // be written, one line, until the next start with the log on writes it.
    QString StopMarkerPath() const;

    // "hh:nn:ss.zzz" and "nn:ss.zzz" of a date-time in days (rounded to the
    // millisecond; a duration prints as its time of day).
    static QString TimeStamp(double days);
    static QString ShortTime(double days);

    // The start line: the date of `days` in the locale's short format, a blank,
    // baseName, " v", version.
    static QString StartLine(double days, const QString& baseName, const QString& version,
                             const QLocale& locale = QLocale::system());

private:
    // The one way the log stops: the line "Log stopped: <reason>. ...", or the
    // marker when that line cannot be written; then off. `torn`: the line just
    // written reached the file only in part.
    void Stop(const QString& reason, bool torn = false);
    qint64 Put(const QByteArray& line, QString& why);
    bool CutTornLine();
    void RememberStop(double days, const QString& reason);
    QString TakeStopMarker();
    bool Open();
    bool WriteLine(const QByteArray& line);

    const Clock& clock_;
    QString path_;
    TrafficLogLimits limits_;
    FileWrite write_;
    std::unique_ptr<QFile> LogHandle; // open once the first line is written
    Sink sink_;                       // set: lines go here, not to the file
    QByteArray line_;                 // the line being written, its storage reused
    qint64 size_ = 0;                 // of the file, as far as this log wrote it: whole lines
    qint64 sinceFreeCheck_ = 0;       // bytes written since free space was asked
};
