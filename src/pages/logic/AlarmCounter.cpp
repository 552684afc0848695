/*
 * Keeps the alarm count as the label's text and raises it when the state changes to 1 from another
 * value.
 */
#include "AlarmCounter.h"
#include <climits>

void AlarmCounter::SaveClick(bool checked) {
    Checked = checked;
    LabelEnabled = ClearEnabled = checked;
    if (!checked) Text = QStringLiteral("0");
}

void AlarmCounter::ClearClick() {
    Text = QStringLiteral("0");
}

int AlarmCounter::Count() const {
    bool ok = false;
    const int n = Text.toInt(&ok, 10);
    return ok ? n : 0;
}

bool AlarmCounter::CountAlarm(unsigned prev_state, unsigned state, bool settingsActive) {
    // A change from 2 to 1 counts; repeated packets with state 1 do not.
    if (prev_state == 1 || state != 1) return false;
    if (!settingsActive || !Checked) return false;
    const int n = Count();
    // The label is the only storage; it cannot wrap into a negative count.
    Text = QString::number(n < INT_MAX ? n + 1 : n);
    return true;
}
