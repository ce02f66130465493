#include "AddIn/3DDeck/dialog/stage_sketch.h"

#include "host/ui/canvas.h"
#include "host/ui/painting.h"

#include <algorithm>

namespace deck {

namespace {

struct StageLevelLayout {
    std::array<int, 5> marks;
    std::array<int, 5> gapTops;  // the 20-pixel gap of each level's box in the height measure
    std::array<int, 5> boxTops;
};

constexpr int kStageGapHeight = 20;
constexpr std::array<StageLevelLayout, 5> kStageLevelLayouts = {{
    {{20, 0, 0, 0, 0}, {155, 0, 0, 0, 0}, {254, -1, -1, -1, -1}},
    {{170, 20, 0, 0, 0}, {235, 82, 0, 0, 0}, {334, 184, -1, -1, -1}},
    {{220, 120, 20, 0, 0}, {262, 160, 61, 0, 0}, {364, 260, 162, -1, -1}},
    {{245, 170, 95, 20, 0}, {275, 197, 123, 48, 0}, {374, 296, 224, 150, -1}},
    {{255, 195, 135, 77, 20}, {285, 216, 156, 97, 39}, {384, 317, 257, 198, 139}},
}};

const StageLevelLayout& LayoutOf(int levels)
{
    return kStageLevelLayouts[static_cast<std::size_t>(levels >= 1 && levels <= 5 ? levels - 1 : 0)];
}

constexpr int kGroundY = 338, kGroundRight = 509;
constexpr int kPlateTop = 322;

void SketchStroke(host::Canvas& c, host::PointPx from, host::PointPx to)
{
    c.DrawLine(from, to);
}

void DrawPlan(host::Canvas& c, host::Rgb ink, bool erase)
{
    const host::RectPx deck{290, 70, 447, 171};
    if (erase)
        c.FillSolid(deck, ink);
    else
        c.FillSolid(deck, {150, 150, 150});
    (void)c.Use(host::Pen{host::kPenSolid, 1, ink});
    const host::PointPx outline[5] = {{290, 70}, {446, 70}, {446, 170}, {290, 170}, {290, 70}};
    c.DrawPolyline(outline);
    // The depth measure, broken where box 114 sits.
    SketchStroke(c, {450, 70}, {480, 70});
    SketchStroke(c, {450, 170}, {480, 170});
    SketchStroke(c, {476, 70}, {476, 97});
    SketchStroke(c, {476, 142}, {476, 170});
    // The width measure, broken where box 113 sits.
    SketchStroke(c, {290, 40}, {290, 66});
    SketchStroke(c, {446, 40}, {446, 66});
    SketchStroke(c, {290, 44}, {322, 44});
    SketchStroke(c, {425, 44}, {446, 44});
}

void DrawElevation(host::Canvas& c, int levels)
{
    const StageLevelLayout& layout = LayoutOf(levels);
    const int count = levels >= 1 && levels <= 5 ? levels : 1;
    const int top = layout.marks[static_cast<std::size_t>(count - 1)];
    for (int left : {70, 225})
        c.DrawRect({left, 325, left + 41, kGroundY + 1});  // footing
    for (int left : {78, 233})
        c.DrawRect({left, kPlateTop, left + 25, 326});  // base plate
    for (int left : {84, 239}) {
        SketchStroke(c, {left, kPlateTop}, {left, top});
        SketchStroke(c, {left + 12, kPlateTop}, {left + 12, top});
    }
    int below = kGroundY;
    for (int level = 0; level < count; ++level) {
        const int y = layout.marks[static_cast<std::size_t>(level)];
        SketchStroke(c, {84, y}, {251, y});
        SketchStroke(c, {96, y + 11}, {239, y + 11});
        SketchStroke(c, {20, y}, {76, y});
        const int gap = layout.gapTops[static_cast<std::size_t>(level)];
        SketchStroke(c, {24, below}, {24, gap + kStageGapHeight});
        SketchStroke(c, {24, gap}, {24, y});
        below = y;
    }
    SketchStroke(c, {20, kGroundY}, {76, kGroundY});
}

}  // namespace

void DrawStageSketch(host::Canvas& canvas, int levels, host::Rgb ink)
{
    const bool erase = !(ink == host::Rgb{0, 0, 0});
    (void)canvas.Use(host::Pen{host::kPenSolid, 2, ink});
    canvas.DrawLine({0, kGroundY}, {kGroundRight, kGroundY});
    DrawPlan(canvas, ink, erase);
    (void)canvas.Use(host::Pen{host::kPenSolid, 1, ink});
    (void)canvas.Use(host::NullBrush());
    DrawElevation(canvas, levels);
}

std::array<int, 5> StageLevelMarks(int levels)
{
    return LayoutOf(levels).marks;
}

std::array<int, 5> StageLevelBoxTops(int levels)
{
    return LayoutOf(levels).boxTops;
}

}  // namespace deck
