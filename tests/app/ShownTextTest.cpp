// Every text the window shows went through translation: under a catalogue
// that answers each text with itself in brackets, a word on screen outside
// brackets is a literal no translator can reach. Texts that are data (model
// and port names, numbers, key names) are the same in every language.
#include "Controls.h"
#include "DetectorStream.h"
#include "FactoryTables.h"
#include "FakeChannel.h"
#include "Language.h"
#include "OscillogramControls.h"
#include "PageControl.h"
#include "RangePage.h"
#include "TfmMain.h"
#include "TfrmPassword.h"
#include "WalkTestPanel.h"
#include <QAbstractButton>
#include <QAbstractItemView>
#include <QComboBox>
#include <QCoreApplication>
#include <QDir>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QRegularExpression>
#include <QTabBar>
#include <QTemporaryDir>
#include <QTest>
#include <QTranslator>
#include <algorithm>
#include <gtest/gtest.h>
#include <memory>

using namespace app_test;

namespace {

const QChar kOpen(0x27E6), kClose(0x27E7);

// Answers every text, of every context, with the text in brackets.
class BracketCatalogue : public QTranslator {
public:
    bool isEmpty() const override { return false; }
    QString translate(const char*, const char* source, const char*, int) const override {
        if (source == nullptr || *source == '\0') return {};
        return kOpen + QString::fromUtf8(source) + kClose;
    }
};

// What of `text` stands outside brackets, where it has words (two letters in
// a row) that are no data of the detector or the machine.
QString Untranslated(const QString& text, const QStringList& data) {
    QString outside;
    int depth = 0;
    for (QChar c : text) {
        if (c == kOpen)
            ++depth, outside += QLatin1Char(' ');
        else if (c == kClose)
            depth = std::max(0, depth - 1);
        else if (depth == 0)
            outside += c;
    }
    for (const QString& d : data)
        outside.replace(d, QStringLiteral(" "));
    // Key names beside the controls they press, the same in every language.
    static const QRegularExpression keys(QStringLiteral("<(Ctrl-(Shift-)?[A-Z]|F\\d+)>"));
    outside.replace(keys, QStringLiteral(" "));
    static const QRegularExpression word(QStringLiteral("\\p{L}{2,}"));
    return outside.contains(word) ? outside.simplified() : QString();
}

class ShownTextTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(dir.isValid());
        oldCwd = QDir::currentPath();
        QDir::setCurrent(dir.path());
        QCoreApplication::installTranslator(&brackets);
        TfmMainOptions o;
        o.channel = &chan;
        o.clock = &clock;
        o.listPorts = [this](const QString&) { return ports; };
        o.reportError = [](const QString&) {};
        o.closeWaitStep = [] {};
        o.accessCodesPath = dir.filePath("access-codes.ini");
        w = std::make_unique<TfmMain>(o);
        w->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(w.get()));
    }
    void TearDown() override {
        w.reset();
        QCoreApplication::removeTranslator(&brackets);
        QDir::setCurrent(oldCwd);
    }

    void Feed(const Bytes& bytes) {
        chan.QueueRead(bytes);
        while (chan.PendingReads() > 0)
            w->TimerTimer();
    }

    // The data the window may show as it is: model names, port names, the
    // languages' own names, the program's name.
    QStringList Data() const {
        QStringList d = ports;
        for (const char* m : ModelNames)
            d << QString::fromLatin1(m);
        for (const QString& code : LanguageCodes())
            d << LanguageName(code);
        d << QStringLiteral("BelanorTunerEU");
        // Longest first, so a name that holds another goes whole.
        std::sort(d.begin(), d.end(),
                  [](const QString& a, const QString& b) { return a.size() > b.size(); });
        return d;
    }

    // Every text of the window and its dialogs that reaches the operator or a
    // screen reader, each with the control it belongs to.
    QStringList Texts() {
        QApplication::processEvents();
        QStringList out;
        const auto add = [&](const QObject* o, const char* what, const QString& text) {
            if (!text.isEmpty())
                out << o->objectName() + QLatin1Char('/') + QLatin1String(what) +
                           QStringLiteral(": ") + text;
        };
        QList<QWidget*> all = w->findChildren<QWidget*>();
        all.prepend(w.get());
        for (QWidget* x : all) {
            if (x->isWindow()) add(x, "title", x->windowTitle());
            add(x, "tooltip", x->toolTip());
            add(x, "accessible name", x->accessibleName());
            add(x, "accessible description", x->accessibleDescription());
            if (auto* l = qobject_cast<QLabel*>(x)) add(x, "text", l->text());
            if (auto* b = qobject_cast<QAbstractButton*>(x)) add(x, "text", b->text());
            if (auto* g = qobject_cast<QGroupBox*>(x)) add(x, "title", g->title());
            if (auto* e = qobject_cast<QLineEdit*>(x)) {
                add(x, "text", e->text());
                add(x, "placeholder", e->placeholderText());
            }
            if (auto* e = qobject_cast<QPlainTextEdit*>(x)) add(x, "text", e->toPlainText());
            if (auto* t = qobject_cast<QTabBar*>(x))
                for (int i = 0; i < t->count(); ++i) {
                    add(x, "tab", t->tabText(i));
                    add(x, "tab tooltip", t->tabToolTip(i));
                }
            if (auto* c = qobject_cast<QComboBox*>(x))
                for (int i = 0; i < c->count(); ++i) {
                    add(x, "item", c->itemText(i));
                    add(x, "item tooltip", c->itemData(i, Qt::ToolTipRole).toString());
                }
            if (auto* v = qobject_cast<QAbstractItemView*>(x)) {
                const QAbstractItemModel* m = v->model();
                if (!m) continue;
                for (int c = 0; c < m->columnCount(); ++c) {
                    add(x, "heading", m->headerData(c, Qt::Horizontal).toString());
                    add(x, "heading tooltip",
                        m->headerData(c, Qt::Horizontal, Qt::ToolTipRole).toString());
                }
                for (int r = 0; r < m->rowCount(); ++r) {
                    add(x, "row heading", m->headerData(r, Qt::Vertical).toString());
                    for (int c = 0; c < m->columnCount(); ++c)
                        add(x, "cell", m->data(m->index(r, c)).toString());
                }
            }
        }
        return out;
    }

    // The texts with words outside brackets, one line each.
    std::string Bare() {
        const QStringList data = Data();
        QStringList bare;
        for (const QString& t : Texts())
            if (!Untranslated(t.section(QStringLiteral(": "), 1), data).isEmpty()) bare << t;
        bare.removeDuplicates();
        return bare.join(QLatin1Char('\n')).toStdString();
    }

    QTemporaryDir dir;
    QString oldCwd;
    BracketCatalogue brackets;
    FakeChannel chan;
    ManualClock clock;
    QStringList ports{QStringLiteral("ttyS0"), QStringLiteral("ttyUSB0")};
    std::unique_ptr<TfmMain> w;
};

// The judge of the test below: bracketed texts and data pass, words do not.
TEST(ShownText, WordsOutsideBracketsAreFound) {
    const QStringList data{QStringLiteral("KVD/M"), QStringLiteral("ttyUSB0")};
    const struct {
        QString text;
        bool bare;
    } cases[] = {
        {kOpen + QStringLiteral("Apply <F5>") + kClose, false},
        {QStringLiteral("200  ") + kOpen + QStringLiteral("m") + kClose, false},
        {QStringLiteral("KVD/M"), false},
        {QStringLiteral("ttyUSB0"), false},
        {QStringLiteral("0,1"), false},
        {QStringLiteral("---"), false},
        {QStringLiteral("<Ctrl-A>"), false},
        {kOpen + QStringLiteral("Record saved: x.pdf") + kClose, false},
        {QStringLiteral("Apply"), true},
        {QStringLiteral("window ") + kOpen + QStringLiteral("10 s") + kClose, true},
        {kOpen + QStringLiteral("Profile") + kClose + QStringLiteral(" is empty"), true},
    };
    for (const auto& c : cases)
        EXPECT_EQ(!Untranslated(c.text, data).isEmpty(), c.bare) << c.text.toStdString();
}

// The window in the main moments: at start, with a detector on each page,
// with the walk-test panel open, in developer access with the access
// dialog's texts.
TEST_F(ShownTextTest, EveryShownTextIsTranslatable) {
    EXPECT_EQ(Bare(), "") << "at start";

    proto_test::Fields f;
    f.dev = 2, f.out = 1; // on a bus: the address rows too
    Feed(Cycle(f));
    Feed(Cycle(f));
    ASSERT_EQ(w->ActivePage(), PageId::Range);
    EXPECT_EQ(Bare(), "") << "Settings page";

    FindControl<RangePage>(*w, "tsRange")->walkPanel->Toggle();
    EXPECT_EQ(Bare(), "") << "walk-test panel";

    w->ActivatePage(PageId::TuneUp);
    EXPECT_EQ(Bare(), "") << "Calibration page";

    ApplyAccessResult(*w, TfrmPassword::Yes); // the caption with its developer suffix
    ASSERT_EQ(w->ActivePage(), PageId::Params);
    EXPECT_EQ(Bare(), "") << "Properties page";
}

} // namespace
