#pragma once
#include <QHash>
#include <QString>
#include <QStringList>
#include <QVector>

// Port discovery as plain functions over port names, so the drop-down of the
// main window only applies the result and every rule is testable without a GUI.
//
// Items are what the port list shows. Where ports are numbered (Windows) an item
// is "COMn", its device is "\\.\COMn" and the settings file keeps n. Elsewhere an
// item is the system's port name (ttyUSB0, cu.usbserial-1) or, for a port the
// system does not list (pseudo-terminals, symlinks), its full path; the
// settings file keeps the device path.

enum class PortNaming { ComNumbers, DeviceNames };

PortNaming NativePortNaming();

// The list holds at most this many ports.
constexpr int kMaxPortItems = 255;

// n of a spooler-style name "COMn" or "comn:" (case ignored, at most three
// digits read, up to ':' or the end); 0 when it is no COM port or has no number.
int ComPortNumber(const QString& name);

// The port items for the system's port names, in the system's order. With
// ComNumbers, names that are not COM ports are skipped and the rest become
// "COMn"; with DeviceNames the names are taken as they are. Duplicates and empty
// names are dropped; at most kMaxPortItems.
QStringList PortItemsFromSystemNames(const QStringList& names, PortNaming naming);

// `items` plus the remembered port at the end when the system does not list it
// (by its name or as a path to the same device)
// and its device exists as a terminal (`rememberedIsTerminal`). Only where ports
// are named by device: a remembered COM port that is gone is simply gone.
QStringList WithRememberedPort(const QStringList& items, const QString& remembered,
                               bool rememberedIsTerminal, PortNaming naming);

// What the system knows of a port, for its item's tooltip.
struct PortDetails {
    QString description, manufacturer, serialNumber;
    bool hasIds = false;
    quint16 vendorId = 0, productId = 0;
};

// What a Windows device instance ID tells of its device, added to `details`:
// the USB vendor and product ids of "USB\VID_0403&PID_6001\A600XYZ" (also with
// '+' between the parts, as FTDI's own bus names them) and, on the USB bus,
// the serial number: the last part, unless the system made it up (it then
// holds a '&'). Other buses tell nothing.
void AddInstanceIdFacts(const QString& instanceId, PortDetails* details);

// One line for each thing known: "Description: ", "Manufacturer: ",
// "Serial number: ", "VID:PID: 0403:6001" (four hex digits each). Empty when
// nothing is known.
QString PortToolTip(const PortDetails& details);

// The same facts on one line for the open drop-down, beside the item's name:
// the tooltip's values without their captions, joined by ", " (empty when
// nothing is known).
QString PortSummary(const PortDetails& details);

// The item of `items` that names the same device as `port` (the item ttyS0
// for the path /dev/ttyS0), else `port` as it is.
QString ListedItemFor(const QStringList& items, const QString& port,
                      PortNaming naming = NativePortNaming());

// The system's serial ports (QSerialPortInfo) as items, plus the remembered port
// by the rule above. With `details`, also what the system knows of each listed
// port, by item, from the same enumeration (it runs at every silent reopen).
QStringList EnumComPorts(const QString& remembered, QHash<QString, PortDetails>* details = nullptr);

// One step that turns the shown items into the new ones without recreating the
// items of ports that are still there.
struct PortListEdit {
    enum Kind { Insert, Remove } kind;
    int index;
    QString text; // the item inserted; empty for Remove
};

struct PortListMerge {
    QStringList items;           // exactly `found`, in its order
    int selected = -1;           // index into items, -1 when the list is empty
    QVector<PortListEdit> edits; // applied in order to the old items, give `items`
    QString remembered;          // the port to prefer at the next refresh
};

// The merge of the drop-down: the new items are `found` in the system's order.
// Selected is the remembered port when listed (a path to a listed port's
// device counts as that item, and is remembered by the item from then on), else the item that was
// selected when it is still listed, else the last item. A remembered port that is missing stays
// remembered while another one is opened in its place, so an adapter plugged back in, or a
// simulator started again at the same path, is taken up again at the next refresh; with nothing
// remembered, the selected item becomes the remembered one.
PortListMerge MergePortList(const QStringList& items, int selected, const QStringList& found,
                            const QString& remembered);

// The device to open for an item: "\\.\COMn" for COMn; elsewhere the path as
// given, or "/dev/" + name for a bare name.
QString PortDevicePath(const QString& item, PortNaming naming = NativePortNaming());

// What "Connection"/"ComPort" keeps for an item ("3" for COM3; the device path
// elsewhere), and back. A value that fits no port gives an empty item, and so
// does an item with a line break: it is never stored.
QString PortSettingValue(const QString& item, PortNaming naming = NativePortNaming());
QString PortItemFromSetting(const QString& value, PortNaming naming = NativePortNaming());

// The name of the lock file that serial programs (Qt's among them) take for a
// device: "LCK.." and the path after "/dev/", with '/' as '_' (LCK..ttyUSB0,
// LCK..pts_3); a device elsewhere is named by its whole path.
QString PortLockFileName(const QString& devicePath);

// A file name has at most this many bytes, so a device whose lock file name
// would be longer cannot be locked, and so not opened.
constexpr int kMaxLockFileNameBytes = 255;

// True when the port name cannot be kept in the settings file (one line per
// key): it holds a line break. Such a port is never opened.
bool PortNameHasLineBreak(const QString& item);

// True when the table of tty drivers (the text of /proc/tty/drivers) has a
// serial or pseudo-terminal-slave driver for the device numbers. Consoles, the
// controlling-terminal devices and pty masters do not count.
bool TtyDriverListsDevice(const QString& driversText, unsigned major, unsigned minor);

// Checked without opening anything: the path (symlinks followed) is a character
// device and, where the kernel lists its tty drivers, one of a serial line or
// a pseudo-terminal. Elsewhere the final check is isatty once it is open.
bool IsTerminalDevice(const QString& path);
