/*
 * Gives the controls the names and descriptions that assistive tools such as screen readers
 * announce. A constant table ties a widget's object name to English source texts; NameControls
 * walks that table over a widget tree, translates each text and writes it to every widget that
 * matches. The result is a snapshot: widgets created later, or a translator installed later, need
 * another call. Nothing is remembered between calls.
 */
#include "AccessibleNames.h"
#include <QCoreApplication>
#include <QWidget>

namespace {
// A row is tied to its widget by text alone. If a widget is renamed and its row is not, the code
// still compiles and runs, but that control silently goes without its accessible name. One table
// can serve several pages and dialogs because a row without a match has no effect.
struct Row {
    // Has to equal the widget's objectName exactly, upper and lower case included, so a spelling
    // such as "btnApplayParams" must stay the same on both sides.
    const char* object;
    // An English source text, not yet translated: QT_TRANSLATE_NOOP only marks the literal for the
    // translation tools and leaves it as it is. Rows may share a text; "Apply" serves both
    // btnApplyRange and btnApplayParams, and both get the same translation.
    const char* name;
    const char* description; // may be null
};

// clang-format off
constexpr Row kRows[] = {
    // Calibration page
    {"chTuneUp",           QT_TRANSLATE_NOOP("AccessibleNames", "Signal level bar"),
                           QT_TRANSLATE_NOOP("AccessibleNames", "The signal level and its maximum while the units are aligned")},
    {"btnTuneUpClear",     QT_TRANSLATE_NOOP("AccessibleNames", "Reset maximum"),
                           QT_TRANSLATE_NOOP("AccessibleNames", "Key F8")},
    // Settings page: the editor
    {"cbDistRange",        QT_TRANSLATE_NOOP("AccessibleNames", "Zone length, m"), nullptr},
    {"cbRegulRange",       QT_TRANSLATE_NOOP("AccessibleNames", "Setup method"), nullptr},
    {"cbRangeSens",        QT_TRANSLATE_NOOP("AccessibleNames", "Sensitivity"), nullptr},
    {"cbRangePP",          QT_TRANSLATE_NOOP("AccessibleNames", "Threshold PL"), nullptr},
    {"cbRangeMP",          QT_TRANSLATE_NOOP("AccessibleNames", "Threshold LL"), nullptr},
    {"cbRangeBP",          QT_TRANSLATE_NOOP("AccessibleNames", "Threshold HL"), nullptr},
    {"cbNewMinSpeed",      QT_TRANSLATE_NOOP("AccessibleNames", "Minimum speed, m/s"), nullptr},
    {"cbNewMaxSpeed",      QT_TRANSLATE_NOOP("AccessibleNames", "Maximum speed, m/s"), nullptr},
    {"cbNewAddress",       QT_TRANSLATE_NOOP("AccessibleNames", "Address"), nullptr},
    {"cbNewLetter",        QT_TRANSLATE_NOOP("AccessibleNames", "Unit ID"), nullptr},
    {"btnApplyRange",      QT_TRANSLATE_NOOP("AccessibleNames", "Apply"),
                           QT_TRANSLATE_NOOP("AccessibleNames", "Key F5: sends the settings to the detector")},
    {"btnCancelRange",     QT_TRANSLATE_NOOP("AccessibleNames", "Cancel"),
                           QT_TRANSLATE_NOOP("AccessibleNames", "Back to the settings the detector reports")},
    // Settings page: the alarm counter, record and profiles
    {"chbSaveTrvRange",    QT_TRANSLATE_NOOP("AccessibleNames", "Save alarm count"),
                           QT_TRANSLATE_NOOP("AccessibleNames", "Key F6")},
    {"btnClearTrvRange",   QT_TRANSLATE_NOOP("AccessibleNames", "Reset alarm count"),
                           QT_TRANSLATE_NOOP("AccessibleNames", "Key F8")},
    {"btnRecordRange",     QT_TRANSLATE_NOOP("AccessibleNames", "Record"),
                           QT_TRANSLATE_NOOP("AccessibleNames", "Key Ctrl+E: saves the walk test as a commissioning record")},
    {"btnSaveProfile",     QT_TRANSLATE_NOOP("AccessibleNames", "Save profile"),
                           QT_TRANSLATE_NOOP("AccessibleNames", "Key Ctrl+Shift+S")},
    {"btnLoadProfile",     QT_TRANSLATE_NOOP("AccessibleNames", "Load profile"),
                           QT_TRANSLATE_NOOP("AccessibleNames", "Key Ctrl+O")},
    // Settings page: the oscillogram and its controls
    {"chRange",            QT_TRANSLATE_NOOP("AccessibleNames", "Oscillogram"),
                           QT_TRANSLATE_NOOP("AccessibleNames", "The signal with its thresholds and alarms")},
    {"sbLeftAxisUp",       QT_TRANSLATE_NOOP("AccessibleNames", "Raise max Y"),
                           QT_TRANSLATE_NOOP("AccessibleNames", "Key Ctrl+A")},
    {"sbLeftAxisDown",     QT_TRANSLATE_NOOP("AccessibleNames", "Lower max Y"),
                           QT_TRANSLATE_NOOP("AccessibleNames", "Key Ctrl+S")},
    {"sbBottomAxisSlow",   QT_TRANSLATE_NOOP("AccessibleNames", "Longer time window"),
                           QT_TRANSLATE_NOOP("AccessibleNames", "Key Ctrl+Q")},
    {"sbBottomAxisFast",   QT_TRANSLATE_NOOP("AccessibleNames", "Shorter time window"),
                           QT_TRANSLATE_NOOP("AccessibleNames", "Key Ctrl+W")},
    {"sbOscPlay",          QT_TRANSLATE_NOOP("AccessibleNames", "Show"),
                           QT_TRANSLATE_NOOP("AccessibleNames", "Key F7 steps through the display modes")},
    {"sbOscAlarm",         QT_TRANSLATE_NOOP("AccessibleNames", "Show until alarm"),
                           QT_TRANSLATE_NOOP("AccessibleNames", "Key F7 steps through the display modes")},
    {"sbOscPause",         QT_TRANSLATE_NOOP("AccessibleNames", "Pause"),
                           QT_TRANSLATE_NOOP("AccessibleNames", "Key F7 steps through the display modes")},
    {"chbAutoYScale",      QT_TRANSLATE_NOOP("AccessibleNames", "Autoscaling Y"),
                           QT_TRANSLATE_NOOP("AccessibleNames", "Key Ctrl+Z")},
    // Settings page: the walk test
    {"sgWalk",             QT_TRANSLATE_NOOP("AccessibleNames", "Walk test crossings"),
                           QT_TRANSLATE_NOOP("AccessibleNames", "One row per crossing: where, the result, the alarm time, the peak, the threshold and the margin")},
    {"btnWalkStart",       QT_TRANSLATE_NOOP("AccessibleNames", "Start crossing"),
                           QT_TRANSLATE_NOOP("AccessibleNames", "Key Ctrl+T")},
    {"seWalkTimeout",      QT_TRANSLATE_NOOP("AccessibleNames", "Time-out, s"), nullptr},
    {"seWalkMargin",       QT_TRANSLATE_NOOP("AccessibleNames", "Margin limit, points"), nullptr},
    {"seWalkQuiet",        QT_TRANSLATE_NOOP("AccessibleNames", "Quiet check, s"), nullptr},
    // Properties page
    {"sgSense",            QT_TRANSLATE_NOOP("AccessibleNames", "Threshold to sensitivity table"), nullptr},
    {"sgDist",             QT_TRANSLATE_NOOP("AccessibleNames", "Threshold to zone length table"), nullptr},
    {"cbNewKdc",           QT_TRANSLATE_NOOP("AccessibleNames", "New Kdc factor"), nullptr},
    {"cbKdc",              QT_TRANSLATE_NOOP("AccessibleNames", "Existing Kdc factor"), nullptr},
    {"cbNewUrd",           QT_TRANSLATE_NOOP("AccessibleNames", "New Urd factor"), nullptr},
    {"cbUrd",              QT_TRANSLATE_NOOP("AccessibleNames", "Existing Urd factor"), nullptr},
    {"cbTenPercentFilter", QT_TRANSLATE_NOOP("AccessibleNames", "Signal fluctuations over 10% to be filtered"), nullptr},
    {"cbSelectFilter",     QT_TRANSLATE_NOOP("AccessibleNames", "Signal scaling to counts per second"), nullptr},
    {"btnApplayParams",    QT_TRANSLATE_NOOP("AccessibleNames", "Apply"),
                           QT_TRANSLATE_NOOP("AccessibleNames", "Key F5")},
    // The access dialog and the profile's load dialog
    {"ePassword",          QT_TRANSLATE_NOOP("AccessibleNames", "Access code"), nullptr},
    {"sgChanges",          QT_TRANSLATE_NOOP("AccessibleNames", "Settings the profile changes"),
                           QT_TRANSLATE_NOOP("AccessibleNames", "One row per setting: the detector's value and the profile's")},
};
// clang-format on

QString Text(const char* source) {
    // The context has to be the one used in the table's marks, or the lookup misses and the
    // English text is returned. Translation waits until this call because the table is a
    // compile-time constant, which no installed translator could affect.
    return QCoreApplication::translate("AccessibleNames", source);
}
} // namespace

// Call this once the controls exist and carry their object names, and after the translator is
// installed. It can be repeated, for instance after a change of language, since each call writes
// the texts anew. Only the descendants of `root` are searched, so a row naming `root` itself would
// not reach it.
void NameControls(QWidget& root) {
    for (const Row& row : kRows) {
        // The search goes through all levels below `root`, not just its direct children. It
        // returns a list, so several widgets with the same object name are all named, and for a
        // name that is absent the list is empty and the loop below does not run.
        const auto found = root.findChildren<QWidget*>(QLatin1String(row.object));
        for (QWidget* w : found) {
            // Replaces any accessible name the widget had before.
            w->setAccessibleName(Text(row.name));
            // A row without a description leaves the widget's present one untouched instead of
            // clearing it. So cbDistRange gets only a name here, while chTuneUp gets both texts.
            if (row.description) w->setAccessibleDescription(Text(row.description));
        }
    }
}
