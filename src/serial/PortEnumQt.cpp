/*
 * Asks Qt SerialPort for the machine's ports and turns them into list items, with a table of
 * details by item when the caller wants one. One enumeration feeds both, so items and details
 * describe the same moment. The remembered port then takes one of two routes: a network name is
 * appended as it stands, anything else is weighed by WithRememberedPort.
 */
#include "NetLine.h"
#include "PortList.h"

#include <QSerialPortInfo>

// The system's ports as Qt SerialPort lists them.

namespace {
PortDetails DetailsOf(const QSerialPortInfo& info) {
    PortDetails d;
    d.description = info.description();
    d.manufacturer = info.manufacturer();
    d.serialNumber = info.serialNumber();
    d.hasIds = info.hasVendorIdentifier() && info.hasProductIdentifier();
    d.vendorId = info.vendorIdentifier();
    d.productId = info.productIdentifier();
    return d;
}
} // namespace

PortNaming NativePortNaming() {
    return PortNaming::DeviceNames;
}

QStringList EnumComPorts(const QString& remembered, QHash<QString, PortDetails>* details) {
    QStringList names;
    const auto ports = QSerialPortInfo::availablePorts();
    for (const QSerialPortInfo& info : ports)
        names.append(info.portName());
    const PortNaming naming = NativePortNaming();
    const QStringList items = PortItemsFromSystemNames(names, naming);
    if (details) {
        details->clear();
        for (const QSerialPortInfo& info : ports) {
            // The key goes through the same conversion as the list, so it matches an item exactly;
            // a name that yields no item gets no details.
            const QStringList item = PortItemsFromSystemNames(QStringList(info.portName()), naming);
            if (!item.isEmpty()) details->insert(item.first(), DetailsOf(info));
        }
    }
    // A device server's port is offered again as it is: there is nothing to
    // look for on this machine.
    if (IsNetPortName(remembered) && !PortNameHasLineBreak(remembered) &&
        !items.contains(remembered) && items.size() < kMaxPortItems)
        return items + QStringList(remembered);
    // The device is looked at last, only when no listed item already stands for the remembered
    // port.
    const bool remTerminal = naming == PortNaming::DeviceNames && !remembered.isEmpty() &&
                             !items.contains(ListedItemFor(items, remembered, naming)) &&
                             IsTerminalDevice(PortDevicePath(remembered, naming));
    return WithRememberedPort(items, remembered, remTerminal, naming);
}
