#pragma once
// The threshold editor gbRange without its widgets: the item counts, the
// selections and the enabled/visible states of its drop-down lists and the
// two buttons, with the load, choice and apply rules over the detector's raw
// codes. RangePage renders this state into its combo boxes and feeds the
// operator's choices back; the commands Apply decides on are returned, not
// queued, so the rules can be checked without a poll cycle.
#include "CommandSlot.h"
#include "FactoryTables.h"
#include <functional>

struct DetectorValues;

// One drop-down list as the editor sees it: addressed by item index only.
struct EditorList {
    int count = 0;
    int index = -1; // -1: no selection
    bool enabled = true;
    bool visible = true;

    // An index outside the items leaves the list without a selection.
    void Select(int i) { index = (i >= 0 && i < count) ? i : -1; }
    bool HasSelection() const { return index >= 0 && index < count; }
    // The selection, or `fallback` when there is none.
    int IndexOr(int fallback) const { return HasSelection() ? index : fallback; }
    void SetCount(int n) {
        count = n < 0 ? 0 : n;
        index = -1;
    }
};

class RangeEditor {
public:
    // Items of cbRegulRange; Special2 is offered only when `cs` = 1.
    enum Method { MethodAuto = 0, MethodManual = 1, MethodSpecial1 = 2, MethodSpecial2 = 3 };
    // The threshold a rule falls back to: the highest code every detector offers.
    static constexpr int FallbackCode = 18;
    static constexpr int AddressCount = kBusAddressCount;

    // The zone table reader: the proposed sensitivity code of a distance code.
    using ZoneSensFn = std::function<int(int dist)>;
    explicit RangeEditor(ZoneSensFn zoneSens);

    // Setup method list index for the reported `reg`/`ctrl_pp_mp` (-1 for none
    // when Special 2 is not offered).
    static int MethodIndex(unsigned reg, unsigned ctrl_pp_mp, int methodCount);

    // The lists refilled (OnDetectorFound, the Properties apply): `sensItems`
    // for cbRangeSens ("---" included), `codeItems` for each threshold list.
    // Their selections are gone until the next load.
    void SetThresholdListCounts(int sensItems, int codeItems);

    // cbNewLetter enabled for `dev` 0 or 1; cbNewAddress visible for `out` = 1
    // or `dev` = 2; cbNewLetter never visible.
    void ShowIdentity(unsigned dev, unsigned out);

    // tsRangeShow step 3: letter, speeds and address from the detector.
    void SelectFromDetector(const DetectorValues& v);
    // tsRangeShow step 7: an address list showing an address the bus cannot
    // have (0, 13 ... 15) selects the address 2. True when the page should then
    // apply at once.
    bool RepairAddress(const DetectorValues& v);

    // btnCancelRangeClick: load everything from the detector, back to Idle.
    void Load(const DetectorValues& v);
    // cbRegulRangeChange.
    void RegulChange(const DetectorValues& v);
    // cbDistRangeChange: acts only in Auto.
    void DistChange(const DetectorValues& v);
    // cbRangeSensChange.
    void SensChange();
    // A threshold, a speed, the address or the letter chosen.
    void OtherChange();

    // btnApplyRangeClick without its side effects: what differs from the
    // detector's report. Disables
    // both buttons.
    SettingsCommands Apply(const DetectorValues& v);

    // The mismatch frame shWrongThresholds.
    bool MismatchFrameVisible(const DetectorValues& v, bool stateAwaiting, bool sensAwaiting,
                              bool dropDownOpen) const;

    // The setup method the selection stands for on Apply (Auto without one).
    unsigned MethodReg() const;
    unsigned MethodCtrlPpMp() const;
    bool Special2Selected() const { return Regul.index == MethodSpecial2; }

    EditorList Dist, Regul, Sens, PP, MP, BP, MinSpeed, MaxSpeed, Address, Letter;
    bool ApplyEnabled = false;
    bool CancelEnabled = false;

private:
    void SetMethodStates();
    void SelectThresholds(int code); // with the fallback to item 18
    // The distance code the zone list stands for: item + 2, or the reported
    // `dist` while it has no selection (a zone the operator never saw is
    // never sent nor proposed).
    unsigned ZoneDist(const DetectorValues& v) const;
    void EnableButtons() { ApplyEnabled = CancelEnabled = true; }

    ZoneSensFn zoneSens_;
};
