// 3D borders and theme-less control parts in the classic grey scheme, drawn pixel by pixel.
#include "host/ui/detail/cairo_paint.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>

namespace host::detail {

// Draws borders, check boxes, radio buttons, scroll arrows and push buttons, for the most part
// from small filled boxes; the radio button uses arcs. DrawPart chooses the control, and
// DrawEdgeBorders draws up to two nested rings and returns the area left inside, which the square
// controls then fill. Nothing here saves the context, so the source colour and current path are
// changed on return, and a caller has to set its own again.
void SetSourceRgb(cairo_t* cr, Rgb color)
{
    cairo_set_source_rgb(cr, color.r / 255.0, color.g / 255.0, color.b / 255.0);
}

// Discards any path the caller was building, unless the box is empty, in which case nothing
// changes.
void FillBoxPx(cairo_t* cr, const RectPx& box, Rgb color)
{
    if (box.IsEmpty())
        return;
    cairo_new_path(cr);
    cairo_rectangle(cr, box.left, box.top, box.Width(), box.Height());
    SetSourceRgb(cr, color);
    cairo_fill(cr);
}

namespace {

using namespace classic_color;

// One ring of a border: top and left in one colour, then bottom and right (corners included) in
// the other, on the sides asked for.
void DrawRing(cairo_t* cr, const RectPx& r, unsigned sides, Rgb topLeft, Rgb bottomRight)
{
    // Top and left stop one pixel short. In a box from 0 to 10 the top covers x 0 to 8 and the
    // bottom 0 to 9, so the top-right and bottom-left corners take the second colour.
    if (sides & edge::kTop)
        FillBoxPx(cr, {r.left, r.top, r.right - 1, r.top + 1}, topLeft);
    if (sides & edge::kLeft)
        FillBoxPx(cr, {r.left, r.top, r.left + 1, r.bottom - 1}, topLeft);
    if (sides & edge::kBottom)
        FillBoxPx(cr, {r.left, r.bottom - 1, r.right, r.bottom}, bottomRight);
    if (sides & edge::kRight)
        FillBoxPx(cr, {r.right - 1, r.top, r.right, r.bottom}, bottomRight);
}

// Moves in just the sides that were drawn, so a side without a border leaves no gap.
RectPx Shrink(RectPx r, unsigned sides)
{
    if (sides & edge::kLeft)
        ++r.left;
    if (sides & edge::kTop)
        ++r.top;
    if (sides & edge::kRight)
        --r.right;
    if (sides & edge::kBottom)
        --r.bottom;
    return r;
}

// Pixel rows of the classic 7x7 check mark.
constexpr std::array<const char*, 7> kCheckMark = {
    "......#", ".....##", "#...###", "##.###.", "#####..", ".###...", "..#....",
};

void DrawCheckBox(cairo_t* cr, const RectPx& rect, unsigned state)
{
    const int side = std::min(rect.Width(), rect.Height());
    // Centres the largest square that fits: in a box 20 by 13 the side is 13 and the square starts
    // 3 pixels from the left.
    RectPx box{rect.left + (rect.Width() - side) / 2, rect.top + (rect.Height() - side) / 2, 0, 0};
    box.right = box.left + side;
    box.bottom = box.top + side;
    const bool dim = state & (part::kDisabled | part::kPushed);
    const RectPx inside = DrawEdgeBorders(cr, box, edge::kSunken, edge::kRect);
    FillBoxPx(cr, inside, dim ? kFace : kWindow);
    if (!(state & part::kChecked))
        return;
    const Rgb ink = (state & part::kDisabled) ? kGrayText : kWindowText;
    // The mark has a fixed size of 7 pixels and is centred, not scaled. In an inside area 9 wide
    // it starts 1 pixel in.
    const int left = inside.left + (inside.Width() - 7) / 2,
              top = inside.top + (inside.Height() - 7) / 2;
    for (int y = 0; y < 7; ++y)
        for (int x = 0; x < 7; ++x)
            if (kCheckMark[static_cast<std::size_t>(y)][x] == '#')
                FillBoxPx(cr, {left + x, top + y, left + x + 1, top + y + 1}, ink);
}

void StrokeHalfCircle(cairo_t* cr, double cx, double cy, double radius, bool upperLeft, Rgb color)
{
    constexpr double pi = std::numbers::pi;
    // Angles grow clockwise on screen. The upper-left half starts at the lower left, passes left
    // and top, and ends at the upper right; the other half completes the circle.
    const double from = upperLeft ? 3 * pi / 4 : -pi / 4;
    cairo_new_path(cr);
    cairo_arc(cr, cx, cy, radius, from, from + pi);
    cairo_set_line_width(cr, 1);
    SetSourceRgb(cr, color);
    cairo_stroke(cr);
}

void DrawRadio(cairo_t* cr, const RectPx& rect, unsigned state)
{
    const int side = std::min(rect.Width(), rect.Height());
    // Below 4 pixels the inner radius, side / 2 - 1.5, would be zero or negative.
    if (side < 4)
        return;
    const double cx = rect.left + rect.Width() / 2.0, cy = rect.top + rect.Height() / 2.0;
    // The half pixel makes room for the stroke: a side of 13 gives a radius of 6, and the
    // one-pixel line reaches out to 6.5, the edge of the square.
    const double outer = side / 2.0 - 0.5;
    const bool dim = state & (part::kDisabled | part::kPushed);
    cairo_new_path(cr);
    cairo_arc(cr, cx, cy, outer - 1, 0, 2 * std::numbers::pi);
    SetSourceRgb(cr, dim ? kFace : kWindow);
    cairo_fill(cr);
    // The rings go over the disc, so they cover its rim.
    StrokeHalfCircle(cr, cx, cy, outer, true, kShadow);
    StrokeHalfCircle(cr, cx, cy, outer, false, kHighlight);
    StrokeHalfCircle(cr, cx, cy, outer - 1, true, kDarkShadow);
    StrokeHalfCircle(cr, cx, cy, outer - 1, false, kLight);
    if (state & part::kChecked) {
        cairo_new_path(cr);
        // The dot's radius is a sixth of the side, about 2.2 for 13, and does not drop below 1.5.
        cairo_arc(cr, cx, cy, std::max(1.5, side / 6.0), 0, 2 * std::numbers::pi);
        SetSourceRgb(cr, (state & part::kDisabled) ? kGrayText : kWindowText);
        cairo_fill(cr);
    }
}

// A solid triangle pointing in the direction of a scroll part, its tip centred in the box.
void DrawArrow(cairo_t* cr, const RectPx& box, unsigned direction, Rgb color, int shift)
{
    // A box of 16 by 16 gives (16 - 4) / 3 = 4 rows, which are 7, 5, 3 and 1 pixels wide. Tiny
    // boxes still get 2.
    const int size =
        std::max(2, (std::min(box.Width(), box.Height()) - 4) / 3);  // rows of the triangle
    const int cx = box.left + box.Width() / 2 + shift, cy = box.top + box.Height() / 2 + shift;
    for (int i = 0; i < size; ++i) {
        const int half = size - 1 - i;  // row i from the wide end
        switch (direction) {
            case part::kScrollUp:
                // Up and left place the wide end last and step back towards the tip. With 4 rows,
                // up goes from cy + 1 to cy - 2, while down goes from cy - 2 to cy + 1.
                FillBoxPx(cr,
                          {cx - half, cy - size / 2 + size - 1 - i, cx + half + 1,
                           cy - size / 2 + size - i},
                          color);
                break;
            case part::kScrollLeft:
                FillBoxPx(cr,
                          {cx - size / 2 + size - 1 - i, cy - half, cx - size / 2 + size - i,
                           cy + half + 1},
                          color);
                break;
            case part::kScrollRight:
                FillBoxPx(cr, {cx - size / 2 + i, cy - half, cx - size / 2 + i + 1, cy + half + 1},
                          color);
                break;
            default:  // down, and the combo box's drop-down arrow
                FillBoxPx(cr, {cx - half, cy - size / 2 + i, cx + half + 1, cy - size / 2 + i + 1},
                          color);
                break;
        }
    }
}

void DrawScrollPart(cairo_t* cr, const RectPx& rect, unsigned state)
{
    // The low byte is the direction; the pushed and disabled flags are tested on the whole state.
    const unsigned direction = state & 0xFF;
    const bool pushed = state & part::kPushed;
    // A pushed arrow button is flat with a shadow frame and its arrow one pixel down and right.
    const RectPx inside = DrawEdgeBorders(cr, rect, pushed ? edge::kSunkenOuter : edge::kRaised,
                                          edge::kRect | (pushed ? edge::kFlat : 0));
    FillBoxPx(cr, inside, kFace);
    if (state & part::kDisabled) {
        // The light copy, one pixel down and right, must come first so that the shadow-coloured
        // arrow covers it and leaves just a light rim. The pushed shift does not apply here.
        DrawArrow(cr, rect, direction, kHighlight, 1);
        DrawArrow(cr, rect, direction, kShadow, 0);
    } else {
        DrawArrow(cr, rect, direction, kWindowText, pushed ? 1 : 0);
    }
}

}  // namespace

RectPx DrawEdgeBorders(cairo_t* cr, const RectPx& rect, unsigned edges, unsigned flags)
{
    // The flags choose the sides, while edges chooses the rings and their look. Mono wins over
    // flat, and raised over sunken if both are set.
    const unsigned sides = flags & edge::kRect;
    const bool flat = flags & edge::kFlat, mono = flags & edge::kMono;
    RectPx r = rect;
    const bool hasOuter = edges & (edge::kRaisedOuter | edge::kSunkenOuter);
    const bool hasInner = edges & (edge::kRaisedInner | edge::kSunkenInner);
    if (hasOuter) {
        if (mono)
            DrawRing(cr, r, sides, kDarkShadow, kDarkShadow);
        else if (flat)
            DrawRing(cr, r, sides, kShadow, kShadow);
        else if (edges & edge::kRaisedOuter)
            DrawRing(cr, r, sides, kLight, kDarkShadow);
        else
            DrawRing(cr, r, sides, kShadow, kHighlight);
        // Moving in here nests the second ring inside the first. With both rings on all sides, a
        // box from 0 to 20 returns 2 to 18; with one ring it returns 1 to 19.
        r = Shrink(r, sides);
    }
    if (hasInner) {
        if (mono || flat)
            DrawRing(cr, r, sides, mono ? kWindow : kFace, mono ? kWindow : kFace);
        else if (edges & edge::kRaisedInner)
            DrawRing(cr, r, sides, kHighlight, kShadow);
        else
            DrawRing(cr, r, sides, kDarkShadow, kLight);
        r = Shrink(r, sides);
    }
    // Filling the middle is optional and does not change the returned area.
    if (flags & edge::kMiddle)
        FillBoxPx(cr, r, (mono || flat) ? kWindow : kFace);
    return r;
}

void DrawFrame3d(cairo_t* cr, const RectPx& r, Rgb topLeft, Rgb bottomRight)
{
    DrawRing(cr, r, edge::kRect, topLeft, bottomRight);
}

void DrawPart(cairo_t* cr, const RectPx& rect, unsigned kind, unsigned state)
{
    if (rect.IsEmpty())
        return;
    // Scroll parts are split off first because their low byte holds an arrow direction, which the
    // switch below would read as a button type.
    if (kind == part::kScroll) {
        DrawScrollPart(cr, rect, state);
        return;
    }
    switch (state & 0xFF) {
        case part::kButtonCheck:
            DrawCheckBox(cr, rect, state);
            break;
        case part::kButtonRadio:
            DrawRadio(cr, rect, state);
            break;
        default: {  // push button: sunken while pushed or latched
            const bool down = state & (part::kPushed | part::kChecked);
            const RectPx inside =
                DrawEdgeBorders(cr, rect, down ? edge::kSunken : edge::kRaised,
                                edge::kRect | ((state & part::kFlat) ? edge::kFlat : 0));
            FillBoxPx(cr, inside, kFace);
            break;
        }
    }
}

}  // namespace host::detail
