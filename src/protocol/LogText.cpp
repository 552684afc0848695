#include "LogText.h"
#include "DetectorValues.h"
#include "TrafficLog.h"

namespace {

void AppendHex(QString& s, uint8_t b) {
    static const char digits[] = "0123456789ABCDEF";
    s += QLatin1Char(digits[b >> 4]);
    s += QLatin1Char(digits[b & 15]);
}

// Digits appended in place: a line per packet at the full rate, so no
// temporary string per field.
void AppendField(QString& s, const char* key, unsigned value) {
    s += QLatin1String(key);
    char digits[10];
    int n = 0;
    do {
        digits[n++] = char('0' + value % 10);
        value /= 10;
    } while (value);
    while (n)
        s += QLatin1Char(digits[--n]);
}

} // namespace

QString RecvText(int count) {
    return QStringLiteral("Recv: ") + QString::number(count);
}

QString CandidateText(const uint8_t b[4]) {
    QString s;
    s.reserve(96);
    s += QLatin1String("Inp:[");
    for (int i = 0; i < 4; ++i) {
        if (i) s += QLatin1Char(' ');
        AppendHex(s, b[i]);
    }
    const bool ok = uint8_t(b[1] + b[2]) == b[3];
    const unsigned type = b[1] >> 5;
    s += QLatin1String(ok ? "] chsum:Ok" : "] chsum:!!!Err!!!");
    AppendField(s, " code:", type);
    s += QLatin1Char(' ');
    if (!ok) return s;

    // Decode through the same readers as the telemetry itself.
    DetectorValues v;
    v.Store(type, b[1], b[2]);
    switch (type) {
    case 1:
        AppendField(s, "sig:", v.sig());
        AppendField(s, " pp:", v.pp());
        AppendField(s, " mp:", v.mp());
        AppendField(s, " bp:", v.bp());
        break;
    case 2:
        AppendField(s, "aver:", v.aver());
        AppendField(s, " state:", v.state());
        break;
    case 3:
        AppendField(s, "sensmp:", v.sensmp());
        AppendField(s, " senspp:", v.senspp());
        AppendField(s, " ctrl_pp_mp:", v.ctrl_pp_mp());
        break;
    case 4:
        AppendField(s, "dist:", v.dist());
        AppendField(s, " reg:", v.reg());
        AppendField(s, " sensbp:", v.sensbp());
        break;
    case 5:
        AppendField(s, "vel_min:", v.vel_min());
        AppendField(s, " vel_max:", v.vel_max());
        AppendField(s, " amplif:", v.amplif());
        AppendField(s, " ref:", v.ref());
        AppendField(s, " dis:", v.dis());
        break;
    case 6:
        AppendField(s, "dev:", v.dev());
        AppendField(s, " prog:", v.prog());
        AppendField(s, " letter:", v.letter());
        AppendField(s, " adr:", v.adr());
        AppendField(s, " cs:", v.cs());
        break;
    case 7:
        AppendField(s, "pwr:", v.pwr());
        AppendField(s, " out:", v.out());
        break;
    default: // type 0 carries nothing
        break;
    }
    return s;
}

QString SendText(const uint8_t* placed, int placedCount, int sentCount, const CommandSlot& slot) {
    QString s;
    s.reserve(96);
    s += QLatin1String("Out:[");
    for (int i = 0; i < placedCount; ++i) {
        if (i) s += QLatin1Char(' ');
        AppendHex(s, placed[i]);
    }
    AppendField(s, "] send:", unsigned(sentCount < 0 ? 0 : sentCount));
    s += QLatin1String(" bytes ");
    AppendField(s, "code:", slot.code());
    switch (slot.code()) {
    case 0:
        AppendField(s, " adr:", slot.adr());
        AppendField(s, " ctrl_pp_mp:", slot.ctrl_pp_mp());
        AppendField(s, " senspp:", slot.senspp());
        AppendField(s, " state:", slot.state());
        break;
    case 1:
        AppendField(s, " sensmp:", slot.sensmp());
        AppendField(s, " sensbp:", slot.sensbp());
        AppendField(s, " letter:", slot.letter());
        break;
    case 2:
        AppendField(s, " vel_min:", slot.vel_min());
        AppendField(s, " vel_max:", slot.vel_max());
        AppendField(s, " dist:", slot.dist());
        AppendField(s, " reg:", slot.reg());
        break;
    default:
        break;
    }
    s += QLatin1String("  ");
    return s;
}

QString HungText(bool inDetect) {
    return inDetect ? QStringLiteral("Hung!!! eDeviceState = EDevNone >void TfmMain::Recv()|"
                                     "if(dblPeriod>1./24/60/60*12 && eDeviceState == EDevDetect) {")
                    : QStringLiteral("Hung!!! eDeviceState = EDevNone >void TfmMain::Recv()|"
                                     "if(dblPeriod>1./24/60/60*4 && eDeviceState == EDevWork) {");
}

QString HungTimesText(double now, double packetTime, double period, double limit) {
    return QStringLiteral("Now()=") + TrafficLog::ShortTime(now) + QStringLiteral(" PacketTime=") +
           TrafficLog::ShortTime(packetTime) + QStringLiteral(" period=") +
           TrafficLog::ShortTime(period) + QStringLiteral(" const=") + TrafficLog::ShortTime(limit);
}
