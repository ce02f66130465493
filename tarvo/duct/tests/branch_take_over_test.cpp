// The palette take-over of a branch from a fitting symbol: the arm size taken into the palette,
// and the side and base points of a branch from a reducer.
#include "tarvo/duct/core/branch_take_over.h"

#include "duct_palette_drawing_fixture.h"
#include "tarvo/duct/core/tee_branch_side.h"
#include "tarvo/duct/state/duct_engine_state.h"

#include <gtest/gtest.h>

#include <string>

namespace tarvo::testing {
namespace {

using host::Point3d;

// Checks how a branch drawn from an elbow, a reducer or a tee gets its size, side and base points
// from the cursor position. The inputs are partly arguments and partly the shared duct engine
// state and the palette, which the calls also write to, so the tests set that state before a call
// and read it afterwards. Points are compared in x and y alone, to within 1e-9. A side of 1 or 2
// names where the branch leaves, and 0 means that no side was found.
bool NearInPlan(const Point3d& a, const Point3d& b)
{
    return std::abs(a.x - b.x) < 1e-9 && std::abs(a.y - b.y) < 1e-9;
}

class BranchTakeOver : public DuctPaletteDrawingTest {
protected:
    // An elbow at the origin with arms west (port 1, 400 x 300) and north (port 2, 250 x 200).
    void SetUp() override
    {
        ASSERT_NO_FATAL_FAILURE(DuctPaletteDrawingTest::SetUp());
        auto& engine = duct::DuctEngine();
        engine.portSizes = {400, 300, -1, 250, 200, -1};
        // The starting 500 x 500 equals neither arm, so a size that was taken can be told from one
        // that was left alone.
        engine.fittingSizeSet = {500, 500, 0, 500, 500, 0, 0};
        Palette().m_strSizeW = L"500";
        Palette().m_strSizeH = L"500";
    }
    const Point3d west{-200, 0, 0};
    const Point3d north{0, 200, 0};
};

// A cursor on the line of one arm, on either side of the centre, picks the size of the other arm.
// East at (700, 0) lies on the west arm's line, so the north arm's 250 x 200 is taken; south lies
// on the north arm's line and gives 400 x 300. With the marker at 1 the palette still changes, but
// width A keeps its 500.
TEST_F(BranchTakeOver, TheArmTheCursorDoesNotContinueGivesThePaletteSize)
{
    struct Row {
        const char* name;
        Point3d cursor;
        int marker;
        const wchar_t* width;
        const wchar_t* height;
        double widthA;
        double widthB;
    };
    const Row rows[] = {
        {"east continues the west arm", {700, 0, 0}, 0, L"250", L"200", 250, 250},
        {"west along the west arm", {-700, 0, 0}, 0, L"250", L"200", 250, 250},
        {"south continues the north arm", {0, -700, 0}, 0, L"400", L"300", 400, 400},
        {"own size chosen: B only", {700, 0, 0}, 1, L"250", L"200", 500, 250},
        {"along neither arm", {700, 700, 0}, 0, L"500", L"500", 500, 500},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        auto& engine = duct::DuctEngine();
        // The call changes both the engine and the palette, so each row starts from 500 again;
        // otherwise the last row would find the 250 left by the row before it.
        engine.fittingSizeSet = {500, 500, 0, 500, 500, 0, 0};
        engine.sizeChangeMarker = row.marker;
        Palette().m_strSizeW = L"500";
        Palette().m_strSizeH = L"500";
        DuctCore_TakeArmSizeIntoPalette(&Palette(), {}, west, north, row.cursor);
        EXPECT_EQ(Palette().m_strSizeW, row.width);
        EXPECT_EQ(Palette().m_strSizeH, row.height);
        EXPECT_EQ(engine.fittingSizeSet.widthA, row.widthA);
        EXPECT_EQ(engine.fittingSizeSet.widthB, row.widthB);
        EXPECT_EQ(engine.fittingSizeSet.diameterB, 0.0);  // the unknown diameter is not taken
    }
}

TEST_F(BranchTakeOver, EqualArmsOrNoPaletteChangeNothing)
{
    auto& engine = duct::DuctEngine();
    engine.portSizes = {400, 300, -1, 400, 300, -1};
    DuctCore_TakeArmSizeIntoPalette(&Palette(), {}, west, north, {700, 0, 0});
    EXPECT_EQ(Palette().m_strSizeW, L"500");
    // The arms differ again, so the null palette alone accounts for the unchanged width B.
    engine.portSizes = {400, 300, -1, 250, 200, -1};
    DuctCore_TakeArmSizeIntoPalette(nullptr, {}, west, north, {700, 0, 0});
    EXPECT_EQ(engine.fittingSizeSet.widthB, 500.0);
}

TEST_F(BranchTakeOver, HopperBranchSideAndCandidatesNeedASidewaysOffset)
{
    // The ends lie 50 apart in y, matching S2:50. The cursor's x of 30 is carried onto the level
    // of each end, which gives the base points (30, 0) and (30, 50); a cursor above gives side 1
    // and one below gives side 2.
    const host::ObjectId offsetReducer =
        duct->Fitting(L"RBHP-R01", {0, 0, 0}, {{-100, 0, 0}, {100, 50, 0}},
                      {L"レジューサ", L"S2:50"}, 400, 300, 0);
    const host::ObjectId plainReducer = duct->Fitting(
        L"RBHP-R02", {0, 0, 0}, {{-100, 0, 0}, {100, 0, 0}}, {L"レジューサ", L"S2:0"}, 400, 300, 0);
    Point3d base1, base2;
    EXPECT_EQ(DuctCore_GetHopperBranchSide(offsetReducer, 0, 0.0, {}, {-100, 0, 0}, {100, 50, 0},
                                           {30, 400, 0}, base1, base2),
              1);
    EXPECT_TRUE(NearInPlan(base1, {30, 0, 0}));
    EXPECT_TRUE(NearInPlan(base2, {30, 50, 0}));
    EXPECT_EQ(duct::DuctEngine().pickedS2, 50.0);
    EXPECT_EQ(DuctCore_GetHopperBranchSide(offsetReducer, 0, 0.0, {}, {-100, 0, 0}, {100, 50, 0},
                                           {30, -400, 0}, base1, base2),
              2);
    // Without a sideways offset both base points become the point passed in, here (5, 5), and the
    // 50 picked before is set back to 0.
    EXPECT_EQ(DuctCore_GetHopperBranchSide(plainReducer, 0, 0.0, {5, 5, 0}, {-100, 0, 0},
                                           {100, 0, 0}, {30, 400, 0}, base1, base2),
              0);
    EXPECT_TRUE(NearInPlan(base1, {5, 5, 0}));
    EXPECT_TRUE(NearInPlan(base2, {5, 5, 0}));
    EXPECT_EQ(duct::DuctEngine().pickedS2, 0.0);
}

TEST_F(BranchTakeOver, HopperBranchHeightKeepsTheHeightReferenceOffset)
{
    auto& engine = duct::DuctEngine();
    engine.fittingSizeSet.heightA = 400;
    engine.fittingSizeSet.heightB = 300;
    Choose(ids::kHeightReferenceList, 0);  // top
    // The ends are level, yet the cursor below them still gives side 2, unlike the side lookup for
    // a plain reducer. The offset of 50 is half the height difference, (400 - 300) / 2.
    EXPECT_EQ(DuctCore_SetHopperBranchHeight(&Palette(), 0, 0.0, {}, {-100, 0, 0}, {100, 0, 0},
                                             {0, -300, 0}),
              2);
    EXPECT_EQ(engine.heightRefOffset, 50.0);
}

TEST(TeeBranchSide, ZeroUnlessAnArmRunsAlongOrAgainstTheCursor)
{
    auto& engine = duct::DuctEngine();
    const Point3d centre{1000, 1000, 0}, arm1{800, 1000, 0}, arm2{1000, 1200, 0};
    EXPECT_EQ(DuctCore_GetTeeBranchSide(centre, arm1, arm2, {1600, 1000, 0}), 1);
    EXPECT_EQ(DuctCore_GetTeeBranchSide(centre, arm1, arm2, {1000, 400, 0}), 1);
    EXPECT_EQ(DuctCore_GetTeeBranchSide(centre, arm1, arm2, {1500, 1500, 0}), 0);
    // Half a degree off still rounds onto the arm.
    EXPECT_EQ(DuctCore_GetTeeBranchSide(centre, arm1, arm2, {2000, 1004, 0}), 1);
    // The cursor that gave 1 at first now gives 2, because a kept side takes the place of the
    // default.
    engine.keptFitting.teeSide = 2;
    EXPECT_EQ(DuctCore_GetTeeBranchSide(centre, arm1, arm2, {1600, 1000, 0}), 2);
    // The engine state outlives this test, which has no fixture to reset it, so the kept side is
    // cleared by hand.
    engine.keptFitting.teeSide = 0;
}

}  // namespace
}  // namespace tarvo::testing
