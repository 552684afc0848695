/*
 * Turns a port name into scheme, host and port, then runs the stream to that address without
 * blocking its caller. Open drops any former connection and starts a new one; each Read or Write
 * first moves a connect under way one step on, then sends bytes still owed, then handles its own
 * data. On an rfc2217 line received bytes pass through the telnet filter, and its replies join the
 * same queue as escaped outgoing data, so the far side gets everything in the order it was queued.
 * Time limits are checked only inside these calls, so a connect under way needs regular reads or
 * writes.
 */
#include "NetLine.h"
#include "NetSocket.h"
#include <QCoreApplication>
#include <QElapsedTimer>

NetScheme NetSchemeOf(const QString& name) {
    const QString n = name.trimmed();
    if (n.startsWith(QLatin1String("tcp://"), Qt::CaseInsensitive)) return NetScheme::Raw;
    if (n.startsWith(QLatin1String("rfc2217://"), Qt::CaseInsensitive)) return NetScheme::Rfc2217;
    return NetScheme::None;
}

// On failure `scheme`, and often `host`, are already filled in: only an empty `error` marks the
// result as usable.
NetAddress ParseNetAddress(const QString& name) {
    NetAddress a;
    a.scheme = NetSchemeOf(name);
    if (a.scheme == NetScheme::None) {
        a.error =
            QCoreApplication::translate("NetLine", "it starts with neither tcp:// nor rfc2217://");
        return a;
    }
    const QString n = name.trimmed();
    // `rest` is a view into `n`, so `n` has to stay alive and unchanged while it is used.
    const QStringView rest = QStringView(n).mid(n.indexOf(QLatin1String("://")) + 3);
    qsizetype colon;
    if (rest.startsWith(QLatin1Char('['))) {
        const qsizetype close = rest.indexOf(QLatin1Char(']'));
        if (close < 0) {
            a.error = QCoreApplication::translate("NetLine", "the IPv6 address has no closing ]");
            return a;
        }
        // For "[::1]:4001" the bracket closes at 4, the host is "::1" and the colon is looked for
        // at 5. Anything but a colon there counts as a missing port.
        a.host = rest.mid(1, close - 1).toString();
        colon = close + 1;
        if (colon >= rest.size() || rest.at(colon) != QLatin1Char(':')) colon = -1;
    } else {
        colon = rest.lastIndexOf(QLatin1Char(':'));
        a.host = rest.left(colon < 0 ? rest.size() : colon).toString();
    }
    if (a.host.isEmpty()) {
        a.error = QCoreApplication::translate("NetLine", "the host is missing");
        return a;
    }
    for (const QChar c : std::as_const(a.host))
        if (c.isSpace() || c == QLatin1Char('/') || c == QLatin1Char('@')) {
            a.error =
                QCoreApplication::translate("NetLine", "the host \"%1\" is no name or address")
                    .arg(a.host);
            return a;
        }
    if (colon < 0) {
        a.error = QCoreApplication::translate("NetLine", "the TCP port is missing (HOST:PORT)");
        return a;
    }
    const QStringView portText = rest.mid(colon + 1);
    // Only ASCII digits pass, because toInt() alone would also take a sign or spaces.
    bool ok = !portText.isEmpty();
    for (const QChar c : portText)
        ok = ok && c >= QLatin1Char('0') && c <= QLatin1Char('9');
    // Five digits at most keep the number well inside an int; 99999 then fails the range check. 0
    // stands for unusable text, so all bad ports share one message.
    const int port = ok && portText.size() <= 5 ? portText.toInt() : 0;
    if (port < 1 || port > 65535) {
        a.error = QCoreApplication::translate("NetLine",
                                              "the TCP port \"%1\" is not a number from 1 to 65535")
                      .arg(portText.toString());
        return a;
    }
    a.port = port;
    return a;
}

// --- telnet / RFC 2217 ---

TelnetLayer::TelnetLayer(uint32_t baud) : baud_(baud) {}

void TelnetLayer::Say(uint8_t verb, uint8_t option) {
    const char bytes[3] = {char(IAC), char(verb), char(option)};
    pending_.append(bytes, 3);
}

// Marks each offer and request as made, so that the far side's agreement is not answered a second
// time.
QByteArray TelnetLayer::Greeting() {
    for (const uint8_t o : {kComPort, kBinary, kSuppressGoAhead}) {
        Say(WILL, o);
        willSent_[o] = true;
    }
    for (const uint8_t o : {kBinary, kSuppressGoAhead}) {
        Say(DO, o);
        doSent_[o] = true;
    }
    return TakePending();
}

QByteArray TelnetLayer::LineSettings(uint32_t baud) {
    QByteArray out;
    const auto command = [&out](uint8_t code, QByteArray value) {
        out.append(char(IAC)).append(char(SB)).append(char(kComPort)).append(char(code));
        // Only the value is doubled; the IAC bytes that frame the command must stay single. Data
        // size 8 goes out as FF FA 2C 02 08 FF F0.
        out.append(value.replace(QByteArray(1, char(IAC)), QByteArray(2, char(IAC))));
        out.append(char(IAC)).append(char(SE));
    };
    // The rate travels as four bytes, highest first: 57600 is 00 00 E1 00.
    QByteArray rate(4, 0);
    for (int i = 0; i < 4; ++i)
        rate[i] = char((baud >> (24 - 8 * i)) & 0xFF);
    command(kSetBaudRate, rate);
    command(kSetDataSize, QByteArray(1, char(8)));
    command(kSetParity, QByteArray(1, char(kParityNone)));
    command(kSetStopSize, QByteArray(1, char(kStopOne)));
    return out;
}

QByteArray TelnetLayer::Escape(const uint8_t* bytes, int length) {
    QByteArray out;
    out.reserve(length + 4);
    for (int i = 0; i < length; ++i) {
        out.append(char(bytes[i]));
        if (bytes[i] == IAC) out.append(char(IAC));
    }
    return out;
}

void TelnetLayer::Negotiate(uint8_t verb, uint8_t option) {
    const bool wanted = option == kBinary || option == kSuppressGoAhead || option == kComPort;
    switch (verb) {
    case DO:
        // Agreed to (or asked for) once; repeating an answer would loop.
        if (!wanted) {
            Say(WONT, option);
        } else if (!willSent_[option]) {
            Say(WILL, option);
            willSent_[option] = true;
        }
        // Stands apart from the chain above because Greeting() has already marked the option as
        // offered: the server's DO then needs no WILL, but it is the signal that the settings may
        // go. A repeated DO does not send them again.
        if (option == kComPort && !settingsSent_) {
            pending_.append(LineSettings(baud_));
            settingsSent_ = true;
        }
        break;
    case WILL:
        if (option == kComPort) break; // the server's side of the option: nothing to ask
        if (!wanted) {
            Say(DONT, option);
        } else if (!doSent_[option]) {
            Say(DO, option);
            doSent_[option] = true;
        }
        break;
    case DONT:
        // A refusal is confirmed only if the option was on offer; clearing the mark lets a later
        // DO be answered with WILL again.
        if (willSent_[option]) {
            Say(WONT, option);
            willSent_[option] = false;
        }
        break;
    case WONT:
        if (doSent_[option]) {
            Say(DONT, option);
            doSent_[option] = false;
        }
        break;
    default:
        break;
    }
}

// `state_` and `verb_` outlive the call, so a sequence may break off at any byte. FF FD at the end
// of one read and 2C at the start of the next still make one DO for option 44.
int TelnetLayer::Receive(const uint8_t* in, int length, uint8_t* out) {
    int n = 0;
    for (int i = 0; i < length; ++i) {
        const uint8_t b = in[i];
        switch (state_) {
        case State::Data:
            if (b == IAC)
                state_ = State::Iac;
            else
                out[n++] = b;
            break;
        case State::Iac:
            if (b == IAC) {
                out[n++] = IAC;
                state_ = State::Data;
            } else if (b == SB) {
                state_ = State::Sub;
            } else if (b >= WILL) {
                // IAC and SB were dealt with above, so only 251 to 254 get here: WILL, WONT, DO
                // and DONT, each followed by an option byte.
                verb_ = b;
                state_ = State::Verb;
            } else {
                state_ = State::Data; // NOP, GA and the other two-byte commands
            }
            break;
        case State::Verb:
            Negotiate(verb_, b);
            state_ = State::Data;
            break;
        case State::Sub: // the server's com port replies and notifications
            if (b == IAC) state_ = State::SubIac;
            break;
        case State::SubIac:
            // Only IAC SE ends the block; a doubled IAC is part of its content and leads back into
            // it.
            state_ = b == SE ? State::Data : State::Sub;
            break;
        }
    }
    return n;
}

QByteArray TelnetLayer::TakePending() {
    QByteArray out;
    // The swap leaves the queue empty, so each reply is handed out once.
    out.swap(pending_);
    return out;
}

// --- the connection ---

struct NetLine::Socket {
    NetSocket socket;
    bool telnet = false;
    TelnetLayer layer;
    QByteArray pending; // bytes owed to the stream that the system has not taken yet
    // Started by Open and not restarted after the name lookup: lookup and connect share one limit.
    QElapsedTimer since;

    // Also serves Open as a reset, with an empty check. Owed bytes are dropped so that none of
    // them reach the next connection.
    Check Fail(const Check& c) {
        socket.Close();
        pending.clear();
        return c;
    }
    Check Advance(int waitMs);
    bool Ready(Check* lost);
    bool Flush(Check* lost);
};

NetLine::Check NetLine::Socket::Advance(int waitMs) {
    using Phase = NetSocket::Phase;
    // Leaving early once connected keeps the greeting from being queued twice.
    if (socket.phase() == Phase::Closed || socket.phase() == Phase::Connected) return {};
    const Check c = socket.Advance(waitMs);
    if (c.failure != PortFailure::None) return Fail(c);
    switch (socket.phase()) {
    case Phase::Connected:
        // Queued before Ready() first reports true, so the greeting goes out ahead of any data.
        if (telnet) pending = layer.Greeting();
        break;
    case Phase::Resolving:
        if (since.elapsed() > NetLine::kConnectLimitMs)
            return Fail({PortFailure::NoHost, QCoreApplication::translate(
                                                  "NetLine", "no answer from the name service")});
        break;
    case Phase::Connecting:
        if (since.elapsed() > NetLine::kConnectLimitMs)
            return Fail({PortFailure::Refused,
                         QCoreApplication::translate("NetLine", "no answer within %1 s")
                             .arg(NetLine::kConnectLimitMs / 1000)});
        break;
    case Phase::Closed:
        break;
    }
    return {};
}

// Before a read or a write: a connect under way taken a step further. True
// once connected; a connect that failed sets `*lost` to its failure.
bool NetLine::Socket::Ready(Check* lost) {
    // A closed line leaves `*lost` untouched: the caller sees 0 bytes and no new failure.
    if (socket.phase() == NetSocket::Phase::Closed) return false;
    const Check c = Advance(0);
    if (c.failure != PortFailure::None) {
        *lost = c;
        return false;
    }
    return socket.phase() == NetSocket::Phase::Connected;
}

// False means either that the system takes no more for now or that the connection broke; only
// `lost->failure` tells them apart.
bool NetLine::Socket::Flush(Check* lost) {
    while (!pending.isEmpty()) {
        const int n = socket.Send(pending.constData(), int(pending.size()), lost);
        if (n <= 0) return false;
        // A partial send removes just what was taken: of 10 bytes with 4 sent, the last 6 stay
        // first in line.
        pending.remove(0, qsizetype(n));
    }
    return true;
}

NetLine::NetLine() : s_(new Socket) {}

NetLine::~NetLine() = default;

// An empty check does not mean connected: the connect may still be under way, which Connected()
// tells.
NetLine::Check NetLine::Open(const NetAddress& address, uint32_t baud) {
    Socket& s = *s_;
    s.Fail({});
    s.telnet = address.scheme == NetScheme::Rfc2217;
    // A fresh layer forgets the options agreed and any half-read sequence of the former
    // connection.
    s.layer = TelnetLayer(baud);
    s.since.start();
    const Check c = s.socket.Start(address);
    if (c.failure != PortFailure::None) return s.Fail(c);
    return s.Advance(kOpenWaitMs);
}

bool NetLine::Connected() const {
    return s_->socket.phase() == NetSocket::Phase::Connected;
}

int NetLine::Read(uint8_t* buf, int capacity, Check* lost) {
    Socket& s = *s_;
    if (!s.Ready(lost)) return 0;
    // Bytes that merely have to wait do not hold up reading; only a real failure does.
    if (!s.Flush(lost) && lost->failure != PortFailure::None) return 0;
    const int n = s.socket.Receive(buf, capacity, lost);
    if (n < 0 && lost->detail.isEmpty())
        lost->detail = QCoreApplication::translate("NetLine", "the server closed the connection");
    if (n <= 0) return 0;
    if (!s.telnet) return n;
    // Data never outgrows what was received: filtered in place.
    const int data = s.layer.Receive(buf, n, buf);
    // Appended, not assigned: the rest of an earlier frame may still be waiting and must go first.
    s.pending.append(s.layer.TakePending());
    s.Flush(lost);
    return data;
}

// `*lost` must come in without a failure, since an old one would make a write that was taken
// return 0.
int NetLine::Write(const uint8_t* bytes, int length, Check* lost) {
    Socket& s = *s_;
    // Earlier bytes still owed go first; while they wait, nothing new is taken.
    if (!s.Ready(lost) || !s.Flush(lost)) return 0;
    // Flush has just emptied the queue, so assigning loses nothing.
    s.pending = s.telnet ? TelnetLayer::Escape(bytes, length)
                         : QByteArray(reinterpret_cast<const char*>(bytes), length);
    // What the system does not take now follows before anything else: a frame
    // (and a doubled 0xFF) is never cut.
    s.Flush(lost);
    // Counts the caller's bytes, not those on the wire: 01 FF 02 travels as four bytes on a telnet
    // line and returns 3, even if some still wait in the queue for the next Read or Write.
    return lost->failure != PortFailure::None ? 0 : length;
}
