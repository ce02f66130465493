// Single-item readers of a part's KX_DUCTPARA record, and the turn of a route joint.
#include "tarvo/duct/core/para_readers.h"
#include "tarvo/duct/core/duct_record_readers.h"
#include "tarvo/duct/core/para_record.h"
#include "tarvo/duct/core/turn_angle.h"

#include "tarvo/app/tests/route_drawing_fixture.h"

#include "host/geom/point_vector.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

namespace {

class ParaReadersTest : public tarvo::testing::RouteDrawingTest {};

TEST_F(ParaReadersTest, ReadTheFirstItemOfTheirKey)
{
    const host::ObjectId fitting = builder->Place({.name = L"RBE-001", .at = {0, 0, 0}});
    // The first "材質:" item wins and only its leading digits count, so "12abc" reads as 12 and the
    // later 7 is ignored. "X複線角度:45" stands before the real angle item but does not begin with the
    // key.
    ASSERT_TRUE(tarvo::duct::StoreDuctParaRecord(
        fitting, {L"角ｴﾙﾎﾞｰ", L"材質:12abc", L"材質:7", L"X複線角度:45", L"複線角度:90.500000",
                  L"Hatch:None", L"vsno:3"}));
    EXPECT_EQ(DuctCore_GetMaterialNo(fitting), 12);
    double angle = -1;
    EXPECT_EQ(DuctCore_GetDoubleLineAngle(fitting, angle), 0);
    EXPECT_DOUBLE_EQ(angle, 90.5);

    std::wstring value = L"untouched";
    EXPECT_EQ(DuctCore_GetDuctParaItem(fitting, L"VsNo:", value), 0);  // ignoring case
    EXPECT_EQ(value, L"3");
    EXPECT_EQ(DuctCore_GetDuctParaItem(fitting, L"hatch:", value), 0);
    EXPECT_EQ(value, L"None");
    // The output is reset so that the failed look-up can be seen to leave it alone, not just to
    // repeat the value found before.
    value = L"untouched";
    EXPECT_EQ(DuctCore_GetDuctParaItem(fitting, L"W1:", value), -1);
    EXPECT_EQ(value, L"untouched");
}

TEST_F(ParaReadersTest, APartWithoutTheRecordReadsAsOneWithoutTheItem)
{
    const host::ObjectId bare = builder->Place({.name = L"RBE-002", .at = {0, 0, 0}});
    // The material number has no separate result for an absent record, so a caller cannot tell it
    // from a stored 0. The angle reader below reports -1 and leaves its output alone.
    EXPECT_EQ(DuctCore_GetMaterialNo(bare), 0);
    double angle = -1;
    EXPECT_EQ(DuctCore_GetDoubleLineAngle(bare, angle), -1);
    EXPECT_EQ(angle, -1);
    std::wstring value = L"untouched";
    EXPECT_EQ(DuctCore_GetDuctParaItem(bare, L"VsNo:", value), -1);
    EXPECT_EQ(value, L"untouched");
}

// Each reader keeps its own matching rule: sizes let a later duplicate win, the single items take
// the first, only the caseless reader finds a key spelt in another case, and no reader finds a
// key standing after other characters.
TEST_F(ParaReadersTest, EachReaderKeepsItsOwnMatchingRule)
{
    const host::ObjectId fitting = builder->Place({.name = L"RBE-003", .at = {0, 0, 0}});
    // No "複線倍率:" item: nothing ends the fixed items early for any of these readers.
    ASSERT_TRUE(tarvo::duct::StoreDuctParaRecord(
        fitting, {L"丸ｴﾙﾎﾞｰ", L"XW1:999", L"W1:300", L"w1:111", L"Hatch:ANSI31", L"W1:400",
                  L"Hatch:ANSI37", L"H1:250", L"XH1:1", L"複線PG:LJD110", L"複線PG:LJD120"}));
    struct Case {
        const char* rule;
        std::function<std::wstring()> read;
        const wchar_t* expected;
    };
    const auto sizes = [&](const char* which) {
        // These start values stay in place for a size that the record does not hold, which is how
        // the D1 case gets "-1".
        double w1 = -1, h1 = -1, d1 = -1;
        DuctCore_GetFittingSizes(fitting, {.w1 = &w1, .h1 = &h1, .d1 = &d1});
        // All three sizes are read each time and one is picked by name; any name other than W1 or
        // H1 gives D1. The cut to int is harmless for the whole numbers used here and lets all
        // cases compare texts.
        const double value = std::string(which) == "W1" ? w1 : std::string(which) == "H1" ? h1 : d1;
        return std::to_wstring(static_cast<int>(value));
    };
    // The result code is dropped because the returned text already tells: "untouched" means that
    // the key was not found.
    const auto caseless = [&](const wchar_t* key) {
        std::wstring value = L"untouched";
        (void)DuctCore_GetDuctParaIgnoreCase(fitting, key, value);
        return value;
    };
    // For W1 the sizes pass over "w1:111" and let 400 replace 300, while the caseless reader stops
    // at 300 even when asked for "w1:", since "W1:300" stands before "w1:111".
    const Case cases[] = {
        {"a later duplicate W1 wins for sizes", [&] { return sizes("W1"); }, L"400"},
        {"XH1: is no H1:", [&] { return sizes("H1"); }, L"250"},
        {"an absent size leaves its output", [&] { return sizes("D1"); }, L"-1"},
        {"the first Hatch: wins", [&] { return DuctCore_GetHatchName(fitting); }, L"ANSI31"},
        {"the first 複線PG: wins", [&] { return DuctCore_GetDoubleLineProgram(fitting); },
         L"LJD110"},
        {"XW1: is passed over by the caseless reader", [&] { return caseless(L"W1:"); }, L"300"},
        {"the caseless reader takes the first of any case", [&] { return caseless(L"w1:"); },
         L"300"},
        {"an absent key leaves the output", [&] { return caseless(L"H2:"); }, L"untouched"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.rule);
        EXPECT_EQ(c.read(), c.expected);
    }

    // Only the lower-case spelling: sizes miss it, the caseless reader finds it.
    ASSERT_TRUE(tarvo::duct::StoreDuctParaRecord(fitting, {L"丸ｴﾙﾎﾞｰ", L"w1:111", L"XW1:999"}));
    EXPECT_EQ(sizes("W1"), L"-1");
    EXPECT_EQ(caseless(L"W1:"), L"111");
    EXPECT_EQ(DuctCore_GetHatchName(fitting), L"");
    EXPECT_EQ(DuctCore_GetDoubleLineProgram(fitting), L"");

    const host::ObjectId bare = builder->Place({.name = L"RBE-004", .at = {0, 0, 0}});
    EXPECT_EQ(DuctCore_GetDoubleLineProgram(bare), L"") << "no record";
    EXPECT_FALSE(IsDuctBranchTeePart(bare));
}

// Branch tees by their double-line program: the direct and the round-branch tee codes only.
TEST_F(ParaReadersTest, BranchTeePartsByProgram)
{
    const struct {
        const wchar_t* program;
        // The code must match whole and in its own case: "LJD1410" begins with a tee code and
        // "ljd141" differs only in case, yet neither counts.
        bool branchTee;
    } cases[] = {{L"複線PG:LJD141", true},  {L"複線PG:LJD461", true}, {L"複線PG:LJD140", false},
                 {L"複線PG:LJD1410", false}, {L"複線PG:ljd141", false}, {L"VsNo:1", false}};
    const host::ObjectId tee = builder->Place({.name = L"RBT-005", .at = {0, 0, 0}});
    for (const auto& c : cases) {
        SCOPED_TRACE(c.program);
        // The same part is used for all cases, so each store must replace the program of the case
        // before.
        ASSERT_TRUE(tarvo::duct::StoreDuctParaRecord(tee, {L"角T管", c.program}));
        EXPECT_EQ(c.branchTee, IsDuctBranchTeePart(tee));
    }
}

// The side shift of riser-type symbols: only RBST and RBT symbols, by side and VsNo, turned by
// the block's rotation at the four right angles.
TEST_F(ParaReadersTest, RiserSymbolsShiftTowardTheirSectionSide)
{
    struct Case {
        const char* name;
        const wchar_t* block;
        double rotationDeg;
        const wchar_t* side;
        const wchar_t* vsNo;
        double x, y;  // the expected offset; 7, 8 when left untouched
    };
    // Each shift is (0, 150) turned by the block's rotation: 90 degrees gives (-150, 0), 180 gives
    // (0, -150) and 270 gives (150, 0). 89.6 is rounded to 90 first, while 45 is no right angle
    // and gives no shift. Side and VsNo count together: side A shifts with VsNo 5 but not with 3.
    const Case cases[] = {
        {"side C, VsNo 3, rotation 90", L"RBT-001", 90, L"C", L"VsNo:3", -150, 0},
        {"side B at 0", L"RBST-001", 0, L"B", L"VsNo:1", 0, 150},
        {"side D at 180", L"RBT-002", 180, L"D", L"VsNo:6", 0, -150},
        {"side A with VsNo 5 at 270", L"RBST-002", 270, L"A", L"VsNo:5", 150, 0},
        {"a rotation rounded to a whole degree", L"RBT-003", 89.6, L"C", L"VsNo:2", -150, 0},
        {"side A with VsNo 3", L"RBT-004", 0, L"A", L"VsNo:3", 7, 8},
        {"VsNo 7", L"RBT-005", 0, L"B", L"VsNo:7", 7, 8},
        {"side F", L"RBT-006", 0, L"F", L"VsNo:3", 7, 8},
        {"rotation 45", L"RBT-007", 45, L"C", L"VsNo:3", 7, 8},
        {"an elbow symbol", L"RBL-001", 0, L"C", L"VsNo:3", 7, 8},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const host::ObjectId symbol =
            builder->Place({.name = c.block, .at = {0, 0, 0}, .rotationDeg = c.rotationDeg});
        ASSERT_TRUE(tarvo::duct::StoreDuctParaRecord(symbol, {L"丸立ﾁｰｽﾞ", c.vsNo, L"Z2:150"}));
        // The start values differ from every expected shift, so an untouched offset cannot pass
        // for a computed one.
        host::Point3d offset{7, 8, 9};
        DuctCore_GetSymbolSideOffset(c.side, symbol, offset);
        // The tolerance allows for the tiny remainders that floating-point rotation can leave
        // where 0 is expected.
        EXPECT_NEAR(offset.x, c.x, 1e-9);
        EXPECT_NEAR(offset.y, c.y, 1e-9);
        EXPECT_EQ(offset.z, 9) << "z keeps its value";
    }
}

TEST(TurnAngle, MeasuresTheLegsDeviationFromAStraightLine)
{
    struct Case {
        const char* name;
        host::Point3d first;
        host::Point3d second;
        int turn;
    };
    const host::Point3d joint{1000, 1000, 0};
    // The turn is the angle between the way into the joint and the way out of it. A rise of 176.3
    // over 1000 is 10 degrees, and 4 over 1000 is about 0.2, which gives 0. The small turn reads
    // 10 on either side, but a right angle reads 90 to the left and 270 to the right, so the
    // result keeps the side only for some turns. Equal end points mean going straight back, 180.
    const Case cases[] = {
        {"in line", {0, 1000, 0}, {2000, 1000, 0}, 0},
        {"in line within a rounding", {0, 1004, 0}, {2000, 1000, 0}, 0},
        {"a small turn to the left", {0, 1000, 0}, {2000, 1176.3, 0}, 10},
        {"a small turn to the right", {0, 1000, 0}, {2000, 823.7, 0}, 10},
        {"a right angle to the left", {0, 1000, 0}, {1000, 2000, 0}, 90},
        {"a right angle to the right", {0, 1000, 0}, {1000, 0, 0}, 270},
        {"in line the other way", {2000, 1000, 0}, {0, 1000, 0}, 0},
        {"turning back", {0, 1000, 0}, {0, 1000, 0}, 180},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The joint comes first and the two end points follow in route order; swapping them would
        // exchange the 90 and 270 cases.
        EXPECT_EQ(DuctCore_GetTurnAngle(joint, c.first, c.second), c.turn);
    }
}

}  // namespace
