#include "TfmMain.h"
#include "AccessibleNames.h"
#include "AppPaths.h"
#include "AppTitle.h"
#include "Artwork.h"
#include "CalibrationPage.h"
#include "DetectorDisplay.h"
#include "Guard.h"
#include "LanguageBox.h"
#include "NoteBar.h"
#include "OscillogramChart.h"
#include "OscillogramControls.h"
#include "PageControl.h"
#include "ParamsPage.h"
#include "PortController.h"
#include "ProfileActions.h"
#include "RangePage.h"
#include "RecordActions.h"
#include "RunStats.h"
#include "SerialGate.h"
#include "StatusPanel.h"
#include "TfrmPassword.h"
#include "Version.h"
#include "WalkTestPanel.h"
#include <QApplication>
#include <QCloseEvent>
#include <QFontInfo>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QThread>
#include <QToolTip>
#include <QVBoxLayout>
#include <cstring>

namespace {
constexpr double kCloseWaitLimit = SecondsToDays(10);
// D for daylight; no page uses it.
constexpr QKeyCombination kPaletteShortcut = Qt::CTRL | Qt::Key_D;

// The application's colours by role from a palette of its own.
QPalette ToQPalette(const UiPalette& p) {
    const auto c = [](RgbColor rgb) { return QColor::fromRgb(rgb.Argb()); };
    QPalette q(c(p.buttonText), c(p.button), c(p.light), c(p.dark), c(p.mid), c(p.text), c(p.light),
               c(p.base), c(p.window));
    q.setColor(QPalette::WindowText, c(p.windowText));
    q.setColor(QPalette::ButtonText, c(p.buttonText));
    q.setColor(QPalette::Highlight, c(p.highlight));
    q.setColor(QPalette::HighlightedText, c(p.highlightedText));
    q.setColor(QPalette::ToolTipBase, c(p.base));
    q.setColor(QPalette::ToolTipText, c(p.text));
    q.setColor(QPalette::PlaceholderText, c(p.disabledText));
    q.setColor(QPalette::AlternateBase, c(p.button));
    q.setColor(QPalette::Shadow, c(p.dark));
    for (QPalette::ColorRole r : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText})
        q.setColor(QPalette::Disabled, r, c(p.disabledText));
    return q;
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
      // The channel, closed.
      ownGate_(options_.channel ? nullptr : new SerialGate),
      Gate(options_.channel ? *options_.channel : *ownGate_), Traffic(*clock_, LogPath),
      // The link and send members start zeroed, with now as the times.
      Cycle(Gate, *clock_, Traffic), IniFile_(new ::IniFile(QString::fromLatin1(IniPath))),
      Ticker(Cycle, *clock_), Timer(Ticker.Timer()) {
    // The window from its design.
    BuildWindow();
    port_ =
        std::make_unique<PortController>(Cycle, Gate, *IniFile_, Traffic, *gbInfo->cbComPort,
                                         options_.listPorts, [this](MessageId m) { ShowNote(m); });
    display_ = std::make_unique<DetectorDisplay>(
        *this, *gbInfo, pages_, *tsTuneUp, *tsRange, *port_,
        [this](bool on) { SetActionsEnabled(on); }, [this](const QString& m) { ShowException(m); });
    connect(gbInfo->cbComPort, &PortComboBox::DropDown, this,
            [this] { Guarded([this] { port_->cbComPortDropDown(); }); });
    // activated: the operator's own choice only.
    connect(gbInfo->cbComPort, qOverload<int>(&QComboBox::activated), this,
            [this](int) { Guarded([this] { port_->cbComPortChange(); }); });
    connect(gbInfo->cbComPort, &PortComboBox::Typed, this,
            [this](const QString& text, bool keepsFocus) {
                Guarded([&] { OnPortTyped(text, keepsFocus); });
            });
    BuildActions();
    const QString settingsPath = QString::fromLatin1(IniPath);
    records = new RecordActions(
        *this, *tsRange, settingsPath, [this] { return port_->OpenedPort(); },
        [this](const QString& m) { ShowException(m); }, this);
    // The profile wait listens to the cycle before the display: a lost link
    // ends the wait as lost before the display's reset leaves the page.
    profiles = new ProfileActions(*this, *tsRange, *pcMain, settingsPath, this);
    profiles->port = [this] { return port_->OpenedPort(); };
    tsRange->walkPanel->LoadPlan(WalkPlanPath(settingsPath));
    Cycle.AddHooks(display_.get());
    // Leftovers of writes that a crash or a kill cut off. Their age is
    // measured on the system's clock, which dated them.
    const QDateTime now = QDateTime::currentDateTime();
    IniFile_->RemoveStaleTemporaries(now);
    RemoveStaleRecordTemporaries(records->RecordsDir(), now);
    RemoveStaleProfileTemporaries(ProfilesFolder(settingsPath), now);

    // The traffic log, only when its file is already there.
    Traffic.Start(
        TrafficLog::StartLine(clock_->WallNow(), QString::fromLatin1(BaseName), FileVersionText()));

    OscPointTime_ = clock_->Now();

    // Caption with the version.
    AppTitle_ = MakeAppTitle(FileVersionText());
    setWindowTitle(AppTitle_);

    // No detector: panel "---", note MsgWaiting, only the About tab, keys
    // suspended.
    Cycle.DropDetector();

    // Settings file: factors, filters, tables and lists, threshold display.
    const StartupSettings settings = ReadStartupSettings(*IniFile_, Tables_);
    tsParams->LoadStartupSettings(settings);
    tsParams->TablesChanged();
    tsRange->LoadThresholdLists(settings.Lists);
    SetPaletteKind(PaletteFromName(IniFile_->ReadString(QString::fromLatin1(PaletteSection),
                                                        QString::fromLatin1(PaletteKey), {})));

    // The oscillogram's frame.
    tsRange->InitOscillogram();

    // The remembered port, unless the command line names one.
    port_->Remember(options_.startPort);

    // As if the operator had opened the port list.
    port_->cbComPortDropDown();

    // With every list and table filled: the window's size for its content.
    FitWindowSize();

    stats_ = RunStats::FromEnvironment();

    // Last: the tick, first after a millisecond, then as the work needs.
    Ticker.beforeTick = [this] {
        if (stats_ && stats_->Tick()) WriteStats();
        port_->NoticeDrop();
    };
    Ticker.ended = [this] { return closed_; };
    Ticker.Start();
}

TfmMain::~TfmMain() {
    Timer.stop();
    qApp->removeEventFilter(this);
    if (view_) view_->removeEventFilter(this);
    view_ = nullptr;
    // The application's colours outlive the window.
    if (palette_ != PaletteKind::Indoor) QApplication::setPalette(systemPalette_);
    Cycle.SetHooks(nullptr);
    delete profiles;
    delete records; // waits for a record under way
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
    setWindowTitle(DesignCaptionText());
    setWindowIcon(AppIcon());
    setFont(DesignFont());
    auto* central = new QWidget(this);
    auto* outer = new QVBoxLayout(central);
    outer->setContentsMargins(0, 0, 0, 0);
    outer->setSpacing(0);
    // The left column and the pages scroll where the screen is smaller than
    // the window's comfortable size; the note bar stays in view below them.
    auto* scroller = new QScrollArea(central);
    scroller->setObjectName(QStringLiteral("sbMainScroll"));
    scroller->setFrameShape(QFrame::NoFrame);
    scroller->setWidgetResizable(true);
    scroller->setFocusPolicy(Qt::NoFocus);
    body_ = new QWidget;
    auto* row = new QHBoxLayout(body_);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(0);
    scroller->setWidget(body_);
    outer->addWidget(scroller, 1);
    // Its size decides whether the Settings page wraps (FitToViewport).
    view_ = scroller->viewport();
    view_->installEventFilter(this);

    // The left column: the detector panel, under it the oscillogram controls.
    pLeft = new QWidget(body_);
    pLeft->setObjectName(QStringLiteral("pLeft"));
    // As wide as its groups: the design's 153 pixels, more in a language
    // with longer captions.
    pLeft->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Preferred);
    pLeftLayout = new QVBoxLayout(pLeft);
    pLeftLayout->setContentsMargins(2, 0, 2, 0);
    pLeftLayout->setSpacing(2);
    gbInfo = new StatusPanel(pLeft);
    pLeftLayout->addWidget(gbInfo);
    row->addWidget(pLeft);

    pcMain = new PageControl(body_);
    pcMain->setObjectName(QStringLiteral("pcMain"));
    // Over a left column taller than the screen the pages keep to the
    // screen's height, so their bottom rows stay in view; the rest is space.
    auto* pages = new QVBoxLayout;
    pages->setContentsMargins(0, 0, 0, 0);
    pages->addWidget(pcMain, 1);
    pages->addStretch(0);
    row->addLayout(pages, 1);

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
    about->addWidget(new LanguageBox(*IniFile_, tsAbout));

    tsTuneUp = new CalibrationPage(*this);
    tsTuneUp->setObjectName(QStringLiteral("tsTuneUp"));
    tsRange = new RangePage(*this);
    tsRange->setObjectName(QStringLiteral("tsRange"));
    tsParams = new ParamsPage(*this);
    tsParams->setObjectName(QStringLiteral("tsParams"));
    pages_.Add({PageId::About,
                tsAbout,
                tr("About Us <F1>"),
                [this] { tsAboutShow(); },
                {},
                {},
                NotePage::About,
                "about"});
    pages_.Add({PageId::TuneUp, tsTuneUp, tr("Calibration <F2>"),
                [this] { tsTuneUp->tsTuneUpShow(); }, [this] { tsTuneUp->tsTuneUpHide(); },
                [this] { tsTuneUp->OnSignal(); }, NotePage::Calibration, "tuneup"});
    pages_.Add({PageId::Range, tsRange, tr("Settings <F3>"), [this] { tsRange->tsRangeShow(); },
                [this] { tsRange->tsRangeHide(); }, [this] { tsRange->UpdateOscillogram(); },
                NotePage::Settings, "settings"});
    pages_.Add({PageId::Params,
                tsParams,
                tr("Properties <F9>"),
                [this] { tsParams->tsParamsShow(); },
                {},
                {},
                NotePage::Other,
                "params"});
    for (int i = 0; i < pages_.Count(); ++i)
        pcMain->AddPage(pages_.At(i).widget, pages_.At(i).caption);
    connect(pcMain, &PageControl::PageShown, this, &TfmMain::OnPageShown);
    connect(pcMain, &PageControl::PageHidden, this, &TfmMain::OnPageHidden);

    // The oscillogram controls belong to the Settings page but stand in the
    // left column, hidden until that page is shown.
    gbOscillogram = tsRange->Controls();
    if (gbOscillogram) {
        gbOscillogram->setParent(pLeft);
        gbOscillogram->hide();
        // Its place is kept while it is hidden: the window is sized for the
        // Settings page from the start.
        QSizePolicy p = gbOscillogram->sizePolicy();
        p.setRetainSizeWhenHidden(true);
        gbOscillogram->setSizePolicy(p);
        pLeftLayout->addWidget(gbOscillogram);
    }
    pLeftLayout->addStretch(1);

    QString codes = options_.accessCodesPath;
    frmPassword = new TfrmPassword(this, codes);

    // What the Properties page and the access dialog tell the Settings page.
    connect(tsParams, &ParamsPage::ThresholdListsChanged, tsRange, &RangePage::LoadThresholdLists);
    connect(tsParams, &ParamsPage::SelectFilterChanged, tsRange, &RangePage::SetSelectFilterText);
    connect(tsParams, &ParamsPage::ThresholdsModeChanged, tsRange, &RangePage::SetThresholdsMode);
    tsRange->SetSelectFilterText(tsParams->SelectFilterText());
    tsRange->SetThresholdsMode(tsParams->ThresholdsMode());
    connect(frmPassword, &TfrmPassword::AccessApplied, tsRange, &RangePage::UpdateOscillogram);

    // What a screen reader says of the controls whose text does not name them.
    NameControls(*this);
    gbInfo->cbComPort->setAccessibleName(tr("Connection port"));
    gbInfo->cbComPort->setAccessibleDescription(
        tr("The serial port the detector is connected to; F4 opens the list"));
    pcMain->TabBar()->setAccessibleName(tr("Pages"));
    pcMain->TabBar()->setAccessibleDescription(
        tr("F1 About, F2 Calibration, F3 Settings; Ctrl+D switches the outdoor palette"));
}

void TfmMain::FitWindowSize() {
    // Comfortable: every control of every page at least as large as its
    // content needs on this platform's font, never below the design's
    // 790 x 455 (minimum 786 x 455). On a screen smaller than that the window
    // may be made smaller; the pages and the left column then scroll.
    body_->layout()->activate();
    const QSize content = body_->minimumSizeHint() + QSize(0, pNote->height());
    QSize comfortable = content.expandedTo(QSize(790, 455));
    QSize least = content.expandedTo(QSize(786, 455));
    const QScreen* screen = QGuiApplication::primaryScreen();
    if (screen) {
        // Room for the window manager's frame, which is not known before the
        // window is first shown.
        const QSize room = screen->availableGeometry().size() - QSize(8, 40);
        comfortable = comfortable.boundedTo(room);
        least = least.boundedTo(room);
    }
    // The width the pages need unwrapped, for FitToViewport.
    wideBodyWidth_ = content.width();
    setMinimumSize(least);
    resize(comfortable);
    if (screen) move(screen->availableGeometry().center() - rect().center());
}

const std::vector<TfmMain::ActionRow>& TfmMain::ActionTable() {
    const std::optional<PageId> any;
    // A new key is one row here.
    // clang-format off
    static const std::vector<ActionRow> rows = {
        {"actAboutSelect",    Qt::Key_F1,           any,            [](TfmMain& m) { m.actAboutSelectExecute(); }},
        {"actTuneUpSelect",   Qt::Key_F2,           any,            [](TfmMain& m) { m.actTuneUpSelectExecute(); }},
        {"actSetupSelect",    Qt::Key_F3,           any,            [](TfmMain& m) { m.actSetupSelectExecute(); }},
        // Whether or not the page's own Apply button is enabled.
        {"actApply",          Qt::Key_F5,           PageId::Range,  [](TfmMain& m) { m.tsRange->btnApplyRangeClick(); }},
        {"actApply",          Qt::Key_F5,           PageId::Params, [](TfmMain& m) { m.tsParams->btnApplayParamsClick(); }},
        {"actSaveTrv",        Qt::Key_F6,           PageId::Range,  [](TfmMain& m) { m.tsRange->actSaveTrvExecute(); }},
        {"actPlayChange",     Qt::Key_F7,           any,            [](TfmMain& m) { m.tsRange->actPlayChangeExecute(); }},
        {"actClear",          Qt::Key_F8,           PageId::TuneUp, [](TfmMain& m) { m.tsTuneUp->btnTuneUpClearClick(); }},
        {"actClear",          Qt::Key_F8,           PageId::Range,  [](TfmMain& m) { m.tsRange->actClearExecute(); }},
        {"actParamsSelect",   Qt::Key_F9,           any,            [](TfmMain& m) { m.actParamsSelectExecute(); }},
        {"actEnterPassword",  Qt::Key_F10,          any,            [](TfmMain& m) { m.actEnterPasswordExecute(); }},
        {"actAutoYScale",     Qt::CTRL | Qt::Key_Z, any,            [](TfmMain& m) { m.tsRange->actAutoYScaleExecute(); }},
        // The oscillogram's axis buttons.
        {"actBottomAxisSlow", Qt::CTRL | Qt::Key_Q, any,            [](TfmMain& m) { m.tsRange->sbBottomAxisSlowClick(); }},
        {"actBottomAxisFast", Qt::CTRL | Qt::Key_W, any,            [](TfmMain& m) { m.tsRange->sbBottomAxisFastClick(); }},
        {"actLeftAxisUp",     Qt::CTRL | Qt::Key_A, any,            [](TfmMain& m) { m.tsRange->sbLeftAxisUpClick(); }},
        {"actLeftAxisDown",   Qt::CTRL | Qt::Key_S, any,            [](TfmMain& m) { m.tsRange->sbLeftAxisDownClick(); }},
        // The Settings page's record and profiles.
        {"actRecord",         Qt::CTRL | Qt::Key_E, PageId::Range,  [](TfmMain& m) { m.records->Execute(); }},
        {"actSaveProfile",    Qt::CTRL | Qt::SHIFT | Qt::Key_S, PageId::Range, [](TfmMain& m) { m.profiles->Save(); }},
        {"actLoadProfile",    Qt::CTRL | Qt::Key_O, PageId::Range,  [](TfmMain& m) { m.profiles->Load(); }},
        // The walk-test panel and its next crossing.
        {"actWalkPanel",      Qt::Key_F12,          PageId::Range,  [](TfmMain& m) { m.tsRange->walkPanel->Toggle(); }},
        {"actWalkStart",      Qt::CTRL | Qt::Key_T, PageId::Range,  [](TfmMain& m) { m.tsRange->walkPanel->StartCrossing(); }},
    };
    // clang-format on
    return rows;
}

void TfmMain::BuildActions() {
    for (const ActionRow& row : ActionTable()) {
        const QString name = QString::fromLatin1(row.name);
        if (findChild<QAction*>(name, Qt::FindDirectChildrenOnly)) continue; // another page's row
        auto* a = new QAction(name, this);
        a->setObjectName(name);
        a->setShortcut(row.key);
        a->setShortcutContext(Qt::WindowShortcut);
        const char* key = row.name;
        connect(a, &QAction::triggered, this,
                [this, key] { Guarded([this, key] { RunAction(key); }); });
        addAction(a);
        ActionList.append(a);
    }
    // The palette key works with or without a detector, so it stays out of
    // the action list that a lost link suspends.
    actPalette = new QAction(QStringLiteral("actPalette"), this);
    actPalette->setObjectName(QStringLiteral("actPalette"));
    actPalette->setShortcut(kPaletteShortcut);
    actPalette->setShortcutContext(Qt::WindowShortcut);
    connect(actPalette, &QAction::triggered, this,
            [this] { Guarded([this] { actPaletteExecute(); }); });
    addAction(actPalette);
    // Action keys win over a focused control's own use of the same key
    // (Ctrl+Z, Ctrl+A in an edit box), as long as the list is active.
    qApp->installEventFilter(this);
}

void TfmMain::RunAction(const char* name) {
    const ActionRow* any = nullptr;
    for (const ActionRow& row : ActionTable()) {
        if (std::strcmp(row.name, name) != 0) continue;
        if (!row.page) {
            any = &row;
        } else if (*row.page == ActivePage()) {
            row.run(*this);
            return;
        }
    }
    if (any) any->run(*this);
}

void TfmMain::FitToViewport() {
    const QWidget* view = view_;
    // Narrower than the unwrapped pages: the Settings page wraps. Hiding the
    // vertical scroll bar that the wrap may make unneeded does not undo it.
    const bool narrow = wideBodyWidth_ > 0 && view->width() < wideBodyWidth_;
    // The page's room: the view less the left column, counted with the
    // vertical scroll bar shown, so its coming and going does not wrap anew.
    const auto* area = static_cast<const QAbstractScrollArea*>(view->parentWidget());
    tsRange->SetWrapped(narrow, area->width() - area->verticalScrollBar()->sizeHint().width() -
                                    pLeft->width());
    // There only the page on show claims room, not the largest of them all
    // (the developers' Properties page).
    const int active = pcMain->ActiveIndex();
    for (int i = 0; i < pages_.Count(); ++i) {
        QWidget* page = pages_.At(i).widget;
        const bool ignored = narrow && i != active;
        const auto policy = ignored ? QSizePolicy::Ignored : QSizePolicy::Preferred;
        if (page->sizePolicy().verticalPolicy() != policy)
            page->setSizePolicy(QSizePolicy(policy, policy));
    }
    pcMain->setMaximumHeight(std::max(view->height(), pcMain->minimumSizeHint().height()));
}

bool TfmMain::eventFilter(QObject* watched, QEvent* event) {
    // By address alone: the event filter also sees widgets being destroyed.
    if (view_ && watched == view_ && event->type() == QEvent::Resize) FitToViewport();
    if (event->type() == QEvent::ShortcutOverride) {
        auto* w = qobject_cast<QWidget*>(watched);
        if (w && w->window() == this) {
            auto* ke = static_cast<QKeyEvent*>(event);
            const QKeySequence seq(ke->keyCombination());
            for (QAction* a : std::as_const(ActionList))
                if (a->isEnabled() && a->shortcut() == seq) return true; // not accepted
            if (actPalette && actPalette->shortcut() == seq) return true;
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
    QMessageBox::critical(this, DesignCaptionText(), message);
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
    display_->UpdateNote();
}

// --- Pages ----------------------------------------------------------------

PageId TfmMain::ActivePage() const {
    return pages_.At(pcMain->ActiveIndex()).id;
}

void TfmMain::ActivatePage(PageId page) {
    pcMain->Activate(pages_.IndexOf(page));
}

void TfmMain::SetPageTabVisible(PageId page, bool visible) {
    pcMain->SetTabVisible(pages_.IndexOf(page), visible);
}

bool TfmMain::PageTabVisible(PageId page) const {
    return pcMain->TabVisible(pages_.IndexOf(page));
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
    if (view_) FitToViewport();
    if (const auto& shown = pages_.At(index).shown) Guarded(shown);
}

void TfmMain::OnPageHidden(int index) {
    if (const auto& hidden = pages_.At(index).hidden) Guarded(hidden);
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

void TfmMain::actParamsSelectExecute() {
    if (AccessMode_ == AccessDeveloper) ActivatePage(PageId::Params);
}

void TfmMain::actEnterPasswordExecute() {
    ::actEnterPasswordExecute(*this, *frmPassword);
}

void TfmMain::actPaletteExecute() {
    const PaletteKind next =
        palette_ == PaletteKind::Outdoor ? PaletteKind::Indoor : PaletteKind::Outdoor;
    // Shown first: a settings file that refuses the write is reported, and
    // the palette stays for this run.
    SetPaletteKind(next);
    IniFile_->WriteString(QString::fromLatin1(PaletteSection), QString::fromLatin1(PaletteKey),
                          QLatin1String(PaletteOf(next).name));
}

void TfmMain::SetPaletteKind(PaletteKind kind) {
    const UiPalette& p = PaletteOf(kind);
    if (kind != palette_ || kind == PaletteKind::Outdoor) {
        if (palette_ == PaletteKind::Indoor) systemPalette_ = QApplication::palette();
        QApplication::setPalette(p.systemWindow ? systemPalette_ : ToQPalette(p));
    }
    palette_ = kind;
    gbInfo->SetPalette(p);
    pNote->SetPalette(p);
    tsRange->SetPalette(p);
    tsTuneUp->SetPalette(p);
    profiles->ask.palette = &p;
}

void TfmMain::BlankAver() {
    display_->BlankAver();
}

// --- Tick and close ---------------------------------------------------------

void TfmMain::OnPortTyped(const QString& text, bool keepsFocus) {
    PortComboBox* cb = gbInfo->cbComPort;
    if (port_->TypedPort(text)) return;
    // Refused: the reason shows at once; after Enter the text stays to be
    // put right, leaving the field puts the selected port back.
    QToolTip::showText(cb->mapToGlobal(QPoint(0, cb->height())), cb->toolTip(), cb);
    if (!keepsFocus) cb->ShowSelected();
}

void TfmMain::TimerTimer() {
    Ticker.Tick();
}

void TfmMain::WriteStats() {
    RunStats::Sample s;
    s.frames = uint64_t(tsRange->chRange->FramesDrawn());
    std::copy(std::begin(Cycle.Decoded), std::end(Cycle.Decoded), s.packets);
    s.page = QLatin1String(pages_.At(pcMain->ActiveIndex()).statsName);
    s.oscSeconds = tsRange->Oscillogram().OscSeconds;
    s.link = QLatin1String(Cycle.DeviceState() == EDevWork     ? "work"
                           : Cycle.DeviceState() == EDevDetect ? "detect"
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
