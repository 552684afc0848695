/*
 * Shows what a stored profile would change on the connected detector, and runs the save and load
 * sequences around that view. Refresh compares the profile with the polled values through
 * DiffProfile and derives the labels, table and button states from the result; the dialog itself
 * sends nothing. Loading goes from file to dialog to LoadProfileOnto, saving from path to comment
 * to WriteProfile. Both actions put their questions through ProfileAsk. Detector values can change
 * while a question is open, so they are read again after the wait.
 */
#include "ProfileDialog.h"
#include "AccessibleNames.h"
#include "UiPalette.h"

#include "PollCycle.h"
#include "ProfileConfirmation.h"
#include "StatusTexts.h"
#include "Version.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QHeaderView>
#include <QInputDialog>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QTableWidget>
#include <QTimer>
#include <QVBoxLayout>

namespace {

// Two filters, separated by Qt's ";;". The pattern is filled in at run time and so stays out of
// the translated text.
QString FileFilter() {
    return QObject::tr("Detector profiles (%1);;All files (*)").arg(ProfileNamePattern());
}

// The label is stored in the field table, so it is translated at run time under the
// "DetectorProfile" context. The name in brackets stays untranslated.
QString FieldText(ProfileField f) {
    const ProfileFieldInfo& i = InfoOf(f);
    return QStringLiteral("%1 (%2)").arg(QCoreApplication::translate("DetectorProfile", i.label),
                                         QLatin1String(i.name));
}

// As the status panel shows it: the unit ID is the letter code + 1.
unsigned ShownValue(ProfileField f, unsigned code) {
    // For display only: letter code 2 reads as 3, while a 2 in another field stays 2. The diff
    // keeps the raw codes.
    return f == ProfileField::letter ? code + 1 : code;
}

} // namespace

// The dialog owns its profile but only refers to the cycle, which must outlive it.
ProfileDialog::ProfileDialog(DetectorProfile profile, const QString& file, const PollCycle& cycle,
                             QWidget* parent, const UiPalette* palette)
    : QDialog(parent), profile_(std::move(profile)), cycle_(cycle) {
    setObjectName("frmProfile");
    setWindowTitle(tr("Load profile"));
    setModal(true);

    lSource = new QLabel;
    lSource->setObjectName("lSource");
    lSource->setWordWrap(true);
    // Paths and comments are free text; with automatic format detection, something resembling a
    // tag would be rendered as markup.
    lSource->setTextFormat(Qt::PlainText);
    // One arg call with four texts substitutes in a single pass, so a "%1" inside the path or
    // program text is not taken for a placeholder. The mask keeps the model index within 0 to 7.
    QString source =
        tr("%1\nSaved %2 by version %3 from a \"%4\" detector.")
            .arg(QDir::toNativeSeparators(file),
                 profile_.saved.toString(QStringLiteral("yyyy-MM-dd HH:mm")), profile_.program,
                 QLatin1String(ModelNames[profile_[ProfileField::dev] & 7u]));
    if (!profile_.comment.isEmpty()) source += tr("\nComment: %1").arg(profile_.comment);
    lSource->setText(source);

    lWarnings = new QLabel;
    lWarnings->setObjectName("lWarnings");
    lWarnings->setWordWrap(true);
    lWarnings->setTextFormat(Qt::PlainText);
    // The colour is copied, so the palette is not needed after construction.
    const RgbColor warning = (palette ? *palette : PaletteOf(PaletteKind::Indoor)).warningText;
    QPalette colours = lWarnings->palette();
    colours.setColor(QPalette::WindowText, QColor::fromRgb(warning.Argb()));
    lWarnings->setPalette(colours);

    sgChanges = new QTableWidget(0, 3);
    sgChanges->setObjectName("sgChanges");
    sgChanges->setHorizontalHeaderLabels({tr("Setting"), tr("Current"), tr("Profile")});
    sgChanges->verticalHeader()->hide();
    sgChanges->setEditTriggers(QAbstractItemView::NoEditTriggers);
    sgChanges->setSelectionMode(QAbstractItemView::NoSelection);
    sgChanges->horizontalHeader()->setSectionResizeMode(0, QHeaderView::Stretch);

    lKept = new QLabel;
    lKept->setObjectName("lKept");
    lKept->setWordWrap(true);

    chbWithUnit = new QCheckBox(tr(kWithUnitText));
    chbWithUnit->setObjectName("chbWithUnit");
    chbWithUnit->setToolTip(tr("Adjacent detectors use different letters, and bus units need "
                               "unique addresses."));
    // Recomputes at once instead of leaving the old table up until the next timer tick.
    connect(chbWithUnit, &QCheckBox::toggled, this, [this] { Refresh(); });

    buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
    btnOk = buttons->button(QDialogButtonBox::Ok);
    btnOk->setObjectName("btnOk");
    btnOk->setText(tr("Send to detector"));
    // Accepting only closes the dialog with a result; LoadProfileAction does the sending
    // afterwards.
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(lSource);
    layout->addWidget(lWarnings);
    layout->addWidget(sgChanges, 1);
    layout->addWidget(lKept);
    layout->addWidget(chbWithUnit);
    layout->addWidget(buttons);
    resize(480, 400);
    NameControls(*this);

    // The timer keeps ticking under a modal dialog: follow the detector.
    refresh_ = new QTimer(this);
    refresh_->setInterval(250);
    connect(refresh_, &QTimer::timeout, this, [this] { Refresh(); });
    refresh_->start();
    // Fills the dialog before it is first shown; otherwise it would open with an empty table and
    // OK enabled for 250 ms. It must follow the creation of the widgets, since Refresh uses them.
    Refresh();
}

bool ProfileDialog::WithUnit() const {
    return chbWithUnit->isChecked();
}

void ProfileDialog::Refresh() {
    const bool present = cycle_.DeviceState() != EDevNone;
    // Computed even when no detector answers, so Diff() alone does not tell whether one is
    // present.
    diff_ = DiffProfile(profile_, cycle_.Values, WithUnit());

    // One source of notes wins: a missing detector hides a refusal, and a refusal hides the
    // warnings.
    QStringList notes;
    if (!present)
        notes << tr("No detector answers.");
    else if (diff_.refused)
        notes << diff_.refusal;
    else
        notes << diff_.warnings;
    // OK depends on the number of commands to send, not on the number of table rows.
    const bool sendable = present && !diff_.refused && diff_.commands.Count() > 0;
    if (present && !diff_.refused && diff_.commands.Count() == 0)
        notes << tr("The detector already has the profile's settings.");
    lWarnings->setText(notes.join(u'\n'));
    lWarnings->setVisible(!notes.isEmpty());

    // The conditional yields a temporary, either a copy of the changes or an empty list, which the
    // const reference keeps alive until the function ends. The empty list clears the table.
    const std::vector<ProfileChange>& rows =
        present && !diff_.refused ? diff_.changes : std::vector<ProfileChange>{};
    sgChanges->setRowCount(int(rows.size()));
    for (int r = 0; r < int(rows.size()); ++r) {
        const ProfileChange& c = rows[size_t(r)];
        // The table owns its items and deletes the one being replaced, so repeated refreshes do
        // not pile them up.
        sgChanges->setItem(r, 0, new QTableWidgetItem(FieldText(c.field)));
        sgChanges->setItem(r, 1,
                           new QTableWidgetItem(QString::number(ShownValue(c.field, c.current))));
        sgChanges->setItem(r, 2,
                           new QTableWidgetItem(QString::number(ShownValue(c.field, c.profile))));
    }

    // For a kept letter with current code 2 and profile code 0, the line reads "stays 3 (profile:
    // 1)".
    QStringList kept;
    if (present && !diff_.refused)
        for (const ProfileChange& c : diff_.kept)
            kept << tr("%1 stays %2 (profile: %3)")
                        .arg(FieldText(c.field))
                        .arg(ShownValue(c.field, c.current))
                        .arg(ShownValue(c.field, c.profile));
    lKept->setText(kept.join(u'\n'));
    lKept->setVisible(!kept.isEmpty());
    // Disabling leaves the tick as it was, so the choice survives a short loss of the link.
    chbWithUnit->setEnabled(present && !diff_.refused);
    btnOk->setEnabled(sendable);
}

// A slash in the model name would act as a folder separator: "A/B" at address 3 starts the name
// with "A-B_adr3_". The time goes down to minutes, so two saves within one minute propose the same
// name.
QString SuggestedProfileName(const DetectorValues& v, const QDateTime& when) {
    QString model = QLatin1String(ModelNames[v.dev() & 7u]);
    model.replace(u'/', u'-');
    return QStringLiteral("%1_adr%2_%3.json")
        .arg(model)
        .arg(v.adr())
        .arg(when.toString(QStringLiteral("yyyy-MM-dd_HHmm")));
}

namespace {

void Message(const ProfileAsk& ask, QWidget* parent, bool critical, const QString& title,
             const QString& text) {
    if (ask.message) return ask.message(parent, critical, title, text);
    if (critical)
        QMessageBox::critical(parent, title, text);
    else
        QMessageBox::warning(parent, title, text);
}

} // namespace

QString SaveProfileAction(QWidget* parent, const PollCycle& cycle, const QString& settingsPath,
                          const ProfileAsk& ask) {
    const QString title = QObject::tr("Save profile");
    if (cycle.DeviceState() == EDevNone) {
        Message(ask, parent, false, title, QObject::tr("No detector answers: nothing to save."));
        return {};
    }
    const QString folder = ProfilesFolder(settingsPath);
    // Done before asking, so the proposed path starts in an existing folder; the folder remains if
    // the operator cancels.
    QDir().mkpath(folder);
    // Taken once, so the proposed name and the stamp in the profile agree however long the
    // questions take.
    const QDateTime now = QDateTime::currentDateTime();
    const QString proposed = QDir(folder).filePath(SuggestedProfileName(cycle.Values, now));
    const QString chosen =
        ask.saveFile ? ask.saveFile(parent, title, proposed)
                     : QFileDialog::getSaveFileName(parent, title, proposed, FileFilter());
    if (chosen.isEmpty()) return {};
    // The dialog asked before replacing what was picked; a name that gets
    // its suffix only now is asked about here.
    const QString path = WithProfileSuffix(chosen);
    // If "site" is typed and "site.json" exists, the file dialog has only checked "site".
    if (path != chosen && QFileInfo::exists(path)) {
        const QString text = QObject::tr("%1 already exists.\nDo you want to replace it?")
                                 .arg(QDir::toNativeSeparators(path));
        const bool replace =
            ask.replace
                ? ask.replace(parent, title, text)
                : QMessageBox::question(parent, title, text, QMessageBox::Yes | QMessageBox::No,
                                        QMessageBox::No) == QMessageBox::Yes;
        if (!replace) return {};
    }
    QString comment;
    bool ok = false;
    if (ask.comment) {
        ok = ask.comment(parent, title, &comment);
    } else {
        comment = QInputDialog::getText(
            parent, title, QObject::tr("Comment (site, zone, anything worth keeping):"),
            QLineEdit::Normal, QString(), &ok);
    }
    // Cancelling the comment abandons the save, while an empty comment that is confirmed goes
    // through.
    if (!ok) return {};
    // The values as they are now, not as they were when the dialog opened.
    if (cycle.DeviceState() == EDevNone) {
        Message(ask, parent, false, title, QObject::tr("No detector answers: nothing saved."));
        return {};
    }
    const FileResult written =
        WriteProfile(path, ProfileFromValues(cycle.Values, now, FileVersionText(), comment));
    if (!written.Ok()) {
        Message(ask, parent, true, title, written.Message());
        return {};
    }
    return path;
}

bool LoadProfileAction(QWidget* parent, PollCycle& cycle, ProfileConfirmation& tracker,
                       const QString& settingsPath, const ProfileAsk& ask) {
    const QString title = QObject::tr("Load profile");
    const QString folder = ProfilesFolder(settingsPath);
    // Loading does not create the profiles folder; without one it starts beside the settings file.
    const QString start =
        QFileInfo(folder).isDir() ? folder : QFileInfo(settingsPath).absolutePath();
    const QString path = ask.openFile
                             ? ask.openFile(parent, title, start)
                             : QFileDialog::getOpenFileName(parent, title, start, FileFilter());
    if (path.isEmpty()) return false;
    const ProfileReadResult r = ReadProfile(path);
    if (!r.ok) {
        Message(ask, parent, true, title, r.Message() + QObject::tr(" Nothing was sent."));
        return false;
    }
    // Lives on the stack past its closing, so the check box can still be read below.
    ProfileDialog dialog(r.profile, path, cycle, parent, ask.palette);
    const bool send = ask.confirm ? ask.confirm(dialog) : dialog.exec() == QDialog::Accepted;
    if (!send) return false;
    QString why;
    // Gets the cycle and the profile rather than the diff on screen, which can be a timer tick
    // old. A false result brings its reason in why.
    if (!LoadProfileOnto(cycle, r.profile, dialog.WithUnit(), tracker, &why)) {
        Message(ask, parent, false, title, why);
        return false;
    }
    return true;
}
