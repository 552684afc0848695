#pragma once
// The profile's load dialog: before anything is sent, what would change
// (current -> profile, one row per differing setting), the warnings, and the
// choice to copy the unit's own address and letter too. The table follows the
// detector while the dialog is open, so a link lost meanwhile disables OK.
//
// With it, the two actions the window binds to its keys and buttons:
//   Ctrl+Shift+S  SaveProfileAction(window, Poll(), IniPath)
//   Ctrl+O        LoadProfileAction(window, Poll(), tracker, IniPath)
#include "DetectorProfile.h"
#include <QDialog>
#include <functional>

class PollCycle;
class ProfileConfirmation;
class QCheckBox;
class QDialogButtonBox;
class QLabel;
class QPushButton;
class QTableWidget;
struct UiPalette;
class QTimer;

class ProfileDialog : public QDialog {
    Q_OBJECT
public:
    // The check box's text.
    static constexpr char kWithUnitText[] = QT_TR_NOOP("also address and letter");

    // `palette`: the warnings' colour; null: indoor.
    ProfileDialog(DetectorProfile profile, const QString& file, const PollCycle& cycle,
                  QWidget* parent = nullptr, const UiPalette* palette = nullptr);

    // Recomputes table, warnings and OK from what the detector reports now.
    void Refresh();
    bool WithUnit() const;
    const DetectorProfile& Profile() const { return profile_; }
    const ProfileDiff& Diff() const { return diff_; }

    QLabel* lSource = nullptr;   // file, date, program version, comment
    QLabel* lWarnings = nullptr; // refusal or warnings; hidden when there are none
    QTableWidget* sgChanges = nullptr;
    QLabel* lKept = nullptr; // per-unit fields that differ but are kept
    QCheckBox* chbWithUnit = nullptr;
    QDialogButtonBox* buttons = nullptr;
    QPushButton* btnOk = nullptr;

private:
    DetectorProfile profile_;
    const PollCycle& cycle_;
    ProfileDiff diff_;
    QTimer* refresh_ = nullptr;
};

// The file name the save dialog proposes: model, address, date.
QString SuggestedProfileName(const DetectorValues& v, const QDateTime& when);

// What the two actions ask the operator. Each empty member is the real dialog;
// tests answer instead, without a modal wait.
struct ProfileAsk {
    // The file to save to, from the proposed path; empty: not saved.
    std::function<QString(QWidget* parent, const QString& title, const QString& proposed)> saveFile;
    // Replace the existing file that the typed name with ".json" added
    // names? true: replace.
    std::function<bool(QWidget* parent, const QString& title, const QString& text)> replace;
    // The comment; false: not saved.
    std::function<bool(QWidget* parent, const QString& title, QString* comment)> comment;
    // The file to load, starting in `folder`; empty: nothing loaded.
    std::function<QString(QWidget* parent, const QString& title, const QString& folder)> openFile;
    // The change table shown; true: send. The dialog follows the detector
    // while it is asked.
    std::function<bool(ProfileDialog& dialog)> confirm;
    // The window's palette, for the dialog's colours; null: indoor.
    const UiPalette* palette = nullptr;
    // A message box: `critical` for a refused file or write, else a warning.
    std::function<void(QWidget* parent, bool critical, const QString& title, const QString& text)>
        message;
};

// Save: asks for a file (starting in the `profiles` folder beside the settings
// file, created if missing; ".json" added to a name without it) and a
// comment, then writes what the detector reports. Messages for no detector and a refused write.
// Returns the file written, else empty.
QString SaveProfileAction(QWidget* parent, const PollCycle& cycle, const QString& settingsPath,
                          const ProfileAsk& ask = {});

// Load: asks for a file, reads it (an unreadable one is named with its bad
// field, nothing sent), shows ProfileDialog and, on OK, queues the changes
// and starts `tracker`. True when it started. The caller shows the tracker's
// progress and reloads the Settings editor when it ends.
bool LoadProfileAction(QWidget* parent, PollCycle& cycle, ProfileConfirmation& tracker,
                       const QString& settingsPath, const ProfileAsk& ask = {});
