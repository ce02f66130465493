// The tee calculator: classification with its tolerance, laterals only with the split flag, the
// code by kind and style, the end sizes and members, the rotation, the material allowance and the
// dispatch failures, with the recording fake generators.
#include "tarvo/duct/fitting/tee_geometry.h"

#include "tee_calc_fixture.h"
#include "tarvo/duct/fitting/fitting_shares.h"
#include "tarvo/duct/fitting/tee_arrangement.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <string>

namespace tarvo::testing {
namespace {

using duct::TeeOptions;
using tarvo_test::FakeFittingGenerators;
using tarvo_test::RectangularTee;

class TeeGeometry : public tarvo_test::TeeCalcTest {
protected:
    // Runs one calculation after a reset. What a test has put into input and into the fake's
    // scripts stays in force across calls, so options add up within a test until it changes them,
    // while the list of recorded calls starts afresh.
    int Run(const TeeOptions& tee, double a1, double a2, double a3)
    {
        Reset();
        // The calculator rounds the arms where they stand, so it gets a local array, and the
        // rounded values are not seen by the caller.
        double arms[3] = {a1, a2, a3};
        return DuctCore_CalcTeeGeometry(input, tee, arms, out);
    }
};


// Each row gives the three arm angles and what must come out: return value, side, code and
// rotation. A row that is no tee expects -1 with side 0, an empty code and rotation 0. The
// straight run may miss 180 by 0.004 but not by 0.006. The arms 0, 90, 180 recur with different
// options to show their effect: split kind 0 gives side 2 and rotation 0, kind 1 side 1 and 180,
// kind 2 the code LJD150 and 270.
TEST_F(TeeGeometry, ClassificationTable)
{
    const TeeOptions round;
    const struct {
        const char* what;
        TeeOptions tee;
        double a1, a2, a3;
        int result, side;
        const wchar_t* code;
        double rotation;
    } cases[] = {
        {"round config 1", round, 0, 90, 180, 0, 1, L"LJD440", 180},
        {"round config 1 within the tolerance", round, 0, 90, 180.004, 0, 1, L"LJD440", 180},
        {"round 180.006 is no tee", round, 0, 90, 180.006, -1, 0, L"", 0},
        {"round config 2 based on hi", round, 0, 90, 270, 0, 1, L"LJD440", 90},
        {"round config 3 based on lo", round, 30, 210, 300, 0, 1, L"LJD440", 30},
        {"round lateral 135/45/180", round, 0, 135, 180, 0, 1, L"LJD440", 180},
        {"round lateral 45/135/180 based on hi", round, 0, 45, 180, 0, 2, L"LJD440", 0},
        {"round 60 degrees is no tee", round, 0, 60, 180, -1, 0, L"", 0},
        {"direct config 1", RectangularTee(0), 0, 90, 180, 0, 1, L"LJD141", 180},
        {"direct 45 degree branch refused", RectangularTee(0), 0, 135, 180, -1, 0, L"", 0},
        {"split lateral 45", RectangularTee(1), 0, 135, 180, 0, 1, L"LJD140", 180},
        {"split 180.006 tries the laterals", RectangularTee(1), 0, 90, 180.006, -1, 0, L"", 0},
        {"split kind 0 based on hi", RectangularTee(1, 0), 0, 90, 180, 0, 2, L"LJD140", 0},
        {"split kind 1 based on the first arm", RectangularTee(1, 1), 0, 90, 180, 0, 1, L"LJD140", 180},
        {"split kind 2 right angle", RectangularTee(1, 2), 0, 90, 180, 0, 1, L"LJD150", 270},
        {"split kind 2 lateral", RectangularTee(1, 2), 0, 135, 180, 0, 1, L"LJD140", 180},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(c.result, Run(c.tee, c.a1, c.a2, c.a3));
        EXPECT_EQ(c.side, out.type);
        EXPECT_EQ(c.code, out.code);
        EXPECT_NEAR(c.rotation, out.rotationDeg, 1e-9);
        // An accepted tee reaches a generator exactly once and a refused one not at all; the check
        // also guards the index into the calls below.
        ASSERT_EQ(c.result == 0 ? 1u : 0u, fake->calls.size());
        if (c.result == 0) {
            // The codes are plain ASCII, so copying them character by character into a narrow
            // string loses nothing.
            EXPECT_EQ(std::string(c.code, c.code + std::wcslen(c.code)), fake->calls[0].name);
            EXPECT_EQ(c.side, fake->calls[0].type);
        }
    }
}

// Calls the calculator directly, because Run would hide the rounded array. The step is 0.001:
// 0.00049 goes to 0, 90.0004 to 90 and 179.9996 to 180, and the results are whole numbers that can
// be compared exactly.
TEST_F(TeeGeometry, ArmsAreRoundedInPlace)
{
    double arms[3] = {0.00049, 90.0004, 179.9996};
    EXPECT_EQ(0, DuctCore_CalcTeeGeometry(input, TeeOptions{}, arms, out));
    EXPECT_EQ(0.0, arms[0]);
    EXPECT_EQ(90.0, arms[1]);
    EXPECT_EQ(180.0, arms[2]);
}

TEST_F(TeeGeometry, RoundTeeMembersAndMaterialAllowance)
{
    TeeOptions tee;
    tee.material = 2;
    ASSERT_EQ(0, Run(tee, 0, 90, 180));
    // The output keeps the nominal sizes while the generator gets them enlarged for the material:
    // with material 2, 300 is sent as 350, 200 as 250, and member 8 as 350. Code that reads
    // out.record must not expect the allowance in it.
    EXPECT_EQ(300.0, out.record[0]);
    EXPECT_EQ(200.0, out.record[1]);
    EXPECT_EQ(25.0, out.record[5]);
    EXPECT_EQ(25.0, out.record[6]);
    EXPECT_EQ(90.0, out.record[7]);
    EXPECT_EQ(300.0, out.record[8]);
    ASSERT_EQ(1u, fake->calls.size());
    EXPECT_EQ(350.0, fake->calls[0].record[0]);
    EXPECT_EQ(250.0, fake->calls[0].record[1]);
    EXPECT_EQ(350.0, fake->calls[0].record[8]);

    const struct {
        const char* what;
        bool rvm;
        // Member 5 is the one value that the variant changes, from 30 to 150. Member 7 holds the
        // branch angle, here 180 - 135 = 45, against 90 for the right-angled tee above.
        double m5;
    } laterals[] = {{"plain", false, 30.0}, {"customer variant", true, 150.0}};
    for (const auto& c : laterals) {
        SCOPED_TRACE(c.what);
        input.options.customerRvm = c.rvm;
        ASSERT_EQ(0, Run(TeeOptions{}, 0, 135, 180));
        EXPECT_EQ(c.m5, out.record[5]);
        EXPECT_EQ(30.0, out.record[6]);
        EXPECT_EQ(45.0, out.record[7]);
    }
}

TEST_F(TeeGeometry, MaterialOutsideTheRangeIsRefusedWithoutDispatch)
{
    // One value from each side of the accepted range. The refusal comes before the dispatch, so
    // the side stays 0 and no generator is called.
    for (const int material : {-1, 4}) {
        SCOPED_TRACE(material);
        TeeOptions tee;
        tee.material = material;
        EXPECT_EQ(-1, Run(tee, 0, 90, 180));
        EXPECT_EQ(0, out.type);
        EXPECT_TRUE(fake->calls.empty());
    }
}

TEST_F(TeeGeometry, RoundStyledTeeTakesTheMainDuctOutsideRebuild)
{
    // The stored height is set from the start to show that it has no effect while the rebuild is
    // inactive: member 0 is then 300, and 777 once the rebuild is switched on.
    TeeOptions tee;
    tee.teeStyle = 1;
    tee.storedThirdHeight = 777.0;  // left from the fitting last rebuilt
    ASSERT_EQ(0, Run(tee, 0, 90, 180));
    EXPECT_EQ(L"LJD461", out.code);
    EXPECT_EQ(300.0, out.record[0]);
    EXPECT_EQ(200.0, out.record[1]);
    EXPECT_EQ(25.0, out.record[2]);
    EXPECT_EQ(0.0, out.record[3]);

    input.options.rebuild.active = true;
    ASSERT_EQ(0, Run(tee, 0, 90, 180));
    EXPECT_EQ(777.0, out.record[0]);

    // A failing dispatch keeps the side and the rotation of this code.
    input.options.rebuild.active = false;
    // The script is keyed by the code and takes effect on the next Run. Compare LJD141 in the last
    // calculator test, where a failed dispatch clears both side and rotation.
    fake->scripts["LJD461"].answer = FakeFittingGenerators::Answer::Refused;
    EXPECT_NE(0, Run(tee, 0, 90, 180));
    EXPECT_EQ(1, out.type);
    EXPECT_EQ(180.0, out.rotationDeg);
}

TEST_F(TeeGeometry, RoundBranchRectangularTee)
{
    TeeOptions tee = RectangularTee(0);
    tee.roundBranch = true;
    tee.material = 2;
    input.options.sideOffset = 40.0;
    ASSERT_EQ(0, Run(tee, 0, 90, 180));
    EXPECT_EQ(L"LJD461", out.code);
    // The main duct is 400 wide (member 0) and 300 high (member 3), the round branch is 200
    // (member 1), and member 4 takes the side offset of 40.
    const double expected[] = {400, 200, 25, 300, 40, 400, 300};
    for (int i = 0; i < 7; ++i)
        EXPECT_EQ(expected[i], out.record[i]) << i;
    // The allowance for material 2 goes to the dispatched branch size, 200 + 50, and not to the
    // recorded one.
    EXPECT_EQ(250.0, fake->calls.at(0).record[1]);

    // Starting from a part exchanges width and height of the main duct, so member 0 becomes 300
    // and member 3 becomes 400. Setting partTurned on top of it brings member 0 back to 400.
    input.options.startedFromPart = true;
    ASSERT_EQ(0, Run(tee, 0, 90, 180));
    EXPECT_EQ(300.0, out.record[0]);
    EXPECT_EQ(400.0, out.record[3]);
    input.options.partTurned = true;
    ASSERT_EQ(0, Run(tee, 0, 90, 180));
    EXPECT_EQ(400.0, out.record[0]);
}

TEST_F(TeeGeometry, DirectTeeEndsAndMembers)
{
    // The main duct is 400 x 300 and the branch 250 x 200. Member 4 is the height offset, (300 -
    // 200) / 2 = 50 for reference 1, 0 for reference 2 and -50 for reference 3; it is also 0 when
    // the third arm is a run end of equal height, and when continuing from a part. Member 9
    // follows the kind: 0 for kind 0, +75 for kind 1 and -75 for kind 2, where 75 = (400 - 250) /
    // 2. Member 7 is the width of end 2 plus 150, or plus 300 for the variant.
    const struct {
        const char* what;
        double a3;  // third arm: 90 the branch (a = 2), 180 a run end
        int heightReference, kind;
        bool continuing, rvm;
        double m[13];
    } cases[] = {
        {"third arm is the branch", 90, 1, 0, false, false,
         {400, 300, 250, 200, 50, 0, 0, 400, 300, 0, 0, 225, 25}},
        {"third arm a run end", 180, 1, 1, false, false,
         {400, 300, 400, 300, 0, 0, 0, 550, 300, 75, 0, 225, 25}},
        {"reference 2 no offset", 90, 2, 2, false, false,
         {400, 300, 250, 200, 0, 0, 0, 400, 300, -75, 0, 225, 25}},
        {"reference 3 negative", 90, 3, 0, false, false,
         {400, 300, 250, 200, -50, 0, 0, 400, 300, 0, 0, 225, 25}},
        {"continuing exchanges", 90, 1, 0, true, false,
         {300, 400, 200, 250, 0, 0, 0, 350, 400, 0, 0, 225, 25}},
        {"customer variant", 90, 1, 0, false, true,
         {400, 300, 250, 200, 50, 0, 0, 550, 200, 0, 50, 200, 25}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Both flags are written for each row because they outlast a Run.
        input.options.startedFromPart = c.continuing;
        input.options.customerRvm = c.rvm;
        TeeOptions tee = RectangularTee(0, c.kind);
        tee.heightReference = c.heightReference;
        // Arms 0, 180 and the third: the branch at 90 lies counter-clockwise of the first arm.
        ASSERT_EQ(0, Run(tee, 0, c.a3 == 90 ? 180 : 90, c.a3));
        for (int i = 0; i < 13; ++i)
            EXPECT_EQ(c.m[i], out.record[i]) << "member " << i;
        // The rotation is the same in all rows: whether the branch is passed as second or third
        // arm does not change it.
        EXPECT_EQ(180.0, out.rotationDeg);
    }
}

TEST_F(TeeGeometry, DirectTeeFromAnElbowSymbol)
{
    // Supplies the two connected sizes used below, 500 x 350 and 450 x 320.
    GiveConnectedSizes();
    TeeOptions tee = RectangularTee(0);
    tee.startPieceKind = 2;
    // Connected types 1 and 3 start from 500 x 350, type 2 from 450 x 320. If the third arm is the
    // branch, end 2 is 250 x 200; if it is a run end, end 2 takes the other connected size. Type 5
    // gives zero for all four members and the calculation still returns 0.
    const struct {
        int type;
        double a3;
        double m0, m1, m2, m3;
    } cases[] = {{1, 90, 500, 350, 250, 200}, {3, 180, 500, 350, 450, 320},
                 {2, 90, 450, 320, 250, 200}, {2, 180, 450, 320, 500, 350}, {5, 90, 0, 0, 0, 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.type);
        tee.connectedType = c.type;
        ASSERT_EQ(0, Run(tee, 0, c.a3 == 90 ? 180 : 90, c.a3));
        EXPECT_EQ(c.m0, out.record[0]);
        EXPECT_EQ(c.m1, out.record[1]);
        EXPECT_EQ(c.m2, out.record[2]);
        EXPECT_EQ(c.m3, out.record[3]);
    }
}

TEST_F(TeeGeometry, SplitTeeMembers)
{
    // Kind 1, arms 0, 90, 180 with the branch (90) as the third arm: ends first, branch, hi.
    ASSERT_EQ(0, Run(RectangularTee(1, 1), 0, 180, 90));
    EXPECT_EQ(L"LJD140", out.code);
    const double ends[] = {400, 300, 250, 200, 400, 300};
    for (int i = 0; i < 6; ++i)
        EXPECT_EQ(ends[i], out.record[i]) << i;
    // LJD140 holds this value in member 6 alone, while LJD150 below holds it in members 6 to 8.
    EXPECT_EQ(-99999.0, out.record[6]);
    EXPECT_EQ(0.0, out.record[7]);
    // The expected value comes from the shared helper, so the check is on the arguments: width of
    // end 1, size of end 2, branch angle, size of end 3.
    EXPECT_EQ(DuctCore_CalcBranchSpan(400, 250, 200, 90, 400, 300), out.record[8]);
    // Reference 3 on side 1: (d2, d3) with d2 = (200 - 300) / 2.
    EXPECT_EQ(-50.0, out.record[9]);
    EXPECT_EQ(0.0, out.record[10]);
    EXPECT_EQ(90.0, out.record[11]);
    // LJD140 records the length by area less 25; LJD150 below records its two lengths without that
    // deduction.
    EXPECT_EQ(DuctCore_SplitLengthByArea(400, 250, 200, 400, 300) - 25.0, out.record[12]);
    // The run of 25s sits at members 13 to 18 here and at 16 to 21 for LJD150, so a member number
    // from one code must not be reused for the other.
    for (int i = 13; i <= 18; ++i)
        EXPECT_EQ(25.0, out.record[i]) << i;
    EXPECT_EQ(0.0, out.record[19]);

    // Kind 2 right angle: the branch is end 1.
    ASSERT_EQ(0, Run(RectangularTee(1, 2), 0, 180, 90));
    EXPECT_EQ(L"LJD150", out.code);
    // With the branch as end 1 its 250 x 200 comes first and the main width moves to member 2.
    EXPECT_EQ(250.0, out.record[0]);
    EXPECT_EQ(200.0, out.record[1]);
    EXPECT_EQ(400.0, out.record[2]);
    for (int i = 6; i <= 8; ++i)
        EXPECT_EQ(-99999.0, out.record[i]) << i;
    EXPECT_EQ(90.0, out.record[11]);
    EXPECT_EQ(90.0, out.record[12]);
    EXPECT_EQ(DuctCore_SplitLengthByArea(250, 400, 300, 400, 300), out.record[13]);
    EXPECT_EQ(DuctCore_SplitLengthByOtherArea(250, 400, 300, 400, 300), out.record[14]);
    for (int i = 16; i <= 21; ++i)
        EXPECT_EQ(25.0, out.record[i]) << i;

    // Continuing from a part exchanges width and height at every end.
    input.options.startedFromPart = true;
    ASSERT_EQ(0, Run(RectangularTee(1, 1), 0, 180, 90));
    EXPECT_EQ(300.0, out.record[0]);
    EXPECT_EQ(200.0, out.record[2]);
    // The height offset drops to 0 when continuing from a part, where it was -50 before.
    EXPECT_EQ(0.0, out.record[9]);
    // A turned part brings back the main ends but not the branch: members 0 and 4 are 400 again,
    // while member 2 stays at the exchanged 200.
    input.options.partTurned = true;
    ASSERT_EQ(0, Run(RectangularTee(1, 1), 0, 180, 90));
    EXPECT_EQ(400.0, out.record[0]);
    EXPECT_EQ(200.0, out.record[2]);
    EXPECT_EQ(400.0, out.record[4]);
}

TEST_F(TeeGeometry, SplitTeeAirFlowsAndTheCustomerVariantsElbowAndBranchLength)
{
    // Widens the main duct from 400 to 1600, so that the variant's lengths run into their limit of
    // 1800.
    input.sizes.w1 = 1600.0;
    const double span = DuctCore_CalcBranchSpan(1600, 250, 200, 90, 1600, 300);
    const double split = DuctCore_SplitLengthByArea(1600, 250, 200, 1600, 300) - 25.0;
    // The first row has flows but records zeros, so flows count only if QUANTITYWIND or the
    // variant is on. By flows the main width is shared between C and B: 1600 x 3 / (3 + 1) = 1200,
    // giving the radius 1200 / 2 = 600, and member 8 adds half of that, 300, to the reducer
    // length. Flow A = 5 plays no part here. In the row without flows, the term divided by 4 is
    // likewise half the radius, s / 2.
    const struct {
        const char* what;
        bool rvm, quantityWind, reducing, flows;
        double m19, m20, m8, m12;
    } rows[] = {
        {"neither option", false, false, false, true, 0, 0, span, split},
        {"QUANTITYWIND records C, then B", false, true, false, true, 3, 1, span, split},
        // Without flows the width is shared by the outlet widths: s = 1600 x 1600 / 1850;
        // radius max(s / 2, 200), reducer 2 x (s - 250) raised to 1800, plus half the radius.
        {"variant, no flows", true, false, false, false, 0, 0, 1800 + 1600.0 * 1600 / 1850 / 4,
         1600.0 * 1600 / 1850 / 2},
        // By the flows 3 : 1: s = 1200, radius 600, reducer 2 x 950 = 1900 limited to 1800.
        {"variant, flows", true, false, false, true, 3, 1, 1800 + 300, 600},
        // The reducing rule: max(e, f) = 950, already a multiple of 50.
        {"variant, reducing rule", true, false, true, true, 3, 1, 950 + 300, 600},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.what);
        input.options.customerRvm = row.rvm;
        input.options.rvmReducingRule = row.reducing;
        // Built anew for each row, so flows set in one row do not reach the next.
        TeeOptions tee = RectangularTee(1, 1);
        tee.quantityWind = row.quantityWind;
        if (row.flows) {
            tee.airFlowA = 5;
            tee.airFlowB = 1;
            tee.airFlowC = 3;
        }
        // Kind 1 with the branch as the third arm: ends (1600, 300), (250, 200), (1600, 300).
        ASSERT_EQ(0, Run(tee, 0, 180, 90));
        ASSERT_EQ(L"LJD140", out.code);
        EXPECT_EQ(row.m19, out.record[19]);
        EXPECT_EQ(row.m20, out.record[20]);
        // Compared with a small tolerance, since the same value worked out in another order may
        // differ in its last bits.
        EXPECT_DOUBLE_EQ(row.m8, out.record[8]) << "the branch length";
        EXPECT_DOUBLE_EQ(row.m12, out.record[12]) << "the elbow radius";
        // The variant's values must be in place before the dispatch, so the generator's copy is
        // checked too and not just the output record.
        ASSERT_EQ(1u, fake->calls.size());
        EXPECT_DOUBLE_EQ(row.m8, fake->calls[0].record[8]) << "dispatched as recorded";
        EXPECT_DOUBLE_EQ(row.m12, fake->calls[0].record[12]);
    }
}

TEST_F(TeeGeometry, RightAngleSplitTeeRecordsItsAirFlowsLaterAndKeepsItsLengths)
{
    input.options.customerRvm = true;
    TeeOptions tee = RectangularTee(1, 2);
    tee.airFlowA = 5;
    tee.airFlowB = 1;
    tee.airFlowC = 3;
    // LJD150 records its flows in members 22 and 23, because 19 and 20 already hold 25. The first
    // flow depends on the place of the third arm: A = 5 if it is the branch, C = 3 if it is end 2.
    // The second is B = 1 in both rows.
    const struct {
        const char* what;
        double a1, a2, a3;
        double m22;
    } rows[] = {
        {"the third arm is the branch, end 1: A, then B", 0, 180, 90, 5},
        {"the third arm is end 2: C, then B", 0, 90, 180, 3},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.what);
        ASSERT_EQ(0, Run(tee, row.a1, row.a2, row.a3));
        ASSERT_EQ(L"LJD150", out.code);
        EXPECT_EQ(row.m22, out.record[22]);
        EXPECT_EQ(1.0, out.record[23]);
        EXPECT_EQ(25.0, out.record[19]);
        EXPECT_EQ(25.0, out.record[20]);
        // The variant is switched on, yet member 8 and the angle in member 12 stay as for a plain
        // LJD150; the new branch length and radius belong to LJD140.
        EXPECT_EQ(-99999.0, out.record[8]) << "no rewrite of LJD150";
        EXPECT_EQ(90.0, out.record[12]);
    }
}

TEST_F(TeeGeometry, SplitLateralAngleAndRebuildSide)
{
    // The recorded angle is 180 - 120 = 60. A split tee accepts this lateral, whereas a round tee
    // with a branch at 60 degrees is refused in the classification table.
    ASSERT_EQ(0, Run(RectangularTee(1, 1), 0, 120, 180));
    EXPECT_NEAR(60.0, out.record[11], 1e-9);
    input.options.rebuild.active = true;
    // The stored side wins in a rebuild: kind 0 with these arms gives side 2 in the classification
    // table, but here the stored 1 is kept.
    input.options.rebuild.storedVsNo = 1;
    ASSERT_EQ(0, Run(RectangularTee(1, 0), 0, 90, 180));
    EXPECT_EQ(1, out.type);
}

TEST_F(TeeGeometry, SplitTeeAfterAHopperSymbol)
{
    GiveConnectedSizes();
    input.options.startedFromPart = true;  // the hopper is a placed part: its sizes still rule
    TeeOptions tee = RectangularTee(1, 1);
    tee.startPieceKind = 10;
    tee.hopperOffset = 60.0;
    tee.hopperE1 = 30.0;
    tee.hopperE3 = 40.0;
    // For LJD140, member 7 carries the hopper offset of 60, member 9 E1 = 30 and member 10 E3 =
    // 40, with signs set by side and arrangement. For LJD150, members 9 and 10 are height offsets
    // instead: (320 - 200) / 2 = 60 and (350 - 200) / 2 = 75, so that 60 is not the hopper offset
    // although the number is the same.
    const struct {
        const char* what;
        int kind;
        double a1, a2, a3;
        const wchar_t* code;
        double ends[6];
        double m7, m9, m10;
    } cases[] = {
        // Config 1, kind 1: (W3, H3), (W2, H2), (W4, H4); end 1 is the third size on side 1.
        {"config 1 kind 1", 1, 0, 90, 180, L"LJD140", {500, 350, 250, 200, 450, 320}, 60, -30, 40},
        // Config 1, kind 0 (side 2): (W4, H4) first; the offset of end 2 flips with member 7.
        {"config 1 kind 0", 0, 0, 90, 180, L"LJD140", {450, 320, 250, 200, 500, 350}, -60, 30, 40},
        // Lateral case 1: (W3, H3), (W2, H2), (W4, H4).
        {"lateral case 1", 1, 0, 135, 180, L"LJD140", {500, 350, 250, 200, 450, 320}, 60, -30, 40},
        // Config 2 keeps the main size at every end; a branch side offset turns E1 round.
        {"config 2", 1, 0, 90, 270, L"LJD140", {400, 300, 400, 300, 400, 300}, 60, -30, -40},
        // LJD150 config 1: (W2, H2), (W4, H4), (W3, H3) with the side-1 height offsets.
        {"kind 2 config 1", 2, 0, 90, 180, L"LJD150", {250, 200, 450, 320, 500, 350}, -99999, 60, 75},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        tee.teeKind = c.kind;
        ASSERT_EQ(0, Run(tee, c.a1, c.a2, c.a3));
        EXPECT_EQ(c.code, out.code);
        // Although startedFromPart is on, no end is exchanged: the first row expects 500 x 350,
        // not 350 x 500.
        for (int i = 0; i < 6; ++i)
            EXPECT_EQ(c.ends[i], out.record[i]) << i;
        EXPECT_EQ(c.m7, out.record[7]);
        EXPECT_EQ(c.m9, out.record[9]);
        EXPECT_EQ(c.m10, out.record[10]);
    }
}

TEST_F(TeeGeometry, RebuiltTeesTakeTheRecordedPieces)
{
    input.options.rebuild.active = true;
    TeeOptions tee = RectangularTee(0, 1);
    // A piece is width, height and level. The levels 2125 and 2000 differ by 125, which becomes
    // member 4: positive for level-change kind 8, negative for kind 10.
    tee.rebuild.pieces[0] = {500, 250, 2125};
    tee.rebuild.pieces[1] = {450, 200, 2000};
    tee.rebuild.storedBranchOffset = 33;
    // Fitting kind 20203 takes the first piece and 0 the second. The stored branch offset of 33
    // appears with the stored code LJD141; the other rows compute 75 from the main width and the
    // branch, (400 - 250) / 2, and not from the recorded piece.
    const struct {
        const char* what;
        int fittingKind, levelChangeKind;
        const wchar_t* storedCode;
        double m0, m1, m4, m9;
    } direct[] = {
        {"second piece, rise kind", 0, 8, L"LJD140", 450, 200, 125, 75},
        {"first piece for 20203, drop kind", 20203, 10, L"LJD141", 500, 250, -125, 33},
        {"other level-change kinds keep the computed offset", 0, 3, L"", 450, 200, 50, 75},
    };
    for (const auto& c : direct) {
        SCOPED_TRACE(c.what);
        tee.rebuild.storedFittingKind = c.fittingKind;
        tee.rebuild.storedLevelChangeKind = c.levelChangeKind;
        input.options.rebuild.storedCode = c.storedCode;
        tee.heightReference = 1;
        // The third arm is the branch: end 2 = (250, 200), so the computed offset is 50.
        ASSERT_EQ(0, Run(tee, 0, 180, 90));
        EXPECT_EQ(c.m0, out.record[0]);
        EXPECT_EQ(c.m1, out.record[1]);
        // The recorded piece has to show up twice, as end 1 and again as the main size in members
        // 5 and 6.
        EXPECT_EQ(c.m0, out.record[5]);
        EXPECT_EQ(c.m1, out.record[6]);
        EXPECT_EQ(c.m4, out.record[4]);
        EXPECT_EQ(c.m9, out.record[9]);
    }

    // A rebuilt split tee takes the stored sizes, exchanged at ends 1 and 3 of a right angle.
    TeeOptions split = RectangularTee(1, 1);
    // Copies the pieces and also what the last row above left behind, so the level-change kind is
    // set again below.
    split.rebuild = tee.rebuild;
    const double stored[6] = {610, 410, 320, 220, 630, 430};
    std::copy(stored, stored + 6, split.rebuild.storedSizes);
    split.rebuild.storedSideOffset = 12;
    split.rebuild.storedMember10 = 14;
    split.rebuild.storedLevelChangeKind = 8;
    input.options.rebuild.storedCode = L"LJD14A";
    ASSERT_EQ(0, Run(split, 0, 90, 180));
    // Ends 1 and 3 come out exchanged, 610 x 410 as 410 x 610 and 630 x 430 as 430 x 630, while
    // the branch in the middle keeps 320 x 220.
    const double rightAngle[6] = {410, 610, 320, 220, 430, 630};
    for (int i = 0; i < 6; ++i)
        EXPECT_EQ(rightAngle[i], out.record[i]) << i;
    EXPECT_EQ(12.0, out.record[7]);
    // Level-change kind 8 works on the split tee as well, but its 2125 - 2000 = 125 goes to member
    // 9 instead of member 4.
    EXPECT_EQ(125.0, out.record[9]);
    EXPECT_EQ(14.0, out.record[10]);
    input.options.rebuild.storedCode = L"LJD150";
    // A lateral with LJD150 stored takes the six sizes in their stored order, and member 7 is 0
    // instead of the stored side offset of 12.
    ASSERT_EQ(0, Run(split, 0, 135, 180));
    for (int i = 0; i < 6; ++i)
        EXPECT_EQ(stored[i], out.record[i]) << i;
    EXPECT_EQ(0.0, out.record[7]);
}

TEST_F(TeeGeometry, FailedDispatchClearsSideAndRotation)
{
    // A generator may refuse or throw; both must come back as a non-zero return, with no exception
    // leaving the calculator.
    const FakeFittingGenerators::Answer answers[] = {FakeFittingGenerators::Answer::Refused,
                                                     FakeFittingGenerators::Answer::Throws};
    for (const auto answer : answers) {
        fake->scripts["LJD141"].answer = answer;
        EXPECT_NE(0, Run(RectangularTee(0), 0, 90, 180));
        EXPECT_EQ(0, out.type);
        EXPECT_EQ(0.0, out.rotationDeg);
        // The code survives the failure, so a caller can still tell which fitting was tried, but
        // there are no groups to use.
        EXPECT_EQ(L"LJD141", out.code);
        EXPECT_EQ(nullptr, out.groups);
    }
}

TEST(TeeArrangement, BranchAngle)
{
    // The angle is 180 less the distance between the two arms: 0 and 135 give 45, 45 and 180 give
    // 45 as well, 0 and 120 give 60. Arms that lie opposite each other leave 0 and are reported
    // with 1, not with 0 as the others are.
    const struct {
        double a, b;
        int result;
        double r;
    } cases[] = {{0, 135, 0, 45}, {45, 180, 0, 45}, {0, 120, 0, 60}, {0, 180, 1, 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.b);
        // The angle arrives in the third of the four output arguments; the other three are needed
        // for the call but not checked.
        double p = 0, q = 0, r = 0, s = 0;
        EXPECT_EQ(c.result, DuctCore_GetBranchAngle(c.a, c.b, p, q, r, s));
        EXPECT_NEAR(c.r, r, 1e-9);
    }
}

}  // namespace
}  // namespace tarvo::testing
