#pragma once
// A detector report built from named fields, for the Settings page tests: the
// shared telemetry fields with the values these tests start from.
#include "DetectorValues.h"
#include "TestSupport.h"

struct Det : proto_test::Fields {
    unsigned prev_state = 0; // the type-2 word before this one

    Det() {
        sig = aver = 512;
        sensmp = senspp = sensbp = 0;
        dist = 2;
        reg = 0;
        vel_min = vel_max = amplif = 0;
        dev = 0;
        prog = 1;
        pwr = 600;
    }

    DetectorValues Values() const {
        DetectorValues v;
        for (unsigned t = 1; t <= 7; ++t)
            v.word[t] = uint16_t(proto_test::Payload(t, *this));
        v.prev2 = uint16_t(prev_state << 10);
        return v;
    }
};
