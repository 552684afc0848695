#pragma once
// The operator messages of the note bar: one fixed text and font colour per
// identifier. The note bar shows only these, always text and colour together,
// so a message's colour never depends on who shows it. MsgAlarm starts with the
// Cyrillic capital A (U+0410): the note bar uses a Cyrillic character set and
// the stored text keeps that letter, though it reads as a Latin A.
#include "RgbColor.h"
#include <QByteArray>
#include <QString>

enum MessageId : int {
    MsgClear,
    MsgSelectPort,
    MsgWaiting,
    MsgCannotOpen,
    MsgSelectMode,
    MsgAdjust,
    MsgNoSignal,
    MsgSignalHigh,
    MsgLowPower,
    MsgSignalLow,
    MsgSetZone,
    MsgWalkThresholds,
    MsgAlarm,
    MsgCount // number of messages, not a message
};

// The text of a message; empty for MsgClear and for an identifier outside the table.
QString MessageText(MessageId id);
// The font colour of a message; blue for an identifier outside the table.
RgbColor MessageColor(MessageId id);

// Text as Windows-1251 bytes: ASCII and the Cyrillic letters map to their code
// page bytes, anything else becomes '?'. The code page the note bar's texts are
// defined in (the first byte of MsgAlarm is 0xC0).
QByteArray ToWindows1251(const QString& text);
