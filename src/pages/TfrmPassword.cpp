/*
 * Runs the access dialog and applies its outcome to the main window. A check loads the codes,
 * matches the typed text and closes the dialog with a result that stands for the matched role; an
 * unmatched text leaves it open. actEnterPasswordExecute passes the result of exec() to
 * ApplyResult, which sets mode, caption and tabs through Shell and then emits AccessApplied.
 */
#include "TfrmPassword.h"

#include "AccessCodes.h"
#include "Shell.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QVBoxLayout>

TfrmPassword::TfrmPassword(QWidget* parent, QString codesPath)
    : QDialog(parent),
      codesPath_(codesPath.isEmpty() ? AccessCodes::InstallationPath() : std::move(codesPath)) {
    setObjectName("frmPassword");
    setWindowTitle(tr("Enter password"));
    setFont(QFont(QStringLiteral("MS Sans Serif"), 8));
    setFixedSize(328, 119);
    setModal(true);

    lPrompt = new QLabel(tr("Enter password to access additional settings"));
    ePassword = new QLineEdit;
    ePassword->setObjectName("ePassword");
    ePassword->setEchoMode(QLineEdit::Password);
    // Character 42 is the asterisk, shown in place of the style's own mask.
    ePassword->setStyleSheet(QStringLiteral("QLineEdit { lineedit-password-character: 42; }"));
    ePassword->setContextMenuPolicy(Qt::NoContextMenu);
    ePassword->setAttribute(Qt::WA_InputMethodEnabled, false);
    btnOk = new QPushButton(tr("Check"));
    btnOk->setObjectName("btnOk");
    btnOk->setDefault(true);
    btnOk->setAutoDefault(true);
    bntCancel = new QPushButton(tr("Cancel"));
    bntCancel->setObjectName("bntCancel");
    // Without autoDefault, Cancel does not become the default button when focused, so Enter there
    // still presses Check.
    bntCancel->setAutoDefault(false);
    connect(btnOk, &QPushButton::clicked, this, [this] { btnOkClick(); });
    connect(bntCancel, &QPushButton::clicked, this, [this] { done(Cancel); });

    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(btnOk);
    buttons->addWidget(bntCancel);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(lPrompt);
    layout->addWidget(ePassword);
    layout->addLayout(buttons);

    // The form sees keys before its controls.
    for (QWidget* w : {static_cast<QWidget*>(ePassword), static_cast<QWidget*>(btnOk),
                       static_cast<QWidget*>(bntCancel)})
        w->installEventFilter(this);

    // A replaceable function: the default box blocks until it is dismissed, and a caller can put
    // another in its place.
    WrongPasswordBox = [this] {
        QMessageBox box(QMessageBox::NoIcon, tr("Error"), tr("Wrong password!!!"), QMessageBox::Ok,
                        this);
        box.exec();
    };
}

void TfrmPassword::FormShow() {
    // The dialog object is reused, and closing with Cancel leaves the typed text in the box until
    // this clears it.
    ePassword->clear();
    ePassword->setFocus(Qt::OtherFocusReason);
}

void TfrmPassword::showEvent(QShowEvent* e) {
    QDialog::showEvent(e);
    FormShow();
}

void TfrmPassword::btnOkClick() {
    AccessCodes codes;
    codes.Load(codesPath_); // a missing file leaves no code to match
    switch (codes.Match(ePassword->text())) {
    case AccessCodes::Role::Normal:
        ePassword->clear();
        done(Ok);
        break;
    case AccessCodes::Role::Developer:
        ePassword->clear();
        done(Yes);
        break;
    // Closes with a result that ApplyAccessResult maps to no mode, so access and caption stay as
    // they were.
    case AccessCodes::Role::Close:
        ePassword->clear();
        done(Retry);
        break;
    // No done() here: the dialog stays open with its text.
    case AccessCodes::Role::None:
        WrongPasswordBox();
        break;
    }
}

bool TfrmPassword::FormKeyPress(int key) {
    if (key != Qt::Key_Escape) return false;
    done(Cancel);
    return true;
}

bool TfrmPassword::eventFilter(QObject* o, QEvent* e) {
    // Returning true swallows Esc before the focused control sees it; other keys go on as usual.
    if (e->type() == QEvent::KeyPress && FormKeyPress(static_cast<QKeyEvent*>(e)->key()))
        return true;
    return QDialog::eventFilter(o, e);
}

void TfrmPassword::keyPressEvent(QKeyEvent* e) {
    // Covers keys that reach the dialog itself and not a filtered control.
    if (!FormKeyPress(e->key())) QDialog::keyPressEvent(e);
}

void ApplyAccessResult(Shell& shell, int result) {
    if (result == TfrmPassword::Ok) {
        shell.SetAccessMode(AccessNormal);
        shell.SetWindowCaption(shell.AppTitle());
    } else if (result == TfrmPassword::Yes) {
        shell.SetAccessMode(AccessDeveloper);
        shell.SetWindowCaption(
            QCoreApplication::translate("TfrmPassword", DeveloperCaption).arg(shell.AppTitle()));
    }
    // Must follow SetAccessMode, because the tab rule reads the mode.
    shell.UpdatePageTabs();
}

void TfrmPassword::ApplyResult(Shell& shell, int result) {
    ApplyAccessResult(shell, result);
    // Emitted last, so that connected slots find the new mode already in force.
    emit AccessApplied();
}

void actEnterPasswordExecute(Shell& shell, TfrmPassword& dialog) {
    // exec() returns only once the dialog is closed, and a cancelled one is applied too: the tabs
    // are updated and the signal is sent.
    dialog.ApplyResult(shell, dialog.exec());
}
