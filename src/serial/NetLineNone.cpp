// Network ports need the POSIX sockets of Unix so far: elsewhere every open
// fails saying so.
#include "NetLine.h"
#include <QCoreApplication>

struct NetLine::Socket {};
NetLine::NetLine() : s_(new Socket) {}
NetLine::~NetLine() = default;
NetLine::Check NetLine::Open(const NetAddress&, uint32_t) {
    return {PortFailure::Other, QCoreApplication::translate(
                                    "NetLine", "network ports are not supported on this system")};
}
int NetLine::Read(uint8_t*, int, Check*) {
    return 0;
}
int NetLine::Write(const uint8_t*, int, Check*) {
    return 0;
}
