/*
 * Turns the version constant fixed at compile time into a QString, testing for null before reading
 * it.
 */
#include "Version.h"

#ifndef BT_VERSION_STRING
#define BT_VERSION_STRING ""
#endif

QString VersionTextOf(const char* buildVersion) {
    if (buildVersion == nullptr || *buildVersion == '\0') return QStringLiteral("0.0");
    return QString::fromLatin1(buildVersion);
}

QString FileVersionText() {
    return VersionTextOf(BT_VERSION_STRING);
}
