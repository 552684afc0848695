#pragma once
// The program's title: the design caption of the main window, which is the
// application title as well, and the caption with the version after it.
#include <QString>

inline constexpr char DesignCaption[] = "Microwave intrusion - detector programming software";

// DesignCaption + " " + version.
QString MakeAppTitle(const QString& version);
