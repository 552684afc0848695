/*
 * Composes the traffic log's event lines. The candidate and send lines are written through LineBuf
 * into a fixed character array that cuts off what does not fit, and their length travels with them
 * because no NUL is written. A candidate's fields are decoded in a temporary DetectorValues
 * through the telemetry field table. The lines about a lost or changed detector are joined as
 * QStrings instead.
 */
#include "LogText.h"
#include "DetectorValues.h"
#include "TrafficLog.h"

#include <cstring>

QString RecvText(int count) {
    return QStringLiteral("Recv: ") + QString::number(count);
}

QString CandidateText(const uint8_t b[4]) {
    char buf[kCandidateTextMax];
    const int n = CandidateTextInto(buf, b);
    return QString::fromLatin1(buf, n);
}

namespace {

// A log line's text in fixed storage (the longest, a type-6 candidate's, is
// about 90 characters). A line per candidate at the full rate comes through
// here, so it is written without local arrays or values passed by address
// (each costs the checked builds a guarded stack slot per call), through a
// pointer, and a literal's length is known without counting it.
struct LineBuf {
    // `used` counts characters the caller has already placed in buf, so appending starts right
    // behind them.
    explicit LineBuf(char (&buf)[kCandidateTextMax], int used = 0)
        : begin(buf), out(buf + used), end(buf + sizeof buf) {}
    char* const begin;
    char* out;
    char* const end;
    int size() const { return int(out - begin); }
    void Put(char c) {
        // A full buffer drops further characters silently; out never passes end.
        if (out != end) *out++ = c;
    }
    void Put(const char* s, size_t len) {
        const size_t room = size_t(end - out);
        if (len > room) len = room;
        std::memcpy(out, s, len);
        out += len;
    }
    // Takes literals only: N counts the closing NUL, which N - 1 leaves out.
    template <size_t N> void Put(const char (&s)[N]) { Put(s, N - 1); }
    void Hex(uint8_t b) {
        static const char* const digits = "0123456789ABCDEF";
        Put(digits[b >> 4]);
        Put(digits[b & 15]);
    }
    // Finds the highest power of ten in value, then prints digits from the top: 305 stops at unit
    // 100 and gives 3, 0, 5, while 0 keeps unit 1 and prints one "0". Dividing value, rather than
    // multiplying unit for the comparison, keeps unit from overflowing on the largest values.
    void Number(unsigned value) {
        unsigned unit = 1;
        while (value / unit >= 10)
            unit *= 10;
        for (; unit; unit /= 10)
            Put(char('0' + value / unit % 10));
    }
    template <size_t N> void Field(const char (&key)[N], unsigned value) {
        Put(key);
        Number(value);
    }
};

} // namespace

int CandidateTextInto(char (&buf)[kCandidateTextMax], const uint8_t b[4]) {
    // The head's layout is fixed: each byte's digits go to their place.
    static const char kHead[] = "Inp:[00 00 00 00] chsum:";
    static const char digits[] = "0123456789ABCDEF";
    // Copies the 24 characters without the NUL. The digit pairs start at 5, 8, 11 and 14, so a
    // change to the head's wording must move the indexes below as well.
    std::memcpy(buf, kHead, sizeof kHead - 1);
    buf[5] = digits[b[0] >> 4];
    buf[6] = digits[b[0] & 15];
    buf[8] = digits[b[1] >> 4];
    buf[9] = digits[b[1] & 15];
    buf[11] = digits[b[2] >> 4];
    buf[12] = digits[b[2] & 15];
    buf[14] = digits[b[3] >> 4];
    buf[15] = digits[b[3] & 15];
    LineBuf s(buf, int(sizeof kHead - 1));
    // The cast keeps the sum modulo 256: F0 + 20 is 110 in hex, which is cut to 10 and matches a
    // check byte of 10.
    const bool ok = uint8_t(b[1] + b[2]) == b[3];
    // The type is the top three bits of the second byte: E5 >> 5 gives 7.
    const unsigned type = b[1] >> 5;
    if (ok)
        s.Put("Ok code:");
    else
        s.Put("!!!Err!!! code:");
    s.Put(char('0' + type));
    s.Put(' ');
    if (ok) {
        // Decode through the same table as the telemetry itself.
        DetectorValues v;
        // Stored in a local set, so logging a candidate does not disturb the live values, which
        // the scanner updates only after this line is written.
        v.Store(type, b[1], b[2]);
        const TelemetryTypeFields fields = FieldsOfType(type);
        for (int i = fields.first; i < fields.first + fields.count; ++i) {
            const TelemetryFieldDef& d = kTelemetryFields[i];
            if (i != fields.first) s.Put(' ');
            s.Put(d.key, d.keyLength);
            s.Put(':');
            s.Number(v.field(d.type, d.lowBit, d.width));
        }
    }
    return s.size();
}

QString SendText(const uint8_t* placed, int placedCount, int sentCount, const CommandSlot& slot) {
    char buf[kCandidateTextMax];
    LineBuf s(buf);
    s.Put("Out:[");
    for (int i = 0; i < placedCount; ++i) {
        if (i) s.Put(' ');
        s.Hex(placed[i]);
    }
    // A negative count is shown as 0; converted to unsigned, -1 would print as 4294967295.
    s.Field("] send:", unsigned(sentCount < 0 ? 0 : sentCount));
    s.Put(" bytes ");
    s.Field("code:", slot.code());
    // Each command code has its own fields; a code outside 0 to 2 gets the common part of the line
    // only.
    switch (slot.code()) {
    case 0:
        s.Field(" adr:", slot.adr());
        s.Field(" ctrl_pp_mp:", slot.ctrl_pp_mp());
        s.Field(" senspp:", slot.senspp());
        s.Field(" state:", slot.state());
        break;
    case 1:
        s.Field(" sensmp:", slot.sensmp());
        s.Field(" sensbp:", slot.sensbp());
        s.Field(" letter:", slot.letter());
        break;
    case 2:
        s.Field(" vel_min:", slot.vel_min());
        s.Field(" vel_max:", slot.vel_max());
        s.Field(" dist:", slot.dist());
        s.Field(" reg:", slot.reg());
        break;
    default:
        break;
    }
    s.Put("  ");
    return QString::fromLatin1(buf, s.size());
}

// The limits in these texts are fixed wording; the limit really applied is printed by
// HungTimesText.
QString HungText(bool inDetect) {
    return inDetect ? QStringLiteral("Hung!!! eDeviceState = EDevNone >void TfmMain::Recv()|"
                                     "if(dblPeriod>1./24/60/60*12 && eDeviceState == EDevDetect) {")
                    : QStringLiteral("Hung!!! eDeviceState = EDevNone >void TfmMain::Recv()|"
                                     "if(dblPeriod>1./24/60/60*4 && eDeviceState == EDevWork) {");
}

// Times and spans are fractions of a day, so a limit of 4 s arrives as 4/86400, about 0.0000463.
QString HungTimesText(double now, double packetTime, double period, double limit) {
    return QStringLiteral("Now()=") + TrafficLog::ShortTime(now) + QStringLiteral(" PacketTime=") +
           TrafficLog::ShortTime(packetTime) + QStringLiteral(" period=") +
           TrafficLog::ShortTime(period) + QStringLiteral(" const=") + TrafficLog::ShortTime(limit);
}

namespace {
QString IdentityFields(const DetectorIdentity& d) {
    // Each arg() fills the lowest marker left, so the calls must stay in the order of the markers.
    return QStringLiteral("dev=%1 prog=%2 letter=%3 adr=%4 cs=%5 out=%6")
        .arg(d.dev)
        .arg(d.prog)
        .arg(d.letter)
        .arg(d.adr)
        .arg(d.cs)
        .arg(d.out);
}
} // namespace

QString IdentityChangedText(const DetectorIdentity& was, const DetectorIdentity& now) {
    return QStringLiteral("New detector!!! eDeviceState = EDevNone was: ") + IdentityFields(was) +
           QStringLiteral(" now: ") + IdentityFields(now);
}
