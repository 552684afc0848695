// Network ports need the sockets of Unix or Windows: elsewhere every open
// fails saying so.
#include "NetSocket.h"
#include <QCoreApplication>

struct NetSocket::System {};
NetSocket::NetSocket() : s_(new System) {}
NetSocket::~NetSocket() = default;
PortCheck NetSocket::Start(const NetAddress&) {
    return {PortFailure::Other, QCoreApplication::translate(
                                    "NetLine", "network ports are not supported on this system")};
}
PortCheck NetSocket::Advance(int) {
    return {};
}
NetSocket::Phase NetSocket::phase() const {
    return Phase::Closed;
}
int NetSocket::Send(const char*, int, PortCheck*) {
    return 0;
}
int NetSocket::Receive(uint8_t*, int, PortCheck*) {
    return 0;
}
void NetSocket::Close() {}
