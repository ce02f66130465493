/*
 * Draws each button picture in black on a white canvas and turns the finished bitmap into an icon.
 * Shapes are painted in order, later ones over earlier ones, and the two turning arrows share one
 * helper that mirrors the head.
 */
#include "AddIn/KXPid/palette/pid_icons.h"

#include "host/ui/canvas.h"
#include "host/ui/painting.h"

#include <array>

namespace kxpid {

namespace {

constexpr int kSidePx = 16;

// Both heads have their base on x = 8, from y = 0 to 6, around the arc's top point (8, 3). The tip
// lies at x = 11 for clockwise and at x = 5 for the other way.
void DrawArrow(host::Canvas& canvas, bool clockwise)
{
    // Three quarters of a circle, with its head at the open end.
    const host::RectPx box{3, 3, 13, 13};
    if (clockwise) {
        canvas.DrawArc(box, {8, 3}, {3, 8});
        const std::array<host::PointPx, 3> head = {{{8, 0}, {11, 3}, {8, 6}}};
        canvas.DrawPolygon(head);
    } else {
        canvas.DrawArc(box, {13, 8}, {8, 3});
        const std::array<host::PointPx, 3> head = {{{8, 0}, {5, 3}, {8, 6}}};
        canvas.DrawPolygon(head);
    }
}

}  // namespace

host::IconHandle MakePidIcon(PidIcon icon)
{
    host::Canvas canvas(kSidePx, kSidePx, {255, 255, 255});
    (void)canvas.Use(host::Pen{.widthPx = 1, .color = {0, 0, 0}});
    (void)canvas.Use(host::Brush{.color = {0, 0, 0}});
    switch (icon) {
        case PidIcon::Route: {
            const std::array<host::PointPx, 4> steps = {{{1, 13}, {7, 13}, {7, 3}, {14, 3}}};
            canvas.DrawPolyline(steps);
            break;
        }
        // The white brush replaces the black one set above, so the rectangle is a black outline
        // and not a solid block.
        case PidIcon::LineSymbol:
            (void)canvas.Use(host::Brush{.color = {255, 255, 255}});
            canvas.DrawRect({3, 4, 13, 12});
            break;
        case PidIcon::PointSymbol:
            // The line goes first: the white-filled circle then hides its middle, from x = 4 to
            // 12.
            canvas.DrawLine({0, 8}, {15, 8});
            (void)canvas.Use(host::Brush{.color = {255, 255, 255}});
            canvas.DrawOval({4, 4, 12, 12});
            break;
        case PidIcon::TurnLeft:
            DrawArrow(canvas, false);
            break;
        case PidIcon::TurnRight:
            DrawArrow(canvas, true);
            break;
    }
    return host::CreateIconFromImage(canvas.RenderToBitmap());
}

}  // namespace kxpid
