#pragma once
// A detector report built from named fields, for the Settings page tests.
#include "DetectorValues.h"

struct Det {
    unsigned sig = 512, pp = 0, mp = 0, bp = 0;              // type 1
    unsigned aver = 512, state = 0, prev_state = 0;          // type 2 (and the one before)
    unsigned sensmp = 0, ctrl_pp_mp = 0, senspp = 0;         // type 3
    unsigned dist = 2, reg = 0, sensbp = 0;                  // type 4
    unsigned vel_min = 0, vel_max = 0;                       // type 5
    unsigned dev = 0, prog = 1, letter = 0, adr = 1, cs = 1; // type 6
    unsigned pwr = 600, out = 0;                             // type 7

    DetectorValues Values() const {
        DetectorValues v;
        v.word[1] = uint16_t(sig | pp << 10 | mp << 11 | bp << 12);
        v.word[2] = uint16_t(aver | state << 10);
        v.prev2 = uint16_t(prev_state << 10);
        v.word[3] = uint16_t(sensmp | ctrl_pp_mp << 5 | senspp << 8);
        v.word[4] = uint16_t(dist | reg << 5 | sensbp << 8);
        v.word[5] = uint16_t(vel_min | vel_max << 2);
        v.word[6] = uint16_t(dev | prog << 3 | letter << 6 | adr << 8 | cs << 12);
        v.word[7] = uint16_t(pwr | out << 10);
        return v;
    }
};
