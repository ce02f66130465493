// The riser, route, cross and X-variant tee calculators with the recording fake generators: code,
// side, members, rotation and what each dispatched.
#include "tarvo/duct/fitting/tee_variants.h"

#include "tee_calc_fixture.h"
#include "tarvo/duct/fitting/fitting_shares.h"

#include <gtest/gtest.h>

#include <string>

namespace tarvo::testing {
namespace {

using duct::RiserTeeFlags;
using duct::TeeOptions;
using tarvo_test::FakeFittingGenerators;
using tarvo_test::RectangularTee;

// Adds nothing to TeeCalcTest, which supplies input, out, fake and Reset(). The tests compare
// fake->calls.size() with exact counts, so a new case needs a Reset() before its call or the calls
// of the case before it are counted too.
class TeeVariants : public tarvo_test::TeeCalcTest {};

TEST_F(TeeVariants, RiserTeeHandsOverToTheInclinedElbow)
{
    // Equal flags, both set or both clear, pick neither riser direction. The call then answers -1
    // and yet draws: one LJD420 is dispatched and its groups are handed out, so -1 from
    // CalcRiserTee does not mean that nothing was made.
    for (const bool both : {true, false}) {
        SCOPED_TRACE(both);
        Reset();
        EXPECT_EQ(-1, duct::CalcRiserTee(input, TeeOptions{}, {both, both}, 0, out));
        ASSERT_EQ(1u, fake->calls.size());
        EXPECT_EQ("LJD420", fake->calls[0].name);
        // The inclined elbow takes the second diameter.
        EXPECT_EQ(200.0, fake->calls[0].record[0]);
        EXPECT_NE(nullptr, out.groups);
    }
}

TEST_F(TeeVariants, RiserTeeTable)
{
    TeeOptions roundBranch = RectangularTee(0);
    roundBranch.roundBranch = true;
    // Round tees get their side from the flags, {true, false} giving 6 and {false, true} giving 5.
    // Split tees in plan get 1 or 2 instead, and the kind 1 tee goes from side 2 to side 6 when
    // the section flag is set, keeping its code and rotation.
    const struct {
        const char* what;
        TeeOptions tee;
        RiserTeeFlags flags;
        int roundStyle;
        bool section;
        int material;
        int result, side;
        const wchar_t* code;
        double rotation;
    } cases[] = {
        {"round up", TeeOptions{}, {true, false}, 0, false, 0, 0, 6, L"LJD440", 0},
        {"round down", TeeOptions{}, {false, true}, 0, false, 0, 0, 5, L"LJD440", 0},
        {"round styled", TeeOptions{}, {false, true}, 1, false, 0, 0, 5, L"LJD461", 0},
        {"direct", RectangularTee(0), {true, false}, 0, false, 0, 0, 6, L"LJD141", 0},
        {"round branch", roundBranch, {true, false}, 0, false, 0, 0, 6, L"LJD461", 0},
        {"split kind 0 plan", RectangularTee(1, 0), {true, false}, 0, false, 0, 0, 1, L"LJD140", 0},
        {"split kind 1 plan", RectangularTee(1, 1), {true, false}, 0, false, 0, 0, 2, L"LJD140", 180},
        {"split kind 1 section", RectangularTee(1, 1), {true, false}, 0, true, 0, 0, 6, L"LJD140", 180},
        {"split kind 2 plan", RectangularTee(1, 2), {false, true}, 0, false, 0, 0, 1, L"LJD150", 90},
        {"rectangular material 1", RectangularTee(0), {true, false}, 0, false, 1, -1, 0, L"", 0},
        {"round material 4", TeeOptions{}, {true, false}, 0, false, 4, -1, 0, L"", 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Reset();
        input.options.sectionDrawing = c.section;
        TeeOptions tee = c.tee;
        tee.material = c.material;
        EXPECT_EQ(c.result, duct::CalcRiserTee(input, tee, c.flags, c.roundStyle, out));
        EXPECT_EQ(c.side, out.type);
        EXPECT_EQ(c.code, out.code);
        EXPECT_EQ(c.rotation, out.rotationDeg);
        // A refused material must be turned away before the dispatch: with -1 no generator has
        // been called.
        EXPECT_EQ(c.result == 0 ? 1u : 0u, fake->calls.size());
    }
}

TEST_F(TeeVariants, RiserTeeMembers)
{
    ASSERT_EQ(0, duct::CalcRiserTee(input, TeeOptions{}, {false, true}, 1, out));
    const double styled[] = {300, 200, 25, 400, 0, 300, 400};
    for (int i = 0; i < 7; ++i)
        EXPECT_EQ(styled[i], out.record[i]) << i;

    Reset();
    ASSERT_EQ(0, duct::CalcRiserTee(input, RectangularTee(0, 1), {true, false}, 0, out));
    // Member 9 is the branch offset: with kind 1 it equals half the width difference, (400 - 250)
    // / 2 = 75. Member 11 equals half of 300.
    const double direct[] = {400, 300, 250, 200, 0, 0, 0, 400, 300, 75, 0, 150, 25};
    for (int i = 0; i < 13; ++i)
        EXPECT_EQ(direct[i], out.record[i]) << i;

    Reset();
    input.options.rebuild.active = true;
    // Rebuilding from a stored LJD141 gives 300 x 400 in the first two members instead of the 400
    // x 300 above, and the stored offset 33 replaces the computed 75. The recorded piece of 500 x
    // 250 does not show in these members; the round step below reads it.
    input.options.rebuild.storedCode = L"LJD141";
    TeeOptions rebuilt = RectangularTee(0, 1);
    rebuilt.rebuild.storedBranchOffset = 33.0;
    rebuilt.rebuild.pieces[0] = {500, 250, 2125};
    ASSERT_EQ(0, duct::CalcRiserTee(input, rebuilt, {true, false}, 0, out));
    EXPECT_EQ(300.0, out.record[0]);
    EXPECT_EQ(400.0, out.record[1]);
    EXPECT_EQ(33.0, out.record[9]);

    // The round-styled riser tee rebuilt from a stored 30203 takes the first recorded piece.
    Reset();
    rebuilt.rectangular = false;
    rebuilt.rebuild.storedFittingKind = 30203;
    ASSERT_EQ(0, duct::CalcRiserTee(input, rebuilt, {false, true}, 1, out));
    // The piece {500, 250, 2125} is read crosswise: its second value, 250, goes to members 0 and 5
    // and its first, 500, to members 3 and 6.
    EXPECT_EQ(250.0, out.record[0]);
    EXPECT_EQ(500.0, out.record[3]);
    EXPECT_EQ(250.0, out.record[5]);
    EXPECT_EQ(500.0, out.record[6]);

    // Kind 1 lists the branch second: end 2 takes the second size.
    Reset();
    // Switched off by hand, because the option was set on the shared input and the steps from here
    // on need a newly computed tee.
    input.options.rebuild.active = false;
    ASSERT_EQ(0, duct::CalcRiserTee(input, RectangularTee(1, 1), {true, false}, 0, out));
    EXPECT_EQ(400.0, out.record[0]);
    EXPECT_EQ(250.0, out.record[2]);
    EXPECT_EQ(200.0, out.record[3]);
    EXPECT_EQ(400.0, out.record[4]);

    // A failing dispatch clears the side and the rectangular rotation.
    Reset();
    // The same call without the failure gives side 2 and rotation 180, as in the table above, so
    // the zeros below show that a failure leaves neither behind.
    fake->scripts["LJD140"].answer = FakeFittingGenerators::Answer::Throws;
    EXPECT_NE(0, duct::CalcRiserTee(input, RectangularTee(1, 1), {true, false}, 0, out));
    EXPECT_EQ(0, out.type);
    EXPECT_EQ(0.0, out.rotationDeg);
}

TEST_F(TeeVariants, RouteTee)
{
    // A split tee of kind 3 takes its side from the caller: with 4 it is drawn, with 0 nothing is
    // drawn and the result is still 0. For the direct tee an angle of 90 swaps both size pairs,
    // 400 x 300 to 300 x 400 and 250 x 200 to 200 x 250; the split tees list the branch as 200 x
    // 250 at 0 and 180 alike.
    const struct {
        const char* what;
        TeeOptions tee;
        int sideIn;
        double angle;
        int side;
        const wchar_t* code;
        double m0, m1, m2, m3;
    } cases[] = {
        {"direct along 0", RectangularTee(0, 1), 0, 0, 3, L"LJD141", 400, 300, 250, 200},
        {"direct across 90", RectangularTee(0, 1), 0, 90, 3, L"LJD141", 300, 400, 200, 250},
        {"split kind 1", RectangularTee(1, 1), 0, 180, 4, L"LJD140", 400, 300, 200, 250},
        {"split kind 2", RectangularTee(1, 2), 0, 0, 3, L"LJD140", 400, 300, 200, 250},
        {"split kind 3 keeps the side", RectangularTee(1, 3), 4, 0, 4, L"LJD140", 400, 300, 200, 250},
        {"split kind 3 without a side", RectangularTee(1, 3), 0, 0, 0, L"", 0, 0, 0, 0},
        {"round", TeeOptions{}, 0, 0, 3, L"LJD440", 300, 300, 0, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Reset();
        EXPECT_EQ(0, duct::CalcRouteTee(input, c.tee, c.sideIn, c.angle, out));
        EXPECT_EQ(c.side, out.type);
        EXPECT_EQ(c.code, out.code);
        EXPECT_EQ(c.m0, out.record[0]);
        EXPECT_EQ(c.m1, out.record[1]);
        EXPECT_EQ(c.m2, out.record[2]);
        EXPECT_EQ(c.m3, out.record[3]);
        // The number of calls follows the side, not the result: a caller learns that there is no
        // tee from out.type being 0.
        EXPECT_EQ(c.side != 0 ? 1u : 0u, fake->calls.size());
    }

    Reset();
    ASSERT_EQ(0, duct::CalcRouteTee(input, RectangularTee(0, 3), 0, 0, out));
    // The same numbers as the direct riser tee of kind 1 except for the sign of member 9: kind 3
    // offsets the branch by 75 the other way.
    const double direct[] = {400, 300, 250, 200, 0, 0, 0, 400, 300, -75, 0, 150, 25};
    for (int i = 0; i < 13; ++i)
        EXPECT_EQ(direct[i], out.record[i]) << i;

    Reset();
    ASSERT_EQ(0, duct::CalcRouteTee(input, RectangularTee(1, 1), 0, 0, out));
    EXPECT_EQ(-99999.0, out.record[6]);
    // The expected span and length come from DuctCore helpers rather than fixed numbers, so these
    // lines pin the arguments and the 25 taken off, not the formulas behind them.
    EXPECT_EQ(DuctCore_CalcBranchSpan(400, 200, 250, 90, 400, 300), out.record[8]);
    EXPECT_EQ(90.0, out.record[11]);
    EXPECT_EQ(DuctCore_SplitLengthByArea(400, 200, 250, 400, 300) - 25.0, out.record[12]);
    // The customer variant's elbow and branch length: the width shared by the outlet widths,
    // s = 400 x 400 / 600; radius 200, the reducer's 2 x (s - 200) raised to its lower limit 300.
    Reset();
    input.options.customerRvm = true;
    ASSERT_EQ(0, duct::CalcRouteTee(input, RectangularTee(1, 1), 0, 0, out));
    EXPECT_DOUBLE_EQ(300.0 + 100.0, out.record[8]);
    EXPECT_DOUBLE_EQ(200.0, out.record[12]);
    input.options.customerRvm = false;

    // The round tee with material 2 takes the smaller second diameter and is drawn 50 larger;
    // a rectangular tee of material 1 is no fitting, and the result stays 0.
    Reset();
    TeeOptions insulated;
    insulated.material = 2;
    // The added 50 goes into the record the generator gets: member 1 is 250 there while out.record
    // keeps the plain 200, so the drawn size must not be taken for the tee's size.
    ASSERT_EQ(0, duct::CalcRouteTee(input, insulated, 0, 0, out));
    EXPECT_EQ(200.0, out.record[1]);
    EXPECT_EQ(250.0, fake->calls.at(0).record[1]);
    EXPECT_EQ(350.0, fake->calls.at(0).record[8]);
    Reset();
    TeeOptions rectOne = RectangularTee(0, 1);
    rectOne.material = 1;
    EXPECT_EQ(0, duct::CalcRouteTee(input, rectOne, 0, 0, out));
    EXPECT_EQ(0, out.type);
    EXPECT_TRUE(fake->calls.empty());
}

TEST_F(TeeVariants, Cross)
{
    // The arms must be square to within a limit between 0.004 and 0.006 degrees, as the second and
    // third rows show. The rotation is the angle of the third arm: 180 for the square cross, 210
    // for the turned one.
    const struct {
        const char* what;
        bool rectangular;
        int material;
        double arms[4];
        int result, side;
        double rotation;
    } cases[] = {
        {"square", false, 0, {0, 90, 180, 270}, 0, 1, 180},
        {"within 0.004", false, 3, {30, 120.004, 210, 300}, 0, 1, 210},
        {"off by 0.006", false, 0, {0, 90.006, 180, 270}, -1, 0, 0},
        {"rectangular refused", true, 0, {0, 90, 180, 270}, -1, 0, 0},
        {"material 1 refused", false, 1, {0, 90, 180, 270}, -1, 0, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Reset();
        double arms[4] = {c.arms[0], c.arms[1], c.arms[2], c.arms[3]};
        EXPECT_EQ(c.result, duct::CalcCross(input, c.rectangular, c.material, arms, out));
        EXPECT_EQ(c.side, out.type);
        EXPECT_EQ(c.rotation, out.rotationDeg);
        EXPECT_EQ(c.result == 0 ? 1u : 0u, fake->calls.size());
        if (c.result == 0) {
            EXPECT_EQ("LJD470", fake->calls[0].name);
            const double m[] = {300, 300, 25, 25, 0, 0, 0, 0, 300, 300};
            for (int i = 0; i < 10; ++i)
                EXPECT_EQ(m[i], out.record[i]) << i;
        }
    }
}

TEST_F(TeeVariants, XTee)
{
    // The accepted layouts have two arms in line and a third square to them, listed in different
    // orders. The rotation is the angle of one arm of the straight pair: for 10, 100, 190 it is
    // 190, or 10 when styled. Styling also changes side 1 to 6 and view 7 to 8. Unlike the cross,
    // this tee is already refused at 0.004 degrees off.
    const struct {
        const char* what;
        bool fail;
        int teeStyle, material;
        double a1, a2, a3;
        int result, side, view;
        double rotation;
    } cases[] = {
        {"config 1", false, 0, 0, 10, 100, 190, 0, 1, 7, 190},
        {"config 1 styled", false, 1, 0, 10, 100, 190, 0, 6, 8, 10},
        {"config 2", false, 0, 0, 0, 90, 270, 0, 1, 7, 90},
        {"config 3 styled", false, 1, 0, 0, 180, 270, 0, 6, 8, 0},
        {"no tolerance", false, 0, 0, 0, 90, 180.004, -1, 0, 0, 0},
        {"lateral refused", false, 0, 0, 0, 135, 180, -1, 0, 0, 0},
        {"fail flag", true, 0, 0, 0, 90, 180, -1, 0, 0, 0},
        {"material 4", false, 0, 4, 0, 90, 180, -1, 0, 0, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Reset();
        double arms[3] = {c.a1, c.a2, c.a3};
        EXPECT_EQ(c.result, duct::CalcXTee(input, c.fail, c.material, c.teeStyle, arms, out));
        EXPECT_EQ(c.side, out.type);
        EXPECT_EQ(c.view, out.xyView);
        EXPECT_EQ(c.rotation, out.rotationDeg);
        EXPECT_EQ(c.result == 0 ? 1u : 0u, fake->calls.size());
        if (c.result == 0) {
            EXPECT_EQ(L"LJD440X", out.code);
            EXPECT_EQ("LJD440x", fake->calls[0].name);  // the generator the code dispatches to
        }
    }

    Reset();
    double arms[3] = {0, 90, 180};
    ASSERT_EQ(0, duct::CalcXTee(input, false, 2, 0, arms, out));
    EXPECT_EQ(300.0, out.record[0]);
    EXPECT_EQ(90.0, out.record[7]);
    EXPECT_EQ(350.0, fake->calls.at(0).record[0]);
    EXPECT_EQ(250.0, fake->calls.at(0).record[1]);
    EXPECT_EQ(350.0, fake->calls.at(0).record[8]);
}

}  // namespace
}  // namespace tarvo::testing
