#pragma once
// A detector behind a serial device server: "tcp://HOST:PORT" carries the
// line's bytes as they are (a server in raw mode); "rfc2217://HOST:PORT"
// speaks telnet with the com port option, so the program sets the far port to
// 57600 8N1 and 0xFF bytes travel doubled. Such a name is never a device
// path: no lock file, no terminal check, no exclusive mode.
#include "PortFailure.h"

#include <QByteArray>
#include <QString>
#include <cstdint>
#include <memory>

enum class NetScheme { None, Raw, Rfc2217 };

struct NetAddress {
    NetScheme scheme = NetScheme::None;
    QString host; // without the brackets of an IPv6 address
    int port = 0;
    QString error; // why the name is no usable address; empty when it is
};

// The scheme of a port name, case ignored; None for a device name or path.
NetScheme NetSchemeOf(const QString& name);
inline bool IsNetPortName(const QString& name) {
    return NetSchemeOf(name) != NetScheme::None;
}

// "tcp://HOST:PORT" or "rfc2217://HOST:PORT"; HOST a name, an IPv4 address
// or an IPv6 address in brackets; PORT 1..65535.
NetAddress ParseNetAddress(const QString& name);

// The telnet side of RFC 2217 as a pure byte filter. Outgoing data has each
// 0xFF doubled; incoming data has commands, option negotiation and
// subnegotiations taken out, IAC IAC turned back into 0xFF, with any sequence
// split across reads carried over. Replies the far side is owed (and the line
// settings, once it agrees to the com port option) collect for TakePending().
class TelnetLayer {
public:
    static constexpr uint8_t IAC = 255, DONT = 254, DO = 253, WONT = 252, WILL = 251, SB = 250,
                             SE = 240;
    static constexpr uint8_t kBinary = 0, kSuppressGoAhead = 3, kComPort = 44;
    // Com port option commands, client to server.
    static constexpr uint8_t kSetBaudRate = 1, kSetDataSize = 2, kSetParity = 3, kSetStopSize = 4;
    static constexpr uint8_t kParityNone = 1, kStopOne = 1;

    explicit TelnetLayer(uint32_t baud = 57600);

    // What the client says first: it will use the com port option and binary
    // data both ways.
    QByteArray Greeting();
    // Data bytes as they go on the wire.
    static QByteArray Escape(const uint8_t* bytes, int length);
    // Takes `length` received bytes; writes the data among them to `out`
    // (room for `length` bytes) and returns how many.
    int Receive(const uint8_t* in, int length, uint8_t* out);
    // Bytes owed to the far side (replies, line settings); taken by the caller.
    QByteArray TakePending();
    bool SettingsSent() const { return settingsSent_; }

    // SET-BAUDRATE, SET-DATASIZE 8, SET-PARITY NONE, SET-STOPSIZE 1.
    static QByteArray LineSettings(uint32_t baud);

private:
    enum class State { Data, Iac, Verb, Sub, SubIac };
    void Negotiate(uint8_t verb, uint8_t option);
    void Say(uint8_t verb, uint8_t option);

    uint32_t baud_;
    State state_ = State::Data;
    uint8_t verb_ = 0;
    bool settingsSent_ = false;
    // Per option: what this side has said it will do / asked the far side to do.
    bool willSent_[256] = {};
    bool doSent_[256] = {};
    QByteArray pending_;
};

// The socket to a device server. Open starts a non-blocking connect and waits
// for it a few milliseconds at most; a connect still under way then is
// finished by later reads and writes. Reads and writes never wait.
class NetLine {
public:
    NetLine();
    ~NetLine();
    NetLine(const NetLine&) = delete;
    NetLine& operator=(const NetLine&) = delete;

    using Check = PortCheck;

    // How long Open waits for the connect, and how long a connect may take in
    // all before the port counts as failed.
    static constexpr int kOpenWaitMs = 5;
    static constexpr int kConnectLimitMs = 3000;

    Check Open(const NetAddress& address, uint32_t baud);
    // True once the connect has gone through (until the line is given up).
    bool Connected() const;
    // Data that has arrived; never waits. When the connection is given up,
    // sets `*lost` to why: the failure of a connect on its way up (a name not
    // found, a connect refused or timed out), or Disconnected once it was up.
    int Read(uint8_t* buf, int capacity, Check* lost);
    // The count of data bytes taken; each goes out whole or not at all.
    // `*lost` as for Read.
    int Write(const uint8_t* bytes, int length, Check* lost);

private:
    struct Socket;
    std::unique_ptr<Socket> s_;
};
