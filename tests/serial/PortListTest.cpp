/*
 * Checks how the system's serial port names become list items, how the list is merged with the one
 * on display, and how items turn into device paths, stored settings and lock file names. Most
 * tests are tables run through one function, with the naming passed in as an argument, so Windows
 * and Unix rules are tested on either system. The merge cases form a parameterized suite that also
 * replays the returned edits on the old list. The terminal and enumeration tests at the end need
 * real pseudo-terminals and are built on Unix alone.
 */
#include "PortList.h"
#ifdef Q_OS_UNIX
#include "PtyPair.h"
#endif

#include <gtest/gtest.h>
#include <ostream>

namespace {

// Keeps the order and any duplicates, since several tests are about how those are treated.
QStringList L(std::initializer_list<const char*> items) {
    QStringList out;
    for (const char* s : items)
        out.append(QString::fromLatin1(s));
    return out;
}

// The edits, applied to the old items, must give exactly the new ones.
QStringList Apply(QStringList items, const QVector<PortListEdit>& edits) {
    // Each index refers to the list as the edits before it have left it, so the order matters. On
    // COM4, COM1, COM3, removing index 0 and then inserting COM4 at 2 gives COM1, COM3, COM4; the
    // other way round gives COM1, COM4, COM3.
    for (const PortListEdit& e : edits) {
        if (e.kind == PortListEdit::Insert)
            items.insert(e.index, e.text);
        else
            items.removeAt(e.index);
    }
    return items;
}

// Counting by kind catches a merge that rebuilds rows without need, which Apply alone would accept
// because the final items are right.
int CountEdits(const QVector<PortListEdit>& edits, PortListEdit::Kind kind) {
    int n = 0;
    for (const PortListEdit& e : edits)
        n += e.kind == kind;
    return n;
}

} // namespace

TEST(ComPortNumber, ReadsTheSpoolerNamesRule) {
    // 0 means that the name is no COM port. Digits are read until the first other character or the
    // third digit, so "COM4x" gives 4 and "COM1234" gives 123; a final colon ends the number in
    // the same way. The prefix matches in either case.
    const struct {
        const char* name;
        int n;
    } cases[] = {
        {"COM1", 1},  {"COM1:", 1},    {"COM12:", 12},   {"com7:", 7},
        {"Com3", 3},  {"COM255", 255}, {"COM1234", 123}, // at most three digits are read
        {"COM4x", 4}, {"COMx", 0},     {"COM", 0},       {"CO", 0},
        {"LPT1:", 0}, {"FILE:", 0},    {"", 0},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ComPortNumber(QString::fromLatin1(c.name)), c.n) << c.name;
}

TEST(PortItems, ComNamesBecomeComItemsInTheSystemsOrder) {
    // LPT1 and FILE have no COM number and are dropped, and the second COM3 is a duplicate of
    // "COM3:". The rest stay in the order of their first appearance, so COM1 comes after COM12.
    const QStringList items = PortItemsFromSystemNames(
        L({"COM3:", "LPT1:", "com7:", "FILE:", "COM12:", "COM1", "COM3"}), PortNaming::ComNumbers);
    EXPECT_EQ(items, L({"COM3", "COM7", "COM12", "COM1"}));
}

TEST(PortItems, DeviceNamesAreKeptAsTheSystemNamesThem) {
    // The empty name and the repeated ttyUSB1 are left out, and nothing is sorted.
    const QStringList items = PortItemsFromSystemNames(
        L({"ttyUSB1", "ttyS0", "", "ttyACM0", "ttyUSB1"}), PortNaming::DeviceNames);
    EXPECT_EQ(items, L({"ttyUSB1", "ttyS0", "ttyACM0"}));
}

TEST(PortItems, AtMost255Ports) {
    QStringList names;
    // The 300 names are all different, so the limit alone shortens the list, and it keeps the
    // first 255.
    for (int i = 1; i <= 300; ++i)
        names.append(QStringLiteral("COM%1").arg(i));
    const QStringList items = PortItemsFromSystemNames(names, PortNaming::ComNumbers);
    ASSERT_EQ(items.size(), kMaxPortItems);
    EXPECT_EQ(items.last(), QStringLiteral("COM255"));
}

TEST(PortItems, RememberedPortIsAddedOnlyWhenItsDeviceExists) {
    const QStringList sys = L({"ttyS0", "ttyUSB0"});
    const QString pty = QStringLiteral("/tmp/x/ttySIM");
    // The flag says whether the remembered device exists. As the caller supplies it, these cases
    // need no real device.
    EXPECT_EQ(WithRememberedPort(sys, pty, true, PortNaming::DeviceNames),
              L({"ttyS0", "ttyUSB0", "/tmp/x/ttySIM"}));
    EXPECT_EQ(WithRememberedPort(sys, pty, false, PortNaming::DeviceNames), sys);
    // A port that is already listed must not be added a second time, even though it exists.
    EXPECT_EQ(WithRememberedPort(sys, QStringLiteral("ttyUSB0"), true, PortNaming::DeviceNames),
              sys);
    EXPECT_EQ(WithRememberedPort(sys, QString(), true, PortNaming::DeviceNames), sys);
    // A remembered COM port that is unplugged is gone from the list.
    EXPECT_EQ(WithRememberedPort(L({"COM1"}), QStringLiteral("COM5"), true, PortNaming::ComNumbers),
              L({"COM1"}));
}

// A port given by path that the system also lists by name is one port: listed
// once, selected by its item, and remembered by it.
TEST(PortItems, APathToAListedPortIsThatItem) {
    const QStringList sys = L({"ttyS0", "ttyUSB0"});
    const auto dn = PortNaming::DeviceNames;
    // Paths are compared after cleaning, so a doubled slash or a "/dev/.." detour still finds the
    // item. A path that matches no item comes back as it was given: /tmp/ttyS0 shares just the
    // file name with ttyS0, and /dev/ttyS1 is not in the list.
    const struct {
        const char* port;
        const char* item;
    } cases[] = {
        {"/dev/ttyS0", "ttyS0"},
        {"/dev//ttyUSB0", "ttyUSB0"},
        {"/dev/../dev/ttyS0", "ttyS0"},
        {"ttyUSB0", "ttyUSB0"},
        {"/dev/ttyS1", "/dev/ttyS1"},
        {"/tmp/ttyS0", "/tmp/ttyS0"},
        {"", ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ListedItemFor(sys, QString::fromLatin1(c.port), dn), QString::fromLatin1(c.item))
            << c.port;
    EXPECT_EQ(ListedItemFor(L({"COM1"}), QStringLiteral("/dev/ttyS0"), PortNaming::ComNumbers),
              QStringLiteral("/dev/ttyS0"));

    // Items whose device path cleans to something else than "/dev/" + item.
    const QStringList odd = L({".", "..", "/dev/./ttyACM0", "ttyS0"});
    // Item "." has the device path "/dev/.", which cleans to "/dev", and ".." cleans to "/". That
    // is why "/dev", "/dev/" and "/dev/." lead to the same item. The last item but one is found by
    // its clean path yet returned in its own spelling.
    const struct {
        const char* port;
        const char* item;
    } oddCases[] = {
        {"/dev", "."},           {"/dev/", "."},  {"/", ".."}, {"/dev/ttyACM0", "/dev/./ttyACM0"},
        {"/dev/ttyS0", "ttyS0"}, {"/dev/.", "."},
    };
    for (const auto& c : oddCases)
        EXPECT_EQ(ListedItemFor(odd, QString::fromLatin1(c.port), dn), QString::fromLatin1(c.item))
            << c.port;

    EXPECT_EQ(WithRememberedPort(sys, QStringLiteral("/dev/ttyS0"), true, dn), sys);
    // An empty old list with selection -1 is the state before anything has been shown. The merge
    // must find the remembered path under its item, select it at index 0 and hand back the item's
    // name to remember.
    const PortListMerge m = MergePortList(QStringList(), -1, sys, QStringLiteral("/dev/ttyS0"));
    EXPECT_EQ(m.items, sys);
    EXPECT_EQ(m.selected, 0);
    EXPECT_EQ(m.remembered, QStringLiteral("ttyS0"));
}

TEST(PortToolTip, OneLineForEachThingTheSystemKnows) {
    PortDetails all;
    all.description = QStringLiteral("USB-Serial Controller");
    all.manufacturer = QStringLiteral("Prolific");
    all.serialNumber = QStringLiteral("A9X3K2");
    all.hasIds = true;
    all.vendorId = 0x067b;
    all.productId = 0x2303;
    // The ids are written as four upper-case hexadecimal digits with leading zeros, so 0x067b
    // becomes 067B.
    EXPECT_EQ(PortToolTip(all), QStringLiteral("Description: USB-Serial Controller\n"
                                               "Manufacturer: Prolific\n"
                                               "Serial number: A9X3K2\n"
                                               "VID:PID: 067B:2303"));
    PortDetails some;
    some.serialNumber = QStringLiteral("7");
    some.vendorId = 0x0403; // without hasIds the numbers mean nothing
    // Facts that are not known leave no line behind, not even a caption, so a single fact gives
    // text without a line break.
    EXPECT_EQ(PortToolTip(some), QStringLiteral("Serial number: 7"));
    EXPECT_EQ(PortToolTip(PortDetails()), QString());

    // The open list's line carries the same facts without the captions.
    EXPECT_EQ(PortSummary(all),
              QStringLiteral("USB-Serial Controller, Prolific, A9X3K2, 067B:2303"));
    EXPECT_EQ(PortSummary(some), QStringLiteral("7"));
    EXPECT_EQ(PortSummary(PortDetails()), QString());
}

TEST(PortToolTip, WindowsInstanceIdsGiveTheUsbIdsAndSerialNumber) {
    // The ids are read as hexadecimal in either letter case, with "&" or "+" between the parts. In
    // a USB id the last part is the serial number unless it contains "&", as the parts do that
    // Windows generates itself. The serial number does not depend on the ids: the two USB rows
    // with unusable ids still give "A6".
    struct Case {
        const char* id;
        bool hasIds;
        quint16 vid, pid;
        const char* serial;
    } const cases[] = {
        {"USB\\VID_0403&PID_6001\\A600XYZ1", true, 0x0403, 0x6001, "A600XYZ1"},
        {"usb\\vid_067b&pid_2303\\5&1a2b3c4d&0&2", true, 0x067b, 0x2303, ""}, // made up
        {"USB\\VID_10C4&PID_EA60&MI_00\\6&2F1C&0&0000", true, 0x10c4, 0xea60, ""},
        {"FTDIBUS\\VID_0403+PID_6015+DK0AB1CDA\\0000", true, 0x0403, 0x6015, ""},
        {"ACPI\\PNP0501\\1", false, 0, 0, ""},
        {"USB\\VID_04X3&PID_6001\\A6", false, 0, 0, "A6"}, // no hex: no ids
        {"USB\\VID_0403\\A6", false, 0, 0, "A6"},
        {"", false, 0, 0, ""},
    };
    for (const Case& c : cases) {
        // Starts from empty details on each pass, so the zeros expected for unusable ids cannot be
        // left over from another row.
        PortDetails d;
        AddInstanceIdFacts(QString::fromLatin1(c.id), &d);
        EXPECT_EQ(d.hasIds, c.hasIds) << c.id;
        EXPECT_EQ(d.vendorId, c.vid) << c.id;
        EXPECT_EQ(d.productId, c.pid) << c.id;
        EXPECT_EQ(d.serialNumber, QString::fromLatin1(c.serial)) << c.id;
    }
}

// One merge: the list on display with its selected index, the list just found, and the remembered
// port, followed by what must come out. An index of -1 stands for no selection. The wanted counts
// of inserts and removes pin down how little of the list may be touched.
struct MergeCase {
    const char* what;
    QStringList shown;
    int shownSel;
    QStringList found;
    const char* remembered;
    int wantSel;
    int wantInserts;
    int wantRemoves;
    const char* wantRemembered;
};

// GoogleTest finds this overload through the type's namespace and prints the title in failure
// messages; without it the struct would appear as raw bytes.
void PrintTo(const MergeCase& c, std::ostream* os) {
    *os << c.what;
}

class MergePortListCases : public ::testing::TestWithParam<MergeCase> {};

TEST_P(MergePortListCases, GivesTheSystemsListAndKeepsWhatIsStillThere) {
    const MergeCase& c = GetParam();
    const PortListMerge m =
        MergePortList(c.shown, c.shownSel, c.found, QString::fromLatin1(c.remembered));
    // The found list fixes both content and order; the old list affects the edits and the
    // selection but adds no item.
    EXPECT_EQ(m.items, c.found);
    EXPECT_EQ(Apply(c.shown, m.edits), m.items);
    EXPECT_EQ(m.selected, c.wantSel);
    EXPECT_EQ(CountEdits(m.edits, PortListEdit::Insert), c.wantInserts);
    EXPECT_EQ(CountEdits(m.edits, PortListEdit::Remove), c.wantRemoves);
    EXPECT_EQ(m.remembered, QString::fromLatin1(c.wantRemembered));
}

// The remembered port is selected if it is found, otherwise the port selected before, otherwise
// the last one. When COM5 is unplugged from COM1, COM3, COM5, the selection falls to index 1, but
// COM5 stays remembered, so the last case can select it again once it returns. With no ports the
// selection is -1 and the remembered name is kept. If nothing was remembered, the selected port
// becomes the remembered one.
INSTANTIATE_TEST_SUITE_P(
    Cases, MergePortListCases,
    ::testing::Values(MergeCase{"nothing remembered: the last port",
                                {},
                                -1,
                                L({"COM1", "COM3", "COM4"}),
                                "",
                                2,
                                3,
                                0,
                                "COM4"},
                      MergeCase{"COM3 remembered and present",
                                {},
                                -1,
                                L({"COM1", "COM3", "COM4"}),
                                "COM3",
                                1,
                                3,
                                0,
                                "COM3"},
                      MergeCase{"selected COM5 unplugged", L({"COM1", "COM3", "COM5"}), 2,
                                L({"COM1", "COM3"}), "COM5", 1, 0, 1, "COM5"},
                      MergeCase{"a port plugged in before the selected one", L({"COM1", "COM4"}), 1,
                                L({"COM1", "COM3", "COM4"}), "COM4", 2, 1, 0, "COM4"},
                      MergeCase{"unchanged list: nothing recreated", L({"COM1", "COM3"}), 0,
                                L({"COM1", "COM3"}), "COM1", 0, 0, 0, "COM1"},
                      MergeCase{"no port at all", L({"COM2"}), 0, {}, "COM2", -1, 0, 1, "COM2"},
                      MergeCase{"remembered gone, previous selection kept",
                                L({"ttyS0", "ttyUSB0", "ttyUSB1"}), 0, L({"ttyS0", "ttyUSB1"}),
                                "ttyUSB0", 0, 0, 1, "ttyUSB0"},
                      MergeCase{"linux adapter plugged in", L({"ttyS0", "ttyUSB0"}), 1,
                                L({"ttyS0", "ttyACM0", "ttyUSB0"}), "ttyUSB0", 2, 1, 0, "ttyUSB0"},
                      MergeCase{"remembered pty path added at the end", L({"ttyS0"}), 0,
                                L({"ttyS0", "/tmp/q/ttySIM"}), "/tmp/q/ttySIM", 1, 1, 0,
                                "/tmp/q/ttySIM"},
                      MergeCase{"system reorders its list", L({"COM4", "COM1", "COM3"}), 2,
                                L({"COM1", "COM3", "COM4"}), "", 1, 1, 1, "COM3"},
                      MergeCase{"remembered port back after a fallback", L({"COM1", "COM3"}), 1,
                                L({"COM1", "COM3", "COM5"}), "COM5", 2, 1, 0, "COM5"}),
    [](const auto& info) {
        // GoogleTest accepts letters, digits and underscores in these names and requires them to
        // be unique, so two titles must not differ in punctuation alone.
        QString n = QString::fromLatin1(info.param.what);
        for (QChar& ch : n)
            if (!ch.isLetterOrNumber()) ch = QLatin1Char('_');
        return n.toStdString();
    });

TEST(MergePortList, LowerCaseSpoolerNameIsListedAsComAndSelected) {
    // Runs both steps together: the name is put into the form COM7 when the items are made, and
    // this is what lets the remembered port match.
    const QStringList found =
        PortItemsFromSystemNames(L({"COM1:", "com7:", "LPT1:"}), PortNaming::ComNumbers);
    const PortListMerge m = MergePortList({}, -1, found, QStringLiteral("COM7"));
    EXPECT_EQ(m.items, L({"COM1", "COM7"}));
    EXPECT_EQ(m.selected, 1);
}

TEST(PortPaths, DeviceAndSettingForEachNaming) {
    // The "\\\\.\\" prefix is what Windows needs to open ports above COM9, and it is used for the
    // lower numbers as well. Under DeviceNames a bare name gets "/dev/" in front, while a full
    // path stays as it is.
    const struct {
        PortNaming naming;
        const char* item;
        const char* device;
        const char* setting;
    } cases[] = {
        {PortNaming::ComNumbers, "COM3", "\\\\.\\COM3", "3"},
        {PortNaming::ComNumbers, "COM12", "\\\\.\\COM12", "12"},
        // More digits than the system's names carry: a remembered port read from the file.
        {PortNaming::ComNumbers, "COM4444", "\\\\.\\COM4444", "4444"},
        {PortNaming::DeviceNames, "ttyUSB0", "/dev/ttyUSB0", "/dev/ttyUSB0"},
        {PortNaming::DeviceNames, "cu.usbserial-1420", "/dev/cu.usbserial-1420",
         "/dev/cu.usbserial-1420"},
        {PortNaming::DeviceNames, "/tmp/q/ttySIM", "/tmp/q/ttySIM", "/tmp/q/ttySIM"},
        {PortNaming::DeviceNames, "", "", ""},
    };
    for (const auto& c : cases) {
        const QString item = QString::fromLatin1(c.item);
        EXPECT_EQ(PortDevicePath(item, c.naming), QString::fromLatin1(c.device)) << c.item;
        // The stored form differs from the item: a plain number for COM ports, a full path for
        // devices. Reading it back must undo exactly that, so "/dev/ttyUSB0" becomes ttyUSB0 again
        // while "/tmp/q/ttySIM" keeps its path.
        const QString setting = PortSettingValue(item, c.naming);
        EXPECT_EQ(setting, QString::fromLatin1(c.setting)) << c.item;
        // What is stored comes back as the same item.
        EXPECT_EQ(PortItemFromSetting(setting, c.naming), item) << c.item;
    }
}

TEST(PortPaths, SettingsThatNameNoPort) {
    // An empty item means that the setting names no port. Zero, negative numbers and a hexadecimal
    // prefix without digits all end there, while blanks around a number are ignored. "0X0c" and
    // "$C" are both 12 and give COM12.
    const struct {
        PortNaming naming;
        const char* value;
        const char* item;
    } cases[] = {
        {PortNaming::ComNumbers, "0", ""},
        {PortNaming::ComNumbers, "", ""},
        {PortNaming::ComNumbers, "-4", ""},
        {PortNaming::ComNumbers, " 7 ", "COM7"},
        {PortNaming::ComNumbers, "com5", "COM5"},
        // The integer forms the settings file reads: hexadecimal after "0x" or "$".
        {PortNaming::ComNumbers, "0x3", "COM3"},
        {PortNaming::ComNumbers, "0X0c", "COM12"},
        {PortNaming::ComNumbers, "$C", "COM12"},
        {PortNaming::ComNumbers, "0x", ""},
        {PortNaming::ComNumbers, "$", ""},
        {PortNaming::DeviceNames, "0x3", ""},
        {PortNaming::DeviceNames, "3", ""}, // a COM number from another system
        {PortNaming::DeviceNames, "", ""},
        {PortNaming::DeviceNames, "/dev/serial/by-id/usb-x", "/dev/serial/by-id/usb-x"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(PortItemFromSetting(QString::fromLatin1(c.value), c.naming),
                  QString::fromLatin1(c.item))
            << c.value;
}

TEST(PortPaths, LockFileNames) {
    // The "/dev/" prefix is dropped and the remaining slashes become underscores, since a file
    // name cannot hold a slash. A path outside /dev keeps its directories, so its leading slash
    // turns into an underscore too.
    const struct {
        const char* device;
        const char* lock;
    } cases[] = {
        {"/dev/ttyUSB0", "LCK..ttyUSB0"},
        {"/dev/pts/3", "LCK..pts_3"},
        {"/tmp/q/ttySIM", "LCK.._tmp_q_ttySIM"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(PortLockFileName(QString::fromLatin1(c.device)), QString::fromLatin1(c.lock));
}

TEST(PortPaths, ANameWithALineBreakIsNeverStored) {
    // The breaks stand at the start, in the middle and at the end, as "\n", "\r" or both. The
    // setting for such a name is empty, so no shortened name is stored that could mean another
    // port.
    for (const char* item : {"/tmp/a\nb", "ttyUSB0\n", "\rttyS0", "/tmp/x\r\n"}) {
        EXPECT_TRUE(PortNameHasLineBreak(QString::fromLatin1(item))) << item;
        EXPECT_EQ(PortSettingValue(QString::fromLatin1(item), PortNaming::DeviceNames), QString())
            << item;
    }
    // A blank inside a name is no line break and stays allowed.
    EXPECT_FALSE(PortNameHasLineBreak(QStringLiteral("/dev/serial/by-id/usb-x y")));
}

TEST(TtyDrivers, OnlySerialLinesAndPtySlavesCount) {
    // The text has the layout of Linux's /proc/tty/drivers: driver, device node, major number,
    // minor number or range, and type.
    const QString drivers =
        QStringLiteral("/dev/tty             /dev/tty        5       0 system:/dev/tty\n"
                       "/dev/console         /dev/console    5       1 system:console\n"
                       "/dev/ptmx            /dev/ptmx       5       2 system\n"
                       "/dev/vc/0            /dev/vc/0       4       0 system:vtmaster\n"
                       "usbserial            /dev/ttyUSB   188 0-511 serial\n"
                       "acm                  /dev/ttyACM   166 0-255 serial\n"
                       "serial               /dev/ttyS       4 64-111 serial\n"
                       "pty_slave            /dev/pts      136 0-1048575 pty:slave\n"
                       "pty_master           /dev/ptm      128 0-1048575 pty:master\n"
                       "unknown              /dev/tty        4 1-63 console\n");
    // Major and minor must both fit a row of the right type, because major 4 is shared: 4:64 to
    // 4:111 are serial lines, 4:112 lies past the range, and 4:1 falls in the console row. Of the
    // pseudo-terminals, 136:7 is a slave and counts, while 128:3 is a master and does not. Majors
    // 1 and 189 have no row at all.
    const struct {
        unsigned major, minor;
        bool accepted;
    } cases[] = {
        {4, 64, true},    {4, 111, true},  {4, 112, false}, {136, 7, true}, {188, 0, true},
        {166, 255, true}, {5, 0, false},   {5, 1, false},   {5, 2, false},  {4, 0, false},
        {4, 1, false},    {128, 3, false}, {1, 3, false}, // /dev/null
        {189, 0, false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(TtyDriverListsDevice(drivers, c.major, c.minor), c.accepted)
            << c.major << ":" << c.minor;
    // With no driver table, even a number that is accepted above is refused.
    EXPECT_FALSE(TtyDriverListsDevice(QString(), 4, 64));
}

#ifdef Q_OS_UNIX // pseudo-terminals
TEST(IsTerminalDevice, TellsTerminalsFromOtherFiles) {
    PtyPair pty;
    ASSERT_TRUE(pty.ok());
    // An ordinary file that exists, so refusing it shows that existence is not enough.
    QFile plain(pty.dir().filePath(QStringLiteral("plain")));
    ASSERT_TRUE(plain.open(QIODevice::WriteOnly));
    plain.close();
    EXPECT_TRUE(IsTerminalDevice(pty.slaveName()));
    EXPECT_TRUE(IsTerminalDevice(pty.link()));
    EXPECT_FALSE(IsTerminalDevice(plain.fileName()));
    EXPECT_FALSE(IsTerminalDevice(pty.dir().path()));
    // /dev/null is a character device, as terminals are, so the kind of file cannot decide it
    // either.
    EXPECT_FALSE(IsTerminalDevice(QStringLiteral("/dev/null")));
    EXPECT_FALSE(IsTerminalDevice(pty.dir().filePath(QStringLiteral("missing"))));
    EXPECT_FALSE(IsTerminalDevice(QString()));
}

TEST(EnumComPorts, AddsARememberedPtyThatTheSystemDoesNotList) {
    PtyPair pty;
    ASSERT_TRUE(pty.ok());
    // The ports of the machine running the test are unknown, so this list without a remembered
    // port is the baseline that the later results are compared with.
    const QStringList none = EnumComPorts(QString());
    const QStringList with = EnumComPorts(pty.link());
    EXPECT_FALSE(none.contains(pty.link()));
    // Fatal on a mismatch, as the next check looks at the last item and would mean nothing if the
    // pty had not been added.
    ASSERT_EQ(with.size(), none.size() + 1);
    EXPECT_EQ(with.last(), pty.link());

    QFile plain(pty.dir().filePath(QStringLiteral("plain")));
    ASSERT_TRUE(plain.open(QIODevice::WriteOnly));
    plain.close();
    // Being remembered and existing is not enough: a file that is not a terminal leaves the list
    // at the baseline.
    EXPECT_EQ(EnumComPorts(plain.fileName()), none);
    EXPECT_EQ(EnumComPorts(QStringLiteral("/dev/null")), none);

    // The same enumeration gives each system port's details under its item;
    // the remembered pty, which the system does not list, has none.
    QHash<QString, PortDetails> details;
    // Asking for the details must not change the list itself.
    EXPECT_EQ(EnumComPorts(pty.link(), &details), with);
    QStringList keyed = details.keys();
    // A QHash returns its keys in no fixed order, so both lists are sorted before they are
    // compared.
    keyed.sort();
    QStringList listed = none;
    listed.sort();
    EXPECT_EQ(keyed, listed);
}
#endif
