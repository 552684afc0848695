#pragma once
// The program's title: the design caption of the main window, which is the
// application title as well, and the caption with the version after it.
#include <QCoreApplication>
#include <QString>

// The English caption; the command line's help keeps it.
inline constexpr char DesignCaption[] =
    QT_TRANSLATE_NOOP("AppTitle", "Microwave intrusion - detector programming software");

// DesignCaption in the language installed: the window's and its boxes' title.
QString DesignCaptionText();
// DesignCaptionText() + " " + version.
QString MakeAppTitle(const QString& version);
