#pragma once
// The walk-test panel of the Settings page: the plan of crossings as a table
// that fills while the installer walks, the buttons to start a crossing and
// the quiet check, the time-out, margin limit and quiet spell, and the
// verdict in words. F12 shows and hides it, Ctrl+T starts the crossing of the
// selected row (the window's action table). The rules are WalkTest's; the
// plan is saved beside the settings file at every change.
#include "UiPalette.h"
#include "WalkTest.h"
#include <QGroupBox>
#include <functional>

class QDoubleSpinBox;
class QLabel;
class QPushButton;
class QSpinBox;
class QTableWidget;

class WalkTestPanel : public QGroupBox {
    Q_OBJECT
public:
    // `now`: the injected clock in days; `nextX`: the X of the oscillogram's
    // next point.
    WalkTestPanel(std::function<double()> now, std::function<double()> nextX,
                  QWidget* parent = nullptr);

    // The plan file of this site; a file that cannot be read is named in the
    // panel and left as it is until the plan is changed.
    void LoadPlan(const QString& path);
    QString PlanPath() const { return planPath_; }

    // F12.
    void Toggle();
    // Ctrl+T and "Start crossing": the selected row, or the next not walked.
    void StartCrossing();
    void StartQuiet();
    void Stop();

    // What the page feeds it.
    void Point(const OscSample& p) { model_.Point(p); }
    void State(unsigned state, unsigned prevState) { model_.State(state, prevState, now_()); }
    void Tick() { model_.Tick(now_()); }
    void SettingsChanged() { model_.SettingsChanged(); }

    // The results' colours.
    void SetPalette(const UiPalette& palette);

    const WalkTest& Model() const { return model_; }
    WalkTest& Model() { return model_; }

    QTableWidget* sgWalk = nullptr;
    QPushButton* btnWalkStart = nullptr;
    QPushButton* btnWalkQuiet = nullptr;
    QPushButton* btnWalkStop = nullptr;
    QPushButton* btnWalkAdd = nullptr;
    QPushButton* btnWalkRemove = nullptr;
    QSpinBox* seWalkTimeout = nullptr;
    QDoubleSpinBox* seWalkMargin = nullptr;
    QSpinBox* seWalkQuiet = nullptr;
    QLabel* lWalkVerdict = nullptr;
    QLabel* lWalkStatus = nullptr;

    enum Column {
        ColNumber,
        ColName,
        ColResult,
        ColTime,
        ColPeak,
        ColThreshold,
        ColMargin,
        ColCount
    };

private:
    void Render();
    void RenderRow(int row, const WalkCrossing& c);
    void SavePlan();
    void NameEdited(int row, int column);

    std::function<double()> now_;
    std::function<double()> nextX_;
    WalkTest model_;
    QString planPath_;
    int lastRunning_ = -1;
    bool rendering_ = false;
    const UiPalette* palette_ = &PaletteOf(PaletteKind::Indoor);
};
