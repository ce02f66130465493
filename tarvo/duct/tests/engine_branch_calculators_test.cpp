// The tees and crosses through the engine's calculator seam: the writers' arguments reach the
// calculators as their options, the engine's sizes are read, and what comes back (code, type,
// caller's record, rotation) is what the recording generators were handed.
#include "engine_calculator_fixture.h"
#include "fake_dispatch_checks.h"
#include "tarvo/duct/fitting/engine_fitting_calculator.h"
#include "tarvo/duct/fitting/fitting_calc_contract.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace tarvo::testing {
namespace {

using duct::FittingGeometry;
using tarvo_test::DuctGeneratorName;
using tarvo_test::ExpectMembers;
using tarvo_test::MemberValues;

using duct::kNotGiven;

// What one call is expected to answer: no code means no fitting and no dispatch.
struct Expected {
    // A row that writes its Expected as {} gets a null code here, which Check takes as a refusal;
    // the other fields are then not looked at.
    const wchar_t* code;
    int type;
    // Compared with the geometry's double-line angle, in degrees.
    double rotationDeg;
    // Pairs of an index into the sizes and its value. A row lists just the indices it is about,
    // and an empty list leaves the sizes unchecked.
    MemberValues members;  // of the caller's record
};

// Shares one geometry and one recording fake between the rows of a test. Check wants exactly one
// recorded call, or none, so each row has to call Clear before it calculates.
class EngineBranchCalculators : public tarvo_test::EngineCalculatorTest {
protected:
    // Every test works from these sizes. The first and second sets differ in each value, so a
    // result shows which side of the fitting it was read from: a 300 diameter is the main duct, a
    // 200 one the branch.
    void SetUp() override
    {
        EngineCalculatorTest::SetUp();
        // 400 x 300 (D 300) before the fitting, 250 x 200 (D 200) after it.
        SetSizes(400.0, 300.0, 300.0, 250.0, 200.0, 200.0);
    }
    // The answer matches expected, and a fitting was dispatched exactly once in its type.
    void Check(const Expected& expected)
    {
        // A refusal must leave no groups and reach no generator. The early return is needed
        // because there is no recorded call to index below.
        if (expected.code == nullptr) {
            EXPECT_EQ(duct::kArmsRejected, geometry.result);
            EXPECT_EQ(duct::kNoFitting, geometry.type);
            EXPECT_EQ(nullptr, geometry.groups);
            EXPECT_TRUE(fake->calls.empty());
            return;
        }
        EXPECT_EQ(0, geometry.result);
        EXPECT_EQ(expected.code, geometry.code);
        EXPECT_EQ(expected.type, geometry.type);
        EXPECT_DOUBLE_EQ(expected.rotationDeg, geometry.doubleLineAngleDeg);
        ExpectMembers(geometry.sizes, expected.members);
        EXPECT_NE(nullptr, geometry.groups);
        // Has to be an ASSERT, as the next lines index the first call. It leaves only this helper,
        // so the calling test goes on to its next statement.
        ASSERT_EQ(1u, fake->calls.size());
        EXPECT_EQ(DuctGeneratorName(expected.code), fake->calls[0].name);
        EXPECT_EQ(expected.type, fake->calls[0].type);
    }
};

TEST_F(EngineBranchCalculators, TeesFollowTheClassificationAndCodeRules)
{
    struct Case {
        const char* name;
        int shape, split, material;
        // Directions of the three arms in degrees, in the order they are handed over; the branch
        // may be the second or the third.
        double arms[3];
        int roundBranch, teeKind, teeStyle;
        Expected expected;
    };
    // The lateral rows read their angle from the nearer run arm: a branch at 135 with the run at 0
    // and 180 gives 180 - 135 = 45. The pair at 180.004 and 180.006 brackets the right-angle
    // tolerance, and the accepted one still reports exactly 90. With the split flag, the tee kind
    // and the branch angle decide together: kind 2 gives LJD150 at 90 degrees but LJD140 at 45.
    const std::vector<Case> cases = {
        {"a round right-angle tee lays its first arm along 180",
         0, 0, 0, {0.0, 90.0, 180.0}, 0, 0, 0,
         {L"LJD440", 1, 180.0, {{0, 300.0}, {1, 200.0}, {5, 25.0}, {6, 25.0}, {7, 90.0},
                                {8, 300.0}}}},
        {"a gap 0.004 off 180 is still a right angle", 0, 0, 0, {0.0, 90.0, 180.004}, 0, 0, 0,
         {L"LJD440", 1, 180.0, {{7, 90.0}}}},
        {"a gap 0.006 off 180 is none", 0, 0, 0, {0.0, 90.0, 180.006}, 0, 0, 0, {}},
        {"a round lateral at 45", 0, 0, 0, {0.0, 135.0, 180.0}, 0, 0, 0,
         {L"LJD440", 1, 180.0, {{5, 30.0}, {6, 30.0}, {7, 45.0}}}},
        {"a direct rectangular tee has no lateral", 1, 0, 0, {0.0, 135.0, 180.0}, 0, 0, 0, {}},
        {"the split flag makes the lateral a split tee", 1, 1, 0, {0.0, 135.0, 180.0}, 0, 0, 0,
         {L"LJD140", 1, 180.0,
          {{0, 400.0}, {1, 300.0}, {4, 250.0}, {5, 200.0}, {6, kNotGiven}, {11, 45.0}}}},
        {"tee kind 2 at a right angle is LJD150 based on its branch", 1, 1, 0,
         {0.0, 90.0, 180.0}, 0, 2, 0,
         {L"LJD150", 1, 270.0,
          {{6, kNotGiven}, {7, kNotGiven}, {8, kNotGiven}, {11, 90.0}, {12, 90.0}, {15, 0.0}}}},
        {"tee kind 2 on a lateral stays LJD140", 1, 1, 0, {0.0, 135.0, 180.0}, 0, 2, 0,
         {L"LJD140", 1, 180.0, {{11, 45.0}}}},
        {"tee kind 0 splits to side 2 from the far run end", 1, 1, 0, {0.0, 90.0, 180.0}, 0, 0,
         0, {L"LJD140", 2, 0.0, {{11, 90.0}}}},
        {"a direct tee whose third arm is the branch takes the second size there", 1, 0, 0,
         {0.0, 180.0, 90.0}, 0, 0, 0,
         {L"LJD141", 1, 180.0,
          {{0, 400.0}, {1, 300.0}, {2, 250.0}, {3, 200.0}, {4, -50.0}, {7, 400.0}, {8, 300.0},
           {11, 225.0}, {12, 25.0}}}},
        {"tee kind 1 shifts the direct branch by 75", 1, 0, 0, {0.0, 180.0, 90.0}, 0, 1, 0,
         {L"LJD141", 1, 180.0, {{9, 75.0}}}},
        {"a round branch on a rectangular duct", 1, 0, 0, {0.0, 90.0, 180.0}, 1, 0, 0,
         {L"LJD461", 1, 180.0,
          {{0, 400.0}, {1, 200.0}, {2, 25.0}, {3, 300.0}, {5, 400.0}, {6, 300.0}}}},
        {"the round style-1 tee takes the main duct outside a rebuild", 0, 0, 0,
         {0.0, 90.0, 180.0}, 0, 0, 1, {L"LJD461", 1, 180.0, {{0, 300.0}, {1, 200.0}, {2, 25.0}}}},
        {"material 4 is refused", 0, 0, 4, {0.0, 90.0, 180.0}, 0, 0, 0, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Clear();
        // Copies, because the calculator writes the arms back and the row is const.
        double a1 = c.arms[0], a2 = c.arms[1], a3 = c.arms[2];
        duct::CurrentFittingCalculator().CalcTeeGeometry(c.shape, c.split, c.material, 1, a1, a2,
                                                         a3, c.roundBranch, c.teeKind, c.teeStyle,
                                                         geometry);
        Check(c.expected);
        // For tees the view number repeats the type. After a refusal it is left unchecked.
        if (c.expected.code != nullptr) {
            EXPECT_EQ(c.expected.type, geometry.vsNo);
        }
    }
}

TEST_F(EngineBranchCalculators, TeeArmsComeBackRoundedAndMaterialTwoEnlargesOnlyTheDrawnCopy)
{
    // Both run arms are 0.0004 off a whole degree, so the exact comparisons below hold only if the
    // rounded values are written back to the caller.
    double a1 = 0.0004, a2 = 90.0, a3 = 179.9996;
    duct::CurrentFittingCalculator().CalcTeeGeometry(0, 0, duct::kInsulatedMaterial, 1, a1, a2,
                                                     a3, 0, 0, 0, geometry);
    EXPECT_EQ(0.0, a1);
    EXPECT_EQ(180.0, a3);
    // The caller's record must still hold the plain diameters 300 and 200 after the call.
    Check({L"LJD440", 1, 180.0, {{0, 300.0}, {1, 200.0}, {8, 300.0}}});
    // The generator was handed sizes 50 larger: 300 becomes 350 and 200 becomes 250. Enlarging the
    // caller's record as well would make the check above fail.
    EXPECT_EQ(350.0, fake->calls[0].record[0]);
    EXPECT_EQ(250.0, fake->calls[0].record[1]);
    EXPECT_EQ(350.0, fake->calls[0].record[8]);
}

TEST_F(EngineBranchCalculators, CrossesAreRoundRightAnglesWithinTheTolerance)
{
    struct Case {
        const char* name;
        int shape, material;
        double arms[4];
        Expected expected;
    };
    // The rotation is the first arm turned by 180: 30 gives 210, and 0 gives 180. The arms at
    // 90.004 and 90.006 lie on either side of the tolerance, as in the tee rows.
    const std::vector<Case> cases = {
        {"four arms at 90", 0, 0, {30.0, 120.0, 210.0, 300.0},
         {L"LJD470", 1, 210.0, {{0, 300.0}, {1, 300.0}, {2, 25.0}, {3, 25.0}, {8, 300.0},
                                {9, 300.0}}}},
        {"an arm 0.004 off", 0, 0, {0.0, 90.004, 180.0, 270.0}, {L"LJD470", 1, 180.0, {}}},
        {"an arm 0.006 off", 0, 0, {0.0, 90.006, 180.0, 270.0}, {}},
        {"a rectangular cross is refused", 1, 0, {0.0, 90.0, 180.0, 270.0}, {}},
        {"material 1 is refused", 0, 1, {0.0, 90.0, 180.0, 270.0}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Clear();
        // The call gets a copy of the arms, so the row stays as written whatever happens to them.
        double a[4] = {c.arms[0], c.arms[1], c.arms[2], c.arms[3]};
        duct::CurrentFittingCalculator().CalcCrossGeometry(c.shape, 0, c.material, a[0], a[1],
                                                           a[2], a[3], geometry);
        Check(c.expected);
    }
}

TEST_F(EngineBranchCalculators, XTeesAreExactRightAnglesOfRoundDucts)
{
    struct Case {
        const char* name;
        int shape, material, teeStyle;
        double arms[3];
        Expected expected;
        // Kept apart from the type because the two differ here: style 0 answers type 1 with view
        // 7, style 1 answers type 6 with view 8.
        int view;
    };
    // A branch at 90.004 is refused here, although the plain tee accepts a gap that is 0.004 off.
    // Style 1 takes the first arm's 10 degrees as its rotation unchanged, while style 0 with its
    // first arm at 0 answers 180.
    const std::vector<Case> cases = {
        {"style 0 in plan", 0, 0, 0, {0.0, 90.0, 180.0},
         {L"LJD440X", 1, 180.0, {{0, 300.0}, {1, 200.0}, {7, 90.0}, {8, 300.0}}}, 7},
        {"style 1 of the first configuration turns by a1", 0, 0, 1, {10.0, 100.0, 190.0},
         {L"LJD440X", 6, 10.0, {}}, 8},
        {"no tolerance", 0, 0, 0, {0.0, 90.004, 180.0}, {}, 0},
        {"a 45-degree lateral is refused", 0, 0, 0, {0.0, 135.0, 180.0}, {}, 0},
        {"the fail flag of a rectangular duct", 1, 0, 0, {0.0, 90.0, 180.0}, {}, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Clear();
        duct::CurrentFittingCalculator().CalcXTeeGeometry(c.shape, 0, c.material, c.teeStyle, 0,
                                                          c.arms[0], c.arms[1], c.arms[2], 0,
                                                          geometry);
        Check(c.expected);
        // Not the type, as it is for plain tees, but the row's own view number.
        if (c.expected.code != nullptr) {
            EXPECT_EQ(c.view, geometry.vsNo);
        }
    }
}

TEST_F(EngineBranchCalculators, RiserTeesTakeTheirWayAndHandBothFlagsToTheInclineElbow)
{
    struct Case {
        const char* name;
        // Selects which of the two calculator methods is called; it is not passed on as an
        // argument.
        bool down;
        // In these rows upDown is 0 for a down tee and 1 for an up tee. The other two pairings
        // lead to the incline elbow and are tested after the loop.
        int shape, split, material, upDown, roundBranch, teeKind, roundStyle;
        Expected expected;
    };
    // Round tees, and the direct rectangular one, are drawn in a side view: 5 for down, 6 for up.
    // The split tees answer a plan type instead, 2 for kind 1 and 1 for kind 2, and carry their
    // direction in the rotation.
    const std::vector<Case> cases = {
        {"a round down tee in side view 5", true, 0, 0, 0, 0, 0, 0, 0,
         {L"LJD440", 5, 0.0, {{0, 300.0}, {1, 200.0}, {7, 90.0}, {8, 300.0}}}},
        {"an up tee with the first flag in side view 6", false, 0, 0, 0, 1, 0, 0, 0,
         {L"LJD440", 6, 0.0, {}}},
        {"the round style 1 draws LJD461", true, 0, 0, 0, 0, 0, 0, 1,
         {L"LJD461", 5, 0.0, {{0, 300.0}, {1, 200.0}, {3, 400.0}}}},
        {"a direct rectangular riser tee", true, 1, 0, 0, 0, 0, 1, 0,
         {L"LJD141", 5, 0.0,
          {{0, 400.0}, {1, 300.0}, {2, 250.0}, {3, 200.0}, {7, 400.0}, {8, 300.0}, {9, 75.0},
           {11, 150.0}}}},
        {"a split tee of kind 1 lies in plan on side 2 turned 180", true, 1, 1, 0, 0, 0, 1, 0,
         {L"LJD140", 2, 180.0, {{11, 90.0}}}},
        {"a split tee of kind 2 is LJD150 turned 90", false, 1, 1, 0, 1, 0, 2, 0,
         {L"LJD150", 1, 90.0, {{11, 90.0}}}},
        {"a rectangular riser tee of material 1 is refused", true, 1, 0, 1, 0, 0, 0, 0, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Clear();
        // No row expects a rotation of -1, so finding it afterwards proves that a refused call
        // left the caller's angle alone.
        double angle = -1.0;
        int roundStyle = c.roundStyle;
        duct::FittingCalculator& calculator = duct::CurrentFittingCalculator();
        if (c.down)
            calculator.CalcRiserDownTeeGeometry(c.shape, c.split, c.material, c.upDown, angle,
                                                c.roundBranch, c.teeKind, 0, roundStyle, geometry);
        else
            calculator.CalcRiserUpTeeGeometry(c.shape, c.split, c.material, c.upDown, angle,
                                              c.roundBranch, c.teeKind, 0, roundStyle, geometry);
        Check(c.expected);
        // The rotation reaches the caller's angle only when a fitting was chosen.
        EXPECT_EQ(c.expected.code != nullptr ? c.expected.rotationDeg : -1.0, angle);
    }

    // Both flags set (down with the first flag), or both clear (up without it): the incline
    // elbow is drawn and its groups come back, but the result says no tee.
    for (const bool down : {true, false}) {
        SCOPED_TRACE(down ? "down with the first flag" : "up without it");
        Clear();
        double angle = 0.0;
        int roundStyle = 0;
        if (down)
            duct::CurrentFittingCalculator().CalcRiserDownTeeGeometry(0, 0, 0, 1, angle, 0, 0, 0,
                                                                      roundStyle, geometry);
        else
            duct::CurrentFittingCalculator().CalcRiserUpTeeGeometry(0, 0, 0, 0, angle, 0, 0, 0,
                                                                    roundStyle, geometry);
        // Check cannot be used here: its refusal branch wants no groups and no recorded call, and
        // this answer has both along with the refusal. Code that reads only the result would miss
        // the drawn elbow.
        EXPECT_EQ(duct::kArmsRejected, geometry.result);
        EXPECT_EQ(L"LJD420", geometry.code);
        // The direction is still told apart, by type 4 for down and 3 for up.
        EXPECT_EQ(down ? 4 : 3, geometry.type);
        EXPECT_EQ(200.0, geometry.sizes[0]);  // the second diameter
        EXPECT_NE(nullptr, geometry.groups);
        ASSERT_EQ(1u, fake->calls.size());
        EXPECT_EQ(DuctGeneratorName(L"LJD420"), fake->calls[0].name);
    }
}

TEST_F(EngineBranchCalculators, RouteTeesAnswerTheirSideAsTheFittingKind)
{
    struct Case {
        const char* name;
        // sideIn is the side the caller already has. It matters to the split tees of kind 3: 4 is
        // kept, and 0 gives no tee.
        int shape, split, material, teeKind, sideIn;
        double routeAngleDeg;
        const wchar_t* code;
        // The side expected back, 0 when there is no tee.
        int side;
        MemberValues members;
    };
    // Across the route at 90 degrees a direct tee swaps width and height, so 400 x 300 becomes 300
    // x 400 and 250 x 200 becomes 200 x 250. Kinds 1 and 3 shift its branch by the same 75 in
    // opposite directions. For round ducts material 0 keeps 300 for the branch, while material 1
    // takes the smaller of 300 and 200.
    const std::vector<Case> cases = {
        {"a direct tee across a route at 90 turns the sizes", 1, 0, 0, 1, 0, 90.0, L"LJD141", 3,
         {{0, 300.0}, {1, 400.0}, {2, 200.0}, {3, 250.0}, {7, 350.0}, {8, 400.0}, {9, 75.0},
          {11, 150.0}, {12, 25.0}}},
        {"a direct tee along the route", 1, 0, 0, 3, 0, 0.0, L"LJD141", 3,
         {{0, 400.0}, {1, 300.0}, {2, 250.0}, {3, 200.0}, {9, -75.0}}},
        {"a split tee of kind 1 lies on side 4", 1, 1, 0, 1, 0, 180.0, L"LJD140", 4,
         {{0, 400.0}, {1, 300.0}, {2, 200.0}, {3, 250.0}, {4, 400.0}, {5, 300.0},
          {6, kNotGiven}, {11, 90.0}}},
        {"a split tee of kind 3 keeps the caller's side", 1, 1, 0, 3, 4, 0.0, L"LJD140", 4, {}},
        {"round material 0 keeps the main diameter", 0, 0, 0, 1, 0, 0.0, L"LJD440", 3,
         {{0, 300.0}, {1, 300.0}, {7, 90.0}, {8, 300.0}}},
        {"round material 1 takes the smaller diameter", 0, 0, 1, 1, 0, 0.0, L"LJD440", 3,
         {{1, 200.0}}},
        {"a split tee of kind 3 without a side is none", 1, 1, 0, 3, 0, 0.0, nullptr, 0, {}},
        {"rectangular material 2 is none", 1, 0, 2, 1, 0, 0.0, nullptr, 0, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Clear();
        // The result field is also an input here: it carries the caller's side in and the answer
        // out. It is set after Clear so that the call sees this row's value.
        geometry.result = c.sideIn;
        double angle = c.routeAngleDeg;
        duct::CurrentFittingCalculator().CalcRouteTeeGeometry(c.shape, c.split, c.material,
                                                              c.teeKind, angle, geometry);
        // The meaning of 0 is reversed from the other calculators: here it says no tee, whereas
        // there it says success.
        EXPECT_EQ(c.side, geometry.result);
        EXPECT_EQ(c.side, geometry.type);
        // Leaves before the checks that need a recorded call, since a row without a code must not
        // have made one.
        if (c.code == nullptr) {
            EXPECT_TRUE(fake->calls.empty());
            EXPECT_EQ(nullptr, geometry.groups);
            continue;
        }
        EXPECT_EQ(c.code, geometry.code);
        ExpectMembers(geometry.sizes, c.members);
        // Stands in the test body itself, so a wrong count ends the whole test and the remaining
        // rows do not run.
        ASSERT_EQ(1u, fake->calls.size());
        EXPECT_EQ(DuctGeneratorName(c.code), fake->calls[0].name);
        // The generator is handed the side as its type, so the drawing and the answer agree.
        EXPECT_EQ(c.side, fake->calls[0].type);
    }
}

}  // namespace
}  // namespace tarvo::testing
