#pragma once
// A traffic log switched on in a temporary folder, for reading back the lines
// that the code under test writes.
#include "Clock.h"
#include "TrafficLog.h"
#include <QFile>
#include <QString>
#include <QTemporaryDir>
#include <string>
#include <vector>

class TempLog {
public:
    explicit TempLog(bool enabled = true, double days = 46000.5)
        : clock(days), log(clock, dir.filePath("test.log")) {
        if (enabled) {
            QFile f(log.path());
            if (f.open(QIODevice::WriteOnly)) f.close();
            log.Start("start");
        }
    }

    QByteArray Contents() const {
        QFile f(log.path());
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
    // The event texts after the start line, time stamps cut off.
    std::vector<std::string> Texts() const {
        std::vector<std::string> out;
        const QList<QByteArray> lines = Contents().split('\n');
        for (qsizetype i = 1; i + 1 < lines.size(); ++i) // skip start line and the empty last
            out.push_back(lines[i].mid(14).toStdString());
        return out;
    }
    std::vector<std::string> TextsStartingWith(const std::string& prefix) const {
        std::vector<std::string> out;
        for (auto& t : Texts())
            if (t.rfind(prefix, 0) == 0) out.push_back(t);
        return out;
    }

    QTemporaryDir dir;
    ManualClock clock;
    TrafficLog log;
};
