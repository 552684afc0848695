/*
 * Joins the translated caption and the version into the program's title text.
 */
#include "AppTitle.h"

QString DesignCaptionText() {
    return QCoreApplication::translate("AppTitle", DesignCaption);
}

QString MakeAppTitle(const QString& version) {
    return DesignCaptionText() + QLatin1Char(' ') + version;
}
