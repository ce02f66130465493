// The reducer, offset, transition and route joint through the engine's calculator seam: the
// writers' arguments reach the calculators as their options, the reversal flag comes back, and
// the caller's record and the dispatched generator are what the rules give.
#include "engine_calculator_fixture.h"
#include "fake_dispatch_checks.h"
#include "tarvo/duct/fitting/engine_fitting_calculator.h"
#include "tarvo/duct/fitting/fitting_calc_contract.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace tarvo::testing {
namespace {

using duct::FittingGeometry;
using tarvo_test::DuctGeneratorName;
using tarvo_test::ExpectMembers;
using tarvo_test::MemberValues;

// The cases ask for one fitting at a time and hand the outcome to ExpectDrawn or ExpectRefused.
// Both look at the whole recorder and not just at the last call, so a case that asks several
// questions must call Clear before each one.
class EngineStraightCalculators : public tarvo_test::EngineCalculatorTest {
protected:
    void SetUp() override
    {
        // The base set-up comes first, as its process reset would clear the sizes.
        EngineCalculatorTest::SetUp();
        // 400 x 300 (D 300) before the fitting, 300 x 250 (D 200) after it.
        SetSizes(400.0, 300.0, 300.0, 300.0, 250.0, 200.0);
    }
    // Drawn as code in type 1, the caller's record holding members.
    void ExpectDrawn(const wchar_t* code, const MemberValues& members)
    {
        EXPECT_EQ(0, geometry.result);
        EXPECT_EQ(code, geometry.code);
        EXPECT_EQ(1, geometry.type);
        EXPECT_EQ(1, geometry.vsNo);
        EXPECT_EQ(0.0, geometry.doubleLineAngleDeg);
        // Only the members a row lists are compared, which lets a row name just the value it is
        // about.
        ExpectMembers(geometry.sizes, members);
        EXPECT_NE(nullptr, geometry.groups);
        // Stops this helper before calls[0] is read from an empty list; the calling test itself
        // goes on.
        ASSERT_EQ(1u, fake->calls.size());
        EXPECT_EQ(DuctGeneratorName(code), fake->calls[0].name);
        EXPECT_EQ(1, fake->calls[0].type);
    }
    void ExpectRefused()
    {
        EXPECT_EQ(duct::kArmsRejected, geometry.result);
        EXPECT_EQ(duct::kNoFitting, geometry.type);
        EXPECT_EQ(nullptr, geometry.groups);
        // The refusal must come from the calculator's own rules, before the dispatch. A generator
        // that refused would have left a recorded call.
        EXPECT_TRUE(fake->calls.empty());
    }
};

TEST_F(EngineStraightCalculators, ReducersTakeAlignmentExplicitSizesAndReverse)
{
    struct Case {
        const char* name;
        int shape, material, alignment, explicitMode;
        double givenLength, givenOffset;
        const wchar_t* code;  // null: refused
        int reversed;
        MemberValues members;
    };
    // The narrower end is put first, so 400 x 300 to 300 x 250 is recorded as 300, 250, 400, 300
    // and flagged as reversed. The offset in member 4 is half the difference in width, (400 - 300)
    // / 2 = 50, negative on alignment 2 and 0 when centred. Explicit mode 2 replaces it by the
    // given 30, and the length of 450 in member 5 by the given 600.
    const std::vector<Case> cases = {
        {"400 to 300 is reversed, narrower end first, S2 50 on alignment 1", 1, 0, 1, 0, 0.0,
         0.0, L"LJD110", 1,
         {{0, 300.0}, {1, 250.0}, {2, 400.0}, {3, 300.0}, {4, 50.0}, {5, 450.0}, {6, 25.0},
          {7, 25.0}, {8, 25.0}, {9, 25.0}, {10, 25.0}}},
        {"alignment 2 negates the offset", 1, 3, 2, 0, 0.0, 0.0, L"LJD110", 1, {{4, -50.0}}},
        {"centred", 1, 0, 0, 0, 0.0, 0.0, L"LJD110", 1, {{4, 0.0}}},
        {"the explicit mode takes the given offset and length", 1, 0, 1, 2, 600.0, 30.0,
         L"LJD110", 1, {{4, 30.0}, {5, 600.0}}},
        {"round 300 to 200", 0, 0, 0, 0, 0.0, 0.0, L"LJD410", 1,
         {{0, 300.0}, {1, 200.0}, {2, 95.0}, {7, 235.0}}},
        {"rectangular material 1 is refused", 1, 1, 1, 0, 0.0, 0.0, nullptr, 1, {}},
        {"round material 4 is refused", 0, 4, 0, 0, 0.0, 0.0, nullptr, 1, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Clear();
        int reve = 0;
        duct::CurrentFittingCalculator().CalcHopperGeometry(c.shape, reve, c.material, c.alignment,
                                                            c.explicitMode, c.givenLength,
                                                            c.givenOffset, geometry);
        // Checked for refused rows too: here the flag comes back as 1 even when the material is
        // refused, unlike in the offset's refusals below.
        EXPECT_EQ(c.reversed, reve);
        if (c.code == nullptr)
            ExpectRefused();
        else
            ExpectDrawn(c.code, c.members);
    }

    // Equal diameters have no reducer, and the flag comes back clear.
    Clear();
    // Only the diameters are made equal, 300 on both sides; the widths still differ, but a round
    // fitting doesn't depend on them.
    DuctCore_SetSizeSetB(300.0, 250.0, 300.0);
    // Starts at 1 so that the 0 below proves that the call cleared it.
    int reve = 1;
    duct::CurrentFittingCalculator().CalcHopperGeometry(0, reve, 0, 0, 0, 0.0, 0.0, geometry);
    EXPECT_EQ(0, reve);
    ExpectRefused();
}

TEST_F(EngineStraightCalculators, OffsetsAcceptOnlyMaterialsZeroAndThree)
{
    // When bothSecond is set, both ends take the size after the fitting, 300 x 250 here, so there
    // is no narrower end to put first and the flag stays 0.
    struct Case {
        const char* name;
        int shape, material, bothSecond;
        const wchar_t* code;
        int reversed;
        MemberValues members;
    };
    // The round offset gives the code and the members 95 and 235 of the round reducer in the test
    // above, so a change to that reducer has to be made in both tables.
    const std::vector<Case> cases = {
        {"a rectangular offset, narrower end first", 1, 0, 0, L"LJD11E", 1,
         {{0, 300.0}, {1, 250.0}, {2, 400.0}, {3, 300.0}, {6, duct::kNotGiven},
          {7, duct::kNotGiven}, {8, 900.0}, {11, 25.0}, {12, 25.0}}},
        {"both ends of the second size are not reversed", 1, 3, 1, L"LJD11E", 0,
         {{0, 300.0}, {1, 250.0}, {2, 300.0}, {3, 250.0}}},
        {"a round offset is a round reducer", 0, 0, 0, L"LJD410", 1, {{2, 95.0}, {7, 235.0}}},
        {"round material 1 is refused", 0, 1, 0, nullptr, 0, {}},
        {"rectangular material 2 is refused", 1, 2, 0, nullptr, 0, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Clear();
        int reve = 0;
        duct::CurrentFittingCalculator().CalcSModelGeometry(c.shape, reve, c.material,
                                                            c.bothSecond, geometry);
        EXPECT_EQ(c.reversed, reve);
        if (c.code == nullptr)
            ExpectRefused();
        else
            ExpectDrawn(c.code, c.members);
    }
}

TEST_F(EngineStraightCalculators, TransitionsShiftByTheAlignment)
{
    // A round end of 200 before a 400 x 300 rectangle, or a 400 x 300 rectangle before 200.
    DuctCore_SetSizeSetA(400.0, 300.0, 200.0);
    // Both size sets are the same, so each row finds the rectangle and the diameter of 200
    // whichever end is round.
    DuctCore_SetSizeSetB(400.0, 300.0, 200.0);
    struct Case {
        const char* name;
        int roundBefore, fromRoundSide, alignment;
        const wchar_t* code;
        MemberValues members;
    };
    // The shift is half of width less diameter, (400 - 200) / 2 = 100. With the round end first it
    // is in member 3, positive on alignment 1 and negative on 2. With the round end last it is in
    // member 4 with the signs the other way round.
    const std::vector<Case> cases = {
        {"round first, alignment 1", 1, 0, 1, L"LJD411",
         {{0, 200.0}, {1, 400.0}, {2, 300.0}, {3, 100.0}, {5, 200.0}}},
        {"round first, alignment 2", 1, 0, 2, L"LJD411", {{3, -100.0}}},
        {"round first, centred", 1, 0, 0, L"LJD411", {{3, 0.0}}},
        {"round last, alignment 1", 0, 0, 1, L"LJD111",
         {{0, 400.0}, {1, 300.0}, {2, 200.0}, {3, 175.0}, {4, -100.0}, {6, 25.0}, {8, 25.0}}},
        {"round last seen from the round side", 0, 1, 2, L"LJD111",
         {{0, 400.0}, {4, 100.0}, {9, -100.0}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Clear();
        // The two trailing options are not read.
        duct::CurrentFittingCalculator().CalcSquareCircleGeometry(
            c.roundBefore, c.fromRoundSide, c.alignment, 3, 3, geometry);
        ExpectDrawn(c.code, c.members);
    }
}

TEST_F(EngineStraightCalculators, TheRouteJointFillsItsRecordButAlwaysAnswersMinusOne)
{
    duct::CurrentFittingCalculator().CalcRouteJointGeometry(0, 0, geometry);
    // The result can't tell success from failure for the joint, since the filled record and the
    // failures below share it; the code, empty or not, does.
    EXPECT_EQ(duct::kArmsRejected, geometry.result);
    EXPECT_EQ(1, geometry.type);
    EXPECT_EQ(1, geometry.vsNo);
    EXPECT_EQ(L"RTTORTM1", geometry.code);
    // Both ends take the diameter after the fitting, 200, and not the 300 before it.
    EXPECT_EQ(200.0, geometry.sizes[0]);
    EXPECT_EQ(200.0, geometry.sizes[1]);
    EXPECT_EQ(30.0, geometry.sizes[2]);
    EXPECT_EQ(nullptr, geometry.groups);
    EXPECT_TRUE(fake->calls.empty());

    // The fail flag and an unknown material leave the record empty.
    for (const auto& [fail, material] : {std::pair{1, 0}, std::pair{0, 4}}) {
        SCOPED_TRACE(fail != 0 ? "fail flag" : "material 4");
        // Empties the record the successful call filled, so that an empty code afterwards means
        // this call wrote none.
        Clear();
        duct::CurrentFittingCalculator().CalcRouteJointGeometry(fail, material, geometry);
        EXPECT_EQ(duct::kArmsRejected, geometry.result);
        EXPECT_TRUE(geometry.code.empty());
        EXPECT_EQ(0.0, geometry.sizes[0]);
        EXPECT_TRUE(fake->calls.empty());
    }
}

}  // namespace
}  // namespace tarvo::testing
