#include "AddIn/3DRail/dialog/rail_sketch.h"

#include "host/ui/canvas.h"
#include "host/ui/painting.h"

namespace rail {

namespace {

constexpr SketchLine kLines[] = {
    // The plan's outline.
    {80, 200, 80, 100},
    {80, 100, 180, 100},
    {180, 100, 180, 150},
    // M above it.
    {80, 40, 80, 80},
    {180, 40, 180, 80},
    {80, 60, 180, 60},
    // L on its left.
    {20, 100, 60, 100},
    {20, 200, 60, 200},
    {40, 100, 40, 138},
    {40, 163, 40, 200},
    // R on its right.
    {200, 100, 240, 100},
    {200, 150, 240, 150},
    {220, 100, 220, 112},
    {220, 137, 220, 150},
    // The front view: its frame, a post and the middle rail.
    {336, 200, 336, 40},
    {336, 40, 436, 40},
    {436, 40, 436, 200},
    {386, 40, 386, 200},
    {336, 120, 436, 120},
    // S below it.
    {386, 220, 386, 260},
    {436, 220, 436, 260},
    {386, 240, 436, 240},
    // U and D on its left.
    {276, 40, 316, 40},
    {276, 120, 316, 120},
    {296, 40, 296, 67},
    {296, 93, 296, 120},
    {276, 200, 316, 200},
    {296, 120, 296, 147},
    {296, 173, 296, 200},
};

}  // namespace

std::span<const SketchLine> RailSketchLines()
{
    return kLines;
}

void DrawRailSketch(host::Canvas& canvas)
{
    (void)canvas.Use(host::Pen{host::kPenSolid, 1, host::Rgb{0, 0, 0}});
    for (const SketchLine& line : kLines)
        canvas.DrawLine({line.x1, line.y1}, {line.x2, line.y2});
}

}  // namespace rail
