// Arbitrary bytes as the program's arguments (split at NUL bytes, after the
// program's name), read in both stages. Whatever they are: an exit carries a
// text and code 0 or 2, a run carries neither; a --port kept is a bare name or
// an absolute path; and a line the final pass runs with is one the pre-scan
// ran with too, with the same port.
#include "CommandLine.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>

namespace {

void Check(bool ok, const char* what) {
    if (ok) return;
    std::fprintf(stderr, "command line invariant broken: %s\n", what);
    std::abort();
}

void CheckOutcome(const CommandLine& cl) {
    if (cl.exit) {
        Check(cl.exitCode == 0 || cl.exitCode == 2, "exit code neither 0 nor 2");
        Check(!cl.output.isEmpty() && cl.output.endsWith(QLatin1Char('\n')),
              "exit without a whole text");
        if (cl.exitCode == 2)
            Check(cl.output.contains(QLatin1String("Usage: ")), "error without usage");
    } else {
        Check(cl.exitCode == 0 && cl.output.isEmpty(), "a run with an exit text");
        Check(cl.port.isEmpty() || cl.port == cl.port.trimmed(), "port kept with blanks");
        if (cl.port.contains(QLatin1Char('/')))
            Check(cl.port.startsWith(QLatin1Char('/')), "port path not absolute");
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    QStringList args{QStringLiteral("BelanorTunerEU")};
    const QByteArray bytes(reinterpret_cast<const char*>(data), qsizetype(size));
    if (!bytes.isEmpty())
        for (const QByteArray& a : bytes.split('\0'))
            args.append(QString::fromUtf8(a));
    if (args.size() > 64) return 0; // a shell line, not a list of thousands

    const CommandLine pre = ParseCommandLine(args, ParseStage::PreScan);
    const CommandLine fin = ParseCommandLine(args, ParseStage::Final);
    CheckOutcome(pre);
    CheckOutcome(fin);
    if (!fin.exit)
        Check(!pre.exit && pre.port == fin.port, "final pass runs what the pre-scan refused");
    if (pre.exit && pre.exitCode == 0)
        Check(fin.exit, "help or version at the pre-scan, a run at the final pass");
    return 0;
}
