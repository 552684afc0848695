/*
 * Plays one detector on a serial line from a single loop: Run looks for a program on the port,
 * queues bytes, sends those that are due, then sleeps until the next one or until input arrives.
 * Packets, garbage and replayed bytes share queue_, each stamped with the moment it leaves the
 * line, and lineFree_ carries the end of the last one. Received bytes go through parser_ to det_,
 * so an applied command shows in later packets. Open must succeed before Run, and a replay is set
 * before Run too. Queue times are on the monotonic clock, while det_ gets times counted from t0_.
 */
#include "SimLine.h"
#include "SimConsole.h"
#include "SimTerminal.h"

#include <QFile>
#include <QFileInfo>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <sstream>

#include <fcntl.h>
#include <poll.h>
#include <pty.h>
#include <sys/ioctl.h>
#include <sys/stat.h>
#include <termios.h>
#include <unistd.h>

namespace sim {

// The master is non-blocking because ReadFrames reads until nothing is left and WriteOut must get
// a short write, not a stall, when the program reads too slowly. *device is written only on
// success.
int Simulator::NewTerminal(QByteArray* device) {
    int master = -1, slave = -1;
    char name[256] = {};
    if (::openpty(&master, &slave, name, nullptr, nullptr) != 0) {
        std::fprintf(stderr, "detector-sim: openpty: %s\n", std::strerror(errno));
        return -1;
    }
    // Raw, so that nothing is echoed or held back by the line discipline
    // while no program has the port open.
    termios tio{};
    ::tcgetattr(slave, &tio);
    ::cfmakeraw(&tio);
    ::cfsetispeed(&tio, B57600);
    ::cfsetospeed(&tio, B57600);
    ::tcsetattr(slave, TCSANOW, &tio);
    // Not kept open: with no slave descriptor of ours, the master reports a
    // hang-up whenever no program holds the port, like a line with nobody on it.
    ::close(slave);
    ::fcntl(master, F_SETFL, ::fcntl(master, F_GETFL) | O_NONBLOCK);
    ::fcntl(master, F_SETFD, FD_CLOEXEC);
    *device = name;
    return master;
}

// The temporary name lies beside the link because rename works only within one file system, and
// the process id keeps two simulators apart. symlink fails on an existing name, so a leftover is
// removed first. On failure the old link stays as it was.
bool Simulator::PointLink(const QByteArray& device) {
    // Atomic replacement: a program reopening the path sees the old link or
    // the new one, never none.
    const QByteArray tmp = link_ + ".new." + QByteArray::number(::getpid());
    ::unlink(tmp.constData());
    if (::symlink(device.constData(), tmp.constData()) != 0 ||
        ::rename(tmp.constData(), link_.constData()) != 0) {
        // Printed before the unlink below, which could overwrite errno.
        std::fprintf(stderr, "detector-sim: cannot make %s: %s\n", link_.constData(),
                     std::strerror(errno));
        ::unlink(tmp.constData());
        return false;
    }
    return true;
}

bool Simulator::Open(const QString& link) {
    master_ = NewTerminal(&device_);
    if (master_ < 0) return false;
    link_ = QFile::encodeName(QFileInfo(link).absoluteFilePath());
    struct stat st {};
    // lstat looks at the name itself, not at what it leads to: a dangling link from an earlier run
    // may be replaced, while a regular file or a directory is kept.
    if (::lstat(link_.constData(), &st) == 0 && !S_ISLNK(st.st_mode)) {
        std::fprintf(stderr, "detector-sim: %s exists and is no symlink; not replaced\n",
                     link_.constData());
        return false;
    }
    if (!PointLink(device_)) return false;
    // The parser must split bytes by the same cs as the detector holds, from the first frame on.
    parser_.SetCs(det_.Get("cs"));
    Say("ready " + link_.toStdString() + " -> " + device_.toStdString());
    return true;
}

// Asks without waiting. POLLHUP is reported whether requested or not, and a failed poll counts as
// not hung up.
bool Simulator::MasterHungUp() const {
    pollfd p{master_, POLLIN, 0};
    return ::poll(&p, 1, 0) >= 0 && (p.revents & POLLHUP);
}

// True means the question is settled, even if no new terminal could be made; CheckClient then
// stops asking until another program has come and gone. False makes it ask again on the next pass.
bool Simulator::RenewIfLeftExclusive() {
    // A real adapter's terminal ends with its last user, and exclusive mode
    // (TIOCEXCL) with it. A pseudo-terminal lives on with its master: a
    // program killed while it held the port leaves the mode on, and every
    // later open by any user but root is refused. Exclusive mode refuses this
    // open too (EBUSY), or, as root, the flag tells.
    bool exclusive = false;
    // This descriptor is closed again before MasterHungUp is asked, since a slave held open here
    // would itself hide the hang-up.
    const int fd = ::open(device_.constData(), O_RDWR | O_NOCTTY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) {
        // An open that fails for another reason is not taken as exclusive mode, so the terminal
        // stays.
        exclusive = errno == EBUSY;
    } else {
#ifdef TIOCGEXCL
        int on = 0;
        exclusive = ::ioctl(fd, TIOCGEXCL, &on) == 0 && on;
#endif
        ::close(fd);
    }
    if (!exclusive) return true;
    // Someone has it open this moment, too briefly to be seen as a program
    // that opened the port: ask again once it has gone.
    if (!MasterHungUp()) return false;
    // Nobody on it: the mode is no live program's.
    QByteArray device;
    const int master = NewTerminal(&device);
    if (master < 0) return true;
    // The link moves before the old master is closed, so the path does not lead to a terminal
    // already gone. If it cannot move, the old terminal and master_ stay in use.
    if (!PointLink(device)) {
        ::close(master);
        return true;
    }
    ::close(master_);
    master_ = master;
    device_ = device;
    Say("renewed " + link_.toStdString() + " -> " + device_.toStdString() +
        " (the last program left exclusive mode on)");
    return true;
}

void Simulator::Stop() {
    char target[256] = {};
    // readlink writes no terminating zero, so its result gives the length. The link is removed
    // only while it still leads to our device: another simulator may have pointed it elsewhere.
    const ssize_t n = ::readlink(link_.constData(), target, sizeof target - 1);
    if (n > 0 && device_ == QByteArray(target, int(n))) ::unlink(link_.constData());
    if (master_ >= 0) ::close(master_);
    master_ = -1;
}

// "sent" sums the intact packets of types 0 to 7; damaged and unreadable ones stand apart. Garbage
// is counted when queued, but bytes and packets when written, so the figures can differ while the
// queue holds something.
std::string Simulator::Counts() const {
    unsigned long long total = 0;
    for (unsigned long long s : sent_)
        total += s;
    std::ostringstream o;
    o << "sent=" << total;
    for (int t = 0; t < 8; ++t)
        o << " t" << t << "=" << sent_[t];
    o << " damaged=" << damaged_ << " unreadable=" << unreadable_ << " garbage=" << garbageBytes_
      << " bytes=" << bytes_ << " dropped=" << dropped_ << " frames=" << frames_
      << " cycles=" << cycle_ << " alarms=" << det_.Alarms();
    return o.str();
}

// Callers first raise lineFree_ to the start time, or the bytes would be stamped in the past. Only
// the last byte carries the tag: a 4-byte packet of type 2 gets -1, -1, -1, 2, with its bytes due
// 1, 2, 3 and 4 byte times after lineFree_.
void Simulator::PushBytes(const uint8_t* b, int n, int lastTag) {
    for (int i = 0; i < n; ++i) {
        lineFree_ += kByteTime;
        queue_.push_back({b[i], lineFree_, i == n - 1 ? lastTag : -1});
    }
}

void Simulator::SetReplay(std::string name, std::unique_ptr<sim::ReplayFile> file,
                          std::unique_ptr<sim::ReplayPlayer> player, double speed, bool loop) {
    replay_ = true;
    replayName_ = std::move(name);
    replayFile_ = std::move(file);
    player_ = std::move(player);
    // Used only for the status line and the gap between rounds; GenerateReplay takes the player's
    // times as they are.
    speed_ = speed;
    loop_ = loop;
}

void Simulator::Greet(bool console) {
    if (replay_) Say(ReplayStatus());
    if (!console) return;
    Say(replay_ ? "console: help lists the commands; silent pauses the replay, talk resumes it, "
                  "quit ends it"
                : "console: help lists the commands. To see the pages react: walk (a walk test "
                  "on the Settings page), align (the units aligned again, on the Calibration "
                  "page after F2), set dis 3 (a low-power warning; set dis auto ends it); quit "
                  "ends the simulator");
}

std::string Simulator::ReplayStatus() const {
    std::ostringstream o;
    const sim::ReplayLog& lines = player_->Counts();
    o << "replay " << replayName_ << ": " << player_->Candidates() << " candidates over "
      << player_->Length() << " s at speed " << speed_ << ", byte " << player_->Position() << " of "
      << player_->Bytes() << ", loop " << loops_ + 1 << ", unreadable lines " << lines.unreadable;
    if (lines.unreadable) o << " (first at line " << lines.firstUnreadable << ")";
    if (player_->Breaks()) o << ", breaks " << player_->Breaks();
    return o.str();
}

// Three times hold the progress: replayStart_ below 0 means not begun, pausedAt_ from 0 up means
// paused, doneAt_ from 0 up means finished. Once begun, the stream runs on even if the program
// leaves, and its bytes then count as dropped.
void Simulator::GenerateReplay(double now) {
    if (replayStart_ < 0) {
        // From the first time a program holds the port, once it has settled
        // its side of the line.
        if (!client_) return;
        replayStart_ = now + 0.2;
    }
    if (silent_) {
        if (pausedAt_ < 0) pausedAt_ = now;
        return;
    }
    if (pausedAt_ >= 0) {
        // Shifting the start by the length of the pause resumes the stream where it stopped. With
        // a start at 10, a pause at 14 and a resume at 20, the start becomes 16, so the byte of
        // second 5 is due at 21.
        replayStart_ += now - pausedAt_;
        pausedAt_ = -1;
    }
    if (doneAt_ >= 0) {
        // Time for the program to read the last bytes before the line goes.
        if (now - doneAt_ > 1.0) gStop = 1;
        return;
    }
    const sim::ReplayByte* b;
    // Bytes are queued up to 2 ms early, but Emit still holds each one until its own time.
    while ((b = player_->Peek()) && replayStart_ + b->done <= now + 0.002) {
        lineFree_ = replayStart_ + b->done;
        queue_.push_back({b->byte, lineFree_, b->tag});
        if (b->tag >= 0) ++replayed_;
        player_->Next();
    }
    // A null b means the player has no more bytes. The queue must drain too before the next round
    // or the final report.
    if (b || !queue_.empty()) return;
    if (loop_ && player_->Error().empty() && player_->Restart()) {
        // The next round a packet's interval after the last one.
        const double gap =
            std::max(kByteTime / speed_, player_->Length() / double(player_->Candidates()));
        replayStart_ += player_->Length() + gap;
        ++loops_;
        return;
    }
    // Starts the one-second wait above and keeps this report from being made twice. replayed_
    // covers all rounds.
    doneAt_ = now;
    if (!player_->Error().empty())
        Say("replay stopped: " + replayName_ + ": " + player_->Error() + "; " +
            std::to_string(replayed_) + " candidates sent");
    const sim::ReplayLog& lines = player_->Counts();
    Say("replay done: " + std::to_string(replayed_) + " candidates sent, unreadable lines " +
        std::to_string(lines.unreadable) +
        (lines.unreadable ? " (first at line " + std::to_string(lines.firstUnreadable) + ")"
                          : std::string()));
}

void Simulator::Generate(double now) {
    if (replay_) {
        GenerateReplay(now);
        return;
    }
    if (silent_) {
        // Moves along with the clock, so that no backlog is due when the detector talks again.
        nextPacket_ = std::max(nextPacket_, now);
        return;
    }
    // Keep just the next packet ahead: a setting changes the very next one.
    while (queue_.size() < 4) {
        // A packet starts when its interval is over and the line is free, whichever comes later.
        // One that is up to 0.25 s late keeps its due time, and the next is counted from that, so
        // short delays are caught up and the rate holds.
        double start = std::max(nextPacket_, lineFree_);
        if (start > now) return;
        if (now - start > 0.25) start = now; // we were stopped: no flood of old packets
        lineFree_ = std::max(lineFree_, start);

        if (Garbage(garbagePct_)) {
            uint8_t junk[3];
            const int n = std::uniform_int_distribution<>(1, 3)(rng_);
            for (int i = 0; i < n; ++i)
                junk[i] = uint8_t(std::uniform_int_distribution<>(1, 255)(rng_));
            PushBytes(junk, n, -1);
            garbageBytes_ += unsigned(n);
        }

        // types_ must not be empty: it is indexed here and its size is the divisor below. A cycle
        // is counted each time the first type of the list comes up.
        const unsigned type = types_[typeIndex_];
        if (typeIndex_ == 0) ++cycle_;
        typeIndex_ = (typeIndex_ + 1) % types_.size();
        uint8_t p[4];
        det_.MakePacket(type, start - t0_, p);
        int tag = int(type);
        if (Garbage(damagePct_)) {
            // Adding 1 to 255 modulo 256 cannot give the old value back: 200 + 100 becomes 44.
            p[3] = uint8_t(p[3] + std::uniform_int_distribution<>(1, 255)(rng_));
            tag = 8;
        } else if (p[3] == 0) {
            tag = 9; // a detector can form it, but no receiver accepts it
        }
        PushBytes(p, 4, tag);

        // rate_ counts whole cycles: 117 a second with 7 types ask for 819 packets a second, one
        // every 1.22 ms. kLinePacketRate is the ceiling, and the rate used when rate_ is 0.
        const double perSecond = rate_ > 0 ? rate_ * double(types_.size()) : kLinePacketRate;
        nextPacket_ = start + 1.0 / std::min(perSecond, kLinePacketRate);

        const unsigned st = det_.ReportedState(start - t0_);
        // Looked at after type 2 packets only, so no state line appears while type 2 is left out
        // of types_. lastState_ starts at 0, so a first state of 0 is not announced.
        if (type == 2 && st != lastState_) {
            lastState_ = st;
            Say("state " + std::to_string(st));
        }
    }
}

// Takes n bytes off the queue whether or not they could be written, because a real line does not
// wait for its listener. n must not exceed the queue; a piece over 64 bytes is cut, and Emit deals
// with the rest on its next turn.
void Simulator::WriteOut(int n) {
    uint8_t buf[64];
    n = std::min(n, int(sizeof buf));
    for (int i = 0; i < n; ++i)
        buf[i] = queue_[size_t(i)].byte;
    ssize_t w = -1;
    if (client_) {
        do {
            w = ::write(master_, buf, size_t(n));
        } while (w < 0 && errno == EINTR);
    }
    const int written = w > 0 ? int(w) : 0;
    // A packet counts by its last byte alone. If 3 of 4 bytes are written, bytes_ grows by 3 and
    // dropped_ by 1, and the packet is not counted as sent.
    for (int i = 0; i < n; ++i) {
        const Out& o = queue_.front();
        if (i < written) {
            ++bytes_;
            if (o.tag >= 0 && o.tag < 8) ++sent_[o.tag];
            if (o.tag == 8) ++damaged_;
            if (o.tag == 9) ++unreadable_;
        } else {
            ++dropped_; // nobody listening, or the listener's buffer is full
        }
        queue_.pop_front();
    }
}

void Simulator::Emit(double now) {
    for (;;) {
        size_t ready = 0;
        // The queue is in order of time, so the first byte not yet due ends the count.
        while (ready < queue_.size() && queue_[ready].done <= now)
            ++ready;
        if (ready == 0) return;
        // A whole piece, or what is left when the line falls idle (an
        // adapter hands over its last bytes after a short wait, too).
        if (ready >= chunk_) {
            WriteOut(int(chunk_));
            // A new size is drawn after each full piece. With chunk_ 5 and 7 bytes ready, 5 go
            // out; if 3 is drawn next, the other 2 wait for a third byte, or go at once if nothing
            // else is queued.
            chunk_ = chunkMax_ <= 1
                         ? 1
                         : unsigned(std::uniform_int_distribution<>(1, int(chunkMax_))(rng_));
        } else if (ready == queue_.size()) {
            WriteOut(int(ready));
        } else {
            return;
        }
    }
}

void Simulator::CheckClient() {
    pollfd p{master_, POLLIN, 0};
    const bool hup = ::poll(&p, 1, 0) >= 0 && (p.revents & POLLHUP);
    // A program that writes and closes at once (a frame sent just before the
    // port closes) leaves its bytes readable after the hang-up: take them first.
    if (hup && (p.revents & POLLIN)) ReadFrames(Mono());
    // client_ is the opposite of hup while nothing has changed, so equal values mean that a
    // program has just come or gone.
    if (hup == client_) {
        client_ = !hup;
        Say(client_ ? "client open" : "client closed");
        exclusiveCheck_ = !client_;
    }
    // Stays set, and is tried again on each pass, until the renewal gives a definite answer.
    if (exclusiveCheck_) exclusiveCheck_ = !RenewIfLeftExclusive();
}

void Simulator::HandleFrameEvents(const std::vector<sim::FrameEvent>& ev, double now) {
    for (const sim::FrameEvent& e : ev) {
        std::string what;
        std::string name =
            e.kind == sim::FrameEvent::Stray ? std::string() : " " + e.cmd.Describe();
        switch (e.kind) {
        case sim::FrameEvent::Accepted:
            ++frames_;
            // An ignored command still counts in frames_, but the detector's fields stay as they
            // are.
            what = ignore_ ? "ignored" : det_.Apply(e.cmd, now - t0_);
            break;
        case sim::FrameEvent::FirstCopy:
            what = "first copy, waiting for the repeat";
            break;
        case sim::FrameEvent::BadCheck: {
            char s[48];
            // The sum wraps at 7 bits: 45 and C0 add up to 105 in hex, which leaves 05 and gives
            // 85 as the expected byte.
            std::snprintf(s, sizeof s, "bad check byte (expected %02X)",
                          sim::Command::CheckByte(e.cmd.b0, e.cmd.b1));
            what = s;
            break;
        }
        case sim::FrameEvent::Incomplete:
            what = "incomplete frame dropped";
            // A single byte is not enough for a command, so its description is left out.
            if (e.bytes.size() < 2) name.clear();
            break;
        case sim::FrameEvent::Stray:
            what = "stray byte";
            break;
        }
        Say("rx " + Hex(e.bytes) + name + " cycle=" + std::to_string(cycle_) + ": " + what);
    }
}

void Simulator::ReadFrames(double now) {
    uint8_t buf[256];
    for (;;) {
        // Ends when the non-blocking read finds nothing more, or fails because no program holds
        // the port.
        const ssize_t n = ::read(master_, buf, sizeof buf);
        if (n <= 0) break;
        for (ssize_t i = 0; i < n; ++i) {
            // Set again for each byte: a command applied in the middle of this buffer may change
            // cs, and the next byte must be framed by the new value.
            parser_.SetCs(det_.Get("cs"));
            HandleFrameEvents(parser_.Feed(buf[i], now), now);
        }
    }
}

void Simulator::ReadStdin() {
    char buf[1024];
    const ssize_t n = ::read(STDIN_FILENO, buf, sizeof buf);
    // End of input or a real error closes the console; EAGAIN and EINTR only mean that there is
    // nothing to read now.
    if (n == 0 || (n < 0 && errno != EAGAIN && errno != EINTR)) {
        stdinOpen_ = false; // keeps running without a console
        return;
    }
    if (n < 0) return;
    if (gConsole.active) {
        std::string screen;
        const std::vector<std::string> lines = gConsole.editor.Feed(buf, size_t(n), screen);
        Print(screen);
        for (const std::string& line : lines)
            Command(line);
        Print(gConsole.editor.Redraw());
        return;
    }
    stdinBuf_.append(buf, size_t(n));
    size_t nl;
    // One read may bring several lines or part of one; a part waits in stdinBuf_ for its newline.
    while ((nl = stdinBuf_.find('\n')) != std::string::npos) {
        const std::string line = stdinBuf_.substr(0, nl);
        stdinBuf_.erase(0, nl + 1);
        Command(line);
    }
}

// Returns whether the command was obeyed. echo silences only the ok and error replies; status,
// stats and help print regardless.
bool Simulator::Command(const std::string& line, bool echo) {
    const sim::ConsoleCommand c = sim::ParseCommand(line);
    using Op = sim::ConsoleCommand::Op;
    const std::vector<std::string>& w = c.words;
    auto ok = [&](const std::string& what) {
        if (echo) Say("ok " + what);
        return true;
    };
    const double now = Mono() - t0_;
    // A replay sends what the log holds: the model's commands have nothing to act on.
    const bool model = c.op != Op::Status && c.op != Op::Stats && c.op != Op::Help &&
                       c.op != Op::Quit && c.op != Op::Silent && c.op != Op::Ignore;
    // Empty and bad lines pass, to get their usual answer below. The list above names the commands
    // a replay allows, so a new one is refused during a replay unless added there.
    if (replay_ && c.op != Op::Empty && c.op != Op::Bad && model) {
        if (echo) Say("error: " + line + " (not during a replay; try: help)");
        return false;
    }

    switch (c.op) {
    case Op::Empty:
        return true;
    case Op::Bad:
        break;
    case Op::SetField:
        det_.Set(c.name, c.value);
        if (c.name == "cs") parser_.SetCs(det_.Get("cs"));
        // Reports the value read back from the detector, not the one typed.
        return ok(c.name + "=" + std::to_string(det_.Get(c.name)));
    case Op::ReleaseField:
        det_.Release(c.name);
        return ok(c.name + " auto");
    case Op::SetWord:
        det_.ForceWord(c.value, uint16_t(c.word));
        return ok(w[1] + "=" + std::to_string(c.word));
    case Op::ReleaseWord:
        det_.ReleaseWord(c.value);
        return ok(w[1] + " auto");
    case Op::Silent:
        silent_ = c.on;
        // Cleared on going silent, so that Run prints the counts once the queue has drained;
        // talking again cancels that report.
        silentReported_ = !silent_;
        return ok(silent_ ? "silent" : "talking");
    case Op::Ignore:
        ignore_ = c.on;
        return ok(ignore_ ? "ignoring commands" : "obeying commands");
    case Op::Damage:
        damagePct_ = std::clamp(c.number, 0.0, 100.0);
        return ok("damage " + std::to_string(damagePct_));
    case Op::GarbageBurst: {
        std::vector<uint8_t> junk(std::min(c.value, 4096u));
        for (uint8_t& b : junk)
            b = uint8_t(std::uniform_int_distribution<>(1, 255)(rng_));
        // Queue times are absolute, hence Mono() and not now, which counts from t0_. Starting
        // after lineFree_ puts the burst behind the bytes already queued.
        lineFree_ = std::max(lineFree_, Mono());
        PushBytes(junk.data(), int(junk.size()), -1);
        garbageBytes_ += junk.size();
        return ok("garbage burst " + std::to_string(junk.size()));
    }
    case Op::Garbage:
        garbagePct_ = std::clamp(c.number, 0.0, 100.0);
        return ok("garbage " + std::to_string(garbagePct_));
    case Op::Rate:
        rate_ = c.number;
        return ok("rate " + (rate_ > 0 ? w[1] : std::string("max")));
    case Op::Chunk:
        chunkMax_ = c.value;
        // Drops the size drawn under the old limit; the next one is drawn after the next write.
        chunk_ = 1;
        return ok("chunk " + w[1]);
    case Op::Types:
        types_ = c.types;
        // The old index could lie beyond the end of a shorter list.
        typeIndex_ = 0;
        return ok("types " + w[1]);
    case Op::Type0:
        // Removed first, so that switching it on twice leaves a single 0: 1, 2, 3 becomes 1, 2, 3,
        // 0 both times.
        types_.erase(std::remove(types_.begin(), types_.end(), 0u), types_.end());
        if (c.on) types_.push_back(0);
        typeIndex_ = 0;
        return ok("type0 " + w[1]);
    case Op::Walk:
        det_.StartWalk(now, c.number, c.number2,
                       c.name == "crawl" ? sim::Detector::Posture::Crawl
                                         : sim::Detector::Posture::Upright);
        return ok("walk " + std::to_string(c.number) + " s " + std::to_string(c.number2) + " % " +
                  c.name);
    case Op::Align:
        det_.RestartAlignment(now);
        return ok("align");
    case Op::Noise:
        det_.SetNoise(c.number);
        return ok("noise " + w[1]);
    case Op::Status:
        if (replay_)
            Say(ReplayStatus());
        else
            Say(det_.Status(now));
        return true;
    case Op::Stats:
        Say("stats " + Counts());
        return true;
    case Op::Help:
        SayText(kCommandHelp);
        return true;
    case Op::Quit:
        // Run sees this at the top of its next pass, then prints the counts and cleans up.
        gStop = 1;
        return ok("quit");
    }
    if (echo) Say("error: " + line + " (try: help)");
    return false;
}

// Runs for the given seconds, or until gStop is set if seconds is 0 or less.
int Simulator::Run(double seconds) {
    t0_ = Mono();
    lineFree_ = nextPacket_ = t0_;
    // Given back at the end: a terminal's flags are its shell's too.
    const int stdinFlags = ::fcntl(STDIN_FILENO, F_GETFL);
    if (stdinFlags >= 0) ::fcntl(STDIN_FILENO, F_SETFL, stdinFlags | O_NONBLOCK);
    const double end = seconds > 0 ? t0_ + seconds : 0;
    while (!gStop) {
        double now = Mono();
        if (end > 0 && now >= end) break;
        CheckClient();
        Generate(now);
        Emit(now);
        // Called on each pass because a broken-off frame brings no further byte that would end it.
        HandleFrameEvents(parser_.Idle(now), now);
        // Waits for the queue to empty, so that the counts include the last bytes sent.
        if (silent_ && queue_.empty() && !silentReported_) {
            silentReported_ = true;
            Say("silent " + Counts());
        }

        // Sleep until the next byte is due (or a command arrives).
        double wake = now + (client_ ? 0.05 : 0.002);
        if (!queue_.empty()) {
            // Wakes for the byte that completes the piece, or for the last one queued: with chunk_
            // 5 and 3 bytes queued, k is 2.
            const size_t k = std::min<size_t>(chunk_, queue_.size()) - 1;
            wake = std::min(wake, queue_[k].done);
        } else if (replay_) {
            // Nothing is due before the replay has begun or while it is paused, so only the upper
            // bound on the sleep applies.
            const sim::ReplayByte* b = replayStart_ >= 0 && !silent_ ? player_->Peek() : nullptr;
            if (b) wake = std::min(wake, replayStart_ + b->done);
        } else if (!silent_) {
            wake = std::min(wake, std::max(nextPacket_, lineFree_));
        }
        if (end > 0) wake = std::min(wake, end);
        pollfd fds[2];
        nfds_t nf = 0;
        if (stdinOpen_) fds[nf++] = {STDIN_FILENO, POLLIN, 0};
        const nfds_t masterAt = nf;
        // Left out while no program is there: the hang-up would end every wait at once and the
        // loop would spin. The 2 ms bound on the sleep lets CheckClient notice an opened port
        // soon.
        if (client_) fds[nf++] = {master_, POLLIN, 0};
        const double dt = std::max(0.0, wake - Mono());
        // Split into seconds and nanoseconds, 0.05 into 0 and 50000000; the whole milliseconds of
        // poll would be too coarse for packets 1.22 ms apart.
        timespec ts{time_t(dt), long((dt - double(time_t(dt))) * 1e9)};
        // A signal makes this return -1, and the loop goes on to test gStop.
        if (::ppoll(fds, nf, &ts, nullptr) > 0) {
            if (stdinOpen_ && (fds[0].revents & (POLLIN | POLLHUP | POLLERR))) ReadStdin();
            if (client_ && (fds[masterAt].revents & POLLIN)) ReadFrames(Mono());
        }
    }
    Say("stats " + Counts());
    Stop();
    if (stdinFlags >= 0) ::fcntl(STDIN_FILENO, F_SETFL, stdinFlags);
    StopConsole();
    return 0;
}

} // namespace sim
