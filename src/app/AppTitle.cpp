#include "AppTitle.h"

QString MakeAppTitle(const QString& version) {
    return QString::fromLatin1(DesignCaption) + QLatin1Char(' ') + version;
}
