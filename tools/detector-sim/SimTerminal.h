#pragma once
// The simulator's side of the terminal it was started from: plain lines, or
// at a terminal in its foreground a console with a line editor that keeps the
// line being typed under what the simulator prints; the stop request of a
// signal; the monotonic clock the line is paced by.
#include "SimConsole.h"

#include <csignal>
#include <string>
#include <vector>

#include <termios.h>

namespace sim {

// 57600 baud, 8N1: ten bit times per byte.
constexpr double kByteTime = 10.0 / 57600.0;
constexpr double kLinePacketRate = 1.0 / (4 * kByteTime); // 1440 packets/s

// Set by the handler of SIGINT, SIGTERM and SIGHUP.
extern volatile std::sig_atomic_t gStop;
void OnSignal(int);

// Seconds on the monotonic clock.
double Mono();

// The console at a terminal: the terminal in raw mode and the line being
// typed, redrawn under each line the simulator prints.
struct Console {
    bool active = false;
    termios saved{};
    sim::LineEditor editor{"sim> "};
};
extern Console gConsole;

void Print(const std::string& s);
// Text as it is, or a line: at the console above the line being typed.
void SayText(const std::string& text);
void Say(const std::string& line);
// Only with a terminal on both sides, and only in its foreground: a
// simulator started in the background keeps to plain lines.
bool StartConsole();
void StopConsole();
std::string Hex(const std::vector<uint8_t>& bytes);

// The console's commands, as --help and "help" list them.
extern const char* kCommandHelp;

} // namespace sim
