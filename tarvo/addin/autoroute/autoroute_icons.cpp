// The pattern pictures, drawn on a small canvas in pixels of a 24-unit grid.
#include "tarvo/addin/autoroute/autoroute_icons.h"

#include "host/ui/canvas.h"
#include "host/ui/painting.h"

#include <vector>

namespace tarvo::addin::autoroute {
namespace {

constexpr host::Rgb kRouteBlue{0, 64, 192};
constexpr host::Rgb kEquipmentGrey{96, 96, 96};
constexpr host::Rgb kIconFace{240, 240, 240};

// One open line through its points; a closed shape repeats its first point at the end, as the
// equipment box does.
struct IconStroke {
    std::vector<host::PointPx> points;  // on the 24-unit grid
    host::Rgb color;
};

std::vector<IconStroke> PatternStrokes(int pattern)
{
    // The three pictures share this main pipe and the box and differ only in the branch, which is
    // drawn last and so lies on top. The y axis points down, so the pipe at 20 is below the box.
    const IconStroke main{{{2, 20}, {22, 20}}, kRouteBlue};
    const IconStroke box{{{7, 2}, {17, 2}, {17, 8}, {7, 8}, {7, 2}}, kEquipmentGrey};
    switch (pattern) {
        case 1: return {main, box, {{{12, 20}, {12, 8}}, kRouteBlue}};
        // The leg runs 7 units across and 7 up, from 5, 20 to 12, 13, which makes the 45 degrees.
        case 2: return {main, box, {{{5, 20}, {12, 13}, {12, 8}}, kRouteBlue}};
        case 3: return {main, box, {{{17, 5}, {21, 5}, {21, 20}}, kRouteBlue}};
        default: return {};
    }
}

}  // namespace

host::IconHandle AutoRoutePatternIcon(int pattern, bool compact)
{
    const std::vector<IconStroke> strokes = PatternStrokes(pattern);
    if (strokes.empty())
        return host::kNoIcon;
    const int size = compact ? 24 : 32;
    host::Canvas canvas(size, size, kIconFace);
    canvas.FillSolid(canvas.Bounds(), kIconFace);
    for (const IconStroke& stroke : strokes) {
        (void)canvas.Use(host::Pen{host::kPenSolid, compact ? 1 : 2, stroke.color});
        // Multiplied before the integer division: 20 on the grid gives 640 / 24 = 26 at size 32,
        // while dividing first would give 0.
        std::vector<host::PointPx> scaled;
        for (const host::PointPx& p : stroke.points)
            scaled.push_back({p.x * size / 24, p.y * size / 24});
        canvas.DrawPolyline(scaled);
    }
    return host::CreateIconFromImage(canvas.RenderToBitmap());
}

}  // namespace tarvo::addin::autoroute
