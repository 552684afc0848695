/*
 * Drives a RangeEditor as an operator would and checks which settings it would send to the
 * detector. A Det's values become a DetectorValues snapshot, Show fills and selects the lists from
 * it, a test then moves a list's index and usually calls the matching change handler, and Apply
 * compares the lists with the same snapshot. The answer is split into range, state and sens
 * commands with a flag each, so the tests check both flags and values. The snapshot must be
 * refreshed if the Det changes after Show.
 */
#include "RangeEditor.h"
#include "Detector.h"
#include "FactoryTables.h"
#include <gtest/gtest.h>

namespace {

class EditorTest : public ::testing::Test {
protected:
    FactoryTables tables{QLocale::c()};
    RangeEditor ed{[this](int d) { return tables.TableZoneSens(d); }};
    DetectorValues v;

    // As the window does it: lists filled at recognition, identity shown,
    // then the page shown (selections from the detector, then the load).
    void Show(const Det& d) {
        v = d.Values();
        // The sensitivity list gets one item more than there are codes, the "---" at its end: cs 1
        // gives 32 codes and 33 items, cs 0 gives 19 codes and 20 items. The threshold lists hold
        // the codes alone.
        const int codes = OfferedSensCodes(d.cs);
        ed.SetThresholdListCounts(codes + 1, codes);
        ed.ShowIdentity(d.dev, d.out);
        ed.SelectFromDetector(v);
        ed.Load(v);
    }
    // dist counts from 1 and the columns from 0, so dist 21 writes column 20.
    void SetZoneCell(int dist, const QString& text) { tables.ZoneTable[1][dist - 1] = text; }
};

// reg 1 is split by ctrl into Special 1 and Special 2, while reg 2 and 3 both show as Auto.
// Special 2 is offered with cs 1 only, hence 4 or 3 methods. In the Auto rows the reported 5, 6, 7
// give way to the table's 7. In the Special rows the sensitivity stands on "---", item 32 of 33,
// but has no selection with cs 0.
TEST_F(EditorTest, LoadSelectsMethodSensitivityAndThresholdsFromTheReport) {
    struct Row {
        unsigned cs, reg, ctrl, senspp, sensmp, sensbp;
        int methods, method, sens, pp, mp, bp;
    };
    // dist 12 (110 m): the zone table proposes code 7.
    const Row rows[] = {
        {1, 0, 0, 5, 6, 7, 4, RangeEditor::MethodManual, 5, 5, 6, 7},
        {1, 1, 0, 5, 6, 7, 4, RangeEditor::MethodSpecial1, 32, 5, 6, 7},
        {0, 1, 0, 5, 6, 7, 3, RangeEditor::MethodSpecial1, -1, 5, 6, 7},
        {1, 1, 1, 5, 6, 7, 4, RangeEditor::MethodSpecial2, 32, 5, 6, 7},
        {1, 2, 0, 5, 6, 7, 4, RangeEditor::MethodAuto, 7, 7, 7, 7},
        {1, 3, 0, 5, 6, 7, 4, RangeEditor::MethodAuto, 7, 7, 7, 7},
        // cs 0 offers codes 0 ... 18: a reported 25 is not in the lists.
        {0, 0, 0, 25, 30, 19, 3, RangeEditor::MethodManual, -1, 18, 18, 18},
        {1, 0, 0, 25, 30, 31, 4, RangeEditor::MethodManual, 25, 25, 30, 31},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(testing::Message() << "cs " << r.cs << " reg " << r.reg << " ctrl " << r.ctrl);
        Det d;
        d.cs = r.cs;
        d.reg = r.reg;
        d.ctrl_pp_mp = r.ctrl;
        d.senspp = r.senspp;
        d.sensmp = r.sensmp;
        d.sensbp = r.sensbp;
        d.dist = 12;
        Show(d);
        EXPECT_EQ(ed.Regul.count, r.methods);
        EXPECT_EQ(ed.Regul.index, r.method);
        EXPECT_EQ(ed.Sens.count, r.cs ? 33 : 20);
        EXPECT_EQ(ed.Sens.index, r.sens);
        EXPECT_EQ(ed.PP.index, r.pp);
        EXPECT_EQ(ed.MP.index, r.mp);
        EXPECT_EQ(ed.BP.index, r.bp);
        EXPECT_EQ(ed.Dist.index, 10);
        EXPECT_FALSE(ed.ApplyEnabled);
        EXPECT_FALSE(ed.CancelEnabled);
    }
}

// The two ends of the list differ. dist 0 and 1 fall back to the first item, which is dist 2, but
// a dist past the last item leaves no selection: dev 3 has five items, so dist 6 is item 4 and
// dist 7, which would be item 5, gives -1.
TEST_F(EditorTest, ZoneListLengthFollowsTheModel) {
    struct Row {
        unsigned dev, dist;
        int items, index;
    };
    const Row rows[] = {
        {0, 31, 30, 29}, {1, 11, 10, 9}, {2, 31, 30, 29}, {3, 6, 5, 4},  {3, 7, 5, -1},
        {4, 12, 10, -1}, {5, 0, 30, 0},  {6, 21, 20, 19}, {6, 1, 20, 0}, {7, 2, 30, 0},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(testing::Message() << "dev " << r.dev << " dist " << r.dist);
        Det d;
        d.dev = r.dev;
        d.dist = r.dist;
        Show(d);
        EXPECT_EQ(ed.Dist.count, r.items);
        EXPECT_EQ(ed.Dist.index, r.index);
    }
}

// The methods unlock different lists: Auto the zone length, Manual the sensitivity, Special 1 the
// three thresholds, Special 2 only BP. Auto still shows the codes it derives, but locked.
TEST_F(EditorTest, MethodSetsEnabledAndVisibleStates) {
    struct States {
        bool distEn, sensEn, sensVis, ppEn, ppVis, bpEn, bpVis;
    };
    struct Row {
        unsigned reg, ctrl;
        States s;
    };
    const Row rows[] = {
        {2, 0, {true, false, true, false, true, false, true}},
        {0, 0, {false, true, true, false, false, false, false}},
        {1, 0, {false, false, false, true, true, true, true}},
        {1, 1, {false, false, false, false, false, true, true}},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(testing::Message() << "reg " << r.reg << " ctrl " << r.ctrl);
        Det d;
        d.reg = r.reg;
        d.ctrl_pp_mp = r.ctrl;
        Show(d);
        EXPECT_EQ(ed.Dist.enabled, r.s.distEn);
        EXPECT_TRUE(ed.Dist.visible);
        EXPECT_EQ(ed.Sens.enabled, r.s.sensEn);
        EXPECT_EQ(ed.Sens.visible, r.s.sensVis);
        for (const EditorList* l : {&ed.PP, &ed.MP}) {
            EXPECT_EQ(l->enabled, r.s.ppEn);
            EXPECT_EQ(l->visible, r.s.ppVis);
        }
        EXPECT_EQ(ed.BP.enabled, r.s.bpEn);
        EXPECT_EQ(ed.BP.visible, r.s.bpVis);
        // The speed and address lists work in every method.
        EXPECT_TRUE(ed.MinSpeed.enabled && ed.MaxSpeed.enabled && ed.Address.enabled);
    }
}

// Load and Apply must make a round trip: dist 12 becomes item 10 and has to come back as 12. The
// Auto row reports 7 because the load puts the table's 7 in the threshold lists; another reported
// code would differ and be sent.
TEST_F(EditorTest, ApplyRightAfterLoadQueuesNothing) {
    struct Row {
        unsigned cs, reg, ctrl, dist, senspp, sensmp, sensbp;
    };
    const Row rows[] = {
        {1, 2, 0, 12, 7, 7, 7},  // Auto at the zone table's code
        {1, 0, 0, 9, 3, 3, 3},   // Manual
        {1, 1, 0, 30, 1, 20, 9}, // Special 1, any combination
        {1, 1, 1, 4, 0, 0, 31},  // Special 2
        {0, 0, 0, 2, 18, 18, 18},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(testing::Message() << "reg " << r.reg << " ctrl " << r.ctrl);
        Det d;
        d.cs = r.cs;
        d.reg = r.reg;
        d.ctrl_pp_mp = r.ctrl;
        d.dist = r.dist;
        d.senspp = r.senspp;
        d.sensmp = r.sensmp;
        d.sensbp = r.sensbp;
        d.vel_min = 2;
        d.vel_max = 3;
        d.adr = 7;
        d.out = 1; // address list shown
        d.letter = 2;
        Show(d);
        const SettingsCommands c = ed.Apply(v);
        EXPECT_FALSE(c.Any());
    }
}

// The method goes out as the pair reg and ctrl_pp_mp, each with its own command. Between Special 1
// and Special 2 reg stays 1 and only ctrl changes, so state is sent; between Special 1 and Manual
// only reg changes, so range is sent. In the last row both differ from the reported 1 and 1, and
// both commands go.
TEST_F(EditorTest, ApplySendsTheChosenMethod) {
    struct Row {
        unsigned cs, reg, ctrl; // reported
        int choose;             // method chosen by the operator, -1 none
        bool range, state;
        unsigned sentReg, sentCtrl;
    };
    const Row rows[] = {
        {1, 1, 0, RangeEditor::MethodSpecial2, false, true, 1, 1},
        {1, 1, 1, RangeEditor::MethodSpecial1, false, true, 1, 0},
        {1, 1, 0, RangeEditor::MethodManual, true, false, 0, 0},
        {1, 0, 0, RangeEditor::MethodSpecial1, true, false, 1, 0},
        // Loaded as Auto from reg 3: Apply turns it into a real Auto.
        {1, 3, 0, -1, true, false, 2, 0},
        // Special 2 on a detector that cannot offer it: no selection, sent as Auto.
        {0, 1, 1, -1, true, true, 2, 0},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(testing::Message()
                     << "reg " << r.reg << " ctrl " << r.ctrl << " choose " << r.choose);
        Det d;
        d.cs = r.cs;
        d.reg = r.reg;
        d.ctrl_pp_mp = r.ctrl;
        d.dist = 5; // zone code 15
        // The reported codes equal the table's proposal for dist 5, so the rows sent as Auto bring
        // no threshold difference and sens stays false.
        d.senspp = d.sensmp = d.sensbp = 15;
        Show(d);
        if (r.choose >= 0) {
            ed.Regul.index = r.choose;
            ed.RegulChange(v);
            EXPECT_TRUE(ed.ApplyEnabled);
        }
        const SettingsCommands c = ed.Apply(v);
        EXPECT_EQ(c.range, r.range);
        EXPECT_EQ(c.state, r.state);
        EXPECT_FALSE(c.sens);
        EXPECT_EQ(c.reg, r.sentReg);
        EXPECT_EQ(c.ctrl_pp_mp, r.sentCtrl);
        EXPECT_EQ(c.dist, 5u);
        EXPECT_EQ(c.senspp, 15u);
        EXPECT_FALSE(ed.ApplyEnabled);
        EXPECT_FALSE(ed.CancelEnabled);
    }
}

// With cs 0 Special 2 is not offered, so the method list has no selection and no method's states
// are applied. What Manual set stays: sensitivity enabled, thresholds hidden, zone length locked.
TEST_F(EditorTest, MethodListWithoutSelectionKeepsTheStatesItHad) {
    Det d;
    d.cs = 0;
    d.reg = 0; // Manual: thresholds hidden, sensitivity enabled
    Show(d);
    d.reg = 1;
    d.ctrl_pp_mp = 1;
    // Load is called without Show, so the snapshot has to be refreshed by hand.
    v = d.Values();
    ed.Load(v);
    EXPECT_EQ(ed.Regul.index, -1);
    EXPECT_TRUE(ed.Sens.enabled);
    EXPECT_FALSE(ed.PP.visible);
    EXPECT_FALSE(ed.BP.visible);
    EXPECT_FALSE(ed.Dist.enabled);
}

// Hiding PP and MP does not drop their selections: the three thresholds travel together, so the
// hidden 4 and 9 go out beside the new BP of 20. reg is 1 in both Special methods, so no range
// command is needed.
TEST_F(EditorTest, Special2SendsTheHiddenPlAndLlSelections) {
    Det d;
    d.reg = 1;
    d.senspp = 4;
    d.sensmp = 9;
    d.sensbp = 12;
    Show(d);
    ed.Regul.index = RangeEditor::MethodSpecial2;
    ed.RegulChange(v);
    EXPECT_FALSE(ed.PP.visible);
    EXPECT_TRUE(ed.BP.visible && ed.BP.enabled);
    ed.BP.index = 20;
    ed.OtherChange();
    const SettingsCommands c = ed.Apply(v);
    ASSERT_TRUE(c.state && c.sens);
    EXPECT_FALSE(c.range);
    EXPECT_EQ(c.ctrl_pp_mp, 1u);
    EXPECT_EQ(c.senspp, 4u);
    EXPECT_EQ(c.sensmp, 9u);
    EXPECT_EQ(c.sensbp, 20u);
}

TEST_F(EditorTest, Special1ThresholdsAreIndependent) {
    Det d;
    d.reg = 1;
    Show(d);
    ed.PP.index = 30;
    ed.OtherChange();
    ed.MP.index = 2;
    ed.OtherChange();
    ed.BP.index = 0;
    ed.OtherChange();
    EXPECT_EQ(ed.PP.index, 30); // no order is enforced
    const SettingsCommands c = ed.Apply(v);
    EXPECT_TRUE(c.state);
    EXPECT_TRUE(c.sens);
    EXPECT_EQ(c.senspp, 30u);
    EXPECT_EQ(c.sensmp, 2u);
    EXPECT_EQ(c.sensbp, 0u);
}

// The table turns a zone length into a code, which is then fitted to each list. Code 32 is the
// "---" of the 33-item sensitivity list but past the end of the 32-item threshold lists, which
// fall back to item 18. With cs 0 code 25 is past the 20 sensitivity items too, so that list gets
// no selection.
TEST_F(EditorTest, AutoZoneLengthSelectsTheZoneTableCode) {
    struct Row {
        unsigned cs;
        QString cell; // zone table cell for 200 m (dist 21)
        int sens, thresholds;
    };
    const Row rows[] = {
        {1, "5", 5, 5},    {1, "31", 31, 31},
        {1, "32", 32, 18}, // "---" in the sensitivity list, item 18 in the others
        {0, "25", -1, 18}, // beyond 19 codes
        {0, "x", 5, 5},    // a cell that does not convert: the built-in proposal
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.cell.toStdString());
        SetZoneCell(21, r.cell);
        Det d;
        d.cs = r.cs;
        d.reg = 2;
        Show(d);
        ed.Dist.index = 19; // 200 m
        ed.DistChange(v);
        EXPECT_EQ(ed.Sens.index, r.sens);
        EXPECT_EQ(ed.PP.index, r.thresholds);
        EXPECT_EQ(ed.MP.index, r.thresholds);
        EXPECT_EQ(ed.BP.index, r.thresholds);
        EXPECT_TRUE(ed.ApplyEnabled && ed.CancelEnabled);
        const SettingsCommands c = ed.Apply(v);
        EXPECT_TRUE(c.range);
        EXPECT_EQ(c.dist, 21u);
    }
}

// Item 29 is dist 31, for which Auto would propose code 3, so a threshold still at 2 shows that
// the rule did not run.
TEST_F(EditorTest, ZoneRuleActsOnlyInAuto) {
    Det d;
    d.reg = 0;
    d.senspp = d.sensmp = d.sensbp = 2;
    Show(d);
    ed.Dist.index = 29;
    ed.DistChange(v);
    EXPECT_EQ(ed.PP.index, 2);
    EXPECT_FALSE(ed.ApplyEnabled);
}

TEST_F(EditorTest, LoadInAutoShowsTheZoneTableCodesNotTheDetectors) {
    Det d;
    d.reg = 2;
    d.dist = 31; // proposes 3
    d.senspp = 10;
    d.sensmp = 11;
    d.sensbp = 12;
    Show(d);
    EXPECT_EQ(ed.Sens.index, 3);
    EXPECT_EQ(ed.PP.index, 3);
    EXPECT_EQ(ed.BP.index, 3);
    EXPECT_FALSE(ed.ApplyEnabled);
}

TEST_F(EditorTest, ManualSensitivityDrivesAllThreeThresholds) {
    struct Row {
        unsigned cs;
        int chosen, thresholds;
    };
    // The "---" item has no code of its own: 32 with cs 1 and 19 with cs 0 both set the thresholds
    // to item 18.
    const Row rows[] = {{1, 7, 7}, {1, 31, 31}, {1, 32, 18}, {0, 19, 18}, {0, 0, 0}};
    for (const Row& r : rows) {
        SCOPED_TRACE(r.chosen);
        Det d;
        d.cs = r.cs;
        d.reg = 0;
        d.senspp = d.sensmp = d.sensbp = 4;
        Show(d);
        ed.Sens.index = r.chosen; // "---" is the item past the last code
        ed.SensChange();
        EXPECT_EQ(ed.PP.index, r.thresholds);
        EXPECT_EQ(ed.MP.index, r.thresholds);
        EXPECT_EQ(ed.BP.index, r.thresholds);
        EXPECT_TRUE(ed.ApplyEnabled);
    }
}

TEST_F(EditorTest, SensitivityOutsideManualOnlyEnablesTheButtons) {
    Det d;
    d.reg = 1;
    d.senspp = 3;
    Show(d);
    ed.Sens.index = 9;
    ed.SensChange();
    EXPECT_EQ(ed.PP.index, 3);
    EXPECT_TRUE(ed.ApplyEnabled && ed.CancelEnabled);
}

// dist 20 would be item 18 in a list of five, so nothing is selected and Apply has to take the
// distance from the snapshot. The speeds travel in the same range command, so the distance goes
// out even when only a speed was changed.
TEST_F(EditorTest, ZoneBeyondTheModelsListSendsTheReportedDistance) {
    Det d;
    d.dev = 3; // "KVD/50": five zone lengths
    d.reg = 0;
    d.dist = 20;
    Show(d);
    ASSERT_EQ(ed.Dist.index, -1);
    EXPECT_FALSE(ed.Apply(v).Any());

    ed.MinSpeed.index = 3;
    ed.OtherChange();
    const SettingsCommands c = ed.Apply(v);
    ASSERT_TRUE(c.range);
    EXPECT_EQ(c.dist, 20u);
    EXPECT_EQ(c.vel_min, 3u);
}

TEST_F(EditorTest, AutoWithZoneBeyondTheListProposesForTheReportedDistance) {
    Det d;
    d.dev = 3;
    d.reg = 2;
    d.dist = 26; // proposes code 3; no zone item selected
    d.senspp = d.sensmp = d.sensbp = 3;
    Show(d);
    EXPECT_EQ(ed.Dist.index, -1);
    EXPECT_EQ(ed.PP.index, 3);
    EXPECT_FALSE(ed.Apply(v).Any());
}

// Address items count from address 1, so 12 is item 11, while a letter's item equals the letter.
// In these rows the address list shows for dev 2 or out 1, and the letter list is enabled for dev
// 0 and 1 though it stays hidden. A hidden address list, or a reported address of 0, has no
// selection.
TEST_F(EditorTest, AddressAndLetterFollowTheIdentity) {
    struct Row {
        unsigned dev, out, adr, letter;
        bool addrVisible, letterEnabled;
        int addrIndex;
    };
    const Row rows[] = {
        {2, 0, 5, 1, true, false, 4},  {0, 1, 12, 3, true, true, 11},
        {1, 0, 5, 2, false, true, -1}, {5, 2, 3, 0, false, false, -1},
        {2, 1, 0, 0, true, false, -1},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(testing::Message() << "dev " << r.dev << " out " << r.out);
        Det d;
        d.dev = r.dev;
        d.out = r.out;
        d.adr = r.adr;
        d.letter = r.letter;
        Show(d);
        EXPECT_EQ(ed.Address.visible, r.addrVisible);
        EXPECT_EQ(ed.Letter.enabled, r.letterEnabled);
        EXPECT_FALSE(ed.Letter.visible);
        EXPECT_EQ(ed.Address.index, r.addrIndex);
        EXPECT_EQ(ed.Letter.index, int(r.letter));
    }
}

// dev 4 has its letter list disabled, so the moved index 3 is ignored and the reported 1 stays in
// the command.
TEST_F(EditorTest, LetterIsSentOnlyWhileItsListIsEnabled) {
    for (unsigned dev : {0u, 1u, 4u}) {
        SCOPED_TRACE(dev);
        Det d;
        d.dev = dev;
        d.letter = 1;
        Show(d);
        ed.Letter.index = 3;
        ed.OtherChange();
        const SettingsCommands c = ed.Apply(v);
        EXPECT_EQ(c.sens, dev <= 1);
        EXPECT_EQ(c.letter, dev <= 1 ? 3u : 1u);
    }
}

// A repair needs both a visible address list and an address out of range: 1 and 12 are kept, 0, 13
// and 15 are replaced. The last row has address 0 but no list, so it is left alone.
TEST_F(EditorTest, AddressRepairSelectsAddressTwo) {
    struct Row {
        unsigned dev, out, adr;
        bool repaired;
    };
    const Row rows[] = {{2, 0, 0, true},   {0, 1, 13, true}, {0, 1, 15, true},
                        {2, 0, 12, false}, {2, 0, 1, false}, {0, 0, 0, false}};
    for (const Row& r : rows) {
        SCOPED_TRACE(testing::Message() << "dev " << r.dev << " out " << r.out << " adr " << r.adr);
        Det d;
        d.dev = r.dev;
        d.out = r.out;
        d.adr = r.adr;
        Show(d);
        EXPECT_EQ(ed.RepairAddress(v), r.repaired);
        const SettingsCommands c = ed.Apply(v);
        EXPECT_EQ(c.state, r.repaired);
        if (r.repaired) {
            EXPECT_EQ(c.adr, 2u);
        }
    }
}

// Item 8 is address 9. The state command carries the thresholds beside the address, so they must
// repeat the reported values or an address change would alter them too.
TEST_F(EditorTest, AddressChoiceIsSentWithTheReportedThresholds) {
    Det d;
    d.dev = 2;
    d.adr = 3;
    d.reg = 1;
    d.senspp = 6;
    Show(d);
    ed.Address.index = 8;
    ed.OtherChange();
    const SettingsCommands c = ed.Apply(v);
    ASSERT_TRUE(c.state);
    EXPECT_EQ(c.adr, 9u);
    EXPECT_EQ(c.senspp, 6u);
    EXPECT_FALSE(c.range);
    EXPECT_FALSE(c.sens);
}

TEST_F(EditorTest, HiddenAddressListSendsTheReportedAddress) {
    Det d;
    d.adr = 9; // dev 0, out 0: no bus
    d.reg = 0;
    Show(d);
    // No change handler is called: Apply compares the selections themselves, and a hidden list
    // counts too.
    ed.PP.index = 5;
    const SettingsCommands c = ed.Apply(v);
    ASSERT_TRUE(c.state);
    EXPECT_EQ(c.adr, 9u);
}

TEST_F(EditorTest, SpeedsAreSentWithTheRange) {
    Det d;
    d.reg = 0;
    d.dist = 14;
    d.vel_min = 1;
    d.vel_max = 2;
    Show(d);
    ed.MaxSpeed.index = 0;
    ed.OtherChange();
    const SettingsCommands c = ed.Apply(v);
    ASSERT_TRUE(c.range);
    EXPECT_EQ(c.vel_min, 1u);
    EXPECT_EQ(c.vel_max, 0u);
    EXPECT_EQ(c.dist, 14u);
    EXPECT_EQ(c.reg, 0u);
    EXPECT_FALSE(c.state || c.sens);
}

// The frame needs a difference and none of the four reasons to hold it back. The second row is the
// plain difference, the next four each add one reason, and the last has the reasons without a
// difference.
TEST_F(EditorTest, MismatchFrameConditions) {
    struct Row {
        bool differ, editing, stateAwait, sensAwait, dropped, shown;
    };
    const Row rows[] = {
        {false, false, false, false, false, false}, {true, false, false, false, false, true},
        {true, true, false, false, false, false},   {true, false, true, false, false, false},
        {true, false, false, true, false, false},   {true, false, false, false, true, false},
        {false, true, true, true, true, false},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(testing::Message()
                     << r.differ << r.editing << r.stateAwait << r.sensAwait << r.dropped);
        Det d;
        d.reg = 1;
        d.senspp = 3;
        d.sensmp = 4;
        d.sensbp = 5;
        Show(d);
        if (r.differ) ed.MP.index = 9;
        ed.ApplyEnabled = r.editing;
        EXPECT_EQ(ed.MismatchFrameVisible(v, r.stateAwait, r.sensAwait, r.dropped), r.shown);
    }
}

// After a load in Auto the lists hold the derived 3 while the detector reports 10, a difference no
// operator edit has caused.
TEST_F(EditorTest, MismatchFrameShowsAutoThresholdsTheDetectorDoesNotUse) {
    Det d;
    d.reg = 2;
    d.dist = 31; // lists show code 3
    d.senspp = d.sensmp = d.sensbp = 10;
    Show(d);
    EXPECT_TRUE(ed.MismatchFrameVisible(v, false, false, false));
}

} // namespace
