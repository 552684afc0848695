/*
 * Output funnels down to Print: Say adds a newline and hands over to SayText, which chooses by
 * gConsole.active between plain text and text wrapped in the editor's clear and redraw sequences.
 * StartConsole saves the terminal settings before changing them and raises that flag once the
 * change has taken; StopConsole lowers it and puts the saved settings back. The signal handler
 * stays apart from all this and leaves just a flag behind.
 */
#include "SimTerminal.h"

#include <cstdio>
#include <cstdlib>
#include <ctime>

#include <unistd.h>

namespace sim {

// A handler can interrupt any statement, so it writes nothing but this flag, in the type the
// language lets a handler write.
volatile std::sig_atomic_t gStop = 0;
void OnSignal(int) {
    gStop = 1;
}

// Good for differences, not for dates: the zero point is arbitrary, and setting the wall clock
// does not move it. 12 s and 500000000 ns give 12.5.
double Mono() {
    timespec ts{};
    clock_gettime(CLOCK_MONOTONIC, &ts);
    return double(ts.tv_sec) + double(ts.tv_nsec) * 1e-9;
}

Console gConsole;

// The flush matters when stdout is a pipe or a file: it would otherwise be held back in a full
// buffer.
void Print(const std::string& s) {
    std::fwrite(s.data(), 1, s.size(), stdout);
    std::fflush(stdout);
}

void SayText(const std::string& text) {
    if (gConsole.active)
        Print(sim::LineEditor::Clear() + text + gConsole.editor.Redraw());
    else
        Print(text);
}

void Say(const std::string& line) {
    SayText(line + "\n");
}

// A second call returns at once, so the exit handler may follow an explicit stop.
void StopConsole() {
    if (!gConsole.active) return;
    gConsole.active = false;
    Print(sim::LineEditor::Clear());
    ::tcsetattr(STDIN_FILENO, TCSANOW, &gConsole.saved);
}

bool StartConsole() {
    if (!::isatty(STDIN_FILENO) || !::isatty(STDOUT_FILENO)) return false;
    // Changing the terminal from a background process group would raise SIGTTOU, which stops the
    // process by default.
    if (::tcgetpgrp(STDIN_FILENO) != ::getpgrp()) return false;
    if (::tcgetattr(STDIN_FILENO, &gConsole.saved) != 0) return false;
    termios raw = gConsole.saved;
    // Keys arrive one by one and unechoed; Ctrl-C is the editor's (it drops
    // the line), output keeps its CR LF.
    raw.c_lflag &= tcflag_t(~(ICANON | ECHO | ISIG | IEXTEN));
    // Enter now arrives as CR (13) rather than LF, and Ctrl-S and Ctrl-Q arrive as keys instead of
    // holding the output.
    raw.c_iflag &= tcflag_t(~(IXON | ICRNL | INLCR | IGNCR));
    raw.c_cc[VMIN] = 1;
    raw.c_cc[VTIME] = 0;
    if (::tcsetattr(STDIN_FILENO, TCSANOW, &raw) != 0) return false;
    gConsole.active = true;
    // Registered after gConsole was constructed, so it runs before gConsole is destroyed.
    std::atexit(StopConsole);
    return true;
}

std::string Hex(const std::vector<uint8_t>& bytes) {
    std::string s;
    // Holds a space, two digits and the closing zero. Bytes 10 and 255 become "0A FF"; an empty
    // vector gives an empty string.
    char b[4];
    for (size_t i = 0; i < bytes.size(); ++i) {
        std::snprintf(b, sizeof b, i ? " %02X" : "%02X", bytes[i]);
        s += b;
    }
    return s;
}

// main puts the field list right after this text in --help, which is what "see the fields below"
// relies on.
const char* kCommandHelp =
    R"(Line commands on standard input (each answered by a line "ok ..." or "error ..."):
  set FIELD VALUE      report FIELD as VALUE (decimal or 0x hex); see the fields below
  set FIELD auto       let a modelled field (sig pp mp bp state dis) follow the model again
  set wordN VALUE      send VALUE as the whole 16-bit word of packet type N; "set wordN auto" ends it
  silent [on|off]      stop / resume sending (prints "silent" with the counts once the line is quiet)
  talk                 same as "silent off"
  ignore [on|off]      receive command frames but do not act on them
  damage PERCENT       send that share of packets with a wrong check byte
  garbage PERCENT      put 1-3 stray bytes (never 00) before that share of packets
  garbage burst N      put N stray bytes on the line now
  rate CYCLES|max      telemetry cycles per second, or back to back at the line rate
  chunk N              write the line in random pieces of 1..N bytes (1: byte by byte)
  types DIGITS         packet types of one cycle, in order (default 1234567)
  type0 on|off         add a type-0 packet to each cycle
  walk [SECONDS [PCT]] [upright|crawl]
                       walk test: an intruder crosses the zone (default 2 s, 60 %, upright:
                       the signal swings both ways; crawl: one dip to PCT below the average)
  align                calibration: start aligning the units again
  noise PERCENT        signal noise, in percent of the average (default 1)
  status               print every field as reported now
  stats                print the counts of what was sent and received
  quit                 end the program (the symlink is removed)
During a replay (--replay) only status, stats, silent/talk (pause, resume), ignore,
help and quit are taken.

Lines printed on standard output, one per event:
  ready LINK -> DEVICE             the line is up
  client open | client closed      a program opened or closed the port
  renewed LINK -> DEVICE           a new terminal: the last program left exclusive mode on
  rx BYTES NAME FIELDS cycle=N: WHAT   a command frame and what was done with it
                                   (applied, ignored, first copy, bad check byte,
                                   incomplete frame, stray byte)
  state N                          the reported state changed
  silent sent=... | stats sent=...   counts: valid packets per type, damaged, garbage bytes
)";

} // namespace sim
