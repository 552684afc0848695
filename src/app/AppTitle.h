#pragma once
// The program's title: the design caption of the main window, which is the
// application title as well, and the caption with the version after it.
#include <QString>

inline constexpr char DesignCaption[] = "Microwave intrusion - detector programming software";
// Shown after AppTitle while developer access is on.
inline constexpr char DeveloperSuffix[] = " : Developer access";

// DesignCaption + " " + version.
QString MakeAppTitle(const QString& version);
