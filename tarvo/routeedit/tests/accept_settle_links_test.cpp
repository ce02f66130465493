// The settle mode's accept: a moved fitting standing on equipment and a route piece ending on it
// add their moved connection points to the equipment's block, once each; nothing when the cursor
// snapped onto one of the settle target's connection points.
#include "tarvo/routeedit/edit/accept_settle_links.h"

#include "hostutil/drag/drag.h"
#include "tarvo/common/routines/part_reads.h"
#include "tarvo/app/tests/route_drawing_fixture.h"
#include "tarvo/routeedit/edit/route_edit_model.h"
#include "tarvo/duct/core/route_edit_state.h"

#include "host/db/entities/block_reference.h"
#include "host/db/open.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace tarvo::testing {
namespace {

using host::Point3d;
using routeedit::RouteEditModel;

class AcceptSettleLinksTest : public RouteDrawingTest {
protected:
    void TearDown() override
    {
        drag.RemoveAll(1);
        routeedit::ResetRouteEditState();
        RouteDrawingTest::TearDown();
    }
    // Equipment K at the origin with one connection point; elbow E moved onto its side at
    // (500, 0); the preview of piece P ending on K at (0, 300).
    void Build()
    {
        k = builder->PartAt(L"KK-001", {0, 0, 0}, {{-200, 0, 0}}, 1);
        e = builder->PartAt(L"RBL-001", {800, 0, 0}, {{750, 0, 0}, {800, 50, 0}}, 1);
        p = builder->Piece(L"RT-001", {0, 1000, 0}, {0, 600, 0}, 1);
        const host::ObjectId stretched = builder->Piece(L"RT-001", {0, 1000, 0}, {0, 300, 0}, 1);
        {
            auto placed = host::OpenForWrite<host::Entity>(stretched);
            std::unique_ptr<host::DbObject> copy = placed->Clone();
            ASSERT_EQ(placed->Erase(), host::Status::Ok);
            drag.Append(static_cast<host::Entity*>(copy.release()));
        }
        auto part = std::make_unique<routeedit::RouteEditPart>();
        part->part = e;
        part->equipment = k;
        part->ownPoint = 0;
        part->movedPoints = {{500, 0, 0}, {550, 50, 0}};
        model.parts.push_back(std::move(part));
        auto piece = std::make_unique<routeedit::RouteEditPiece>();
        piece->piece = p;
        piece->previewIndex = 0;
        piece->equipment = k;
        piece->equipmentEnd = 1;
        model.pieces.push_back(std::move(piece));
    }
    static bool HasPointNear(const std::vector<Point3d>& points, const Point3d& at)
    {
        return std::any_of(points.begin(), points.end(),
                           [&](const Point3d& p) { return p.DistanceTo(at) < 1e-6; });
    }
    CDrag drag;
    RouteEditModel model;
    host::ObjectId k, e, p;
};

TEST_F(AcceptSettleLinksTest, TheMovedPointsJoinTheEquipment)
{
    Build();
    routeedit::AttachSettledConnectionPoints(model, drag);
    const std::vector<Point3d> points = tarvo::ConnectPointsOf(k);
    EXPECT_EQ(points.size(), 3u);
    EXPECT_TRUE(HasPointNear(points, {-200, 0, 0})) << "its own point stays";
    EXPECT_TRUE(HasPointNear(points, {500, 0, 0})) << "the elbow's moved point";
    EXPECT_TRUE(HasPointNear(points, {0, 300, 0})) << "the piece preview's second end";

    // A second time adds nothing: the points are there.
    routeedit::AttachSettledConnectionPoints(model, drag);
    EXPECT_EQ(tarvo::ConnectPointsOf(k).size(), 3u);
}

TEST_F(AcceptSettleLinksTest, NothingWhenTheCursorSnappedOntoTheTarget)
{
    Build();
    routeedit::RouteEditStateValue().settleSnapIndex = 0;
    routeedit::AttachSettledConnectionPoints(model, drag);
    EXPECT_EQ(tarvo::ConnectPointsOf(k).size(), 1u);
}

TEST_F(AcceptSettleLinksTest, RecordsWithoutEquipmentOrPointAddNothing)
{
    Build();
    model.parts[0]->ownPoint = 5;  // no such moved point
    model.pieces[0]->equipment = host::ObjectId();
    routeedit::AttachSettledConnectionPoints(model, drag);
    EXPECT_EQ(tarvo::ConnectPointsOf(k).size(), 1u);
}

}  // namespace
}  // namespace tarvo::testing
