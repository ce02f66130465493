// The tee, cross and riser tee parameter writers: the case table of writer, code, shape and
// options, the canonical LJD141 tee, the double-line angles, the riser forms, and the route
// writers over a test calculator and the default one.
#include "tarvo/duct/params/branch_writers.h"

#include "para_writers_fixture.h"
#include "tarvo/app/process_state.h"
#include "tarvo/duct/core/engine_values.h"
#include "tarvo/duct/core/para_lists.h"
#include "tarvo/duct/params/fitting_calculator.h"
#include "tarvo/duct/params/symbol_values.h"
#include "tarvo/duct/state/duct_engine_state.h"
#include "tarvo/duct/state/duct_palette_state.h"

#include "host/base/format.h"
#include "host/base/text.h"
#include "host/db/block_record.h"
#include "host/geom/point_vector.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>

namespace {

using tarvo::duct::FittingSizeRecord;
using tarvo_test::ReportingCalculator;

// Runs the tee, cross and riser writers and checks the flat list of "key:value" strings they leave
// behind. A list is a header, whose length depends on the writer and the code, followed by a block
// of sizes that depends on the code and may be empty. RunWriter hides the differing signatures, so
// that tables of cases can drive the writers. Some writers are handed the code and sizes, while
// others get them from the test calculator, which RunWriter fills first. The options, the engine
// state and the list are shared between runs, so cases set what they depend on before they run.
class BranchWritersTest : public tarvo_test::ParaWritersTest {};

// Tee, Cross and Tee45 are handed their code, sizes and angle; the others ask the calculator for
// the code and sizes. A new value needs a case in both Name and RunWriter, and one that uses the
// calculator belongs in kCalculatorWriters too.
enum class Writer { Tee, MakeTee, Cross, MakeCross, Tee45, MakeXTee, RiserDown, RiserUp, Riser };

const char* Name(Writer writer)
{
    switch (writer) {
        case Writer::Tee:
            return "tee";
        case Writer::MakeTee:
            return "tee from the calculator";
        case Writer::Cross:
            return "cross";
        case Writer::MakeCross:
            return "cross from the calculator";
        case Writer::Tee45:
            return "45-degree tee";
        case Writer::MakeXTee:
            return "45-degree tee from the calculator";
        case Writer::RiserDown:
            return "riser down";
        case Writer::RiserUp:
            return "riser up";
        case Writer::Riser:
            return "riser of a route";
    }
    // Reached only by a value outside the enumerators. The switch has no default, so a compiler
    // can warn when an enumerator lacks its case.
    return "";
}

// The three arm angles are distinct, so a test can tell from a written angle which arm it came
// from. Some fields do not reach every writer: the angle, for example, is not passed to the
// MakeTee, MakeCross and MakeXTee calls.
struct WriterRun {
    int shape = 1;
    int branchForm = 0;
    int upDown = 1;
    double arms[3] = {0.0, 90.0, 270.0};
    double angleDeg = 45.0;
    int swhType = 2;
    int update = 0;
};

// Runs a writer with the code (the given geometry, or the test calculator's); returns the angle
// variable as the writer left it.
double RunWriter(Writer writer, ReportingCalculator& calculator, const std::wstring& code,
                 const FittingSizeRecord& sizes, const WriterRun& run = {})
{
    // Set for every writer, although those that take the code and sizes as arguments do not need
    // the calculator. This lets one call serve both groups.
    calculator.code = code;
    calculator.sizes = sizes;
    // A local copy, so a writer that changes its angle argument leaves the caller's WriterRun as
    // it was. Where the angle is not passed on, the given value is returned unchanged.
    double angle = run.angleDeg;
    int option = 0;
    host::BlockRecord block(L"RB45T");
    const auto& a = run.arms;
    switch (writer) {
        case Writer::Tee:
            DuctCore_WriteBranchPara(run.update, run.shape, run.branchForm, 0, 0, a[0], a[1], a[2],
                                     0, 0, 0, code, 0, 3, angle, sizes);
            break;
        case Writer::MakeTee:
            DuctCore_MakeTeeDuctPara({}, run.shape, run.branchForm, 0, 0, a[0], a[1], a[2], 0, 0, 0,
                                     0, 0, 0, run.update, 0);
            break;
        case Writer::Cross:
            DuctCore_WriteFourWayPara(run.update, run.shape, run.branchForm, 0, 0, 3, code, a[0],
                                      a[1], a[2], 0.0, angle, sizes);
            break;
        case Writer::MakeCross:
            DuctCore_MakeCrossDuctPara({}, run.shape, run.branchForm, 0, 0, a[0], a[1], a[2], 0.0,
                                       0, 0, 0, 0, 0, run.update);
            break;
        case Writer::Tee45:
            DuctCore_Write45TeePara(run.update, run.shape, run.branchForm, 0, run.upDown, 1, 0, 3,
                                    code, a[0], a[1], a[2], 0, angle, run.swhType, sizes);
            break;
        case Writer::MakeXTee:
            DuctCore_MakeXTeeDuctPara(block, run.shape, run.branchForm, 0, run.upDown, 1, 0, a[0],
                                      a[1], a[2], 0, 0, 0, 0, run.swhType, run.update);
            break;
        case Writer::RiserDown:
            DuctCore_WriteRiserDownTeePara({}, run.shape, run.branchForm, 0, run.upDown, 0, a[0],
                                           a[1], a[2], 0, 0, 0, angle, 0, 0, run.swhType,
                                           run.update, option);
            break;
        case Writer::RiserUp:
            DuctCore_WriteRiserUpTeePara({}, run.shape, run.branchForm, 0, run.upDown, 0, a[0],
                                         a[1], a[2], 0, 0, 0, angle, 0, 0, run.swhType, run.update,
                                         option);
            break;
        case Writer::Riser:
            // The route riser takes one arm angle, so the second and third arms of the run have no
            // effect on it.
            DuctCore_WriteTeePara({}, run.shape, run.branchForm, 0, 0, run.upDown, 0, a[0], 0, 0, 0,
                                  angle, 0, run.update);
            break;
    }
    return angle;
}

TEST_F(BranchWritersTest, EachWriterGivesEachCodeItsHeaderAndBlock)
{
    // blockStart is the length of the header and so the index of the first size item; blockItems
    // is the number of sizes after it. The header has 17 items for a tee or cross, 16 for an
    // LJD151 tee, 19 for a 45-degree tee, 18 for a riser tee and 17 for a riser written as an
    // elbow.
    struct Case {
        Writer writer;
        const wchar_t* code;
        int shape;
        bool rvm;
        bool quantityWind;
        const wchar_t* partName;
        const wchar_t* program;
        std::size_t blockStart;
        const wchar_t* firstSizeItem;  // null: header alone
        std::size_t blockItems;
    };
    // The size block follows the code and not the shape: MakeXTee with shape 1 is named as a
    // rectangular part yet writes D1. The options lengthen some blocks by two items, as LJD140
    // goes from 19 to 21 with quantityWind and LJD150 from 22 to 24 with rvm, but a rising LJD140
    // stays at 19 with both set. A code can have sizes in one writer and none in another: LJD151
    // has 17 as a tee and none as a falling riser.
    const Case cases[] = {
        {Writer::Tee, L"LJD141", 1, false, false, L"角ﾁｰｽﾞ", L"単線PG:Cheese", 17, L"W1:100", 13},
        {Writer::Tee, L"ljd140", 1, false, false, L"角ﾁｰｽﾞ", L"単線PG:Cheese", 17, L"W1:100", 19},
        {Writer::Tee, L"LJD140", 1, false, true, L"角ﾁｰｽﾞ", L"単線PG:Cheese", 17, L"W1:100", 21},
        {Writer::Tee, L"LJD150", 1, false, false, L"角ﾁｰｽﾞ", L"単線PG:Cheese", 17, L"W1:100", 22},
        {Writer::Tee, L"LJD150", 1, true, false, L"角ﾁｰｽﾞ", L"単線PG:Cheese", 17, L"W1:100", 24},
        {Writer::Tee, L"LJD151", 1, true, true, L"角ﾁｰｽﾞ", L"単線PG:Cheese", 16, L"W1:100", 17},
        {Writer::Tee, L"LJD461", 1, false, false, L"角ﾁｰｽﾞ", L"単線PG:Cheese", 17, L"W1:100", 7},
        {Writer::Tee, L"LJD440", 0, false, false, L"丸ﾁｰｽﾞ", L"単線PG:Cheese", 17, L"D1:100", 9},
        {Writer::Tee, L"LJD440TT", 0, false, false, L"丸ﾁｰｽﾞ", L"単線PG:Cheese", 17, nullptr, 0},
        {Writer::Tee, L"LJD440YY", 0, false, false, L"丸ﾁｰｽﾞ", L"単線PG:Cheese", 17, nullptr, 0},
        {Writer::MakeTee, L"LJD141", 1, false, false, L"角ﾁｰｽﾞ", L"単線PG:Cheese", 17, L"W1:100",
         13},
        {Writer::Cross, L"LJD470", 0, false, false, L"丸ｸﾛｽ", L"単線PG:Cross", 17, L"D1:100", 10},
        {Writer::Cross, L"LJD170", 1, false, false, L"角ｸﾛｽ", L"単線PG:Cross", 17, L"W1:100", 28},
        {Writer::Cross, L"LJD140", 1, false, false, L"角ｸﾛｽ", L"単線PG:Cross", 17, nullptr, 0},
        {Writer::MakeCross, L"LJD170", 1, false, false, L"角ｸﾛｽ", L"単線PG:Cross", 17, L"W1:100",
         28},
        {Writer::Tee45, L"LJD440X", 0, false, false, L"丸45ﾁｰｽﾞ", L"単線PG:S4Cheese", 19, L"D1:100",
         9},
        {Writer::Tee45, L"LJD440", 0, false, false, L"丸45ﾁｰｽﾞ", L"単線PG:S4Cheese", 19, L"D1:100",
         9},
        {Writer::Tee45, L"LJD440Y", 0, false, false, L"丸45ﾁｰｽﾞ", L"単線PG:S4Cheese", 19, nullptr,
         0},
        {Writer::MakeXTee, L"LJD440X", 1, false, false, L"角45ﾁｰｽﾞ", L"単線PG:S4Cheese", 19,
         L"D1:100", 9},
        {Writer::RiserDown, L"LJD141", 1, false, false, L"角立ﾁｰｽﾞ", L"単線PG:SDCheese", 18,
         L"W1:100", 13},
        {Writer::RiserDown, L"LJD140", 1, false, true, L"角立ﾁｰｽﾞ", L"単線PG:SDCheese", 18,
         L"W1:100", 21},
        {Writer::RiserDown, L"LJD140", 1, true, false, L"角立ﾁｰｽﾞ", L"単線PG:SDCheese", 18,
         L"W1:100", 21},
        {Writer::RiserDown, L"LJD150", 1, false, false, L"角立ﾁｰｽﾞ", L"単線PG:SDCheese", 18,
         L"W1:100", 22},
        {Writer::RiserDown, L"LJD461", 1, false, false, L"角立ﾁｰｽﾞ", L"単線PG:SDCheese", 18,
         L"W1:100", 7},
        {Writer::RiserDown, L"LJD440", 0, false, false, L"丸立ﾁｰｽﾞ", L"単線PG:SDCheese", 18,
         L"D1:100", 9},
        {Writer::RiserDown, L"LJD420", 0, false, false, L"丸立ｴﾙﾎﾞｰ", L"単線PG:SDElbow", 17,
         L"D1:100", 7},
        {Writer::RiserDown, L"LJD120", 1, false, false, L"角立ﾁｰｽﾞ", L"単線PG:SDCheese", 18,
         nullptr, 0},
        {Writer::RiserDown, L"LJD151", 1, false, false, L"角立ﾁｰｽﾞ", L"単線PG:SDCheese", 18,
         nullptr, 0},
        {Writer::RiserUp, L"LJD141", 1, false, false, L"角立ﾁｰｽﾞ", L"単線PG:SUCheese", 18,
         L"W1:100", 13},
        {Writer::RiserUp, L"LJD140", 1, true, true, L"角立ﾁｰｽﾞ", L"単線PG:SUCheese", 18, L"W1:100",
         19},
        {Writer::RiserUp, L"LJD150", 1, false, true, L"角立ﾁｰｽﾞ", L"単線PG:SUCheese", 18, L"W1:100",
         24},
        {Writer::RiserUp, L"LJD420", 0, false, false, L"丸立ｴﾙﾎﾞｰ", L"単線PG:SUElbow", 17,
         L"D1:100", 7},
        {Writer::Riser, L"LJD141", 1, false, false, L"角立ﾁｰｽﾞ", L"単線PG:SDCheese", 18, L"W1:100",
         13},
        {Writer::Riser, L"LJD140", 1, false, true, L"角立ﾁｰｽﾞ", L"単線PG:SDCheese", 18, L"W1:100",
         21},
        {Writer::Riser, L"LJD140", 1, false, false, L"角立ﾁｰｽﾞ", L"単線PG:SDCheese", 18, L"W1:100",
         19},
        {Writer::Riser, L"LJD440", 0, false, false, L"丸立ﾁｰｽﾞ", L"単線PG:SDCheese", 18, L"D1:100",
         9},
        {Writer::Riser, L"LJD420", 0, false, false, L"丸立ｴﾙﾎﾞｰ", L"単線PG:SDElbow", 17, L"D1:100",
         7},
        {Writer::Riser, L"LJD150", 1, false, false, L"角立ﾁｰｽﾞ", L"単線PG:SDCheese", 18, nullptr,
         0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(Name(c.writer)) + " " + host::ToUtf8(c.code) +
                     (c.rvm ? " RVM" : "") + (c.quantityWind ? " QUANTITYWIND" : ""));
        // Both options are assigned for each row, false included, since a value set by one row
        // would otherwise still hold in the next.
        tarvo::duct::DuctOptions().rvmEngineVariant = c.rvm;
        tarvo::duct::DuctOptions().quantityWind = c.quantityWind;
        WriterRun run;
        run.shape = c.shape;
        RunWriter(c.writer, *m_calculator, c.code, Sizes(), run);
        const host::StringList& list = List();
        // The exact length also shows that a run with update 0 leaves nothing of a longer list
        // before it, as when the 24 sizes of one LJD150 row are followed by 17. It has to be an
        // ASSERT because the checks below index into the list.
        ASSERT_EQ(list.size(), c.blockStart + c.blockItems);
        EXPECT_EQ(list[0], c.partName);
        EXPECT_EQ(list[1], c.program);
        EXPECT_EQ(list[c.blockStart - 1], L"複線倍率:1.0");
        // rfind with position 0 can match only at the start, so this is a prefix test. The angle's
        // value differs between writers and is left to the angle tests. Counting back from
        // blockStart makes the same checks fit every header length.
        EXPECT_EQ(list[c.blockStart - 2].rfind(L"複線角度:", 0), 0u);
        EXPECT_EQ(list[c.blockStart - 4], L"材質:0");
        // With no size block the list ends at blockStart, and the length check above has already
        // covered that.
        if (c.firstSizeItem != nullptr) {
            EXPECT_EQ(list[c.blockStart].rfind(c.firstSizeItem, 0), 0u)
                << host::ToUtf8(list[c.blockStart]);
        }
    }
}

TEST_F(BranchWritersTest, TheLJD141TeeIsWrittenInFull)
{
    FittingSizeRecord sizes{};
    // The values fill the record's first 13 fields in order and come out in that order from W1 to
    // L4. Z2, S4 and Z4 are written as whole numbers, the other sizes with six decimals.
    const double values[] = {400, 300, 200, 300, 150, 400, 300, 250, 300, 75, 120, 500, 600};
    std::copy(std::begin(values), std::end(values), sizes.begin());
    // The angle 90.0004 is rounded to three decimals before it is printed with six, hence
    // 90.000000 in the list.
    DuctCore_WriteBranchPara(0, 1, 1, 1, 0, 0.0, 90.0, 180.0, 0, 0, 0, L"LJD141", 0, 1, 90.0004,
                             sizes);
    const host::StringList expected = {
        L"角ﾁｰｽﾞ",         L"単線PG:Cheese",   L"単線角度:0.0",    L"単線倍率:1.000000",
        L"直付二又:二又",  L"単線形状:1",      L"髭有無:有",       L"ARM1:0.000000",
        L"ARM2:90.000000", L"ARM3:180.000000", L"ARML:200.000000", L"複線PG:LJD141",
        L"VsNo:1",         L"材質:0",          L"Hatch:",          L"複線角度:90.000000",
        L"複線倍率:1.0",   L"W1:400.000000",   L"H1:300.000000",   L"W2:200.000000",
        L"H2:300.000000",  L"Z2:150",          L"W3:400.000000",   L"H3:300.000000",
        L"W4:250.000000",  L"H4:300.000000",   L"S4:75",           L"Z4:120",
        L"L2:500.000000",  L"L4:600.000000"};
    EXPECT_EQ(List(), expected);
}

TEST_F(BranchWritersTest, TheLJD151TeeLeavesOutItsSingleLineShape)
{
    WriterRun run;
    run.branchForm = 1;
    for (const wchar_t* code : {L"LJD151", L"LJD150"}) {
        SCOPED_TRACE(host::ToUtf8(code));
        RunWriter(Writer::Tee, *m_calculator, code, Sizes(), run);
        // LJD151 has no 単線形状 item, so what follows moves up one place: 髭有無 from 6 to 5 and W1 from
        // 17 to 16. Code that reads such a list by position has to allow for this shift.
        const bool withShape = std::wstring(code) != L"LJD151";
        EXPECT_EQ(HoldsKey(L"単線形状:"), withShape);
        EXPECT_EQ(List()[withShape ? 6 : 5], L"髭有無:無");
        EXPECT_EQ(List()[withShape ? 17 : 16], L"W1:100.000000");
    }
    // Reads the list left by the last pass of the loop, so LJD150 has to stay the last code.
    EXPECT_EQ(List()[5], L"単線形状:1");
}

TEST_F(BranchWritersTest, RiserTeesWriteTheirArmsAsTheirFormAsks)
{
    struct Case {
        const char* what;
        Writer writer;
        const wchar_t* code;
        host::StringList arms;  // positions 6 to 10
    };
    // A riser written as an elbow drops ARM3, which brings ARML forward to position 10. For the
    // falling and rising writers its ARM1 is the third arm given, 270, and the SWHTYPE of 2 in the
    // run is replaced by 0. The route riser repeats its single arm angle of 0 in each ARM item.
    // The lower-case ljd420 is treated like LJD420.
    const Case cases[] = {
        {"riser down tee: the given arms and SWHTYPE",
         Writer::RiserDown,
         L"LJD141",
         {L"ARM1:0.000000", L"ARM2:90.000000", L"ARM3:270.000000", L"UPDOWN:1", L"SWHTYPE:2"}},
        {"riser up tee",
         Writer::RiserUp,
         L"LJD440",
         {L"ARM1:0.000000", L"ARM2:90.000000", L"ARM3:270.000000", L"UPDOWN:1", L"SWHTYPE:2"}},
        {"riser down written as an elbow: ARM3, ARM2 0, SWHTYPE 0",
         Writer::RiserDown,
         L"LJD420",
         {L"ARM1:270.000000", L"ARM2:0.000000", L"UPDOWN:1", L"SWHTYPE:0", L"ARML:200.000000"}},
        {"riser up written as an elbow",
         Writer::RiserUp,
         L"ljd420",
         {L"ARM1:270.000000", L"ARM2:0.000000", L"UPDOWN:1", L"SWHTYPE:0", L"ARML:200.000000"}},
        {"route riser tee: every arm the one angle, SWHTYPE 0",
         Writer::Riser,
         L"LJD140",
         {L"ARM1:0.000000", L"ARM2:0.000000", L"ARM3:0.000000", L"UPDOWN:1", L"SWHTYPE:0"}},
        {"route riser written as an elbow",
         Writer::Riser,
         L"LJD420",
         {L"ARM1:0.000000", L"ARM2:0.000000", L"UPDOWN:1", L"SWHTYPE:0", L"ARML:200.000000"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        RunWriter(c.writer, *m_calculator, c.code, Sizes());
        // The slice below reaches to begin() + 11, so the list needs at least 11 items.
        ASSERT_GT(List().size(), 10u);
        EXPECT_EQ(host::StringList(List().begin() + 6, List().begin() + 11), c.arms);
    }
}

TEST_F(BranchWritersTest, DoubleLineAnglesFollowEachWritersRule)
{
    struct Case {
        const char* what;
        Writer writer;
        const wchar_t* code;
        int upDown;
        bool routeJoin;
        double givenDeg;
        const wchar_t* angleItem;
    };
    // Arms 0, 90 and 270.
    const Case cases[] = {
        {"tee: as given, rounded", Writer::Tee, L"LJD141", 1, false, 12.34567,
         L"複線角度:12.346000"},
        {"falling LJD440: ARM1 when up", Writer::RiserDown, L"LJD440", 1, false, 45.0,
         L"複線角度:0.000000"},
        {"falling LJD440: ARM2 when down", Writer::RiserDown, L"LJD440", 0, false, 45.0,
         L"複線角度:90.000000"},
        {"falling LJD440 joined onto a route: ARM3 + 180 past a full turn", Writer::RiserDown,
         L"LJD440", 1, true, 45.0, L"複線角度:450.000000"},
        {"falling LJD440 joined, down: ARM1", Writer::RiserDown, L"LJD440", 0, true, 45.0,
         L"複線角度:0.000000"},
        {"falling tee of another code: the angle given before the geometry", Writer::RiserDown,
         L"LJD141", 1, true, 33.33333, L"複線角度:33.333000"},
        {"rising tee: ARM1 when up", Writer::RiserUp, L"LJD141", 1, false, 45.0,
         L"複線角度:0.000000"},
        {"rising tee: ARM3 + 180 below 360 when down", Writer::RiserUp, L"LJD141", 0, false, 45.0,
         L"複線角度:90.000000"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The join flag lives in the shared engine state, so each row sets it, also when it is
        // false.
        tarvo::duct::DuctEngine().routeJoin = c.routeJoin;
        WriterRun run;
        run.upDown = c.upDown;
        run.angleDeg = c.givenDeg;
        RunWriter(c.writer, *m_calculator, c.code, Sizes(), run);
        EXPECT_TRUE(Holds(c.angleItem)) << host::ToUtf8(List()[List().size() - 11]);
    }
}

TEST_F(BranchWritersTest, TheCrossAndThe45DegreeTeeRoundTheCallersAngle)
{
    for (const Writer writer : {Writer::Cross, Writer::Tee45}) {
        SCOPED_TRACE(Name(writer));
        WriterRun run;
        run.angleDeg = 12.34567;
        // The writer rounds the caller's own variable as well as the listed text: 12.34567 comes
        // back as 12.346. A caller that goes on using its angle therefore works with the rounded
        // value.
        const double angle = RunWriter(writer, *m_calculator, L"LJD440X", Sizes(), run);
        EXPECT_DOUBLE_EQ(angle, 12.346);
        EXPECT_TRUE(Holds(L"複線角度:12.346000"));
    }
}

TEST_F(BranchWritersTest, TheRouteRiserTakesItsAngleFromTheBranchFormAndTheFittingKind)
{
    struct Case {
        const char* what;
        int branchForm;
        int kind;
        double armDeg;
        double givenDeg;
        // This angle goes to the calculator before the kind is known, because the kind is what the
        // calculator returns. For an arm of 30, a given 100.4 differs by 70.4 and is handed over
        // as 70, while 100.5 differs by 70.5 and becomes 71.
        double branchSeen;  // |given - arm|, rounded half up, handed to the geometry
        double expected;
    };
    // Branch form 0 is decided before the kind: the first row has kind 4 but still gets 30 + 180 =
    // 210 and not the arm's 30. Kind 3 at arm 270 gives 450 - 360 = 90. The remaining kinds keep
    // the given angle, rounded to three decimals and brought into one turn, so 400 becomes 40 and
    // -30 becomes 330.
    const Case cases[] = {
        {"branch form 0 faces away from the arm", 0, 4, 30.0, 100.4, 70.0, 210.0},
        {"kind 4 runs along the arm", 1, 4, 30.0, 100.5, 71.0, 30.0},
        {"kind 3 faces away, below 360", 1, 3, 270.0, 10.0, 260.0, 90.0},
        {"another kind keeps the given angle, rounded", 1, 1, 0.0, 123.45678, 123.0, 123.457},
        {"another kind brings 360 and more back", 1, 2, 0.0, 400.0, 400.0, 40.0},
        {"another kind brings a negative angle up", 1, 0, 0.0, -30.0, 30.0, 330.0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The calculator's result doubles as the fitting kind that the writer chooses its angle
        // by.
        m_calculator->result = c.kind;
        WriterRun run;
        run.branchForm = c.branchForm;
        run.arms[0] = c.armDeg;
        run.angleDeg = c.givenDeg;
        const double angle = RunWriter(Writer::Riser, *m_calculator, L"LJD141", Sizes(), run);
        EXPECT_DOUBLE_EQ(m_calculator->angleSeen, c.branchSeen);
        EXPECT_DOUBLE_EQ(angle, c.expected);
        // Position 16 holds the double-line angle in the riser tee's header of 18 items, just
        // before the scale.
        EXPECT_EQ(List()[16], host::Format(L"複線角度:%f", c.expected));
    }
}

TEST_F(BranchWritersTest, TheXTeeWrapperPutsTheBlockOriginAtZero)
{
    host::BlockRecord block(L"RB45T");
    // The origin starts away from zero in all three coordinates, so the zeros below can only come
    // from the call.
    ASSERT_EQ(block.SetOrigin(host::Point3d(500.0, 250.0, 10.0)), host::Status::Ok);
    m_calculator->code = L"LJD440X";
    DuctCore_MakeXTeeDuctPara(block, 0, 0, 0, 0, 0, 0, 0.0, 45.0, 180.0, 0, 0, 0, 0, 0, 0);
    EXPECT_EQ(block.Origin().x, 0.0);
    EXPECT_EQ(block.Origin().y, 0.0);
    EXPECT_EQ(block.Origin().z, 0.0);
    EXPECT_EQ(List()[13], L"複線PG:LJD440X");
}

// The writers that get their code and sizes from the calculator. Two tests loop over this list,
// and a writer missing from it is not checked for its calculator call or for its behaviour without
// a fitting.
const Writer kCalculatorWriters[] = {Writer::MakeTee,   Writer::MakeCross, Writer::MakeXTee,
                                     Writer::RiserDown, Writer::RiserUp,   Writer::Riser};

TEST_F(BranchWritersTest, RouteWritersWriteTheCalculatorsSizesAndFreeItsGroupsEveryTime)
{
    // The calculator's groups are freed whether it reports a fitting or not (the sanitizer's
    // leak check fails the run otherwise).
    for (const int result : {1, 0}) {
        for (const Writer writer : kCalculatorWriters) {
            SCOPED_TRACE(std::string(Name(writer)) + (result != 0 ? " fitting" : " no fitting"));
            // A result of 0 reports no fitting, yet the checks below are the same for both
            // results: the writer still writes the calculator's version number and sizes.
            m_calculator->result = result;
            m_calculator->vsNo = 5;
            const int before = m_calculator->calls;
            const bool cross = writer == Writer::MakeCross;
            const bool at45 = writer == Writer::MakeXTee;
            // Each writer gets a code for which it has a size block. The cross's block ends with
            // D4 and the others with D3, so the last item shows that the block was written to its
            // end.
            RunWriter(writer, *m_calculator,
                      cross  ? L"LJD470"
                      : at45 ? L"LJD440X"
                             : L"LJD440",
                      Sizes());
            // Compared with the count taken just before, since the counter runs on through the
            // loops. Each writer has to ask the calculator exactly once.
            EXPECT_EQ(m_calculator->calls, before + 1);
            EXPECT_TRUE(Holds(L"VsNo:5"));
            EXPECT_EQ(List().back(), cross ? L"D4:109.000000" : L"D3:108.000000");
        }
    }
}

TEST_F(BranchWritersTest, TheDefaultCalculatorFindsNoFittingAndTheWritersWriteNoSizes)
{
    // Null puts the default calculator in place. RunWriter still fills the test calculator with a
    // code and sizes, and the count of 0 calls shows that none of them were used.
    tarvo::duct::SetFittingCalculator(nullptr);
    for (const Writer writer : kCalculatorWriters) {
        SCOPED_TRACE(Name(writer));
        RunWriter(writer, *m_calculator, L"LJD141", Sizes());
        EXPECT_EQ(m_calculator->calls, 0);
        ExpectHeaderWithoutFitting();
    }
}

TEST_F(BranchWritersTest, UpdatingATeeInPlaceKeepsTheTailOfTheOlderList)
{
    host::StringList& list = DuctCore_GetRouteAttrArray();
    // The list is made longer than the result, so that items the writer does not reach can be
    // seen.
    list.assign(40, L"tail");
    WriterRun run;
    run.update = 1;
    RunWriter(Writer::RiserDown, *m_calculator, L"LJD440", Sizes(), run);
    // An update overwrites from the front and does not shorten the list. The header of 18 items
    // and the 9 sizes fill positions 0 to 26, and 27 to 39 keep their old text; with update 0 the
    // list would end after item 26.
    ASSERT_EQ(list.size(), 40u);
    EXPECT_EQ(list[0], L"角立ﾁｰｽﾞ");
    EXPECT_EQ(list[18], L"D1:100.000000");
    EXPECT_EQ(list[26], L"D3:108.000000");
    EXPECT_EQ(list[27], L"tail");
    EXPECT_EQ(list[39], L"tail");
}

}  // namespace
