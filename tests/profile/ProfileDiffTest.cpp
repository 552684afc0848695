// What loading a profile onto a detector would change, and the commands that
// carry the change.
#include "DetectorProfile.h"
#include "ProfileSamples.h"
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

using F = ProfileField;

// One ProfileChange cut down to its field's name and its two values, so that a whole list of
// changes can be compared and printed in a single expectation.
struct Row {
    std::string field;
    unsigned current, profile;
    // Both values count, so a change reported the right way round but with a wrong old value still
    // fails.
    bool operator==(const Row& o) const {
        return field == o.field && current == o.current && profile == o.profile;
    }
};
// GoogleTest finds this by argument-dependent lookup, so it has to stay in Row's namespace. A
// mismatch then prints as "dist 14->9" rather than as raw bytes.
void PrintTo(const Row& r, std::ostream* os) {
    *os << r.field << " " << r.current << "->" << r.profile;
}
// Keeps the order of the changes, so each comparison with a list of rows checks the order of the
// diff as well as its content.
std::vector<Row> Rows(const std::vector<ProfileChange>& changes) {
    std::vector<Row> out;
    for (const ProfileChange& c : changes)
        out.push_back({InfoOf(c.field).name, c.current, c.profile});
    return out;
}

} // namespace

TEST(ProfileDiff, SameDetectorChangesNothing) {
    // FirstProfile is built from FirstUnit's own values, so even with address and letter asked for
    // there is nothing to copy.
    const ProfileDiff d = DiffProfile(FirstProfile(), FirstUnit(), true);
    EXPECT_FALSE(d.refused);
    EXPECT_TRUE(d.warnings.isEmpty());
    EXPECT_TRUE(d.changes.empty());
    EXPECT_EQ(d.commands.Count(), 0);
}

TEST(ProfileDiff, OneRowPerDifferingSettingAndPerUnitFieldsKeptUnlessAsked) {
    const ProfileDiff d = DiffProfile(FirstProfile(), SecondUnit(), false);
    EXPECT_FALSE(d.refused);
    // The unit's value stands first and the profile's second: sensbp goes from 20 to 7. SecondUnit
    // sets dist before sensbp, yet sensbp is listed first, so the order comes from the diff.
    EXPECT_EQ(Rows(d.changes), (std::vector<Row>{{"sensbp", 20, 7}, {"dist", 14, 9}}));
    EXPECT_EQ(Rows(d.kept), (std::vector<Row>{{"adr", 6, 5}, {"letter", 3, 2}}));
    // The commands carry the unit's own address and letter.
    const SettingsCommands& c = d.commands;
    EXPECT_FALSE(c.state); // nothing StateCmd carries differs once adr is kept
    ASSERT_TRUE(c.sens);
    // Only sensbp differs, but the command also carries sensmp, 10 in both units, and the letter 3
    // that the unit keeps.
    EXPECT_EQ(std::vector<unsigned>({c.sensmp, c.sensbp, c.letter}),
              std::vector<unsigned>({10, 7, 3}));
    ASSERT_TRUE(c.range);
    // A change of dist alone brings the velocity limits and reg along, because one command carries
    // all four.
    EXPECT_EQ(std::vector<unsigned>({c.vel_min, c.vel_max, c.dist, c.reg}),
              std::vector<unsigned>({1, 2, 9, 2}));
    EXPECT_EQ(c.Count(), 2);
}

TEST(ProfileDiff, AlsoAddressAndLetterCopiesThem) {
    const ProfileDiff d = DiffProfile(FirstProfile(), SecondUnit(), true);
    EXPECT_EQ(
        Rows(d.changes),
        (std::vector<Row>{{"sensbp", 20, 7}, {"dist", 14, 9}, {"adr", 6, 5}, {"letter", 3, 2}}));
    EXPECT_TRUE(d.kept.empty());
    ASSERT_TRUE(d.commands.state);
    // The address alone queues this command; senspp 12 and ctrl_pp_mp 0 are equal on both sides
    // and go along unchanged.
    EXPECT_EQ(std::vector<unsigned>({d.commands.adr, d.commands.senspp, d.commands.ctrl_pp_mp}),
              std::vector<unsigned>({5, 12, 0}));
    EXPECT_EQ(d.commands.letter, 2u);
    // The letter adds no command of its own: sens, range and the state command for the address
    // make three.
    EXPECT_EQ(d.commands.Count(), 3);
}

// A profile from a unit on no bus has no address: the unit keeps its own even
// when address and letter are asked for.
TEST(ProfileDiff, AProfileWithoutAnAddressNeverCopiesOne) {
    DetectorProfile p = FirstProfile();
    p[F::adr] = 0;
    const ProfileDiff d = DiffProfile(p, SecondUnit(), true);
    EXPECT_EQ(Rows(d.changes),
              (std::vector<Row>{{"sensbp", 20, 7}, {"dist", 14, 9}, {"letter", 3, 2}}));
    // The difference is still reported, as kept, with the profile's 0 on the right.
    EXPECT_EQ(Rows(d.kept), (std::vector<Row>{{"adr", 6, 0}}));
    EXPECT_FALSE(d.commands.state);
    // The address is filled in even though no state command is queued.
    EXPECT_EQ(d.commands.adr, 6u);
    EXPECT_EQ(d.commands.letter, 2u);
}

// Each setting alone: exactly the command that carries it, with all of that
// command's fields from the profile (and the per-unit ones from the detector).
TEST(ProfileDiff, EachSettingQueuesTheCommandThatCarriesIt) {
    const struct {
        // The value put into the detector; it differs from the profile's in each case, so exactly
        // one settings row results.
        F field;
        unsigned other;
        bool state, sens, range;
    } cases[] = {
        {F::senspp, 3, true, false, false},  {F::ctrl_pp_mp, 1, true, false, false},
        {F::sensmp, 30, false, true, false}, {F::sensbp, 0, false, true, false},
        {F::vel_min, 3, false, false, true}, {F::vel_max, 0, false, false, true},
        {F::dist, 31, false, false, true},   {F::reg, 0, false, false, true},
    };
    for (const auto& c : cases) {
        DetectorValues v = FirstUnit();
        SetField(v, c.field, c.other);
        SetField(v, F::adr, 11); // another unit: its address stays
        // The profile has letter 2, so this differs too and must be kept; a letter of 0 counts as
        // a real value.
        SetField(v, F::letter, 0);
        const ProfileDiff d = DiffProfile(FirstProfile(), v, false);
        const char* name = InfoOf(c.field).name;
        EXPECT_EQ(Rows(d.changes), (std::vector<Row>{{name, c.other, FirstProfile()[c.field]}}));
        EXPECT_EQ(d.commands.state, c.state) << name;
        EXPECT_EQ(d.commands.sens, c.sens) << name;
        EXPECT_EQ(d.commands.range, c.range) << name;
        EXPECT_EQ(d.commands.adr, 11u) << name;
        EXPECT_EQ(d.commands.letter, 0u) << name;
        // The settings come from the profile whichever command is queued: in the senspp case the
        // detector holds 3 and this is still 12.
        EXPECT_EQ(d.commands.senspp, 12u);
        EXPECT_EQ(d.commands.sensmp, 10u);
        EXPECT_EQ(d.commands.dist, 9u);
    }
}

TEST(ProfileDiff, AnotherModelIsRefusedWithBothModelsNamed) {
    // SecondUnit differs in sensbp and dist as well, so the empty change list below comes from the
    // refusal and not from equal settings.
    DetectorValues v = SecondUnit();
    SetField(v, F::dev, 3);
    const ProfileDiff d = DiffProfile(FirstProfile(), v, true);
    EXPECT_TRUE(d.refused);
    EXPECT_EQ(d.refusal.toStdString(),
              "This profile is for a \"KVD\" (dev 5) detector; this detector is a \"KVD/50\" "
              "(dev 3). Profiles are copied only between detectors of the same model.");
    EXPECT_TRUE(d.changes.empty());
    EXPECT_EQ(d.commands.Count(), 0);
}

TEST(ProfileDiff, AnotherFirmwareOrCommandFormWarnsButStillDiffs) {
    DetectorValues v = SecondUnit();
    SetField(v, F::prog, 2);
    ProfileDiff d = DiffProfile(FirstProfile(), v, false);
    EXPECT_FALSE(d.refused);
    // An ASSERT, because indexing an empty list on the next line would be invalid.
    ASSERT_EQ(d.warnings.size(), 1);
    EXPECT_EQ(d.warnings[0].toStdString(),
              "The profile was saved from firmware 1; this detector has firmware 2.");
    // The sens and range commands for sensbp and dist are still queued: a warning blocks nothing.
    EXPECT_EQ(d.commands.Count(), 2);

    // The record still has firmware 2, so this adds a second warning behind the first.
    SetField(v, F::cs, 0);
    d = DiffProfile(FirstProfile(), v, false);
    ASSERT_EQ(d.warnings.size(), 2);
    EXPECT_NE(d.warnings[1].toStdString().find("other command form (cs 1; this detector has cs 0)"),
              std::string::npos)
        << d.warnings[1].toStdString();
    EXPECT_EQ(d.commands.Count(), 2);
}
