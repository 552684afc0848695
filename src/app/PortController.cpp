#include "PortController.h"
#include "AppPaths.h"
#include "FactoryTables.h"
#include "IniFile.h"
#include "Logging.h"
#include "PollCycle.h"
#include "PortList.h"
#include "SerialChannel.h"
#include "StatusPanel.h"

namespace {
constexpr int kBaud = 57600;
} // namespace

PortController::PortController(PollCycle& cycle, SerialChannel& channel, IniFile& ini,
                               TrafficLog& log, PortComboBox& list, ListPorts listPorts,
                               std::function<void(MessageId)> showNote)
    : cycle_(cycle), channel_(channel), ini_(ini), list_(list), listPorts_(std::move(listPorts)),
      showNote_(std::move(showNote)), PortWrite_(log) {}

void PortController::Remember(const QString& commandLinePort) {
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
    const QStringList found =
        listPorts_ ? listPorts_(ComPortNumber_) : EnumComPorts(ComPortNumber_, &details);

    PortComboBox* cb = &list_;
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
    ComPortNumber_ = merge.remembered;
    OpenedPort_ = cb->currentIndex() >= 0 ? cb->currentText() : QString();

    PortOpened_ = cycle_.OpenPort(OpenedPort_, kBaud);
    if (PortOpened_)
        qCInfo(lcSerial) << "opened" << OpenedPort_;
    else
        qCWarning(lcSerial) << "cannot open" << OpenedPort_ << channel_.LastErrorText();
    if (!PortOpened_) showNote_(MsgCannotOpen);
    // Why a port did not open, where the operator can see it without a terminal.
    cb->setToolTip(PortOpened_ ? QString() : channel_.LastErrorText());
}

void PortController::cbComPortChange() {
    cycle_.DropDetector();
    ComPortNumber_ = list_.currentIndex() >= 0 ? list_.currentText() : QString();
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
    const QString value = PortSettingValue(OpenedPort_);
    if (value.isEmpty()) return;
    PortWrite_.WriteString(ini_, QString::fromLatin1(IniKeys::Connection),
                           QString::fromLatin1(IniKeys::ComPort), value);
}
