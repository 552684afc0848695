#pragma once
// Ctrl+Shift+S / Ctrl+O and their buttons on the Settings page: a detector's
// settings saved to a profile, a profile loaded onto the detector through the
// same command slots as Apply. The load counts as done only when the
// detector's telemetry confirms it: the tracker looks on through the poll
// cycle's hooks, its texts stand below the page's buttons, and leaving the
// page, losing the link or another Apply ends the wait. When the detector has
// confirmed or failed to, the editor reloads from it, as after Cancel.
#include "ProfileConfirmation.h"
#include "ProfileDialog.h"
#include <QObject>
#include <functional>

class PageControl;
class RangePage;
class Shell;

class ProfileActions : public QObject {
    Q_OBJECT
public:
    // Listens to shell.Poll() for its lifetime.
    ProfileActions(Shell& shell, RangePage& page, PageControl& pages, const QString& settingsPath,
                   QObject* parent = nullptr);
    ~ProfileActions() override;

    // On the Settings page with a detector; elsewhere nothing.
    void Save();
    void Load();

    const ProfileConfirmation& Tracker() const { return load_.Tracker(); }
    // The dialogs' answers; empty members ask the operator.
    ProfileAsk ask;
    // The port the detector answers on: behind a device server the wait
    // allows for the telemetry's later arrival.
    std::function<QString()> port;

private:
    bool Applies() const;
    void OnTrackerChange();

    Shell& shell_;
    RangePage& page_;
    QString settingsPath_;
    ProfileLoad load_;
};
