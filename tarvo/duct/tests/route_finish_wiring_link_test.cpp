// A route whose piece is linked to equipment through its route group (the equipment's wiring
// link), joined in line to a straight piece: the join ends the route with the equipment and the
// route's piece in the even-connection list, and the palette ends the route without an even
// connection of its own, the route made one group.
#include "drag_update_fixture.h"
#include "hostutil/drag/drag.h"
#include "hostutil/drag/drag_data.h"
#include "route_drag_harness.h"
#include "tarvo/duct/core/part_classification.h"
#include "tarvo/duct/core/route_callbacks.h"
#include "tarvo/duct/core/route_start_reset.h"
#include "tarvo/duct/drag/drag_piece_pair.h"
#include "tarvo/duct/piece/route_engine_handovers.h"
#include "tarvo/duct/route/route_continue.h"
#include "tarvo/duct/route/route_start.h"
#include "tarvo/duct/state/duct_engine_state.h"
#include "tarvo/duct/connect/linked_block_of_wiring.h"

#include "host/db/entities/line.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace tarvo::testing {
namespace {

int& WiringJoinEvenConnections()
{
    static int calls = 0;
    return calls;
}
bool CountWiringJoinEvenConnection(host::ObjectId, host::ObjectId, int, double, int)
{
    ++WiringJoinEvenConnections();
    return true;
}

class RouteFinishWiringLinkTest : public RoutePreviewTest {
protected:
    void SetUp() override
    {
        ASSERT_NO_FATAL_FAILURE(RoutePreviewTest::SetUp());
        UseContinuationOnly();
        WiringJoinEvenConnections() = 0;
        duct::SetEvenConnectRoutine(&CountWiringJoinEvenConnection);
        SetChecked(ids::kEqualConnectCheck, true);
    }

    // The engine as a route start leaves it: rectangular at 2500, no route group yet.
    static void ResetRoute()
    {
        duct::ResetEngineForRouteStart();
        duct::DuctRouteState& route = duct::DuctEngine().route;
        route.PreviewKind = 16;
        route.RectangularShape = 1;
        route.CurrentHeight = 2500.0;
    }
    // A straight route part ("RT" name, no 3D record) between a and b, 400 x 300 at 2500.
    host::ObjectId StraightPart(const std::wstring& name, host::Point3d a, host::Point3d b)
    {
        const host::Point3d middle{(a.x + b.x) / 2, (a.y + b.y) / 2, 0};
        return duct->Fitting(name, middle, {a, b}, {}, 400, 300, 2500);
    }
    // Equipment whose one port is at port, ETAT as given (none when null).
    host::ObjectId EquipmentAt(const std::wstring& name, host::Point3d port, const wchar_t* etat)
    {
        std::vector<std::pair<std::wstring, std::wstring>> attributes = {{L"S401", L"2500"}};
        if (etat != nullptr)
            attributes.emplace_back(L"ETAT", etat);
        return duct->Equipment(name, {port.x - 300, port.y, 0}, {port}, attributes);
    }
};

TEST_F(RouteFinishWiringLinkTest, AnInLineJoinOfAWiringLinkedRouteFillsTheEvenConnectionList)
{
    enum class Start { Equipment, FreePiece };
    struct Case {
        const char* what;
        Start start;
        const wchar_t* etat;  // of the start equipment
        bool linkedTarget;    // the located piece is linked to equipment of its own
        int result;
    };
    const Case cases[] = {
        {"drawn from equipment: its piece is linked to it", Start::Equipment, nullptr, false, 4},
        {"ETAT 0 counts as linked", Start::Equipment, L"0", false, 4},
        {"equipment marked ETAT is left out", Start::Equipment, L"1", false, 1},
        {"drawn on from a free piece", Start::FreePiece, nullptr, false, 1},
        {"only the route's own piece is looked at", Start::FreePiece, nullptr, true, 1},
    };
    int index = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const double y = -6000.0 - 2000.0 * index;
        const std::wstring suffix = std::to_wstring(index++);
        // The route so far, its segment drawn from (0, y) on to the located piece at (3000, y).
        host::ObjectIdList pieces;
        host::ObjectId startEquipment;
        if (c.start == Start::Equipment) {
            startEquipment = EquipmentAt(L"KK-W" + suffix, {0, y, 0}, c.etat);
            pieces = {startEquipment};
        } else {
            pieces = {StraightPart(L"RT-F" + suffix, {-1000, y, 0}, {0, y, 0})};
        }
        const host::ObjectId located = StraightPart(L"RT-J" + suffix, {3000, y, 0}, {4000, y, 0});
        if (c.linkedTarget) {
            const host::ObjectId own = EquipmentAt(L"KK-T" + suffix, {4000, y, 0}, nullptr);
            (void)duct->Group(L"*", {located, own});
            host::ObjectId block;
            ASSERT_TRUE(FindLinkedBlockOfWiring(located, block));
        }
        ResetRoute();
        Palette().m_routeGroupIds.clear();
        WiringJoinEvenConnections() = 0;
        drag->RemoveAll(1);
        ASSERT_NE(DuctCore_MakeDragLine({0, y, 0}, {0, y, 0}, &drag->Data(), &Palette()), nullptr);
        // The start leaves the drag's base point at the route's first point; the segment
        // update runs the segment from there.
        drag->SetBasePoint({0, y, 0});
        RouteDragHarness harness(*drag, Palette(), pieces);
        harness.FinishRoutes();

        (void)harness.Run(MoveTo({3000, y, 0}));
        duct::DuctEngine().route.LocatedObject = located;
        const auto round = harness.Run(AcceptAt({3000, y, 0}));

        EXPECT_EQ(round.routeEnd, c.result);
        ASSERT_FALSE(harness.FinishedObjects().empty());
        const host::ObjectIdList& finished = harness.FinishedObjects();
        const host::ObjectId routePiece = finished.back();
        EXPECT_EQ(DuctCore_GetPartKind(routePiece), 1);
        // The in-line join keeps the route's own piece as the leading route: it is listed once.
        EXPECT_EQ(std::count(finished.begin(), finished.end(), routePiece), 1);
        EXPECT_EQ(std::count(finished.begin(), finished.end(), located), 0)
            << "the located piece is not one of the route's objects";
        EXPECT_EQ(duct::DuctEngine().route.EvenConnectObjects,
                  c.result == 4 ? (host::ObjectIdList{startEquipment, routePiece})
                                : host::ObjectIdList{});
        // The palette ends the route: result 4 runs no even connection of the palette's own.
        EXPECT_EQ(WiringJoinEvenConnections(), 0);
        EXPECT_TRUE(pieces.empty());
        const host::ObjectId group = DuctCore_GetRouteGroup(routePiece);
        EXPECT_FALSE(group.IsNull());
        if (!startEquipment.IsNull()) {
            EXPECT_EQ(DuctCore_GetRouteGroup(startEquipment), group);
        }
    }
}

}  // namespace
}  // namespace tarvo::testing
