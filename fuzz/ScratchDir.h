#pragma once
// The folder for the file a target writes for each input: in memory where
// the system offers a memory file system, so that rewriting the file
// thousands of times a second costs no disk write-back.
#include <QDir>
#include <QString>
#include <QTemporaryDir>

inline QString FuzzScratchDir() {
    static const QTemporaryDir dir((QDir(QStringLiteral("/dev/shm")).exists()
                                        ? QStringLiteral("/dev/shm")
                                        : QDir::tempPath()) +
                                   QStringLiteral("/bt-fuzz-XXXXXX"));
    return dir.path();
}
