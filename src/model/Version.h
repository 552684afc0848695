#pragma once
// The program's version text for the window caption and the traffic log's
// first line. There is no version record in the program file on this
// platform, so the release's version is fixed at build time from the CMake
// project version (BT_VERSION_STRING); "0.0" stands for none.
#include <QString>

// The build's version string ("1.34.0.0" for this release), or "0.0".
QString FileVersionText();

// The version text for a given build constant: the text itself, or "0.0" when
// it is missing or empty.
QString VersionTextOf(const char* buildVersion);
