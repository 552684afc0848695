#include "PortController.h"
#include "AppPaths.h"
#include "FactoryTables.h"
#include "IniFile.h"
#include "Logging.h"
#include "NetLine.h"
#include "PollCycle.h"
#include "PortList.h"
#include "SerialChannel.h"
#include "StatusPanel.h"
#include <QCoreApplication>
#include <QLineEdit>

namespace {
constexpr char kNetPortsKey[] = "NetPorts";

// The settings file's list of network ports: only names that are addresses.
QStringList NetPortsFromSetting(const QString& value) {
    QStringList out;
    for (const QString& name : value.split(QLatin1Char(' '), Qt::SkipEmptyParts))
        if (ParseNetAddress(name).error.isEmpty() && !out.contains(name) &&
            out.size() < PortController::kMaxNetPorts)
            out.append(name);
    return out;
}
} // namespace

PortController::PortController(PollCycle& cycle, SerialChannel& channel, IniFile& ini,
                               TrafficLog& log, PortComboBox& list, ListPorts listPorts,
                               std::function<void(MessageId)> showNote)
    : cycle_(cycle), channel_(channel), ini_(ini), list_(list), listPorts_(std::move(listPorts)),
      showNote_(std::move(showNote)), PortWrite_(log) {}

void PortController::Remember(const QString& commandLinePort) {
    NetPorts_ = NetPortsFromSetting(ini_.ReadString(QString::fromLatin1(IniKeys::Connection),
                                                    QString::fromLatin1(kNetPortsKey), QString()));
    ComPortNumber_ = commandLinePort.isEmpty()
                         ? PortItemFromSetting(ini_.ReadString(
                               QString::fromLatin1(IniKeys::Connection),
                               QString::fromLatin1(IniKeys::ComPort), QStringLiteral("0")))
                         : commandLinePort;
}

void PortController::cbComPortDropDown() {
    showNote_(MsgSelectPort);
    cycle_.ClosePort();
    // What the system knows of each port, to tell alike names apart.
    QHash<QString, PortDetails> details;
    QStringList found =
        listPorts_ ? listPorts_(ComPortNumber_) : EnumComPorts(ComPortNumber_, &details);
    // The network ports used, after the system's: there is nothing on this
    // machine to look for, so they are offered as they are.
    QStringList net = NetPorts_;
    if (IsNetPortName(ComPortNumber_) && !net.contains(ComPortNumber_)) net.prepend(ComPortNumber_);
    for (const QString& name : std::as_const(net))
        if (!found.contains(name) && found.size() < kMaxPortItems) found.append(name);

    PortComboBox* cb = &list_;
    // A port being typed in the field outlives a refresh (the reopen every
    // 1.2 s while no detector answers).
    QLineEdit* field = cb->lineEdit();
    const QString typing = field->text();
    const bool editing = !cb->Unedited();
    const int cursor = field->cursorPosition();
    const int selStart = field->selectionStart();
    const int selLength = int(field->selectedText().size());
    QStringList items;
    for (int i = 0; i < cb->count(); ++i)
        items.append(cb->itemText(i));
    const PortListMerge merge = MergePortList(items, cb->currentIndex(), found, ComPortNumber_);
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
        for (int i = 0; i < cb->count(); ++i) {
            const PortDetails d = details.value(cb->itemText(i));
            cb->setItemData(i, PortToolTip(d), Qt::ToolTipRole);
            cb->setItemData(i, PortSummary(d), PortComboBox::SummaryRole);
        }
    }
    // A remembered port that is missing stays remembered, so an adapter
    // plugged back in (or a simulator restarted at the same path) is taken up
    // again at a later refresh; the fallback item is only opened meanwhile.
    if (editing && field->text() != typing) {
        field->setText(typing);
        // Where the operator was in the text stays where it was.
        if (selStart >= 0)
            field->setSelection(selStart, selLength);
        else
            field->setCursorPosition(cursor);
    }
    ComPortNumber_ = merge.remembered;
    // The item, not the field's text, which may be in the middle of an edit.
    OpenedPort_ = cb->SelectedItem();

    PortOpened_ = cycle_.OpenPort(OpenedPort_, kDetectorBaud);
    if (PortOpened_)
        qCInfo(lcSerial) << "opened" << OpenedPort_;
    else
        qCWarning(lcSerial) << "cannot open" << OpenedPort_ << channel_.LastErrorText();
    if (!PortOpened_) showNote_(MsgCannotOpen);
    // Why a port did not open (or a device server's last connect failed,
    // while it is tried again), where the operator can see it without a
    // terminal.
    cb->setToolTip(editing && typing.trimmed() == refusedText_ ? refusal_
                                                               : channel_.LastErrorText());
}

void PortController::cbComPortChange() {
    cycle_.DropDetector();
    ComPortNumber_ = list_.SelectedItem();
    cbComPortDropDown();
}

void PortController::ReopenPort() {
    // The selected item differs from the remembered port only while that one
    // is missing. Taking it here, as an operator's pick is taken, would make
    // the stand-in the remembered port at the next silent reopen, and the
    // returning adapter would never be opened again.
    cycle_.DropDetector();
    cbComPortDropDown();
}

void PortController::StoreDetectedPort() {
    ComPortNumber_ = OpenedPort_;
    list_.setToolTip(QString()); // a detector answers: no failure to explain
    const QString value = PortSettingValue(OpenedPort_);
    if (value.isEmpty()) return;
    PortWrite_.WriteString(ini_, QString::fromLatin1(IniKeys::Connection),
                           QString::fromLatin1(IniKeys::ComPort), value);
    if (!IsNetPortName(OpenedPort_) || NetPorts_.value(0) == OpenedPort_) return;
    NetPorts_.removeAll(OpenedPort_);
    NetPorts_.prepend(OpenedPort_);
    while (NetPorts_.size() > kMaxNetPorts)
        NetPorts_.removeLast();
    PortWrite_.WriteString(ini_, QString::fromLatin1(IniKeys::Connection),
                           QString::fromLatin1(kNetPortsKey), NetPorts_.join(QLatin1Char(' ')));
}

bool PortController::TypedPort(const QString& text) {
    const QString name = text.trimmed();
    QString why;
    if (!IsNetPortName(name)) {
        why = QCoreApplication::translate(
                  "PortController",
                  "\"%1\" is no port of the list. A device server's port is typed as "
                  "tcp://HOST:PORT or rfc2217://HOST:PORT.")
                  .arg(name);
    } else {
        const NetAddress a = ParseNetAddress(name);
        if (!a.error.isEmpty())
            why = QCoreApplication::translate("PortController", "\"%1\" is no network port: %2")
                      .arg(name, a.error);
    }
    if (!why.isEmpty()) {
        qCWarning(lcSerial) << "typed port refused:" << why;
        // Shown again by the list's refreshes while the text stands.
        refusedText_ = name;
        refusal_ = why;
        list_.setToolTip(why);
        return false;
    }
    refusedText_.clear();
    refusal_.clear();
    // As an operator's pick: the detector on the old port is let go, the
    // typed port is remembered and opened.
    cycle_.DropDetector();
    ComPortNumber_ = name;
    cbComPortDropDown();
    return true;
}

void PortController::NoticeDrop() {
    if (!PortOpened_ || channel_.IsOpen()) return;
    PortOpened_ = false;
    qCWarning(lcSerial) << "dropped" << OpenedPort_ << channel_.LastErrorText();
    list_.setToolTip(channel_.LastErrorText());
}
