/*
 * Converts a port between its three written forms (list item, device path, settings value) and
 * works out how a shown list becomes a new one. System names enter through
 * PortItemsFromSystemNames and settings through PortItemFromSetting; PortDevicePath and
 * PortSettingValue lead back out. ListedItemFor ties a path to the item of the same device, and
 * both WithRememberedPort and MergePortList rely on it to avoid treating one port as two. Nothing
 * here keeps state or opens a device.
 */
#include "PortList.h"
#include "NetLine.h"
#include <QCoreApplication>

#include <QDir>
#include <QRegularExpression>

#include <cstdio>
#include <limits>

int ComPortNumber(const QString& name) {
    if (!name.startsWith(QLatin1String("com"), Qt::CaseInsensitive)) return 0;
    int n = 0;
    // Index 6 ends the three digits after "com": "COM1234" gives 123 and "com7:" gives 7. "COM"
    // and "COM0" both give 0, so callers test for > 0.
    for (int i = 3; i < name.size() && i < 6; ++i) {
        const QChar c = name.at(i);
        if (c == QLatin1Char(':') || c < QLatin1Char('0') || c > QLatin1Char('9')) break;
        n = n * 10 + (c.unicode() - '0');
    }
    return n;
}

namespace {
// prefix + n in decimal, in one allocation: item and device names are made
// for every listed port at each refresh.
QString WithNumber(QLatin1String prefix, int n) {
    // Room for the longest prefix used, the seven characters of \\.\COM, and the eleven an int can
    // take. The precision in the format is needed because a QLatin1String need not end in a zero.
    char buf[32];
    const int len = std::snprintf(buf, sizeof buf, "%.*s%d", int(prefix.size()), prefix.data(), n);
    return QString::fromLatin1(buf, len);
}

// The cleaned device path of an item, compared without building it where the
// item is a plain name: "/dev/" + a name with no separator and no dot segment
// is already clean.
bool ItemNamesDevice(const QString& item, const QString& cleanDevice, PortNaming naming) {
    const QLatin1String dev("/dev/");
    const bool plain = !item.isEmpty() && !item.contains(QLatin1Char('/')) &&
                       !item.contains(QLatin1Char('\\')) && item != QLatin1String(".") &&
                       item != QLatin1String("..");
    // For ttyS0 the lengths must be 5 + 5 = 10, then "/dev/" and the name are compared in place.
    if (plain)
        return cleanDevice.size() == dev.size() + item.size() && cleanDevice.startsWith(dev) &&
               QStringView(cleanDevice).mid(dev.size()) == item;
    return QDir::cleanPath(PortDevicePath(item, naming)) == cleanDevice;
}
} // namespace

QStringList PortItemsFromSystemNames(const QStringList& names, PortNaming naming) {
    QStringList items;
    for (const QString& name : names) {
        // Counts the items kept, so skipped and duplicate names use up no room.
        if (items.size() >= kMaxPortItems) break;
        QString item;
        if (naming == PortNaming::ComNumbers) {
            // COM0 cannot exist; a name without a number is no port to offer.
            const int n = ComPortNumber(name);
            if (n > 0) item = WithNumber(QLatin1String("COM"), n);
        } else {
            item = name.trimmed();
        }
        // Compared after conversion: "COM3" and "com3:" are one item.
        if (!item.isEmpty() && !items.contains(item)) items.append(item);
    }
    return items;
}

QString ListedItemFor(const QStringList& items, const QString& port, PortNaming naming) {
    if (naming != PortNaming::DeviceNames || items.contains(port) ||
        !port.startsWith(QLatin1Char('/')))
        return port;
    // Cleaning works on the text alone: /dev/../dev/ttyS0 finds ttyS0, but a symlink to it does
    // not and comes back unchanged.
    const QString device = QDir::cleanPath(port);
    for (const QString& item : items)
        if (ItemNamesDevice(item, device, naming)) return item;
    return port;
}

namespace {
// Caption and value of each thing the system knows, in the tooltip's order.
QList<QPair<QString, QString>> KnownFacts(const PortDetails& d) {
    QList<QPair<QString, QString>> facts;
    if (!d.description.isEmpty())
        facts.append({QCoreApplication::translate("PortList", "Description"), d.description});
    if (!d.manufacturer.isEmpty())
        facts.append({QCoreApplication::translate("PortList", "Manufacturer"), d.manufacturer});
    if (!d.serialNumber.isEmpty())
        facts.append({QCoreApplication::translate("PortList", "Serial number"), d.serialNumber});
    // Padding to four digits keeps leading zeros, and capitals come last: 0x0403 and 0x6001 give
    // 0403:6001, 0x1a86 gives 1A86.
    if (d.hasIds)
        facts.append({QStringLiteral("VID:PID"), QStringLiteral("%1:%2")
                                                     .arg(d.vendorId, 4, 16, QLatin1Char('0'))
                                                     .arg(d.productId, 4, 16, QLatin1Char('0'))
                                                     .toUpper()});
    return facts;
}
} // namespace

namespace {
// The four hex digits after `tag` ("VID_") in `part`, where they stand at the
// start of one of its pieces.
bool HexIdAfter(const QString& part, QLatin1String tag, quint16* id) {
    const QStringList pieces = part.split(QRegularExpression(QStringLiteral("[&+]")));
    for (const QString& piece : pieces) {
        // A piece too short for four digits, or below with other than hex digits in them, is
        // passed over and the search goes on; `*id` is written only on success.
        if (!piece.startsWith(tag, Qt::CaseInsensitive) || piece.size() < tag.size() + 4) continue;
        bool ok = false;
        const uint v = QStringView(piece).mid(tag.size(), 4).toUInt(&ok, 16);
        if (!ok) continue;
        *id = quint16(v);
        return true;
    }
    return false;
}
} // namespace

void AddInstanceIdFacts(const QString& instanceId, PortDetails* d) {
    const QStringList parts = instanceId.split(QLatin1Char('\\'));
    if (parts.size() < 2) return;
    quint16 vid = 0, pid = 0;
    // Both ids must be read before either is stored, so hasIds never stands beside half a pair.
    if (HexIdAfter(parts.at(1), QLatin1String("VID_"), &vid) &&
        HexIdAfter(parts.at(1), QLatin1String("PID_"), &pid)) {
        d->hasIds = true;
        d->vendorId = vid;
        d->productId = pid;
    }
    // A serial number already known is kept.
    if (parts.size() == 3 && parts.at(0).compare(QLatin1String("USB"), Qt::CaseInsensitive) == 0 &&
        !parts.at(2).isEmpty() && !parts.at(2).contains(QLatin1Char('&')) &&
        d->serialNumber.isEmpty())
        d->serialNumber = parts.at(2);
}

QString PortToolTip(const PortDetails& d) {
    QStringList lines;
    for (const auto& [caption, value] : KnownFacts(d))
        lines.append(caption + QStringLiteral(": ") + value);
    return lines.join(QLatin1Char('\n'));
}

QString PortSummary(const PortDetails& d) {
    QStringList values;
    for (const auto& fact : KnownFacts(d))
        values.append(fact.second);
    return values.join(QStringLiteral(", "));
}

QStringList WithRememberedPort(const QStringList& items, const QString& remembered,
                               bool rememberedIsTerminal, PortNaming naming) {
    // Asked through ListedItemFor, so /dev/ttyS0 is not added beside a listed ttyS0. A full list
    // takes no extra port.
    if (naming != PortNaming::DeviceNames || remembered.isEmpty() || !rememberedIsTerminal ||
        items.contains(ListedItemFor(items, remembered, naming)) || items.size() >= kMaxPortItems)
        return items;
    QStringList out = items;
    out.append(remembered);
    return out;
}

PortListMerge MergePortList(const QStringList& items, int selected, const QStringList& found,
                            const QString& rememberedPort) {
    // A path to a listed port's device is that item.
    const QString remembered = ListedItemFor(found, rememberedPort);
    PortListMerge m;
    QStringList cur = items;
    // Kept as text, since the edits shift the indexes. A selection out of range counts as none.
    const QString previous =
        selected >= 0 && selected < items.size() ? items.at(selected) : QString();

    // Each edit is also made on `cur`, so its index fits the list as it stands at that step, and
    // the first j entries of `cur` always equal the first j of `found`. From A,B,C to B,D: remove
    // at 0, keep B, remove at 1, insert D at 1.
    int j = 0;
    for (const QString& p : found) {
        // Items of ports the system no longer reports go first.
        while (j < cur.size() && cur.at(j) != p && !found.contains(cur.at(j))) {
            m.edits.append({PortListEdit::Remove, j, QString()});
            cur.removeAt(j);
        }
        if (j < cur.size() && cur.at(j) == p) {
            ++j;
            continue;
        }
        // From A,B,C to C,A,B, C is found at 2, so two removals at index 0 bring it forward; A and
        // B are inserted again when their turn comes. The index stays j because each removal moves
        // the rest up.
        const int later = cur.indexOf(p, j + 1);
        if (later > j) {
            // Still reported, but the system now lists it further on.
            for (int k = j; k < later; ++k)
                m.edits.append({PortListEdit::Remove, j, QString()});
            cur.erase(cur.begin() + j, cur.begin() + later);
        } else {
            m.edits.append({PortListEdit::Insert, j, p});
            cur.insert(j, p);
        }
        ++j;
    }
    // Whatever follows the last found port is gone from the system; an empty `found` clears the
    // list here.
    while (cur.size() > j) {
        m.edits.append({PortListEdit::Remove, j, QString()});
        cur.removeAt(j);
    }

    m.items = cur;
    int sel = remembered.isEmpty() ? -1 : cur.indexOf(remembered);
    const bool rememberedListed = sel >= 0;
    if (sel < 0 && !previous.isEmpty()) sel = cur.indexOf(previous);
    // On an empty list this gives -1, the value for no selection.
    if (sel < 0) sel = int(cur.size()) - 1;
    m.selected = sel;
    // With ttyUSB0 remembered and only ttyS0 found, ttyS0 is selected but ttyUSB0 is handed back,
    // ready for its return.
    m.remembered = rememberedListed || remembered.isEmpty() ? (sel >= 0 ? cur.at(sel) : QString())
                                                            : remembered;
    return m;
}

namespace {
// n of an item "COMn". Not the spooler rule of ComPortNumber: an item made
// from a settings value may carry more than three digits, and must open and
// store as that port, not as the one its first three digits name.
int ItemNumber(const QString& item) {
    if (!item.startsWith(QLatin1String("com"), Qt::CaseInsensitive)) return 0;
    qint64 n = 0;
    for (qsizetype i = 3; i < item.size(); ++i) {
        const QChar c = item.at(i);
        if (c < QLatin1Char('0') || c > QLatin1Char('9')) break;
        n = n * 10 + (c.unicode() - '0');
        // Tested after every digit, so the 64-bit value cannot overflow however long the item is;
        // a number beyond int counts as none.
        if (n > std::numeric_limits<int>::max()) return 0;
    }
    return int(n);
}
} // namespace

QString PortDevicePath(const QString& item, PortNaming naming) {
    if (item.isEmpty()) return QString();
    if (IsNetPortName(item)) return item;
    if (naming == PortNaming::ComNumbers) {
        const int n = ItemNumber(item);
        // The device namespace opens COM10 and above as well.
        return n > 0 ? WithNumber(QLatin1String("\\\\.\\COM"), n) : item;
    }
    return item.contains(QLatin1Char('/')) ? item : QStringLiteral("/dev/") + item;
}

QString PortSettingValue(const QString& item, PortNaming naming) {
    // Tested on the raw text, before trimmed() below could strip a break at the end and let the
    // name through.
    if (PortNameHasLineBreak(item)) return QString();
    if (IsNetPortName(item)) return item.trimmed();
    if (naming == PortNaming::ComNumbers) {
        const int n = ItemNumber(item);
        return n > 0 ? QString::number(n) : QString();
    }
    return PortDevicePath(item, naming);
}

namespace {
// An integer in the settings file's forms: decimal, or hexadecimal after
// "0x"/"0X" (longer than two characters) or "$".
int SettingInteger(const QString& v, bool* ok) {
    // "0x1F" and "$1F" both give 31. A bare "0x" falls through to the decimal reading and fails
    // there.
    if (v.size() > 2 && v.startsWith(QLatin1String("0x"), Qt::CaseInsensitive))
        return QStringView(v).mid(2).toInt(ok, 16);
    if (v.startsWith(QLatin1Char('$'))) return QStringView(v).mid(1).toInt(ok, 16);
    return v.toInt(ok, 10);
}
} // namespace

QString PortItemFromSetting(const QString& value, PortNaming naming) {
    const QString v = value.trimmed();
    bool isNumber = false;
    const int n = SettingInteger(v, &isNumber);
    if (naming == PortNaming::ComNumbers) {
        if (IsNetPortName(v)) return v;
        // A number wins over the name form: "3" and "COM3" both give COM3, while "0" or "-1" gives
        // no item.
        if (isNumber) return n > 0 ? WithNumber(QLatin1String("COM"), n) : QString();
        const int c = ComPortNumber(v);
        return c > 0 ? WithNumber(QLatin1String("COM"), c) : QString();
    }
    // A COM number carried over from another system names no device here.
    if (v.isEmpty() || isNumber) return QString();
    if (IsNetPortName(v)) return v;
    const QLatin1String dev("/dev/");
    // Only a name directly under /dev/ is shortened: /dev/ttyUSB0 becomes ttyUSB0, /dev/pts/3
    // keeps its full path. PortDevicePath leads both back to the same device.
    if (v.startsWith(dev) && !QStringView(v).mid(dev.size()).contains(QLatin1Char('/')))
        return v.mid(dev.size());
    return v;
}

QString PortLockFileName(const QString& devicePath) {
    const QLatin1String dev("/dev/");
    // A path outside /dev/ keeps its leading slash, which also becomes '_': /tmp/a gives
    // LCK.._tmp_a.
    const QStringView device =
        devicePath.startsWith(dev) ? QStringView(devicePath).mid(dev.size()) : devicePath;
    QString name;
    name.reserve(5 + device.size());
    name.append(QLatin1String("LCK..")).append(device);
    name.replace(QLatin1Char('/'), QLatin1Char('_'));
    return name;
}

bool PortNameHasLineBreak(const QString& item) {
    return item.contains(QLatin1Char('\n')) || item.contains(QLatin1Char('\r'));
}

bool TtyDriverListsDevice(const QString& driversText, unsigned major, unsigned minor) {
    const QStringList lines = driversText.split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    for (const QString& line : lines) {
        // The columns are padded with runs of spaces, so they are squeezed to single ones first.
        // Type, minor range and major are then counted from the end of the line.
        const QStringList f = line.simplified().split(QLatin1Char(' '));
        if (f.size() < 5) continue;
        const QString type = f.at(f.size() - 1);
        const QString range = f.at(f.size() - 2);
        bool ok = false;
        const unsigned maj = f.at(f.size() - 3).toUInt(&ok);
        if (!ok || maj != major) continue;
        const int dash = range.indexOf(QLatin1Char('-'));
        // ok2 starts true because a lone minor has no upper bound to read. For "4 64-95 serial",
        // major 4 and minor 70 lie within 64 to 95; a range of "0" matches minor 0 only.
        bool ok1 = false, ok2 = true;
        const unsigned lo = range.left(dash < 0 ? range.size() : dash).toUInt(&ok1);
        const unsigned hi = dash < 0 ? lo : range.mid(dash + 1).toUInt(&ok2);
        if (!ok1 || !ok2 || minor < lo || minor > hi) continue;
        // The first line that covers the numbers decides, whether yes or no; later lines are not
        // asked.
        return !(type.startsWith(QLatin1String("system")) || type == QLatin1String("console") ||
                 type == QLatin1String("pty:master"));
    }
    return false;
}
