#include "AppPaths.h"
#include "AppTitle.h"
#include "CommandLine.h"
#include "DisplayCheck.h"
#include "Guard.h"
#include "IniFile.h"
#include "Language.h"
#include "ScriptRun.h"
#include "SerialGate.h"
#include "SignalClose.h"
#include "TfmMain.h"
#include "Version.h"
#include <QApplication>
#include <QCoreApplication>
#include <QMessageBox>
#include <cstdio>

namespace {
// The last line of defence: an exception that a handler let escape is shown
// in the standard error box, and the event loop goes on.
class Application : public QApplication {
public:
    using QApplication::QApplication;
    bool notify(QObject* receiver, QEvent* event) override {
        bool result = false;
        RunGuarded(
            [&] { result = QApplication::notify(receiver, event); },
            [](const QString& m) { QMessageBox::critical(nullptr, DesignCaptionText(), m); });
        return result;
    }
};
} // namespace

namespace {
// True when the caller should end with `cl.exitCode`.
bool Report(const CommandLine& cl) {
    if (cl.exit) std::fputs(cl.output.toLocal8Bit().constData(), cl.exitCode ? stderr : stdout);
    return cl.exit;
}

// A script's mode: no GUI application, so neither a display nor a platform
// plugin is needed.
int RunScriptMode(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    QCoreApplication::setApplicationName(QString::fromLatin1(BaseName));
    QCoreApplication::setApplicationVersion(FileVersionText());
    // Read again from the application's arguments, which on Windows come from
    // the wide command line: a profile or record path outside the ANSI code
    // page stays whole.
    const CommandLine cl = ParseCommandLine(QCoreApplication::arguments(), ParseStage::Final);
    if (Report(cl)) return cl.exitCode;
    int status = ScriptExit::Failed;
    RunGuarded(
        [&] {
            SerialGate gate;
            SystemClock clock;
            // SIGTERM, SIGHUP and SIGINT end the run with the port released.
            ScriptControl control;
            SignalClose closeOnSignal;
            closeOnSignal.SetAction([&control] {
                if (control.interrupt) control.interrupt();
            });
            control.signalled = [&closeOnSignal] { return closeOnSignal.Signalled(); };
            status = RunScript(cl, gate, clock, {}, &control);
        },
        [](const QString& m) {
            std::fprintf(
                stderr, "error: %s\n",
                (m.isEmpty() ? QStringLiteral("an unexpected fault") : m).toUtf8().constData());
        });
    return status;
}
} // namespace

int main(int argc, char** argv) {
    // --help, --version and a faulty --port are answered before the GUI
    // application exists: building it without a display would abort. The
    // modes for scripts never build it.
    {
        QStringList args;
        for (int i = 0; i < argc; ++i)
            args.append(QString::fromLocal8Bit(argv[i]));
        const CommandLine cl = ParseCommandLine(args, ParseStage::PreScan);
        if (Report(cl)) return cl.exitCode;
        if (cl.script != ScriptMode::None) return RunScriptMode(argc, argv);
    }
    if (!DisplayAvailable(argc, argv)) return 1;
    // Qt takes its own options (-platform, -style, -reverse, ...) here; what
    // it leaves must all be ours. A platform that does not start ends here.
    PlatformStartGuard platformGuard;
    Application app(argc, argv);
    platformGuard.Release();
    QApplication::setApplicationName(QString::fromLatin1(BaseName));
    QApplication::setApplicationVersion(FileVersionText());
    QApplication::setDesktopFileName(QStringLiteral("belanor-tuner-eu"));
    const CommandLine cl = ParseCommandLine(QApplication::arguments(), ParseStage::Final);
    if (Report(cl)) return cl.exitCode;
    // --lang, else the About page's choice, else the system's language.
    InstallTranslators(ChooseLanguage(
        cl.language, SavedLanguage(IniFile(QString::fromLatin1(IniPath))), QLocale::system()));

    // From here on a shutdown, a closed terminal or Ctrl+C closes the window
    // as its close button does, even one that comes while it is being built.
    SignalClose closeOnSignal;
    TfmMainOptions options;
    options.startPort = cl.port;
    auto* fmMain = new TfmMain(options);
    // The window is freed when it has closed, which ends the event loop.
    fmMain->setAttribute(Qt::WA_DeleteOnClose);
    fmMain->show();
    closeOnSignal.SetWindow(fmMain);
    app.exec();
    return 0;
}
