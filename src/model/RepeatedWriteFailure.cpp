/*
 * Passes a settings write on to the ini file and, on a refusal, compares the reason with the one
 * remembered for that key to choose between rethrowing and logging.
 */
#include "RepeatedWriteFailure.h"

#include "IniFile.h"
#include "TrafficLog.h"

void RepeatedWriteFailure::WriteString(IniFile& ini, const QString& section, const QString& key,
                                       const QString& value) {
    // Case-folded, so "ComPort" and "comport" share one entry; the path keeps its case.
    const QString what = ini.Path() + u'\n' + section.toCaseFolded() + u'\n' + key.toCaseFolded();
    try {
        ini.WriteString(section, key, value);
    } catch (const IniWriteError& e) {
        const auto it = shown_.constFind(what);
        if (it == shown_.constEnd() || *it != e.Reason()) {
            shown_.insert(what, e.Reason());
            throw;
        }
        // A log line is one line, in English: the message's second line
        // follows after "; ".
        log_.WriteLog(QStringLiteral("[%1] %2=%3 not written: %4")
                          .arg(section, key, value, QString(e.LogText()).replace(u'\n', "; ")));
        return;
    }
    shown_.remove(what);
}
