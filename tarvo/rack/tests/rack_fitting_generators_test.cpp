// The rack fitting adapters: which generator, parts table, view and rotation each leg arrangement
// and palette style gives, and the parameter record they leave.
#include "tarvo/rack/rack_fitting_generators.h"

#include "tarvo/common/plugin_settings.h"
#include "tarvo/common/settings_access.h"
#include "tarvo/app/tests/tarvo_fixture.h"
#include "tarvo/rack/rack_fitting_state.h"
#include "tarvo/rack/rack_palette_view.h"

namespace tarvo::rack {
namespace {

// Drives the rack generator adapters with hand-picked leg angles and checks what each call leaves
// behind. The adapters take the rack sizes and the elbow switches from shared variables, and they
// publish the fitting code, table name and parameter record in shared variables too, so a test
// sets these first and reads them after the call. The view, the rotation and the group list come
// back through reference arguments. SetUp puts both widths at 300 and both heights at 100, and a
// test that needs other sizes changes them itself.
class RackFittingGeneratorsTest : public tarvo::testing::TarvoTest {
protected:
    void SetUp() override
    {
        TarvoTest::SetUp();
        RackMainWidth = RackBranchWidth = 300;
        RackMainHeight = RackBranchHeight = 100;
    }
};

// One call of GenRackBend and what it must leave. The angles a1 and a2 are the directions of the
// two legs seen from the corner, so a straight run has them 180 apart. The turn is the distance
// from that: legs 0 and 270 turn by 90, legs 0 and 269 by 89.
struct BendCase {
    const char* name;
    RackDocumentKind document;
    int girder, bendStyle;
    double a1, a2;
    int universal;
    int result, view;
    const wchar_t* code;
    const wchar_t* table;
};

TEST_F(RackFittingGeneratorsTest, BendPicksCodeTableAndView)
{
    const auto plan = RackDocumentKind::Plan, section = RackDocumentKind::LinkedSection;
    const BendCase cases[] = {
        {"plan corner, outside bend style", plan, 0, 1, 0, 270, 0, 0, 1, L"LJDF29",
         L"外直角曲がり分岐.csv"},
        {"plan corner, outside bend, sub girder", plan, 1, 1, 0, 270, 0, 0, 1, L"LJDF2Z",
         L"外直角曲がり分岐.csv"},
        {"plan corner, plain elbow", plan, 0, 0, 0, 270, 0, 0, 1, L"LJDF20", L"水平エルボ.csv"},
        {"sub girder elbow", plan, 1, 0, 0, 270, 0, 0, 1, L"LJDF2A", L"水平エルボ.csv"},
        {"turn 89 is a right angle", plan, 0, 1, 0, 269, 0, 0, 1, L"LJDF29",
         L"外直角曲がり分岐.csv"},
        {"turn 91 is a right angle", plan, 0, 1, 0, 271, 0, 0, 1, L"LJDF29",
         L"外直角曲がり分岐.csv"},
        {"section, second leg up: inside", section, 0, 0, 180, 90, 0, 0, 1, L"LJDF22",
         L"垂直エルボ（インサイド）.csv"},
        {"section, second leg down: outside", section, 0, 0, 0, 270, 0, 0, 1, L"LJDF21",
         L"垂直エルボ（アウトサイド）.csv"},
        {"section sub girder inside", section, 1, 0, 180, 90, 0, 0, 1, L"LJDF2C",
         L"垂直エルボ（インサイド）.csv"},
        {"section sub girder outside", section, 1, 1, 0, 270, 0, 0, 1, L"LJDF2B",
         L"垂直エルボ（アウトサイド）.csv"},
        {"universal elbow replaces the vertical one", section, 0, 0, 180, 90, 1, 0, 1, L"LJDF30",
         L"自在接続エルボ.csv"},
        {"slope drawing, straight run up", plan, 0, 2, 0, 180, 0, 0, 5, L"LJDF30",
         L"自在接続エルボ.csv"},
        {"slope drawing, straight run down", plan, 0, 3, 0, 180, 0, 0, 6, L"LJDF30",
         L"自在接続エルボ.csv"},
    };
    for (const BendCase& c : cases) {
        SCOPED_TRACE(c.name);
        // The universal elbow switch is a shared variable, so every row sets it, also the rows
        // that want 0; otherwise the row after the universal one would inherit it.
        RackUseUniversalElbow = c.universal;
        // Fills the record with a value that no checked slot expects, so an entry left over from
        // before the call shows up as 7.
        RackFittingParams.fill(7.0);
        // The call takes both angles by reference and writes the rounded values back, so it gets
        // copies and the table row stays as written.
        double a1 = c.a1, a2 = c.a2;
        RackBendResult out;
        RackGroupList list;
        const int result =
            GenRackBend(c.document, c.girder, c.bendStyle, a1, a2, -1, 10.0, 0, out, list);
        EXPECT_EQ(result, c.result);
        EXPECT_EQ(out.view, c.view);
        EXPECT_EQ(RackFittingCode, c.code);
        EXPECT_EQ(RackFittingTable, c.table);
        EXPECT_NE(list.Get(), nullptr);
        EXPECT_EQ(RackFittingParams[10], c.view) << "p10 holds the view";
        EXPECT_EQ(RackFittingParams[0], 300.0);
        EXPECT_EQ(RackFittingParams[3], 100.0);
        EXPECT_EQ(RackFittingParams[6], 0.0) << "the record is cleared first";
    }
    // The checks in the loop are EXPECTs, which do not leave the test, so the switch is put back
    // even when a row fails.
    RackUseUniversalElbow = 0;
}

TEST_F(RackFittingGeneratorsTest, BendWithoutFittingGivesNoCall)
{
    struct Case {
        const char* name;
        int bendStyle;
        double a1, a2;
        // The view is reported even when the answer is -1: the last row gets view 1 because its 90
        // degree turn is recognised, although no generator is then called.
        int view;
    } cases[] = {
        {"turn of 120", 0, 0, 300, 0},
        {"straight run without slope drawing", 0, 0, 180, 0},
        {"turn while slope drawing without a fallback", 2, 0, 270, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A marker that the call must leave alone; a generator call would replace it with its own
        // code.
        RackFittingCode = L"none";
        double a1 = c.a1, a2 = c.a2;
        RackBendResult out;
        RackGroupList list;
        EXPECT_EQ(GenRackBend(RackDocumentKind::Plan, 0, c.bendStyle, a1, a2, -1, 0, 0, out, list),
                  -1);
        EXPECT_EQ(out.view, c.view);
        EXPECT_EQ(list.Get(), nullptr);
        EXPECT_EQ(RackFittingCode, L"none") << "no generator was called";
    }
}

TEST_F(RackFittingGeneratorsTest, BendRoundsLegsAndRotates)
{
    // Both angles lie within half a degree of a whole one: 0.4 becomes 0 and 269.6 becomes 270,
    // and the caller's variables receive the rounded values.
    double a1 = 0.4, a2 = 269.6;
    RackBendResult out;
    RackGroupList list;
    ASSERT_EQ(GenRackBend(RackDocumentKind::Plan, 0, 0, a1, a2, -1, 0, 0, out, list), 0);
    EXPECT_EQ(a1, 0.0);
    EXPECT_EQ(a2, 270.0);
    EXPECT_EQ(out.legOrder, 2);
    // For legs 0 and 270 the rotation is 270 - 180 = 90, and slot 4 of the record holds the same
    // angle.
    EXPECT_EQ(out.rotation, 90.0);
    EXPECT_EQ(RackFittingParams[4], 90.0);
    // A left turn takes leg order 1 and the rotation from the first leg.
    a1 = 0;
    a2 = 90;
    ASSERT_EQ(GenRackBend(RackDocumentKind::Plan, 0, 0, a1, a2, -1, 0, 0, out, list), 0);
    EXPECT_EQ(out.legOrder, 1);
    EXPECT_EQ(out.rotation, 180.0);
}

TEST_F(RackFittingGeneratorsTest, CrossNeedsFourRightAngles)
{
    // The call must overwrite the view and rotation set to -5 below, as neither is a value it can
    // answer here.
    double legs[4] = {0, 90, 180, 270};
    int view = -5;
    double rotation = -5;
    RackGroupList list;
    ASSERT_EQ(GenRackCross(0, legs, false, view, rotation, list), 0);
    EXPECT_EQ(view, 1);
    EXPECT_EQ(RackFittingCode, L"LJDF7B");
    EXPECT_EQ(RackFittingTable, L"３方分岐.csv");
    EXPECT_EQ(rotation, 270.0) << "leg 0 - 180, +90 for equal widths with the toggle off";
    // Leg 1 at 80 breaks the right angles. The view and the list still hold the results of the
    // good call, so the checks show that a refusal resets both.
    double bent[4] = {0, 80, 180, 270};
    EXPECT_EQ(GenRackCross(1, bent, false, view, rotation, list), -1);
    EXPECT_EQ(view, 0);
    EXPECT_EQ(list.Get(), nullptr);
}

TEST_F(RackFittingGeneratorsTest, TeeArrangements)
{
    struct Case {
        const char* name;
        // The order of the legs matters: with 0, 90, 270 the straight run is formed by legs 1 and
        // 2 and leg 0 branches off, which is accepted only with allowThrough.
        double legs[3];
        bool allowThrough;
        int result;
        const wchar_t* code;
    } cases[] = {
        {"branch between run legs", {0, 180, 270}, false, 0, L"LJDF50"},
        {"two legs at right angles", {0, 90, 180}, false, 0, L"LJDF50"},
        {"branch opposite leg 1, not allowed", {0, 90, 270}, false, -1, L""},
        {"branch opposite leg 1, allowed", {0, 90, 270}, true, 0, L"LJDF50"},
        {"no tee", {0, 45, 180}, true, -1, L""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // An empty code after the call means that no generator ran, which is what the rows
        // answering -1 expect.
        RackFittingCode.clear();
        double legs[3] = {c.legs[0], c.legs[1], c.legs[2]};
        int view = 0;
        double rotation = 0;
        RackGroupList list;
        EXPECT_EQ(GenRackTee(0, legs, c.allowThrough, 0, view, rotation, list), c.result);
        EXPECT_EQ(RackFittingCode, c.code);
        EXPECT_EQ(view, c.result == 0 ? 1 : 0);
    }
    // Differing widths take the one-sided branch.
    RackBranchWidth = 200;
    double legs[3] = {0, 180, 270};
    int view = 0;
    double rotation = 0;
    RackGroupList list;
    EXPECT_EQ(GenRackTee(1, legs, false, 0, view, rotation, list), 0);
    EXPECT_EQ(RackFittingCode, L"LJDF6A");
    EXPECT_EQ(RackFittingTable, L"片側分岐.csv");
    EXPECT_EQ(RackFittingParams[0], 200.0) << "branch first";
}

TEST_F(RackFittingGeneratorsTest, ReducerOffsetByMode)
{
    // The widths differ by 100, so the narrower rack shifts by half of that: mode 0 keeps it
    // centred, mode 1 gives (300 - 200) / 2 = 50 and mode 2 gives -50.
    RackBranchWidth = 300;
    RackMainWidth = 200;
    for (auto [mode, offset] : {std::pair{0, 0.0}, {1, 50.0}, {2, -50.0}}) {
        SCOPED_TRACE(mode);
        RackFittingTable = L"kept";
        int view = 0;
        RackGroupList list;
        EXPECT_EQ(GenRackReducer(mode, view, list), 0);
        EXPECT_EQ(view, 1);
        EXPECT_EQ(RackFittingParams[4], offset);
        EXPECT_EQ(RackReducerTable, L"拡大縮小.csv");
        EXPECT_EQ(RackFittingTable, L"kept") << "the reducer's table has its own name";
        EXPECT_EQ(RackFittingCode, L"LJDF10");
    }
}

TEST_F(RackFittingGeneratorsTest, VerticalElbowsAndOverride)
{
    int view = 0;
    // Starts away from 0 so that the 0.0 below can only come from the call.
    double rotation = 9;
    RackGroupList list;
    GenRackVerticalElbow(true, 0, view, rotation, list);
    EXPECT_EQ(view, 3);
    EXPECT_EQ(rotation, 0.0);
    EXPECT_EQ(RackFittingCode, L"LJDF21");
    GenRackVerticalElbow(false, 1, view, rotation, list);
    EXPECT_EQ(view, 5);
    EXPECT_EQ(RackFittingCode, L"LJDF2C");
    // The switch replaces the code and the table for the same arguments that gave LJDF2C just
    // before.
    RackUseUniversalElbow = 1;
    GenRackVerticalElbow(false, 1, view, rotation, list);
    EXPECT_EQ(RackFittingCode, L"LJDF30");
    EXPECT_EQ(RackFittingTable, L"自在接続エルボ.csv");
    RackUseUniversalElbow = 0;
    RackVerticalElbowOverride = 1;
    // With the override on, its view decides: 0 means no fitting, and the list filled by the
    // previous call comes back empty.
    RackVerticalElbowOverrideView = 0;
    GenRackVerticalElbow(false, 1, view, rotation, list);
    EXPECT_EQ(view, 0);
    EXPECT_EQ(list.Get(), nullptr);
}

TEST_F(RackFittingGeneratorsTest, RiserTableIsAFullPath)
{
    // The settings file is named without a folder below and is found in the Windows folder of the
    // test root. Its 標準部品 entry supplies the start of the table path.
    tarvo::testing::WriteBytes(Root() / "Windows" / "Rack.ini",
                               "[環境設定]\n標準部品=C:\\kx\\Parts\n");
    tarvo::Settings().settingsFile = L"Rack.ini";
    CCRackView palette;
    // The two palette texts become folders of the path, 電灯 and then 一般, so they must be set before
    // the call.
    palette.categoryText = L"電灯";
    palette.divisionText = L"一般";
    RackPalette = &palette;
    RackBranchWidth = 300;
    int view = 0;
    RackGroupList list;
    EXPECT_EQ(GenRackRiserPiece(0, true, view, list), 0);
    EXPECT_EQ(view, 4);
    EXPECT_EQ(RackFittingCode, L"LRDF0");
    EXPECT_EQ(
        RackFittingTable,
        L"C:\\kx\\Parts\\経路\\配線\\電灯\\一般\\ｹｰﾌﾞﾙﾗｯｸ\\強電用ケ－ブルラック（親桁表現）.csv");
    EXPECT_EQ(GenRackRiserPiece(1, false, view, list), 0);
    EXPECT_EQ(RackFittingCode, L"LRDF1");
    EXPECT_NE(RackFittingTable.find(L"（子桁表現）.csv"), std::wstring::npos);
    // The shared pointer refers to a local object and must be cleared before that object goes out
    // of scope. The checks above are EXPECTs, so this line is reached when one fails.
    RackPalette = nullptr;
}

}  // namespace
}  // namespace tarvo::rack
