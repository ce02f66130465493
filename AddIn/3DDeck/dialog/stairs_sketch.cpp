/*
 * Draws the stairs illustration with lines, fills and notes at fixed pixel positions and registers
 * it as a module bitmap. RegisterStairsSketch does so only when the module has no such bitmap yet,
 * painting the side view in the upper part of one canvas and the plan below it. Line and Note
 * select their own pen or font at each call, so the drawing steps don't depend on what was
 * selected before.
 */
#include "AddIn/3DDeck/dialog/stairs_sketch.h"

#include "AddIn/3DDeck/dialog/stairs_dialog_template.h"

#include "host/ui/canvas.h"
#include "host/ui/module_bitmaps.h"

namespace deck {

namespace stairs_sketch {

constexpr host::Rgb kSteel{40, 40, 40};
constexpr host::Rgb kDeck{0, 96, 160};
constexpr host::Rgb kMeasure{176, 64, 0};
constexpr host::Rgb kNote{0, 0, 0};

void Line(host::Canvas& c, host::Rgb color, int width, host::PointPx from, host::PointPx to)
{
    (void)c.Use(host::Pen{host::kPenSolid, width, color});
    c.DrawLine(from, to);
}

void Note(host::Canvas& c, host::PointPx at, const wchar_t* text)
{
    (void)c.Use(host::Font{host::FontSpec{.height = -12, .faceName = L"MS Shell Dlg"}});
    (void)c.SetTextRgb(kNote);
    (void)c.SetBackTransparent(true);
    (void)c.SetTextAlign(host::text_align::kLeft | host::text_align::kTop);
    c.DrawTextAt(at, text);
}

// A dimension line with end ticks reaching 4 pixels to either side.
void Horizontal(host::Canvas& c, int y, int x0, int x1)
{
    Line(c, kMeasure, 1, {x0, y}, {x1, y});
    Line(c, kMeasure, 1, {x0, y - 4}, {x0, y + 4});
    Line(c, kMeasure, 1, {x1, y - 4}, {x1, y + 4});
}

void Vertical(host::Canvas& c, int x, int y0, int y1)
{
    Line(c, kMeasure, 1, {x, y0}, {x, y1});
    Line(c, kMeasure, 1, {x - 4, y0}, {x + 4, y0});
    Line(c, kMeasure, 1, {x - 4, y1}, {x + 4, y1});
}

// The flight from the side: the floor, the stringer rising to the landing beside the deck, the
// treads as steps, the handrail and its mid rail, with the run, the landing and the riser.
void DrawSide(host::Canvas& c)
{
    // Pixel y grows downwards, so floor 196 lies below top 110: the flight rises 86 over a run of
    // 130.
    const int floor = 196, top = 110, foot = 70, head = 200, landingEnd = 256, rail = 56;
    Line(c, kSteel, 1, {10, floor}, {295, floor});
    c.FillSolid({landingEnd, top, 295, top + 6}, kDeck);
    Line(c, kSteel, 3, {foot, floor}, {head, top});
    Line(c, kSteel, 3, {head, top}, {landingEnd, top});
    const int steps = 5;
    for (int s = 1; s <= steps; ++s) {
        // Multiplying before dividing keeps the last step exact: step 5 gives 196 - 430 / 5 = 110,
        // the landing, where 5 times the rounded 17 would end at 111. Step 1 lies at y 179 and
        // runs from x 70 to 96.
        const int y = floor - s * (floor - top) / steps;
        const int x = foot + s * (head - foot) / steps;
        const int back = foot + (s - 1) * (head - foot) / steps;
        Line(c, kSteel, 2, {back, y}, {x, y});
    }
    Line(c, kSteel, 2, {foot, floor - rail}, {head, top - rail});
    Line(c, kSteel, 1, {foot, floor - rail / 2}, {head, top - rail / 2});
    Line(c, kSteel, 2, {head, top - rail}, {landingEnd, top - rail});
    Line(c, kSteel, 2, {landingEnd, top}, {landingEnd, top - rail});
    for (int x : {foot, (foot + head) / 2, head}) {
        // Finds the stringer's height under each post: at the middle, x 135, it is 196 - 65 * 86 /
        // 130 = 153, and the post ends at 97 on the handrail.
        const int y = floor - (x - foot) * (floor - top) / (head - foot);
        Line(c, kSteel, 2, {x, y}, {x, y - rail});
    }
    Horizontal(c, floor + 12, foot, head);
    Note(c, {(foot + head) / 2 - 24, floor + 16}, L"階段長さ");
    Horizontal(c, top - rail - 14, head, landingEnd);
    Note(c, {head + 4, top - rail - 32}, L"踊場長さ");
    Vertical(c, foot - 12, floor - rail, floor);
    Note(c, {6, floor - rail - 20}, L"手摺高さ");
    Note(c, {6, floor - 22}, L"水平支持材");
    // One riser in the same whole pixels as the steps: 110 to 127.
    Vertical(c, head + 14, top, top + (floor - top) / steps);
    Note(c, {head + 22, top + 6}, L"蹴上げ");
    Note(c, {8, 4}, L"側面図");
}

// The flight in plan beside the deck, the gap between them and the stair width.
void DrawPlan(host::Canvas& c)
{
    // The stringers stop at run - 4, x 206, and the deck starts at 210, which leaves the visible
    // gap.
    const int deckTop = 244, deckBottom = 300, left = 40, run = 210, right = 270;
    c.FillSolid({run, deckTop, right, deckBottom}, kDeck);
    Line(c, kSteel, 2, {left, deckTop + 4}, {run - 4, deckTop + 4});
    Line(c, kSteel, 2, {left, deckTop + 40}, {run - 4, deckTop + 40});
    // Treads at x 56, 76 and so on to 196, eight in all; their number is not tied to the five
    // steps of the side view.
    for (int x = left + 16; x < run - 4; x += 20)
        Line(c, kSteel, 1, {x, deckTop + 4}, {x, deckTop + 40});
    Vertical(c, 24, deckTop + 4, deckTop + 40);
    Note(c, {left + 40, deckBottom - 12}, L"階段幅");
    Note(c, {8, 224}, L"平面図");
}

}  // namespace stairs_sketch

void RegisterStairsSketch(host::ModuleHandle module)
{
    // A bitmap already present is kept, so calling this again draws nothing new.
    if (host::LoadModuleBitmap(module, stairs_ids::kIllustrationBitmap))
        return;
    host::Canvas canvas(stairs_ids::kIllustrationWidthPx, stairs_ids::kIllustrationHeightPx,
                        {255, 255, 255});
    stairs_sketch::DrawSide(canvas);
    stairs_sketch::DrawPlan(canvas);
    (void)host::RegisterModuleBitmap(module, stairs_ids::kIllustrationBitmap,
                                     canvas.RenderToBitmap());
}

}  // namespace deck
