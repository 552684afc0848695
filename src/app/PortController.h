#pragma once
// The port list cbComPort and the port behind it: which port is remembered
// (ComPortNumber), which item was opened (OpenedPort), the refresh and reopen,
// the remembered port's write once a detector answers, and the reason a port
// did not open, shown as the list's tooltip.
#include "Messages.h"
#include "RepeatedWriteFailure.h"
#include <QString>
#include <QStringList>
#include <functional>

class IniFile;
class PollCycle;
class PortComboBox;
class SerialChannel;
class TrafficLog;

class PortController {
public:
    // The ports to offer, given the remembered one.
    using ListPorts = std::function<QStringList(const QString& remembered)>;

    // listPorts empty: the system's ports. showNote: the note bar.
    PortController(PollCycle& cycle, SerialChannel& channel, IniFile& ini, TrafficLog& log,
                   PortComboBox& list, ListPorts listPorts,
                   std::function<void(MessageId)> showNote);

    // The port to prefer from the start: the command line's, else the
    // settings file's.
    void Remember(const QString& commandLinePort);

    // The operator opens the list (and start-up, as if they had): refresh the
    // items, close and reopen the selected one.
    void cbComPortDropDown();
    // The operator picked an item: it becomes the remembered port.
    void cbComPortChange();
    // The poll cycle's reopen: cbComPortChange, except that the remembered
    // port stays preferred while another item is open in its place.
    void ReopenPort();
    // The port a detector answered on becomes the remembered one.
    void StoreDetectedPort();

    const QString& ComPortNumber() const { return ComPortNumber_; }
    const QString& OpenedPort() const { return OpenedPort_; }
    bool PortOpened() const { return PortOpened_; }

private:
    PollCycle& cycle_;
    SerialChannel& channel_;
    IniFile& ini_;
    PortComboBox& list_;
    ListPorts listPorts_;
    std::function<void(MessageId)> showNote_;
    RepeatedWriteFailure PortWrite_; // one box per run, then log lines
    QString ComPortNumber_;          // preferred at each refresh; empty for none
    QString OpenedPort_;             // the item selected and opened by the last refresh
    bool PortOpened_ = false;
};
