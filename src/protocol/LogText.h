#pragma once
#include "CommandSlot.h"
#include "DetectorValues.h"
#include <QString>
#include <cstdint>

// Event texts of the traffic log, without the time stamp.

// "Recv: " and the count of a read.
QString RecvText(int count);

// "Inp:[b0 b1 b2 b3] chsum:<Ok|!!!Err!!!> code:<t> <fields>". The verdict
// compares the sum only, so 00 80 80 00 reads "Ok" though the decoder rejects it.
QString CandidateText(const uint8_t bytes[4]);
// The same text into `buf`, without a terminating NUL; gives its length. For
// the scan, which logs a line per candidate at the full rate.
constexpr int kCandidateTextMax = 160;
int CandidateTextInto(char (&buf)[kCandidateTextMax], const uint8_t bytes[4]);

// "Out:[<placed bytes>] send:<sentCount> bytes <fields of the slot>  ".
QString SendText(const uint8_t* placed, int placedCount, int sentCount, const CommandSlot& slot);

// First line of a lost detector: the 12 s limit (inDetect) or the 4 s limit.
QString HungText(bool inDetect);

// Second line: "Now()=.. PacketTime=.. period=.. const=..", all in "nn:ss.zzz".
QString HungTimesText(double now, double packetTime, double period, double limit);

// Another detector at the port: "New detector!!! eDeviceState = EDevNone
// was: dev=.. prog=.. letter=.. adr=.. cs=.. out=.. now: ..." (the fields
// that differ are the ones that tell).
QString IdentityChangedText(const DetectorIdentity& was, const DetectorIdentity& now);
