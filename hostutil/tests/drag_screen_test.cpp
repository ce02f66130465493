// Guide lines drawn straight on the drawing view: a dotted red polyline in the view's pixels,
// gone with the next repaint, and WinDrag leaving the device context's own pen in place.
#include "drag_fixture.h"
#include "host/base/paths.h"

#include "host/editor/drawing_view.h"
#include "host/ui/canvas.h"
#include "host/ui/device_context.h"
#include "host/ui/image.h"

namespace hostutil_drag_test {
namespace {

bool IsRed(const host::Rgba& p)
{
    return p.r > 200 && p.g < 80 && p.b < 80;
}

// Red pixels from `from` up to (not including) `to`, along a row or a column, and whether an
// unpainted gap lies between two of them (a dotted line, not a solid one).
struct Run {
    int red = 0;
    bool gap = false;
};
Run RedAlong(const host::Bitmap& picture, host::PointPx from, host::PointPx to)
{
    Run run;
    const int dx = to.x > from.x ? 1 : 0, dy = to.y > from.y ? 1 : 0;
    bool seenRed = false, afterRed = false;
    for (host::PointPx p = from; p.x < to.x || p.y < to.y; p.x += dx, p.y += dy) {
        const bool red = IsRed(picture.At(p.x, p.y));
        run.red += red ? 1 : 0;
        run.gap = run.gap || (red && afterRed);
        afterRed = seenRed && !red ? true : afterRed;
        seenRed = seenRed || red;
    }
    return run;
}

class DragScreenTest : public DragTest {
protected:
    // The view as a PNG in the test's output folder, read back.
    host::Bitmap ViewPicture(const char* name)
    {
        host::Canvas* canvas = host::DrawingViewCanvas();
        EXPECT_NE(canvas, nullptr);
        if (canvas == nullptr)
            return {};
        const std::filesystem::path png = m_dir / (std::string(name) + ".png");
        EXPECT_TRUE(canvas->SavePng(host::PathToText(png))) << png;
        auto picture = host::ReadImageFile(host::PathToText(png));
        EXPECT_TRUE(picture) << png;
        return picture ? *picture : host::Bitmap();
    }
    void SetUp() override
    {
        DragTest::SetUp();
        m_dir = OutputDir();
    }

private:
    std::filesystem::path m_dir;
};

void ExpectDotted(const host::Bitmap& picture, host::PointPx from, host::PointPx to)
{
    const int length = std::max(to.x - from.x, to.y - from.y);
    const Run run = RedAlong(picture, from, to);
    EXPECT_GE(run.red, length / 3) << "from " << from.x << "," << from.y;
    EXPECT_LE(run.red, 2 * length / 3) << "from " << from.x << "," << from.y;
    EXPECT_TRUE(run.gap) << "from " << from.x << "," << from.y;
}

TEST_F(DragScreenTest, ALineLockDrawsItsReadoutLineDottedRedOnTheView)
{
    CDrag drag;
    drag.m_lockKind = 3;
    drag.m_readoutLine[0] = host::Point3d(10, 10, 0);
    drag.m_readoutLine[1] = host::Point3d(60, 10, 0);
    drag.OptionDrag(nullptr, nullptr);
    EXPECT_EQ(drag.m_screenDrawn, 1);
    const host::Bitmap first = ViewPicture("line");
    ExpectDotted(first, host::WorldToPixel(0, {10, 10, 0}), host::WorldToPixel(0, {60, 10, 0}));
    EXPECT_EQ(RedAlong(first, {10, 11}, {60, 11}).red, 0);  // one pixel wide
    EXPECT_EQ(RedAlong(first, {61, 10}, {90, 10}).red, 0);  // it ends at the second point

    // The next drawing repaints the view first: the earlier line goes.
    drag.m_readoutLine[0] = host::Point3d(10, 30, 0);
    drag.m_readoutLine[1] = host::Point3d(60, 30, 0);
    drag.OptionDrag(nullptr, nullptr);
    const host::Bitmap second = ViewPicture("line_moved");
    EXPECT_EQ(RedAlong(second, {10, 10}, {60, 10}).red, 0);
    ExpectDotted(second, {10, 30}, {60, 30});

    // A repaint (as when the drag ends) takes it away.
    drag.RedrawView();
    EXPECT_EQ(RedAlong(ViewPicture("repainted"), {10, 30}, {60, 30}).red, 0);
}

TEST_F(DragScreenTest, ACoordinateReadoutDrawsItsRectangleDottedRed)
{
    CDrag drag;
    drag.m_lockKind = 2;
    drag.m_dispMode = 2;
    drag.m_baseAngle = 0;
    drag.m_readoutLine[0] = host::Point3d(10, 10, 0);
    drag.m_readoutLine[1] = host::Point3d(60, 40, 0);
    drag.OptionDrag(nullptr, nullptr);
    const host::Bitmap picture = ViewPicture("rectangle");
    ExpectDotted(picture, {10, 10}, {60, 10});                // c0 to c1
    ExpectDotted(picture, {60, 10}, {60, 40});                // c1 to c2
    ExpectDotted(picture, {10, 40}, {60, 40});                // c3 to c2
    ExpectDotted(picture, {10, 10}, {10, 40});                // c0 to c3
    EXPECT_EQ(RedAlong(picture, {12, 25}, {58, 25}).red, 0);  // nothing inside

    // No lock kind that shows guide lines: nothing is drawn.
    drag.m_lockKind = 1;
    drag.m_screenDrawn = 0;
    drag.OptionDrag(nullptr, nullptr);
    EXPECT_EQ(drag.m_screenDrawn, 0);
}

TEST_F(DragScreenTest, WinDragDrawsInViewportPixelsAndKeepsTheContextsPen)
{
    host::Canvas canvas(100, 100);
    host::DeviceContext dc(canvas);
    const host::Pen own{host::kPenSolid, 2, {0, 0, 255}};
    (void)dc.SelectPen(own);
    const host::Point3d points[3] = {{5, 5, 0}, {40, 5, 0}, {40, 30, 0}};
    const host::Pen dotted{host::kPenDot, 1, {255, 0, 0}};
    CDrag::WinDrag(dc, 3, points, 0, dotted);
    EXPECT_EQ(dc.CurrentPen(), own);
    std::vector<host::PointPx> drawn;
    for (const host::DrawOp& op : canvas.Recording()) {
        if (op.kind != host::DrawOpKind::Line)
            continue;
        EXPECT_EQ(op.pen, dotted);
        drawn.insert(drawn.end(), op.points.begin(), op.points.end());
    }
    const std::vector<host::PointPx> expected = {
        host::WorldToPixel(0, points[0]), host::WorldToPixel(0, points[1]),
        host::WorldToPixel(0, points[1]), host::WorldToPixel(0, points[2])};
    EXPECT_EQ(drawn, expected);
}

}  // namespace
}  // namespace hostutil_drag_test
