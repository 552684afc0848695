// Arbitrary bytes as port names and settings values (split at NUL bytes): the
// first piece is a "ComPort" value, then the names the system lists before
// and after a refresh (split at the first empty piece), then the remembered
// port. Under both namings: a stored value reads back as the item it came
// from and never holds a line break; the items are unique and never empty;
// the merge's edits turn the old items into exactly the new ones, and its
// selection follows the remembered port.
#include "PortList.h"

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>

namespace {

void Check(bool ok, const char* what) {
    if (ok) return;
    std::fprintf(stderr, "port list invariant broken: %s\n", what);
    std::abort();
}

void CheckItems(const QStringList& items, PortNaming naming) {
    Check(items.size() <= kMaxPortItems, "more items than the list holds");
    for (qsizetype i = 0; i < items.size(); ++i) {
        const QString& item = items[i];
        Check(!item.isEmpty(), "empty item");
        Check(items.indexOf(item) == i, "duplicate item");
        if (naming == PortNaming::ComNumbers) {
            const int n = ComPortNumber(item);
            char com[16];
            const int len = std::snprintf(com, sizeof com, "COM%d", n);
            Check(n > 0 && item == QLatin1String(com, len), "COM item not COMn");
        }
    }
}

void CheckSetting(const QString& value, PortNaming naming) {
    const QString item = PortItemFromSetting(value, naming);
    if (item.isEmpty()) return;
    const QString stored = PortSettingValue(item, naming);
    if (PortNameHasLineBreak(item)) {
        Check(stored.isEmpty(), "a line break stored");
        return;
    }
    Check(!stored.isEmpty(), "a port read from the file cannot be stored again");
    Check(PortItemFromSetting(stored, naming) == item, "stored value reads back as another port");
    Check(!PortDevicePath(item, naming).isEmpty(), "a port without a device");
}

void CheckMerge(const QStringList& items, const QStringList& found, const QString& remembered,
                int selected) {
    const PortListMerge m = MergePortList(items, selected, found, remembered);
    Check(m.items == found, "merged items are not the system's");
    QStringList cur = items;
    for (const PortListEdit& e : m.edits) {
        if (e.kind == PortListEdit::Insert) {
            Check(e.index >= 0 && e.index <= cur.size(), "insert out of range");
            cur.insert(e.index, e.text);
        } else {
            Check(e.index >= 0 && e.index < cur.size(), "remove out of range");
            cur.removeAt(e.index);
        }
    }
    Check(cur == found, "edits do not give the new items");
    Check(m.edits.size() <= items.size() + found.size(), "more edits than items");
    Check(found.isEmpty() ? m.selected == -1 : (m.selected >= 0 && m.selected < found.size()),
          "selection out of range");
    const QString listed = ListedItemFor(found, remembered);
    if (!remembered.isEmpty() && found.contains(listed)) {
        Check(found.at(m.selected) == listed, "remembered port listed but not selected");
        Check(m.remembered == listed, "remembered port not kept by its item");
    } else if (!remembered.isEmpty()) {
        Check(m.remembered == remembered, "a missing remembered port forgotten");
    } else {
        Check(m.remembered == (m.selected >= 0 ? found.at(m.selected) : QString()),
              "nothing remembered, and the selection not taken");
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const char* const text = reinterpret_cast<const char*>(data);
    const char* const end = text + size;
    if (std::count(text, end, '\0') >= 600) return 0;
    // The pieces read straight from the input, without a copy of it.
    const char* piece = text;
    bool last = false;
    auto next = [&] {
        const char* stop = std::find(piece, end, '\0');
        const QByteArrayView v(piece, stop - piece);
        last = stop == end;
        if (!last) piece = stop + 1;
        return v;
    };
    const QString value = QString::fromUtf8(next());
    QStringList before, after;
    QString remembered;
    bool second = false;
    while (!last) {
        const QByteArrayView p = next();
        if (p.isEmpty() && !second) {
            second = true;
            continue;
        }
        (second ? after : before).append(QString::fromUtf8(p));
    }
    if (!after.isEmpty()) remembered = after.takeLast();
    // The per-name checks on the first names of each list only: each is the
    // same check, and the fuzzer can put any name there. The lists themselves
    // stay whole, to reach the item limit.
    constexpr qsizetype kNamesChecked = 8;
    const QStringList checked = before.mid(0, kNamesChecked) + after.mid(0, kNamesChecked);

    for (PortNaming naming : {PortNaming::DeviceNames, PortNaming::ComNumbers}) {
        CheckSetting(value, naming);
        for (const QString& name : checked) {
            CheckSetting(name, naming);
            const int n = ComPortNumber(name);
            Check(n >= 0 && n <= 999, "COM number out of range");
            const QString lock = PortLockFileName(PortDevicePath(name, naming));
            Check(lock.startsWith(QLatin1String("LCK..")) && !lock.contains(QLatin1Char('/')),
                  "lock file name holds a folder");
        }
        const QStringList oldItems = PortItemsFromSystemNames(before, naming);
        const QStringList newItems = PortItemsFromSystemNames(after, naming);
        CheckItems(oldItems, naming);
        CheckItems(newItems, naming);
        const QString listed = ListedItemFor(newItems, remembered, naming);
        Check(listed == remembered || newItems.contains(listed), "listed item from nowhere");
        const QStringList withRem = WithRememberedPort(newItems, remembered, true, naming);
        Check(withRem.size() <= kMaxPortItems, "remembered port beyond the list's size");
        if (naming == PortNaming::DeviceNames) {
            const bool add = !remembered.isEmpty() && !newItems.contains(listed) &&
                             newItems.size() < kMaxPortItems;
            Check(withRem == (add ? newItems + QStringList(remembered) : newItems),
                  "remembered port added wrongly");
            CheckMerge(oldItems, withRem, remembered, int(size % 7) - 1);
        } else {
            Check(withRem == newItems, "a gone COM port offered");
        }
    }
    TtyDriverListsDevice(value, unsigned(size % 300), unsigned(size % 70));
    return 0;
}
