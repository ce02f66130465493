/*
 * Draws the handrail sketch with plain lines, boxes and letters and registers it as a bitmap of
 * the module. The front view takes the upper part of the canvas and the plan the lower part, both
 * at fixed pixel positions, so the picture doesn't follow the values typed in the dialog.
 */
#include "AddIn/3DDeck/dialog/handrail_sketch.h"

#include "AddIn/3DDeck/dialog/handrail_dialog_template.h"

#include "host/ui/canvas.h"
#include "host/ui/module_bitmaps.h"

namespace deck {

namespace {

namespace ids = handrail_ids;

constexpr host::Rgb kSketchSteel{40, 40, 40};
constexpr host::Rgb kSketchStage{0, 96, 160};
constexpr host::Rgb kSketchMeasure{176, 64, 0};
constexpr host::Rgb kSketchNote{0, 0, 0};

// Sets the pen on every call, so no line depends on the colour or width left by the one before.
void SketchLine(host::Canvas& c, host::Rgb color, int width, host::PointPx from, host::PointPx to)
{
    (void)c.Use(host::Pen{host::kPenSolid, width, color});
    c.DrawLine(from, to);
}

// The transparent background keeps a letter from blanking out the lines behind it; the given point
// is the text's top left corner.
void SketchNote(host::Canvas& c, host::PointPx at, const wchar_t* text)
{
    (void)c.Use(host::Font{host::FontSpec{.height = -12, .faceName = L"MS Shell Dlg"}});
    (void)c.SetTextRgb(kSketchNote);
    (void)c.SetBackTransparent(true);
    (void)c.SetTextAlign(host::text_align::kLeft | host::text_align::kTop);
    c.DrawTextAt(at, text);
}

// A vertical measure from y0 down to y1 at x, with its ticks.
void VerticalMeasure(host::Canvas& c, int x, int y0, int y1)
{
    SketchLine(c, kSketchMeasure, 1, {x, y0}, {x, y1});
    SketchLine(c, kSketchMeasure, 1, {x - 4, y0}, {x + 4, y0});
    SketchLine(c, kSketchMeasure, 1, {x - 4, y1}, {x + 4, y1});
}

// Side A from the front: the deck, the two rails at H and S, posts at the ends and at the
// opening's edges, the opening W at the right end.
void DrawFront(host::Canvas& c)
{
    // Pixel positions with y growing downwards: H is drawn 88 high (40 to 128), S 44 (84 to 128)
    // and the opening W 60 wide (190 to 250).
    const int left = 40, right = 250, deck = 128, top = 40, middle = 84;
    const int openLeft = 190;
    c.FillSolid({left - 6, deck, right + 6, deck + 8}, kSketchStage);
    // The post at 115 stands midway between the left end and the opening's edge.
    for (int x : {left, 115, openLeft, right})
        SketchLine(c, kSketchSteel, 3, {x, top}, {x, deck});
    // Both rails stop at openLeft, which leaves the stretch up to the right post free as the
    // opening.
    SketchLine(c, kSketchSteel, 2, {left, top}, {openLeft, top});
    SketchLine(c, kSketchSteel, 2, {left, middle}, {openLeft, middle});
    VerticalMeasure(c, 24, top, deck);
    SketchNote(c, {8, 74}, L"H");
    VerticalMeasure(c, 60, middle, deck);
    SketchNote(c, {64, 98}, L"S");
    SketchLine(c, kSketchMeasure, 1, {openLeft, 22}, {right, 22});
    // Centres the letter over the measure: (190 + 250) / 2 - 4 puts it at 216.
    SketchNote(c, {(openLeft + right) / 2 - 4, 6}, L"W");
    SketchNote(c, {8, 4}, L"正面図（Ａ辺）");
}

// The stage in plan: the deck's outline, its sides A (with the opening) to D, the posts.
void DrawPlan(host::Canvas& c)
{
    // Side A is the lower edge and C the upper one. The opening is again 60 wide, from 170 to 230,
    // so that both views agree.
    const int left = 50, right = 230, top = 170, bottom = 290, openLeft = 170;
    SketchLine(c, kSketchSteel, 2, {left, bottom}, {openLeft, bottom});
    SketchLine(c, kSketchSteel, 2, {right, bottom}, {right, top});
    SketchLine(c, kSketchSteel, 2, {right, top}, {left, top});
    SketchLine(c, kSketchSteel, 2, {left, top}, {left, bottom});
    // Four corners, the opening's edge and one post between on each side; 110 lies halfway along
    // the part of side A that has a rail. Each box is 7 pixels wide, from 3 before the point to 4
    // after it.
    for (host::PointPx post :
         {host::PointPx{left, bottom}, host::PointPx{openLeft, bottom},
          host::PointPx{right, bottom}, host::PointPx{right, top}, host::PointPx{left, top},
          host::PointPx{110, bottom}, host::PointPx{right, 230}, host::PointPx{140, top},
          host::PointPx{left, 230}})
        c.FillSolid({post.x - 3, post.y - 3, post.x + 4, post.y + 4}, kSketchStage);
    SketchNote(c, {134, bottom + 6}, L"Ａ");
    SketchNote(c, {right + 8, 222}, L"Ｂ");
    SketchNote(c, {134, top - 20}, L"Ｃ");
    SketchNote(c, {left - 22, 222}, L"Ｄ");
    SketchNote(c, {(openLeft + right) / 2 - 4, bottom - 18}, L"W");
    SketchNote(c, {8, 150}, L"平面図");
}

}  // namespace

// CHrailDlg gives the same bitmap id to its sketch frame, so this has to run before that dialog
// opens.
void RegisterHandrailSketch(host::ModuleHandle module)
{
    if (host::LoadModuleBitmap(module, ids::kSketchBitmap))
        return;
    // The canvas starts out white and has the size the id header states; all the coordinates above
    // are chosen to fit it.
    host::Canvas canvas(ids::kSketchWidthPx, ids::kSketchHeightPx, {255, 255, 255});
    DrawFront(canvas);
    DrawPlan(canvas);
    (void)host::RegisterModuleBitmap(module, ids::kSketchBitmap, canvas.RenderToBitmap());
}

}  // namespace deck
