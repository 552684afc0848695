#pragma once
// The access dialog frmPassword ("Enter password", F10): the code typed here
// chooses normal or developer access for the rest of the run. The codes come
// from the installation file of AccessCodes, read at each check; without it
// every code is wrong. The typed text is masked and never logged.
//
// Create it hidden right after the main window (parent = the main window, so
// it is centred over it) and reuse it for every F10. AccessApplied follows
// every close; the window connects it to the Settings page's
// UpdateOscillogram.
#include <QCoreApplication>
#include <QDialog>
#include <functional>

class QLabel;
class QLineEdit;
class QPushButton;
class Shell;

class TfrmPassword : public QDialog {
    Q_OBJECT
public:
    // Dialog results; Cancel is QDialog::Rejected, so closing the window or
    // Esc gives it too.
    enum Result { Cancel = QDialog::Rejected, Ok = QDialog::Accepted, Yes = 2, Retry = 3 };

    // codesPath: the installation file of access codes.
    explicit TfrmPassword(QWidget* parent = nullptr, QString codesPath = {});

    // Each time the dialog opens: empty box with the keyboard focus.
    void FormShow();
    // "Check" or Enter: the first matching code decides the result; a wrong
    // code shows WrongPasswordBox and keeps the dialog open with the text.
    void btnOkClick();
    // Esc closes with Cancel wherever the focus is; true when handled.
    bool FormKeyPress(int key);

    // ApplyAccessResult, then AccessApplied.
    void ApplyResult(Shell& shell, int result);

signals:
    void AccessApplied();

public:
    // The box "Wrong password!!!" (caption "Error", one OK button, no icon).
    std::function<void()> WrongPasswordBox;

    QLabel* lPrompt = nullptr;
    QLineEdit* ePassword = nullptr;
    QPushButton* btnOk = nullptr;
    QPushButton* bntCancel = nullptr;

protected:
    void showEvent(QShowEvent* e) override;
    bool eventFilter(QObject* o, QEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;

private:
    QString codesPath_;
};

// F10 on the main window: the dialog modally (the timer keeps ticking), then
// ApplyResult.
void actEnterPasswordExecute(Shell& shell, TfrmPassword& dialog);

// OK: normal access and the plain caption; Yes: developer access and the
// caption "<title> : Developer access"; any other result changes neither. Then,
// in every case, UpdatePageTabs.
void ApplyAccessResult(Shell& shell, int result);

// The title in developer access; %1 is the plain title.
inline constexpr char DeveloperCaption[] =
    QT_TRANSLATE_NOOP("TfrmPassword", "%1 : Developer access");
