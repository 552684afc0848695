#pragma once
// The factory tables and supply factors the pages consult. SenseTable (4 rows
// x 33 columns: per sensitivity code the thresholds PL, LL, HL) and ZoneTable
// (2 x 31: per distance code the proposed sensitivity code) are held as the
// cell texts of the grids that show them; the texts are the only storage, so
// an edit in a grid acts on every reader at once. The readers convert a cell on
// every call and fall back to the code's default when it does not convert (or
// is missing). Also here: the start-up filling from the settings file, the
// Properties apply (the one sequence the page runs), and the item texts of the
// Settings page's sensitivity and threshold lists, as plain lists for the
// pages to load.
#include "Conversions.h"
#include <QList>
#include <QLocale>
#include <QStringList>

class IniDocument;
class IniFile;

// Section and key names of the settings file.
namespace IniKeys {
inline constexpr char Koef[] = "Koef";
inline constexpr char Kdc[] = "Kdc";
inline constexpr char Urd[] = "Urd";
inline constexpr char Filter[] = "Filter";
inline constexpr char Select[] = "Select";
inline constexpr char MaxTenPercent[] = "MaxTenPercent";
inline constexpr char PP[] = "PP"; // section, and key prefix: "PP" + n
inline constexpr char MP[] = "MP";
inline constexpr char BP[] = "BP";
inline constexpr char Dist[] = "Dist"; // section, and key prefix: "Dist" + d
inline constexpr char Threshold[] = "Threshold";
inline constexpr char Excess[] = "Excess";
inline constexpr char Connection[] = "Connection";
inline constexpr char ComPort[] = "ComPort";
} // namespace IniKeys

// Item texts of the Settings page lists cbRangeSens, cbRangePP, cbRangeMP and
// cbRangeBP, one item per sensitivity code; Sens ends with one more item "---".
struct RangeLists {
    QStringList Sens;
    QStringList PP;
    QStringList MP;
    QStringList BP;
    void Clear();
    void Reserve(qsizetype n);
};

using TextGrid = QList<QStringList>; // [row][column]

class FactoryTables {
public:
    static constexpr int SenseRows = 4;
    static constexpr int SenseCols = 33;
    static constexpr int ZoneRows = 2;
    static constexpr int ZoneCols = 31;

    // Grids of the right size with the headings and the built-in defaults.
    explicit FactoryTables(const QLocale& locale = QLocale::system());

    const QLocale& Locale() const { return locale_; }

    // Row 0 "Sens" + percent per code; rows 1..3 "  PL", "  LL", "  HL" + the
    // thresholds in "#.####"; column n + 1 is sensitivity code n. The
    // headings are English, translated where they are shown (context
    // "FactoryTables").
    TextGrid SenseTable;
    // Row 0 "Zone" + metres; row 1 "Sens" + sensitivity codes; column d - 1 is
    // distance code d.
    TextGrid ZoneTable;
    // Factors of PowerAdcToVolts.
    double Kdc = DefaultKdc;
    double Urd = DefaultUrd;

    // Threshold percent of code n (0 ... 31) from its cell, or the default.
    double TablePPThreshold(int n) const;
    double TableMPThreshold(int n) const;
    double TableBPThreshold(int n) const;
    // Sensitivity code for distance code d from its cell; codes without a
    // column (0, 1, or out of range) and cells that do not convert give
    // DefaultZoneSens(d).
    int TableZoneSens(int d) const;
    // With the current Kdc and Urd.
    double PowerAdcToVolts(int pwr) const { return ::PowerAdcToVolts(pwr, Kdc, Urd); }

    // The start-up filling of the tables (after the factors and filters): for
    // each code the keys "PP"/"MP"/"BP" + n into the cells and into the lists;
    // then "Dist" + d into the zone row. Never fails.
    void LoadFrom(const IniDocument& ini, RangeLists& lists);

    // The table part of the Properties apply, in memory: empties the lists,
    // then per code writes each threshold cell's value (default when it does
    // not convert), reads it back into the cell and into the lists; appends
    // "---"; then the same for "Dist" + d.
    void SaveTo(IniDocument& ini, RangeLists& lists);

    // The Settings page lists for a detector offering codes 0 ... count - 1,
    // from the current cells (readers' fallbacks apply).
    RangeLists RangeListsFromTable(int count) const;

private:
    double ThresholdCell(int row, int n, double def) const;
    // The zone row's text of value v for distance code d.
    QString ZoneText(int d, int v) const;
    void SetCell(TextGrid& grid, int row, int col, const QString& text);
    // The row's first cells as `cells`; cells a view added beyond them stay.
    void SetRow(TextGrid& grid, int row, const QStringList& cells);
    // The "PP"/"MP"/"BP" keys of code n into its cells and the lists, read
    // back after they are written.
    void ReadThresholds(const IniDocument& ini, int n, RangeLists& lists);

    QLocale locale_;
    // The default thresholds, and their cell and list texts, made once: a key
    // that is missing (most are, in most files) takes them without formatting
    // again.
    double defaultValue_[3][SensCodeCount];
    QString defaultCell_[3][SensCodeCount];
    QString defaultWhole_[3][SensCodeCount];
    // The same for the fixed headings and the default zone row.
    QString percentText_[SensCodeCount];
    QString metresText_[LastDistCode + 1];
    QString defaultZoneText_[LastDistCode + 1];
    // The grids' rows and the lists as the defaults make them, for a start-up
    // to share where the file changes nothing.
    QStringList defaultSenseRow_[SenseRows];
    QStringList defaultZoneRow_[ZoneRows];
    QStringList defaultSens_;
    QStringList defaultList_[3]; // PP, MP, BP
};

// Number of sensitivity codes a detector offers: 32 with `cs` = 1, else 19.
int OfferedSensCodes(unsigned cs);
// Number of zone lengths the model `dev` offers (5, 10, 20 or 30): item i of
// the zone list is the `dist` code i + 2.
int ZoneItemCount(unsigned dev);
// Addresses a bus unit can be given: 1 ... 12.
inline constexpr int kBusAddressCount = 12;

// Items of the Properties page lists and radio group, in order.
QStringList TenPercentFilterItems(); // "0" ... "10", "15" ... "200" (25 items)
QStringList SelectFilterItems();     // "1" ... "10", "15" ... "200" (25 items)
QStringList ThresholdDisplayItems(); // the four choices of rgThresholds, in English

// Built-in positions and the settings file's positions made safe for their lists.
inline constexpr int DefaultSelectPosition = 9;     // the item "10"
inline constexpr int DefaultTenPercentPosition = 5; // the item "5"
inline constexpr int DefaultExcessPosition = 0;
// A list position read from the settings file: itself when it names an item
// of a list with itemCount items, else -1 (no item selected).
int ListPosition(int stored, int itemCount);
// "Excess" held within -1 ... 3: a larger value selects the last item, one
// below -1 selects none.
int ExcessPosition(int stored);
// The oscillogram's points per second from the text of cbSelectFilter: its
// number, or 200 for no item or a text that is no number.
int CountsPerSecOf(const QString& selectText);

// What start-up reads from the settings file in its order: factors, filters,
// tables and lists, threshold display (the remembered port comes later and is
// read on its own from "Connection"/"ComPort").
struct StartupSettings {
    int SelectPosition = DefaultSelectPosition;         // -1 when out of the list
    int TenPercentPosition = DefaultTenPercentPosition; // -1 when out of the list
    int ExcessPosition = DefaultExcessPosition;         // -1 ... 3
    RangeLists Lists;
};
StartupSettings ReadStartupSettings(const IniFile& ini, FactoryTables& tables);
// The same from the file's content as already read.
StartupSettings ReadStartupSettings(const IniDocument& ini, FactoryTables& tables);

// What the Properties page hands to its apply: the texts of the "New" factor
// boxes and of cbSelectFilter, and the positions of the lists and the radio group.
struct PropertiesInput {
    QString NewKdc;
    QString NewUrd;
    QString SelectText;
    int SelectPosition = DefaultSelectPosition;
    int TenPercentPosition = DefaultTenPercentPosition;
    int ExcessPosition = DefaultExcessPosition;
};
// What the apply leaves for the page to show.
struct PropertiesOutcome {
    bool KdcChanged = false; // the entry was a non-zero number and is Kdc now
    bool UrdChanged = false;
    int CountsPerSec = 200;
    RangeLists Lists; // the Settings page lists, rebuilt
};

// The Properties apply, the one sequence the page runs: a non-zero number in
// a "New" box becomes its factor; CountsPerSec from the filter's text; then
// "Koef" Kdc and Urd, "Filter" Select and MaxTenPercent, the tables (SaveTo,
// which canonicalises the cells and rebuilds the lists) and "Threshold" Excess,
// all written in memory and then to the file in one replacement. When the
// system refuses that, IniWriteError is thrown with `out`, the factors and
// the cells in their new state and the file holding its old content whole.
void ApplyProperties(IniFile& ini, FactoryTables& tables, const PropertiesInput& in,
                     PropertiesOutcome& out);
