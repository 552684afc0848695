/*
 * Moves thresholds, zone codes and filter choices between the settings document, the grids' cell
 * texts and the item texts of the pages' lists. The constructor formats the built-in defaults
 * once; LoadFrom starts from those shared texts and reformats only what the document changes.
 * SaveTo runs the other way, from cells into a document and back, so cells and lists end up
 * showing what was stored. ApplyProperties updates the factors first, then stages all keys in
 * memory and finally updates the file. The grids are the shared state: whatever is edited there is
 * what the next reader parses and the next SaveTo writes.
 */
#include "FactoryTables.h"
#include "StatusTexts.h"

#include "IniFile.h"
#include "NumberText.h"

#include <cstring>

namespace {

QString Key(const char* prefix, int n) {
    return QLatin1String(prefix) + QString::number(n);
}

// The table sections "PP", "MP", "BP", "Dist" and their keys "PP0" ...
// "Dist31", made once: a start-up reads every one of them, and a copy shares
// the text.
constexpr int kKeyedCodes = 32;
// The key table is indexed directly by sensitivity code and by distance code, without a check at
// the point of use, so both ranges must fit in kKeyedCodes.
static_assert(SensCodeCount <= kKeyedCodes && LastDistCode < kKeyedCodes);
enum TableSection { kPP, kMP, kBP, kDist };
// The order of the prefixes in the constructor must match TableSection, because callers use kDist
// as an index and ThresholdRow derives the other three from its row number.
struct TableKeys {
    QString section[4];
    QString key[4][kKeyedCodes];
    TableKeys() {
        const char* prefixes[4] = {IniKeys::PP, IniKeys::MP, IniKeys::BP, IniKeys::Dist};
        for (int p = 0; p < 4; ++p) {
            section[p] = QLatin1String(prefixes[p]);
            for (int n = 0; n < kKeyedCodes; ++n)
                key[p][n] = Key(prefixes[p], n);
        }
    }
};
// Built on the first call and kept until the program ends, so the references that Section() and
// KeyOf() hand out stay valid.
const TableKeys& Keys() {
    static const TableKeys keys;
    return keys;
}

// The start-up's other names, made once for the same reason.
struct StartupKeys {
    const QString koef = QLatin1String(IniKeys::Koef), kdc = QLatin1String(IniKeys::Kdc),
                  urd = QLatin1String(IniKeys::Urd), filter = QLatin1String(IniKeys::Filter),
                  select = QLatin1String(IniKeys::Select),
                  maxTenPercent = QLatin1String(IniKeys::MaxTenPercent),
                  threshold = QLatin1String(IniKeys::Threshold),
                  excess = QLatin1String(IniKeys::Excess);
};

TextGrid MakeGrid(int rows, int cols) {
    return TextGrid(rows, QStringList(cols));
}

// Threshold rows of SenseTable with their sections and defaults.
struct ThresholdRow {
    // The row in SenseTable, counted from 1 because row 0 holds the percent headings; arrays with
    // one entry per threshold kind use row - 1.
    int row;
    double (*def)(int);
    // Rows 1 ... 3 are the sections kPP ... kBP.
    const QString& Section() const { return Keys().section[row - 1]; }
    // n must be a valid code, as nothing here checks it.
    const QString& KeyOf(int n) const { return Keys().key[row - 1][n]; }
};
// Entry i must describe row i + 1. Some loops index the default arrays by i and others by row - 1,
// and both have to reach the same threshold kind.
const ThresholdRow kThresholdRows[3] = {
    {1, DefaultPPThreshold},
    {2, DefaultMPThreshold},
    {3, DefaultBPThreshold},
};

QStringList& ListOf(RangeLists& lists, int row) {
    return row == 1 ? lists.PP : row == 2 ? lists.MP : lists.BP;
}
} // namespace

void RangeLists::Clear() {
    Sens.clear();
    PP.clear();
    MP.clear();
    BP.clear();
}

void RangeLists::Reserve(qsizetype n) {
    Sens.reserve(n);
    PP.reserve(n);
    MP.reserve(n);
    BP.reserve(n);
}

// Fills the caches and the visible grids together. Each threshold default gets two texts, one for
// the grid cell and one for the Settings page list, since the two are formatted differently.
FactoryTables::FactoryTables(const QLocale& locale)
    : SenseTable(MakeGrid(SenseRows, SenseCols)), ZoneTable(MakeGrid(ZoneRows, ZoneCols)),
      locale_(locale) {
    SenseTable[0][0] = QLatin1String(QT_TRANSLATE_NOOP("FactoryTables", "Sens"));
    SenseTable[1][0] = QLatin1String(QT_TRANSLATE_NOOP("FactoryTables", "  PL"));
    SenseTable[2][0] = QLatin1String(QT_TRANSLATE_NOOP("FactoryTables", "  LL"));
    SenseTable[3][0] = QLatin1String(QT_TRANSLATE_NOOP("FactoryTables", "  HL"));
    for (int n = 0; n < SensCodeCount; ++n) {
        percentText_[n] = QString::number(SensCodeToPercent(n));
        SenseTable[0][n + 1] = percentText_[n];
        for (const ThresholdRow& r : kThresholdRows) {
            defaultValue_[r.row - 1][n] = r.def(n);
            defaultCell_[r.row - 1][n] = FormatCell(r.def(n), locale_);
            defaultWhole_[r.row - 1][n] = FormatWhole(r.def(n), locale_);
            SenseTable[r.row][n + 1] = defaultCell_[r.row - 1][n];
        }
    }
    ZoneTable[0][0] = QLatin1String(QT_TRANSLATE_NOOP("FactoryTables", "Zone"));
    ZoneTable[1][0] = QLatin1String(QT_TRANSLATE_NOOP("FactoryTables", "Sens"));
    // Column 0 is taken by the heading, so distance code 2 lands in column 1 and code 31 in column
    // 30.
    for (int d = FirstDistCode; d <= LastDistCode; ++d) {
        metresText_[d] = QString::number(DistCodeToMeters(d));
        defaultZoneText_[d] = QString::number(DefaultZoneSens(d));
        ZoneTable[0][d - 1] = metresText_[d];
        ZoneTable[1][d - 1] = defaultZoneText_[d];
    }
    // The rows are copied only now, when headings and every default cell are in place; LoadFrom
    // later restores whole rows from these copies.
    for (int row = 0; row < SenseRows; ++row)
        defaultSenseRow_[row] = SenseTable[row];
    for (int row = 0; row < ZoneRows; ++row)
        defaultZoneRow_[row] = ZoneTable[row];
    for (int n = 0; n < SensCodeCount; ++n) {
        defaultSens_.append(percentText_[n]);
        for (int i = 0; i < 3; ++i)
            defaultList_[i].append(defaultWhole_[i][n]);
    }
    // The closing item makes the Sens list one longer than the three threshold lists, which have
    // no counterpart to it.
    defaultSens_.append(QLatin1String(NoValue));
}

// The grids are public and may have been resized, so the size is checked on every call. The text
// is parsed with the locale that formatted it, and a reader therefore gets the number as the cell
// shows it, not as the file held it.
double FactoryTables::ThresholdCell(int row, int n, double def) const {
    const int col = n + 1;
    if (n < 0 || n >= SensCodeCount || row >= SenseTable.size() || col >= SenseTable[row].size())
        return def;
    return TextToFloatDef(SenseTable[row][col], def, locale_);
}

double FactoryTables::TablePPThreshold(int n) const {
    return ThresholdCell(1, n, DefaultPPThreshold(n));
}
double FactoryTables::TableMPThreshold(int n) const {
    return ThresholdCell(2, n, DefaultMPThreshold(n));
}
double FactoryTables::TableBPThreshold(int n) const {
    return ThresholdCell(3, n, DefaultBPThreshold(n));
}

// The code is checked before the column is used: code 1 would otherwise read the heading in column
// 0, and code 0 would index -1.
int FactoryTables::TableZoneSens(int d) const {
    const int col = d - 1;
    if (d < FirstDistCode || d > LastDistCode || ZoneTable.size() < 2 || col >= ZoneTable[1].size())
        return DefaultZoneSens(d);
    return TextToIntDef(ZoneTable[1][col], DefaultZoneSens(d));
}

// d must be within 0 ... LastDistCode, because it indexes the cached texts directly.
QString FactoryTables::ZoneText(int d, int v) const {
    return v == DefaultZoneSens(d) ? defaultZoneText_[d] : QString::number(v);
}

// A row no longer than `cells` is replaced whole and shares its data. A longer one is overwritten
// cell by cell: with 35 cells present and 33 given, columns 0 ... 32 change and 33 and 34 stay.
void FactoryTables::SetRow(TextGrid& grid, int row, const QStringList& cells) {
    if (grid.size() <= row) grid.resize(row + 1);
    QStringList& to = grid[row];
    if (to.size() <= cells.size()) {
        to = cells;
        return;
    }
    for (qsizetype col = 0; col < cells.size(); ++col)
        to[col] = cells[col];
}

// Grows the grid as needed, leaving any cells in between empty.
void FactoryTables::SetCell(TextGrid& grid, int row, int col, const QString& text) {
    if (grid.size() <= row) grid.resize(row + 1);
    QStringList& cells = grid[row];
    if (cells.size() <= col) cells.resize(col + 1);
    cells[col] = text;
}

// Each key's value goes into its cell and into its list. It is read once:
// the document is in memory, so a second read gives the same.
void FactoryTables::ReadThresholds(const IniDocument& ini, int n, RangeLists& lists) {
    double v[3];
    for (int i = 0; i < 3; ++i) {
        const ThresholdRow& r = kThresholdRows[i];
        v[i] = ini.ReadFloat(r.Section(), r.KeyOf(n), r.def(n));
    }
    for (int i = 0; i < 3; ++i) {
        const ThresholdRow& r = kThresholdRows[i];
        // A missing key yields exactly the stored default, so plain equality is enough to pick the
        // cached texts; any other value is formatted afresh.
        const bool byDefault = v[i] == defaultValue_[i][n];
        SetCell(SenseTable, r.row, n + 1,
                byDefault ? defaultCell_[i][n] : FormatCell(v[i], locale_));
        // Appending puts code n at item n only if the lists started empty and the codes come in
        // ascending order, as SaveTo arranges.
        ListOf(lists, r.row).append(byDefault ? defaultWhole_[i][n] : FormatWhole(v[i], locale_));
    }
}

void FactoryTables::LoadFrom(const IniDocument& ini, RangeLists& lists) {
    // Each section's keys in one pass: most files hold few of them.
    double thresholds[3][SensCodeCount];
    // Starting from the defaults means an entry that the section read leaves alone compares as
    // unchanged below.
    std::memcpy(thresholds, defaultValue_, sizeof thresholds);
    for (int i = 0; i < 3; ++i) {
        const ThresholdRow& r = kThresholdRows[i];
        // The section name is passed a second time as the key prefix.
        ini.ReadFloats(r.Section(), r.Section(), thresholds[i], SensCodeCount);
    }
    // Indexed by the distance code itself, so entries 0 and 1 exist but are never shown; the loop
    // that fills the cells starts at FirstDistCode.
    int zone[LastDistCode + 1];
    for (int d = 0; d <= LastDistCode; ++d)
        zone[d] = DefaultZoneSens(d);
    ini.ReadIntegers(Keys().section[kDist], Keys().section[kDist], zone, LastDistCode + 1);

    // Every cell and list item is set: the rows and lists as the defaults make
    // them (shared, not cell by cell), then what differs.
    for (int row = 0; row < SenseRows; ++row)
        SetRow(SenseTable, row, defaultSenseRow_[row]);
    // Assignment replaces whatever the caller's lists held, so they need no clearing first.
    lists.Sens = defaultSens_;
    for (int i = 0; i < 3; ++i) {
        const ThresholdRow& r = kThresholdRows[i];
        QStringList& list = ListOf(lists, r.row);
        list = defaultList_[i];
        for (int n = 0; n < SensCodeCount; ++n) {
            const double v = thresholds[i][n];
            if (v == defaultValue_[i][n]) continue;
            // Changing one cell or item detaches that row or list from the shared default, which
            // itself stays untouched for the next load.
            SetCell(SenseTable, r.row, n + 1, FormatCell(v, locale_));
            list[n] = FormatWhole(v, locale_);
        }
    }

    for (int row = 0; row < ZoneRows; ++row)
        SetRow(ZoneTable, row, defaultZoneRow_[row]);
    for (int d = FirstDistCode; d <= LastDistCode; ++d)
        if (zone[d] != DefaultZoneSens(d)) SetCell(ZoneTable, 1, d - 1, ZoneText(d, zone[d]));
}

// A cell that does not convert is repaired on the way: its default is written, read back and put
// into the cell in place of the bad text.
void FactoryTables::SaveTo(IniDocument& ini, RangeLists& lists) {
    lists.Clear();
    lists.Reserve(SensCodeCount + 1);
    for (int n = 0; n < SensCodeCount; ++n) {
        lists.Sens.append(percentText_[n]);
        for (const ThresholdRow& r : kThresholdRows)
            ini.WriteFloat(r.Section(), r.KeyOf(n), ThresholdCell(r.row, n, r.def(n)));
        // Must follow the loop above, since it reads all three keys of code n.
        ReadThresholds(ini, n, lists);
    }
    lists.Sens.append(QLatin1String(NoValue));

    // Zone codes go through the same write and read back, but only the grid row takes the result;
    // no list shows them.
    for (int d = FirstDistCode; d <= LastDistCode; ++d) {
        const QString& key = Keys().key[kDist][d];
        ini.WriteInteger(Keys().section[kDist], key, TableZoneSens(d));
        const int v = ini.ReadInteger(Keys().section[kDist], key, DefaultZoneSens(d));
        SetCell(ZoneTable, 1, d - 1, ZoneText(d, v));
    }
}

RangeLists FactoryTables::RangeListsFromTable(int count) const {
    // A count of 19 gives 19 items per threshold list and 20 in Sens; zero or a negative count
    // leaves only the closing "---".
    count = qBound(0, count, SensCodeCount);
    RangeLists lists;
    for (int n = 0; n < count; ++n) {
        lists.Sens.append(QString::number(SensCodeToPercent(n)));
        lists.PP.append(FormatWhole(TablePPThreshold(n), locale_));
        lists.MP.append(FormatWhole(TableMPThreshold(n), locale_));
        lists.BP.append(FormatWhole(TableBPThreshold(n), locale_));
    }
    lists.Sens.append(QLatin1String(NoValue));
    return lists;
}

int OfferedSensCodes(unsigned cs) {
    return cs == 1 ? SensCodeCount : 19;
}

int ZoneItemCount(unsigned dev) {
    static const int items[8] = {30, 10, 30, 5, 10, 30, 20, 30};
    // The mask keeps the index within the eight entries, so 9 is looked up as 1 and gives 10.
    return items[dev & 7u];
}

// Made once: a start-up asks for their sizes.
QStringList TenPercentFilterItems() {
    // Up to "10" an item's position equals its number; "15" follows at position 11. The settings
    // file stores positions, so inserting or reordering items would change what saved settings
    // select.
    static const QStringList items = [] {
        QStringList l;
        for (int i = 0; i <= 10; ++i)
            l.append(QString::number(i));
        for (const char* s : {"15", "20", "25", "30", "40", "50", "60", "70", "80", "90", "100",
                              "120", "150", "200"})
            l.append(QLatin1String(s));
        return l;
    }();
    return items;
}

QStringList SelectFilterItems() {
    // This list starts at "1", so position 9 is "10", one off from the list above. It also has
    // "116", which the other lacks, and its positions are stored in the same way.
    static const QStringList items = [] {
        QStringList l;
        for (int i = 1; i <= 10; ++i)
            l.append(QString::number(i));
        for (const char* s : {"15", "20", "25", "30", "40", "50", "60", "70", "80", "90", "100",
                              "116", "120", "150", "200"})
            l.append(QLatin1String(s));
        return l;
    }();
    return items;
}

// The order matters: the stored "Excess" value is a position in this list, and ExcessPosition's
// upper bound of 3 is its last item. The trailing spaces belong to the source texts that
// translations are looked up by.
QStringList ThresholdDisplayItems() {
    return {QLatin1String(QT_TRANSLATE_NOOP("FactoryTables", "Signal level like indicator ")),
            QLatin1String(QT_TRANSLATE_NOOP("FactoryTables", "Signal level NOT like indicator ")),
            QLatin1String(QT_TRANSLATE_NOOP("FactoryTables", "Indicator only")),
            QLatin1String(QT_TRANSLATE_NOOP("FactoryTables", "Signal only"))};
}

// Out-of-range values are dropped rather than clamped: 25 in a list of 25 items gives -1, not 24.
int ListPosition(int stored, int itemCount) {
    return stored >= 0 && stored < itemCount ? stored : -1;
}

int ExcessPosition(int stored) {
    // Clamped, unlike ListPosition: 7 becomes 3 and -5 becomes -1.
    return qBound(-1, stored, 3);
}

int CountsPerSecOf(const QString& selectText) {
    return TextToIntDef(selectText, 200);
}

StartupSettings ReadStartupSettings(const IniFile& file, FactoryTables& tables) {
    return ReadStartupSettings(file.Contents(), tables); // one parse for every key
}

StartupSettings ReadStartupSettings(const IniDocument& ini, FactoryTables& tables) {
    static const StartupKeys k;
    StartupSettings s;
    // The factors go straight into `tables`, while the positions and lists are returned for the
    // pages to apply.
    tables.Kdc = ini.ReadFloat(k.koef, k.kdc, DefaultKdc);
    tables.Urd = ini.ReadFloat(k.koef, k.urd, DefaultUrd);
    // The limit comes from the list itself, so it follows when items are added or removed.
    s.SelectPosition = ListPosition(ini.ReadInteger(k.filter, k.select, DefaultSelectPosition),
                                    int(SelectFilterItems().size()));
    s.TenPercentPosition =
        ListPosition(ini.ReadInteger(k.filter, k.maxTenPercent, DefaultTenPercentPosition),
                     int(TenPercentFilterItems().size()));
    tables.LoadFrom(ini, s.Lists);
    s.ExcessPosition =
        ::ExcessPosition(ini.ReadInteger(k.threshold, k.excess, DefaultExcessPosition));
    return s;
}

void ApplyProperties(IniFile& ini, FactoryTables& tables, const PropertiesInput& in,
                     PropertiesOutcome& out) {
    using namespace IniKeys;
    const QLocale& locale = tables.Locale();
    // An empty, unconvertible or zero entry leaves its factor as it is.
    const double kdc = TextToFloatDef(in.NewKdc, 0, locale);
    // Zero doubles as the mark of a failed conversion, so an entered 0 cannot be told from an
    // empty box; negative numbers are accepted.
    out.KdcChanged = kdc != 0;
    if (out.KdcChanged) tables.Kdc = kdc;
    const double urd = TextToFloatDef(in.NewUrd, 0, locale);
    out.UrdChanged = urd != 0;
    if (out.UrdChanged) tables.Urd = urd;
    out.CountsPerSec = CountsPerSecOf(in.SelectText);

    // Every key is written and read back in memory first; a key just written
    // reads back the same from here as from the whole file.
    IniDocument staged(locale);
    // Both factors are written even when unchanged, from `tables` and not from the entries, which
    // may have been rejected.
    staged.WriteFloat(Koef, IniKeys::Kdc, tables.Kdc);
    staged.WriteFloat(Koef, IniKeys::Urd, tables.Urd);
    staged.WriteInteger(Filter, Select, in.SelectPosition);
    staged.WriteInteger(Filter, MaxTenPercent, in.TenPercentPosition);
    tables.SaveTo(staged, out.Lists);
    staged.WriteInteger(Threshold, Excess, in.ExcessPosition);

    // The only step that touches the file. It comes last so that the factors, cells and `out` are
    // already complete if it throws.
    ini.Update([&](IniDocument& file) { file.WriteAll(staged); });
}
