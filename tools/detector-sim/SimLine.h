#pragma once
// The simulated detector on its pseudo-terminal line: the link a program
// opens, the telemetry paced like a real line at 57600 baud (or a traffic
// log replayed), the command frames read back and applied, the console's
// commands, and a new terminal behind the link when the last program left
// it unusable.
#include "ReplayFile.h"
#include "ReplayLog.h"
#include "SimDetector.h"

#include <QByteArray>
#include <QString>

#include <deque>
#include <memory>
#include <random>
#include <string>
#include <vector>

namespace sim {

class Simulator {
public:
    Simulator(uint32_t seed) : det_(seed), rng_(seed ^ 0x5eed) {}

    bool Open(const QString& link);
    // Sends the log's stream instead of the model's packets, from the first
    // time a program opens the port.
    void SetReplay(std::string name, std::unique_ptr<sim::ReplayFile> file,
                   std::unique_ptr<sim::ReplayPlayer> player, double speed, bool loop);
    // The first lines after "ready": what is replayed, and at a terminal how
    // to go on.
    void Greet(bool console);
    int Run(double seconds);
    bool Command(const std::string& line, bool echo = true);
    void Stop();

    sim::Detector det_;
    double rate_ = 117; // cycles per second; 0: line rate
    unsigned chunkMax_ = 1;
    std::vector<unsigned> types_{1, 2, 3, 4, 5, 6, 7};
    bool silent_ = false;
    bool ignore_ = false;
    double damagePct_ = 0;
    double garbagePct_ = 0;

private:
    struct Out {
        uint8_t byte;
        double done; // when its last bit has left the line
        int tag;     // 0..7: last byte of a valid packet of that type; 8 damaged; -1 other
    };

    void Generate(double now);
    void GenerateReplay(double now);
    std::string ReplayStatus() const;
    void PushBytes(const uint8_t* b, int n, int lastTag);
    void Emit(double now);
    void WriteOut(int n);
    void ReadFrames(double now);
    void HandleFrameEvents(const std::vector<sim::FrameEvent>& ev, double now);
    void ReadStdin();
    void CheckClient();
    // A new pseudo-terminal, raw at 57600 baud, with no slave descriptor
    // held; its master, or -1.
    static int NewTerminal(QByteArray* device);
    // The link to `device`.
    bool PointLink(const QByteArray& device);
    bool MasterHungUp() const;
    // When no program holds the port and the last one left exclusive mode on:
    // a new terminal behind the link. False when that could not be told yet.
    bool RenewIfLeftExclusive();
    std::string Counts() const;
    bool Garbage(double pct) {
        return pct > 0 && std::uniform_real_distribution<>(0, 100)(rng_) < pct;
    }

    std::mt19937 rng_;
    sim::FrameParser parser_;
    int master_ = -1;
    QByteArray link_;
    QByteArray device_;
    bool client_ = false;
    bool exclusiveCheck_ = false; // the last program has gone: mode left on?
    bool stdinOpen_ = true;
    std::string stdinBuf_;

    std::deque<Out> queue_;
    double lineFree_ = 0;
    double nextPacket_ = 0;
    size_t typeIndex_ = 0;
    unsigned cycle_ = 0;
    unsigned chunk_ = 1;
    unsigned lastState_ = 0;
    bool silentReported_ = true;

    unsigned long long sent_[8] = {};
    unsigned long long damaged_ = 0, unreadable_ = 0, garbageBytes_ = 0;
    unsigned long long bytes_ = 0, dropped_ = 0, frames_ = 0;
    double t0_ = 0;

    bool replay_ = false;
    bool loop_ = false;
    std::string replayName_;
    std::unique_ptr<sim::ReplayFile> replayFile_;
    std::unique_ptr<sim::ReplayPlayer> player_;
    double speed_ = 1;
    double replayStart_ = -1; // when the stream's time 0 is, on the monotonic clock
    double pausedAt_ = -1;
    double doneAt_ = -1;
    unsigned loops_ = 0;
    unsigned long long replayed_ = 0;
};

} // namespace sim
