// The simulator's replay reader: which lines of a traffic log it takes, and
// the byte stream that gives a receiver the recorded candidates back.
#include "ReplayLog.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <array>
#include <cstdio>
#include <functional>
#include <gtest/gtest.h>
#include <random>
#include <string>
#include <sys/stat.h>
#include <vector>

using sim::MakeReplayStream;
using sim::ReadReplayLog;
using sim::ReplayPacket;

namespace {

constexpr double kByte = 10.0 / 57600.0;

using Bytes = std::array<uint8_t, 4>;

std::vector<Bytes> BytesOf(const std::vector<ReplayPacket>& packets) {
    std::vector<Bytes> v;
    for (const ReplayPacket& p : packets)
        v.push_back({p.b[0], p.b[1], p.b[2], p.b[3]});
    return v;
}

// The candidates a receiver finds in a stream: each 00 with three bytes after
// it; a valid one (sum right, check byte not 0) is taken whole, after any other
// the search goes on at the next byte.
std::vector<Bytes> Candidates(const std::vector<uint8_t>& s) {
    std::vector<Bytes> out;
    size_t p = 0;
    while (p + 4 <= s.size()) {
        if (s[p] != 0) {
            ++p;
            continue;
        }
        const Bytes c{s[p], s[p + 1], s[p + 2], s[p + 3]};
        out.push_back(c);
        p += uint8_t(c[1] + c[2]) == c[3] && c[3] != 0 ? 4 : 1;
    }
    return out;
}

std::vector<uint8_t> StreamBytes(const sim::ReplayStream& s) {
    std::vector<uint8_t> v;
    for (const sim::ReplayByte& b : s.bytes)
        v.push_back(b.byte);
    return v;
}

std::vector<ReplayPacket> Packets(const std::vector<Bytes>& bytes, double step) {
    std::vector<ReplayPacket> v;
    for (size_t i = 0; i < bytes.size(); ++i)
        v.push_back({double(i) * step, {bytes[i][0], bytes[i][1], bytes[i][2], bytes[i][3]}});
    return v;
}

} // namespace

TEST(ReplayLog, TakesCandidateLinesSkipsOtherEventsCountsWhatDoesNotAddUp) {
    const struct {
        const char* line;
        int result; // 1 a candidate, 0 skipped, -1 unreadable
    } cases[] = {
        {"14:03:27.045  Inp:[00 4A 00 4A] chsum:Ok code:2 aver:512 state:2", 1},
        {"14:03:27.045  Inp:[00 36 BC 00] chsum:!!!Err!!! code:1 ", 1},
        // Checked by the sum alone, as the log does: the receiver rejects it.
        {"14:03:27.045  Inp:[00 80 80 00] chsum:Ok code:4 dist:0 reg:0 sensbp:0", 1},
        {"14:03:27.045  Inp:[00 00 05 05] chsum:Ok code:0 ", 1},
        {"14:03:27.045  Inp:[00 4A 00 4A] chsum:Ok code:2 aver:512 state:2\r", 1},
        {"14:03:27.045  01.02.24 BelanorTunerEU v0.0", 0},
        {"14:03:27.045  Recv: 12", 0},
        {"14:03:27.045  Out:[15 AC C1] send:3 bytes code:0 adr:5 ctrl_pp_mp:1 senspp:12 state:1  ",
         0},
        {"14:03:27.045  Now()=03:27.045 PacketTime=03:23.033 period=00:04.012 const=00:04.000", 0},
        {"Inp:[00 4A 00 4A] chsum:Ok code:2 aver:512 state:2", -1},
        {"\n", -1}, // an empty line
        {"24:00:00.000  Recv: 1", -1},
        {"14:60:00.000  Recv: 1", -1},
        {"14:03:27.045 Inp:[00 4A 00 4A] chsum:Ok code:2 aver:512 state:2", -1},
        {"14:03:27.045  Inp:[00 4A 00", -1},
        {"14:03:27.045  Inp:[00 4A 00 4A] chsum:Ok code:", -1},
        {"14:03:27.045  Inp:[00 4a 00 4a] chsum:Ok code:2 aver:512 state:2", -1},
        {"14:03:27.045  Inp:[00 4A 00 4B] chsum:Ok code:2 aver:512 state:2", -1},
        {"14:03:27.045  Inp:[00 4A 00 4A] chsum:!!!Err!!! code:2 ", -1},
        {"14:03:27.045  Inp:[00 4A 00 4A] chsum:Ok code:3 aver:512 state:2", -1},
        {"14:03:27.045  Inp:[01 4A 00 4B] chsum:Ok code:2 aver:512 state:2", -1},
        {"14:03:27.045  Inp:[00 36 BC 00] chsum:!!!Err!!! code:1 sig:0", -1},
        {"14:03:27.045  Inp:[00 4A,00 4A] chsum:Ok code:2 aver:512 state:2", -1},
        // Longer than the head of a line the reader keeps.
        {"14:03:27.045  Inp:[00 4A 00 4A] chsum:Ok code:2 aver:512 state:2 and then some more text "
         "that no log writes\r",
         1},
        {"14:03:27.045  Inp:[00 36 BC 00] chsum:!!!Err!!! code:1                                 ",
         -1},
        {"14:03:27.045  Recv: 4                                                                  ",
         0},
    };
    for (const auto& c : cases) {
        const sim::ReplayLog log = ReadReplayLog(c.line);
        EXPECT_EQ(log.packets.size(), c.result == 1 ? 1u : 0u) << c.line;
        EXPECT_EQ(log.unreadable, c.result == -1 ? 1u : 0u) << c.line;
    }
    const sim::ReplayLog one =
        ReadReplayLog("14:03:27.045  Inp:[00 36 BC 00] chsum:!!!Err!!! code:1 \n");
    ASSERT_EQ(one.packets.size(), 1u);
    EXPECT_EQ(BytesOf(one.packets), (std::vector<Bytes>{{0x00, 0x36, 0xBC, 0x00}}));
    EXPECT_EQ(one.lines, 1u); // the line feed ends the last line, it starts none
}

TEST(ReplayLog, TimesFromTheFirstCandidateAcrossMidnightNeverBackwards) {
    const sim::ReplayLog log = ReadReplayLog("23:59:59.000  23.01.24 BelanorTunerEU v0.0\n"
                                             "23:59:59.500  Inp:[00 4A 00 4A] chsum:Ok code:2 "
                                             "aver:512 state:2\n"
                                             "cut off\n"
                                             "23:59:59.750  Inp:[00 4A 00 4A] chsum:Ok code:2 "
                                             "aver:512 state:2\n"
                                             "23:59:59.700  Inp:[00 4A 00 4A] chsum:Ok code:2 "
                                             "aver:512 state:2\n"
                                             "00:00:00.250  Recv: 4\n"
                                             "00:00:00.250  Inp:[00 4A 00 4A] chsum:Ok code:2 "
                                             "aver:512 state:2\n"
                                             "00:00:01.000  Inp:[00 4A 00");
    ASSERT_EQ(log.packets.size(), 4u);
    const double want[] = {0.0, 0.25, 0.25, 0.75};
    for (size_t i = 0; i < 4; ++i)
        EXPECT_NEAR(log.packets[i].t, want[i], 1e-9) << i;
    EXPECT_EQ(log.lines, 8u);
    EXPECT_EQ(log.unreadable, 2u);
    EXPECT_EQ(log.firstUnreadable, 3u);
}

// The candidates a program logged, replayed, are found again exactly, however
// rejected candidates overlapped the next: streams of packets mixed with
// damaged packets, stray bytes and stray zeros.
TEST(ReplayStream, GivesTheReceiverExactlyTheRecordedCandidates) {
    std::mt19937 rng(7);
    std::uniform_int_distribution<int> any(0, 255), pick(0, 9);
    size_t overlapping = 0;
    for (int round = 0; round < 200; ++round) {
        std::vector<uint8_t> field;
        for (int i = 0; i < 60; ++i) {
            const int kind = pick(rng);
            if (kind < 5) { // a valid packet
                const uint8_t h = uint8_t(any(rng)), l = uint8_t(any(rng));
                if (uint8_t(h + l) == 0) continue;
                field.insert(field.end(), {0, h, l, uint8_t(h + l)});
            } else if (kind < 7) { // a damaged one, often with a 0 in it
                field.insert(field.end(), {0, uint8_t(any(rng) & 0x3F), 0, uint8_t(any(rng))});
            } else if (kind < 9) {
                field.push_back(uint8_t(any(rng)));
            } else {
                field.push_back(0);
            }
        }
        const std::vector<Bytes> logged = Candidates(field);
        const sim::ReplayStream s = MakeReplayStream(Packets(logged, 0.001), kByte, 1.0);
        EXPECT_EQ(s.breaks, 0u);
        EXPECT_EQ(Candidates(StreamBytes(s)), logged) << "round " << round;
        overlapping += field.size() - s.bytes.size();
    }
    EXPECT_GT(overlapping, 0u); // the rounds did share bytes between candidates
}

// Candidates that cannot follow each other as the receiver finds them (the
// port was reopened between) are sent whole and counted.
TEST(ReplayStream, CountsCandidatesThatCannotFollowTheOneBefore) {
    const std::vector<Bytes> logged = {{0x00, 0x36, 0x00, 0x11}, {0x00, 0x4A, 0x00, 0x4A}};
    const sim::ReplayStream s = MakeReplayStream(Packets(logged, 0.01), kByte, 1.0);
    EXPECT_EQ(s.breaks, 1u);
    EXPECT_EQ(StreamBytes(s),
              (std::vector<uint8_t>{0x00, 0x36, 0x00, 0x11, 0x00, 0x4A, 0x00, 0x4A}));
    const std::vector<Bytes> shared = {{0x00, 0x36, 0x00, 0x4A}, {0x00, 0x4A, 0x00, 0x4A}};
    const sim::ReplayStream t = MakeReplayStream(Packets(shared, 0.01), kByte, 1.0);
    EXPECT_EQ(t.breaks, 0u);
    EXPECT_EQ(StreamBytes(t), (std::vector<uint8_t>{0x00, 0x36, 0x00, 0x4A, 0x00, 0x4A}));
    // Tags: the type of a valid candidate, 8 for a rejected one, on its last byte.
    std::vector<int> tags;
    for (const sim::ReplayByte& b : t.bytes)
        tags.push_back(b.tag);
    EXPECT_EQ(tags, (std::vector<int>{-1, -1, -1, 8, -1, 2}));
}

// Each candidate is out by its recorded time, scaled; the bytes follow each
// other at the line's pace (scaled too), earlier where a time stamp holds more
// than the line can carry at once.
TEST(ReplayStream, TimingFollowsTheTimeStampsScaledBySpeed) {
    const Bytes v{0x00, 0x4A, 0x00, 0x4A};
    std::vector<ReplayPacket> in;
    for (double t : {0.0, 1.0, 1.0, 1.0, 3.0})
        in.push_back({t, {v[0], v[1], v[2], v[3]}});
    for (double speed : {1.0, 2.0, 0.5}) {
        const sim::ReplayStream s = MakeReplayStream(in, kByte, speed);
        const double bt = kByte / speed;
        ASSERT_EQ(s.bytes.size(), 20u);
        const double shift = bt - s.bytes.front().done + 0.0; // first byte done one byte in
        EXPECT_NEAR(s.bytes.front().done, bt, 1e-12);
        for (size_t i = 1; i < s.bytes.size(); ++i)
            EXPECT_GE(s.bytes[i].done - s.bytes[i - 1].done, bt - 1e-12) << i;
        // Last bytes: 0 s, three at 1 s (the last on time, the others a packet
        // apart before it), 3 s.
        const double base = s.bytes[3].done;
        EXPECT_NEAR(s.bytes[15].done - base, 1.0 / speed, 1e-9) << speed;
        EXPECT_NEAR(s.bytes[11].done - base, 1.0 / speed - 4 * bt, 1e-9) << speed;
        EXPECT_NEAR(s.bytes[7].done - base, 1.0 / speed - 8 * bt, 1e-9) << speed;
        EXPECT_NEAR(s.bytes[19].done - base, 3.0 / speed, 1e-9) << speed;
        EXPECT_NEAR(s.length, s.bytes.back().done, 1e-12);
        (void)shift;
    }
    EXPECT_TRUE(MakeReplayStream({}, kByte, 1.0).bytes.empty());
}

namespace {

// A log as the program writes it, with what else a field log holds: other
// events, cut and garbled lines, CR LF line ends, bursts of candidates in one
// time stamp (more than the line carries in that time), a midnight.
std::string FieldLog(std::mt19937& rng, int lines) {
    std::uniform_int_distribution<int> any(0, 255), pick(0, 19);
    std::string text;
    int ms = 23 * 3600000 + 59 * 60000 + 50000; // ten seconds before midnight
    char stamp[32];
    for (int i = 0; i < lines; ++i) {
        const int kind = pick(rng);
        if (kind < 3) ms += any(rng) * 7;
        if (ms >= 86400000) ms -= 86400000;
        std::snprintf(stamp, sizeof stamp, "%02d:%02d:%02d.%03d  ", ms / 3600000, ms / 60000 % 60,
                      ms / 1000 % 60, ms % 1000);
        std::string line = stamp;
        uint8_t b[4] = {0, uint8_t(any(rng)), uint8_t(any(rng)), 0};
        if (kind < 10) {
            b[3] = uint8_t(b[1] + b[2]);
        } else if (kind < 13) {
            b[2] = 0; // rejected, with a 00 the next candidate may start at
            b[3] = uint8_t(any(rng));
        } else if (kind < 15) {
            line += "Recv: " + std::to_string(any(rng));
        } else if (kind == 15) {
            line = line.substr(0, size_t(any(rng) % 20)); // cut off
        } else if (kind == 16) {
            line += std::string(size_t(any(rng)), 'x'); // long and unreadable
        }
        if (kind < 13) {
            char c[64];
            const bool ok = uint8_t(b[1] + b[2]) == b[3];
            std::snprintf(c, sizeof c, "Inp:[%02X %02X %02X %02X] chsum:%s code:%d ", b[0], b[1],
                          b[2], b[3], ok ? "Ok" : "!!!Err!!!", b[1] >> 5);
            line += c;
            if (ok && b[1] >> 5) line += "sig:1 and more fields" + std::string(size_t(kind), ' ');
        }
        text += line + (pick(rng) < 3 ? "\r\n" : "\n");
    }
    if (pick(rng) < 10) text += stamp; // the last line without its line feed
    return text;
}

void ExpectSameStream(sim::ReplayPlayer& player, const sim::ReplayStream& want) {
    ASSERT_EQ(player.Bytes(), want.bytes.size());
    EXPECT_EQ(player.Breaks(), want.breaks);
    EXPECT_NEAR(player.Length(), want.length, 1e-9);
    size_t i = 0;
    for (const sim::ReplayByte* b; (b = player.Peek()); player.Next(), ++i) {
        ASSERT_LT(i, want.bytes.size());
        ASSERT_EQ(b->byte, want.bytes[i].byte) << i;
        ASSERT_EQ(b->tag, want.bytes[i].tag) << i;
        // Within rounding, on times that grow with the days a log spans.
        ASSERT_NEAR(b->done, want.bytes[i].done, 1e-9 + 1e-12 * want.bytes[i].done) << i;
    }
    EXPECT_EQ(i, want.bytes.size());
    EXPECT_EQ(player.Position(), want.bytes.size());
    EXPECT_EQ(player.Error(), "");
}

} // namespace

// The log read as a stream, in pieces of any size and a block of candidates
// at a time, gives the same bytes at the same times as the whole log read at
// once, in every round of a loop.
TEST(ReplayPlayer, StreamsTheSameBytesAsTheWholeLogAtOnce) {
    std::mt19937 rng(11);
    for (int round = 0; round < 60; ++round) {
        SCOPED_TRACE(round);
        const std::string text = FieldLog(rng, 400);
        const sim::ReplayLog whole = ReadReplayLog(text);
        const double speed = round % 3 == 0 ? 4.0 : 1.0;
        const sim::ReplayStream want = MakeReplayStream(whole.packets, kByte, speed);
        const size_t piece = std::vector<size_t>{1, 7, 64, 1 << 16}[size_t(round) % 4];
        const size_t block = std::vector<size_t>{1, 3, 50, 8192}[size_t(round / 4) % 4];
        sim::ReplayString source(text, piece);
        sim::ReplayPlayer player(source, kByte, speed, block);
        std::string error;
        ASSERT_TRUE(player.Load(error)) << error;
        EXPECT_EQ(player.Candidates(), whole.packets.size());
        EXPECT_EQ(player.Counts().lines, whole.lines);
        EXPECT_EQ(player.Counts().unreadable, whole.unreadable);
        EXPECT_EQ(player.Counts().firstUnreadable, whole.firstUnreadable);
        ExpectSameStream(player, want);
        ASSERT_TRUE(player.Restart());
        ExpectSameStream(player, want);
    }
}

// A log that is not the same when it is read again (edited, or cut short)
// ends the replay there, saying so.
TEST(ReplayPlayer, ALogThatChangesWhileReplayedEndsItSayingSo) {
    std::mt19937 rng(5);
    const std::string text = FieldLog(rng, 2000);
    const size_t line = text.find("Inp:[", text.size() / 2);
    ASSERT_NE(line, std::string::npos);
    const sim::ReplayLog before = ReadReplayLog(text);
    const struct {
        const char* what;
        std::function<void(std::string&)> change;
    } cases[] = {
        {"cut short", [&](std::string& t) { t.resize(line); }},
        {"a candidate's byte",
         [&](std::string& t) { t[line + 9] = t[line + 9] == '0' ? '1' : '0'; }},
        {"a candidate's time, as many candidates",
         [&](std::string& t) {
             t[line - 3] = t[line - 3] == '9' ? '8' : '9';
             const sim::ReplayLog after = ReadReplayLog(t);
             ASSERT_EQ(after.packets.size(), before.packets.size());
             bool moved = false;
             for (size_t i = 0; i < after.packets.size(); ++i)
                 moved = moved || after.packets[i].t != before.packets[i].t;
             ASSERT_TRUE(moved) << "no change to find";
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        sim::ReplayString source(text, 100);
        sim::ReplayPlayer player(source, kByte, 1.0, 16);
        std::string error;
        ASSERT_TRUE(player.Load(error));
        c.change(source.text());
        size_t n = 0;
        while (player.Peek()) {
            player.Next();
            ++n;
        }
        EXPECT_LT(n, player.Bytes());
        EXPECT_NE(player.Error().find("changed while it was replayed"), std::string::npos)
            << player.Error();
    }
}

// What --replay is given that is no log file is refused at once, with a
// message naming it: never waited on (a FIFO with no writer), never read
// without end (a device), and no link is made.
TEST(ReplayFile, WhatIsNoLogFileIsRefusedAtOnceSayingWhat) {
    QTemporaryDir dir;
    const QString fifo = dir.filePath("field.log");
    ASSERT_EQ(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
    const QString empty = dir.filePath("empty.log");
    {
        QFile f(empty);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    }
    const struct {
        QString path;
        const char* says;
    } cases[] = {
        {fifo, "is a FIFO (named pipe), not a traffic log file"},
        {QStringLiteral("/dev/zero"), "is a device, not a traffic log file"},
        {dir.path(), "is a folder, not a traffic log file"},
        {dir.filePath("missing.log"), "cannot read"},
        {empty, "has no candidate lines"},
    };
    const QString link = dir.filePath("link");
    for (const auto& c : cases) {
        SCOPED_TRACE(c.path.toStdString());
        QProcess sim;
        sim.start(QStringLiteral(BT_DETECTOR_SIM), {link, QStringLiteral("--replay"), c.path});
        ASSERT_TRUE(sim.waitForStarted(10000));
        if (!sim.waitForFinished(10000)) {
            sim.kill();
            sim.waitForFinished();
            ADD_FAILURE() << "still running";
            continue;
        }
        EXPECT_EQ(sim.exitStatus(), QProcess::NormalExit);
        EXPECT_EQ(sim.exitCode(), 1);
        const std::string err = QString::fromLocal8Bit(sim.readAllStandardError()).toStdString();
        EXPECT_NE(err.find(c.path.toStdString()), std::string::npos) << err;
        EXPECT_NE(err.find(c.says), std::string::npos) << err;
        EXPECT_FALSE(QFileInfo(link).isSymLink());
    }
}
