#include "AddIn/3DRungs/dialog/ladder_sketch.h"

#include "host/ui/canvas.h"
#include "host/ui/painting.h"

namespace rungs {

namespace {

// The sketch is laid out in the dialog's units, like the boxes over it; the frame starts at
// (7, 70) and a dialog unit is 1.5 pixels across and 2 down in the dialog's font.
host::PointPx SketchAt(int x, int y)
{
    return {(x - 7) * 3 / 2, (y - 70) * 2};
}

void SketchLine(host::Canvas& c, int x1, int y1, int x2, int y2)
{
    c.DrawLine(SketchAt(x1, y1), SketchAt(x2, y2));
}

// A measure mark: a short stroke across the measure line at (x, y).
void SketchTick(host::Canvas& c, int x, int y, bool vertical)
{
    if (vertical)
        SketchLine(c, x - 3, y, x + 4, y);
    else
        SketchLine(c, x, y - 3, x, y + 4);
}

constexpr int kRailTop = 84, kRailBottom = 248;
constexpr int kRungYs[] = {100, 140, 180, 220};

void DrawFront(host::Canvas& c)
{
    SketchLine(c, 70, kRailTop, 70, kRailBottom);
    SketchLine(c, 130, kRailTop, 130, kRailBottom);
    for (int y : kRungYs)
        SketchLine(c, 70, y, 131, y);
    // Heights: top, each rung, base.
    SketchLine(c, 58, kRailTop, 58, kRailBottom);
    SketchTick(c, 58, kRailTop, true);
    for (int y : kRungYs)
        SketchTick(c, 58, y, true);
    SketchTick(c, 58, kRailBottom, true);
    // Width between the rail axes.
    SketchLine(c, 70, 254, 130, 254);
    SketchTick(c, 70, 254, false);
    SketchTick(c, 130, 254, false);
    SketchLine(c, 40, kRailBottom, 150, kRailBottom);  // ground
}

void DrawSide(host::Canvas& c)
{
    constexpr int rail = 220;
    SketchLine(c, rail, 92, rail, kRailBottom);
    // The top extension reaching over and dropping to the landing.
    SketchLine(c, rail, 92, 284, 92);
    SketchLine(c, 284, 92, 284, 112);
    SketchTick(c, 284, 102, true);
    // Cage hoops behind the climber and their bar.
    for (int y : {130, 160, 190})
        SketchLine(c, 204, y, rail, y);
    SketchLine(c, 204, 124, 204, 196);
    SketchLine(c, 200, 130, 200, 190);
    SketchTick(c, 200, 130, true);
    SketchTick(c, 200, 160, true);
    SketchTick(c, 200, 190, true);
    // Wall plates on the landing side.
    for (int y : {196, 222}) {
        SketchLine(c, rail, y, 244, y);
        SketchLine(c, 244, y, 244, y + 5);
        SketchLine(c, 244, y + 5, rail, y + 5);
    }
    SketchLine(c, 286, 198, 286, 226);
    SketchTick(c, 286, 198, true);
    SketchTick(c, 286, 226, true);
    SketchLine(c, 160, kRailBottom, 334, kRailBottom);  // ground
}

}  // namespace

void DrawLadderSketch(host::Canvas& canvas, host::Rgb ink)
{
    (void)canvas.Use(host::Pen{host::kPenSolid, 1, ink});
    DrawFront(canvas);
    DrawSide(canvas);
}

}  // namespace rungs
