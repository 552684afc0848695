#include "NetLine.h"
#include "PortList.h"

// The system's ports on Windows: the names from the serial device map of the
// registry, in its order; what Device Manager shows of each (description,
// manufacturer, USB ids) from the Ports class of SetupAPI, where present.

#include <windows.h>
// After windows.h: defines the class GUID here instead of needing uuid.lib.
#include <initguid.h>

#include <devguid.h>
#include <setupapi.h>

namespace {

QStringList SerialCommNames() {
    QStringList names;
    HKEY key = nullptr;
    if (RegOpenKeyExW(HKEY_LOCAL_MACHINE, L"HARDWARE\\DEVICEMAP\\SERIALCOMM", 0, KEY_QUERY_VALUE,
                      &key) != ERROR_SUCCESS)
        return names;
    for (DWORD i = 0;; ++i) {
        wchar_t value[256];
        wchar_t data[256];
        DWORD valueLen = DWORD(std::size(value));
        DWORD dataBytes = sizeof data - sizeof(wchar_t);
        DWORD type = 0;
        const LONG r = RegEnumValueW(key, i, value, &valueLen, nullptr, &type,
                                     reinterpret_cast<BYTE*>(data), &dataBytes);
        if (r == ERROR_NO_MORE_ITEMS) break;
        if (r != ERROR_SUCCESS || type != REG_SZ) continue;
        data[dataBytes / sizeof(wchar_t)] = L'\0'; // the stored text need not end in one
        names.append(QString::fromWCharArray(data).trimmed());
    }
    RegCloseKey(key);
    return names;
}

QString DeviceProperty(HDEVINFO set, SP_DEVINFO_DATA* dev, DWORD property) {
    wchar_t buf[512] = {};
    DWORD type = 0;
    if (!SetupDiGetDeviceRegistryPropertyW(set, dev, property, &type, reinterpret_cast<BYTE*>(buf),
                                           sizeof buf - sizeof(wchar_t), nullptr) ||
        type != REG_SZ)
        return QString();
    return QString::fromWCharArray(buf).trimmed();
}

QString DevicePortName(HDEVINFO set, SP_DEVINFO_DATA* dev) {
    HKEY key = SetupDiOpenDevRegKey(set, dev, DICS_FLAG_GLOBAL, 0, DIREG_DEV, KEY_QUERY_VALUE);
    if (key == INVALID_HANDLE_VALUE) return QString();
    wchar_t buf[64] = {};
    DWORD type = 0;
    DWORD bytes = sizeof buf - sizeof(wchar_t);
    const bool ok = RegQueryValueExW(key, L"PortName", nullptr, &type, reinterpret_cast<BYTE*>(buf),
                                     &bytes) == ERROR_SUCCESS &&
                    type == REG_SZ;
    RegCloseKey(key);
    return ok ? QString::fromWCharArray(buf).trimmed() : QString();
}

// Details by port name (COM3), of the present devices of the Ports class.
QHash<QString, PortDetails> DeviceDetails() {
    QHash<QString, PortDetails> out;
    HDEVINFO set = SetupDiGetClassDevsW(&GUID_DEVCLASS_PORTS, nullptr, nullptr, DIGCF_PRESENT);
    if (set == INVALID_HANDLE_VALUE) return out;
    SP_DEVINFO_DATA dev{};
    dev.cbSize = sizeof dev;
    for (DWORD i = 0; SetupDiEnumDeviceInfo(set, i, &dev); ++i) {
        const QString name = DevicePortName(set, &dev);
        if (ComPortNumber(name) <= 0) continue;
        PortDetails d;
        d.description = DeviceProperty(set, &dev, SPDRP_DEVICEDESC);
        if (d.description.isEmpty()) d.description = DeviceProperty(set, &dev, SPDRP_FRIENDLYNAME);
        d.manufacturer = DeviceProperty(set, &dev, SPDRP_MFG);
        wchar_t id[512] = {};
        if (SetupDiGetDeviceInstanceIdW(set, &dev, id, DWORD(std::size(id)) - 1, nullptr))
            AddInstanceIdFacts(QString::fromWCharArray(id), &d);
        out.insert(PortItemsFromSystemNames(QStringList(name), PortNaming::ComNumbers).value(0), d);
    }
    SetupDiDestroyDeviceInfoList(set);
    return out;
}

} // namespace

PortNaming NativePortNaming() {
    return PortNaming::ComNumbers;
}

// COM ports are opened by number, never looked at as device files.
bool IsTerminalDevice(const QString& path) {
    return !path.isEmpty() && !IsNetPortName(path);
}

QStringList EnumComPorts(const QString& remembered, QHash<QString, PortDetails>* details) {
    const QStringList items = PortItemsFromSystemNames(SerialCommNames(), PortNaming::ComNumbers);
    if (details) {
        details->clear();
        const QHash<QString, PortDetails> known = DeviceDetails();
        for (const QString& item : items)
            if (known.contains(item)) details->insert(item, known.value(item));
    }
    // A device server's port is offered again as it is: there is nothing to
    // look for on this machine.
    if (IsNetPortName(remembered) && !PortNameHasLineBreak(remembered) &&
        !items.contains(remembered) && items.size() < kMaxPortItems)
        return items + QStringList(remembered);
    return items;
}
