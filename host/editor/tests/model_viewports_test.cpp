// Model-space viewports side by side: -VPORTS splits and joins the screen, CVPORT (also typed
// transparently) makes another viewport current with its own view, and layers freeze in one
// viewport alone.
#include "host/db/layer_record.h"
#include "host/db/symbol_table.h"
#include "host/db/view_records.h"
#include "host/editor/model_viewports.h"
#include "host/editor/sysvars.h"
#include "host/editor/tests/host_commands_fixture.h"
#include "host/editor/view.h"
#include "host/geom/extents.h"
#include "host/geom/matrix.h"

#include <algorithm>
#include <cmath>

namespace host::testing {
namespace {

// Splits and joins the model-space screen and checks that view, visual style and frozen layers
// belong to a single viewport. Commands act on the current viewport, while the functions that take
// a number also reach the others. The usual path is to split, change viewport 2, move to 3 to see
// it unchanged, and go back to 2 to see its state return. Numbers begin at 2, and a split leaves 2
// current and adds 3.
class ModelViewportsTest : public HostCommandFixture {
protected:
    // The layer table is open for writing only during the call, so the caller can open the new
    // record at once. A failed add reports the failure and gives a null id.
    ObjectId AddLayer(const wchar_t* name)
    {
        auto layers = OpenForWrite<LayerTable>(Db().LayerTableId());
        auto id = layers->Add(std::make_unique<LayerRecord>(name));
        EXPECT_TRUE(id);
        return id ? *id : ObjectId{};
    }
};

TEST_F(ModelViewportsTest, ANewDrawingHasOneViewportNumberedTwo)
{
    const auto viewports = ModelViewports();
    ASSERT_EQ(viewports.size(), 1u);
    EXPECT_EQ(viewports[0].number, 2);
    EXPECT_EQ(GetVarInt(L"CVPORT"), 2);
    EXPECT_TRUE(ModelViewportRecord(3).IsNull());
    EXPECT_EQ(MakeModelViewportCurrent(3), Status::KeyNotFound);
    // The argument is the number of viewports wanted, not a viewport's number; a split into three
    // is refused.
    EXPECT_EQ(SplitModelViewports(3), Status::InvalidInput);
}

TEST_F(ModelViewportsTest, TwoSideBySideEachKeepTheirOwnView)
{
    Type({L".-VPORTS", L"2", L"v"});
    RunQueued();
    const auto viewports = ModelViewports();
    ASSERT_EQ(viewports.size(), 2u);
    EXPECT_EQ(GetVarInt(L"CVPORT"), 2) << "the viewport that was current stays current";
    {
        // The corners are fractions of the whole drawing area, so the left half ends where the
        // right half begins, at 0.5.
        auto left = OpenForRead<ViewportRecord>(viewports[0].record);
        auto right = OpenForRead<ViewportRecord>(viewports[1].record);
        EXPECT_DOUBLE_EQ(left->UpperRight().x, 0.5);
        EXPECT_DOUBLE_EQ(right->LowerLeft().x, 0.5);
    }
    // Viewport 2 turns to the iso view; 3 still looks from the top.
    Type({L".-VIEW", L"swiso"});
    RunQueued();
    ASSERT_TRUE(CurrentView().direction.IsParallelTo(Vector3d(-1, -1, 1)));
    Type({L"'cvport", L"3"});
    RunQueued();
    EXPECT_EQ(GetVarInt(L"CVPORT"), 3);
    EXPECT_TRUE(CurrentView().direction.IsParallelTo(Vector3d(0, 0, 1)));
    // Returning is the real check: the iso view must have been stored with viewport 2 when 3
    // became current, or the top view would still show.
    Type({L"CVPORT", L"2"});
    RunQueued();
    EXPECT_TRUE(CurrentView().direction.IsParallelTo(Vector3d(-1, -1, 1)))
        << "viewport 2 shows the view it was left with";
    Type({L"CVPORT", L"7"});
    RunQueued();
    EXPECT_EQ(GetVarInt(L"CVPORT"), 2) << "no viewport 7: nothing changes";
}

TEST_F(ModelViewportsTest, SingleKeepsTheCurrentViewportAlone)
{
    Type({L".-VPORTS", L"2", L"h"});
    RunQueued();
    ASSERT_EQ(ModelViewports().size(), 2u);
    {
        // The list starts with the lower viewport, whose top edge is at half the height.
        auto lower = OpenForRead<ViewportRecord>(ModelViewports()[0].record);
        EXPECT_DOUBLE_EQ(lower->UpperRight().y, 0.5) << "one above the other";
    }
    // Viewport 3 is made current so that the one kept is not the one that already has the number
    // 2.
    ASSERT_EQ(MakeModelViewportCurrent(3), Status::Ok);
    // The id is taken before the join, because the surviving record is renumbered to 2 and can't
    // be found as 3 afterwards.
    const ObjectId kept = ModelViewportRecord(3);
    Type({L"_-VPORTS", L"_si"});
    RunQueued();
    const auto viewports = ModelViewports();
    ASSERT_EQ(viewports.size(), 1u);
    EXPECT_EQ(viewports[0].record, kept);
    EXPECT_EQ(viewports[0].number, 2);
    EXPECT_EQ(GetVarInt(L"CVPORT"), 2);
    auto whole = OpenForRead<ViewportRecord>(kept);
    EXPECT_DOUBLE_EQ(whole->UpperRight().x, 1.0);
    EXPECT_DOUBLE_EQ(whole->LowerLeft().y, 0.0);
}

TEST_F(ModelViewportsTest, EachViewportKeepsItsVisualStyle)
{
    EXPECT_FALSE(ViewportHas3dView(2)) << "a new drawing shows the 2D wireframe";
    Type({L".-VPORTS", L"2", L"v"});
    // The style is set after the split, so it reaches viewport 2 only, and 3 keeps the 2D
    // wireframe.
    Type({L".VSCURRENT", L"r"});
    RunQueued();
    EXPECT_TRUE(ViewportHas3dView(2));
    EXPECT_FALSE(ViewportHas3dView(3)) << "the new viewport took the style the split found";
    EXPECT_FALSE(ViewportHas3dView(5)) << "no such viewport";
    Type({L"'cvport", L"3"});
    RunQueued();
    EXPECT_EQ(GetVarString(L"VSCURRENT"), L"2");
    // Viewport 3 gets a style of its own before the switch, so reading "r" afterwards can only
    // come from what viewport 2 stored.
    Type({L".VSCURRENT", L"2dwireframe"});
    Type({L"CVPORT", L"2"});
    RunQueued();
    EXPECT_EQ(GetVarString(L"VSCURRENT"), L"r") << "viewport 2's style came back with it";
    EXPECT_FALSE(ViewportHas3dView(3));
    Type({L"CVPORT", L"3"});
    Type({L".VSCURRENT", L"3"});
    RunQueued();
    EXPECT_TRUE(ViewportHas3dView(3)) << "the 3D wireframe is a 3D view too";
}

TEST_F(ModelViewportsTest, LayersFreezeInOneViewportAlone)
{
    const ObjectId pipes = AddLayer(L"PIPES");
    ASSERT_EQ(SplitModelViewports(2), Status::Ok);
    // Viewport 3 is not the current one here, so the freeze has to go by the number given.
    ASSERT_EQ(SetLayerFrozenInViewport(3, pipes, true), Status::Ok);
    EXPECT_TRUE(IsLayerFrozenInViewport(3, pipes));
    EXPECT_FALSE(IsLayerFrozenInViewport(2, pipes));
    EXPECT_FALSE(OpenForRead<LayerRecord>(pipes)->IsFrozen()) << "not the layer's own freeze";
    EXPECT_EQ(SetLayerFrozenInViewport(9, pipes, true), Status::KeyNotFound);
    ASSERT_EQ(SetLayerFrozenInViewport(3, pipes, false), Status::Ok);
    EXPECT_FALSE(IsLayerFrozenInViewport(3, pipes));
}

// A zoom to a box frames the box in the viewport's own view, current or not, and leaves the
// other viewport as it was.
TEST_F(ModelViewportsTest, AZoomToABoxFramesItFromTheViewportsDirection)
{
    ASSERT_EQ(SplitModelViewports(2), Status::Ok);
    Type({L".-VIEW", L"swiso"});
    RunQueued();
    // Copied before any zoom, so that the end of the test can tell that viewport 3 changed only
    // when it was named.
    const ViewParams before2d = *ModelViewportView(3);
    const Extents3d box(Point3d(1000, 2000, 0), Point3d(6200, 7200, 0));
    ASSERT_EQ(ZoomModelViewportTo(2, box), Status::Ok);
    const ViewParams zoomed = CurrentView();
    EXPECT_TRUE(zoomed.direction.IsParallelTo(Vector3d(-1, -1, 1))) << "the direction stays";
    // Every corner of the box shows inside the view, and one pair of sides touches its edges.
    const Matrix3d toDisplay = WorldToDisplay(zoomed);
    double widest = 0, highest = 0;
    for (const Point3d corner : {Point3d(1000, 2000, 0), Point3d(6200, 2000, 0),
                                 Point3d(1000, 7200, 0), Point3d(6200, 7200, 0)}) {
        const Point3d d = toDisplay * corner;
        // The view is centred, so a corner at distance d from the centre needs a width of 2 * d.
        // The largest such value is the width the box takes up.
        widest = std::max(widest, std::abs(d.x - zoomed.center.x) * 2);
        highest = std::max(highest, std::abs(d.y - zoomed.center.y) * 2);
    }
    EXPECT_LE(widest, zoomed.width + 1e-6);
    EXPECT_LE(highest, zoomed.height + 1e-6);
    // Without this, a zoom much too far out would also pass. One direction is enough, since the
    // box and the window seldom have the same proportions.
    EXPECT_TRUE(std::abs(widest - zoomed.width) < 1e-6 || std::abs(highest - zoomed.height) < 1e-6);

    // Viewport 3 (not current) looks from the top: the box's centre comes to its centre.
    ASSERT_EQ(ZoomModelViewportTo(3, box), Status::Ok);
    const ViewParams plan = *ModelViewportView(3);
    // The view centre is measured from the target, so in a plan view their sum is the world point:
    // (1000 + 6200) / 2 = 3600 and (2000 + 7200) / 2 = 4600.
    EXPECT_NEAR(plan.center.x + plan.target.x, 3600, 1e-6);
    EXPECT_NEAR(plan.center.y + plan.target.y, 4600, 1e-6);
    // The box is 5200 on each side, so the shorter side of the window must be exactly that.
    EXPECT_NEAR(std::min(plan.height, plan.width), 5200, 1e-6) << "the square fills the window";
    EXPECT_NE(plan.height, before2d.height);
    EXPECT_TRUE(CurrentView().direction.IsParallelTo(Vector3d(-1, -1, 1)))
        << "the current viewport is not touched";
    EXPECT_EQ(ZoomModelViewportTo(9, box), Status::KeyNotFound);
    // A default Extents3d holds no point, so there is nothing to frame.
    EXPECT_EQ(ZoomModelViewportTo(2, Extents3d()), Status::InvalidInput);
}

// ZOOM Extents in a view turned out of the plan keeps the view turned and shows the model whole;
// in the plan it stays a plan.
TEST_F(ModelViewportsTest, ZoomExtentsKeepsATurnedViewAndShowsTheModelWhole)
{
    (void)AddLine(Point3d(1000, 2000, 0), Point3d(6200, 7200, 3000));
    Type({L".-VIEW", L"swiso"});
    RunQueued();
    Type({L"ZOOM", L"E"});
    RunQueued();
    const ViewParams zoomed = CurrentView();
    EXPECT_TRUE(zoomed.direction.IsParallelTo(Vector3d(-1, -1, 1))) << "the direction stays";
    const Matrix3d toDisplay = WorldToDisplay(zoomed);
    // The two ends are enough: a straight line stays straight on the display, so whatever lies
    // between them shows too. The end at z 3000 makes the height count in the turned view.
    for (const Point3d end : {Point3d(1000, 2000, 0), Point3d(6200, 7200, 3000)}) {
        const Point3d d = toDisplay * end;
        EXPECT_LE(std::abs(d.x - zoomed.center.x) * 2, zoomed.width + 1e-6);
        EXPECT_LE(std::abs(d.y - zoomed.center.y) * 2, zoomed.height + 1e-6);
    }
    Type({L".-VIEW", L"top"});
    RunQueued();
    Type({L"ZOOM", L"E"});
    RunQueued();
    EXPECT_TRUE(CurrentView().direction.IsParallelTo(Vector3d(0, 0, 1)));
}

}  // namespace
}  // namespace host::testing
