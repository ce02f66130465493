/*
 * Computes the stool's picture as plain line segments in fixed pixel positions and draws them. The
 * side view has one fixed set of lines per step count, while the plan is the same for all. Because
 * the lines depend on the step index alone, an earlier view can be recomputed and painted over.
 * Nothing is scaled to the entered dimensions.
 */
#include "AddIn/3DStep/dialog/stool_sketch.h"

#include "host/ui/canvas.h"
#include "host/ui/painting.h"
#include "host/ui/system_colors.h"

namespace step {

namespace {

// Shared by the side views: y grows downwards, the floor lies at 200, and the stool reaches from x
// 80 to 225 in each variant.
constexpr int kGroundY = 200;
constexpr int kFrontX = 80;
constexpr int kBackX = 225;
constexpr int kDimensionX = 50;

// A board's outline from left to right, top to bottom.
void AddBoard(std::vector<SketchLine>& lines, int left, int top, int right, int bottom)
{
    lines.push_back({left, top, right, top});
    lines.push_back({right, top, right, bottom});
    lines.push_back({right, bottom, left, bottom});
    lines.push_back({left, bottom, left, top});
}

// A vertical dimension: its line with a gap where its edit sits, and a tick at each end.
void AddHeightDimension(std::vector<SketchLine>& lines, int x, int top, int bottom, int tickLeft,
                        int tickRight)
{
    constexpr int kGapTop = 128;
    constexpr int kGapBottom = 149;
    lines.push_back({x, top, x, kGapTop});
    lines.push_back({x, kGapBottom, x, bottom});
    lines.push_back({tickLeft, top, tickRight, top});
    lines.push_back({tickLeft, bottom, tickRight, bottom});
}

void Draw(host::Canvas& canvas, const std::vector<SketchLine>& lines)
{
    for (const SketchLine& line : lines)
        canvas.DrawLine({line.x1, line.y1}, {line.x2, line.y2});
}

}  // namespace

// An index of 0 or less draws one board, 1 draws two, and anything higher draws three. The legs
// stand 5 pixels inside the outer edges; for index 1 the front leg runs at x 85 from 155 to the
// floor and the back leg at x 220 from 105 to the floor.
std::vector<SketchLine> StoolSideView(int stepIndex)
{
    std::vector<SketchLine> lines;
    int top = 90;
    if (stepIndex <= 0) {
        AddBoard(lines, kFrontX, 90, kBackX, 105);
        lines.push_back({kFrontX + 5, 105, kFrontX + 5, kGroundY});  // the legs
        lines.push_back({kBackX - 5, 105, kBackX - 5, kGroundY});
    } else if (stepIndex == 1) {
        AddBoard(lines, kFrontX, 140, 215, 155);
        AddBoard(lines, 120, 90, kBackX, 105);
        lines.push_back({kFrontX + 5, 155, kFrontX + 5, kGroundY});
        lines.push_back({kBackX - 5, 105, kBackX - 5, kGroundY});
        lines.push_back({125, 105, 125, 140});  // the post that carries the top board
    } else {
        // The three-step view is taller, so its height dimension starts at 40 instead of 90.
        top = 40;
        AddBoard(lines, kFrontX, 140, 215, 155);
        AddBoard(lines, 120, 95, 215, 105);
        AddBoard(lines, 180, 40, kBackX, 55);
        lines.push_back({kFrontX + 5, 155, kFrontX + 5, kGroundY});
        lines.push_back({kBackX - 5, 55, kBackX - 5, kGroundY});
        lines.push_back({125, 105, 125, 140});
        lines.push_back({185, 55, 185, 95});
    }
    lines.push_back({kFrontX - 10, kGroundY, kBackX + 10, kGroundY});  // the floor
    AddHeightDimension(lines, kDimensionX, top, kGroundY, 35, 65);
    return lines;
}

std::vector<SketchLine> StoolPlan()
{
    std::vector<SketchLine> lines;
    AddBoard(lines, 315, 85, 440, 200);
    // Divides the plan into the tread, 315 to 365, and the top board, 365 to 440. Depth runs
    // across and width runs down.
    lines.push_back({365, 85, 365, 200});
    AddHeightDimension(lines, 290, 85, 200, 275, 305);
    lines.push_back({315, 50, 440, 50});
    // One tick per board edge, so a single line carries both depth dimensions.
    for (const int x : {315, 365, 440})
        lines.push_back({x, 35, x, 65});
    return lines;
}

void DrawStoolSketch(host::Canvas& canvas, int stepIndex)
{
    (void)canvas.Use(
        host::Pen{host::kPenSolid, 1, host::SystemColor(host::sys_color::kButtonFace)});
    // The current variant is wiped as well, which does no harm because it is drawn again in black
    // below. The order matters: variants share lines such as the floor, and wiping last would
    // erase them.
    for (int variant = 0; variant <= 2; ++variant)
        Draw(canvas, StoolSideView(variant));
    (void)canvas.Use(host::Pen{host::kPenSolid, 1, host::Rgb{0, 0, 0}});
    Draw(canvas, StoolSideView(stepIndex));
    Draw(canvas, StoolPlan());
}

}  // namespace step
