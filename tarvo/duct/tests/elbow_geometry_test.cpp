// The elbow calculators over recording fake generators: the angle test (run against the duct and
// the flexible-duct engines), the size orders, the shared tail of the rectangular elbows, the
// round and X/Y elbows, and the record each dispatch received next to the caller's copy.
#include "tarvo/duct/fitting/elbow_geometry.h"

#include "tarvo/flexduct/kduct/kduct_calculators.h"

#include "fake_fitting_generators.h"
#include "tarvo/app/tests/tarvo_fixture.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

namespace tarvo::testing {
namespace {

using duct::ElbowFlags;
using duct::FittingCalcInput;
using duct::FittingCalcResult;
using duct::kNotGiven;
using tarvo_test::FakeFittingGenerators;

// Four different values, so a record that swaps width and height, or takes the wrong end, cannot
// match by chance.
constexpr double kW1 = 500.0, kH1 = 300.0, kW2 = 400.0, kH2 = 250.0;

// Members (index, value) a record must hold.
using Members = std::vector<std::pair<int, double>>;

// Compares only the members listed, and exactly, without tolerance. Members left out of a list are
// not checked, so a table row states just what its case is about. The checks are not fatal: one
// run reports each wrong member with its index.
void ExpectMembers(const Members& expected, const double* record)
{
    for (const auto& [member, value] : expected) {
        EXPECT_EQ(value, record[member]) << "member " << member;
    }
}

// A calculator's result carries groups that the test has to free, so results go through Keep into
// out, and the last one is freed at tear-down. The fake records each dispatch in calls, and a test
// that counts calls or reads calls[0] has to clear that list first; Plan does so itself, while the
// direct calls in the tests do it by hand.
class ElbowGeometry : public TarvoTest {
protected:
    void SetUp() override
    {
        TarvoTest::SetUp();
        fake = FakeFittingGenerators::Install();
        // Two sets of three: width, height and the size the round elbows use as diameter. The
        // round tests therefore expect 300 for the first set and 200 for the second.
        input.sizes = {kW1, kH1, 300.0, kW2, kH2, 200.0};
    }
    // GoogleTest runs this after a fatal assertion too, so the groups of the last kept result are
    // freed even when a test stops halfway.
    void TearDown() override
    {
        KXFreeGroupAll(&out.groups);
        TarvoTest::TearDown();
    }
    // Keeps the result for the tear-down, which frees its groups.
    void Keep(FittingCalcResult result)
    {
        // The earlier groups must go before the move, which overwrites the only pointer to them.
        KXFreeGroupAll(&out.groups);
        out = std::move(result);
    }
    // Takes the angles by value because the calculator writes the rounded ones back; the case
    // tables stay untouched. The reference returned is to out, so the next Plan or Keep replaces
    // what it shows.
    FittingCalcResult& Plan(double a1, double a2, bool rectangular = true, int material = 0)
    {
        fake->calls.clear();
        Keep(duct::CalcPlanElbow(rectangular, material, a1, a2, input));
        return out;
    }
    // The form of a refusal made before any generator is reached. It needs calls to have been
    // cleared before the calculation, or an earlier dispatch would count against it. The rotation
    // is left out on purpose: a refused plan elbow still reports it, as the straight run with 180
    // shows.
    void ExpectNoFitting()
    {
        EXPECT_EQ(duct::kArmsRejected, out.result);
        EXPECT_EQ(duct::kNoFitting, out.type);
        EXPECT_TRUE(fake->calls.empty());
        EXPECT_EQ(nullptr, out.groups);
    }

    std::shared_ptr<FakeFittingGenerators> fake;
    FittingCalcInput input;
    FittingCalcResult out;
};

TEST_F(ElbowGeometry, PlanTurnDecidesTypeAngleAndRotation)
{
    // The expected numbers follow from d = a2 - a1 taken into 0 to 360. Above 180 it is a left
    // turn (type 2) of d - 180, below it a right turn (type 1) of 180 - d, and a turn of 0 or
    // above 90 is refused. From 200 to 50, d is 210: left, 30. The rotation is a1 + 180, so 200
    // gives 20. The arms 90 and 0.0004 pass only because the second rounds to 0; unrounded, the
    // turn would be 90.0004.
    const struct {
        const char* what;
        double a1, a2;
        int type;  // 0: no elbow
        double angle, rotation;
        // The flexible-duct engine rounds its arms to whole degrees: a turn of 90.001 is 90.
        int flexType;
        double flexAngle;
    } cases[] = {
        {"a straight run is no elbow", 0.0, 180.0, 0, 0, 180.0, 0, 0},
        {"a left turn of 90", 0.0, 270.0, 2, 90.0, 180.0, 2, 90},
        {"a right turn of 90", 0.0, 90.0, 1, 90.0, 180.0, 1, 90},
        {"a left turn of 90.001 is too sharp", 0.0, 270.001, 0, 0, 180.0, 2, 90},
        {"a right turn of 90.001 is too sharp", 0.0, 89.999, 0, 0, 180.0, 1, 90},
        {"a left turn of 45", 0.0, 225.0, 2, 45.0, 180.0, 2, 45},
        {"a left turn of 30 from 200", 200.0, 50.0, 2, 30.0, 20.0, 2, 30},
        {"a right turn of 30 from 200", 200.0, 350.0, 1, 30.0, 20.0, 1, 30},
        {"arms rounded to three decimals first", 90.0, 0.0004, 2, 90.0, 270.0, 2, 90},
        {"a turn of 135 is no elbow", 0.0, 315.0, 0, 0, 180.0, 0, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        {
            // The trace ends with this block, so failures of the duct engine further down do not
            // carry its label.
            SCOPED_TRACE("flexible-duct engine");
            // Both engines record into the same fake. Clearing here, and again inside Plan, keeps
            // the two counts apart.
            fake->calls.clear();
            double a1 = c.a1, a2 = c.a2;
            FittingCalcResult flexible;
            const int result = duct::flex::CalcElbowGeometry(
                true, 0, a1, a2, duct::flex::FlexValues(input.sizes), flexible);
            EXPECT_EQ(c.flexType, flexible.type);
            EXPECT_EQ(c.rotation, flexible.rotationDeg);
            EXPECT_EQ(c.flexType == 0 ? duct::kArmsRejected : 0, result);
            EXPECT_EQ(c.flexType == 0 ? 0u : 1u, fake->calls.size());
            // Its current size (set 2) comes first.
            if (c.flexType != 0)
                ExpectMembers({{0, kW2}, {1, kH2}, {2, kW1}, {3, kH1}, {7, c.flexAngle}},
                              flexible.record.data());
            // This result does not pass through Keep, so its groups have to be freed here, in each
            // round.
            KXFreeGroupAll(&flexible.groups);
        }
        Plan(c.a1, c.a2);
        EXPECT_EQ(c.type, out.type);
        EXPECT_EQ(c.rotation, out.rotationDeg);
        // Type and rotation are compared first because a refused elbow must report them too; code
        // and record are checked only for elbows that were made.
        if (c.type == 0) {
            ExpectNoFitting();
            continue;
        }
        EXPECT_EQ(0, out.result);
        EXPECT_EQ(L"LJD120", out.code);
        ASSERT_EQ(1u, fake->calls.size());
        EXPECT_EQ("LJD120", fake->calls[0].name);
        EXPECT_EQ(c.type, fake->calls[0].type);
        // Member 7 holds the turn and member 8 the side offset, which is 0 here because no offset
        // option is set.
        ExpectMembers({{0, kW1}, {1, kH1}, {2, kW2}, {3, kH2}, {4, 25}, {5, 25}, {6, 200},
                       {7, c.angle}, {8, 0}, {9, kNotGiven}, {10, 25}, {11, 25}, {12, 0},
                       {13, 0}, {14, 0}},
                      out.record.data());
        EXPECT_NE(nullptr, out.groups);
    }
}

TEST_F(ElbowGeometry, PlanArmAnglesComeBackRounded)
{
    // The angles are in-out arguments, hence the local variables. The second one shows rounding
    // and not cutting off: 280.12351 becomes 280.124.
    double a1 = 10.12345, a2 = 280.12351;
    Keep(duct::CalcPlanElbow(true, 0, a1, a2, input));
    EXPECT_DOUBLE_EQ(10.123, a1);
    EXPECT_DOUBLE_EQ(280.124, a2);
}

TEST_F(ElbowGeometry, PlanCodeAndTailFollowPaletteAndBusDuct)
{
    // With a1 at 0, an a2 of 270 is a left turn of 90 and 225 one of 45. The rows show the order
    // of precedence: a bus duct route overrides the palette code, the trapezoid code is taken at
    // 45 as well, and the other palette code only at 90, falling back to LJD120 below that.
    const struct {
        const char* what;
        std::wstring palette;
        bool busDuct, rvm;
        double a2;  // a1 is 0
        const wchar_t* code;
        Members members;
    } cases[] = {
        {"trapezoid palette code at any angle", L"LJD120T", false, false, 225.0, L"LJD120T",
         {{4, 25}, {6, 200}, {9, kNotGiven}, {10, 25}, {12, 0}}},
        {"another palette code at 90", L"LJD12B", false, false, 270.0, L"LJD12B",
         {{4, 100}, {5, 100}, {6, 0}, {9, 1}, {10, 0}, {11, 0}, {12, kNotGiven},
          {13, kNotGiven}, {14, kNotGiven}}},
        {"another palette code below 90 is not taken", L"LJD12B", false, false, 225.0,
         L"LJD120", {{4, 25}, {6, 200}, {9, kNotGiven}, {10, 25}, {12, 0}}},
        {"bus duct at 90", L"", true, false, 270.0, L"LJD121K",
         {{4, 100}, {6, 0}, {9, 1}, {10, 0}, {11, 0}, {12, 0}}},
        {"bus duct below 90", L"LJD120T", true, false, 225.0, L"LJD120",
         {{4, 25}, {6, 200}, {9, kNotGiven}, {10, 25}}},
        {"customer variant", L"", false, true, 270.0, L"LJD120",
         {{4, 25}, {9, kNotGiven}, {12, kNotGiven}, {13, kNotGiven}, {14, kNotGiven}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // The input lives for the whole test, so each row sets all three options; otherwise one
        // row's setting would leak into the next.
        input.options.paletteElbowCode = c.palette;
        input.options.busDuctRoute = c.busDuct;
        input.options.customerRvm = c.rvm;
        Plan(0.0, c.a2);
        EXPECT_EQ(c.code, out.code);
        ExpectMembers(c.members, out.record.data());
        // A search from the back limited to position 0 is a starts-with test. For these codes only
        // the caller's copy of the record is compared.
        ASSERT_EQ(1u, fake->calls.size());
        // The dispatch lays the other elbow codes out in their own member order.
        if (std::wstring(c.code).rfind(L"LJD12B", 0) != 0)
            ExpectMembers(c.members, fake->calls[0].record.data());
    }
}

TEST_F(ElbowGeometry, CustomerVariantTakesBackWhatTheGeneratorWorkedOut)
{
    input.options.customerRvm = true;
    // The generator answers with four members, but only 12 to 14 may come back. Member 6 is the
    // counter-check: its 999 must not replace the 200 that the calculator filled in.
    fake->scripts["LJD120"].writeBack = {{12, 310.0}, {13, 40.0}, {14, 60.0}, {6, 999.0}};
    Plan(0.0, 270.0);
    ExpectMembers({{12, 310.0}, {13, 40.0}, {14, 60.0}, {6, 200.0}}, out.record.data());
}

TEST_F(ElbowGeometry, PlanSizesAndOffsetFollowTheContinuation)
{
    // The two offsets, 30 and 70, differ so that member 8 tells which one was used and with what
    // sign. Turned means that width and height of an end change places: 500 x 300 becomes 300 x
    // 500. A same-size elbow repeats the first end at the second and drops the offset, even though
    // 30 is set.
    const struct {
        const char* what;
        bool fromPart, inserting, turned, sameSize, secondFlag;
        double a2;
        Members members;
    } cases[] = {
        {"new route, left turn: offset negated", false, false, false, false, false, 270.0,
         {{0, kW1}, {1, kH1}, {2, kW2}, {3, kH2}, {8, -30}}},
        {"new route, right turn: offset as given", false, false, false, false, false, 90.0,
         {{0, kW1}, {8, 30}}},
        {"second-offset flag", false, false, false, false, true, 90.0, {{0, kW1}, {8, 70}}},
        {"continuing from a part: both ends turned", true, false, false, false, false, 90.0,
         {{0, kH1}, {1, kW1}, {2, kH2}, {3, kW2}, {8, 70}}},
        {"part already turned: second end only", true, false, true, false, false, 90.0,
         {{0, kW1}, {1, kH1}, {2, kH2}, {3, kW2}}},
        {"inserting is not continuing", true, true, false, false, false, 90.0,
         {{0, kW1}, {1, kH1}, {2, kW2}, {3, kH2}, {8, 30}}},
        {"same-size elbow", false, false, false, true, false, 270.0,
         {{0, kW1}, {1, kH1}, {2, kW1}, {3, kH1}, {6, 250}, {8, 0}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        input.options.sideOffset = 30.0;
        input.options.secondSideOffset = 70.0;
        // The flags work together: startedFromPart counts only while inserting is off, and
        // partTurned then spares the first end. Each row sets all of them, as the input is reused.
        input.options.startedFromPart = c.fromPart;
        input.options.inserting = c.inserting;
        input.options.partTurned = c.turned;
        input.options.sameSizeElbow = c.sameSize;
        input.options.secondOffsetFlag = c.secondFlag;
        Plan(0.0, c.a2);
        ExpectMembers(c.members, out.record.data());
    }
}

TEST_F(ElbowGeometry, PlanRebuildExchangesTheEndsUnlessTheViewIsPlan)
{
    // The 40 is the rebuild's own offset; it gets its sign from the turn just as a new route's
    // does, -40 to the left and 40 to the right. Exchanged means that set 2 fills members 0 and 1,
    // with width and height left in order.
    input.options.rebuild = {true, 0, 40.0, L"LJD120"};
    Plan(0.0, 270.0);
    ExpectMembers({{0, kW2}, {1, kH2}, {2, kW1}, {3, kH1}, {8, -40}}, out.record.data());
    Plan(0.0, 90.0);
    ExpectMembers({{0, kW2}, {8, 40}}, out.record.data());
    // With this stored view the rebuild keeps the normal order of the ends, and the stored offset
    // is dropped: member 8 is 0 although 40 is still set.
    input.options.rebuild.storedVsNo = 2;
    Plan(0.0, 90.0);
    ExpectMembers({{0, kW1}, {1, kH1}, {2, kW2}, {3, kH2}, {8, 0}}, out.record.data());
}

TEST_F(ElbowGeometry, RoundPlanElbowByMaterial)
{
    // The two round codes keep the angle in different places: LJD420 in member 6, LJD421 in member
    // 2. Anyone reading a round record has to look at the code first.
    Plan(0.0, 225.0, false, 0);
    EXPECT_EQ(L"LJD420", out.code);
    EXPECT_EQ(2, out.type);
    ExpectMembers({{0, 300}, {1, 300}, {2, 0}, {3, 0}, {4, 0}, {5, 300}, {6, 45}},
                  out.record.data());

    Plan(0.0, 90.0, false, 2);
    EXPECT_EQ(L"LJD421", out.code);
    EXPECT_EQ(1, out.type);
    // The stored D1 stays nominal, the drawn outline is 50 larger.
    ExpectMembers({{0, 300}, {1, 300}, {2, 90}, {3, 300}, {4, 0.01}}, out.record.data());
    ASSERT_EQ(1u, fake->calls.size());
    EXPECT_EQ("LJD421", fake->calls[0].name);
    ExpectMembers({{0, 350}, {1, 350}, {2, 90}, {3, 300}}, fake->calls[0].record.data());

    // Only material 2 enlarges the outline that is drawn; material 1 sends the nominal 300. The
    // at() call throws if nothing was dispatched, so a missing call fails the test.
    Plan(0.0, 90.0, false, 1);
    ExpectMembers({{0, 300}}, fake->calls.at(0).record.data());
}

TEST_F(ElbowGeometry, MaterialsOutsideTheFamilyAreRefused)
{
    const struct {
        const char* what;
        bool rectangular;
        int material;
    } cases[] = {{"rectangular material 1", true, 1}, {"rectangular material 2", true, 2},
                 {"round material 4", false, 4}, {"round material -1", false, -1}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // A left turn of 90 is valid for both shapes, so the material is the only ground for the
        // refusal.
        Plan(0.0, 270.0, c.rectangular, c.material);
        ExpectNoFitting();
    }
}

TEST_F(ElbowGeometry, FailedDispatchLeavesNoTypeAndTheFilledRecord)
{
    // A generator may refuse or throw, and both must come back as a nonzero result, with no
    // exception reaching the caller. In contrast to rejected arms, the code and the record are
    // already filled at that point and stay so.
    const FakeFittingGenerators::Answer answers[] = {FakeFittingGenerators::Answer::Refused,
                                                     FakeFittingGenerators::Answer::Throws};
    for (const auto answer : answers) {
        fake->scripts["LJD120"].answer = answer;
        Plan(0.0, 270.0);
        EXPECT_NE(0, out.result);
        EXPECT_EQ(duct::kNoFitting, out.type);
        EXPECT_EQ(L"LJD120", out.code);
        EXPECT_EQ(kW1, out.record[0]);
        EXPECT_EQ(nullptr, out.groups);
    }
}

TEST_F(ElbowGeometry, SideViewTypeAndSizesBySizeCode)
{
    // The size code picks the pairs for the two ends. Code 0 gives H1, W1 twice, code 4 gives H1,
    // W1 and then H2, W2, and code 7 differs from code 4 only in its first end, W1, H1. The type
    // is derived only for a route that is not joined, 3 with no flag and 4 with both; otherwise
    // typeIn is handed through.
    const struct {
        const char* what;
        ElbowFlags flags;
        bool joined, alternate;
        int sizeCode, typeIn, type;
        Members sizes;
    } cases[] = {
        {"no flag, code 0", {}, false, false, 0, 0, 3, {{0, kH1}, {1, kW1}, {2, kH1}, {3, kW1}}},
        {"both flags, code 12", {true, true}, false, false, 12, 0, 4, {{0, kH1}, {2, kH1}}},
        {"code 0 under the alternate flag", {}, false, true, 0, 0, 3,
         {{0, kH2}, {1, kW2}, {2, kH2}, {3, kW2}}},
        {"code 11", {}, false, false, 11, 0, 3, {{0, kH2}, {1, kW2}}},
        {"code 4", {}, false, false, 4, 0, 3, {{0, kH1}, {1, kW1}, {2, kH2}, {3, kW2}}},
        {"code 7", {}, false, false, 7, 0, 3, {{0, kW1}, {1, kH1}, {2, kH2}, {3, kW2}}},
        {"one flag keeps the caller's type", {true, false}, false, false, 7, 6, 6, {{0, kW1}}},
        {"a joined route keeps the caller's type", {}, true, false, 7, 5, 5, {{0, kW1}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        input.options.joinedRoute = c.joined;
        input.options.alternate = c.alternate;
        // Keep does not clear the list as Plan does, and the refusal after the loop is checked
        // against an empty one.
        fake->calls.clear();
        Keep(duct::CalcSideViewElbow(true, 0, c.flags, c.sizeCode, c.typeIn, input));
        EXPECT_EQ(0, out.result);
        EXPECT_EQ(c.type, out.type);
        EXPECT_EQ(0.0, out.rotationDeg);
        ExpectMembers(c.sizes, out.record.data());
        ExpectMembers({{7, 90}, {8, 0}, {4, 25}}, out.record.data());
    }
    // A joined route hands the caller's type through, and here that is 0, which means no fitting:
    // the call is refused before any dispatch.
    input.options.joinedRoute = true;
    fake->calls.clear();
    Keep(duct::CalcSideViewElbow(true, 0, {}, 0, 0, input));
    ExpectNoFitting();
}

TEST_F(ElbowGeometry, RoundSideViewAndInclineTypesFromTheFlags)
{
    // The side view and the incline derive the same type from the same flags; only the diameter
    // differs, 300 from the first set for the side view and 200 from the second for these incline
    // calls.
    const struct {
        ElbowFlags flags;
        int type;
    } cases[] = {{{true, true}, 4}, {{true, false}, 6}, {{false, true}, 5}, {{false, false}, 3}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.type);
        Keep(duct::CalcSideViewElbow(false, 0, c.flags, 0, 0, input));
        EXPECT_EQ(c.type, out.type);
        ExpectMembers({{0, 300}, {6, 90}}, out.record.data());
        Keep(duct::CalcInclineElbow(false, 0, c.flags, 0, true, input));
        EXPECT_EQ(c.type, out.type);
        ExpectMembers({{0, 200}, {6, 90}}, out.record.data());
    }
    // The alternate option moves the side view to the second set too. Material 1 gives LJD421, so
    // the angle of 90 is looked up in member 2.
    input.options.alternate = true;
    Keep(duct::CalcSideViewElbow(false, 1, {}, 0, 0, input));
    EXPECT_EQ(L"LJD421", out.code);
    ExpectMembers({{0, 200}, {2, 90}}, out.record.data());
}

TEST_F(ElbowGeometry, InclineTableOfFlagsAndArmChoice)
{
    // Flags, joined route and arm together pick the size code and the type; two options then alter
    // the sizes. A section drawing swaps width and height, for code 1 at the second end only and
    // for code 13 at both. The same-size option gives code 14, whose second end is H1, W1 where
    // code 13 has H2, W2.
    const struct {
        const char* what;
        ElbowFlags flags;
        bool joined, section, sameSize;
        int arm, type;
        Members sizes;
    } cases[] = {
        {"no flags, arm 0: code 1", {}, false, false, false, 0, 3,
         {{0, kH2}, {1, kW2}, {2, kH2}, {3, kW2}}},
        {"no flags, arm 0 in a section", {}, false, true, false, 0, 3,
         {{0, kH2}, {1, kW2}, {2, kW2}, {3, kH2}}},
        {"no flags, arm 1: code 4", {}, false, false, false, 1, 3,
         {{0, kH1}, {1, kW1}, {2, kH2}, {3, kW2}}},
        {"joined, arm 2: code 12", {}, true, false, false, 2, 6,
         {{0, kH1}, {1, kW1}, {2, kH1}, {3, kW1}}},
        {"down, joined, arm 2: code 13", {false, true}, true, false, false, 2, 4,
         {{0, kW1}, {1, kH1}, {2, kH2}, {3, kW2}}},
        {"code 13 in a section", {false, true}, true, true, false, 2, 4,
         {{0, kH1}, {1, kW1}, {2, kW2}, {3, kH2}}},
        {"code 13 becomes 14 for a same-size elbow", {false, true}, true, false, true, 2, 4,
         {{0, kW1}, {1, kH1}, {2, kH1}, {3, kW1}}},
        {"up, arm 2: code 12", {true, false}, false, false, false, 2, 6, {{0, kH1}}},
        {"up and down, arm 2: code 3", {true, true}, false, false, false, 2, 4,
         {{0, kW1}, {1, kH1}, {2, kH2}, {3, kW2}}},
        {"up, joined, arm 0: code 11", {true, false}, true, false, false, 0, 3,
         {{0, kH2}, {1, kW2}, {2, kH2}, {3, kW2}}},
        {"up and down, joined, arm 1: code 0", {true, true}, true, false, false, 1, 5,
         {{0, kH1}, {1, kW1}, {2, kH1}, {3, kW1}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        input.options.joinedRoute = c.joined;
        input.options.sectionDrawing = c.section;
        input.options.sameSizeElbow = c.sameSize;
        Keep(duct::CalcInclineElbow(true, 0, c.flags, c.arm, false, input));
        EXPECT_EQ(0, out.result);
        EXPECT_EQ(c.type, out.type);
        ExpectMembers(c.sizes, out.record.data());
        ExpectMembers({{7, 90}, {8, 0}}, out.record.data());
    }
}

TEST_F(ElbowGeometry, InclineRebuildCodesAndAngle)
{
    // While rebuilding, arm 2 gets size codes of its own. Without flags the result is that of code
    // 2 with the ends exchanged: W2, H2 comes first and H1, W1 second. A stored LJD14A is the
    // exception and keeps the normal order.
    input.options.rebuild = {true, 0, 0.0, L"LJD120"};
    Keep(duct::CalcInclineElbow(true, 0, {}, 2, false, input));  // 90002
    ExpectMembers({{0, kW2}, {1, kH2}, {2, kH1}, {3, kW1}}, out.record.data());
    Keep(duct::CalcInclineElbow(true, 0, {true, false}, 2, false, input));  // 91002
    ExpectMembers({{0, kH2}, {1, kW2}, {2, kH2}, {3, kW2}}, out.record.data());
    input.options.rebuild.storedCode = L"LJD14A";  // keeps code 2
    Keep(duct::CalcInclineElbow(true, 0, {}, 2, false, input));
    ExpectMembers({{0, kW1}, {1, kH1}, {2, kH2}, {3, kW2}}, out.record.data());

    // Ends the rebuild so that the angle checks below run on a new elbow.
    input.options.rebuild = {};
    // The elbow turns by what the slope leaves of a right angle: 90 - 30 = 60.
    input.options.slopeAngleDeg = 30.0;
    Keep(duct::CalcInclineElbow(true, 0, {}, 0, false, input));
    EXPECT_EQ(60.0, out.record[7]);
    EXPECT_EQ(25.0, out.record[10]);
    // The slope of 30 is still set, so 75 in place of 60 shows that the palette angle comes first.
    // It reaches the rectangular record in member 7 and that of LJD420 in member 6.
    input.options.paletteElbowAngleDeg = 75.0;
    Keep(duct::CalcInclineElbow(true, 0, {}, 0, false, input));
    EXPECT_EQ(75.0, out.record[7]);
    Keep(duct::CalcInclineElbow(false, 1, {}, 0, false, input));
    EXPECT_EQ(90.0, out.record[2]);  // LJD421 keeps 90
    Keep(duct::CalcInclineElbow(false, 0, {}, 0, false, input));
    EXPECT_EQ(75.0, out.record[6]);
    fake->calls.clear();
    // The choices of arm end at 2; 3 is refused without a dispatch, which is why the list is
    // cleared just before.
    Keep(duct::CalcInclineElbow(true, 0, {}, 3, false, input));
    ExpectNoFitting();
}

TEST_F(ElbowGeometry, FortyFiveElbowNeedsItsNeighboursInLine)
{
    // In line means that the two directions are equal or differ by 180, as 300 and 120 do; a
    // difference of 90 is refused. A refusal here reports a rotation of 0, unlike the plan elbow,
    // which still gives the rotation of its arm.
    const struct {
        const char* what;
        double b, c;
        bool fits;
    } cases[] = {{"same direction", 30.0, 30.0, true},
                 {"opposite directions", 30.0, 210.0, true},
                 {"opposite across zero", 300.0, 120.0, true},
                 {"a turn between them", 30.0, 120.0, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        fake->calls.clear();
        Keep(duct::Calc45Elbow(true, 0, {}, 0, c.b, c.c, input));
        if (!c.fits) {
            ExpectNoFitting();
            EXPECT_EQ(0.0, out.rotationDeg);
            continue;
        }
        EXPECT_EQ(0, out.result);
        EXPECT_EQ(5, out.type);
    }
}

TEST_F(ElbowGeometry, FortyFiveTypesSizeCodesAndTail)
{
    // Type 6 stands for exactly one flag set, type 5 for none or both. The option picks the size
    // code, and the flags shift what it means: option 2 gives code 2 without flags, 1 with the
    // second flag and 3 with both. Codes 2 and 3 yield the same pairs here.
    const struct {
        const char* what;
        ElbowFlags flags;
        int option, type;
        Members sizes;
    } cases[] = {
        {"option 0: code 1", {}, 0, 5, {{0, kH2}, {1, kW2}, {2, kH2}, {3, kW2}}},
        {"no flags, option 1: code 4", {}, 1, 5, {{0, kH1}, {1, kW1}, {2, kH2}, {3, kW2}}},
        {"no flags, option 2: code 2", {}, 2, 5, {{0, kW1}, {1, kH1}, {2, kH2}, {3, kW2}}},
        {"second flag, option 1: code 0", {false, true}, 1, 6,
         {{0, kH1}, {1, kW1}, {2, kH1}, {3, kW1}}},
        {"second flag, option 2: code 1", {false, true}, 2, 6, {{0, kH2}, {1, kW2}}},
        {"first flag: code 0", {true, false}, 2, 6, {{0, kH1}, {2, kH1}}},
        {"both flags, option 2: code 3", {true, true}, 2, 5, {{0, kW1}, {2, kH2}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Set to show that this calculator leaves the palette's elbow code aside: the code below
        // stays LJD120.
        input.options.paletteElbowCode = L"LJD12B";
        Keep(duct::Calc45Elbow(true, 0, c.flags, c.option, 0.0, 0.0, input));
        EXPECT_EQ(c.type, out.type);
        EXPECT_EQ(L"LJD120", out.code);
        ExpectMembers(c.sizes, out.record.data());
        ExpectMembers({{4, 25}, {5, 25}, {7, 45}, {8, 0}, {9, kNotGiven}, {10, 25}, {11, 25},
                       {12, 0}},
                      out.record.data());
    }
    // A slope angle replaces the standard 45 as it stands; it is not taken from 90 as for the
    // incline. The tail also differs from the plan's bus duct elbow at 90: member 4 stays 25 where
    // the plan has 100.
    input.options.slopeAngleDeg = 90.0;
    input.options.busDuctRoute = true;
    input.options.customerRvm = true;
    Keep(duct::Calc45Elbow(true, 0, {}, 0, 0.0, 0.0, input));
    EXPECT_EQ(L"LJD121K", out.code);
    ExpectMembers({{4, 25}, {6, 0}, {7, 90}, {9, 1}, {10, 0}, {12, kNotGiven}},
                  out.record.data());
}

TEST_F(ElbowGeometry, RoundFortyFiveAngle)
{
    // The angle has three sources, tried here from weakest to strongest: 45 when nothing is set,
    // then the inserting angle of 30, and the slope of 20, which wins although the 30 is still
    // there.
    Keep(duct::Calc45Elbow(false, 0, {true, false}, 0, 0.0, 0.0, input));
    EXPECT_EQ(6, out.type);
    ExpectMembers({{0, 300}, {1, 300}, {6, 45}}, out.record.data());
    input.options.insertingElbowAngleDeg = 30.0;
    Keep(duct::Calc45Elbow(false, 0, {}, 0, 0.0, 0.0, input));
    EXPECT_EQ(5, out.type);
    EXPECT_EQ(30.0, out.record[6]);
    input.options.slopeAngleDeg = 20.0;
    Keep(duct::Calc45Elbow(false, 0, {}, 0, 0.0, 0.0, input));
    EXPECT_EQ(20.0, out.record[6]);
}

TEST_F(ElbowGeometry, XYVariantsTable)
{
    // Turn and flag together select type, rotation and view, and the eight views are all
    // different. The rotation is not always a1 + 180: the flagged X right turn from 100 keeps 100,
    // and for the Y variants with a1 at 0 it is 90 for two of the four and 180 for the others.
    const struct {
        const char* what;
        bool y, upDown;
        double a1, a2;
        int material;
        const wchar_t* code;
        const char* generator;
        int type;
        double rotation;
        int view;
    } cases[] = {
        {"X left turn", false, false, 30.0, 300.0, 0, L"LJD420X", "LJD420x", 5, 210.0, 11},
        {"X left turn with the flag", false, true, 30.0, 300.0, 0, L"LJD420X", "LJD420x", 2,
         210.0, 8},
        {"X right turn of 270.4 rounds to 90", false, false, 0.0, 90.4, 0, L"LJD420X",
         "LJD420x", 1, 180.0, 7},
        {"X right turn with the flag", false, true, 100.0, 190.0, 1, L"LJD421X", "LJD421x", 6,
         100.0, 12},
        {"Y left turn", true, false, 0.0, 270.0, 0, L"LJD420Y", "LJD420y", 3, 90.0, 15},
        {"Y left turn with the flag", true, true, 0.0, 270.0, 2, L"LJD421Y", "LJD421y", 2,
         180.0, 14},
        {"Y right turn", true, false, 0.0, 90.0, 0, L"LJD420Y", "LJD420y", 1, 180.0, 13},
        {"Y right turn with the flag", true, true, 0.0, 90.0, 0, L"LJD420Y", "LJD420y", 4, 90.0,
         16},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        fake->calls.clear();
        // Fresh copies in each round, since the calculator takes the arms as variables and the
        // table is constant.
        double a1 = c.a1, a2 = c.a2;
        Keep(duct::CalcXYElbow(false, c.material, c.upDown, c.y, a1, a2, input));
        EXPECT_EQ(0, out.result);
        EXPECT_EQ(c.code, out.code);
        EXPECT_EQ(c.type, out.type);
        EXPECT_EQ(c.rotation, out.rotationDeg);
        EXPECT_EQ(c.view, out.xyView);
        ASSERT_EQ(1u, fake->calls.size());
        EXPECT_EQ(c.generator, fake->calls[0].name);
        // Material 2 is drawn 50 larger, as for the plan elbow, while the caller's record keeps
        // the nominal 300.
        const double drawn = c.material == 2 ? 350.0 : 300.0;
        EXPECT_EQ(drawn, fake->calls[0].record[0]);
        EXPECT_EQ(300.0, out.record[0]);
    }
}

TEST_F(ElbowGeometry, XYVariantsRefused)
{
    // The rows for the fail flag and for material 4 use a valid left turn, so nothing but the flag
    // or the material can cause the refusal. The tolerance is one-sided: from arm 0, a second arm
    // at 90.4 passes as 90 in the table above and 89.4 does not, while 270.4 is refused although
    // it is just as near to 270.
    const struct {
        const char* what;
        bool fail;
        double a2;
        int material;
    } cases[] = {{"the fail flag", true, 270.0, 0},
                 {"a left turn of 90.4", false, 270.4, 0},
                 {"a left turn of 45", false, 225.0, 0},
                 {"a right turn of 269.6 is not one", false, 89.4, 0},
                 {"a straight run", false, 180.0, 0},
                 {"material 4", false, 270.0, 4}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        fake->calls.clear();
        double a1 = 0.0, a2 = c.a2;
        Keep(duct::CalcXYElbow(c.fail, c.material, false, false, a1, a2, input));
        ExpectNoFitting();
    }
}

}  // namespace
}  // namespace tarvo::testing
