// Joins the route drag refuses, each driven through the route callback list as the palette
// drives it: the located part is refused with an information box, the drag's locate is given up
// and the route goes on, its next accepted point committing the segment.
#include "drag_update_fixture.h"
#include "hostutil/drag/drag.h"
#include "hostutil/drag/drag_data.h"
#include "hostutil/xdata_core.h"
#include "kxcomn/data/layer_names.h"
#include "kxcomn/data/route/connect_points.h"
#include "route_drag_harness.h"
#include "tarvo/common/resources.h"
#include "tarvo/duct/core/part_classification.h"
#include "tarvo/duct/core/route_callbacks.h"
#include "tarvo/duct/drag/drag_piece_pair.h"
#include "tarvo/duct/route/route_continue.h"
#include "tarvo/duct/route/route_start.h"
#include "tarvo/duct/state/duct_engine_state.h"
#include "tarvo/common/section/section_control.h"

#include "host/db/entities/line.h"
#include "host/editor/document.h"
#include "host/editor/document_manager.h"
#include "host/ui/transcript.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

namespace tarvo::testing {
namespace {

class RouteContinueRefusalTest : public RoutePreviewTest {
protected:
    void SetUp() override
    {
        ASSERT_NO_FATAL_FAILURE(RoutePreviewTest::SetUp());
        UseContinuationOnly();
        Fill(ids::kViewDirectionList, {L"A", L"B", L"C", L"D"});
        Choose(ids::kViewDirectionList, 0);
        // A plan drawing the test's drawing can be made the section drawing "A" of.
        plan = host::DocumentManager::Get().Adopt(host::Database::CreateDefault());
        ASSERT_NE(plan, nullptr);
        {
            const host::DocumentLock lock(*plan);
            planDuct = std::make_unique<tarvo_test::DuctRouteBuilder>(plan->GetDatabase());
        }
        ASSERT_NO_FATAL_FAILURE(InSection(false));
    }
    void TearDown() override
    {
        planDuct.reset();
        CSecCtrl::Clear();
        Palette().m_stored3dRotation[0] = 0.0;
        RoutePreviewTest::TearDown();
    }

    // The route state as a start from the sample's fan leaves it: rectangular at 2500.
    static void ResetRoute()
    {
        duct::DuctRouteState& route = duct::DuctEngine().route;
        duct::ResetRouteStateForStart(route);
        route.PreviewKind = 16;
        route.RectangularShape = 1;
        route.CurrentHeight = 2500.0;
    }
    void InSection(bool section)
    {
        CSecCtrl::Clear();
        if (section)
            CSecCtrl::RegisterPlan({plan, {L"A"}, {doc}});
        ASSERT_EQ(host::DocumentManager::Get().SetCurrent(*doc), host::Status::Ok);
        host::SetWorkingDatabase(&Db());
    }
    void DragFrom(const host::Point3d& start)
    {
        drag->RemoveAll(1);
        ASSERT_NE(DuctCore_MakeDragLine(start, start, &drag->Data(), &Palette()), nullptr);
        // As the route start leaves it: the segment update runs the segment from the base point.
        drag->SetBasePoint(start);
    }
    static bool HasEndAt(host::ObjectId part, const host::Point3d& point)
    {
        std::vector<host::Point3d> ends;
        if (KxComn_GetConnectPoint(part, ends, KXCONECT_LAYER.c_str(), nullptr) != 0)
            return false;
        return std::any_of(ends.begin(), ends.end(),
                           [&](const host::Point3d& end) { return NearPoint(end, point, 1e-6); });
    }
    host::Line* Rubber() const { return dynamic_cast<host::Line*>(drag->At(drag->Length() - 1)); }
    // A straight route part ("RT" name, no 3D record) with connection marks at the ports given.
    host::ObjectId StraightPart(const std::wstring& name, host::Point3d at,
                                const std::vector<host::Point3d>& ports)
    {
        return duct->Fitting(name, at, ports, {}, 400, 300, 2500);
    }
    // A KX_PLANE link from the section part to a plan piece running along X at y.
    void LinkToPlanPieceAt(host::ObjectId part, double y)
    {
        host::ObjectId counterpart;
        {
            const host::DocumentLock lock(*plan);
            counterpart = planDuct->Piece(L"RT-P" + std::to_wstring(static_cast<int>(y)), {0, y, 0},
                                          {1000, y, 0}, 2);
        }
        ASSERT_EQ(
            hostutil::WriteXDataStrings(part, L"KX_PLANE", {counterpart.GetHandle().ToText()}),
            hostutil::XDataWrite::Written);
    }

    host::Document* plan = nullptr;
    std::unique_ptr<tarvo_test::DuctRouteBuilder> planDuct;
};

TEST_F(RouteContinueRefusalTest, EachRefusedJoinShowsItsInformationBoxAndTheRouteGoesOn)
{
    // Section parts: a sloped piece, a piece without connection marks, and the route's last
    // piece beside a level piece whose plan counterparts lie on other lines of the plan.
    const host::ObjectId sloped =
        StraightPart(L"RT-S01", {500, 5200, 0}, {{0, 5000, 0}, {1000, 5400, 0}});
    const host::ObjectId unmarked = StraightPart(L"RT-S02", {500, 6000, 0}, {});
    const host::ObjectId lastPiece = StraightPart(L"RT-S03", {250, 0, 0}, {{0, 0, 0}, {500, 0, 0}});
    const host::ObjectId otherAxis =
        StraightPart(L"RT-S04", {2500, 7000, 0}, {{2000, 7000, 0}, {3000, 7000, 0}});
    ASSERT_NO_FATAL_FAILURE(LinkToPlanPieceAt(lastPiece, 0.0));
    ASSERT_NO_FATAL_FAILURE(LinkToPlanPieceAt(otherAxis, 3000.0));
    duct->TurnIn3D(run.piece1);
    struct Case {
        const char* what;
        bool section;
        bool rising;  // a 3D rise in progress
        host::ObjectIdList route;
        host::ObjectId located;
        unsigned textId;
        bool afterLineBreak;
    };
    const Case cases[] = {
        {"a part without a 3D record during a 3D rise",
         false,
         true,
         {run.fan},
         run.elbow,
         res::kJoinDuring3DRise,
         true},
        {"another route's 3D-rise piece",
         false,
         false,
         {run.fan},
         run.piece1,
         res::kJoinTo3DRiseRoute,
         true},
        {"a sloped piece in a section",
         true,
         false,
         {run.fan},
         sloped,
         res::kJoinSlopedRoute,
         false},
        {"a piece on another axis of the plan",
         true,
         false,
         {run.fan, lastPiece},
         otherAxis,
         res::kJoinNotCoaxial,
         false},
        {"a piece without connection points",
         true,
         false,
         {run.fan},
         unmarked,
         res::kJoinFromSection,
         false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ASSERT_NO_FATAL_FAILURE(InSection(c.section));
        host::Transcript::Get().Clear();
        ResetRoute();
        Palette().m_stored3dRotation[0] = c.rising ? 0.5 : 0.0;
        host::ObjectIdList pieces = c.route;
        ASSERT_NO_FATAL_FAILURE(DragFrom({500, 0, 0}));
        drag->Data().terminate = 0;
        RouteDragHarness harness(*drag, Palette(), pieces);

        EXPECT_EQ(harness.Run(PickAt(c.located, {1500, 0, 0})).lastResult, 0);

        const auto& boxes = host::Transcript::Get().MessageBoxes();
        ASSERT_EQ(boxes.size(), 1u);
        EXPECT_EQ(boxes[0].text, (c.afterLineBreak ? L"\r\n" : L"") + LoadText(c.textId));
        EXPECT_EQ(boxes[0].icon, host::MessageBoxIcon::Information);
        EXPECT_TRUE(duct::DuctEngine().route.LocatedObject.IsNull());
        EXPECT_TRUE(drag->Data().locate.ids.empty());
        EXPECT_EQ(drag->Data().locateMode, 0);
        EXPECT_EQ(drag->Data().terminate, 0) << "the drag is not ended at the part";

        // The route goes on: the next update shows the segment again and the accepted point
        // commits it as a straight piece, the next segment starting there.
        Palette().m_stored3dRotation[0] = 0.0;
        (void)harness.Run(MoveTo({1500, 0, 0}));
        const auto accepted = harness.Run(AcceptAt({1500, 0, 0}));
        EXPECT_EQ(accepted.routeEnd, 0);
        EXPECT_EQ(harness.RouteEnd(), 0);
        // A new straight piece, or the last one lengthened where the segment runs on in line.
        ASSERT_EQ(pieces.size(), c.route.size() + (c.route.back() == lastPiece ? 0 : 1));
        EXPECT_EQ(DuctCore_GetPartKind(pieces.back()), 1);
        EXPECT_TRUE(HasEndAt(pieces.back(), {1500, 0, 0}));
        ASSERT_NE(Rubber(), nullptr);
        EXPECT_TRUE(NearPoint(Rubber()->Start(), {1500, 0, 0}));
        EXPECT_EQ(host::Transcript::Get().MessageBoxes().size(), 1u) << "no further box";
    }
}

}  // namespace
}  // namespace tarvo::testing
