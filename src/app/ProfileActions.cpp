/*
 * Ties the two profile buttons and the load's confirmation tracker to the Settings page. Save and
 * Load both pass through Applies() first and leave the dialogs and files to free functions. A
 * load's outcome comes later through load_.onChange, so OnTrackerChange, not Load, shows it and
 * refreshes the editor. Hiding the page or clicking Apply cancels the tracker's wait.
 */
#include "ProfileActions.h"
#include "Logging.h"
#include "NetLine.h"
#include "OscillogramControls.h"
#include "PageControl.h"
#include "RangePage.h"
#include "Shell.h"
#include "WalkTestPanel.h"
#include <QDir>
#include <QPushButton>

ProfileActions::ProfileActions(Shell& shell, RangePage& page, PageControl& pages,
                               const QString& settingsPath, QObject* parent)
    : QObject(parent), shell_(shell), page_(page), settingsPath_(settingsPath),
      load_(shell.Poll()) {
    load_.onChange = [this](const ProfileConfirmation&) { OnTrackerChange(); };
    connect(page_.btnSaveProfile, &QPushButton::clicked, this, [this] { Save(); });
    connect(page_.btnLoadProfile, &QPushButton::clicked, this, [this] { Load(); });
    // The signal carries the index of the page hidden, so hiding some other page leaves the wait
    // running.
    connect(&pages, &PageControl::PageHidden, this, [this](int index) {
        if (PageId(index) == PageId::Range)
            load_.Tracker().Cancel(QLatin1String(ProfileConfirmation::kPageLeft));
    });
    connect(&page_, &RangePage::ApplyClicked, this,
            [this] { load_.Tracker().Cancel(QLatin1String(ProfileConfirmation::kOtherApply)); });
}

ProfileActions::~ProfileActions() = default;

bool ProfileActions::Applies() const {
    return shell_.DetectorPresent() && shell_.ActivePage() == PageId::Range;
}

void ProfileActions::Save() {
    if (!Applies()) return;
    // An empty path leaves both the log and the page's status text as they were.
    const QString path = SaveProfileAction(shell_.Window(), shell_.Poll(), settingsPath_, ask);
    if (!path.isEmpty()) qCInfo(lcProfiles) << "saved" << path;
    if (!path.isEmpty())
        page_.SetProfileStatus(tr("Profile saved: %1").arg(QDir::toNativeSeparators(path)));
}

void ProfileActions::Load() {
    if (!Applies()) return;
    // Without a port callback the ordinary cycle limit applies. The limit is set before
    // LoadProfileAction receives the tracker, so it is in place when a wait begins.
    const bool net = port && IsNetPortName(port());
    load_.Tracker().SetCycleLimit(net ? ProfileConfirmation::kNetCycleLimit
                                      : ProfileConfirmation::kCycleLimit);
    if (LoadProfileAction(shell_.Window(), shell_.Poll(), load_.Tracker(), settingsPath_, ask))
        page_.walkPanel->SettingsChanged();
}

void ProfileActions::OnTrackerChange() {
    const ProfileConfirmation& tracker = load_.Tracker();
    page_.SetProfileStatus(tracker.Text());
    using S = ProfileConfirmation::Status;
    // A cancelled wait leaves the editor alone: the page is gone, the link is
    // gone, or the operator's own Apply is what the editor now shows.
    const bool ended = tracker.status() == S::Confirmed || tracker.status() == S::NotConfirmed;
    // Applies() is asked again because this runs from the tracker's callback, when the page or the
    // detector may have changed since Load checked them.
    if (ended && Applies()) page_.btnCancelRangeClick();
}
