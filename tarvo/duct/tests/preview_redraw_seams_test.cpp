// The recorded preview redraws: their answers, what they record, and the table names of the tee
// and elbow previews.
#include "tarvo/duct/drag/preview_redraw_seams.h"

#include "drag_update_fixture.h"
#include "tarvo/app/process_state.h"
#include "tarvo/duct/palette/duct_palette_state.h"

#include "host/db/entities/block_reference.h"

#include <gtest/gtest.h>

namespace tarvo::testing {
namespace {

using host::Point3d;

struct TeeCase {
    const char* name;
    DuctRedrawPalette palette;
    Point3d arm1, arm2, branch;
    int branchMode;
    int tableFlag;
    const wchar_t* table;
};

TEST(PreviewTeeTable, FollowsShapeDragModeBranchModeAndArmGaps)
{
    // Arms seen from the origin: a straight run with a square branch, and a Y.
    const Point3d west{-100, 0, 0}, east{100, 0, 0}, north{0, 100, 0}, northEast{100, 100, 0};
    const TeeCase cases[] = {
        {"round T", {0, 0, 0}, west, east, north, 0, 0, L"Ｔ字管.csv"},
        {"round T, arms in another order", {0, 1, 0}, north, west, east, 1, 0, L"Ｔ字管.csv"},
        {"round Y", {0, 0, 0}, west, north, northEast, 0, 0, L"Ｙ字管.csv"},
        {"rect mode 0, table flag 0",
         {1, 0, 0},
         west,
         east,
         north,
         0,
         0,
         L"直付分岐（ヒョットコ）.csv"},
        {"rect mode 0, table flag 1",
         {1, 0, 0},
         west,
         east,
         north,
         0,
         1,
         L"Ｔカラー（ドン付）.csv"},
        {"rect branch mode 2, T", {1, 1, 0}, west, east, north, 2, 0, L"両側分岐.csv"},
        {"rect branch mode 2, Y", {1, 1, 0}, west, north, northEast, 2, 0, L"片側分岐.csv"},
        {"rect branch mode 1, T", {1, 1, 0}, west, east, north, 1, 0, L"片側分岐.csv"},
    };
    for (const TeeCase& c : cases) {
        SCOPED_TRACE(c.name);
        Point3d o1, o2, o3;
        std::wstring table;
        EXPECT_EQ(DuctCore_DrawTeePreview(nullptr, c.palette, c.arm1, {}, c.arm2, c.branch, o1, o2,
                                          o3, 0, 0, 0, c.branchMode, &table, c.tableFlag),
                  -1);
        EXPECT_EQ(table, c.table);
    }
    tarvo::ResetProcessState();
}

struct ElbowCase {
    const char* name;
    int rectangular;
    int typeNumber;
    int turn;
    int busDuct;
    const wchar_t* code;
    const wchar_t* table;
};

TEST(PreviewElbowTable, FollowsTurnShapeTypeAndElbowCode)
{
    const ElbowCase cases[] = {
        {"round flexible", 0, 1, 90, 0, L"", L"エルボ.csv"},
        {"round silenced flexible", 0, 2, 135, 0, L"", L"エルボ.csv"},
        {"round 135", 0, 0, 135, 0, L"", L"エルボ４５゜.csv"},
        {"round 225", 0, 0, 225, 0, L"", L"エルボ４５゜.csv"},
        {"round 90", 0, 0, 90, 0, L"", L"エルボ９０゜.csv"},
        {"rect no code 90", 1, 0, 90, 0, L"", L"エルボ９０゜.csv"},
        {"rect no code 135", 1, 0, 135, 0, L"", L"エルボ４５゜.csv"},
        {"rect trapezoid", 1, 0, 135, 0, L"ljd120t", L"台形ダクト.csv"},
        {"rect other code 270", 1, 0, 270, 0, L"LJD121", L"内角エルボ.csv"},
        {"rect other code 135", 1, 0, 135, 0, L"LJD121", L"エルボ４５゜.csv"},
        {"rect inner elbow 90", 1, 0, 90, 1, L"LJD120T", L"内角エルボ.csv"},
        {"rect inner elbow 225", 1, 0, 225, 1, L"", L"エルボ４５゜.csv"},
    };
    for (const ElbowCase& c : cases) {
        SCOPED_TRACE(c.name);
        duct::DuctEngine().busDuctRoute = c.busDuct;
        duct::DuctOptions().elbowCode = c.code;
        EXPECT_EQ(DuctCore_ElbowTableName(c.rectangular, c.typeNumber, c.turn), c.table);
    }
    tarvo::ResetProcessState();
}

TEST(PreviewElbowTable, TurnIsTakenBetweenTheLegsSeenFromTheCorner)
{
    Point3d o1, o2;
    std::wstring table;
    // Legs west and south-east of the corner: 180 - 315 gives a turn of 135.
    (void)DuctCore_DrawElbowPreview(nullptr, {0, 0, 0}, {-100, 0, 0}, {0, 0, 0}, {100, -100, 0}, o1,
                                    o2, 0, 0, &table);
    EXPECT_EQ(table, L"エルボ４５゜.csv");
    (void)DuctCore_DrawElbowPreview(nullptr, {0, 0, 0}, {-100, 0, 0}, {0, 0, 0}, {0, 100, 0}, o1,
                                    o2, 0, 0, &table);
    EXPECT_EQ(table, L"エルボ９０゜.csv");
    tarvo::ResetProcessState();
}

class PreviewRedrawRecorder : public DragUpdateTest {};

TEST_F(PreviewRedrawRecorder, RecordsEveryCallWithThePieceIndexAndAnswersByEntity)
{
    Preview(6);
    host::Entity* reducer = drag->At(2);
    ASSERT_NE(host::Cast<host::BlockReference>(reducer), nullptr);
    host::Line notABlock({0, 0, 0}, {1, 0, 0});
    duct::DuctEngine().ductParaSlot = 2;
    Point3d o1, o2;
    const DuctHopperBend bend{1, 98.48, 17.36, 10.0};
    EXPECT_EQ(DuctCore_RedrawHopperBlock(reducer, {1, 0, 0}, {1, 2, 0}, {3, 4, 0}, 30.0, o1, o2, 1,
                                         7, 2, 3, bend),
              0);
    EXPECT_TRUE(NearPoint(o1, {3, 4, 0}));
    duct::DuctEngine().ductParaSlot = 4;
    EXPECT_EQ(DuctCore_RedrawSModelBlock(&notABlock, {0, 1, 0}, {5, 6, 0}, 45.0, 0, 0), -1);
    EXPECT_EQ(DuctCore_RedrawRouteJointBlock(nullptr, {0, 1, 0}, {5, 6, 0}, 45.0, 0, 0), -1);

    const std::vector<duct::RecordedRedraw>& calls = duct::RecordedRedraws();
    ASSERT_EQ(calls.size(), 3u);
    EXPECT_EQ(calls[0].routine, "RedrawHopperBlock");
    EXPECT_EQ(calls[0].entity, reducer);
    EXPECT_EQ(calls[0].pieceIndex, 2);
    ASSERT_EQ(calls[0].points.size(), 2u);
    EXPECT_TRUE(NearPoint(calls[0].points[1], {3, 4, 0}));
    EXPECT_EQ(calls[0].values, (std::vector<double>{30.0, 98.48, 17.36, 10.0}));
    EXPECT_EQ(calls[0].flags, (std::vector<int>{1, 0, 0, 1, 7, 2, 3, 1}));
    EXPECT_EQ(calls[1].routine, "RedrawSModelBlock");
    EXPECT_EQ(calls[1].pieceIndex, 4);
    EXPECT_EQ(Calls("RedrawRouteJointBlock").size(), 1u);
    ExpectPreviewKept();

    tarvo::ResetProcessState();
    EXPECT_TRUE(duct::RecordedRedraws().empty());
}

}  // namespace
}  // namespace tarvo::testing
