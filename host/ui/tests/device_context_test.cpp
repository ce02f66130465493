/*
 * Checks a device context that turns logical coordinates into pixels and hands the drawing on to a
 * canvas. Each test builds a context over a canvas, sets a mapping where it needs one, and reads
 * back converted points or what reached the canvas: recorded operations, pen, font or clip box.
 * Outside text mode a point maps as (logical - window origin) * viewport extent / window extent +
 * viewport origin. Pens and fonts are converted when they are selected, so the tests set the
 * mapping first.
 */
#include "host/ui/device_context.h"

#include "host/ui/canvas.h"

#include <gtest/gtest.h>

namespace {

using host::Canvas;
using host::DeviceContext;
using host::DrawOpKind;
using host::MapMode;
using host::PointPx;
using host::SizePx;

// The mapping mode, then the window extent, then the viewport extent, which the isotropic mode
// fits to the window.
void Map(DeviceContext& dc, MapMode mode, SizePx window, SizePx viewport)
{
    // The mode comes first because a context starts in text mode, where extents have no effect on
    // the mapping.
    dc.SetMapMode(mode);
    dc.SetWindowExtent(window);
    dc.SetViewportExtent(viewport);
}

TEST(DeviceContext, TextModeMapsOneUnitToOnePixelAndIgnoresExtents)
{
    Canvas canvas(50, 50);
    DeviceContext dc(canvas);
    EXPECT_EQ(dc.GetMapMode(), MapMode::Text);
    dc.SetWindowExtent({100, 100});
    dc.SetViewportExtent({10, 10});
    EXPECT_EQ(dc.ToDevice({7, 9}), (PointPx{7, 9}));
}

TEST(DeviceContext, IsotropicMappingScalesBothAxesByTheSmallerRatio)
{
    struct Case {
        // The expected viewport is the extent after the isotropic fit, which can be smaller than
        // the one that was set.
        SizePx window, viewport, expectedViewport;
        PointPx logical, device;
    };
    // In the third row x would give 300/15000 = 1/50 and y 200/30000 = 1/150. The smaller ratio
    // wins, so the x extent becomes 15000/150 = 100. In the last row the sizes 50 and 80 are
    // compared without their signs, and y is cut to 50 but still points the other way.
    const Case cases[] = {
        {{30000, 15000}, {200, 100}, {200, 100}, {15000, 7500}, {100, 50}},    // same ratio
        {{30000, 30000}, {200, 100}, {100, 100}, {30000, 30000}, {100, 100}},  // x cut to y
        {{15000, 30000}, {300, 200}, {100, 200}, {15000, 30000}, {100, 200}},  // x cut to y
        {{100, 100}, {50, -80}, {50, -50}, {100, 100}, {50, -50}},             // sign of y kept
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.window.cx);
        Canvas canvas(300, 300);
        DeviceContext dc(canvas);
        Map(dc, MapMode::Isotropic, c.window, c.viewport);
        EXPECT_EQ(dc.ViewportExtent(), c.expectedViewport);
        EXPECT_EQ(dc.ToDevice(c.logical), c.device);
    }
}

TEST(DeviceContext, OriginsShiftTheMappingBothWays)
{
    Canvas canvas(100, 100);
    DeviceContext dc(canvas);
    Map(dc, MapMode::Anisotropic, {10, 10}, {20, 40});
    dc.SetWindowOrigin({5, 5});
    dc.SetViewportOrigin({3, 4});
    // One unit is 2 pixels in x and 4 in y. The point lies (1, 2) units from the window origin, so
    // it lands (2, 8) pixels from the viewport origin. ToLogical below undoes the same sum.
    EXPECT_EQ(dc.ToDevice({6, 7}), (PointPx{3 + 2, 4 + 8}));
    EXPECT_EQ(dc.ToLogical({5, 12}), (PointPx{6, 7}));
}

TEST(DeviceContext, LinesAndArcsLandOnTheCanvasInPixels)
{
    Canvas canvas(100, 100);
    DeviceContext dc(canvas);
    Map(dc, MapMode::Isotropic, {1000, 1000}, {100, 100});
    dc.SelectPen({host::kPenSolid, 1, {255, 0, 0}});
    dc.MoveTo({100, 200});
    dc.LineTo({500, 200});
    // Ten units make one pixel here, so the box of 400 becomes 40. Start and end are the same
    // point, which in GDI means the whole ellipse.
    dc.Arc({0, 0, 400, 400}, {400, 200}, {400, 200});

    const auto& ops = canvas.Recording();
    // Only the line and the arc are recorded; MoveTo just sets the position the line starts from.
    ASSERT_EQ(ops.size(), 2u);
    EXPECT_EQ(ops[0].kind, DrawOpKind::Line);
    EXPECT_EQ(ops[0].points[0], (PointPx{10, 20}));
    EXPECT_EQ(ops[0].points[1], (PointPx{50, 20}));
    EXPECT_EQ(ops[0].pen.color, (host::Rgb{255, 0, 0}));
    // The position is kept in logical units. It is the end of the line, and the arc drawn
    // afterwards has not moved it.
    EXPECT_EQ(dc.CurrentPosition(), (PointPx{500, 200}));
    EXPECT_EQ(ops[1].kind, DrawOpKind::Arc);
    EXPECT_EQ(ops[1].rect, (host::RectPx{0, 0, 40, 40}));
}

TEST(DeviceContext, PenWidthsAndFontHeightsScaleButKeepAPixel)
{
    Canvas canvas(100, 100);
    DeviceContext dc(canvas);
    // This makes 300 units one pixel, so the width 900 becomes 3, while widths 0 and 1 are held at
    // the minimum of 1.
    Map(dc, MapMode::Isotropic, {30000, 30000}, {100, 100});
    dc.SelectPen({host::kPenSolid, 0, {}});
    EXPECT_EQ(canvas.CurrentPen().widthPx, 1);
    dc.SelectPen({host::kPenSolid, 900, {}});
    EXPECT_EQ(canvas.CurrentPen().widthPx, 3);
    dc.SelectPen({host::kPenSolid, 1, {}});
    EXPECT_EQ(canvas.CurrentPen().widthPx, 1);

    host::FontSpec font;
    font.height = -3000;
    font.faceName = L"ＭＳ 明朝";
    dc.SelectFont(font);
    // A font height keeps its sign when scaled: -3000 / 300 = -10. The -20 below would round to 0,
    // so it is held at -1.
    EXPECT_EQ(canvas.CurrentFont().spec.height, -10);
    EXPECT_EQ(canvas.CurrentFont().spec.faceName, L"ＭＳ 明朝");
    font.height = -20;  // far below a pixel, but never the default size
    dc.SelectFont(font);
    EXPECT_EQ(canvas.CurrentFont().spec.height, -1);
}

TEST(DeviceContext, RestoreBringsBackMappingPenAndPosition)
{
    Canvas canvas(100, 100);
    DeviceContext dc(canvas);
    // Saved before anything is changed, so level 1 holds text mode, a solid pen and the position
    // (0, 0).
    const int level = dc.Save();
    EXPECT_EQ(level, 1);
    Map(dc, MapMode::Isotropic, {10, 10}, {100, 100});
    dc.SelectPen({host::kPenDash, 2, {1, 2, 3}});
    dc.MoveTo({4, 4});
    EXPECT_EQ(dc.Save(), 2);
    // Restoring level 1 also discards level 2, saved after it. No level is left then, so both
    // later calls return false.
    EXPECT_TRUE(dc.Restore(level));
    EXPECT_EQ(dc.GetMapMode(), MapMode::Text);
    EXPECT_EQ(dc.ToDevice({4, 4}), (PointPx{4, 4}));
    EXPECT_EQ(dc.CurrentPosition(), (PointPx{0, 0}));
    EXPECT_EQ(canvas.CurrentPen().style, host::kPenSolid);
    EXPECT_FALSE(dc.Restore(2)) << "the later level was dropped";
    EXPECT_FALSE(dc.Restore());
}

TEST(DeviceContext, TextGoesIntoTheMappedRectangleAndClips)
{
    Canvas canvas(100, 100);
    DeviceContext dc(canvas);
    Map(dc, MapMode::Isotropic, {1000, 1000}, {100, 100});
    const host::RectPx clip{0, 0, 500, 500};
    // The clip is given in logical units and reaches the canvas in pixels, 500 / 10 = 50. It is
    // passed by pointer so that null can remove it again.
    dc.SetClipRect(&clip);
    EXPECT_EQ(canvas.ClipBox(), (host::RectPx{0, 0, 50, 50}));
    dc.SetClipRect(nullptr);
    dc.SetTextColor({0, 0, 255});
    dc.SetBackTransparent(true);
    dc.DrawText(
        {100, 100, 900, 300}, L"AB",
        host::text_flag::kCenter | host::text_flag::kVCenter | host::text_flag::kSingleLine);
    const auto& ops = canvas.Recording();
    // Setting the clip, the text colour and the background mode records nothing by itself; the
    // colour and mode travel with the text operation.
    ASSERT_EQ(ops.size(), 1u);
    EXPECT_EQ(ops[0].kind, DrawOpKind::Text);
    EXPECT_EQ(ops[0].rect, (host::RectPx{10, 10, 90, 30}));
    EXPECT_EQ(ops[0].textRgb, (host::Rgb{0, 0, 255}));
    EXPECT_TRUE(ops[0].backTransparent);
}

}  // namespace
