#include "SerialGate.h"
#include "PtyPair.h"
#include "UnixLine.h"

#include "PortList.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QSocketNotifier>
#include <functional>
#include <gtest/gtest.h>
#include <memory>

#include <sys/file.h>
#include <sys/ioctl.h>
#include <sys/mount.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <sys/wait.h>

#include <cerrno>
#include <cstring>

namespace {

const QByteArray kPacket = QByteArray::fromHex("0036BCF2");

// Everything the gate has delivered until `want` bytes came or time ran out.
QByteArray ReadAll(SerialGate& gate, int want) {
    QByteArray got;
    WaitFor([&] {
        uint8_t buf[100];
        const int n = gate.ReadPort(buf, sizeof buf);
        if (n > 0) got.append(reinterpret_cast<const char*>(buf), n);
        return got.size() >= want;
    });
    return got;
}

// Another program on this machine, started in the background; ended with the
// object. `ready` is the line it prints once it holds what it takes.
class OtherProgram {
public:
    OtherProgram(const QString& program, const QStringList& args, const QByteArray& ready = {}) {
        p_.start(program, args);
        started_ =
            p_.waitForStarted(10000) &&
            (ready.isEmpty() || (p_.waitForReadyRead(10000) && p_.readLine().trimmed() == ready));
    }
    ~OtherProgram() {
        p_.kill();
        p_.waitForFinished(5000);
    }
    bool started() const { return started_; }
    qint64 pid() const { return p_.processId(); }

private:
    QProcess p_;
    bool started_ = false;
};

// Exit code of a program run to its end.
int RunToEnd(const QString& program, const QStringList& args) {
    QProcess p;
    p.start(program, args);
    if (!p.waitForFinished(10000) || p.exitStatus() != QProcess::NormalExit) return -1;
    return p.exitCode();
}

// The folder where serial programs keep their lock files.
const QString kLockDir = QStringLiteral("/var/lock");

// A lock file written the way serial programs write it, removed with the object.
struct LockFile {
    LockFile(const QString& device, const QByteArray& content)
        : path(kLockDir + QLatin1Char('/') + PortLockFileName(device)) {
        QFile f(path);
        written =
            f.open(QIODevice::WriteOnly | QIODevice::NewOnly) && f.write(content) == content.size();
    }
    ~LockFile() { QFile::remove(path); }
    QString path;
    bool written = false;
};

// Counts the activations of socket notifiers on one terminal device, while it
// lives: each is a wake-up of the event loop for that device.
class NotifierWakeCounter : public QObject {
public:
    explicit NotifierWakeCounter(dev_t device) : device_(device) {
        QCoreApplication::instance()->installEventFilter(this);
    }
    ~NotifierWakeCounter() override { QCoreApplication::instance()->removeEventFilter(this); }
    int count = 0;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::SockAct)
            if (const auto* n = qobject_cast<QSocketNotifier*>(watched)) {
                struct stat st {};
                if (::fstat(int(n->socket()), &st) == 0 && S_ISCHR(st.st_mode) &&
                    st.st_rdev == device_)
                    ++count;
            }
        return false;
    }

private:
    dev_t device_;
};

class SerialGateOnPty : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(pty.ok()); }
    PtyPair pty;
    SerialGate gate;
};

} // namespace

// What the program asks of the line, checked on the settings it makes rather
// than on a pseudo-terminal, which keeps 8 bits and no parity whatever it is
// asked. From a line set up in every other way: 7 bits, even parity, two stop
// bits, canonical input with echo, another rate.
TEST(DetectorLine, EightDataBitsNoParityOneStopBitRaw) {
    for (bool hardwareFlow : {false, true}) {
        termios tio{};
        tio.c_cflag = CS7 | PARENB | CSTOPB | (hardwareFlow ? CRTSCTS : 0);
        tio.c_lflag = ICANON | ECHO | ISIG;
        tio.c_iflag = ICRNL | INPCK | ISTRIP;
        tio.c_oflag = OPOST;
        tio.c_cc[VMIN] = 5;
        tio.c_cc[VTIME] = 3;
        ::cfsetispeed(&tio, B9600);
        ::cfsetospeed(&tio, B9600);
        MakeDetectorLine(tio, B57600);
        EXPECT_EQ(tio.c_cflag & CSIZE, tcflag_t(CS8));
        EXPECT_EQ(tio.c_cflag & PARENB, tcflag_t(0)) << "parity";
        EXPECT_EQ(tio.c_cflag & CSTOPB, tcflag_t(0)) << "two stop bits";
        EXPECT_EQ(tio.c_cflag & (CREAD | CLOCAL), tcflag_t(CREAD | CLOCAL));
        EXPECT_EQ(tio.c_cflag & CRTSCTS, hardwareFlow ? tcflag_t(CRTSCTS) : tcflag_t(0));
        EXPECT_EQ(tio.c_lflag & (ICANON | ECHO | ISIG), tcflag_t(0));
        EXPECT_EQ(tio.c_iflag & (ICRNL | INPCK | ISTRIP), tcflag_t(0));
        EXPECT_EQ(tio.c_oflag & OPOST, tcflag_t(0));
        EXPECT_EQ(tio.c_cc[VMIN], 0);
        EXPECT_EQ(tio.c_cc[VTIME], 0);
        EXPECT_EQ(::cfgetispeed(&tio), speed_t(B57600));
        EXPECT_EQ(::cfgetospeed(&tio), speed_t(B57600));
    }
}

TEST_F(SerialGateOnPty, OpensThroughASymlinkAndSetsTheLine) {
    ASSERT_TRUE(gate.OpenPort(pty.link(), 57600)) << gate.LastErrorText().toStdString();
    EXPECT_TRUE(gate.IsOpen());
    EXPECT_TRUE(gate.LastErrorText().isEmpty());
    EXPECT_EQ(gate.LastFailure(), PortFailure::None);

    struct termios tio {};
    ASSERT_EQ(::tcgetattr(pty.slaveFd(), &tio), 0);
    EXPECT_EQ(::cfgetispeed(&tio), speed_t(B57600));
    EXPECT_EQ(::cfgetospeed(&tio), speed_t(B57600));
    EXPECT_EQ(tio.c_cflag & CSIZE, tcflag_t(CS8));
    EXPECT_EQ(tio.c_cflag & (PARENB | CSTOPB), tcflag_t(0));
}

TEST_F(SerialGateOnPty, ExchangesBytesBothWays) {
    ASSERT_TRUE(gate.OpenPort(pty.link(), 57600));
    const uint8_t frame[3] = {0x15, 0xAC, 0xC1};
    EXPECT_EQ(gate.WritePort(frame, 3), 3);
    EXPECT_EQ(pty.Read(3), QByteArray::fromHex("15ACC1"));

    // Bytes that arrive in pieces are all delivered, in order.
    pty.Write(kPacket.left(1));
    pty.Write(kPacket.mid(1));
    EXPECT_EQ(ReadAll(gate, 4), kPacket);
}

TEST_F(SerialGateOnPty, ReadWithNothingArrivedReturnsZero) {
    ASSERT_TRUE(gate.OpenPort(pty.link(), 57600));
    QCoreApplication::processEvents();
    uint8_t buf[100];
    EXPECT_EQ(gate.ReadPort(buf, sizeof buf), 0);
    EXPECT_TRUE(gate.IsOpen());
}

TEST_F(SerialGateOnPty, GuardsAndClosedChannelReadAsNothing) {
    uint8_t buf[100];
    const uint8_t out[2] = {0x15, 0xAC};
    EXPECT_EQ(gate.ReadPort(buf, sizeof buf), 0);
    EXPECT_EQ(gate.WritePort(out, 2), 0);
    gate.ClosePort();
    gate.ClosePort();
    EXPECT_FALSE(gate.IsOpen());

    ASSERT_TRUE(gate.OpenPort(pty.link(), 57600));
    pty.Write(kPacket);
    EXPECT_EQ(gate.ReadPort(nullptr, 100), 0);
    EXPECT_EQ(gate.ReadPort(buf, 0), 0);
    EXPECT_EQ(gate.WritePort(nullptr, 2), 0);
    EXPECT_EQ(gate.WritePort(out, 0), 0);
    EXPECT_EQ(pty.Read(1, 100), QByteArray()); // nothing went out

    gate.ClosePort();
    gate.ClosePort();
    EXPECT_FALSE(gate.IsOpen());
    EXPECT_EQ(gate.ReadPort(buf, sizeof buf), 0);
    EXPECT_EQ(gate.WritePort(out, 2), 0);
}

TEST_F(SerialGateOnPty, OpeningTheOpenPortAgainReopensIt) {
    ASSERT_TRUE(gate.OpenPort(pty.link(), 57600));
    // Someone changes the line while it is open: only a real close and open
    // sets it up again.
    struct termios tio {};
    ASSERT_EQ(::tcgetattr(pty.slaveFd(), &tio), 0);
    ::cfsetispeed(&tio, B9600);
    ::cfsetospeed(&tio, B9600);
    tio.c_cflag = (tio.c_cflag & ~tcflag_t(CSIZE)) | CS7 | PARENB;
    ASSERT_EQ(::tcsetattr(pty.slaveFd(), TCSANOW, &tio), 0);

    ASSERT_TRUE(gate.OpenPort(pty.link(), 57600)) << gate.LastErrorText().toStdString();
    ASSERT_EQ(::tcgetattr(pty.slaveFd(), &tio), 0);
    EXPECT_EQ(::cfgetispeed(&tio), speed_t(B57600));
    EXPECT_EQ(tio.c_cflag & CSIZE, tcflag_t(CS8));
    EXPECT_EQ(tio.c_cflag & PARENB, tcflag_t(0));
    pty.Write(kPacket);
    EXPECT_EQ(ReadAll(gate, 4), kPacket);
}

// Holders of the port the way serial programs take it: a second gate (Qt's
// lock file, the flock), the flock(1) tool on the device, and lock files of a
// live process in the text forms of other programs (which Qt alone would take
// for stale and delete).
TEST_F(SerialGateOnPty, APortHeldByAnotherProgramIsBusyUntilReleased) {
    if (!QFileInfo(kLockDir).isWritable()) GTEST_SKIP() << "no lock folder to write in";
    const QString dev = pty.slaveName();
    const QString sleeper = QStringLiteral("/bin/sleep");
    const struct {
        const char* holder;
        std::function<std::shared_ptr<void>()> take; // held while the result lives
    } holders[] = {
        {"another gate",
         [&] {
             auto g = std::make_shared<SerialGate>();
             EXPECT_TRUE(g->OpenPort(pty.link(), 57600)) << g->LastErrorText().toStdString();
             return std::shared_ptr<void>(g);
         }},
        {"flock(1) on the device",
         [&] {
             // One process that holds the locked descriptor: ending it frees the lock.
             auto p = std::make_shared<OtherProgram>(
                 QStringLiteral("/bin/sh"),
                 QStringList{"-c", "exec 9<\"$0\"; flock -n 9 && echo locked && exec sleep 30",
                             dev},
                 "locked");
             EXPECT_TRUE(p->started());
             return std::shared_ptr<void>(p);
         }},
        {"a lock file '      <pid>' of a live process",
         [&] {
             auto p = std::make_shared<OtherProgram>(sleeper, QStringList{"30"});
             auto f = std::make_shared<LockFile>(
                 dev, QByteArray::number(p->pid()).rightJustified(10) + '\n');
             EXPECT_TRUE(p->started() && f->written);
             return std::shared_ptr<void>(
                 std::make_shared<
                     std::pair<std::shared_ptr<OtherProgram>, std::shared_ptr<LockFile>>>(p, f));
         }},
        {"a lock file in Qt's form of a live process",
         [&] {
             auto p = std::make_shared<OtherProgram>(sleeper, QStringList{"30"});
             auto f = std::make_shared<LockFile>(
                 dev, QByteArray::number(p->pid()) + "\nsleep\n" +
                          QSysInfo::machineHostName().toLocal8Bit() + '\n');
             EXPECT_TRUE(p->started() && f->written);
             return std::shared_ptr<void>(
                 std::make_shared<
                     std::pair<std::shared_ptr<OtherProgram>, std::shared_ptr<LockFile>>>(p, f));
         }},
    };
    for (const auto& h : holders) {
        SCOPED_TRACE(h.holder);
        {
            const std::shared_ptr<void> held = h.take();
            for (const QString& name : {pty.link(), pty.slaveName()}) {
                EXPECT_FALSE(gate.OpenPort(name, 57600)) << name.toStdString();
                EXPECT_FALSE(gate.IsOpen());
                EXPECT_EQ(gate.LastFailure(), PortFailure::Busy);
                EXPECT_TRUE(
                    gate.LastErrorText().contains(QStringLiteral("in use by another program")))
                    << gate.LastErrorText().toStdString();
            }
        }
        // Released (a lock file left by a process that ended is stale).
        EXPECT_TRUE(gate.OpenPort(pty.link(), 57600)) << gate.LastErrorText().toStdString();
        gate.ClosePort();
    }
}

namespace {

// What another program meets on `device`: exclusive mode, which refuses its
// open unless it runs as root (root sees the flag), and the flock, tried on
// `earlierFd`, a descriptor opened before the port was taken.
struct Taken {
    bool exclusive = false;
    bool flocked = false;
};
Taken TakenFor(const QString& device, int earlierFd) {
    Taken t;
    const int fd = ::open(QFile::encodeName(device).constData(), O_RDWR | O_NOCTTY | O_NONBLOCK);
    if (fd < 0) {
        t.exclusive = errno == EBUSY;
    } else {
        int on = 0;
        t.exclusive = ::ioctl(fd, TIOCGEXCL, &on) == 0 && on;
        ::close(fd);
    }
    if (::flock(earlierFd, LOCK_EX | LOCK_NB) == 0)
        ::flock(earlierFd, LOCK_UN);
    else
        t.flocked = errno == EWOULDBLOCK;
    return t;
}

} // namespace

// The other way round: what this program holds, other programs see taken, and
// once it is closed, free again.
TEST_F(SerialGateOnPty, OtherProgramsSeeTheOpenPortTaken) {
    const QString lockFile = kLockDir + QLatin1Char('/') + PortLockFileName(pty.slaveName());
    const QStringList tryFlock = {"-n", pty.slaveName(), "true"};
    ASSERT_EQ(RunToEnd(QStringLiteral("flock"), tryFlock), 0);
    Taken t = TakenFor(pty.slaveName(), pty.slaveFd());
    ASSERT_FALSE(t.exclusive || t.flocked);

    ASSERT_TRUE(gate.OpenPort(pty.link(), 57600)) << gate.LastErrorText().toStdString();
    // flock(1) cannot open it (exclusive mode, exit 66) or gets no lock (as root, 1).
    EXPECT_NE(RunToEnd(QStringLiteral("flock"), tryFlock), 0);
    t = TakenFor(pty.slaveName(), pty.slaveFd());
    EXPECT_TRUE(t.exclusive);
    EXPECT_TRUE(t.flocked);
    // Named after the device, not the link it was picked by.
    QFile f(lockFile);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly)) << lockFile.toStdString();
    EXPECT_EQ(f.readLine().trimmed().toLongLong(), qint64(::getpid()));
    f.close();

    gate.ClosePort();
    EXPECT_EQ(RunToEnd(QStringLiteral("flock"), tryFlock), 0);
    t = TakenFor(pty.slaveName(), pty.slaveFd());
    EXPECT_FALSE(t.exclusive) << "exclusive mode left on";
    EXPECT_FALSE(t.flocked);
    EXPECT_FALSE(QFile::exists(lockFile));
}

namespace {

// A lock folder of the test's own, with what a lock file holds, that this
// user may be kept from writing in: as another user's file in the shared lock
// folder is kept from it (its mode bits, or for root, who writes through
// them, a read-only file system).
class LockFolder {
public:
    LockFolder() = default;
    ~LockFolder() {
        if (mounted_)
            ::umount2(QFile::encodeName(dir_.path()).constData(), MNT_DETACH);
        else
            QFile::setPermissions(dir_.path(), QFileDevice::ReadOwner | QFileDevice::WriteOwner |
                                                   QFileDevice::ExeOwner);
    }
    QString path() const { return dir_.path(); }

    // Empty when the folder holds `content` and, with `sealed`, this user can
    // no longer change it; otherwise why not.
    QString Prepare(const QString& name, const QByteArray& content, bool sealed) {
        const QByteArray at = QFile::encodeName(dir_.path());
        const bool root = ::geteuid() == 0;
        if (sealed && root) {
            if (::mount("tmpfs", at.constData(), "tmpfs", 0, "size=64k") != 0)
                return QStringLiteral("cannot mount a tmpfs: ") + std::strerror(errno);
            mounted_ = true;
        }
        if (!content.isEmpty()) {
            QFile f(dir_.filePath(name));
            if (!f.open(QIODevice::WriteOnly) || f.write(content) != content.size())
                return QStringLiteral("cannot write the lock file");
        }
        if (!sealed) return {};
        if (root)
            return ::mount(nullptr, at.constData(), nullptr, MS_REMOUNT | MS_RDONLY, nullptr) == 0
                       ? QString()
                       : QStringLiteral("cannot make the tmpfs read-only: ") + std::strerror(errno);
        return QFile::setPermissions(dir_.path(), QFileDevice::ReadOwner | QFileDevice::ExeOwner)
                   ? QString()
                   : QStringLiteral("cannot take the folder's write permission away");
    }

private:
    QTemporaryDir dir_;
    bool mounted_ = false;
};

// The id of a process that has ended.
qint64 EndedProcess() {
    const pid_t child = ::fork();
    if (child == 0) ::_exit(0);
    ::waitpid(child, nullptr, 0);
    return child;
}

} // namespace

// A lock file naming a process that has ended is stale: it never keeps the
// port closed, even where this user cannot remove it (another user's instance,
// killed, left it in the shared lock folder). One of a live process does. Where
// the port opens, other programs see it taken all the same, and it is free
// again once closed.
TEST_F(SerialGateOnPty, AStaleLockFileThatCannotBeRemovedDoesNotKeepThePortClosed) {
    OtherProgram live(QStringLiteral("/bin/sleep"), {QStringLiteral("30")});
    ASSERT_TRUE(live.started());
    const struct {
        const char* what;
        qint64 pid; // 0: no lock file
        bool sealed;
        bool opens;
    } cases[] = {
        {"stale, the folder writable", EndedProcess(), false, true},
        {"stale, the folder not writable", EndedProcess(), true, true},
        {"none, the folder not writable", 0, true, true},
        {"of a live process, the folder not writable", live.pid(), true, false},
        {"of a live process, the folder writable", live.pid(), false, false},
    };
    const QString name = PortLockFileName(pty.slaveName());
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        LockFolder folder;
        const QByteArray content = c.pid ? QByteArray::number(c.pid) + "\nBelanorTunerEU\n" +
                                               QSysInfo::machineHostName().toLocal8Bit() + '\n'
                                         : QByteArray();
        const QString why = folder.Prepare(name, content, c.sealed);
        if (!why.isEmpty()) GTEST_SKIP() << why.toStdString();
        const QString lockFile = folder.path() + QLatin1Char('/') + name;
        SerialGate gate({folder.path()});

        EXPECT_EQ(gate.OpenPort(pty.link(), 57600), c.opens) << gate.LastErrorText().toStdString();
        if (!c.opens) {
            EXPECT_EQ(gate.LastFailure(), PortFailure::Busy);
            EXPECT_TRUE(gate.LastErrorText().contains(
                QStringLiteral("process %1 holds the lock file %2").arg(c.pid).arg(lockFile)))
                << gate.LastErrorText().toStdString();
            continue;
        }
        // Where this user could, the lock file is now this program's.
        QFile f(lockFile);
        const bool exists = f.open(QIODevice::ReadOnly);
        EXPECT_EQ(exists, c.pid || !c.sealed);
        if (exists) {
            EXPECT_EQ(f.readLine().trimmed().toLongLong(), c.sealed ? c.pid : qint64(::getpid()));
        }
        f.close();
        SerialGate second({folder.path()});
        EXPECT_FALSE(second.OpenPort(pty.slaveName(), 57600));
        EXPECT_EQ(second.LastFailure(), PortFailure::Busy);
        gate.ClosePort();
        EXPECT_EQ(QFile::exists(lockFile), c.sealed && c.pid) << "this program's is removed";
        EXPECT_TRUE(second.OpenPort(pty.link(), 57600)) << second.LastErrorText().toStdString();
    }
}

TEST_F(SerialGateOnPty, ALongLinkOpensByItsDevice) {
    // A link whose path is longer than a lock file name may be.
    QString dir = pty.dir().path();
    while (dir.size() < 260)
        dir += QStringLiteral("/") + QString(40, QLatin1Char('d'));
    ASSERT_TRUE(QDir().mkpath(dir));
    const QString link = dir + QStringLiteral("/ttyDET");
    ASSERT_TRUE(QFile::link(pty.slaveName(), link));
    ASSERT_GT(PortLockFileName(link).size(), kMaxLockFileNameBytes);

    ASSERT_TRUE(gate.OpenPort(link, 57600)) << gate.LastErrorText().toStdString();
    pty.Write(kPacket);
    EXPECT_EQ(ReadAll(gate, 4), kPacket);
    // The same device by its short name is taken.
    SerialGate second;
    EXPECT_FALSE(second.OpenPort(pty.slaveName(), 57600));
    EXPECT_EQ(second.LastFailure(), PortFailure::Busy);
    gate.ClosePort();

    // A device node that itself lies that deep cannot be locked: said so.
    const QString node = dir + QStringLiteral("/ttyNODE");
    struct stat st {};
    ASSERT_EQ(::stat(QFile::encodeName(pty.slaveName()).constData(), &st), 0);
    if (::mknod(QFile::encodeName(node).constData(), S_IFCHR | 0600, st.st_rdev) != 0)
        GTEST_SKIP() << "cannot make a device node here: " << std::strerror(errno);
    EXPECT_FALSE(gate.OpenPort(node, 57600));
    EXPECT_EQ(gate.LastFailure(), PortFailure::PathTooLong);
    EXPECT_TRUE(gate.LastErrorText().contains(QStringLiteral("too long")))
        << gate.LastErrorText().toStdString();
}

TEST_F(SerialGateOnPty, ANameWithALineBreakIsRefusedSayingWhy) {
    const QString broken = pty.dir().filePath(QStringLiteral("tty\nDET"));
    ASSERT_TRUE(QFile::link(pty.slaveName(), broken));
    // A trailing one too: trimmed, it would open and store another name.
    for (const QString& port : {broken, pty.link() + QLatin1Char('\n')}) {
        EXPECT_FALSE(gate.OpenPort(port, 57600));
        EXPECT_FALSE(gate.IsOpen());
        EXPECT_EQ(gate.LastFailure(), PortFailure::BadName);
        EXPECT_TRUE(gate.LastErrorText().contains(QStringLiteral("line break")));
        EXPECT_FALSE(gate.LastErrorText().contains(QLatin1Char('\n')))
            << "the tooltip shows it as \\n";
    }
}

TEST_F(SerialGateOnPty, KeepsTheFlowControlThePortReports) {
    for (const bool rtscts : {true, false}) {
        struct termios tio {};
        ASSERT_EQ(::tcgetattr(pty.slaveFd(), &tio), 0);
        if (rtscts)
            tio.c_cflag |= CRTSCTS;
        else
            tio.c_cflag &= ~tcflag_t(CRTSCTS);
        ASSERT_EQ(::tcsetattr(pty.slaveFd(), TCSANOW, &tio), 0);

        ASSERT_TRUE(gate.OpenPort(pty.link(), 57600));
        ASSERT_EQ(::tcgetattr(pty.slaveFd(), &tio), 0);
        EXPECT_EQ((tio.c_cflag & CRTSCTS) != 0, rtscts);
        gate.ClosePort();
    }
}

TEST_F(SerialGateOnPty, APortThatGoesAwayIsClosedAndReadsAsSilence) {
    ASSERT_TRUE(gate.OpenPort(pty.link(), 57600));
    pty.CloseMaster();
    EXPECT_TRUE(WaitFor([&] {
        uint8_t buf[100];
        gate.ReadPort(buf, sizeof buf);
        return !gate.IsOpen();
    }));
    EXPECT_EQ(gate.LastFailure(), PortFailure::Lost);
    EXPECT_FALSE(gate.LastErrorText().isEmpty());
}

// The 1-ms tick is what reads: bytes are taken from the system by the read
// itself, with no event loop running in between, at most the capacity asked
// for, none lost or reordered.
TEST_F(SerialGateOnPty, TheReadTakesWhatArrivedStraightFromTheSystem) {
    ASSERT_TRUE(gate.OpenPort(pty.link(), 57600));
    QByteArray sent;
    for (int i = 0; i < 250; ++i)
        sent.append(char(i));
    pty.Write(sent);
    QByteArray got;
    QDeadlineTimer deadline(2000);
    while (got.size() < sent.size() && !deadline.hasExpired()) {
        uint8_t buf[100];
        const int n = gate.ReadPort(buf, 100);
        ASSERT_GE(n, 0);
        ASSERT_LE(n, 100);
        got.append(reinterpret_cast<const char*>(buf), n);
        if (n == 0) ::usleep(1000);
    }
    EXPECT_EQ(got, sent);
    EXPECT_TRUE(gate.IsOpen());
}

// Nothing but the tick wakes up for arriving bytes: while a byte-paced stream
// comes in and the event loop runs between reads, no notifier on the port is
// activated.
TEST_F(SerialGateOnPty, ArrivingBytesWakeNoNotifier) {
    struct stat st {};
    ASSERT_EQ(::fstat(pty.slaveFd(), &st), 0);
    NotifierWakeCounter wakes(st.st_rdev);
    // Reopened too: nothing set up at an open may watch the port.
    for (int round = 0; round < 2; ++round) {
        ASSERT_TRUE(gate.OpenPort(pty.link(), 57600));
        QByteArray got;
        for (int i = 0; i < 40; ++i) {
            pty.Write(kPacket.mid(i % 4, 1));
            ::usleep(300);
            QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
            uint8_t buf[100];
            const int n = gate.ReadPort(buf, sizeof buf);
            got.append(reinterpret_cast<const char*>(buf), n);
        }
        got += ReadAll(gate, 40 - int(got.size()));
        EXPECT_EQ(got, kPacket.repeated(10));
    }
    EXPECT_EQ(wakes.count, 0);
}

// A port that goes away is found by the read or write that meets it gone, the
// event loop not running: closed, said so, silence from then on, and opened
// again once it is back.
TEST(SerialGateHangUp, FoundByTheReadOrWriteItselfAndTheChannelClosed) {
    const struct {
        const char* by;
        std::function<void(SerialGate&)> use;
    } cases[] = {
        {"a read",
         [](SerialGate& g) {
             uint8_t buf[100];
             EXPECT_EQ(g.ReadPort(buf, sizeof buf), 0);
         }},
        {"a write",
         [](SerialGate& g) {
             const uint8_t frame[3] = {0x15, 0xAC, 0xC1};
             EXPECT_EQ(g.WritePort(frame, 3), 0);
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.by);
        auto pty = std::make_unique<PtyPair>();
        ASSERT_TRUE(pty->ok());
        SerialGate gate;
        ASSERT_TRUE(gate.OpenPort(pty->link(), 57600));
        uint8_t buf[100];
        EXPECT_EQ(gate.ReadPort(buf, sizeof buf), 0);
        EXPECT_TRUE(gate.IsOpen()) << "nothing arrived is no hang-up";

        pty->CloseMaster(); // the detector's side ends: the terminal is hung up
        c.use(gate);
        EXPECT_FALSE(gate.IsOpen());
        EXPECT_EQ(gate.LastFailure(), PortFailure::Lost);
        EXPECT_TRUE(gate.LastErrorText().contains(QStringLiteral("went away")))
            << gate.LastErrorText().toStdString();
        EXPECT_EQ(gate.ReadPort(buf, sizeof buf), 0);

        // A terminal there again: it opens and reads as before.
        pty = std::make_unique<PtyPair>();
        ASSERT_TRUE(pty->ok());
        ASSERT_TRUE(gate.OpenPort(pty->link(), 57600)) << gate.LastErrorText().toStdString();
        pty->Write(kPacket);
        EXPECT_EQ(ReadAll(gate, 4), kPacket);
    }
}

TEST(SerialGate, OpensOnlyTerminalDevices) {
    QTemporaryDir dir;
    const QString plain = dir.filePath(QStringLiteral("plain"));
    {
        QFile f(plain);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("not a port");
    }
    const QString fifo = dir.filePath(QStringLiteral("fifo"));
    ASSERT_EQ(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
    const QString linkToPlain = dir.filePath(QStringLiteral("ttyLINK"));
    ASSERT_TRUE(QFile::link(plain, linkToPlain));

    const struct {
        QString port;
        PortFailure failure;
    } cases[] = {
        {plain, PortFailure::NotTerminal},
        {linkToPlain, PortFailure::NotTerminal},
        {fifo, PortFailure::NotTerminal},
        {dir.path(), PortFailure::NotTerminal},
        {QStringLiteral("/dev/null"), PortFailure::NotTerminal},
        {dir.filePath(QStringLiteral("missing")), PortFailure::NotFound},
        {QString(), PortFailure::NoPort},
        {QStringLiteral("  "), PortFailure::NoPort},
    };
    SerialGate gate;
    for (const auto& c : cases) {
        EXPECT_FALSE(gate.OpenPort(c.port, 57600)) << c.port.toStdString();
        EXPECT_FALSE(gate.IsOpen());
        EXPECT_EQ(gate.LastFailure(), c.failure) << c.port.toStdString();
        EXPECT_FALSE(gate.LastErrorText().isEmpty());
    }
    // The file was never written to as if it were a port.
    QFile f(plain);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), QByteArray("not a port"));
}

TEST(DescribePortFailure, GivesTheReasonAndTheFix) {
    const QString dev = QStringLiteral("/dev/ttyUSB0");
    EXPECT_TRUE(DescribePortFailure(PortFailure::None, dev, QString(), QString()).isEmpty());

    const QString perm = DescribePortFailure(PortFailure::PermissionDenied, dev,
                                             QStringLiteral("dialout"), QString());
    EXPECT_TRUE(perm.contains(dev));
    EXPECT_TRUE(perm.contains(QStringLiteral("'dialout'")));
    EXPECT_TRUE(perm.contains(QStringLiteral("usermod -aG dialout")));
    // Distributions name the group differently; the device's own group is named.
    EXPECT_TRUE(
        DescribePortFailure(PortFailure::PermissionDenied, dev, QStringLiteral("uucp"), QString())
            .contains(QStringLiteral("usermod -aG uucp")));
    EXPECT_TRUE(
        DescribePortFailure(PortFailure::PermissionDenied, dev, QStringLiteral("root"), QString())
            .contains(QStringLiteral("'dialout'")));

    EXPECT_TRUE(DescribePortFailure(PortFailure::Busy, dev, QString(), QString())
                    .contains(QStringLiteral("in use by another program")));
    EXPECT_TRUE(DescribePortFailure(PortFailure::Other, dev, QString(), QStringLiteral("I/O"))
                    .endsWith(QStringLiteral("I/O")));
}
