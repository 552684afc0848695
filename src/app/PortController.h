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
    // The port a detector answered on becomes the remembered one; a device
    // server's port also joins the network ports offered in the list.
    void StoreDetectedPort();
    // A port typed into the list's field (no item's name): a device server's
    // tcp://HOST:PORT or rfc2217://HOST:PORT is opened as a picked item is;
    // anything else is refused with the reason in the list's tooltip, and
    // nothing is opened. True when it was taken.
    bool TypedPort(const QString& text);
    // Once a tick: an open port the channel has dropped (a device server
    // that closed the connection, an adapter pulled out) shows why in the
    // list's tooltip.
    void NoticeDrop();

    // The network ports a detector answered on, latest first, as the
    // settings file keeps them ([Connection] NetPorts, separated by blanks).
    const QStringList& NetPorts() const { return NetPorts_; }
    static constexpr int kMaxNetPorts = 8;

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
    QStringList NetPorts_;
    // The last typed text refused, and why.
    QString refusedText_;
    QString refusal_;
};
