// The drawing view for drawing code: its viewport, pixel conversion and canvas; the viewport
// number variable; the Ctrl key as queued mouse input leaves it during a drag.
#include "host/editor/drawing_view.h"

#include "prompts_test_fixture.h"

#include "host/editor/canvas_world_draw.h"
#include "host/editor/detail/prompts_support.h"
#include "host/editor/document_view.h"
#include "host/editor/tests/document_fixture.h"
#include "host/ui/canvas.h"

#include "host/db/entities/line.h"
#include "host/editor/jig.h"
#include "host/editor/sysvars.h"
#include "host/editor/view.h"
#include "host/ui/key_state.h"

#include <gtest/gtest.h>

#include <cmath>

namespace host {
namespace {

using DrawingViewTest = testing::InputFixture;

TEST_F(DrawingViewTest, TheViewportFollowsTheCurrentView)
{
    ViewParams view = CurrentView();
    view.direction = Vector3d(0, -1, 1);
    ASSERT_EQ(SetCurrentView(view), Status::Ok);
    const ViewportInfo viewport = CurrentViewport();
    EXPECT_EQ(viewport.number, 2);
    EXPECT_TRUE(viewport.viewDirection.IsParallelTo(Vector3d(0, -1, 1)));
    EXPECT_TRUE(testing::SamePoint(Point3d(viewport.viewDirection.x, viewport.viewDirection.y,
                                           viewport.viewDirection.z),
                                   GetVarPoint(L"VIEWDIR")));
    // The eye looks down its Z axis: the view direction becomes Z.
    const Vector3d eye = viewport.worldToEye * view.direction.Normal();
    EXPECT_NEAR(eye.z, 1.0, 1e-9);
    EXPECT_NEAR(eye.x, 0.0, 1e-9);
}

TEST_F(DrawingViewTest, PointsAndPixelsConvertBothWays)
{
    struct Case {
        Point3d world;
        PointPx pixel;
    };
    for (const Case& c : {Case{{0, 0, 0}, {0, 0}}, Case{{12.4, 7.6, 3}, {12, 8}},
                          Case{{-3, 250, 0}, {-3, 250}}}) {
        SCOPED_TRACE(c.pixel.x);
        EXPECT_EQ(WorldToPixel(0, c.world), c.pixel);
        EXPECT_EQ(WorldToPixel(GetVarInt(L"CVPORT"), c.world), c.pixel);
        EXPECT_EQ(WorldToPixel(0, PixelToWorld(0, c.pixel)), c.pixel);
    }
}

TEST_F(DrawingViewTest, TheViewportNumberIsKeptPerDrawing)
{
    EXPECT_EQ(GetVarInt(L"CVPORT"), 2);
    EXPECT_EQ(SetVarInt(L"CVPORT", 3), Status::Normal);
    EXPECT_EQ(GetVarInt(L"CVPORT"), 3);
    EXPECT_EQ(CurrentViewport().number, 3);
    for (const wchar_t* name : {L"ANGBASE", L"ELEVATION", L"ORTHOMODE", L"PICKBOX", L"OSMODE",
                                L"SHORTCUTMENU", L"DRAGMODE", L"LASTPOINT", L"CMDACTIVE",
                                L"VIEWDIR", L"VIEWSIZE"}) {
        SCOPED_TRACE(ToUtf8(name));
        EXPECT_TRUE(GetVar(name));
    }
}

// Notes whether Ctrl was down at each sample.
class CtrlJig : public Jig {
public:
    CtrlJig() : m_line(Point3d(0, 0, 0), Point3d(0, 0, 0)) {}
    DragStatus Sample() override
    {
        ctrl.push_back(KeyState(kVirtualKeyControl) < 0);
        return ReadPoint(m_end);
    }
    bool UpdatePreview() override { return m_line.SetEnd(m_end) == Status::Ok; }
    Entity* PreviewEntity() override { return &m_line; }
    std::vector<bool> ctrl;

private:
    Line m_line;
    Point3d m_end{};
};

TEST_F(DrawingViewTest, QueuedMouseInputSetsTheCtrlKey)
{
    SetHeldModifiers({});
    KeyModifiers withCtrl;
    withCtrl.ctrl = true;
    Push(CursorMove{{1, 0, 0}, withCtrl});
    Push(CursorMove{{2, 0, 0}});
    Push(MouseAction{{3, 0, 0}, MouseButton::Left, false, withCtrl});
    CtrlJig jig;
    ASSERT_EQ(jig.Run(), DragStatus::Normal);
    EXPECT_EQ(jig.ctrl, (std::vector<bool>{true, false, true}));
    SetHeldModifiers({});
}

}  // namespace
}  // namespace host

namespace host {
namespace {

class DrawingViewWindowTest : public testing::DocumentFixture {};

TEST_F(DrawingViewWindowTest, DrawsStraightOnTheViewUntilItRepaints)
{
    Canvas* canvas = DrawingViewCanvas();
    ASSERT_NE(canvas, nullptr);
    EXPECT_EQ(canvas->Size().cx, Doc().ViewHandle().ClientRect().Width());
    const std::size_t before = canvas->Recording().size();
    CanvasWorldDraw draw(*canvas, CurrentViewport().worldToPixel, &Doc().GetDatabase());
    const Point3d guide[] = {Point3d(10, 10, 0), Point3d(60, 10, 0)};
    draw.Polyline(guide);
    ASSERT_EQ(canvas->Recording().size(), before + 1);
    EXPECT_EQ(canvas->Recording().back().points.front(), WorldToPixel(0, guide[0]));
    const PointPx onGuide = WorldToPixel(0, Point3d(30, 10, 0));
    EXPECT_EQ(canvas->RenderToBitmap().ColorAt(onGuide.x, onGuide.y), (Rgb{0, 0, 0}));
    EXPECT_TRUE(RepaintDrawingView());
    EXPECT_EQ(canvas->RenderToBitmap().ColorAt(onGuide.x, onGuide.y), (Rgb{255, 255, 255}));

    DocumentManager::Get().CloseAll();
    EXPECT_EQ(DrawingViewCanvas(), nullptr);
    EXPECT_FALSE(RepaintDrawingView());
}

// Asked to, the view shows its world window fitted in its client area with world Y up, as a
// screen does: the conversions both ways, the viewport, the screen pixel of a queued point and the
// pick aperture follow it. Switched back, one drawing unit is one pixel again.
TEST_F(DrawingViewWindowTest, ThePixelsFollowTheZoomWhileAsked)
{
    const struct Reset {
        ~Reset() { SetViewPixelsFollowZoom(false); }
    } reset;
    const WindowHandle window = Doc().ViewHandle();
    const SizePx client = window.ClientRect().Size();
    ASSERT_GT(client.cx, 100);
    ViewParams view = CurrentView();
    view.center = {500, 250};
    view.height = client.cy * 2.0;  // two drawing units a pixel
    view.width = client.cx * 2.0;
    ASSERT_EQ(SetCurrentView(view), Status::Ok);
    ASSERT_EQ(SetVarInt(L"PICKBOX", 3), Status::Normal);
    EXPECT_FALSE(ViewPixelsFollowZoom());
    SetViewPixelsFollowZoom(true);
    EXPECT_TRUE(ViewPixelsFollowZoom());

    const double midX = client.cx / 2.0, midY = client.cy / 2.0;
    const auto px = [](double v) { return static_cast<int>(std::lround(v)); };
    struct Case {
        Point3d world;
        PointPx pixel;
    };
    for (const Case& c : {Case{{500, 250, 7}, {px(midX), px(midY)}},
                          Case{{520, 270, 0}, {px(midX + 10), px(midY - 10)}},
                          Case{{500.0 - client.cx, 250.0 + client.cy, 0}, {0, 0}}}) {
        SCOPED_TRACE(c.world.x);
        EXPECT_EQ(WorldToPixel(0, c.world), c.pixel);
        EXPECT_EQ(DrawingToScreenPixels(window, c.world), window.ToScreen(c.pixel));
    }
    const Point3d back = PixelToWorld(0, {0, 0});
    EXPECT_NEAR(back.x, 500 - client.cx, 1e-6);
    EXPECT_NEAR(back.y, 250 + client.cy, 1e-6);
    EXPECT_DOUBLE_EQ(CurrentViewport().pixelSize, 2.0);
    const Point3d mapped = CurrentViewport().worldToPixel * Point3d(520, 270, 0);
    EXPECT_NEAR(mapped.x, midX + 10, 1e-9);
    EXPECT_NEAR(mapped.y, midY - 10, 1e-9);
    EXPECT_DOUBLE_EQ(detail::DefaultAperture(), 6.0);

    SetViewPixelsFollowZoom(false);
    EXPECT_EQ(WorldToPixel(0, {520, 270, 0}), (PointPx{520, 270}));
    EXPECT_EQ(DrawingToScreenPixels(window, {520, 270, 0}), window.ToScreen({520, 270}));
    EXPECT_DOUBLE_EQ(CurrentViewport().pixelSize, 1.0);
    EXPECT_DOUBLE_EQ(detail::DefaultAperture(), 3.0);
}

}  // namespace
}  // namespace host
