/*
 * Builds the group of buttons, captions and check box and keeps them in step with an
 * OscillogramModel. The constructor creates the widgets, lays them out and turns the operator's
 * clicks into this class's own signals; Render goes the other way and copies the model's state
 * into the widgets. The two directions do not feed each other: the connections use clicked
 * signals, which setChecked and setEnabled do not raise, so Render can run at any time without
 * looking like an operator's action.
 */
#include "OscillogramControls.h"
#include <QButtonGroup>
#include <QCheckBox>
#include <QGridLayout>
#include <QLabel>
#include <QStyle>
#include <QToolButton>

namespace {
QToolButton* Arrow(QWidget* parent, const char* name, Qt::ArrowType type) {
    auto* b = new QToolButton(parent);
    b->setObjectName(QLatin1String(name));
    b->setArrowType(type);
    b->setAutoRaise(true);
    return b;
}

QToolButton* ModeButton(QWidget* parent, const char* name, const QString& hint,
                        QStyle::StandardPixmap icon) {
    auto* b = new QToolButton(parent);
    b->setObjectName(QLatin1String(name));
    b->setToolTip(hint);
    b->setCheckable(true);
    b->setAutoRaise(true);
    b->setIcon(parent->style()->standardIcon(icon));
    return b;
}

QLabel* Caption(QWidget* parent, const QString& text) {
    return new QLabel(text, parent);
}
} // namespace

OscillogramControls::OscillogramControls(QWidget* parent) : QGroupBox(parent) {
    setObjectName(QStringLiteral("gbOscillogram"));
    setTitle(tr("Oscillogram"));

    sbLeftAxisUp = Arrow(this, "sbLeftAxisUp", Qt::UpArrow);
    sbLeftAxisDown = Arrow(this, "sbLeftAxisDown", Qt::DownArrow);
    sbBottomAxisSlow = Arrow(this, "sbBottomAxisSlow", Qt::LeftArrow);
    sbBottomAxisFast = Arrow(this, "sbBottomAxisFast", Qt::RightArrow);
    sbOscPlay = ModeButton(this, "sbOscPlay", tr("Show"), QStyle::SP_MediaPlay);
    sbOscAlarm =
        ModeButton(this, "sbOscAlarm", tr("Show until alarm"), QStyle::SP_MediaSeekForward);
    sbOscPause = ModeButton(this, "sbOscPause", tr("Pause"), QStyle::SP_MediaPause);
    chbAutoYScale = new QCheckBox(tr("Autoscaling Y<Ctrl-Z>"), this);
    chbAutoYScale->setObjectName(QStringLiteral("chbAutoYScale"));
    chbAutoYScale->setChecked(true);
    sbOscPlay->setChecked(true);

    // A button's id is its OscMode value, which lets the click handler turn an id back into a mode
    // and Render find the button of a mode. A new mode needs its own button here.
    modes_ = new QButtonGroup(this);
    modes_->setExclusive(true);
    modes_->addButton(sbOscPlay, int(OscMode::Show));
    modes_->addButton(sbOscAlarm, int(OscMode::ShowUntilAlarm));
    modes_->addButton(sbOscPause, int(OscMode::Pause));

    auto* g = new QGridLayout(this);
    g->setContentsMargins(4, 4, 4, 4);
    g->setHorizontalSpacing(2);
    g->setVerticalSpacing(1);
    // The caption spans two grid rows so that it stands centred beside its pair of arrows, each
    // with its shortcut in column 2.
    g->addWidget(Caption(this, tr("max Y:")), 0, 0, 2, 1);
    g->addWidget(sbLeftAxisUp, 0, 1);
    g->addWidget(Caption(this, QStringLiteral("<Ctrl-A>")), 0, 2);
    g->addWidget(sbLeftAxisDown, 1, 1);
    g->addWidget(Caption(this, QStringLiteral("<Ctrl-S>")), 1, 2);
    g->addWidget(Caption(this, tr("max X:")), 2, 0, 2, 1);
    g->addWidget(sbBottomAxisSlow, 2, 1);
    g->addWidget(Caption(this, QStringLiteral("<Ctrl-Q>")), 2, 2);
    g->addWidget(sbBottomAxisFast, 3, 1);
    g->addWidget(Caption(this, QStringLiteral("<Ctrl-W>")), 3, 2);
    auto* f7 = Caption(this, QStringLiteral("<F7>"));
    f7->setAlignment(Qt::AlignCenter);
    g->addWidget(f7, 4, 0, 1, 3);
    auto* row = new QHBoxLayout;
    row->addWidget(sbOscPlay);
    row->addWidget(sbOscAlarm);
    row->addWidget(sbOscPause);
    g->addLayout(row, 5, 0, 1, 3);
    g->addWidget(chbAutoYScale, 6, 0, 1, 3);

    connect(sbLeftAxisUp, &QToolButton::clicked, this, &OscillogramControls::LeftAxisUpClicked);
    connect(sbLeftAxisDown, &QToolButton::clicked, this, &OscillogramControls::LeftAxisDownClicked);
    connect(sbBottomAxisSlow, &QToolButton::clicked, this,
            &OscillogramControls::BottomAxisSlowClicked);
    connect(sbBottomAxisFast, &QToolButton::clicked, this,
            &OscillogramControls::BottomAxisFastClicked);
    // idClicked also comes when the button already pressed is clicked again, so ModeClicked can
    // repeat the current mode.
    connect(modes_, &QButtonGroup::idClicked, this,
            [this](int id) { emit ModeClicked(OscMode(id)); });
    connect(chbAutoYScale, &QCheckBox::clicked, this, &OscillogramControls::AutoYScaleClicked);
}

void OscillogramControls::Render(const OscillogramModel& m) {
    // WA_Disabled is true for a disabled widget, so a value equal to `on` means the two disagree:
    // disabled with `on` true gets enabled, enabled with `on` false gets disabled. The other two
    // pairs skip the call.
    auto enable = [](QWidget* w, bool on) {
        if (w->testAttribute(Qt::WA_Disabled) == on)
            w->setEnabled(on); // own state, not the parent's
    };
    enable(sbLeftAxisUp, m.LeftAxisUpEnabled);
    enable(sbLeftAxisDown, m.LeftAxisDownEnabled);
    enable(sbBottomAxisSlow, m.BottomAxisSlowEnabled);
    enable(sbBottomAxisFast, m.BottomAxisFastEnabled);
    // A mode without a button gives null here and leaves the pressed button as it is. Checking one
    // button releases the others, since the group is exclusive.
    QAbstractButton* mode = modes_->button(int(m.Mode));
    if (mode && !mode->isChecked()) mode->setChecked(true);
    if (chbAutoYScale->isChecked() != m.AutoYScale) chbAutoYScale->setChecked(m.AutoYScale);
}
