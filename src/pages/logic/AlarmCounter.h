#pragma once
// The walk-test alarm counter gbTrv without its widgets. The count lives in
// the text of lTrvNumberRange, as the label shows it; it is parsed back on
// every count, so whatever the label holds is what the next alarm adds to.
#include <QString>

class AlarmCounter {
public:
    // chbSaveTrvRangeClick with the box's new state: on enables the label and
    // the reset button and keeps the count; off disables both and shows "0".
    void SaveClick(bool checked);
    // btnClearTrvRangeClick: the count to "0"; counting stays on.
    void ClearClick();
    // After each type-2 packet: counts a new alarm (`prev_state` not 1,
    // `state` 1) while the Settings page is active and counting is on. True
    // when it counted.
    bool CountAlarm(unsigned prev_state, unsigned state, bool settingsActive);

    // The count parsed from the label's text (0 when it does not parse).
    int Count() const;

    QString Text = QStringLiteral("0"); // lTrvNumberRange
    bool Checked = false;               // chbSaveTrvRange
    bool LabelEnabled = false;
    bool ClearEnabled = false; // btnClearTrvRange
};
