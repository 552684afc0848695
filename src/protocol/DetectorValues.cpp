/*
 * Joins a packet's two bytes, high byte first, into the word of its type.
 */
#include "DetectorValues.h"

void DetectorValues::Store(unsigned type, uint8_t h, uint8_t l) {
    type &= 7u;
    if (type == 2) prev2 = word[2];
    word[type] = uint16_t((unsigned(h) << 8) | l);
}

void DetectorValues::Clear() {
    for (auto& w : word)
        w = 0;
    prev2 = 0;
}
