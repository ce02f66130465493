// The straight-piece parameter writers: the case table of writer, code, shape and options, the
// canonical LJD110 reducer and stand duct, the reducer's options and angles, the offsets, the
// transitions, the damper, the in-line parts, and the route writers over a test calculator and
// the default one.
#include "tarvo/duct/params/straight_writers.h"

#include "para_writers_fixture.h"
#include "tarvo/app/process_state.h"
#include "tarvo/duct/core/engine_values.h"
#include "tarvo/duct/core/para_lists.h"
#include "tarvo/duct/params/fitting_calculator.h"
#include "tarvo/duct/params/slope_values.h"
#include "tarvo/duct/params/symbol_values.h"
#include "tarvo/duct/state/duct_engine_state.h"
#include "tarvo/duct/state/duct_palette_state.h"

#include "host/base/text.h"
#include "host/geom/point_vector.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>

namespace {

using tarvo::duct::FittingSizeRecord;
using tarvo_test::ReportingCalculator;

// Adds nothing to its base and only gives these tests a suite name of their own. The test
// calculator, the sample sizes and the view of the written list are inherited.
class StraightWritersTest : public tarvo_test::ParaWritersTest {};

// Lets one table drive functions with different signatures. A new value needs a label in Name and
// a call in RunWriter, and one that asks the calculator also belongs in kCalculatorWriters and
// CodeFor.
enum class Writer {
    Hopper,
    MakeHopper,
    SModel,
    OffsetPiece,
    Transition,
    MakeTransition,
    RouteJoint,
    Stand,
    Damper,
    Inline
};

const char* Name(Writer writer)
{
    switch (writer) {
        case Writer::Hopper:
            return "reducer";
        case Writer::MakeHopper:
            return "reducer from the calculator";
        case Writer::SModel:
            return "route offset";
        case Writer::OffsetPiece:
            return "add-in offset";
        case Writer::Transition:
            return "transition";
        case Writer::MakeTransition:
            return "transition from the calculator";
        case Writer::RouteJoint:
            return "route joint";
        case Writer::Stand:
            return "stand duct";
        case Writer::Damper:
            return "damper";
        case Writer::Inline:
            return "in-line part";
    }
    // Reached only by a value outside the enumeration, since each enumerator returns from the
    // switch.
    return "";
}

// The defaults describe a rectangular, unreversed piece at 90 degrees, written afresh. Not every
// writer reads every field: arm2Deg reaches only the two reducer writers, headerFlag only the
// damper, and reve, ptcg and hflg only the reducers and the two offsets.
struct WriterRun {
    int shape = 1;
    int reve = 0;
    int ptcg = 0;
    int hflg = 1;
    double arm1Deg = 90.0;
    double arm2Deg = 0.0;
    int headerFlag = 1;
    int update = 0;
};

// Runs a writer with the code (the given sizes, or the test calculator's); returns its result.
int RunWriter(Writer writer, ReportingCalculator& calculator, const std::wstring& code,
              const FittingSizeRecord& sizes, const WriterRun& run = {})
{
    // The calculator is loaded for every writer, because four of them take no code or sizes as
    // arguments and get both from it. The others receive the same values directly, apart from the
    // stand duct, which uses neither.
    calculator.code = code;
    calculator.sizes = sizes;
    const host::Point3d origin{};
    const int s = run.shape;
    switch (writer) {
        case Writer::Hopper:
            // The 3 is the number written as VsNo, and 10, 20 and 30 come out as HLE1, HLE2 and
            // HLE3.
            return DuctCore_WriteHopperPara(run.update, s, 0, 0, run.reve, 0, 3, code, run.arm1Deg,
                                            0, run.ptcg, run.hflg, 10, 20, 30, run.arm2Deg, sizes);
        case Writer::MakeHopper:
            return DuctCore_MakeHopperDuctPara({}, s, 0, 0, run.reve, 0, run.arm1Deg, 0, 0, 0,
                                               run.ptcg, run.hflg, 10, 20, 30, run.arm2Deg,
                                               run.update);
        case Writer::SModel:
            return DuctCore_WriteSModelPara({}, s, 0, 0, run.reve, 0, run.arm1Deg, 0, 0, 0, 0,
                                            run.ptcg, run.hflg, 10, 20, 30, run.update);
        case Writer::OffsetPiece:
            return DuctCore_WriteOffsetPiecePara(run.update, s, 0, 0, run.reve, 0, 3, code,
                                                 run.arm1Deg, run.ptcg, run.hflg, 10, 20, 30,
                                                 sizes);
        case Writer::Transition:
            // Both transition calls pass a fixed 1 where the reducer calls pass run.reve, so
            // setting reve has no effect on them.
            return DuctCore_WriteSquareCirclePara(run.update, s, 0, 0, 1, 0, 3, code, run.arm1Deg,
                                                  0, 0, 0, sizes);
        case Writer::MakeTransition:
            return DuctCore_MakeSquareCircleDuctPara({}, s, 0, 0, 1, 0, run.arm1Deg, origin, origin,
                                                     0, run.update, 0, 0);
        case Writer::RouteJoint:
            return DuctCore_WriteRouteJointPara({}, s, 0, 0, 0, run.arm1Deg, origin, origin, 0,
                                                run.update);
        case Writer::Stand:
            // The three angles are ARM1, the 単線角度 and the 複線角度, in that order. This writer is
            // handed the 複線角度 as it stands instead of working it out from ARM1.
            return DuctCore_WriteEndPara(s, 0, 0, run.arm1Deg, 0.0, 45.0, 0, 0, run.update);
        case Writer::Damper:
            return DuctCore_WriteDamperPara(run.update, s, 0, code, run.headerFlag, 0, run.arm1Deg,
                                            45.0, sizes);
        case Writer::Inline:
            return DuctCore_WriteInlinePartPara(run.update, 0, 0, 0, run.arm1Deg, 0, code, 3, 0,
                                                45.0, sizes);
    }
    // No test expects 99, so a writer without a call here fails instead of looking like the 0 of
    // success or the -1 of a refusal.
    return 99;
}

TEST_F(StraightWritersTest, EachWriterGivesEachCodeItsHeaderAndBlock)
{
    struct Case {
        Writer writer;
        const wchar_t* code;
        int shape;
        const wchar_t* partName;
        const wchar_t* program;
        // Length of the header, which is also the index of the first size item. The reducer's 24
        // header items and the 14 of LJD110 make a list of 38.
        std::size_t blockStart;
        const wchar_t* firstSizeItem;  // null: header alone
        std::size_t blockItems;
    };
    // Three rules show in the rows. Codes match whatever their case (ljd410, ljd113d). A code the
    // writer has no size block for gives the header alone, except in the offset piece, where even
    // XYZ gets the 13 items. The part name of a reducer, transition or route joint follows the
    // shape flag and not the code: LJD411 is 角丸変換 with shape 0 and 丸角変換 with shape 1.
    const Case cases[] = {
        {Writer::Hopper, L"LJD110", 1, L"角ﾎｯﾊﾟｰ", L"単線PG:Hopper", 24, L"W1:100", 14},
        {Writer::Hopper, L"ljd410", 0, L"丸ﾎｯﾊﾟｰ", L"単線PG:Hopper", 24, L"D1:100", 10},
        {Writer::Hopper, L"LJD111", 1, L"角ﾎｯﾊﾟｰ", L"単線PG:Hopper", 24, nullptr, 0},
        {Writer::MakeHopper, L"LJD110", 1, L"角ﾎｯﾊﾟｰ", L"単線PG:Hopper", 24, L"W1:100", 14},
        {Writer::SModel, L"LJD11E", 1, L"角S型", L"単線PG:SModel", 20, L"W1:100", 13},
        {Writer::SModel, L"LJD410", 0, L"丸ﾎｯﾊﾟｰ", L"単線PG:SModel", 20, L"D1:100", 10},
        {Writer::SModel, L"LJD110", 1, L"角S型", L"単線PG:SModel", 20, nullptr, 0},
        {Writer::OffsetPiece, L"LJD11E", 0, L"角S型", L"単線PG:SModel", 19, L"W1:100", 13},
        {Writer::OffsetPiece, L"LJD112", 1, L"角S型", L"単線PG:SModel", 19, L"W1:100", 13},
        {Writer::OffsetPiece, L"XYZ", 1, L"角S型", L"単線PG:SModel", 19, L"W1:100", 13},
        {Writer::Transition, L"LJD111", 1, L"丸角変換", L"単線PG:SquareCircle", 16, L"W1:100", 12},
        {Writer::Transition, L"LJD111", 0, L"角丸変換", L"単線PG:SquareCircle", 16, L"W1:100", 12},
        {Writer::Transition, L"LJD411", 0, L"角丸変換", L"単線PG:SquareCircle", 15, L"D1:100", 8},
        {Writer::Transition, L"LJD410", 0, L"角丸変換", L"単線PG:SquareCircle", 15, nullptr, 0},
        {Writer::MakeTransition, L"LJD411", 1, L"丸角変換", L"単線PG:SquareCircle", 15, L"D1:100",
         8},
        {Writer::RouteJoint, L"RTTORTM1", 0, L"丸経路接続", L"単線PG:RtToRtParts", 14, L"D1:100",
         3},
        {Writer::RouteJoint, L"RTTORTM1", 1, L"角経路接続", L"単線PG:RtToRtParts", 14, L"D1:100",
         3},
        {Writer::RouteJoint, L"LJD410", 0, L"丸経路接続", L"単線PG:RtToRtParts", 14, nullptr, 0},
        {Writer::Stand, L"", 1, L"角立ﾀﾞｸﾄ", L"単線PG:StandDuct", 11, L"W1:", 3},
        {Writer::Stand, L"", 0, L"丸立ﾀﾞｸﾄ", L"単線PG:StandDuct", 11, L"W1:", 3},
        {Writer::Inline, L"LMDP011", 1, L"角ｷｬﾝﾊﾞｽ", L"単線PG:Canvas", 13, L"W1:100", 10},
        {Writer::Inline, L"LJD11T", 1, L"角ﾀｲｺ", L"単線PG:Drum", 13, L"W1:100", 11},
        {Writer::Inline, L"LJD113", 1, L"角梁巻", L"単線PG:Beam", 13, L"W1:100", 8},
        {Writer::Inline, L"ljd113d", 1, L"角梁巻", L"単線PG:Beam", 13, L"W1:100", 19},
        {Writer::Inline, L"LJD11C", 1, L"角梁巻", L"単線PG:Beam", 13, L"W1:100", 15},
        {Writer::Inline, L"LJD110", 1, L"", L"単線PG:", 13, nullptr, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(Name(c.writer)) + " " + host::ToUtf8(c.code) + " shape " +
                     std::to_string(c.shape));
        WriterRun run;
        run.shape = c.shape;
        // The result is 0 even for the rows that get a header alone, so a caller cannot tell from
        // it whether sizes were written.
        EXPECT_EQ(RunWriter(c.writer, *m_calculator, c.code, Sizes(), run), 0);
        const host::StringList& list = List();
        // Has to stop the test on a mismatch, because the checks below index into the list by
        // blockStart.
        ASSERT_EQ(list.size(), c.blockStart + c.blockItems);
        EXPECT_EQ(list[0], c.partName);
        EXPECT_EQ(list[1], c.program);
        // Whatever its length, the header ends with the 複線角度 and then the 複線倍率, so both are found
        // by counting back from the size block.
        EXPECT_EQ(list[c.blockStart - 1], L"複線倍率:1.0");
        // Searching backwards from position 0 can only match at the very start, which makes this a
        // test for a prefix. The angle's value is left to the other tests.
        EXPECT_EQ(list[c.blockStart - 2].rfind(L"複線角度:", 0), 0u);
        // Only the start of the item is compared. The stand duct's row gives no number after W1,
        // because its sizes come from the current size texts and not from Sizes().
        if (c.firstSizeItem != nullptr) {
            EXPECT_EQ(list[c.blockStart].rfind(c.firstSizeItem, 0), 0u)
                << host::ToUtf8(list[c.blockStart]);
        }
    }
}

TEST_F(StraightWritersTest, TheLJD110ReducerIsWrittenInFull)
{
    // These two values are not in the size record. They come out as LS and AS, the last two items,
    // after the twelve sizes.
    DuctCore_SetSlopeLS(1500.0);
    DuctCore_SetSlopeAS(2.5);
    // Zeroed first, since only the first twelve slots are filled below.
    FittingSizeRecord sizes{};
    const double values[] = {400, 300, 300, 300, 50, 600, 100, 100, 25, 30, 30, 0};
    std::copy(std::begin(values), std::end(values), sizes.begin());
    // Several rules meet in this call. ARM1 stays 270 in its own item, while the reversed
    // rectangular piece turns the 複線角度 to 270 + 180 - 360 = 90. PTCG 4 changes the HFLG of 1 to 4.
    // The negative zero has to come out as 0.000000, although plain number formatting would keep
    // its minus sign.
    DuctCore_WriteHopperPara(0, 1, 0, 1, 1, 0, 1, L"LJD110", 270.0, 0, 4, 1, 10.0, 20.0, 30.0, -0.0,
                             sizes);
    // Number formats are part of the expected text: S2 and Z2 are written as whole numbers, the
    // other sizes with six decimals.
    const host::StringList expected = {L"角ﾎｯﾊﾟｰ",
                                       L"単線PG:Hopper",
                                       L"単線角度:0.0",
                                       L"単線倍率:1.000000",
                                       L"直付二又:直付",
                                       L"髭有無:有",
                                       L"ARM1:270.000000",
                                       L"ARM2:0.000000",
                                       L"REVE:1",
                                       L"PTCG:4",
                                       L"HFLG:4",
                                       L"HLE1:10.000000",
                                       L"HLE2:20.000000",
                                       L"HLE3:30.000000",
                                       L"ODIX:0.000000",
                                       L"ODIY:0.000000",
                                       L"ODIZ:0.000000",
                                       L"ARML:200.000000",
                                       L"複線PG:LJD110",
                                       L"VsNo:1",
                                       L"材質:0",
                                       L"Hatch:",
                                       L"複線角度:90.000000",
                                       L"複線倍率:1.0",
                                       L"W1:400.000000",
                                       L"H1:300.000000",
                                       L"W2:300.000000",
                                       L"H2:300.000000",
                                       L"S2:50",
                                       L"L2:600.000000",
                                       L"SL1:100.000000",
                                       L"SL2:100.000000",
                                       L"Z2:25",
                                       L"F1:30.000000",
                                       L"F2:30.000000",
                                       L"OR:0.000000",
                                       L"LS:1500.000000",
                                       L"AS:2.500000"};
    EXPECT_EQ(List(), expected);
}

// The half turn depends on shape and reversal together: a rectangular piece turns when it is
// reversed, a round one when it is not. A turn adds 180 and stays within a full circle, so 90
// becomes 270 and 270 becomes 90.
TEST_F(StraightWritersTest, TheReducerMarksHflgByPtcgAndTurnsItsAngleByShapeAndReversal)
{
    struct Case {
        const char* what;
        int shape;
        int reve;
        int ptcg;
        int hflg;
        double arm1Deg;
        const wchar_t* hflgItem;
        const wchar_t* angleItem;
    };
    // HFLG becomes 4 for a PTCG of 4 and of -4, whatever was passed in, and keeps the caller's
    // value for 6, -3 and 0.
    const Case cases[] = {
        {"PTCG 4 with HFLG 1 writes 4", 1, 0, 4, 1, 90.0, L"HFLG:4", L"複線角度:90.000000"},
        {"PTCG 6 keeps HFLG", 1, 0, 6, 1, 90.0, L"HFLG:1", L"複線角度:90.000000"},
        {"PTCG -3 keeps HFLG", 1, 0, -3, 1, 90.0, L"HFLG:1", L"複線角度:90.000000"},
        {"PTCG -4 writes 4", 1, 0, -4, 2, 90.0, L"HFLG:4", L"複線角度:90.000000"},
        {"PTCG 0 keeps HFLG", 1, 0, 0, 2, 90.0, L"HFLG:2", L"複線角度:90.000000"},
        {"rectangular and reversed: ARM1 270 gives 90", 1, 1, 0, 0, 270.0, L"HFLG:0",
         L"複線角度:90.000000"},
        {"round and reversed keeps 270", 0, 1, 0, 0, 270.0, L"HFLG:0", L"複線角度:270.000000"},
        {"round, not reversed, turns", 0, 0, 0, 0, 90.0, L"HFLG:0", L"複線角度:270.000000"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        WriterRun run;
        run.shape = c.shape;
        run.reve = c.reve;
        run.ptcg = c.ptcg;
        run.hflg = c.hflg;
        run.arm1Deg = c.arm1Deg;
        // The rectangular code also serves the round rows, since only header items are read and
        // those follow the shape flag.
        RunWriter(Writer::Hopper, *m_calculator, L"LJD110", Sizes(), run);
        // Indexes 10 and 22 are HFLG and the 複線角度 in the reducer's 24-item header. They move if a
        // header item is added or removed before them.
        EXPECT_EQ(List()[10], c.hflgItem);
        EXPECT_EQ(List()[22], c.angleItem);
        EXPECT_EQ(host::StringList(List().begin() + 14, List().begin() + 17),
                  (host::StringList{L"ODIX:0.000000", L"ODIY:0.000000", L"ODIZ:0.000000"}));
    }
}

TEST_F(StraightWritersTest, TheOffsetsTakeTheirNamesOptionsAndAngles)
{
    // The route offset takes the reversal flag as its geometry leaves it.
    m_calculator->reveOut = 1;
    // run.reve stays 0 here, so the REVE:1 expected below can only have come from the calculator.
    WriterRun run;
    run.arm1Deg = 270.0;
    run.ptcg = 4;  // only the reducer marks HFLG
    RunWriter(Writer::SModel, *m_calculator, L"LJD11E", Sizes(), run);
    EXPECT_EQ(List()[7], L"REVE:1");
    EXPECT_EQ(List()[9], L"HFLG:1");
    // The flag that came back also drives the angle: the rectangular piece now counts as reversed,
    // and 270 turns to 90.
    EXPECT_EQ(List()[18], L"複線角度:90.000000");
    EXPECT_TRUE(Holds(L"Hatch:"));

    // The calculator still reports a reversal, and a reversed round piece does not turn, so 270
    // stays.
    run.shape = 0;
    RunWriter(Writer::SModel, *m_calculator, L"LJD410", Sizes(), run);
    EXPECT_EQ(List()[0], L"丸ﾎｯﾊﾟｰ");
    EXPECT_EQ(List()[18], L"複線角度:270.000000");

    // The add-in's offset piece: its radii not given, and no Hatch.
    run = WriterRun{};
    // The fresh options have ARM1 at 90 and no reversal. This writer takes the flag from its
    // caller and not from the calculator, so the round piece turns to 270.
    run.shape = 0;
    RunWriter(Writer::OffsetPiece, *m_calculator, L"LJD11E", Sizes(), run);
    EXPECT_EQ(List()[0], L"角S型");
    EXPECT_EQ(List()[17], L"複線角度:270.000000");
    // R1 and R2 hold -99999 although the size record has values, so these two items are not taken
    // from it.
    EXPECT_EQ(List()[19 + 6], L"R1:-99999.000000");
    EXPECT_EQ(List()[19 + 7], L"R2:-99999.000000");
    EXPECT_FALSE(HoldsKey(L"Hatch:"));
}

TEST_F(StraightWritersTest, TransitionsCarryTheirMoveDistanceAndSlopeOnlyAsTheirCodeAsks)
{
    // Set once for all three runs below. What differs between them is whether the writer uses it
    // in place of the L2 of its size record.
    DuctCore_SetSlopeL2(800.0);
    WriterRun run;
    // More than a full circle, to show that the angle is brought back into range: 450 - 360 = 90.
    run.arm1Deg = 450.0;
    RunWriter(Writer::Transition, *m_calculator, L"LJD111", Sizes(), run);
    // Sizes() puts 100 + n in slot n, so 109 names slot 9 and the 103 below names slot 3. The
    // distance has six decimals, while S4 shows the same slot as a whole number.
    EXPECT_EQ(List()[9], L"移動距離:109.000000");  // slot 9, which its S4 holds too
    EXPECT_EQ(List()[14], L"複線角度:90.000000");
    EXPECT_EQ(List()[16 + 3], L"L2:103.000000");  // the slope only while the incline rebuilds
    EXPECT_EQ(List()[16 + 9], L"S4:109");

    // With the flag on, L2 is the 800 set above and no longer the record's value. The code changes
    // as well: LJD411 has no 移動距離, which makes its header 15 items instead of 16.
    tarvo::duct::DuctEngine().reducerInclineRunning = true;
    RunWriter(Writer::Transition, *m_calculator, L"LJD411", Sizes(), run);
    EXPECT_FALSE(HoldsKey(L"移動距離:"));
    EXPECT_EQ(List()[15], L"D1:100.000000");
    EXPECT_EQ(List()[15 + 5], L"L2:800.000000");

    // The reducer takes the slope L2 whenever it is set.
    tarvo::duct::DuctEngine().reducerInclineRunning = false;
    RunWriter(Writer::Hopper, *m_calculator, L"LJD410", Sizes(), run);
    EXPECT_EQ(List()[24 + 7], L"L2:800.000000");
}

TEST_F(StraightWritersTest, TheStandDuctIsWrittenInFullFromTheCurrentSizeTexts)
{
    // Each text is read as a number from its start: the unit after 250.5 is dropped, and the empty
    // text gives 0. The three become W1, H1 and D1.
    tarvo::duct::DuctEngine().sizeTexts = {L"400", L"250.5mm", L""};
    host::StringList& list = DuctCore_GetRouteAttrArray();
    // Twenty old items against the fourteen expected, so anything left over from the earlier list
    // would show.
    list.assign(20, L"old");
    // The last argument asks for update mode. The 30.0 is the 単線角度 and 12.3456789 the 複線角度, which
    // is then written with six decimals.
    DuctCore_WriteEndPara(1, 1, 2, 90.0, 30.0, 12.3456789, 0, 0, 1);
    const host::StringList expected = {
        L"角立ﾀﾞｸﾄ",      L"単線PG:StandDuct",   L"単線角度:30.000000", L"単線倍率:1.000000",
        L"直付二又:二又", L"ARM1:90.000000",     L"ARML:200.000000",    L"複線PG:立ﾀﾞｸﾄ",
        L"材質:2",        L"複線角度:12.345679", L"複線倍率:1.0",       L"W1:400.000000",
        L"H1:250.500000", L"D1:0.000000"};
    EXPECT_EQ(list, expected);  // emptied first even in update mode; the angle not rounded
    EXPECT_FALSE(HoldsKey(L"VsNo:") || HoldsKey(L"髭有無:") || HoldsKey(L"Hatch:"));
}

// A refusal still leaves something behind: with -1 the header, its VsNo and its code are in the
// list and only the sizes are absent. A caller has to look at the result, not at whether the list
// is empty.
TEST_F(StraightWritersTest, TheDamperStartsFromThePartsDialogHeaderAndRefusesAnotherShape)
{
    struct Case {
        const char* what;
        int rectangular;
        const wchar_t* code;
        int headerFlag;
        int result;
        std::size_t blockItems;
    };
    const Case cases[] = {
        {"rectangular LMDP001", 1, L"LMDP001", 1, 0, 7},
        {"round LMDP001SS", 0, L"lmdp001ss", 2, 0, 2},
        {"LMDP001SS with the rectangular flag", 1, L"LMDP001SS", 1, -1, 0},
        {"LMDP001 without the rectangular flag", 0, L"LMDP001", 1, -1, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        WriterRun run;
        run.shape = c.rectangular;
        run.headerFlag = c.headerFlag;
        EXPECT_EQ(RunWriter(Writer::Damper, *m_calculator, c.code, Sizes(), run), c.result);
        // The 複線倍率 closes the header, so counting from it gives the number of size items without
        // relying on the header's length.
        const auto scale = std::find(List().begin(), List().end(), L"複線倍率:1.0");
        // Must hold before the subtraction below, which for a missing item would give -1 instead
        // of a count.
        ASSERT_NE(scale, List().end());
        EXPECT_EQ(List().end() - scale - 1, static_cast<std::ptrdiff_t>(c.blockItems));
        // The header flag is a number as well as a switch: 1 and 2 are written as the VsNo, while
        // 0 leaves the header out.
        EXPECT_TRUE(Holds(L"VsNo:" + std::to_wstring(c.headerFlag)));
        // The code is written as the caller spelled it. The lower-case lmdp001ss is accepted and
        // stays lower case in the list.
        EXPECT_TRUE(Holds(L"複線PG:" + std::wstring(c.code)));
    }

    // Without the header flag the list holds the size block alone.
    WriterRun run;
    run.headerFlag = 0;
    EXPECT_EQ(RunWriter(Writer::Damper, *m_calculator, L"LMDP001", Sizes(), run), 0);
    // The values 100 to 106 show that the seven items take slots 0 to 6 in order, with none
    // skipped.
    EXPECT_EQ(List(), (host::StringList{L"W1:100.000000", L"H1:101.000000", L"W2:102.000000",
                                        L"H2:103.000000", L"L2:104.000000", L"F1:105.000000",
                                        L"F2:106.000000"}));
}

TEST_F(StraightWritersTest, TheLJD113BeamWrapCarriesH2AfterW2)
{
    // Sizes() numbers its slots from 100, so H2 at 103 proves that it takes slot 3 and moves Z2,
    // L2, L3 and L4 one slot further on.
    RunWriter(Writer::Inline, *m_calculator, L"LJD113", Sizes());
    EXPECT_EQ(
        host::StringList(List().begin() + 13, List().end()),
        (host::StringList{L"W1:100.000000", L"H1:101.000000", L"W2:102.000000", L"H2:103.000000",
                          L"Z2:104", L"L2:105.000000", L"L3:106.000000", L"L4:107.000000"}));
    EXPECT_FALSE(HoldsKey(L"Hatch:"));
    // This is the 45.0 that RunWriter passes in. The in-line writer does not derive it from ARM1,
    // which is 90 here.
    EXPECT_EQ(List()[11], L"複線角度:45.000000");
}

// The writers that ask the calculator for code and sizes. The others get theirs as arguments or
// from the size texts, so the two tests below would prove nothing for them.
const Writer kCalculatorWriters[] = {Writer::MakeHopper, Writer::SModel, Writer::MakeTransition,
                                     Writer::RouteJoint};

// Each code is one its writer has a size block for, so missing sizes in a test cannot be put down
// to an unknown code. The default branch serves the route joint, and would also give its code to
// any writer added without a case.
const wchar_t* CodeFor(Writer writer)
{
    switch (writer) {
        case Writer::MakeHopper:
            return L"LJD110";
        case Writer::SModel:
            return L"LJD11E";
        case Writer::MakeTransition:
            return L"LJD411";
        default:
            return L"RTTORTM1";
    }
}

TEST_F(StraightWritersTest, RouteWritersWriteTheCalculatorsSizesAndFreeItsGroupsEveryTime)
{
    // The calculator's groups are freed whether it reports a fitting or not (the sanitizer's
    // leak check fails the run otherwise).
    for (const int result : {1, 0}) {
        for (const Writer writer : kCalculatorWriters) {
            SCOPED_TRACE(std::string(Name(writer)) + (result != 0 ? " fitting" : " no fitting"));
            // Sizes are expected for both results: with 0 the writers still write what the
            // calculator filled in.
            m_calculator->result = result;
            // Differs from the 3 that RunWriter hands to the direct writers, so VsNo:5 must come
            // from the calculator.
            m_calculator->vsNo = 5;
            // The counter keeps rising across the loops, so each run is measured against its own
            // starting value to show exactly one call.
            const int before = m_calculator->calls;
            RunWriter(writer, *m_calculator, CodeFor(writer), Sizes());
            EXPECT_EQ(m_calculator->calls, before + 1);
            EXPECT_TRUE(Holds(L"VsNo:5"));
            EXPECT_TRUE(Holds(L"複線PG:" + std::wstring(CodeFor(writer))));
            // The reducer and the offset begin their blocks with W1, the transition and the route
            // joint with D1. Either way it is slot 0.
            EXPECT_TRUE(Holds(L"W1:100.000000") || Holds(L"D1:100.000000"));
        }
    }
}

TEST_F(StraightWritersTest, TheDefaultCalculatorFindsNoFittingAndTheWritersWriteNoSizes)
{
    // A null pointer brings the default calculator back into use.
    tarvo::duct::SetFittingCalculator(nullptr);
    for (const Writer writer : kCalculatorWriters) {
        SCOPED_TRACE(Name(writer));
        // The test calculator is still loaded with a usable code and sizes. Its call count of 0
        // shows that it was bypassed, so none of them may reach the list.
        RunWriter(writer, *m_calculator, CodeFor(writer), Sizes());
        EXPECT_EQ(m_calculator->calls, 0);
        ExpectHeaderWithoutFitting();
    }
}

// In update mode the reducer overwrites from the front and never shortens the list, so the size of
// the list does not tell how long the fitting is. The stand duct differs, as it empties the list
// first.
TEST_F(StraightWritersTest, UpdatingAReducerInPlaceKeepsTheTailOfTheOlderList)
{
    host::StringList& list = DuctCore_GetRouteAttrArray();
    // Longer than the 34 items of a round reducer (24 header, 10 sizes), so indexes 34 to 44 must
    // keep their old text.
    list.assign(45, L"tail");
    WriterRun run;
    run.update = 1;
    RunWriter(Writer::Hopper, *m_calculator, L"LJD410", Sizes(), run);
    ASSERT_EQ(list.size(), 45u);
    EXPECT_EQ(list[24], L"D1:100.000000");
    EXPECT_EQ(list[33], L"AS:0.000000");
    EXPECT_EQ(list[34], L"tail");
    EXPECT_EQ(list[44], L"tail");
}

}  // namespace
