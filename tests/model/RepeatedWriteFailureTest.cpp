#include "RepeatedWriteFailure.h"

#include "Clock.h"
#include "Guard.h"
#include "IniFile.h"
#include "TrafficLog.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTranslator>
#include <gtest/gtest.h>

#include <cerrno>
#include <cstring>
#ifdef Q_OS_UNIX
#include <sys/stat.h>
#endif

namespace {

#ifdef Q_OS_UNIX // a FIFO is one of the refusals
// The detected port's write against a settings path that is a folder (refused
// even for root): one box (a throw) per reason, log lines for the repeats.
TEST(RepeatedWriteFailure, OneBoxPerReasonThenLogLinesUntilASuccess) {
    QTemporaryDir dir;
    const QString path = dir.filePath("BelanorTunerEU.ini");
    const QString logPath = dir.filePath("BelanorTunerEU.log");
    {
        QFile f(logPath);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    }
    ManualClock clock;
    TrafficLog log(clock, logPath);
    log.Start("start");
    const auto logLines = [&] {
        QFile f(logPath);
        return f.open(QIODevice::ReadOnly) ? QString::fromLatin1(f.readAll()).split('\n').size() - 1
                                           : -1;
    };
    RepeatedWriteFailure port(log);
    IniFile ini(path);
    // Each step: what the path is, which key, whether the box shows.
    enum Path { Folder, Free, Fifo };
    const struct {
        Path what;
        const char* key;
        bool box;
    } steps[] = {
        {Folder, "ComPort", true},                            // first refusal: the box
        {Folder, "ComPort", false},                           // same key, file and reason: logged
        {Folder, "comport", false},                           // names match without regard to case
        {Folder, "Other", true},                              // another key has its own box
        {Fifo, "ComPort", true},                              // another reason: the box again
        {Fifo, "ComPort", false},   {Free, "ComPort", false}, // a success...
        {Fifo, "ComPort", true},                              // ...re-arms the box
    };
    int lines = logLines();
    Path now = Free;
    for (const auto& s : steps) {
        if (s.what != now) {
            QDir(dir.path()).rmdir("BelanorTunerEU.ini");
            QFile::remove(path);
            if (s.what == Folder) {
                ASSERT_TRUE(QDir(dir.path()).mkdir("BelanorTunerEU.ini"));
            } else if (s.what == Fifo) {
                ASSERT_EQ(::mkfifo(QFile::encodeName(path).constData(), 0644), 0);
            }
            now = s.what;
        }
        bool thrown = false;
        try {
            port.WriteString(ini, "Connection", s.key, "4");
        } catch (const IniWriteError&) {
            thrown = true;
        }
        EXPECT_EQ(thrown, s.box) << s.key << " on " << int(s.what);
        const int logged = logLines() - lines;
        lines += logged;
        EXPECT_EQ(logged, s.what != Free && !s.box ? 1 : 0) << s.key << " on " << int(s.what);
    }
    QFile f(logPath);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QString all = QString::fromLatin1(f.readAll());
    const QString abs = QDir::cleanPath(QFileInfo(path).absoluteFilePath());
    EXPECT_TRUE(all.contains("  [Connection] ComPort=4 not written: Unable to write to " + path +
                             "; " + abs + ": " + QString::fromLocal8Bit(std::strerror(EISDIR)) +
                             "\n"))
        << all.toStdString();

    // With the log off the repeats are silent, and still no box.
    TrafficLog off(clock, dir.filePath("none.log"));
    RepeatedWriteFailure quiet(off);
    EXPECT_THROW(quiet.WriteString(ini, "Connection", "ComPort", "4"), IniWriteError);
    EXPECT_NO_THROW(quiet.WriteString(ini, "Connection", "ComPort", "4"));
    EXPECT_FALSE(QFile::exists(dir.filePath("none.log")));
}
#endif

// A catalogue that answers every text of the program with a marked copy.
class MarkingCatalogue : public QTranslator {
public:
    bool isEmpty() const override { return false; }
    QString translate(const char*, const char* source, const char*, int) const override {
        return source && *source ? QStringLiteral("\u0436") + QString::fromUtf8(source) : QString();
    }
};

// The box speaks the language installed; the traffic log keeps to English,
// the program's own reason included.
TEST(RepeatedWriteFailure, BoxInTheLanguageLogLineInEnglish) {
    QTemporaryDir dir;
    const QString path = dir.filePath("BelanorTunerEU.ini");
    const QString logPath = dir.filePath("BelanorTunerEU.log");
    {
        QFile f(logPath);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        // A settings file in UTF-16: refused with the program's own reason.
        QFile ini(path);
        ASSERT_TRUE(ini.open(QIODevice::WriteOnly));
        ini.write("\xFF\xFE[\0C\0]\0");
    }
    ManualClock clock;
    TrafficLog log(clock, logPath);
    log.Start("start");
    MarkingCatalogue marking;
    ASSERT_TRUE(QCoreApplication::installTranslator(&marking));
    RepeatedWriteFailure port(log);
    IniFile ini(path);
    QString shown;
    try {
        port.WriteString(ini, "Connection", "ComPort", "4");
    } catch (const IniWriteError& e) {
        shown = e.Message();
        // What the error box of an exception that escapes a handler shows,
        // letters outside a Windows code page too.
        try {
            throw;
        } catch (...) {
            EXPECT_EQ(CurrentExceptionText(), shown);
        }
    }
    port.WriteString(ini, "Connection", "ComPort", "4"); // the repeat: a log line
    QCoreApplication::removeTranslator(&marking);

    const QString abs = QDir::cleanPath(QFileInfo(path).absoluteFilePath());
    const QString reason = QString::fromLatin1(IniFile::kUtf16Reason);
    EXPECT_EQ(shown, QStringLiteral("\u0436Unable to write to ") + path + "\n" + abs +
                         QStringLiteral(": \u0436") + reason);
    QFile f(logPath);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QString all = QString::fromUtf8(f.readAll());
    EXPECT_TRUE(all.contains("  [Connection] ComPort=4 not written: Unable to write to " + path +
                             "; " + abs + ": " + reason + "\n"))
        << all.toStdString();
    EXPECT_FALSE(all.contains(QChar(0x0436))) << all.toStdString();
}

} // namespace
