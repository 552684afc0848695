#pragma once
// A settings write the program makes on its own, at every identified detector
// ("Connection"/"ComPort"). Shown in the error box at each refusal, a file that
// cannot be written opens a box per detection: left open, the box stops the
// polling, the detector is lost and found again and the next box follows. So
// while a write of the same key to the same file keeps failing for the same
// reason, the box shows once per run and the repeats go to the traffic log
// (when it is on); the next success re-arms the box.
#include <QHash>
#include <QString>

class IniFile;
class TrafficLog;

class RepeatedWriteFailure {
public:
    explicit RepeatedWriteFailure(TrafficLog& log) : log_(log) {}

    // Writes section/key = value at once. A refusal throws IniWriteError (for
    // the error box) unless the same refusal was already shown this run: then
    // it writes one log line instead and returns.
    void WriteString(IniFile& ini, const QString& section, const QString& key,
                     const QString& value);

private:
    TrafficLog& log_;
    QHash<QString, QString> shown_; // file + section + key -> reason last shown
};
