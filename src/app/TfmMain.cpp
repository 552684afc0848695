#include "TfmMain.h"
#include "AppPaths.h"
#include "AppTitle.h"
#include "Artwork.h"
#include "CalibrationPage.h"
#include "Guard.h"
#include "NoteBar.h"
#include "NoteChoice.h"
#include "OscillogramChart.h"
#include "OscillogramControls.h"
#include "PageControl.h"
#include "ParamsPage.h"
#include "PortList.h"
#include "RangePage.h"
#include "RunStats.h"
#include "SerialGate.h"
#include "StatusPanel.h"
#include "StatusTexts.h"
#include "TfrmPassword.h"
#include "Version.h"
#include <QApplication>
#include <QCloseEvent>
#include <QFontInfo>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QScreen>
#include <QThread>
#include <QVBoxLayout>

namespace {
constexpr int kBaud = 57600;
constexpr double kCloseWaitLimit = SecondsToDays(10);

int PageIndex(PageId p) {
    return int(p);
}
PageId PageOf(int index) {
    return PageId(index);
}

QFont DesignFont() {
    // Tahoma 8 point at the design's 96 dpi: 11 pixels. Where neither it nor a
    // face of the same width exists, a condensed face keeps the texts within
    // the panel's fixed columns.
    const QStringList narrow = {QStringLiteral("Tahoma"), QStringLiteral("Liberation Sans"),
                                QStringLiteral("Arial")};
    QFont f;
    f.setFamilies(narrow);
    f.setPixelSize(11);
    const QString got = QFontInfo(f).family();
    const bool found = std::any_of(narrow.begin(), narrow.end(), [&](const QString& n) {
        return got.startsWith(n, Qt::CaseInsensitive);
    });
    if (!found) {
        f.setFamilies({QStringLiteral("DejaVu Sans"), got});
        f.setStretch(QFont::Condensed);
    }
    return f;
}
} // namespace

TfmMain::TfmMain(TfmMainOptions options, QWidget* parent)
    : QMainWindow(parent), options_(std::move(options)),
      ownClock_(options_.clock ? nullptr : new SystemClock),
      clock_(options_.clock ? options_.clock : ownClock_.get()),
      // 2. The channel, closed.
      ownGate_(options_.channel ? nullptr : new SerialGate),
      Gate(options_.channel ? *options_.channel : *ownGate_), Traffic(*clock_, LogPath),
      // 3, 5. The link and send members start zeroed, with now as the times.
      Cycle(Gate, *clock_, Traffic), IniFile_(new ::IniFile(QString::fromLatin1(IniPath))) {
    // 1. The window from its design.
    BuildWindow();
    BuildActions();
    Cycle.SetHooks(this);

    // 4. The traffic log, only when its file is already there.
    Traffic.Start(
        TrafficLog::StartLine(clock_->WallNow(), QString::fromLatin1(BaseName), FileVersionText()));

    // 6.
    AccessMode_ = AccessNormal;
    OscPointTime_ = clock_->Now();
    CountsPerSec_ = 10;

    // 7. Caption with the version.
    AppTitle_ = MakeAppTitle(FileVersionText());
    setWindowTitle(AppTitle_);

    // 8. No detector: panel "---", note MsgWaiting, only the About tab, keys
    // suspended.
    Cycle.eDeviceState = EDevNone;
    Cycle.ResetDetectorDisplay();

    // 9. The Calibration chart's first points are set by the page itself.

    // 10. Settings file: factors, filters, tables and lists, threshold display.
    const StartupSettings settings = ReadStartupSettings(*IniFile_, Tables_);
    tsParams->LoadStartupSettings(settings);
    tsParams->TablesChanged();
    LoadThresholdLists(settings.Lists);

    // 11. The oscillogram's frame.
    tsRange->InitOscillogram();

    // 12. The remembered port, unless the command line names one.
    ComPortNumber = options_.startPort.isEmpty()
                        ? PortItemFromSetting(IniFile_->ReadString(
                              QString::fromLatin1(IniKeys::Connection),
                              QString::fromLatin1(IniKeys::ComPort), QStringLiteral("0")))
                        : options_.startPort;

    // 13. As if the operator had opened the port list.
    cbComPortDropDown();

    stats_ = RunStats::FromEnvironment();

    // 14. Last: the 1-ms tick.
    Timer.setTimerType(Qt::PreciseTimer);
    Timer.setInterval(1);
    Timer.setSingleShot(false);
    connect(&Timer, &QTimer::timeout, this, &TfmMain::TimerTimer);
    Timer.start();
}

TfmMain::~TfmMain() {
    Timer.stop();
    qApp->removeEventFilter(this);
    Cycle.SetHooks(nullptr);
    // The port first, then the controls: the pages hold this window as their
    // Shell, so they go while the core objects they may use still exist.
    Cycle.ClosePort();
    pcMain->disconnect(this);
    delete frmPassword;
    delete takeCentralWidget();
}

// --- Window ---------------------------------------------------------------

void TfmMain::BuildWindow() {
    setObjectName(QStringLiteral("fmMain"));
    setWindowTitle(QString::fromLatin1(DesignCaption));
    setWindowIcon(AppIcon());
    setFont(DesignFont());
    auto* central = new QWidget(this);
    auto* outer = new QVBoxLayout(central);
    outer->setContentsMargins(0, 0, 0, 0);
    outer->setSpacing(0);
    auto* row = new QHBoxLayout;
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(0);
    outer->addLayout(row, 1);

    // The left column: the detector panel, under it the oscillogram controls.
    pLeft = new QWidget(central);
    pLeft->setObjectName(QStringLiteral("pLeft"));
    pLeft->setFixedWidth(153);
    pLeftLayout = new QVBoxLayout(pLeft);
    pLeftLayout->setContentsMargins(2, 0, 2, 0);
    pLeftLayout->setSpacing(2);
    gbInfo = new StatusPanel(pLeft);
    pLeftLayout->addWidget(gbInfo);
    row->addWidget(pLeft);

    pcMain = new PageControl(central);
    pcMain->setObjectName(QStringLiteral("pcMain"));
    row->addWidget(pcMain, 1);

    pNote = new NoteBar(central);
    outer->addWidget(pNote);
    setCentralWidget(central);

    // About: the logo over the upper part, a text area of blank lines below.
    tsAbout = new QWidget;
    tsAbout->setObjectName(QStringLiteral("tsAbout"));
    auto* about = new QVBoxLayout(tsAbout);
    about->setContentsMargins(8, 8, 8, 8);
    imgLogo = new LogoView(tsAbout);
    about->addWidget(imgLogo, 3);
    memoAbout = new QPlainTextEdit(tsAbout);
    memoAbout->setObjectName(QStringLiteral("memoAbout"));
    memoAbout->setReadOnly(true);
    memoAbout->setFrameShape(QFrame::NoFrame);
    memoAbout->setFocusPolicy(Qt::NoFocus);
    memoAbout->viewport()->setAutoFillBackground(false);
    memoAbout->setStyleSheet(QStringLiteral("background: transparent"));
    memoAbout->setPlainText(QStringLiteral("\n\n\n"));
    about->addWidget(memoAbout, 2);

    tsTuneUp = new CalibrationPage(*this);
    tsTuneUp->setObjectName(QStringLiteral("tsTuneUp"));
    tsRange = new RangePage(*this);
    tsRange->setObjectName(QStringLiteral("tsRange"));
    tsParams = new ParamsPage(*this);
    tsParams->setObjectName(QStringLiteral("tsParams"));
    pcMain->AddPage(tsAbout, QStringLiteral("About Us <F1>"));
    pcMain->AddPage(tsTuneUp, QStringLiteral("Calibration <F2>"));
    pcMain->AddPage(tsRange, QStringLiteral("Settings <F3>"));
    pcMain->AddPage(tsParams, QStringLiteral("Properties <F9>"));
    connect(pcMain, &PageControl::PageShown, this, &TfmMain::OnPageShown);
    connect(pcMain, &PageControl::PageHidden, this, &TfmMain::OnPageHidden);

    // The oscillogram controls belong to the Settings page but stand in the
    // left column, hidden until that page is shown.
    gbOscillogram = tsRange->Controls();
    if (gbOscillogram) {
        gbOscillogram->setParent(pLeft);
        gbOscillogram->hide();
        pLeftLayout->addWidget(gbOscillogram);
    }
    pLeftLayout->addStretch(1);
    // The left column must hold both groups. With the platform's fonts the
    // oscillogram controls may need more height than the design gave them;
    // then the window grows rather than letting the groups overlap.
    int need = 455;
    if (gbOscillogram) {
        const QMargins m = pLeftLayout->contentsMargins();
        need = std::max(need, m.top() + gbInfo->height() + pLeftLayout->spacing() +
                                  gbOscillogram->minimumSizeHint().height() + m.bottom() +
                                  pNote->height());
    }
    setMinimumSize(786, need);
    resize(790, need);
    if (const QScreen* screen = QGuiApplication::primaryScreen())
        move(screen->availableGeometry().center() - rect().center());

    connect(gbInfo->cbComPort, &PortComboBox::DropDown, this,
            [this] { Guarded([this] { cbComPortDropDown(); }); });
    // activated: the operator's own choice only.
    connect(gbInfo->cbComPort, qOverload<int>(&QComboBox::activated), this,
            [this](int) { Guarded([this] { cbComPortChange(); }); });

    QString codes = options_.accessCodesPath;
    frmPassword = new TfrmPassword(this, codes);
}

QAction* TfmMain::AddAction(const char* name, const QKeySequence& key, void (TfmMain::*handler)()) {
    auto* a = new QAction(QString::fromLatin1(name), this);
    a->setObjectName(QString::fromLatin1(name));
    a->setShortcut(key);
    a->setShortcutContext(Qt::WindowShortcut);
    connect(a, &QAction::triggered, this,
            [this, handler] { Guarded([this, handler] { (this->*handler)(); }); });
    addAction(a);
    ActionList.append(a);
    return a;
}

void TfmMain::BuildActions() {
    actAboutSelect = AddAction("actAboutSelect", Qt::Key_F1, &TfmMain::actAboutSelectExecute);
    actTuneUpSelect = AddAction("actTuneUpSelect", Qt::Key_F2, &TfmMain::actTuneUpSelectExecute);
    actSetupSelect = AddAction("actSetupSelect", Qt::Key_F3, &TfmMain::actSetupSelectExecute);
    actApply = AddAction("actApply", Qt::Key_F5, &TfmMain::actApplyExecute);
    actSaveTrv = AddAction("actSaveTrv", Qt::Key_F6, &TfmMain::actSaveTrvExecute);
    actPlayChange = AddAction("actPlayChange", Qt::Key_F7, &TfmMain::actPlayChangeExecute);
    actClear = AddAction("actClear", Qt::Key_F8, &TfmMain::actClearExecute);
    actParamsSelect = AddAction("actParamsSelect", Qt::Key_F9, &TfmMain::actParamsSelectExecute);
    actEnterPassword =
        AddAction("actEnterPassword", Qt::Key_F10, &TfmMain::actEnterPasswordExecute);
    actAutoYScale = AddAction("actAutoYScale", QKeySequence(Qt::CTRL | Qt::Key_Z),
                              &TfmMain::actAutoYScaleExecute);
    actBottomAxisSlow = AddAction("actBottomAxisSlow", QKeySequence(Qt::CTRL | Qt::Key_Q),
                                  &TfmMain::sbBottomAxisSlowClick);
    actBottomAxisFast = AddAction("actBottomAxisFast", QKeySequence(Qt::CTRL | Qt::Key_W),
                                  &TfmMain::sbBottomAxisFastClick);
    actLeftAxisUp =
        AddAction("actLeftAxisUp", QKeySequence(Qt::CTRL | Qt::Key_A), &TfmMain::sbLeftAxisUpClick);
    actLeftAxisDown = AddAction("actLeftAxisDown", QKeySequence(Qt::CTRL | Qt::Key_S),
                                &TfmMain::sbLeftAxisDownClick);
    // Action keys win over a focused control's own use of the same key
    // (Ctrl+Z, Ctrl+A in an edit box), as long as the list is active.
    qApp->installEventFilter(this);
}

bool TfmMain::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::ShortcutOverride && actionsEnabled_) {
        auto* w = qobject_cast<QWidget*>(watched);
        if (w && w->window() == this) {
            auto* ke = static_cast<QKeyEvent*>(event);
            const QKeySequence seq(ke->keyCombination());
            for (QAction* a : std::as_const(ActionList))
                if (a->isEnabled() && a->shortcut() == seq) return true; // not accepted
        }
    }
    return QMainWindow::eventFilter(watched, event);
}

void TfmMain::Guarded(const std::function<void()>& handler) {
    RunGuarded(handler, [this](const QString& m) { ShowException(m); });
}

void TfmMain::ShowException(const QString& message) {
    if (options_.reportError) {
        options_.reportError(message);
        return;
    }
    QMessageBox::critical(this, QString::fromLatin1(DesignCaption), message);
}

void TfmMain::showEvent(QShowEvent* event) {
    QMainWindow::showEvent(event);
    if (shownOnce_) return;
    shownOnce_ = true;
    // The first display runs the show handler of the page then visible.
    OnPageShown(pcMain->ActiveIndex());
}

// --- Note bar -------------------------------------------------------------

void TfmMain::ShowNote(MessageId message) {
    pNote->ShowNote(message);
}

void TfmMain::UpdateNote() {
    NotePage page = NotePage::Other;
    switch (ActivePage()) {
    case PageId::About:
        page = NotePage::About;
        break;
    case PageId::TuneUp:
        page = NotePage::Calibration;
        break;
    case PageId::Range:
        page = NotePage::Settings;
        break;
    case PageId::Params:
        page = NotePage::Other;
        break;
    }
    const DetectorValues& v = Cycle.Values;
    if (const auto m = ChooseNote(page, v.state(), v.dis(), v.reg())) ShowNote(*m);
}

// --- Pages ----------------------------------------------------------------

PageId TfmMain::ActivePage() const {
    return PageOf(std::max(0, pcMain->ActiveIndex()));
}

void TfmMain::ActivatePage(PageId page) {
    pcMain->Activate(PageIndex(page));
}

void TfmMain::SetPageTabVisible(PageId page, bool visible) {
    pcMain->SetTabVisible(PageIndex(page), visible);
}

bool TfmMain::PageTabVisible(PageId page) const {
    return pcMain->TabVisible(PageIndex(page));
}

void TfmMain::UpdatePageTabs() {
    const bool present = DetectorPresent();
    // Without a detector only About stays. Go there directly rather than
    // through the pages whose tabs slide into place one by one: a Settings
    // page shown on the way would load and apply values of no detector.
    if (!present && ActivePage() != PageId::About) ActivatePage(PageId::About);
    SetPageTabVisible(PageId::TuneUp, present);
    if (AccessMode_ == AccessDeveloper) {
        SetPageTabVisible(PageId::Params, present);
        tsParams->SetApplyEnabled(present);
        SetPageTabVisible(PageId::Range, present);
        if (present) ActivatePage(PageId::Params);
    } else {
        SetPageTabVisible(PageId::Range, present);
        if (present) ActivatePage(PageId::Range);
        SetPageTabVisible(PageId::Params, false);
    }
    // The About tab is never withdrawn.
}

void TfmMain::OnPageShown(int index) {
    Guarded([this, index] {
        switch (PageOf(index)) {
        case PageId::About:
            tsAboutShow();
            break;
        case PageId::TuneUp:
            tsTuneUp->tsTuneUpShow();
            break;
        case PageId::Range:
            tsRange->tsRangeShow();
            break;
        case PageId::Params:
            tsParams->tsParamsShow();
            break;
        }
    });
}

void TfmMain::OnPageHidden(int index) {
    Guarded([this, index] {
        switch (PageOf(index)) {
        case PageId::TuneUp:
            tsTuneUp->tsTuneUpHide();
            break;
        case PageId::Range:
            tsRange->tsRangeHide();
            break;
        default:
            break;
        }
    });
}

void TfmMain::tsAboutShow() {
    ShowNote(DetectorPresent() ? MsgClear : MsgWaiting);
}

// --- Keys -----------------------------------------------------------------

void TfmMain::SetActionsEnabled(bool enabled) {
    actionsEnabled_ = enabled;
    for (QAction* a : std::as_const(ActionList))
        a->setEnabled(enabled);
}

void TfmMain::actAboutSelectExecute() {
    ActivatePage(PageId::About);
    ShowNote(MsgSelectMode);
}

void TfmMain::actTuneUpSelectExecute() {
    ActivatePage(PageId::TuneUp);
}

void TfmMain::actSetupSelectExecute() {
    ActivatePage(PageId::Range);
}

void TfmMain::actApplyExecute() {
    // Whether or not the page's own Apply button is enabled.
    if (ActivePage() == PageId::Range)
        tsRange->btnApplyRangeClick();
    else if (ActivePage() == PageId::Params)
        tsParams->btnApplayParamsClick();
}

void TfmMain::actSaveTrvExecute() {
    if (ActivePage() == PageId::Range) tsRange->actSaveTrvExecute();
}

void TfmMain::actPlayChangeExecute() {
    tsRange->actPlayChangeExecute();
}

void TfmMain::actClearExecute() {
    if (ActivePage() == PageId::TuneUp)
        tsTuneUp->btnTuneUpClearClick();
    else if (ActivePage() == PageId::Range)
        tsRange->actClearExecute();
}

void TfmMain::actParamsSelectExecute() {
    if (AccessMode_ == AccessDeveloper) ActivatePage(PageId::Params);
}

void TfmMain::actEnterPasswordExecute() {
    ::actEnterPasswordExecute(*this, *frmPassword);
}

void TfmMain::actAutoYScaleExecute() {
    tsRange->actAutoYScaleExecute();
}

void TfmMain::sbBottomAxisSlowClick() {
    tsRange->sbBottomAxisSlowClick();
}
void TfmMain::sbBottomAxisFastClick() {
    tsRange->sbBottomAxisFastClick();
}
void TfmMain::sbLeftAxisUpClick() {
    tsRange->sbLeftAxisUpClick();
}
void TfmMain::sbLeftAxisDownClick() {
    tsRange->sbLeftAxisDownClick();
}

void TfmMain::MoveFocusPastPortList() {
    // The control after the port list in tab order that can take the focus.
    QWidget* w = gbInfo->cbComPort->nextInFocusChain();
    while (w && w != gbInfo->cbComPort) {
        if ((w->focusPolicy() & Qt::TabFocus) && w->isEnabled() && w->isVisibleTo(this) &&
            w->window() == this) {
            w->setFocus(Qt::TabFocusReason);
            return;
        }
        w = w->nextInFocusChain();
    }
}

// --- Forwarding to the pages ----------------------------------------------

void TfmMain::UpdateOscillogram() {
    tsRange->UpdateOscillogram();
}

void TfmMain::LoadThresholdLists(const RangeLists& lists) {
    tsRange->LoadThresholdLists(lists);
}

QString TfmMain::SelectFilterText() const {
    return tsParams->SelectFilterText();
}

int TfmMain::ThresholdsMode() const {
    return tsParams->ThresholdsMode();
}

void TfmMain::BlankAver() {
    gbInfo->lAver->setText(QLatin1String(NoValue));
}

// --- Status panel: the display updates of the poll cycle ------------------

void TfmMain::ShowSignal() {
    switch (ActivePage()) {
    case PageId::TuneUp:
        tsTuneUp->OnSignal();
        break;
    case PageId::Range:
        tsRange->UpdateOscillogram();
        break;
    default:
        break;
    }
}

void TfmMain::ShowState() {
    const DetectorValues& v = Cycle.Values;
    const StateColor c = StateColorOf(v.state());
    gbInfo->SetState(QLatin1String(StateText(v.state())), c.system,
                     QColor::fromRgb(c.background.Argb()), QColor::fromRgb(c.font.Argb()));
    if (ActivePage() == PageId::TuneUp) tsTuneUp->AlarmReaction();
    if (v.prev_state() != 1 && v.state() == 1) tsRange->CountAlarm();
    UpdateNote();
}

void TfmMain::ShowSetupMethod() {
    const DetectorValues& v = Cycle.Values;
    gbInfo->lRegul->setText(SetupMethodText(v));
    gbInfo->lSens->setText(SensText(v, Tables_));
    gbInfo->lDist->setText(DistText(v));
}

void TfmMain::ShowSpeedRange() {
    gbInfo->lSpeed->setText(SpeedText(Cycle.Values));
}

void TfmMain::ShowAverage() {
    gbInfo->lAver->setText(AverText(Cycle.Values, ActivePage() == PageId::TuneUp));
}

void TfmMain::ShowIdentity() {
    const IdentityTexts t = IdentityOf(Cycle.Values);
    gbInfo->lModel->setText(t.model);
    gbInfo->lProg->setText(t.prog);
    gbInfo->lLetter->setText(t.letter);
    gbInfo->lAddressLabel->setVisible(t.onBus);
    gbInfo->lAddress->setVisible(t.onBus);
    gbInfo->lAddress->setText(t.address);
    tsRange->ShowIdentityControls();
}

void TfmMain::ShowPowerAndOutput() {
    gbInfo->lOutType->setText(OutputTypeText(Cycle.Values));
    gbInfo->lPower->setText(PowerText(Cycle.Values, Tables_));
}

void TfmMain::ResetDetectorDisplay() {
    // The poll cycle has already zeroed Values and dropped StateCmd.
    if (ActivePage() != PageId::TuneUp) ActivatePage(PageId::About);
    const QString none = QLatin1String(NoValue);
    for (QLabel* l : {gbInfo->lModel, gbInfo->lProg, gbInfo->lOutType, gbInfo->lLetter})
        l->setText(none);
    gbInfo->lAddress->clear();
    gbInfo->SetState(QString(), true, {}, {});
    for (QLabel* l : {gbInfo->lDist, gbInfo->lAver, gbInfo->lSens, gbInfo->lRegul, gbInfo->lSpeed,
                      gbInfo->lPower})
        l->setText(none);
    ShowNote(MsgWaiting);
    UpdatePageTabs();
    SetActionsEnabled(false);
}

void TfmMain::OnDetectorFound() {
    const DetectorValues& v = Cycle.Values;
    LoadThresholdLists(Tables_.RangeListsFromTable(OfferedSensCodes(v.cs())));
    if (v.reg() == 3) Cycle.RequestRegulation(2);
    UpdatePageTabs();
    if (v.state() == 2)
        ActivatePage(PageId::TuneUp);
    else
        UpdateNote();
    SetActionsEnabled(true);
    MoveFocusPastPortList();
}

void TfmMain::StoreDetectedPort() {
    // The port a detector answered on becomes the remembered one.
    ComPortNumber = OpenedPort;
    const QString value = PortSettingValue(OpenedPort);
    if (value.isEmpty()) return;
    PortWrite_.WriteString(*IniFile_, QString::fromLatin1(IniKeys::Connection),
                           QString::fromLatin1(IniKeys::ComPort), value);
}

// --- Port list ------------------------------------------------------------

void TfmMain::cbComPortDropDown() {
    ShowNote(MsgSelectPort);
    Cycle.ClosePort();
    const QStringList found =
        options_.listPorts ? options_.listPorts(ComPortNumber) : EnumComPorts(ComPortNumber);

    PortComboBox* cb = gbInfo->cbComPort;
    QStringList items;
    for (int i = 0; i < cb->count(); ++i)
        items.append(cb->itemText(i));
    const PortListMerge merge = MergePortList(items, cb->currentIndex(), found, ComPortNumber);
    {
        // The program's own changes are no choice of the operator.
        const QSignalBlocker block(cb);
        for (const PortListEdit& e : merge.edits) {
            if (e.kind == PortListEdit::Insert)
                cb->insertItem(e.index, e.text);
            else
                cb->removeItem(e.index);
        }
        // Whatever the edits left, the items are exactly the merge's.
        if (cb->count() != merge.items.size()) {
            cb->clear();
            cb->addItems(merge.items);
        }
        cb->setCurrentIndex(merge.selected);
        // What the system knows of each port, to tell alike names apart.
        const QHash<QString, PortDetails> details = SystemPortDetails();
        for (int i = 0; i < cb->count(); ++i)
            cb->setItemData(i, PortToolTip(details.value(cb->itemText(i))), Qt::ToolTipRole);
    }
    // A remembered port that is missing stays remembered, so an adapter
    // plugged back in (or a simulator restarted at the same path) is taken up
    // again at a later refresh; the fallback item is only opened meanwhile.
    ComPortNumber = merge.remembered;
    OpenedPort = cb->currentIndex() >= 0 ? cb->currentText() : QString();

    PortOpened = Cycle.OpenPort(OpenedPort, kBaud);
    if (!PortOpened) ShowNote(MsgCannotOpen);
    // Why a port did not open, where the operator can see it without a terminal.
    const auto* gate = dynamic_cast<const SerialGate*>(&Gate);
    cb->setToolTip(PortOpened || !gate ? QString() : gate->LastErrorText());
}

void TfmMain::cbComPortChange() {
    Cycle.eDeviceState = EDevNone;
    Cycle.ResetDetectorDisplay();
    PortComboBox* cb = gbInfo->cbComPort;
    ComPortNumber = cb->currentIndex() >= 0 ? cb->currentText() : QString();
    cbComPortDropDown();
}

void TfmMain::ReopenPort() {
    // The selected item differs from the remembered port only while that one
    // is missing. Taking it here, as an operator's pick is taken, would make
    // the stand-in the remembered port at the next silent reopen, and the
    // returning adapter would never be opened again.
    Cycle.eDeviceState = EDevNone;
    Cycle.ResetDetectorDisplay();
    cbComPortDropDown();
}

// --- Tick and close ---------------------------------------------------------

void TfmMain::TimerTimer() {
    Timer.stop();
    if (stats_ && stats_->Tick()) WriteStats();
    Cycle.TimerTimer();
    if (!closed_) Timer.start();
}

void TfmMain::WriteStats() {
    RunStats::Sample s;
    s.frames = uint64_t(tsRange->chRange->FramesDrawn());
    std::copy(std::begin(Cycle.Decoded), std::end(Cycle.Decoded), s.packets);
    static const char* const pages[] = {"about", "tuneup", "settings", "params"};
    s.page = QLatin1String(pages[int(ActivePage())]);
    s.oscSeconds = tsRange->Oscillogram().OscSeconds;
    s.link = QLatin1String(Cycle.eDeviceState == EDevWork     ? "work"
                           : Cycle.eDeviceState == EDevDetect ? "detect"
                                                              : "none");
    stats_->Write(s);
}

void TfmMain::closeEvent(QCloseEvent* event) {
    if (closing_ && !closed_) {
        // A second close while the first still waits for its frame.
        event->ignore();
        return;
    }
    if (!closed_) FormClose();
    event->accept();
}

void TfmMain::FormClose() {
    closing_ = true;
    ShowNote(MsgClear);
    if (Cycle.Values.state() == 2) {
        // Back to normal work before the port closes; the tick keeps running
        // while the events are processed, and sends the frame. A write the
        // port refused (wholly or in part) is no frame sent: the re-arm of the
        // next complete cycle sends it again within the wait. A detector lost
        // meanwhile ends the wait early: its command went with the link, and
        // none is sent to whatever answers next.
        Cycle.RequestState(0);
        const double start = clock_->Now();
        while (Cycle.FrameToGoOut() && clock_->Now() - start <= kCloseWaitLimit) {
            QCoreApplication::processEvents(QEventLoop::AllEvents);
            if (options_.closeWaitStep)
                options_.closeWaitStep();
            else
                QThread::msleep(1);
        }
    }
    Timer.stop();
    Cycle.ClosePort();
    closed_ = true;
}
