#pragma once
// The system side of a network port, one per platform (NetLineUnix.cpp,
// NetLineWin.cpp, NetLineNone.cpp): the name lookup, the non-blocking connect
// and the socket's calls. What every platform shares (the telnet layer, the
// bytes owed to the stream, the connect's time limit) is NetLine's.
#include "NetLine.h"

#include <memory>

class NetSocket {
public:
    enum class Phase { Closed, Resolving, Connecting, Connected };

    NetSocket();
    ~NetSocket();
    NetSocket(const NetSocket&) = delete;
    NetSocket& operator=(const NetSocket&) = delete;

    // Starts the lookup of the address (none for numbers) and the connect; a
    // failure closes the socket.
    PortCheck Start(const NetAddress& address);
    // A lookup or a connect under way taken a step further, waiting `waitMs`
    // at most; a failure closes the socket.
    PortCheck Advance(int waitMs);
    Phase phase() const;
    // Bytes the system took (> 0), none just now (0), or the connection
    // ended (-1, why in `*lost`).
    int Send(const char* bytes, int length, PortCheck* lost);
    // Bytes received (> 0), none just now (0), or the connection ended (-1,
    // why in `*lost`).
    int Receive(uint8_t* buf, int capacity, PortCheck* lost);
    void Close();

private:
    struct System;
    std::unique_ptr<System> s_;
};
