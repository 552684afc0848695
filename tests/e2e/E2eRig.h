#pragma once
// The receive path as the program runs it: the real SerialGate, the poll cycle,
// the wall clock and a 1-ms precise timer in the Qt event loop, against the
// detector simulator on a real pseudo-terminal. The port routine below is the
// drop-down's (list, merge, open) over the port-list functions, with an empty
// system list so that no real serial port of the machine is ever touched.
#include "Clock.h"
#include "NetLine.h"
#include "PollCycle.h"
#include "PortList.h"
#include "SerialGate.h"
#include "TrafficLog.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTimer>

#include <functional>
#include <memory>
#include <vector>

#include <fcntl.h>
#include <sys/ioctl.h>
#include <unistd.h>

// Runs the event loop until `done` holds; false after `ms`.
inline bool WaitUntil(const std::function<bool()>& done, int ms) {
    QElapsedTimer t;
    t.start();
    // Wakes the wait below even when nothing else happens, so it times out.
    QTimer wake;
    wake.start(20);
    while (!done()) {
        if (t.elapsed() > ms) return false;
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    }
    return true;
}

// True when the device `link` leads to opens for this user and is not in
// exclusive mode: free for any user's program. (Exclusive mode refuses the
// open of any user but root; root sees the flag.)
inline bool OpensForAnyUser(const QString& link) {
    const QByteArray device = QFile::encodeName(QFileInfo(link).canonicalFilePath());
    const int fd = ::open(device.constData(), O_RDWR | O_NOCTTY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) return false;
    int exclusive = 0;
    const bool asked = ::ioctl(fd, TIOCGEXCL, &exclusive) == 0;
    ::close(fd);
    return asked && !exclusive;
}

// The drop-down's list with no system port in it: the remembered port, when
// it names a terminal device (the simulator's link), and nothing else.
inline QStringList SimPortItems(const QString& remembered) {
    if (IsNetPortName(remembered)) return QStringList(remembered);
    const PortNaming naming = PortNaming::DeviceNames;
    const bool exists = IsTerminalDevice(PortDevicePath(remembered, naming));
    return WithRememberedPort(PortItemsFromSystemNames(QStringList(), naming), remembered, exists,
                              naming);
}

// detector-sim as a child process, its stdout kept line by line.
class Simulator {
public:
    Simulator(QString link, QStringList args) : link_(std::move(link)), args_(std::move(args)) {}
    ~Simulator() { Kill(); }

    bool Start() {
        lines.clear();
        proc_ = std::make_unique<QProcess>();
        proc_->setProcessChannelMode(QProcess::ForwardedErrorChannel);
        QObject::connect(proc_.get(), &QProcess::readyReadStandardOutput, proc_.get(), [this] {
            while (proc_->canReadLine())
                lines.append(QString::fromLatin1(proc_->readLine()).trimmed());
        });
        proc_->start(QStringLiteral(BT_DETECTOR_SIM), QStringList(link_) + args_);
        return proc_->waitForStarted(10000) && WaitLine(QStringLiteral("^ready "), 10000) >= 0;
    }

    // Index of the first line from `from` on that matches, waiting up to `ms`.
    int WaitLine(const QString& pattern, int ms, int from = 0) {
        const QRegularExpression re(pattern);
        int found = -1;
        WaitUntil(
            [&] {
                for (int i = from; i < lines.size(); ++i)
                    if (re.match(lines.at(i)).hasMatch()) {
                        found = i;
                        return true;
                    }
                return !proc_ || proc_->state() == QProcess::NotRunning;
            },
            ms);
        return found;
    }

    QStringList Matching(const QString& pattern, int from = 0) const {
        const QRegularExpression re(pattern);
        QStringList out;
        for (int i = from; i < lines.size(); ++i)
            if (re.match(lines.at(i)).hasMatch()) out.append(lines.at(i));
        return out;
    }

    // A line command; waits for its "ok".
    bool Send(const QString& command) {
        const int from = int(lines.size());
        proc_->write((command + QLatin1Char('\n')).toLatin1());
        return WaitLine(QStringLiteral("^(ok|error)"), 5000, from) >= 0 &&
               Matching(QStringLiteral("^ok"), from).size() == 1;
    }

    // Every field as the simulator reports it now ("status": sig=512 pp=0 ...).
    QHash<QString, unsigned> Status() {
        const int from = int(lines.size());
        proc_->write("status\n");
        const int at = WaitLine(QStringLiteral("^status "), 5000, from);
        QHash<QString, unsigned> fields;
        if (at < 0) return fields;
        for (const QString& pair : lines.at(at).mid(7).split(QLatin1Char(' '), Qt::SkipEmptyParts))
            fields.insert(pair.section(QLatin1Char('='), 0, 0),
                          pair.section(QLatin1Char('='), 1).toUInt());
        return fields;
    }

    void Kill() {
        if (!proc_) return;
        if (proc_->state() != QProcess::NotRunning) {
            proc_->kill();
            proc_->waitForFinished(5000);
        }
        proc_.reset();
    }

    QStringList lines;

private:
    QString link_;
    QStringList args_;
    std::unique_ptr<QProcess> proc_;
};

class Rig : public LinkHooks {
public:
    Rig() : log_(clock_, dir.filePath(QStringLiteral("absent.log"))), cycle(gate, clock_, log_) {
        cycle.SetHooks(this);
        timer_.setTimerType(Qt::PreciseTimer);
        timer_.setInterval(1);
        QObject::connect(&timer_, &QTimer::timeout, &timer_, [this] { Tick(); });
        since_.start();
    }
    ~Rig() override {
        timer_.stop();
        gate.ClosePort();
    }

    // Start-up: the remembered port is opened, then the timer runs.
    void Start(const QString& rememberedPort) {
        remembered = rememberedPort;
        DropDown();
        timer_.start();
    }
    void Stop() { timer_.stop(); }

    double Seconds() const { return double(since_.nsecsElapsed()) * 1e-9; }

    bool WaitState(EDeviceState s, int ms) {
        return WaitUntil([&] { return cycle.DeviceState() == s; }, ms);
    }

    // The drop-down routine: list, merge, open the selected port.
    void DropDown() {
        gate.ClosePort();
        const PortListMerge m =
            MergePortList(shown, shownIndex, SimPortItems(remembered), remembered);
        shown = m.items;
        shownIndex = m.selected;
        remembered = m.remembered;
        opened = shownIndex >= 0 ? shown.at(shownIndex) : QString();
        portOpened = gate.OpenPort(opened, 57600);
        tooltip = portOpened ? QString() : gate.LastErrorText();
    }

    // LinkHooks. The display updates mark the time of the latest packet (all
    // types but 0 and 3, which have none).
    void ShowSignal() override { lastPacket = Seconds(); }
    void ShowState() override { lastPacket = Seconds(); }
    void ShowSetupMethod() override { lastPacket = Seconds(); }
    void ShowSpeedRange() override { lastPacket = Seconds(); }
    void ShowIdentity() override { lastPacket = Seconds(); }
    void ShowPowerAndOutput() override { lastPacket = Seconds(); }
    void OnDetectorFound() override {
        ++detections;
        stateAtDetection = cycle.DeviceState();
        states.emplace_back(Seconds(), cycle.DeviceState());
    }
    void StoreDetectedPort() override {
        stored = PortSettingValue(opened, PortNaming::DeviceNames);
        remembered = opened;
    }
    void ReopenPort() override {
        reopens.push_back(Seconds());
        cycle.DropDetector();
        DropDown();
        reopenedOk.push_back(portOpened);
    }

    QTemporaryDir dir;
    SerialGate gate;

private:
    SystemClock clock_;
    TrafficLog log_;

public:
    PollCycle cycle;
    QString remembered, opened, stored, tooltip;
    QStringList shown;
    int shownIndex = -1;
    bool portOpened = false;
    int detections = 0;
    EDeviceState stateAtDetection = EDevNone;
    std::vector<double> reopens;
    std::vector<bool> reopenedOk;
    double lastPacket = 0;
    // Each change of the link state, with its time.
    std::vector<std::pair<double, EDeviceState>> states;

private:
    void Tick() {
        cycle.TimerTimer();
        if (states.empty() ? cycle.DeviceState() != EDevNone
                           : states.back().second != cycle.DeviceState())
            states.emplace_back(Seconds(), cycle.DeviceState());
    }

    QTimer timer_;
    QElapsedTimer since_;
};
