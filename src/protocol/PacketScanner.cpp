/*
 * Cuts packets out of a byte stream by looking for a zero lead byte and testing the check byte
 * three places later. Scan splits a read into chunks, and ScanChunk puts the tail kept from the
 * previous one in front of each. A valid packet is stored before its handler runs, so the handler
 * reads the new values.
 */
#include "PacketScanner.h"
#include "LogText.h"
#include "Logging.h"
#include "TrafficLog.h"
#include <algorithm>
#include <cstring>

bool PacketScanner::Scan(uint8_t* buf, int count, DetectorValues& values, TrafficLog* log,
                         const Handler& onPacket) {
    if (!buf || count <= 0) return false;
    if (log && !log->LogEnabled) log = nullptr; // build no text for a log that is off
    bool found = false;
    try {
        for (int done = 0; done < count; done += kMaxRead)
            found |= ScanChunk(buf + done, std::min(kMaxRead, count - done), values, log, onPacket);
    } catch (...) {
        std::memset(buf, 0, size_t(count));
        tailLen_ = 0;
        throw;
    }
    std::memset(buf, 0, size_t(count));
    return found;
}

bool PacketScanner::ScanChunk(const uint8_t* in, int n, DetectorValues& values, TrafficLog* log,
                              const Handler& onPacket) {
    // Room for the longest tail, three bytes, and one full chunk.
    uint8_t w[3 + kMaxRead];
    std::memcpy(w, tail_, size_t(tailLen_));
    std::memcpy(w + tailLen_, in, size_t(n));
    const int total = tailLen_ + n;
    tailLen_ = 0;

    bool found = false;
    int p = 0;
    while (p < total) {
        const void* lead = std::memchr(w + p, 0, size_t(total - p));
        if (!lead) {
            p = total;
            break;
        }
        p = int(static_cast<const uint8_t*>(lead) - w);
        if (total - p < 4) {
            // Its check byte has not arrived yet: finish it with the next read.
            tailLen_ = total - p;
            std::memcpy(tail_, w + p, size_t(tailLen_));
            break;
        }
        const uint8_t h = w[p + 1], l = w[p + 2], c = w[p + 3];
        if (log) {
            const int n = CandidateTextInto(text_, w + p);
            log->WriteLog(QLatin1String(text_, n));
        }
        // Four zero bytes would pass the sum alone, since 0 + 0 is 0; the second test turns them
        // away.
        if (uint8_t(h + l) == c && c != 0) {
            const unsigned type = h >> 5;
            values.Store(type, h, l);
            found = true;
            if (onPacket) onPacket(type);
            p += 4;
        } else {
            ++rejected_;
            qCDebug(lcProtocol, "rejected candidate 00 %02X %02X %02X (%s)", h, l, c,
                    c == 0 ? "check byte 0" : "check sum");
            // A rejected candidate may hide a real lead byte: in 00 00 21 05 26 the first try
            // fails, the next finds 21 + 05 = 26, type 1.
            ++p; // resynchronise byte by byte
        }
    }
    return found;
}
