/*
 * Paints a button face as one flat colour with thin edge lines whose light and dark halves swap
 * when the button is pressed. The fill comes first and the lines go on top, so that order has to
 * stay. Focus changes the geometry as well: the edge moves one pixel inwards, a black frame takes
 * the outermost pixels and a dotted rectangle lies further in. Each pen or brush is put back right
 * after its use.
 */
#include "kxcomn/ui/color_swatch.h"

#include "host/ui/canvas.h"
#include "host/ui/painting.h"

#include <cstdint>
#include <initializer_list>
#include <span>

namespace kxcomn {

namespace {

constexpr host::Rgb kSwatchEdgeWhite{255, 255, 255};
constexpr host::Rgb kSwatchEdgeBlack{0, 0, 0};

// Subtracts each channel from 255: {255, 0, 100} gives {0, 255, 155}.
host::Rgb SwatchInverse(host::Rgb c)
{
    return {static_cast<std::uint8_t>(255 - c.r), static_cast<std::uint8_t>(255 - c.g),
            static_cast<std::uint8_t>(255 - c.b)};
}

void SwatchPolyline(host::Canvas& canvas, host::Rgb color,
                    std::initializer_list<host::PointPx> points, int penStyle = host::kPenSolid)
{
    const host::Pen previous = canvas.Use(host::Pen{penStyle, penStyle == host::kPenSolid ? 1 : 0,
                                                    color});
    canvas.DrawPolyline(std::span<const host::PointPx>(points.begin(), points.size()));
    canvas.Use(previous);
}

}  // namespace

void PaintColorSwatch(host::Canvas& canvas, const host::RectPx& client, host::Rgb color,
                      bool pressed, bool focused)
{
    const host::Rgb inverse = SwatchInverse(color);
    const int l = client.left, t = client.top, r = client.right, b = client.bottom;

    const host::Brush oldBrush = canvas.Use(host::SolidBrush(color));
    canvas.DrawRect(client);
    canvas.Use(oldBrush);
    const host::Rgb oldText = canvas.SetTextRgb(inverse);
    const host::Rgb oldBack = canvas.SetBackRgb(color);

    // The upper-left edge and, continuing from its end, the lower-right one.
    const host::Rgb lit = pressed ? kSwatchEdgeBlack : kSwatchEdgeWhite;
    const host::Rgb shade = pressed ? kSwatchEdgeWhite : kSwatchEdgeBlack;
    if (!focused) {
        // For a released 20 by 10 client at the origin, lit runs (20,0), (0,0), (0,9) and shade
        // runs (0,9), (19,9), (19,1); pressed, shade ends at (19,0).
        const int rightEdge = pressed ? t : t + 1;
        SwatchPolyline(canvas, lit, {{r, t}, {l, t}, {l, b - 1}});
        SwatchPolyline(canvas, shade, {{l, b - 1}, {r - 1, b - 1}, {r - 1, rightEdge}});
    } else {
        const int startX = pressed ? r - 1 : r - 2;
        SwatchPolyline(canvas, lit, {{startX, t + 1}, {l + 1, t + 1}, {l + 1, b - 2}});
        SwatchPolyline(canvas, shade, {{l + 1, b - 2}, {r - 2, b - 2}, {r - 2, t + 1}});
        SwatchPolyline(canvas, kSwatchEdgeBlack, {{r, t}, {l, t}, {l, b}, {r, b}, {r, t}});
        // The last column is r - 1, so r - 4 leaves the same three pixels free as l + 3 does on
        // the left.
        SwatchPolyline(canvas, inverse,
                 {{r - 4, t + 3}, {l + 3, t + 3}, {l + 3, b - 4}, {r - 4, b - 4}, {r - 4, t + 3}},
                 host::kPenDot);
    }

    canvas.SetTextRgb(oldText);
    canvas.SetBackRgb(oldBack);
}

}  // namespace kxcomn
