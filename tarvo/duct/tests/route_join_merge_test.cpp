// The route continuation's join to a straight piece off the route's line, driven through the
// route callback list as the palette drives it: the joint's preview at the piece goes into the
// commit, and the joined piece's values are kept for it.
#include "route_drag_harness.h"
#include "route_preview_fixture.h"

#include "tarvo/common/change_queue_3d.h"
#include "tarvo/duct/core/attr_items.h"
#include "tarvo/duct/core/part_classification.h"
#include "tarvo/duct/core/route_callbacks.h"
#include "tarvo/duct/drag/drag_piece_pair.h"
#include "tarvo/duct/route/route_continue_steps.h"
#include "tarvo/duct/route/route_join_merge.h"
#include "tarvo/duct/route/route_start.h"
#include "tarvo/duct/state/duct_engine_state.h"

#include "hostutil/drag/drag.h"
#include "tarvo/common/section/section_control.h"

#include "host/editor/document_manager.h"
#include "hostutil/drag/drag_data.h"
#include "kxcomn/data/layer_names.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace tarvo::testing {
namespace {

class RouteJoinMergeTest : public RoutePreviewTest {
protected:
    void SetUp() override
    {
        ASSERT_NO_FATAL_FAILURE(RoutePreviewTest::SetUp());
        UseContinuationOnly();
    }
    duct::DuctRouteState& Route() { return duct::DuctEngine().route; }
    void ResetRoute() { ResetRouteForEquipmentStart(); }
    void DragFrom(const host::Point3d& start)
    {
        drag->RemoveAll(1);
        drag->SetBasePoint(start);
        ASSERT_NE(DuctCore_MakeDragLine(start, start, &drag->Data(), &Palette()), nullptr);
    }
    // A straight route piece from a to b, 400 x 300 at level: a route-line block referenced at
    // a, as the engine draws one.
    host::ObjectId StraightPart(const std::wstring& name, host::Point3d a, host::Point3d b,
                                int level)
    {
        return duct->DuctPiece(name, a, b, 400, 300, level);
    }

    host::ObjectIdList pieces;
};

TEST_F(RouteJoinMergeTest, TheJointsPreviewAtThePieceIsCommittedWithTheRoute)
{
    struct Case {
        const char* name;
        int level;
        int previewKind;
        std::size_t jointParts;  // the parts the joint is drawn with
    };
    const Case cases[] = {
        {"the piece at the route's level: a plain corner", 2500, 0, 1},
        {"a little higher: the ranges overlap", 2600, 19, 1},
        // Two riser symbols at the corner: the segment, not the piece met, is merged.
        {"well higher: a rise", 3500, 4, 2},
    };
    int index = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ResetRoute();
        // The segment runs up from (x, -3000) to the piece's free end at (x, -1000).
        const double x = 8000.0 + 3000.0 * index;
        const host::ObjectId crossing = StraightPart(L"RT-M0" + std::to_wstring(index++),
                                                     {x, -1000, 0}, {x + 2000, -1000, 0},
                                                     c.level);
        pieces = {run.piece2, run.piece1};
        ASSERT_NO_FATAL_FAILURE(DragFrom({x, -3000, 0}));
        RouteDragHarness harness(*drag, Palette(), pieces);
        (void)harness.Run(MoveTo({x, -1000, 0}));
        Route().LocatedObject = crossing;
        const auto round = harness.Run(AcceptAt({x, -1000, 0}));
        EXPECT_EQ(round.routeEnd, 1);
        EXPECT_EQ(Route().JoinedPreviewKind, c.previewKind);
        EXPECT_EQ(Route().JoinedPiece, crossing);
        EXPECT_EQ(Route().JoinedSizes[1], L"400");
        EXPECT_EQ(Route().JoinedSizes[2], L"300");
        // The joint drawn at the piece is committed behind the segment, the piece it meets
        // rebuilt around it; the list holds only live parts.
        ASSERT_EQ(pieces.size(), 4u + c.jointParts);
        EXPECT_EQ(DuctCore_GetPartKind(pieces[2]), 1);
        EXPECT_EQ(DuctCore_GetPartKind(pieces[3]), 1);
        for (std::size_t i = 4; i < pieces.size(); ++i) {
            EXPECT_GT(DuctCore_GetPartKind(pieces[i]), 1);
        }
        for (const host::ObjectId piece : pieces) {
            EXPECT_FALSE(piece.IsErased());
        }
        // The segment is merged up to the joint's end on its side.
        const std::vector<host::Point3d> segment = duct::PartPointsOn(pieces[2]);
        ASSERT_EQ(segment.size(), 2u);
        EXPECT_TRUE(segment[0].IsEqualTo({x, -3000, 0})) << segment[0].x << "," << segment[0].y;
        EXPECT_TRUE(segment[1].IsEqualTo({x, -1200, 0})) << segment[1].x << "," << segment[1].y;
        // The merged segment is reported to the 3D view as changed.
        bool reported = false;
        for (const KX3DParam& record : Queue3D().gbl3DParamList)
            reported = reported || (record.id == pieces[2] && record.mode == 2);
        EXPECT_TRUE(reported);
        // The piece met is cut back to the joint's arm and keeps its far end.
        const std::vector<host::Point3d> joined = duct::PartPointsOn(pieces[3]);
        ASSERT_EQ(joined.size(), 2u);
        EXPECT_TRUE(joined[0].IsEqualTo({x + 200, -1000, 0})) << joined[0].x << "," << joined[0].y;
        EXPECT_TRUE(joined[1].IsEqualTo({x + 2000, -1000, 0})) << joined[1].x << "," << joined[1].y;
        EXPECT_EQ(Route().RouteEndJoin, 0);
        EXPECT_EQ(Route().JoinCommit, 0);
    }
}

TEST_F(RouteJoinMergeTest, InASectionTheSegmentIsMergedAndTheDragGoesOnFromIt)
{
    // The test's drawing becomes the section drawing "A" of a plan of its own.
    host::Document* plan = host::DocumentManager::Get().Adopt(host::Database::CreateDefault());
    ASSERT_NE(plan, nullptr);
    CSecCtrl::RegisterPlan({plan, {L"A"}, {doc}});
    struct PairCleared {
        ~PairCleared() { CSecCtrl::Clear(); }
    } cleared;
    ASSERT_EQ(host::DocumentManager::Get().SetCurrent(*doc), host::Status::Ok);
    host::SetWorkingDatabase(&Db());

    ResetRoute();
    const double x = 20000.0;
    const host::ObjectId level = StraightPart(L"RT-SC1", {x, -1000, 0}, {x + 2000, -1000, 0}, 2500);
    pieces = {run.piece2, run.piece1};
    ASSERT_NO_FATAL_FAILURE(DragFrom({x, -3000, 0}));
    RouteDragHarness harness(*drag, Palette(), pieces);
    (void)harness.Run(MoveTo({x, -1000, 0}));
    Route().LocatedObject = level;
    const auto round = harness.Run(AcceptAt({x, -1000, 0}));
    EXPECT_EQ(round.routeEnd, 1);
    for (const host::ObjectId piece : pieces) {
        EXPECT_FALSE(piece.IsErased());
    }
    ASSERT_GE(pieces.size(), 3u);
    const std::vector<host::Point3d> segment = duct::PartPointsOn(pieces[2]);
    ASSERT_EQ(segment.size(), 2u);
    // The segment is merged up to the joint as in a plan, and the drag goes on from its far
    // length point: the joint's corner.
    EXPECT_TRUE(segment[0].IsEqualTo({x, -3000, 0})) << segment[0].x << "," << segment[0].y;
    EXPECT_TRUE(segment[1].IsEqualTo({x, -1200, 0})) << segment[1].x << "," << segment[1].y;
    const std::vector<host::Point3d> lengths = duct::PartPointsOn(pieces[2], &KXLENGTH_LAYER);
    ASSERT_EQ(lengths.size(), 2u);
    EXPECT_TRUE(drag->Data().point.IsEqualTo(lengths[1]))
        << drag->Data().point.x << "," << drag->Data().point.y;
}

TEST_F(RouteJoinMergeTest, ARoundDuctInASectionMarksAJoinedPieceOfAnotherDiameter)
{
    struct Case {
        const char* name;
        bool section;
        int rectangular;
        const wchar_t* joinedDiameter;
        int sizeDiffers;
    };
    const Case cases[] = {
        {"section, round, another diameter", true, 0, L"300", 1},
        {"section, round, the same diameter", true, 0, L"250", 0},
        {"plan, round, another diameter", false, 0, L"300", 0},
        {"section, rectangular", true, 1, L"300", 0},
    };
    int index = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ResetRoute();
        Route().RectangularShape = c.rectangular;
        Route().PieceDiameter = 250.0;
        Route().SizeDiffers = 0;
        const double x = 8000.0 + 3000.0 * index;
        const host::ObjectId crossing = StraightPart(L"RT-D0" + std::to_wstring(index++),
                                                     {x - 1000, -1000, 0}, {x + 1000, -1000, 0},
                                                     2500);
        ASSERT_EQ(DuctCore_SetEntityAttr(crossing, L"S120", c.joinedDiameter), 0);
        ASSERT_NO_FATAL_FAILURE(DragFrom({x, -3000, 0}));
        pieces = {run.piece1};
        Route().LocatedObject = crossing;
        duct::ContinueCall call;
        call.drag = &drag->Data();
        call.dragObject = drag.get();
        call.pieces = &pieces;
        call.palette = &Palette();
        call.lineStart = {x, -3000, 0};
        call.lineEnd = {x, -1000, 0};
        call.sectionDrawing = c.section;
        const int kind = duct::PreviewStraightPieceJoin(call, run.piece1, crossing);
        EXPECT_EQ(Route().JoinedPreviewKind, kind);
        EXPECT_EQ(Route().JoinedSizes[0], c.joinedDiameter);
        EXPECT_EQ(Route().SizeDiffers, c.sizeDiffers);
        // The located piece is listed behind the route's last piece, the join's end flag set
        // again for the commit.
        EXPECT_EQ(pieces, (host::ObjectIdList{run.piece1, crossing}));
        EXPECT_EQ(Route().RouteEndJoin, 1);
    }
    Route().LocatedObject = host::ObjectId::kNull;
    Route().RouteEndJoin = 0;
}

}  // namespace
}  // namespace tarvo::testing
