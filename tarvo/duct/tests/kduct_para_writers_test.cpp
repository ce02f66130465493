// The flexible-duct parameter writers: exact lists by writer, code, flags and fill mode over a
// recording calculator; the double-line angle and ARML rules of each writer; the stand duct; and
// the writers over the engine's own calculators (recording fake generators).
#include "tarvo/flexduct/kduct/kduct_para_writers.h"

#include "kduct_para_calculator_fixture.h"
#include "kxcomn/data/numeric_helpers.h"
#include "tarvo/common/resources.h"
#include "tarvo/duct/params/para_texts.h"
#include "tarvo/duct/state/duct_engine_state.h"
#include "tarvo/flexduct/params/flex_para_writers.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <vector>

namespace tarvo::testing {
namespace {

namespace flex = duct::flex;
using flex::ParaFamily;
using tarvo_test::KDuctParaCalcTest;

using KDuctParaWriters = KDuctParaCalcTest;

// Shorthand for the tables and lists below. The two 1s select the forked text and the whisker
// text, 2 is the material, and 0 and 90 become ARM1 and ARM2. Shape and update stay open because
// some tests vary them. The return value is the writer's status, which the tests expect to be 0.
int Plain(int shape = 0, int update = 0)
{
    return KDuctCore_WritePlainElbowPara({}, shape, 1, 1, 2, 0, 90, 0, 0, 0, update);
}
// The three numbers before the arms are material 1, rise 1 and swing number 2; the 3 near the end
// is written as SWHTYPE. ARM1 and ARM2 start as 90 and 270, but the calculator may replace them
// before they are written.
int XY()
{
    return KDuctCore_WriteXYElbowPara({}, 0, 0, 0, 1, 1, 2, 90, 270, 0, 0, 0, 3, 0);
}
int Swing(int update = 0)
{
    // The writer hands its double-line angle back through this argument, so it needs a variable.
    // The shorthand drops the result; tests that check the angle call the writer directly.
    double angle = 0;
    return KDuctCore_WriteSwingElbowPara({}, 0, 0, 0, 0, 1, 1, 90, 270, 0, 0, angle, 2, update);
}
// Shape 1 selects the rectangular name only. The size items follow the code scripted in the
// calculator, so the same call can be paired with any code in the table.
int Branch()
{
    return KDuctCore_WriteBranchPara({}, 1, 0, 0, 0, 0, 90, 180, 0, 0, 0, 0, 0, 0, 0);
}
// Four arms at 0, 90, 180 and 270 degrees. The arms do not influence which size set is chosen.
int Cross()
{
    return KDuctCore_WriteFourWayPara({}, 0, 0, 0, 0, 0, 90, 180, 270, 0, 0, 0, 0, 0, 0);
}
int RouteTee()
{
    // The angle is both input and output here: the writer reads the given 0 to form the arm
    // difference for the calculator, then overwrites it with the double-line angle.
    double angle = 0;
    return KDuctCore_WriteTeePara({}, 1, 0, 0, 0, 1, 0, 30, 0, 0, 0, angle, 0, 0);
}
int Tee45()
{
    return KDuctCore_Write45TeePara({}, 0, 0, 0, 1, 1, 0, 0, 45, 180, 0, 0, 0, 0, 2, 0);
}
int Vertical()
{
    return KDuctCore_WriteElbowPara({}, 0, 0, 0, 0, 1, 0, 90, 0, 0, 0, 0);
}
// As with the route tee, the angle goes in to the calculator and the final double-line angle comes
// back in the same variable.
int Riser()
{
    double angle = 0;
    return KDuctCore_WriteRiserElbowPara({}, 0, 0, 0, 0, 1, 0, 90, 0, 0, angle, 0);
}
int InclineDown()
{
    double placement = 0;
    return KDuctCore_WriteInclineDownElbowPara({}, 1, 0, 0, 0, 1, 90, 0, 0, placement, 0, 0, 0);
}
// Arms 180 and 0 are followed by the vertical arm 270, then the given angle 15. The zeros after
// the 15 leave both branch flags off; with both on, the engine's own calculator draws an elbow
// instead of a tee.
int RiserDown()
{
    int option = 0;
    return KDuctCore_WriteRiserDownTeePara({}, 1, 0, 0, 1, 0, 180, 0, 270, 0, 0, 0, 15, 0, 0, 0,
                                           0, option);
}
int RiserUp()
{
    int option = 0;
    return KDuctCore_WriteRiserUpTeePara({}, 0, 0, 0, 1, 0, 180, 0, 270, 0, 0, 0, 15, 0, 0, 0, 0,
                                         option);
}
// The reversal flag is passed as a variable because the writer returns the calculator's flag in
// it. The 30 is ARM1, from which the double-line angle is derived.
int Hopper()
{
    int reve = 0;
    return KDuctCore_WriteHopperPara({}, 1, 0, 0, reve, 0, 30, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0);
}
int SModel()
{
    int reve = 0;
    return KDuctCore_WriteSModelPara({}, 1, 0, 0, reve, 0, 30, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0);
}
int Transition()
{
    return KDuctCore_WriteSquareCirclePara({}, 0, 0, 0, 1, 0, 30, 0, 0, 0, 0, 0, 0);
}
int Joint()
{
    return KDuctCore_WriteRouteJointPara({}, 0, 0, 0, 0, 30, 0, 0, 0, 0);
}

TEST_F(KDuctParaWriters, PlainElbowWritesTheWholeListInOrder)
{
    calc->code = L"LJD421";
    // 44.6 shows the rounding: the list carries 45.000000, a whole value still printed with six
    // decimals.
    calc->angleDeg = 44.6;
    // Forty stale items, more than the 19 expected, so any item left over from the older list
    // would make the comparison fail.
    List().assign(40, L"old");
    ASSERT_EQ(0, Plain());
    // Nine leading items are followed by the five-item closing block (code, variant, material,
    // angle, scale) and then by the sizes. This code takes five slots: 1, 11, 21, 31 and 41 show
    // that slots 0 to 4 were used in order.
    const host::StringList expected = {
        L"丸ｴﾙﾎﾞｰ",       L"単線PG:Elbow",  L"単線角度:0.0",   L"単線倍率:1.500000",
        L"直付二又:二又",  L"髭有無:有",      L"ARM1:0.000000",  L"ARM2:90.000000",
        L"ARML:200.000000", L"複線PG:LJD421", L"VsNo:3",         L"材質:2",
        L"複線角度:45.000000", L"複線倍率:1.0", L"D1:1.000000",  L"D2:11.000000",
        L"A2:21.000000",  L"R2:31.000000",   L"SC:41.000000"};
    EXPECT_EQ(expected, List());
    ASSERT_EQ(1u, calc->calls.size());
    EXPECT_EQ(ParaFamily::Elbow, calc->calls[0].family);
    EXPECT_EQ(2, calc->calls[0].args.material);
}

// Each row pairs a writer with a code. A writer accepts only its own codes: for one it does not
// know it still returns 0 and writes the closing block, but adds no sizes. The last value checks
// the slot count too: plain elbow LJD120 runs from item 14 to 25, which is slots 0 to 11, so it
// ends in 10 x 11 + 1 = 111.
TEST_F(KDuctParaWriters, EachWriterEndsItsListAtItsCodesSizeSet)
{
    struct Case {
        const char* what;
        std::function<int()> write;
        const wchar_t* code;
        std::size_t last;          // index of the last item
        std::size_t firstSize;     // index of the first size item; 0 none
        const wchar_t* lastItem;
    };
    const Case cases[] = {
        {"plain elbow LJD120", [] { return Plain(); }, L"LJD120", 25, 14, L"F2:111.000000"},
        {"plain elbow refuses the X code", [] { return Plain(); }, L"LJD420X", 13, 0,
         L"複線倍率:1.0"},
        {"XY elbow LJD421Y", XY, L"LJD421Y", 21, 17, L"SC:41.000000"},
        {"XY elbow has no LJD120 set", XY, L"LJD120", 16, 0, L"複線倍率:1.0"},
        {"swing elbow, a lower-case code", [] { return Swing(); }, L"ljd420x", 23, 17,
         L"A2:61.000000"},
        {"swing elbow LJD120", [] { return Swing(); }, L"LJD120", 28, 17, L"F2:111.000000"},
        {"branch LJD150", Branch, L"LJD150", 36, 15, L"F3:211.000000"},
        {"branch LJD141", Branch, L"LJD141", 27, 15, L"L4:121.000000"},
        {"branch LJD140", Branch, L"LJD140", 33, 15, L"f3:181.000000"},
        {"branch LJD461", Branch, L"LJD461", 21, 15, L"H3:61.000000"},
        {"branch LJD440", Branch, L"LJD440", 23, 15, L"D3:81.000000"},
        {"branch refuses LJD470", Branch, L"LJD470", 14, 0, L"複線倍率:1.0"},
        {"cross LJD470", Cross, L"LJD470", 25, 16, L"D4:91.000000"},
        {"cross refuses LJD440", Cross, L"LJD440", 15, 0, L"複線倍率:1.0"},
        {"route tee LJD141", RouteTee, L"LJD141", 29, 17, L"L4:121.000000"},
        {"route tee refuses LJD150", RouteTee, L"LJD150", 16, 0, L"複線倍率:1.0"},
        {"45-degree tee LJD440X", Tee45, L"LJD440X", 26, 18, L"D3:81.000000"},
        {"45-degree tee refuses LJD141", Tee45, L"LJD141", 17, 0, L"複線倍率:1.0"},
        {"45-degree tee without a fitting", Tee45, L"", 17, 0, L"複線倍率:1.0"},
        {"vertical elbow LJD421", Vertical, L"LJD421", 20, 16, L"SC:41.000000"},
        {"riser elbow has no LJD421 set", Riser, L"LJD421", 15, 0, L"複線倍率:1.0"},
        {"riser elbow LJD420", Riser, L"LJD420", 22, 16, L"A2:61.000000"},
        {"incline elbow LJD120", InclineDown, L"LJD120", 27, 16, L"F2:111.000000"},
        {"riser tee LJD120 ends at the closing block", RiserDown, L"LJD120", 16, 0,
         L"複線倍率:1.0"},
        {"riser tee LJD150", RiserDown, L"LJD150", 38, 17, L"F3:211.000000"},
        {"riser tee LJD461", RiserUp, L"LJD461", 23, 17, L"H3:61.000000"},
        {"riser tee LJD420 as the elbow", RiserUp, L"LJD420", 22, 16, L"A2:61.000000"},
        {"hopper LJD110", Hopper, L"LJD110", 34, 23, L"OR:111.000000"},
        {"hopper LJD410", Hopper, L"LJD410", 30, 23, L"L2:71.000000"},
        {"offset LJD11E", SModel, L"LJD11E", 31, 19, L"F2:121.000000"},
        {"transition LJD111", Transition, L"LJD111", 24, 15, L"S4:91.000000"},
        {"transition LJD411", Transition, L"LJD411", 19, 14, L"L2:51.000000"},
        {"route joint", Joint, L"RTTORTM1", 15, 13, L"L1:21.000000"},
        {"route joint without a code", Joint, L"", 12, 0, L"複線倍率:1.0"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        calc->code = c.code;
        // Fifty stale items exceed the longest list in the table, 39 items, so the size check also
        // proves that the old list was dropped.
        List().assign(50, L"old");
        ASSERT_EQ(0, c.write());
        ASSERT_EQ(c.last + 1, List().size());
        EXPECT_EQ(c.lastItem, List().back());
        // The scale item closes the block just before the sizes, and slot 0 holds 1, so the first
        // size item must end in 1.000000 whatever its name is.
        if (c.firstSize != 0) {
            EXPECT_EQ(L"複線倍率:1.0", At(c.firstSize - 1));
            EXPECT_TRUE(At(c.firstSize).ends_with(L":1.000000")) << At(c.firstSize);
        }
        // The code stands five items before the first size, or four before the last item when
        // there are no sizes. Plain elbow: 14 - 5 = 9 with sizes and 13 - 4 = 9 without. The
        // position is computed because the leading block differs in length between writers, and
        // for the transition and the riser tees between codes too.
        EXPECT_EQ(std::wstring(L"複線PG:") + c.code,
                  At(c.firstSize != 0 ? c.firstSize - 5 : c.last - 4));
    }
}

// The same writer is called twice with opposite flags. The first flag selects the rectangular or
// round name, the second direct or forked, the third the whisker text. The single-line scale is
// the engine's symbol scale of 1.5 in both calls.
TEST_F(KDuctParaWriters, TheLeadingBlockFollowsTheFlags)
{
    calc->code = L"LJD440";
    EXPECT_EQ(0, KDuctCore_WriteBranchPara({}, 1, 0, 0, 0, 0, 90, 180, 0, 0, 0, 0, 0, 0, 0));
    const host::StringList rectangularDirect = {L"角ﾁｰｽﾞ", L"単線PG:Cheese", L"単線角度:0.0",
                                               L"単線倍率:1.500000", L"直付二又:直付",
                                               L"髭有無:無"};
    EXPECT_EQ(rectangularDirect, host::StringList(List().begin(), List().begin() + 6));
    EXPECT_EQ(0, KDuctCore_WriteBranchPara({}, 0, 1, 1, 0, 0, 90, 180, 0, 0, 0, 0, 0, 0, 0));
    EXPECT_EQ(L"丸ﾁｰｽﾞ", At(0));
    EXPECT_EQ(L"直付二又:二又", At(4));
    EXPECT_EQ(L"髭有無:有", At(5));
}

// The last argument of the writers is the fill mode: 0 starts from an empty list, 1 overwrites by
// position and leaves the items beyond the new ones alone.
TEST_F(KDuctParaWriters, FillModesEmptyOrKeepTheOldTail)
{
    // Mode 0 on an older, longer list leaves only the new items.
    calc->code = L"LJD120";
    ASSERT_EQ(0, Swing(0));
    // Seventeen items precede the sizes. LJD120 adds twelve for 29, LJD421 adds five for 22.
    ASSERT_EQ(29u, List().size());
    calc->code = L"LJD421";
    ASSERT_EQ(0, Swing(0));
    EXPECT_EQ(22u, List().size());
    // Mode 1: an LJD120 set at 17 onward rewritten with an LJD421 set keeps items 22 to 28.
    calc->code = L"LJD120";
    ASSERT_EQ(0, Swing(0));
    // A copy is needed, since the next call rewrites the current list in place.
    const host::StringList old = List();
    calc->code = L"LJD421";
    ASSERT_EQ(0, Swing(1));
    ASSERT_EQ(29u, List().size());
    EXPECT_EQ(L"SC:41.000000", At(21));
    // Items 22 to 28 still hold slots 5 to 11 of the earlier LJD120 set. After a mode 1 rewrite,
    // the list length therefore does not tell how many items belong to the current fitting.
    for (std::size_t i = 22; i <= 28; ++i)
        EXPECT_EQ(old[i], At(i)) << i;
    // Mode 1 on a shorter list grows it; on an empty list both modes give the same list.
    List().clear();
    ASSERT_EQ(0, Plain(0, 1));
    const host::StringList grown = List();
    List().clear();
    ASSERT_EQ(0, Plain(0, 0));
    EXPECT_EQ(grown, List());
}

// Some slots of a size set have no name and are written under the key -9 with their value.
// Dropping them would shift the items behind them: slots 6 to 8 give items 21 to 23, and Z2 must
// remain slot 9 at item 24.
TEST_F(KDuctParaWriters, UnnamedSlotsKeepTheirPlaceAndValue)
{
    calc->code = L"LJD150";
    ASSERT_EQ(0, Branch());
    EXPECT_EQ(L"-9:61.000000", At(21));
    EXPECT_EQ(L"-9:71.000000", At(22));
    EXPECT_EQ(L"-9:81.000000", At(23));
    EXPECT_EQ(L"Z2:91.000000", At(24));
}

TEST_F(KDuctParaWriters, MaterialVariantAndAnEmptyCode)
{
    calc->code = L"LJD420";
    calc->vsNo = 3;
    ASSERT_EQ(0, Plain());
    EXPECT_EQ(L"VsNo:3", At(10));
    EXPECT_EQ(L"材質:2", At(11));
    // Without a code the recording calculator returns before it fills in the variant or the angle.
    // The writer still produces the closing block, with an empty code, variant 0 and angle 0, and
    // stops after 14 items.
    calc->code.clear();
    ASSERT_EQ(0, Plain());
    ASSERT_EQ(14u, List().size());
    EXPECT_EQ(L"複線PG:", At(9));
    EXPECT_EQ(L"VsNo:0", At(10));
    EXPECT_EQ(L"複線角度:0.000000", At(12));
}

TEST_F(KDuctParaWriters, AMissingStringTableTextIsAnEmptyItem)
{
    // Blanking the whisker text must leave an empty item rather than remove it. ARM1 stays at item
    // 6 and the total remains 21, that is 14 items plus the seven sizes of LJD420.
    duct::SetParaText(duct::CurrentParaTexts(), res::kWhiskerOn, L"");
    calc->code = L"LJD420";
    ASSERT_EQ(0, Plain());
    EXPECT_EQ(L"直付二又:二又", At(4));
    EXPECT_EQ(L"", At(5));
    EXPECT_EQ(L"ARM1:0.000000", At(6));
    EXPECT_EQ(21u, List().size());
}

// This writer takes the double-line angle from an arm: ARM1 on a rise, otherwise ARM2. It returns
// the same value to the caller when a fitting was found. The leg length is that of a 45-degree
// bend: 200 x tan(22.5 degrees) = 82.842712.
TEST_F(KDuctParaWriters, FortyFiveDegreeElbowAnglesAndLegLength)
{
    struct Case {
        const char* what;
        int upDown;
        double arm1, arm2;
        const wchar_t* angleItem;
        double handedBack;
    };
    // The third row fixes the order of the two steps. 359.6 is already within the circle, so
    // reducing leaves it alone and rounding then gives 360. Rounding first and reducing afterwards
    // would give 0.
    const Case cases[] = {
        {"no rise takes ARM2", 0, 90, 270, L"複線角度:270.000000", 270},
        {"a rise takes ARM1", 1, 90, 270, L"複線角度:90.000000", 90},
        {"reduced before it is rounded", 0, 179.6, 359.6, L"複線角度:360.000000", 360},
    };
    calc->angleDeg = 12.0;  // the calculator's angle is not used
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Starts at -1, a value none of the rows expects, so a writer that leaves the argument
        // untouched is noticed.
        double angle = -1;
        ASSERT_EQ(0, KDuctCore_WriteSwingElbowPara({}, 0, 0, 0, c.upDown, 0, 0, c.arm1, c.arm2, 0,
                                                   0, angle, 0, 0));
        EXPECT_EQ(c.angleItem, At(15));
        EXPECT_EQ(c.handedBack, angle);
        EXPECT_EQ(L"ARML:82.842712", At(11));
        EXPECT_EQ(std::wstring(L"UPDOWN:") + (c.upDown ? L"1" : L"0"), At(8));
    }
    // No fitting: the list ends at 16 and the caller's angle is 0; the XY elbow alike.
    calc->code.clear();
    double angle = -1;
    ASSERT_EQ(0, KDuctCore_WriteSwingElbowPara({}, 0, 0, 0, 1, 0, 0, 90, 270, 0, 0, angle, 0, 0));
    EXPECT_EQ(17u, List().size());
    EXPECT_EQ(L"複線角度:90.000000", At(15));
    EXPECT_EQ(0.0, angle);
    ASSERT_EQ(0, XY());
    EXPECT_EQ(17u, List().size());
    ASSERT_EQ(0, Plain());
    EXPECT_EQ(14u, List().size());
}

// Unlike the 45-degree elbow, this writer uses the calculator's results. ARM1 was given as 90 but
// is written as 91, and the angle 180.4 is written as 180. ARM2, which the calculator left alone,
// keeps the given 270. The arm items must therefore be written after the calculation.
TEST_F(KDuctParaWriters, XYElbowWritesWhatTheCalculatorLeft)
{
    calc->code = L"LJD421Y";
    calc->arm1Deg = 91.0;
    calc->angleDeg = 180.4;
    ASSERT_EQ(0, KDuctCore_WriteXYElbowPara({}, 1, 0, 1, 2, 1, 3, 90, 270, 0, 0, 0, 4, 0));
    EXPECT_EQ(L"角45ｴﾙﾎﾞｰ", At(0));
    EXPECT_EQ(L"単線PG:S4Elbow", At(1));
    EXPECT_EQ(L"ARM1:91.000000", At(6));
    EXPECT_EQ(L"ARM2:270.000000", At(7));
    EXPECT_EQ(L"UPDOWN:1", At(8));
    EXPECT_EQ(L"SWHTYPE:4", At(9));
    EXPECT_EQ(L"SWINGNO:3", At(10));
    EXPECT_EQ(L"材質:2", At(14));
    EXPECT_EQ(L"複線角度:180.000000", At(15));
    EXPECT_EQ(L"D1:1.000000", At(17));
    ASSERT_EQ(1u, calc->calls.size());
    EXPECT_EQ(ParaFamily::XYElbow, calc->calls[0].family);
    EXPECT_EQ(1, calc->calls[0].args.upDown);
    EXPECT_EQ(3, calc->calls[0].args.swingNo);
}

TEST_F(KDuctParaWriters, TeePlacedIntoARouteTakesItsAngleFromTheArm)
{
    struct Case {
        const char* what;
        int shape, direct, kind;
        double arm1, given, expected;
    };
    const Case cases[] = {
        {"direct faces away, reduced", 0, 0, 1, 350, 10, 170},
        {"forked, no fitting: the given angle rounded and brought in", 1, 1, 0, 90, -30.4, 330},
        {"forked, kind 4 along the arm", 1, 1, 4, 90, 15, 90},
        {"forked, kind 3 away from it", 0, 1, 3, 0, 15, 180},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        calc->kind = c.kind;
        // One calculator serves all rows, so its record is emptied for the check that each row
        // makes exactly one call.
        calc->calls.clear();
        double angle = c.given;
        ASSERT_EQ(0, KDuctCore_WriteTeePara({}, c.shape, c.direct, 0, 0, 1, 0, c.arm1, 0, 0, 0,
                                            angle, 0, 0));
        EXPECT_EQ(c.expected, angle);
        EXPECT_EQ(c.expected, Value(L"複線角度:"));
        ASSERT_EQ(1u, calc->calls.size());
        // The calculator receives the normalised difference between the given angle and ARM1, not
        // the given angle itself. It has to be formed before the angle is overwritten with the
        // result.
        EXPECT_EQ(KxComn_C4O5I(std::abs(c.given - c.arm1)), calc->calls[0].angleDeg)
            << "the arm difference";
    }
    // Only one arm is given to this writer, and all three arm items repeat its 30.
    double angle = 0;
    ASSERT_EQ(0, KDuctCore_WriteTeePara({}, 0, 0, 0, 0, 0, 0, 30, 0, 0, 0, angle, 0, 0));
    EXPECT_EQ(L"ARM1:30.000000", At(6));
    EXPECT_EQ(L"ARM2:30.000000", At(7));
    EXPECT_EQ(L"ARM3:30.000000", At(8));
    EXPECT_EQ(L"SWHTYPE:0", At(10));
    EXPECT_EQ(L"単線PG:SDCheese", At(1));
}

// The rules differ by writer, and some also by code, rise and the engine's startConnected flag.
// The expected values separate the sources: for the riser tees 10 and 20 are the two horizontal
// arms, 270 is the vertical arm, and 5 or 37.4 is the given angle.
TEST_F(KDuctParaWriters, RiserAndInclineAngles)
{
    struct Case {
        const char* what;
        std::function<int()> write;
        const wchar_t* code;
        int startConnected;
        double expected;
    };
    // These helpers return a closure that copies its arguments, so a row can run it after the
    // helper has returned. The variable for the reference argument lives inside the closure and
    // starts fresh on each run.
    auto incline = [](int shape, int upDown, double arm1) {
        return [=] {
            double placement = 0;
            return KDuctCore_WriteInclineUpElbowPara({}, shape, 0, 0, 0, upDown, arm1, 0, 0,
                                                     placement, 0, 0, 0);
        };
    };
    auto riserDown = [](int upDown, double angle) {
        return [=] {
            int option = 0;
            return KDuctCore_WriteRiserDownTeePara({}, 0, 0, 0, upDown, 0, 10, 20, 270, 0, 0, 0,
                                                   angle, 0, 0, 0, 0, option);
        };
    };
    auto riserUp = [](int upDown) {
        return [=] {
            int option = 0;
            return KDuctCore_WriteRiserUpTeePara({}, 0, 0, 0, upDown, 0, 10, 20, 270, 0, 0, 0, 5,
                                                 0, 0, 0, 0, option);
        };
    };
    // Worked values: the incline elbow without a rise gives 90 + 180 = 270; joined, rectangular
    // and rising it gives 270 + 180 = 450, reduced to 90. The riser down tee with LJD440 leaves
    // the same 450 as it is. The riser up tee without a rise reduces it to 90. The vertical elbow
    // gives 200 + 180 = 380, reduced to 20.
    const Case cases[] = {
        {"incline, not joined, no rise", incline(0, 0, 90), L"LJD420", 0, 270},
        {"incline, not joined, rise", incline(0, 1, 90), L"LJD420", 0, 90},
        {"incline, joined rectangular rise", incline(1, 1, 270), L"LJD120", 1, 90},
        {"incline, joined round ignores the start", incline(0, 0, 90), L"LJD420", 1, 270},
        {"riser down LJD440 joined, rise: not reduced", riserDown(1, 5), L"LJD440", 1, 450},
        {"riser down LJD440 joined, no rise", riserDown(0, 5), L"LJD440", 1, 10},
        {"riser down LJD440 not joined, rise", riserDown(1, 5), L"LJD440", 0, 10},
        {"riser down LJD440 not joined, no rise", riserDown(0, 5), L"LJD440", 0, 20},
        {"riser down LJD141 the given angle rounded", riserDown(1, 37.4), L"LJD141", 1, 37},
        {"riser up, no rise", riserUp(0), L"LJD141", 0, 90},
        {"riser up, rise", riserUp(1), L"LJD141", 0, 10},
        {"vertical elbow, no rise", [] {
             return KDuctCore_WriteElbowPara({}, 0, 0, 0, 0, 0, 0, 200, 0, 0, 0, 0);
         }, L"LJD420", 0, 20},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        calc->code = c.code;
        // Set for each row because it is shared engine state; otherwise a row would run with the
        // value of the row before it.
        flex::KDuctEngine().startConnected = c.startConnected;
        ASSERT_EQ(0, c.write());
        EXPECT_EQ(c.expected, Value(L"複線角度:"));
    }
    // Checks the item's exact text and position as well, since an angle above 360 is easily
    // mistaken for an error and normalised away.
    calc->code = L"LJD440";
    flex::KDuctEngine().startConnected = 1;
    ASSERT_EQ(0, riserDown(1, 5)());
    EXPECT_EQ(L"複線角度:450.000000", At(15));
}

TEST_F(KDuctParaWriters, RiserElbowHandsBackTheCalculatorsAngle)
{
    calc->code = L"LJD420";
    // 400.4 is reduced to 40.4 and then rounded to 40. The caller and the list receive the same
    // value, unlike the 45-degree elbow without a fitting.
    calc->angleDeg = 400.4;
    double angle = 7;
    ASSERT_EQ(0, KDuctCore_WriteRiserElbowPara({}, 0, 0, 0, 1, 1, 0, 30, 0, 0, angle, 0));
    EXPECT_EQ(40.0, angle);
    EXPECT_EQ(L"複線角度:40.000000", At(14));
    EXPECT_EQ(L"ARML:200.000000", At(10)) << "the bend leg at 90 degrees is the radius";
    // The one arm given to this writer appears as ARM2, not ARM1.
    EXPECT_EQ(L"ARM2:30.000000", At(7));
    ASSERT_EQ(1u, calc->calls.size());
    EXPECT_EQ(ParaFamily::ElbowEx, calc->calls[0].family);
    // The 7 the caller passed reached the calculator before the variable was overwritten with 40.
    EXPECT_EQ(7.0, calc->calls[0].angleDeg);
}

// Covers which source wins for each value. ARM2 is the caller's unless that is 0, then the
// calculator's 45 is used. A hopper length the calculator leaves at 0 falls back to the given one,
// 11 or 12; a calculated 5 replaces it. HFLG is the given 7, except that PTCG 4 writes 4.
TEST_F(KDuctParaWriters, HopperValues)
{
    struct Case {
        const char* what;
        int shape, ptcg, reveOut;
        double arm1, arm2Given, calcArm2, calcHle1;
        int hflg;
        double angle, arm2;
        double hle1;
    };
    // The angle is ARM1, turned by 180 when the rectangular hopper is reversed (30 to 210) or when
    // the round one is not (200 to 380, reduced to 20). ARM1 at 180 gives 360, which must come out
    // as 0.
    const Case cases[] = {
        {"PTCG 4 writes HFLG 4", 1, 4, 0, 30, 0, 45, 5, 4, 30, 45, 5},
        {"PTCG 6 writes the given HFLG", 1, 6, 0, 30, 30, 45, 0, 7, 30, 30, 11},
        {"PTCG 0 writes the given HFLG", 1, 0, 1, 30, 0, 45, 0, 7, 210, 45, 11},
        {"round, not reversed, ARM1 200", 0, 0, 0, 200, 0, 0, 0, 7, 20, 0, 11},
        {"round, not reversed, ARM1 180", 0, 0, 0, 180, 0, 0, 0, 7, 0, 0, 11},
    };
    calc->code = L"LJD110";
    // With no Y part, the offset turned by the double-line angle is simply 100 cos and 100 sin of
    // that angle. Z is not turned and stays 5.
    calc->offset = host::Point3d(100, 0, 5);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        calc->reve = c.reveOut;
        calc->arm2Deg = c.calcArm2;
        calc->hle[0] = c.calcHle1;
        int reve = 0;
        ASSERT_EQ(0, KDuctCore_WriteHopperPara({}, c.shape, 0, 0, reve, 0, c.arm1, 0, 0, 0, c.ptcg,
                                               7, 11, 12, 13, c.arm2Given, 0));
        EXPECT_EQ(c.reveOut, reve);
        EXPECT_EQ(c.arm2, Value(L"ARM2:"));
        EXPECT_EQ(c.reveOut, Value(L"REVE:"));
        EXPECT_EQ(c.hflg, Value(L"HFLG:"));
        EXPECT_EQ(c.hle1, Value(L"HLE1:"));
        EXPECT_EQ(12.0, Value(L"HLE2:"));
        EXPECT_EQ(c.angle, Value(L"複線角度:"));
        // Compared with a tolerance because the items hold six decimals and pi is shortened here;
        // the other values are whole numbers and can be compared exactly.
        EXPECT_NEAR(100 * std::cos(c.angle * 3.14159265358979 / 180), Value(L"ODIX:"), 1e-5);
        EXPECT_NEAR(100 * std::sin(c.angle * 3.14159265358979 / 180), Value(L"ODIY:"), 1e-5);
        EXPECT_EQ(5.0, Value(L"ODIZ:"));
    }
}

// The offset turns by 180 when reversed, 30 to 210, as the rectangular hopper does. It differs in
// HFLG: with PTCG 4 it still writes the given 5.
TEST_F(KDuctParaWriters, OffsetTransitionAndJointAngles)
{
    calc->code = L"LJD11E";
    calc->reve = 1;
    int reve = 0;
    ASSERT_EQ(0, KDuctCore_WriteSModelPara({}, 1, 0, 0, reve, 0, 30, 0, 0, 0, 0, 4, 5, 1, 2, 3, 0));
    EXPECT_EQ(210.0, Value(L"複線角度:"));
    EXPECT_EQ(L"角S型", At(0));
    EXPECT_EQ(L"REVE:1", At(7));
    EXPECT_EQ(L"PTCG:4", At(8));
    EXPECT_EQ(L"HFLG:5", At(9));
    EXPECT_EQ(L"HLE3:3.000000", At(12));
    calc->code = L"LJD111";
    ASSERT_EQ(0, KDuctCore_WriteSquareCirclePara({}, 0, 0, 0, 1, 0, 370.4, 0, 0, 0, 0, 0, 0));
    EXPECT_EQ(L"角丸変換", At(0));
    EXPECT_EQ(L"CONV:1", At(7));
    // The travel distance repeats slot 9, 10 x 9 + 1 = 91, and is written for LJD111 but not for
    // LJD411. That moves the code from item 9 to item 10, so readers of this list cannot rely on a
    // fixed index for it.
    EXPECT_EQ(L"移動距離:91.000000", At(9));
    EXPECT_EQ(L"複線PG:LJD111", At(10));
    // 370.4 is reduced and rounded to 10 here, while the route joint below only rounds the same
    // input, to 370.
    EXPECT_EQ(L"複線角度:10.000000", At(13));
    calc->code = L"LJD411";
    ASSERT_EQ(0, KDuctCore_WriteSquareCirclePara({}, 1, 0, 0, 1, 0, 30, 0, 0, 0, 0, 0, 0));
    EXPECT_EQ(L"丸角変換", At(0));
    EXPECT_EQ(L"複線PG:LJD411", At(9));
    calc->code = L"RTTORTM1";
    ASSERT_EQ(0, KDuctCore_WriteRouteJointPara({}, 0, 0, 0, 0, 370.4, 0, 0, 0, 0));
    EXPECT_EQ(L"複線角度:370.000000", At(11)) << "the joint's angle is not reduced";
}

// The stand duct writer takes all its values from its arguments and the engine state and asks no
// calculator. It ignores the fill mode: 30 stale items are gone under mode 1 as well. The
// single-line angle is the given 45 rather than 0.0, and the double-line angle 12.7 is not
// rounded.
TEST_F(KDuctParaWriters, StandDuctIsAlwaysBuiltAnew)
{
    // Sized by the current route size texts as reals, a fraction kept, not by the engine's whole
    // sizes (400 x 300, D 300).
    tarvo::duct::DuctEngine().sizeTexts = {L"400", L"250.5", L"150.25"};
    for (const int update : {0, 1}) {
        SCOPED_TRACE(update);
        List().assign(30, L"old");
        ASSERT_EQ(0, KDuctCore_WriteStandDuctPara(1, 0, 2, 90, 45, 12.7, 0, 0, update));
        const host::StringList expected = {
            L"角立ﾀﾞｸﾄ",          L"単線PG:StandDuct", L"単線角度:45.000000",
            L"単線倍率:1.500000", L"直付二又:直付",     L"ARM1:90.000000",
            L"ARML:200.000000",   L"複線PG:立ﾀﾞｸﾄ",    L"材質:2",
            L"複線角度:12.700000", L"複線倍率:1.0",     L"W1:400.000000",
            L"H1:250.500000",     L"D1:150.250000"};
        EXPECT_EQ(expected, List());
    }
    EXPECT_TRUE(calc->calls.empty());
}

TEST_F(KDuctParaWriters, EveryWriterFreesWhatItsCalculatorDrew)
{
    // The recording calculator hands each writer one group; LeakSanitizer tells a writer that
    // keeps it. Every family is asked once.
    const std::function<int()> writers[] = {[] { return Plain(); }, XY, [] { return Swing(); },
                                            Branch, Cross,
                                            RouteTee, Tee45, Vertical, Riser, InclineDown,
                                            RiserDown, RiserUp, Hopper, SModel, Transition, Joint};
    for (const auto& write : writers)
        ASSERT_EQ(0, write());
    std::vector<ParaFamily> families;
    for (const auto& call : calc->calls)
        families.push_back(call.family);
    const std::vector<ParaFamily> expected = {
        ParaFamily::Elbow,        ParaFamily::XYElbow,    ParaFamily::Elbow45,
        ParaFamily::Tee,          ParaFamily::Cross,      ParaFamily::RouteTee,
        ParaFamily::XTee,         ParaFamily::ElbowAlt,   ParaFamily::ElbowEx,
        ParaFamily::InclineDown,  ParaFamily::RiserDownTee, ParaFamily::RiserUpTee,
        ParaFamily::Hopper,       ParaFamily::SModel,     ParaFamily::SquareCircle,
        ParaFamily::RouteJoint};
    EXPECT_EQ(expected, families);
}

// The writers over the engine's own calculators and the recording fake generators.
class KDuctParaWritersOverTheEngine : public KDuctEngineTest {
protected:
    static const host::StringList& List() { return flex::CurrentParaList(); }
    // Compares whole items, not prefixes. It lets a test look for the code without knowing its
    // index, which differs between writers.
    static bool Holds(const std::wstring& item)
    {
        for (const std::wstring& held : List())
            if (held == item)
                return true;
        return false;
    }
};

// Checks that name, program and code agree for each fitting. A writer returns 0 even when no
// fitting is found, so the status alone proves little; the absence of variant 0 shows that the
// calculator really produced one.
TEST_F(KDuctParaWritersOverTheEngine, WritersNameTheirFittingAndWriteItsCode)
{
    struct Case {
        const char* what;
        std::function<int()> write;
        const wchar_t* partName;
        const wchar_t* program;
        const wchar_t* code;
    };
    const Case cases[] = {
        {"round plain elbow", [] { return KDuctCore_WritePlainElbowPara({}, 0, 1, 1, 0, 0.2, 90.4, 0, 0, 0, 0); },
         L"丸ｴﾙﾎﾞｰ", L"単線PG:Elbow", L"LJD420"},
        {"round tee",
         [] { return KDuctCore_WriteBranchPara({}, 0, 0, 0, 0, 0, 90, 180, 0, 0, 0, 0, 0, 0, 0); },
         L"丸ﾁｰｽﾞ", L"単線PG:Cheese", L"LJD440"},
        {"round cross",
         [] {
             return KDuctCore_WriteFourWayPara({}, 0, 0, 0, 0, 0, 90, 180, 270, 0, 0, 0, 0, 0, 0);
         },
         L"丸ｸﾛｽ", L"単線PG:Cross", L"LJD470"},
        {"rectangular reducer",
         [] {
             int reve = 0;
             return KDuctCore_WriteHopperPara({}, 1, 0, 0, reve, 0, 30, 0, 0, 0, 0, 0, 0, 0, 0, 0,
                                              0);
         },
         L"角ﾎｯﾊﾟｰ", L"単線PG:Hopper", L"LJD110"},
        {"round route joint",
         [] { return KDuctCore_WriteRouteJointPara({}, 0, 0, 0, 0, 30, 0, 0, 0, 0); },
         L"丸経路接続", L"単線PG:RtToRtParts", L"RTTORTM1"},
        {"round offset carries the round hopper's name",
         [] {
             int reve = 0;
             return KDuctCore_WriteSModelPara({}, 0, 0, 0, reve, 0, 30, 0, 0, 0, 0, 0, 0, 0, 0, 0,
                                              0);
         },
         L"丸ﾎｯﾊﾟｰ", L"単線PG:SModel", L"LJD410"},
        {"round to rectangular transition",
         [] { return KDuctCore_WriteSquareCirclePara({}, 1, 0, 0, 0, 0, 30, 0, 0, 0, 0, 0, 0); },
         L"丸角変換", L"単線PG:SquareCircle", L"LJD411"},
        {"rectangular riser up tee, first flag only",
         [] {
             int option = 0;
             return KDuctCore_WriteRiserUpTeePara({}, 1, 0, 0, 1, 0, 180, 0, 270, 0, 0, 0, 90, 1,
                                                  0, 2, 0, option);
         },
         L"角立ﾁｰｽﾞ", L"単線PG:SUCheese", L"LJD141"},
        {"round incline up elbow",
         [] {
             double placement = 0;
             return KDuctCore_WriteInclineUpElbowPara({}, 0, 0, 0, 0, 1, 90, 0, 0, placement, 3,
                                                      0, 1);
         },
         L"丸立ｴﾙﾎﾞｰ", L"単線PG:SUElbow", L"LJD420"},
        {"round tee placed into a route",
         [] {
             double angle = 0;
             return KDuctCore_WriteTeePara({}, 0, 0, 0, 0, 1, 0, 0, 0, 0, 0, angle, 0, 0);
         },
         L"丸立ﾁｰｽﾞ", L"単線PG:SDCheese", L"LJD440"},
        {"round 45-degree elbow",
         [] {
             double angle = 0;
             return KDuctCore_WriteSwingElbowPara({}, 0, 0, 0, 1, 0, 0, 30, 30, 0, 0, angle, 2,
                                                  0);
         },
         L"丸45ｴﾙﾎﾞｰ", L"単線PG:S4Elbow", L"LJD420"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ASSERT_EQ(0, c.write());
        // Thirteen is the shortest list these writers give, the route joint without a code. As an
        // assertion it also stops the test before items 0 and 1 are read from an empty list.
        ASSERT_GE(List().size(), 13u);
        EXPECT_EQ(c.partName, List()[0]);
        EXPECT_EQ(c.program, List()[1]);
        EXPECT_TRUE(Holds(std::wstring(L"複線PG:") + c.code));
        EXPECT_FALSE(Holds(L"VsNo:0")) << "the calculator built the fitting";
        EXPECT_TRUE(Holds(L"複線倍率:1.0"));
    }
}

// The elbow's list replaces the tee's completely: name, program and layout. The code is at item 11
// where a tee has it at 12, and the seven sizes of LJD420 bring the total to 16 + 7 = 23.
TEST_F(KDuctParaWritersOverTheEngine, RiserTeeGivenToTheElbowIsWrittenAsTheElbow)
{
    // Both branch flags: the calculator draws the inclined elbow, round "LJD420".
    int option = 0;
    for (const bool down : {true, false}) {
        SCOPED_TRACE(down);
        // Both writers take the same arguments, so one call through a function pointer covers the
        // two directions. Only the program name differs between them.
        const auto write = down ? KDuctCore_WriteRiserDownTeePara : KDuctCore_WriteRiserUpTeePara;
        EXPECT_EQ(0, write({}, 0, 0, 0, 1, 0, 180, 0, 270, 0, 0, 0, 90.4, 1, 1, 0, 0, option));
        EXPECT_EQ(L"丸立ｴﾙﾎﾞｰ", List()[0]);
        EXPECT_EQ(down ? L"単線PG:SDElbow" : L"単線PG:SUElbow", List()[1]);
        EXPECT_EQ(L"ARM1:270.000000", List()[6]) << "the vertical arm";
        EXPECT_EQ(L"ARM2:0.000000", List()[7]);
        EXPECT_EQ(L"UPDOWN:1", List()[8]);
        EXPECT_EQ(L"SWHTYPE:0", List()[9]);
        EXPECT_EQ(L"複線PG:LJD420", List()[11]);
        EXPECT_EQ(23u, List().size());
    }
}

// A joint with a code has three sizes after the 13 fixed items, hence 16. A rectangular route or
// material 4 yields an empty code and no sizes, yet the writer still returns 0, so callers must
// look at the code item to tell the cases apart.
TEST_F(KDuctParaWritersOverTheEngine, TheRouteJointHasACodeForRoundRoutesOfKnownMaterials)
{
    const struct {
        const char* what;
        int shape, material;
        std::size_t items;
    } rows[] = {{"round", 0, 1, 16}, {"rectangular", 1, 0, 13}, {"material 4", 0, 4, 13}};
    for (const auto& row : rows) {
        SCOPED_TRACE(row.what);
        ASSERT_EQ(0, KDuctCore_WriteRouteJointPara({}, row.shape, 0, 0, row.material, 30, 0, 0, 0,
                                                   0));
        ASSERT_EQ(row.items, List().size());
        EXPECT_EQ(row.items == 16 ? L"複線PG:RTTORTM1" : L"複線PG:", List()[8]);
        EXPECT_EQ(L"複線倍率:1.0", List()[12]);
    }
}

// Three writers are available under two names each. Both names must accept the same arguments in
// the same order and produce identical lists.
TEST_F(KDuctParaWritersOverTheEngine, BothNamesWriteTheSameList)
{
    struct Case {
        const char* what;
        std::function<void()> first, second;
    };
    const Case cases[] = {
        {"straight and hopper",
         [] {
             int reve = 0;
             KDuctCore_WriteStraightPara({}, 1, 0, 1, reve, 0, 30, 0, 0, 0, 0, 0, 0, 0, 0, 60, 0);
         },
         [] {
             int reve = 0;
             KDuctCore_WriteHopperPara({}, 1, 0, 1, reve, 0, 30, 0, 0, 0, 0, 0, 0, 0, 0, 60, 0);
         }},
        {"reducer and square-circle",
         [] { KDuctCore_WriteReducerPara({}, 0, 1, 0, 0, 0, 30, 0, 0, 0, 0, 1, 2); },
         [] { KDuctCore_WriteSquareCirclePara({}, 0, 1, 0, 0, 0, 30, 0, 0, 0, 0, 1, 2); }},
        {"end and stand duct", [] { KDuctCore_WriteEndPara(0, 1, 3, 10, 20, 30, 0, 0, 0); },
         [] { KDuctCore_WriteStandDuctPara(0, 1, 3, 10, 20, 30, 0, 0, 0); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        c.first();
        const host::StringList written = List();
        // Without this, a second writer that did nothing would leave the first list in place and
        // the comparison would still pass.
        flex::CurrentParaList().clear();
        c.second();
        EXPECT_EQ(written, List());
        // Guards against two empty or cut-off lists counting as equal.
        EXPECT_GT(written.size(), 10u);
    }
}

}  // namespace
}  // namespace tarvo::testing
