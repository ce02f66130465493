// Views fitted to world boxes and taken back to them, ZOOM Window, and the mark a ZOOM leaves for
// the job's pictures.
#include "host/editor/zoomed_view.h"

#include "host/editor/tests/host_commands_fixture.h"
#include "host/editor/drawing_render.h"
#include "host/editor/view.h"

#include <cmath>
#include <numbers>

namespace host::testing {
namespace {

void ExpectBox(const Extents2d& box, Point2d min, Point2d max)
{
    ASSERT_TRUE(box.IsValid());
    EXPECT_NEAR(box.Min().x, min.x, 1e-6);
    EXPECT_NEAR(box.Min().y, min.y, 1e-6);
    EXPECT_NEAR(box.Max().x, max.x, 1e-6);
    EXPECT_NEAR(box.Max().y, max.y, 1e-6);
}

TEST(ViewFitting, ShowsTheWholeBoxCentredInTheViewsProportions)
{
    ViewParams landscape;
    landscape.width = 300;
    landscape.height = 200;
    landscape.twistRad = 0.5;
    landscape.target = {1, 2, 3};
    struct Case {
        Point2d min, max;
        double width, height;  // the fitted view's
    };
    const Case cases[] = {
        {{0, 0}, {600, 100}, 600, 400},     // wide: the width decides
        {{-50, 10}, {50, 410}, 600, 400},   // tall: the height decides
        {{10, 10}, {310, 210}, 300, 200},   // the same shape
    };
    for (const Case& c : cases) {
        const ViewParams view = ViewFitting(landscape, Extents2d(c.min, c.max));
        EXPECT_NEAR(view.width, c.width, 1e-9);
        EXPECT_NEAR(view.height, c.height, 1e-9);
        EXPECT_NEAR(view.center.x, (c.min.x + c.max.x) / 2, 1e-9);
        EXPECT_NEAR(view.center.y, (c.min.y + c.max.y) / 2, 1e-9);
        EXPECT_EQ(view.twistRad, 0.0);
        EXPECT_TRUE(view.target.IsEqualTo(Point3d::kOrigin));
    }
    const ViewParams unchanged = ViewFitting(landscape, Extents2d());
    EXPECT_EQ(unchanged.width, 300.0);
    EXPECT_EQ(unchanged.twistRad, 0.5);
}

TEST(ViewWorldWindow, IsTheDisplayRectangleBackInTheWorld)
{
    ViewParams plan;
    plan.center = {100, 50};
    plan.width = 40;
    plan.height = 20;
    ExpectBox(ViewWorldWindow(plan), {80, 40}, {120, 60});

    // A view with its target moved shows the same display rectangle around the target.
    ViewParams moved = plan;
    moved.target = {1000, 0, 0};
    ExpectBox(ViewWorldWindow(moved), {1080, 40}, {1120, 60});

    // Turned a quarter, the 40 x 20 rectangle about the origin covers 20 x 40 of the world.
    ViewParams turned;
    turned.width = 40;
    turned.height = 20;
    turned.twistRad = std::numbers::pi / 2;
    ExpectBox(ViewWorldWindow(turned), {-10, -20}, {10, 20});
}

TEST(ViewPictureCentre, IsTheViewsCentreWhereThePictureAlongItsDirectionShowsIt)
{
    const struct {
        const char* name;
        Vector3d direction;
        Point3d target;
        Point2d centre;
        Point3d world;  // the point of the world at the view's centre
    } cases[] = {
        {"plan", {0, 0, 1}, {0, 0, 0}, {100, 50}, {100, 50, 0}},
        {"plan, target moved", {0, 0, 1}, {1000, 0, 7}, {100, 50}, {1100, 50, 7}},
        {"front", {0, -1, 0}, {300, 40, 200}, {0, 0}, {300, 40, 200}},
        {"south-east", {1, -1, 1}, {5000, -3000, 500}, {0, 0}, {5000, -3000, 500}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ViewParams view;
        view.direction = c.direction;
        view.target = c.target;
        view.center = c.centre;
        const Point3d expected = ViewTurn(c.direction) * c.world;
        const Point2d centre = ViewPictureCentre(view);
        EXPECT_NEAR(centre.x, expected.x, 1e-6);
        EXPECT_NEAR(centre.y, expected.y, 1e-6);
    }
    // Off-centre in a turned view: the display offset is kept, though the picture's axes may be
    // turned from the view's about its direction, at the same distance from the target.
    ViewParams iso;
    iso.direction = {1, -1, 1};
    iso.target = {10, 20, 30};
    iso.center = {30, 40};
    const Point2d target = ViewPictureCentre([&] {
        ViewParams centred = iso;
        centred.center = {0, 0};
        return centred;
    }());
    const Point2d off = ViewPictureCentre(iso);
    EXPECT_NEAR(std::hypot(off.x - target.x, off.y - target.y), 50.0, 1e-6);
}

class ZoomedViewTest : public HostCommandFixture {};

TEST_F(ZoomedViewTest, ZoomWindowFitsTheCornersAndMarksTheViewZoomed)
{
    AddLine({0, 0, 0}, {10000, 5000, 0});
    EXPECT_FALSE(IsViewZoomed(Doc()));
    EXPECT_FALSE(ZoomedWorldWindow(Doc()));
    const double aspect = CurrentView().width / CurrentView().height;

    Type({L"ZOOM", L"W", L"2000,1000", L"1000,1500"});
    RunQueued();
    EXPECT_TRUE(IsViewZoomed(Doc()));
    const ViewParams view = CurrentView();
    EXPECT_NEAR(view.center.x, 1500, 1e-6);
    EXPECT_NEAR(view.center.y, 1250, 1e-6);
    EXPECT_NEAR(view.width / view.height, aspect, 1e-9) << "the proportions stay";
    EXPECT_GE(view.width, 1000 - 1e-6);
    EXPECT_GE(view.height, 500 - 1e-6);
    const auto window = ZoomedWorldWindow(Doc());
    ASSERT_TRUE(window);
    EXPECT_TRUE(window->Contains({1000, 1000}) && window->Contains({2000, 1500}));
    EXPECT_FALSE(window->Contains({0, 0}));

    // Extents shows the whole drawing again, which a picture fits itself.
    Type({L"ZOOM", L"E"});
    RunQueued();
    EXPECT_FALSE(IsViewZoomed(Doc()));
    EXPECT_NEAR(CurrentView().center.x, 5000, 1e-6);
}

TEST_F(ZoomedViewTest, AViewSetByACommandIsNotAZoom)
{
    ViewParams view = CurrentView();
    view.center = {5, 5};
    ASSERT_EQ(SetCurrentView(view), Status::Ok);
    EXPECT_FALSE(IsViewZoomed(Doc()));
    Type({L"ZOOM", L"2"});
    RunQueued();
    EXPECT_TRUE(IsViewZoomed(Doc()));
    EXPECT_NEAR(CurrentView().width, view.width / 2, 1e-9);
}

TEST_F(ZoomedViewTest, AWindowWithoutAreaLeavesTheViewAlone)
{
    const ViewParams before = CurrentView();
    Type({L"ZOOM", L"W", L"0,0", L"100,0"});
    RunQueued();
    EXPECT_FALSE(IsViewZoomed(Doc()));
    EXPECT_EQ(CurrentView().width, before.width);
    EXPECT_EQ(CurrentView().center.x, before.center.x);
}

}  // namespace
}  // namespace host::testing
