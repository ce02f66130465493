/*
 * Draws the parts of a hover tip on a canvas. Offsets across the route are worked out in drawing
 * units and degrees, then mapped with Px; leaders, dots and arrowheads are sized in pixels and so
 * keep their size at any zoom. DrawRouteDimension returns the place that DrawTipText takes as its
 * anchor. The functions that change pens, brushes or text settings save the canvas state and
 * restore it before they return, so none depends on settings left by another.
 */
#include "AddIn/KXToolAddIn/tooltips/hover_tip_drawing.h"

#include "ductform/model/entity_model.h"

#include "host/editor/drawing_view.h"
#include "host/ui/canvas.h"
#include "host/ui/font_object.h"
#include "host/ui/painting.h"

#include <cmath>
#include <numbers>
#include <vector>

namespace kxtool {

namespace {

constexpr double kDegToRad = std::numbers::pi / 180.0;
constexpr int kDotPx = 8;
constexpr int kArrowSidePx = 16;
constexpr double kArrowSpreadDeg = 15.0;

host::PointPx Px(const host::Point3d& world)
{
    return host::WorldToPixel(0, world);
}

// For example, 40 pixels at 90 degrees from (100, 100) end at (100, 60).
host::PointPx Along(host::PointPx from, double screenDeg, double lengthPx)
{
    // Screen angles turn counter-clockwise as seen, with y running down the view.
    return {static_cast<int>(std::lround(from.x + lengthPx * std::cos(screenDeg * kDegToRad))),
            static_cast<int>(std::lround(from.y - lengthPx * std::sin(screenDeg * kDegToRad)))};
}

host::Point3d Offset(const host::Point3d& from, double angleDeg, double distance)
{
    return {from.x + distance * std::cos(angleDeg * kDegToRad),
            from.y + distance * std::sin(angleDeg * kDegToRad), from.z};
}

void Dot(host::Canvas& canvas, host::PointPx at, host::Rgb color)
{
    const int level = canvas.PushState();
    (void)canvas.Use(host::Pen{host::kPenSolid, 1, color});
    (void)canvas.Use(host::SolidBrush(color));
    canvas.DrawOval({at.x - kDotPx / 2, at.y - kDotPx / 2, at.x + kDotPx / 2, at.y + kDotPx / 2});
    (void)canvas.PopState(level);
}

void Arrowhead(host::Canvas& canvas, host::PointPx from, host::PointPx tip, host::Rgb color)
{
    // Both points are in pixels, so the angle needs no flip of y. With from (0, 0) and tip (100,
    // 0) the back corners round to (85, -4) and (85, 4).
    const double back = std::atan2(from.y - tip.y, from.x - tip.x);
    const auto side = [&](double turnDeg) {
        const double a = back + turnDeg * kDegToRad;
        return host::PointPx{static_cast<int>(std::lround(tip.x + kArrowSidePx * std::cos(a))),
                             static_cast<int>(std::lround(tip.y + kArrowSidePx * std::sin(a)))};
    };
    const host::PointPx corners[] = {tip, side(kArrowSpreadDeg), side(-kArrowSpreadDeg)};
    const int level = canvas.PushState();
    (void)canvas.Use(host::Pen{host::kPenSolid, 1, color});
    (void)canvas.Use(host::SolidBrush(color));
    canvas.DrawPolygon(corners);
    (void)canvas.PopState(level);
}

// A box on corners in any order.
host::RectPx BoxOn(host::PointPx a, host::PointPx b)
{
    return {std::min(a.x, b.x), std::min(a.y, b.y), std::max(a.x, b.x), std::max(a.y, b.y)};
}

void CentredText(host::Canvas& canvas, host::RectPx box, const std::wstring& text)
{
    using namespace host::text_flag;
    (void)canvas.DrawTextIn(box, text, kCenter | kVCenter | kSingleLine | kNoClip | kNoPrefix);
}

std::vector<std::wstring> Lines(const std::wstring& text)
{
    // Starting with one line means an empty text still gives one line, and "A\n\nB" gives three
    // with an empty middle one.
    std::vector<std::wstring> lines(1);
    for (wchar_t c : text) {
        if (c == L'\n')
            lines.emplace_back();
        else
            lines.back() += c;
    }
    return lines;
}

}  // namespace

HoverColours HoverColoursOn(host::Rgb back)
{
    return {{static_cast<std::uint8_t>(255 - back.r), static_cast<std::uint8_t>(255 - back.g),
             static_cast<std::uint8_t>(255 - back.b)},
            back};
}

void DrawGroupOutline(host::Canvas& canvas, const KXGroup* group, host::Rgb color, int widthPx)
{
    const int level = canvas.PushState();
    (void)canvas.Use(host::Pen{host::kPenSolid, widthPx, color});
    (void)canvas.Use(host::NullBrush());
    for (const KXGroup* node = group; node != nullptr; node = node->next) {
        const KXEntity* item = node->item;
        if (item == nullptr)
            continue;
        // A line holds its end points in 0 to 2 and 3 to 5; circles and arcs hold the centre in 0
        // to 2 and the radius in 3, and arcs add start and sweep degrees in 4 and 5.
        const double* v = item->value;
        const host::Point3d centre{v[0], v[1], v[2]};
        if (item->kind == ductform::kKindLine) {
            canvas.DrawLine(Px(centre), Px({v[3], v[4], v[5]}));
        } else if (item->kind == ductform::kKindCircle || item->kind == ductform::kKindArc) {
            // The lower corner in the drawing can have the larger pixel y, so BoxOn sorts the two.
            const host::PointPx low = Px({v[0] - v[3], v[1] - v[3], v[2]});
            const host::PointPx high = Px({v[0] + v[3], v[1] + v[3], v[2]});
            const host::RectPx box = BoxOn(low, high);
            if (item->kind == ductform::kKindCircle) {
                canvas.DrawOval(box);
                continue;
            }
            // A negative sweep runs clockwise: drawn from its end, counter-clockwise.
            double startDeg = v[4];
            double sweepDeg = v[5];
            if (sweepDeg < 0) {
                // Start 90 with sweep -60 becomes start 30 with sweep 60, the same arc.
                startDeg += sweepDeg;
                sweepDeg = -sweepDeg;
            }
            canvas.DrawArc(box, Px(Offset(centre, startDeg, v[3])),
                           Px(Offset(centre, startDeg + sweepDeg, v[3])));
        }
    }
    (void)canvas.PopState(level);
}

double ReadableAngleDeg(const host::Point3d& first, const host::Point3d& second)
{
    double angleDeg = std::atan2(second.y - first.y, second.x - first.x) / kDegToRad;
    if (angleDeg < 0)
        angleDeg += 360.0;
    // 135 becomes -45 and 180 becomes 0, while 270 stays; results lie from -90 up to 90 or from
    // 270 up to 360.
    if (angleDeg >= 90.0 && angleDeg < 270.0)
        angleDeg -= 180.0;
    return angleDeg;
}

TipPlace DrawRouteDimension(host::Canvas& canvas, const host::Point3d& first,
                            const host::Point3d& second, double depthPx, bool lengthPoints,
                            const std::wstring& lengthText, const HoverColours& colours)
{
    // Swapping the two points gives the same direction, so the lines fall on the same side of the
    // route either way.
    const double across = ReadableAngleDeg(first, second) + 90.0;
    const int level = canvas.PushState();
    (void)canvas.Use(host::Pen{lengthPoints ? host::kPenDot : host::kPenSolid, 1, colours.text});
    // With depth 300 the dotted lines reach 700 and the dimension line lies at 550, so they run
    // 150 past it.
    const double extension = depthPx + (lengthPoints ? 400.0 : 250.0);
    canvas.DrawLine(Px(first), Px(Offset(first, across, extension)));
    canvas.DrawLine(Px(second), Px(Offset(second, across, extension)));
    if (lengthPoints) {
        (void)canvas.Use(host::Pen{host::kPenSolid, 1, colours.text});
        const host::PointPx start = Px(Offset(first, across, depthPx + 250.0));
        const host::PointPx end = Px(Offset(second, across, depthPx + 250.0));
        canvas.DrawLine(start, end);
        Dot(canvas, start, colours.text);
        Arrowhead(canvas, start, end, colours.text);
        (void)canvas.SetTextRgb(colours.text);
        (void)canvas.SetBackTransparent(true);
        // The box runs from the start of the dimension line to a point 100 units beyond its end,
        // which centres the text just past the line.
        CentredText(canvas, BoxOn(start, Px(Offset(second, across, depthPx + 350.0))), lengthText);
    }
    (void)canvas.PopState(level);
    const host::Point3d middle{(first.x + second.x) / 2, (first.y + second.y) / 2,
                               (first.z + second.z) / 2};
    // The tip gets the plain direction from 0 up to 360, so 200 stays 200 where ReadableAngleDeg
    // gives 20.
    double angleDeg = std::atan2(second.y - first.y, second.x - first.x) / kDegToRad;
    if (angleDeg < 0)
        angleDeg += 360.0;
    return {middle, angleDeg};
}

void DrawTipText(host::Canvas& canvas, const TipPlace& place, const std::wstring& text,
                 const HoverColours& colours)
{
    // Two fmod calls bring negative angles into range as well: -45 becomes 315.
    const double a = std::fmod(std::fmod(place.angleDeg, 360.0) + 360.0, 360.0);
    // The limits are open, so routes exactly along an axis get their text on the left.
    const bool rightwards = (a > 0.0 && a < 90.0) || (a > 180.0 && a < 270.0);
    const double leaderDeg = rightwards ? 67.5 : 112.5;
    const int level = canvas.PushState();
    const host::FontSpec* gui = host::FontObjectSpec(host::DefaultGuiFont());
    host::FontSpec font = gui != nullptr ? *gui : host::FontSpec{};
    font.height -= 2;  // the GUI font's height value lowered by 2
    (void)canvas.Use(host::Font{font});
    (void)canvas.SetTextRgb(colours.text);
    (void)canvas.SetBackRgb(colours.back);
    (void)canvas.SetBackTransparent(false);
    (void)canvas.Use(host::Pen{host::kPenDot, 1, colours.text});
    const host::PointPx position = Px(place.position);
    const std::vector<std::wstring> lines = Lines(text);
    for (std::size_t i = 0; i < lines.size(); ++i) {
        // Each further leader is 20 pixels longer and ends about 18 pixels higher, which stacks
        // the lines.
        const host::PointPx bend = Along(position, leaderDeg, 40.0 + 20.0 * static_cast<double>(i));
        const host::SizePx size = canvas.MeasureText(lines[i] + L" ");
        const host::PointPx end{rightwards ? bend.x + size.cx : bend.x - size.cx, bend.y};
        canvas.DrawLine(position, bend);
        canvas.DrawLine(bend, end);
        // The box stands on the horizontal line, one text height tall.
        CentredText(canvas, BoxOn({bend.x, bend.y - size.cy}, end), lines[i]);
    }
    (void)canvas.PopState(level);
    // Drawn last, over the point where the leaders meet.
    Dot(canvas, position, colours.text);
}

}  // namespace kxtool
