#include "Logging.h"

// Debug and info off unless QT_LOGGING_RULES asks for them; warnings on.
Q_LOGGING_CATEGORY(lcSerial, "tuner.serial", QtWarningMsg)
Q_LOGGING_CATEGORY(lcProtocol, "tuner.protocol", QtWarningMsg)
Q_LOGGING_CATEGORY(lcSettings, "tuner.settings", QtWarningMsg)
Q_LOGGING_CATEGORY(lcRecords, "tuner.records", QtWarningMsg)
Q_LOGGING_CATEGORY(lcProfiles, "tuner.profiles", QtWarningMsg)
