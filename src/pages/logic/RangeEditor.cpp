/*
 * Keeps the selections and states of the threshold editor's lists in step with the detector's raw
 * codes, and turns the operator's choices back into commands. Load fills the lists from a report
 * and goes through RegulChange, which sets the states for the method and, in Auto, lets DistChange
 * propose thresholds from the zone table. The change handlers end by enabling both buttons, while
 * Load and Apply end by disabling them. A list needs its item count before Select can keep an
 * index, so the counts come first.
 */
#include "RangeEditor.h"
#include "DetectorValues.h"
#include "FactoryTables.h"
#include <utility>

// Dist, Sens and the three threshold lists get no count here. They stay at 0 items, where Select
// leaves them without a selection, until SetThresholdListCounts and Load size them.
RangeEditor::RangeEditor(ZoneSensFn zoneSens) : zoneSens_(std::move(zoneSens)) {
    Regul.count = 3;
    MinSpeed.count = 4;
    MaxSpeed.count = 4;
    Address.count = AddressCount;
    Address.visible = false;
    Letter.count = 4;
    Letter.visible = false;
    Letter.enabled = false;
}

// Only the low two bits of `reg` count, and both 2 and 3 mean Auto. For `reg` 1 with `ctrl_pp_mp`
// 1, a list of 4 items gives index 3 and a list of 3 gives -1.
int RangeEditor::MethodIndex(unsigned reg, unsigned ctrl_pp_mp, int methodCount) {
    switch (reg & 3u) {
    case 0:
        return MethodManual;
    case 1:
        if (!ctrl_pp_mp) return MethodSpecial1;
        return methodCount > MethodSpecial2 ? MethodSpecial2 : -1;
    default:
        return MethodAuto;
    }
}

void RangeEditor::SetThresholdListCounts(int sensItems, int codeItems) {
    Sens.SetCount(sensItems);
    PP.SetCount(codeItems);
    MP.SetCount(codeItems);
    BP.SetCount(codeItems);
}

void RangeEditor::ShowIdentity(unsigned dev, unsigned out) {
    Letter.enabled = dev == 0 || dev == 1;
    Letter.visible = false;
    Address.visible = out == 1 || dev == 2;
}

void RangeEditor::SelectFromDetector(const DetectorValues& v) {
    Letter.Select(int(v.letter()));
    MinSpeed.Select(int(v.vel_min()));
    MaxSpeed.Select(int(v.vel_max()));
    // Addresses start at 1 and items at 0, so address 5 selects item 4. Address 0 becomes -1,
    // which is no selection.
    if (v.out() == 1 || v.dev() == 2)
        Address.Select(int(v.adr()) - 1);
    else
        Address.index = -1;
}

// The visibility test comes first, so an odd address is left alone while its list is hidden. Item
// 1 stands for address 2.
bool RangeEditor::RepairAddress(const DetectorValues& v) {
    if (!Address.visible || (v.adr() != 0 && v.adr() <= unsigned(AddressCount))) return false;
    Address.Select(1);
    return true;
}

void RangeEditor::Load(const DetectorValues& v) {
    const unsigned reg = v.reg();
    Regul.SetCount(v.cs() == 1 ? 4 : 3);
    Regul.Select(MethodIndex(reg, v.ctrl_pp_mp(), Regul.count));

    Dist.SetCount(::ZoneItemCount(v.dev()));
    // A code below FirstDistCode takes item 0, because the unsigned subtraction would wrap to a
    // huge number.
    Dist.Select(v.dist() < unsigned(FirstDistCode) ? 0 : int(v.dist() - unsigned(FirstDistCode)));

    if (reg == 0)
        Sens.Select(int(v.senspp()));
    else if (reg == 1)
        Sens.Select(32); // "---" with 32 codes; no selection with 19
    else
        Sens.Select(zoneSens_(int(v.dist())));

    PP.Select(int(v.senspp()));
    MP.Select(int(v.sensmp()));
    BP.Select(int(v.sensbp()));
    for (EditorList* l : {&PP, &MP, &BP})
        if (!l->HasSelection()) l->Select(FallbackCode);

    // In Auto this also runs DistChange, which replaces the threshold codes just selected with the
    // zone table's proposal.
    RegulChange(v);
    // Must come after RegulChange, which always enables the buttons.
    ApplyEnabled = CancelEnabled = false;
}

// Needs a selected method, as the index goes straight into the table. The rows follow the order of
// the Method enum.
void RangeEditor::SetMethodStates() {
    struct States {
        bool dist, sensEn, sensVis, ppEn, ppVis, bpEn, bpVis;
    };
    // PL and LL always share their states.
    static const States table[4] = {
        {true, false, true, false, true, false, true},   // Auto
        {false, true, true, false, false, false, false}, // Manual
        {false, false, false, true, true, true, true},   // Special 1
        {false, false, false, false, false, true, true}, // Special 2
    };
    const States& s = table[Regul.index];
    Dist.enabled = s.dist;
    Dist.visible = true;
    Sens.enabled = s.sensEn;
    Sens.visible = s.sensVis;
    PP.enabled = MP.enabled = s.ppEn;
    PP.visible = MP.visible = s.ppVis;
    BP.enabled = s.bpEn;
    BP.visible = s.bpVis;
}

// Without a selected method the lists keep the states they had, but the buttons are still enabled.
void RangeEditor::RegulChange(const DetectorValues& v) {
    if (Regul.HasSelection()) {
        SetMethodStates();
        if (Regul.index == MethodAuto) DistChange(v);
    }
    EnableButtons();
}

void RangeEditor::SelectThresholds(int code) {
    for (EditorList* l : {&PP, &MP, &BP}) {
        l->Select(code);
        if (!l->HasSelection()) l->Select(FallbackCode);
    }
}

void RangeEditor::DistChange(const DetectorValues& v) {
    if (Regul.index != MethodAuto) return;
    const int c = zoneSens_(int(ZoneDist(v)));
    Sens.Select(c);
    SelectThresholds(c);
    EnableButtons();
}

// In Manual one choice drives all three thresholds, and an index past the end of their lists turns
// into FallbackCode.
void RangeEditor::SensChange() {
    if (Regul.index == MethodManual) SelectThresholds(Sens.index);
    EnableButtons();
}

void RangeEditor::OtherChange() {
    EnableButtons();
}

// Together with MethodCtrlPpMp this reverses MethodIndex: Special 1 gives 1 and 0, Special 2 gives
// 1 and 1.
unsigned RangeEditor::MethodReg() const {
    switch (Regul.index) {
    case MethodManual:
        return 0;
    case MethodSpecial1:
    case MethodSpecial2:
        return 1;
    default:
        return 2;
    }
}

unsigned RangeEditor::MethodCtrlPpMp() const {
    return Regul.index == MethodSpecial2 ? 1u : 0u;
}

unsigned RangeEditor::ZoneDist(const DetectorValues& v) const {
    return Dist.HasSelection() ? unsigned(Dist.index) + unsigned(FirstDistCode) : v.dist();
}

// Every field is filled, changed or not, and the flags `range`, `state` and `sens` tell which
// group differs from the report. A new `senspp` alone, say, sets only `state`.
SettingsCommands RangeEditor::Apply(const DetectorValues& v) {
    SettingsCommands c;
    const unsigned reg = MethodReg();
    const unsigned ctrl = MethodCtrlPpMp();

    // A list without a selection stands for what the detector reports, so
    // Apply never sends a value the operator was not shown.
    c.vel_min = unsigned(MinSpeed.IndexOr(int(v.vel_min())));
    c.vel_max = unsigned(MaxSpeed.IndexOr(int(v.vel_max())));
    c.dist = ZoneDist(v);
    c.reg = reg;
    c.range = c.vel_min != v.vel_min() || c.vel_max != v.vel_max() || c.dist != v.dist() ||
              reg != v.reg();

    // A hidden address list, or a disabled letter list below, neither changes its field nor raises
    // its flag.
    const bool addressUsed = Address.visible && Address.HasSelection();
    c.adr = addressUsed ? unsigned(Address.index + 1) : v.adr();
    c.senspp = unsigned(PP.IndexOr(int(v.senspp())));
    c.ctrl_pp_mp = ctrl;
    c.state = (addressUsed && c.adr != v.adr()) || c.senspp != v.senspp() || ctrl != v.ctrl_pp_mp();

    const bool letterUsed = Letter.enabled && Letter.HasSelection();
    c.sensmp = unsigned(MP.IndexOr(int(v.sensmp())));
    c.sensbp = unsigned(BP.IndexOr(int(v.sensbp())));
    c.letter = letterUsed ? unsigned(Letter.index) : v.letter();
    c.sens =
        (letterUsed && c.letter != v.letter()) || c.sensmp != v.sensmp() || c.sensbp != v.sensbp();

    ApplyEnabled = CancelEnabled = false;
    return c;
}

// The frame needs at least one threshold that differs from the report. It stays hidden while an
// edit is unapplied, a command is awaited or a list is open.
bool RangeEditor::MismatchFrameVisible(const DetectorValues& v, bool stateAwaiting,
                                       bool sensAwaiting, bool dropDownOpen) const {
    if (PP.index == int(v.senspp()) && MP.index == int(v.sensmp()) && BP.index == int(v.sensbp()))
        return false;
    return !(ApplyEnabled || stateAwaiting || sensAwaiting || dropDownOpen);
}
