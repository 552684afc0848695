#include "SerialGate.h"

#include <gtest/gtest.h>

namespace {

// Names that never reach a COM port's open, each with the failure it gives.
// A network name is never taken for a COM port that does not exist: a
// malformed one says what is wrong with it (its connection: NetLineTest).
TEST(SerialGateWin, NamesThatAreNoComPortFailAsThemselves) {
    struct Case {
        const char* port;
        PortFailure failure;
        const char* text; // part of the operator's text
    };
    const Case cases[] = {
        {"", PortFailure::NoPort, ""},
        {"ttyUSB0", PortFailure::NotFound, "ttyUSB0"},
        {"COM3\n", PortFailure::BadName, ""},
        {"tcp://host", PortFailure::BadAddress, "TCP port is missing"},
        {"rfc2217://[::1:4001", PortFailure::BadAddress, "closing ]"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.port);
        SerialGate gate;
        EXPECT_FALSE(gate.OpenPort(QString::fromLatin1(c.port), 57600));
        EXPECT_FALSE(gate.IsOpen());
        EXPECT_EQ(gate.LastFailure(), c.failure);
        EXPECT_TRUE(gate.LastErrorText().contains(QLatin1String(c.text)))
            << gate.LastErrorText().toStdString();
        EXPECT_EQ(gate.ReadPort(nullptr, 0), 0);
    }
}

} // namespace
