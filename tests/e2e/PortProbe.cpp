// port_probe PORT [HOLD_MS]: another program that tries the port with its own
// SerialGate. Prints "open" or "failed: <reason>"; exit 0 when it opened, 1
// when not. With HOLD_MS it keeps the port that long after printing.
#include "SerialGate.h"

#include <QCoreApplication>
#include <QTimer>
#include <cstdio>

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() < 2) {
        std::fprintf(stderr, "usage: port_probe PORT [HOLD_MS]\n");
        return 2;
    }
    SerialGate gate;
    const bool ok = gate.OpenPort(args.at(1), 57600);
    std::printf("%s\n",
                ok ? "open" : qPrintable(QStringLiteral("failed: ") + gate.LastErrorText()));
    std::fflush(stdout);
    if (ok && args.size() > 2) {
        QTimer::singleShot(args.at(2).toInt(), &app, &QCoreApplication::quit);
        app.exec();
    }
    return ok ? 0 : 1;
}
