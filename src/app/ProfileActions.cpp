#include "ProfileActions.h"
#include "Logging.h"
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
      watch_(tracker_, shell.Poll()) {
    shell_.Poll().AddHooks(&watch_);
    tracker_.onChange = [this](const ProfileConfirmation&) { OnTrackerChange(); };
    connect(page_.btnSaveProfile, &QPushButton::clicked, this, [this] { Save(); });
    connect(page_.btnLoadProfile, &QPushButton::clicked, this, [this] { Load(); });
    connect(&pages, &PageControl::PageHidden, this, [this](int index) {
        if (PageId(index) == PageId::Range)
            tracker_.Cancel(QLatin1String(ProfileConfirmation::kPageLeft));
    });
    connect(&page_, &RangePage::ApplyClicked, this,
            [this] { tracker_.Cancel(QLatin1String(ProfileConfirmation::kOtherApply)); });
}

ProfileActions::~ProfileActions() {
    shell_.Poll().RemoveHooks(&watch_);
}

bool ProfileActions::Applies() const {
    return shell_.DetectorPresent() && shell_.ActivePage() == PageId::Range;
}

void ProfileActions::Save() {
    if (!Applies()) return;
    const QString path = SaveProfileAction(shell_.Window(), shell_.Poll(), settingsPath_, ask);
    if (!path.isEmpty()) qCInfo(lcProfiles) << "saved" << path;
    if (!path.isEmpty())
        page_.SetProfileStatus(tr("Profile saved: %1").arg(QDir::toNativeSeparators(path)));
}

void ProfileActions::Load() {
    if (!Applies()) return;
    if (LoadProfileAction(shell_.Window(), shell_.Poll(), tracker_, settingsPath_, ask))
        page_.walkPanel->SettingsChanged();
}

void ProfileActions::OnTrackerChange() {
    page_.SetProfileStatus(tracker_.Text());
    qCInfo(lcProfiles) << tracker_.Text();
    using S = ProfileConfirmation::Status;
    // A cancelled wait leaves the editor alone: the page is gone, the link is
    // gone, or the operator's own Apply is what the editor now shows.
    const bool ended = tracker_.status() == S::Confirmed || tracker_.status() == S::NotConfirmed;
    if (ended && Applies()) page_.btnCancelRangeClick();
}
