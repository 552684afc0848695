#pragma once
// What a service engineer can switch on with QT_LOGGING_RULES, by subsystem:
//   tuner.serial    ports opened, refused and closed, with the reason
//   tuner.protocol  detectors recognised, lost and changed; packets rejected
//   tuner.settings  the settings file read, unreadable or refused
//   tuner.records   commissioning records written or refused
//   tuner.profiles  profiles saved, loaded, confirmed or refused
// e.g. QT_LOGGING_RULES="tuner.*=true" (or "tuner.protocol.info=true"); warnings
// show by default.
#include <QLoggingCategory>

Q_DECLARE_LOGGING_CATEGORY(lcSerial)
Q_DECLARE_LOGGING_CATEGORY(lcProtocol)
Q_DECLARE_LOGGING_CATEGORY(lcSettings)
Q_DECLARE_LOGGING_CATEGORY(lcRecords)
Q_DECLARE_LOGGING_CATEGORY(lcProfiles)
