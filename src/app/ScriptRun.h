#pragma once
// The command line's modes for scripts, with no window and no display (a
// QCoreApplication only): a profile sent to the detector at a port and its
// confirmation awaited, optionally with a commissioning record; or the
// detector's identity and settings printed once; or its telemetry streamed as
// JSON lines. They run the window's own poll cycle, tick, profile tracker and
// record writer, and the same identity rule: nothing is sent to a unit that
// is not the one recognised at the port.
//
// --apply prints one progress line per step on stdout, each starting with
// the step's name ("port:", "detector:", "profile:", "confirm:", "record:");
// --identity and --telemetry keep stdout for their JSON and say the steps on
// stderr. A failure is one line "error: ..." on stderr and the exit status
// below.
#include "CommandLine.h"
#include <cstdio>
#include <functional>

class Clock;
class SerialChannel;

namespace ScriptExit {
enum : int {
    Ok = 0,               // confirmed (or nothing to change); identity printed; cycles streamed
    Failed = 1,           // an unexpected fault, with its message
    NotConfirmed = 2,     // sent, but not confirmed in time (or the link was lost meanwhile)
    NoDetector = 3,       // no detector recognised within --wait
    BadProfile = 4,       // the profile cannot be read, or is for another model
    PortNotOpened = 5,    // the port did not open
    RecordNotWritten = 6, // confirmed, but the record could not be written
    Interrupted = 130,    // ended by a signal (Ctrl+C, SIGTERM, SIGHUP); the port released
    Usage = kScriptUsageExit,
};
}

struct ScriptStreams {
    std::FILE* out = stdout;
    std::FILE* err = stderr;
};

// Set by RunScript while it runs: ends the run from the event loop (a
// signal), with ScriptExit::Interrupted.
struct ScriptControl {
    std::function<void()> interrupt;
    // Set by the caller: true once a signal has come, before the event loop
    // has taken it up. Output is not written then: a write into a pipe nobody
    // reads would wait for ever, the signal already spent.
    std::function<bool()> signalled;
};

// Runs `cl.script` on `channel` in the running QCoreApplication's event loop;
// returns the exit status. The settings file of the working folder is only
// read (its factory tables, for the record's texts): the port is not
// remembered, no traffic log is written.
int RunScript(const CommandLine& cl, SerialChannel& channel, const Clock& clock,
              ScriptStreams streams = {}, ScriptControl* control = nullptr);
