// Every text the window shows is readable whole at its default size, on the
// platform's own fonts: each page, in each method, model and access mode that
// changes which controls show. Runs offscreen and, under a display server
// (xvfb-run in the suite), on xcb.
#include "Controls.h"
#include "DetectorStream.h"
#include "FakeChannel.h"
#include "Language.h"
#include "Messages.h"
#include "NoteBar.h"
#include "OscillogramChart.h"
#include "OscillogramControls.h"
#include "PageControl.h"
#include "ParamsPage.h"
#include "RangePage.h"
#include "StatusPanel.h"
#include "TfmMain.h"
#include "WalkTestPanel.h"
#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QStyleOptionFrame>
#include <QStyleOptionHeader>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>
#include <climits>
#include <gtest/gtest.h>
#include <memory>

using namespace app_test;

namespace {
// BT_TEST_LANG=de runs every layout check on the German interface.
class LanguageEnvironment : public ::testing::Environment {
public:
    void SetUp() override {
        const QString code = qEnvironmentVariable("BT_TEST_LANG");
        if (code.isEmpty()) return;
        ASSERT_FALSE(KnownLanguage(code).isEmpty()) << code.toStdString();
        ASSERT_TRUE(InstallTranslators(code)) << "no catalogue for " << code.toStdString();
    }
};
const auto* const kLanguage = ::testing::AddGlobalTestEnvironment(new LanguageEnvironment);
} // namespace

namespace {

QString Name(const QWidget* w) {
    QString n = w->objectName();
    if (n.isEmpty()) {
        if (auto* l = qobject_cast<const QLabel*>(w))
            n = '"' + l->text() + '"';
        else if (auto* b = qobject_cast<const QAbstractButton*>(w))
            n = '"' + b->text() + '"';
        else
            n = QString::fromLatin1(w->metaObject()->className());
    }
    return n;
}

// Cells of a grid: each column wide enough for its texts, each row high enough.
void CheckGrid(const QTableView* v, QStringList& out) {
    const QAbstractItemModel* m = v->model();
    QStyleOptionViewItem opt;
    opt.initFrom(v);
    opt.font = v->font();
    opt.fontMetrics = v->fontMetrics();
    opt.features = QStyleOptionViewItem::HasDisplay;
    const int grid = v->showGrid() ? 1 : 0; // a cell's text stops at the grid line
    for (int c = 0; c < m->columnCount(); ++c) {
        const int cw = v->columnWidth(c) - grid;
        // A heading is drawn on the whole section, beside the grid.
        const int hh = v->horizontalHeader()->sectionSizeHint(c);
        if (v->columnWidth(c) < hh)
            out << QStringLiteral("%1 heading %2: %3 < %4")
                       .arg(Name(v))
                       .arg(c)
                       .arg(v->columnWidth(c))
                       .arg(hh);
        for (int r = 0; r < m->rowCount(); ++r) {
            const QModelIndex i = m->index(r, c);
            const QSize need = v->itemDelegate()->sizeHint(opt, i);
            if (cw < need.width() || v->rowHeight(r) - grid < need.height())
                out << QStringLiteral("%1 cell %2,%3 \"%4\": %5x%6 < %7x%8")
                           .arg(Name(v))
                           .arg(r)
                           .arg(c)
                           .arg(i.data().toString())
                           .arg(cw)
                           .arg(v->rowHeight(r) - grid)
                           .arg(need.width())
                           .arg(need.height());
        }
    }
    const QHeaderView* vh = v->verticalHeader();
    if (vh->isVisible() && vh->width() < vh->sizeHint().width())
        out << QStringLiteral("%1 row headings: %2 < %3")
                   .arg(Name(v))
                   .arg(vh->width())
                   .arg(vh->sizeHint().width());
    // The corner draws the heading column's heading as a header section.
    if (const auto* tm = dynamic_cast<const TextGridModel*>(m); tm && vh->isVisible()) {
        QStyleOptionHeader h;
        h.initFrom(vh);
        h.text = tm->CornerText();
        h.position = QStyleOptionHeader::OnlyOneSection;
        const int need =
            v->style()->sizeFromContents(QStyle::CT_HeaderSection, &h, QSize(), vh).width();
        if (vh->width() < need)
            out << QStringLiteral("%1 corner \"%2\": %3 < %4")
                       .arg(Name(v), h.text)
                       .arg(vh->width())
                       .arg(need);
    }
    const QHeaderView* hh = v->horizontalHeader();
    if (hh->isVisible() && hh->height() < hh->sizeHint().height())
        out << QStringLiteral("%1 heading row: %2 < %3")
                   .arg(Name(v))
                   .arg(hh->height())
                   .arg(hh->sizeHint().height());
}

// What of the window's visible texts is cut: every label, button, list, edit,
// group caption and tab narrower than its content needs, every grid cell too
// small for its text, every control reaching past the window.
QStringList Clipped(QWidget* window) {
    QStringList out;
    const QRect inside = window->rect();
    for (QWidget* w : window->findChildren<QWidget*>()) {
        if (!w->isVisible() || w->window() != window) continue;
        // Not drawn past an ancestor's edge, nor past the window's.
        QRect shown = QRect(w->mapTo(window, QPoint(0, 0)), w->size());
        for (QWidget* a = w->parentWidget(); a && a != window; a = a->parentWidget())
            shown &= QRect(a->mapTo(window, QPoint(0, 0)), a->size());
        shown &= inside;
        const bool control = qobject_cast<QLabel*>(w) || qobject_cast<QAbstractButton*>(w) ||
                             qobject_cast<QComboBox*>(w) || qobject_cast<QLineEdit*>(w) ||
                             qobject_cast<QGroupBox*>(w) || qobject_cast<QTabBar*>(w);
        if (control && shown.size() != w->size())
            out << QStringLiteral("%1 cut by its surroundings: %2x%3 of %4x%5 shown")
                       .arg(Name(w))
                       .arg(shown.width())
                       .arg(shown.height())
                       .arg(w->width())
                       .arg(w->height());

        int need = -1;
        if (auto* l = qobject_cast<QLabel*>(w)) {
            if (l->text().isEmpty() || l->wordWrap()) continue;
            need = l->sizeHint().width();
            if (l->height() < l->fontMetrics().height())
                out << QStringLiteral("%1 \"%2\" height %3 < %4")
                           .arg(Name(w), l->text())
                           .arg(l->height())
                           .arg(l->fontMetrics().height());
        } else if (auto* e = qobject_cast<QLineEdit*>(w)) {
            if (qobject_cast<QComboBox*>(w->parentWidget())) continue;
            const int text = e->fontMetrics().horizontalAdvance(e->text());
            if (LineEditTextRoom(e) < text)
                out << QStringLiteral("%1 \"%2\": room %3 < %4")
                           .arg(Name(w), e->text())
                           .arg(LineEditTextRoom(e))
                           .arg(text);
            continue;
        } else if (qobject_cast<QAbstractButton*>(w) || qobject_cast<QComboBox*>(w) ||
                   qobject_cast<QTabBar*>(w)) {
            need = w->sizeHint().width();
            if (w->height() < w->minimumSizeHint().height())
                out << QStringLiteral("%1 height %2 < %3")
                           .arg(Name(w))
                           .arg(w->height())
                           .arg(w->minimumSizeHint().height());
        } else if (auto* g = qobject_cast<QGroupBox*>(w)) {
            need = g->fontMetrics().horizontalAdvance(g->title());
        } else if (auto* t = qobject_cast<QTableView*>(w)) {
            CheckGrid(t, out);
            continue;
        } else {
            continue;
        }
        if (w->width() < need)
            out << QStringLiteral("%1 width %2 < %3").arg(Name(w)).arg(w->width()).arg(need);
    }
    return out;
}

// Every operator message, one after another in the note bar: those not shown
// whole, with the pixel size each was drawn at.
QStringList CutNotes(NoteBar* bar, int* leastPixelSize) {
    QStringList out;
    *leastPixelSize = INT_MAX;
    for (int m = MsgClear + 1; m < MsgCount; ++m) {
        bar->ShowNote(MessageId(m));
        QApplication::processEvents();
        const QLineEdit* e = bar->Memo();
        *leastPixelSize = std::min(*leastPixelSize, e->font().pixelSize());
        const int text = e->fontMetrics().horizontalAdvance(e->text());
        if (LineEditTextRoom(e) < text)
            out << QStringLiteral("\"%1\": room %2 < %3")
                       .arg(e->text())
                       .arg(LineEditTextRoom(e))
                       .arg(text);
    }
    return out;
}

class GeometryTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(dir.isValid());
        oldCwd = QDir::currentPath();
        QDir::setCurrent(dir.path());
        TfmMainOptions o;
        o.channel = &chan;
        o.clock = &clock;
        o.listPorts = [](const QString&) { return QStringList{"ttyS0", "ttyUSB0"}; };
        o.reportError = [](const QString&) {};
        o.closeWaitStep = [] {};
        o.accessCodesPath = dir.filePath("access-codes.ini");
        w = std::make_unique<TfmMain>(o);
        w->show(); // at the default size
        ASSERT_TRUE(QTest::qWaitForWindowExposed(w.get()));
        defaultSize = w->size();
    }
    void TearDown() override {
        w.reset();
        QDir::setCurrent(oldCwd);
    }

    void Feed(const Bytes& bytes) {
        chan.QueueRead(bytes);
        while (chan.PendingReads() > 0)
            w->TimerTimer();
    }
    // Recognition, then a type-1 packet for normal work; every label filled.
    void Detect(const Fields& f) {
        Feed(Cycle(f));
        Feed(Cycle(f));
    }
    // The layouts settled, at the size the window had when first shown: what
    // is cut, one line each.
    std::string Check() {
        QApplication::processEvents();
        QApplication::processEvents();
        EXPECT_EQ(w->size(), defaultSize) << "the window changed size by itself";
        return Clipped(w.get()).join('\n').toStdString();
    }

    QTemporaryDir dir;
    QString oldCwd;
    FakeChannel chan;
    ManualClock clock;
    std::unique_ptr<TfmMain> w;
    QSize defaultSize;
};

// The longest texts the status panel shows.
Fields Widest() {
    Fields f;
    f.dev = 1;                                 // "Belanor-PC"
    f.vel_min = 3, f.vel_max = 3;              // "0.4...10  m/s"
    f.amplif = 3, f.sig = 1000, f.aver = 1000; // "488.759  mV"
    f.pwr = 1000;
    return f;
}

TEST_F(GeometryTest, AboutPageAndStatusPanel) {
    EXPECT_GE(w->width(), 790);
    EXPECT_GE(w->height(), 455);
    EXPECT_GE(w->minimumWidth(), 786);
    EXPECT_GE(w->minimumHeight(), 455);
    EXPECT_EQ(w->ActivePage(), PageId::About);
    {
        const std::string cut = Check();
        EXPECT_TRUE(cut.empty()) << cut;
    }
    // At the default size every note fits at the design's font size; a
    // longer translation may be drawn smaller, but stays easily readable.
    int least = 0;
    const QStringList notes = CutNotes(app_test::FindControl<NoteBar>(*w, "pNote"), &least);
    EXPECT_TRUE(notes.isEmpty()) << notes.join('\n').toStdString();
    if (CurrentLanguage() == QLatin1String("en"))
        EXPECT_EQ(least, 15);
    else
        EXPECT_GE(least, 12);

    // A detector in each state, with the panel's widest value texts and
    // each setup method's and output type's name.
    const struct {
        unsigned state, reg, ctrl_pp_mp, out;
    } cases[] = {{0, 0, 0, 0}, {1, 1, 0, 1}, {2, 2, 0, 2}, {3, 3, 0, 0}, {3, 1, 1, 2}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "state " << c.state << " reg " << c.reg);
        Fields f = Widest();
        f.state = c.state;
        f.reg = c.reg, f.ctrl_pp_mp = c.ctrl_pp_mp, f.out = c.out;
        Detect(f);
        w->ActivatePage(PageId::About);
        {
            const std::string cut = Check();
            EXPECT_TRUE(cut.empty()) << cut;
        }
    }
}

TEST_F(GeometryTest, CalibrationPage) {
    Fields f = Widest();
    f.state = 2;
    f.amplif = 3;
    f.sig = 1022; // 499.511 mV, near the highest reading
    Detect(f);
    w->ActivatePage(PageId::TuneUp);
    Feed(Packet(1, f));
    {
        const std::string cut = Check();
        EXPECT_TRUE(cut.empty()) << cut;
    }
}

TEST_F(GeometryTest, SettingsPageInEveryMethodAndModel) {
    struct Case {
        const char* what;
        unsigned dev, out, reg, ctrl_pp_mp, cs;
    };
    const Case cases[] = {
        {"Auto", 5, 0, 2, 0, 1},
        {"Auto, address list", 2, 1, 2, 0, 1},
        {"Manual", 5, 0, 0, 0, 1},
        {"Manual, address list", 2, 1, 0, 0, 1},
        {"Special 1", 5, 0, 1, 0, 1},
        {"Special 1, address list", 2, 1, 1, 0, 1},
        {"Special 2", 5, 0, 1, 1, 1},
        {"Special 2, address list", 2, 1, 1, 1, 1},
        {"Auto, cs 0, KVD/50", 3, 0, 2, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Fields f;
        f.dev = c.dev, f.out = c.out, f.reg = c.reg, f.ctrl_pp_mp = c.ctrl_pp_mp, f.cs = c.cs;
        f.adr = 12;
        f.senspp = 31, f.sensmp = 31, f.sensbp = 31; // the widest thresholds
        f.dist = c.dev == 3 ? 6 : 31;
        // Each model from scratch: the lists are rebuilt on recognition.
        Feed({});
        w->Cycle.DropDetector();
        Detect(f);
        w->ActivatePage(PageId::Range);
        ASSERT_EQ(w->ActivePage(), PageId::Range);
        {
            const std::string cut = Check();
            EXPECT_TRUE(cut.empty()) << cut;
        }
    }
}

// In Manual the sensitivity list alone carries the thresholds: the mismatch
// frame stands around it, not collapsed where the hidden lists would be.
TEST_F(GeometryTest, MismatchFrameInManualSurroundsTheSensitivityList) {
    Fields f;
    f.reg = 0;
    f.senspp = 4, f.sensmp = 4, f.sensbp = 4;
    Detect(f);
    w->ActivatePage(PageId::Range);
    Feed(Cycle(f)); // the detector confirms the page's request for normal work
    // Then works with another HL than the lists show.
    f.sensbp = 9;
    Feed(Cycle(f));
    clock.AdvanceSeconds(1);
    Feed(Packet(1, f));
    QApplication::processEvents();
    RangePage* page = app_test::FindControl<RangePage>(*w, "tsRange");
    ASSERT_FALSE(page->shWrongThresholds->isHidden());
    const QRect frame = page->shWrongThresholds->geometry();
    const auto in = [&](QWidget* x) { return QRect(x->mapTo(page->gbRange, QPoint()), x->size()); };
    EXPECT_TRUE(frame.contains(in(page->cbRangeSens))) << frame.x() << "," << frame.width();
    EXPECT_TRUE(frame.contains(in(page->lRangeSens)));
    EXPECT_GE(frame.width(), page->cbRangeSens->width() + 6);

    // Back in Auto the frame stands behind the three threshold lists.
    f.reg = 2;
    f.sensbp = 4;
    Feed(Cycle(f));
    page->btnCancelRangeClick(); // the zone table's code in the lists
    f.sensbp = 9;
    Feed(Cycle(f));
    clock.AdvanceSeconds(1);
    Feed(Packet(1, f));
    QApplication::processEvents();
    const QRect auto_ = page->shWrongThresholds->geometry();
    for (QWidget* x :
         {static_cast<QWidget*>(page->cbRangePP), static_cast<QWidget*>(page->cbRangeBP)})
        EXPECT_TRUE(auto_.contains(in(x)));
    EXPECT_FALSE(auto_.contains(in(page->cbRangeSens)));
}

// The walk-test panel (F12) over the chart, with its default plan.
TEST_F(GeometryTest, WalkTestPanel) {
    Fields f;
    f.dev = 2, f.out = 1;
    Detect(f);
    w->ActivatePage(PageId::Range);
    RangePage* page = app_test::FindControl<RangePage>(*w, "tsRange");
    page->walkPanel->Toggle();
    ASSERT_TRUE(page->walkPanel->isVisible());
    const std::string cut = Check();
    EXPECT_TRUE(cut.empty()) << cut;
    // The table keeps to its few rows: the chart below it has the room for
    // its five Y labels (20 ... -30 at the start) one under the other.
    const int label = page->chRange->fontMetrics().height();
    EXPECT_GE(page->chRange->height(), 5 * label + label / 2) << "label height " << label;
}

TEST_F(GeometryTest, PropertiesPage) {
    Detect(Fields{});
    w->SetAccessMode(AccessDeveloper);
    w->UpdatePageTabs();
    ASSERT_EQ(w->ActivePage(), PageId::Params);
    {
        const std::string cut = Check();
        EXPECT_TRUE(cut.empty()) << cut;
    }
}

// On a screen smaller than the window's comfortable size (1280 x 800 at twice
// the scale, in the suite) the window still fits the screen with its note bar
// in view, and the left column and the pages scroll, never squeezed, so every
// control can be reached. On a larger screen this holds trivially.
TEST_F(GeometryTest, WindowFitsTheScreen) {
    const QRect avail = w->screen()->availableGeometry();
    EXPECT_LE(w->minimumWidth(), avail.width());
    EXPECT_LE(w->minimumHeight(), avail.height());
    EXPECT_TRUE(avail.contains(w->frameGeometry()))
        << w->frameGeometry().width() << "x" << w->frameGeometry().height() << " on "
        << avail.width() << "x" << avail.height();
    const QRect note(app_test::FindControl<NoteBar>(*w, "pNote")->mapTo(w.get(), QPoint()),
                     app_test::FindControl<NoteBar>(*w, "pNote")->size());
    EXPECT_TRUE(w->rect().contains(note));
    EXPECT_GT(note.width(), 0);
    // The bar does not scroll: a note too long for it is drawn smaller.
    int least = 0;
    const QStringList notes = CutNotes(app_test::FindControl<NoteBar>(*w, "pNote"), &least);
    EXPECT_TRUE(notes.isEmpty()) << notes.join('\n').toStdString();
    EXPECT_GE(least, 8);

    auto* scroller = w->findChild<QScrollArea*>("sbMainScroll");
    ASSERT_TRUE(scroller);
    Fields f;
    f.dev = 2, f.out = 1; // the widest Settings page
    Detect(f);
    w->ActivatePage(PageId::Range);
    QApplication::processEvents();
    QWidget* body = scroller->widget();
    EXPECT_GE(body->width(), body->minimumSizeHint().width());
    EXPECT_GE(body->height(), body->minimumSizeHint().height());
    EXPECT_EQ(scroller->horizontalScrollBar()->maximum(),
              std::max(0, body->width() - scroller->viewport()->width()));
    EXPECT_EQ(scroller->verticalScrollBar()->maximum(),
              std::max(0, body->height() - scroller->viewport()->height()));

    // The Settings page's editor wraps rather than run off the screen: its
    // Apply and Cancel and the record and profile lines are in view with the
    // scroll area at its start.
    auto* page = w->findChild<RangePage*>("tsRange");
    ASSERT_TRUE(page);
    ASSERT_EQ(scroller->horizontalScrollBar()->value(), 0);
    ASSERT_EQ(scroller->verticalScrollBar()->value(), 0);
    const QRect view = scroller->viewport()->rect();
    for (QWidget* c : std::initializer_list<QWidget*>{
             page->btnApplyRange, page->btnCancelRange, page->btnRecordRange, page->btnSaveProfile,
             page->btnLoadProfile, page->lRecordStatus, page->lProfileStatus}) {
        const QRect r(c->mapTo(scroller->viewport(), QPoint()), c->size());
        EXPECT_TRUE(view.contains(r))
            << c->objectName().toStdString() << " at " << r.x() << "," << r.y() << " " << r.width()
            << "x" << r.height() << " outside the view of " << view.width() << "x" << view.height()
            << (page->Wrapped() ? " (wrapped)" : "");
    }
}

} // namespace
