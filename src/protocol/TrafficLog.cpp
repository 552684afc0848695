#include "TrafficLog.h"
#include "Clock.h"
#include <QDate>
#include <QFile>
#include <QFileInfo>
#include <QLocale>
#include <QStorageInfo>
#include <cmath>
#include <cstring>

namespace {

constexpr qint64 kMsPerDay = 86400000;

// Milliseconds of the time of day, rounded, as date-time values are read.
qint64 MsOfDay(double days) {
    const double ms = std::fabs(days) * double(kMsPerDay);
    if (!(ms < 9.0e15)) return 0; // NaN or beyond any real date
    return std::llround(ms) % kMsPerDay;
}

// "hh:nn:ss.zzz" into the 12 bytes at out. Built without allocating, without
// formatting calls and without a local array (a guarded stack slot in the
// checked builds): at the full line rate every logged line needs one.
void StampInto(char* out, double days) {
    const qint64 ms = MsOfDay(days);
    const int h = int(ms / 3600000), m = int(ms / 60000 % 60), s = int(ms / 1000 % 60),
              z = int(ms % 1000);
    out[0] = char('0' + h / 10);
    out[1] = char('0' + h % 10);
    out[2] = ':';
    out[3] = char('0' + m / 10);
    out[4] = char('0' + m % 10);
    out[5] = ':';
    out[6] = char('0' + s / 10);
    out[7] = char('0' + s % 10);
    out[8] = '.';
    out[9] = char('0' + z / 100);
    out[10] = char('0' + z / 10 % 10);
    out[11] = char('0' + z % 10);
}

constexpr qsizetype kStampSize = 12;

// Room in `line` for the time stamp, two blanks, `textSize` bytes and LF; the
// storage is reused from line to line. Gives where the text goes.
char* LineStorage(QByteArray& line, double days, qsizetype textSize) {
    const qsizetype need = kStampSize + 2 + textSize + 1;
    line.resize(0);                                 // keeps the capacity
    if (line.capacity() < need) line.reserve(need); // (reserve reallocates at an exact fit)
    line.resize(need);
    char* p = line.data();
    StampInto(p, days);
    p[kStampSize] = ' ';
    p[kStampSize + 1] = ' ';
    p[need - 1] = '\n';
    return p + kStampSize + 2;
}

// The time stamp, two blanks, text and LF, into `line`. Plain ASCII (every
// text the program logs) is the same in any 8-bit locale encoding.
const QByteArray& MakeLine(QByteArray& line, double days, const QString& text) {
    bool ascii = true;
    for (QChar c : text)
        ascii = ascii && c.unicode() < 0x80;
    if (!ascii) {
        const QByteArray local = text.toLocal8Bit();
        char* out = LineStorage(line, days, local.size());
        if (!local.isEmpty()) std::memcpy(out, local.constData(), size_t(local.size()));
        return line;
    }
    char* out = LineStorage(line, days, text.size());
    const QChar* in = text.constData();
    for (qsizetype i = 0; i < text.size(); ++i)
        out[i] = char(in[i].unicode());
    return line;
}

// The same for a text already in 8-bit ASCII: one copy, no loop per character.
const QByteArray& MakeLine(QByteArray& line, double days, QLatin1String text) {
    char* out = LineStorage(line, days, text.size());
    if (!text.isEmpty()) std::memcpy(out, text.data(), size_t(text.size()));
    return line;
}

// Room kept below the size limit for the line that says the log stopped.
constexpr qint64 kStopLineRoom = 256;

QString SizeText(qint64 bytes) {
    constexpr qint64 kKiB = 1024;
    if (bytes >= TrafficLogLimits::kMiB)
        return QString::number(bytes / TrafficLogLimits::kMiB) + QStringLiteral(" MiB");
    if (bytes >= kKiB) return QString::number(bytes / kKiB) + QStringLiteral(" KiB");
    return QString::number(bytes) + QStringLiteral(" bytes");
}

qint64 SystemFreeBytes(const QString& path) {
    QStorageInfo info(path);
    return info.isValid() ? info.bytesAvailable() : -1;
}

qint64 SystemWrite(QFile& file, const char* data, qint64 size, QString& why) {
    qint64 n = file.write(data, size);
    // Short: the system took part of it and refused the rest without a reason.
    // Once more for the rest, which either completes the line (the space came
    // back) or fails and gives the reason.
    if (n >= 0 && n < size) {
        const qint64 more = file.write(data + n, size - n);
        if (more > 0) n += more;
    }
    if (n != size) why = file.errorString();
    return n;
}

// The stop marker: one line of at most this many bytes.
constexpr qint64 kMarkerMax = 512;

// "2026-03-05 at 14:03:27.045" of a date-time in days.
QString DateAndTime(double days) {
    const double whole = std::floor(days);
    const QDate epoch(1899, 12, 30);
    const QDate date = std::fabs(whole) < 3.0e6 ? epoch.addDays(qint64(whole)) : epoch;
    return date.toString(Qt::ISODate) + QStringLiteral(" at ") + TrafficLog::TimeStamp(days);
}

// A marker's text as one printable line: what the next start writes.
QString MarkerText(const QByteArray& bytes) {
    QString text = QString::fromLocal8Bit(bytes).trimmed();
    for (QChar& c : text)
        if (c.unicode() < 0x20 || c.unicode() == 0x7F) c = u' ';
    return text;
}

} // namespace

TrafficLog::TrafficLog(const Clock& clock, QString path, TrafficLogLimits limits, FileWrite write)
    : clock_(clock), path_(std::move(path)), limits_(std::move(limits)), write_(std::move(write)) {
    if (!limits_.freeBytes) limits_.freeBytes = SystemFreeBytes;
    if (!write_) write_ = SystemWrite;
}

TrafficLog::~TrafficLog() = default;

QString TrafficLog::StopMarkerPath() const {
    return path_ + QStringLiteral(".stopped");
}

void TrafficLog::Start(const QString& startLine) {
    if (!QFileInfo::exists(path_)) return;
    const QString stopped = TakeStopMarker();
    // Empty it by deleting and creating anew; this is the only place the file
    // is ever created.
    QFile::remove(path_);
    {
        QFile f(path_);
        if (f.open(QIODevice::WriteOnly | QIODevice::Truncate)) f.close();
    }
    LogHandle.reset(); // a new file: the next line opens it
    sink_ = nullptr;
    LogEnabled = true;
    // Said once: the marker goes when its line is in the new log.
    if (!stopped.isEmpty() && WriteLog(stopped) && LogEnabled) QFile::remove(StopMarkerPath());
    WriteLog(startLine);
}

// The line for a stop the last run could not write, from its marker; empty
// when there is none. Only a plain file is read (a FIFO would block, a device
// never end), and only its first bytes.
QString TrafficLog::TakeStopMarker() {
    const QFileInfo info(StopMarkerPath());
    if (info.isSymLink() || !info.isFile()) return {};
    QFile f(info.filePath());
    if (!f.open(QIODevice::ReadOnly)) return {};
    const QByteArray bytes = f.read(kMarkerMax);
    // Whole: one line with its line feed. Anything less is a marker whose text
    // the disk did not take either.
    if (bytes.endsWith('\n') && bytes.indexOf('\n') == bytes.size() - 1) return MarkerText(bytes);
    return QStringLiteral("Previous log stopped on %1: its last line could not be written, nor "
                          "the reason kept.")
        .arg(info.lastModified().toString(QStringLiteral("yyyy-MM-dd 'at' hh:mm:ss.zzz")));
}

void TrafficLog::StartInto(Sink sink, const QString& startLine) {
    LogHandle.reset();
    sink_ = std::move(sink);
    size_ = 0;
    sinceFreeCheck_ = limits_.freeCheckBytes; // ask after this first line
    LogEnabled = bool(sink_);
    WriteLog(startLine);
}

qint64 TrafficLog::Put(const QByteArray& line, QString& why) {
    if (!sink_) return write_(*LogHandle, line.constData(), line.size(), why);
    const qint64 n = sink_(line);
    if (n != line.size())
        why = QStringLiteral("%1 of %2 bytes taken").arg(qMax<qint64>(n, 0)).arg(line.size());
    return n;
}

bool TrafficLog::WriteLog(const QString& text) {
    if (!LogEnabled) return true;
    if (!Open()) return false;
    // A time of day, so the wall clock.
    return WriteLine(MakeLine(line_, clock_.WallNow(), text));
}

bool TrafficLog::WriteLog(QLatin1String text) {
    if (!LogEnabled) return true;
    if (!Open()) return false;
    return WriteLine(MakeLine(line_, clock_.WallNow(), text));
}

// The file opened at the first line after a start; false when it cannot be
// (tried again with the next line).
bool TrafficLog::Open() {
    if (!sink_ && !LogHandle) {
        auto f = std::make_unique<QFile>(path_);
        // Append: every write lands at the end, even if someone else wrote.
        if (!f->open(QIODevice::WriteOnly | QIODevice::Append | QIODevice::ExistingOnly |
                     QIODevice::Unbuffered))
            return false;
        size_ = f->size();
        sinceFreeCheck_ = limits_.freeCheckBytes; // ask after this first line
        LogHandle = std::move(f);
    }
    return true;
}

bool TrafficLog::WriteLine(const QByteArray& line) {
    // `line` is the reused line buffer, which a stop line below overwrites.
    const qsizetype want = line.size();
    if (size_ + line.size() > limits_.maxBytes - kStopLineRoom) {
        Stop(QStringLiteral("it reached its size limit of %1").arg(SizeText(limits_.maxBytes)));
        return false;
    }
    QString why;
    const qint64 n = Put(line, why);
    if (n != want) {
        // The system's reason, short enough for the room kept for the stop line.
        Stop(QStringLiteral("a line could not be written whole (%1)").arg(why.left(100)), n > 0);
        return false;
    }
    size_ += n;
    sinceFreeCheck_ += n;
    if (sinceFreeCheck_ >= limits_.freeCheckBytes) {
        sinceFreeCheck_ = 0;
        const qint64 free = limits_.freeBytes(path_);
        if (free >= 0 && free < limits_.minFreeBytes)
            Stop(QStringLiteral("less than %1 free on its disk (%2 left)")
                     .arg(SizeText(limits_.minFreeBytes), SizeText(free)));
    }
    return true;
}

// Back to the end of the last whole line. False when it cannot be (a sink, or
// the system refused).
bool TrafficLog::CutTornLine() {
    return !sink_ && LogHandle && LogHandle->resize(size_);
}

void TrafficLog::Stop(const QString& reason, bool torn) {
    // A time of day like every other line: the wall clock.
    const double now = clock_.WallNow();
    const bool whole = !torn || CutTornLine();
    MakeLine(line_, now,
             QStringLiteral("Log stopped: ") + reason +
                 QStringLiteral(". It starts again with the next start of the program."));
    // Never on the end of a torn line: a line of its own.
    if (!whole) line_.prepend('\n');
    QString why;
    const qint64 n = Put(line_, why);
    if (n != line_.size()) {
        if (n > 0) CutTornLine();
        RememberStop(now, reason);
    }
    LogHandle.reset();
    // Off, so callers stop building lines, until Start runs again.
    LogEnabled = false;
}

// The marker beside the log for the next start, when the stop line could not
// be written. Made anew and never through a link; whatever else is at its path
// is left alone. Its text goes through the same write as the lines: on a full
// disk an empty marker may be all there is, which still says the log stopped.
void TrafficLog::RememberStop(double days, const QString& reason) {
    if (sink_) return;
    const QString marker = StopMarkerPath();
    const QFileInfo info(marker);
    if (info.isSymLink() || (info.exists() && !info.isFile())) return;
    if (info.exists()) QFile::remove(marker);
    QFile f(marker);
    if (!f.open(QIODevice::WriteOnly | QIODevice::NewOnly)) return;
    QByteArray text = QStringLiteral("Previous log stopped on %1: %2. The line saying so could "
                                     "not be written then.")
                          .arg(DateAndTime(days), reason)
                          .toLocal8Bit()
                          .left(kMarkerMax - 1);
    text += '\n';
    QString why;
    write_(f, text.constData(), text.size(), why);
}

QString TrafficLog::TimeStamp(double days) {
    char stamp[kStampSize];
    StampInto(stamp, days);
    return QString::fromLatin1(stamp, kStampSize);
}

QString TrafficLog::ShortTime(double days) {
    const qint64 ms = MsOfDay(days);
    return QString::asprintf("%02d:%02d.%03d", int(ms / 60000 % 60), int(ms / 1000 % 60),
                             int(ms % 1000));
}

QString TrafficLog::StartLine(double days, const QString& baseName, const QString& version,
                              const QLocale& locale) {
    const double whole = std::floor(days);
    const QDate epoch(1899, 12, 30);
    const QDate date = std::fabs(whole) < 3.0e6 ? epoch.addDays(qint64(whole)) : epoch;
    return locale.toString(date, QLocale::ShortFormat) + QLatin1Char(' ') + baseName +
           QStringLiteral(" v") + version;
}
