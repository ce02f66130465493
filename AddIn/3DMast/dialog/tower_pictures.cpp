/*
 * Draws the three schematic pictures of the settings dialog and registers them as module bitmaps,
 * so that the frames can load them by id. For each entry of the picture table,
 * RegisterTowerPictures skips an id that already has a bitmap, measures the frame from the dialog
 * template, draws on a white canvas of that size and registers the result. The drawing functions
 * take only the width and height in pixels and scale the main shapes from them; they do not read
 * the tower settings, so the pictures never show the entered values. Later strokes cover earlier
 * ones, which makes the drawing order matter.
 */
#include "AddIn/3DMast/dialog/tower_pictures.h"

#include "AddIn/3DMast/dialog/ladder_dialog_template.h"

#include "host/ui/canvas.h"
#include "host/ui/dialog_template.h"
#include "host/ui/message.h"
#include "host/ui/messages.h"
#include "host/ui/module_bitmaps.h"
#include "host/ui/paint_scope.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace mast {

namespace {

namespace ids = ladder_ids;

constexpr host::Rgb kPictureSteel{40, 40, 40};
constexpr host::Rgb kPictureStage{0, 96, 160};
constexpr host::Rgb kPictureCage{176, 64, 0};
constexpr host::Rgb kPictureNote{0, 0, 0};

void PictureLine(host::Canvas& c, host::Rgb color, int width, host::PointPx from, host::PointPx to)
{
    (void)c.Use(host::Pen{host::kPenSolid, width, color});
    c.DrawLine(from, to);
}

void PictureCircle(host::Canvas& c, host::Rgb color, int width, host::PointPx centre, int radius)
{
    (void)c.Use(host::Pen{host::kPenSolid, width, color});
    (void)c.Use(host::NullBrush());
    // The oval is given by its bounding box. The null brush leaves the inside unpainted, so
    // concentric circles do not cover each other.
    c.DrawOval({centre.x - radius, centre.y - radius, centre.x + radius, centre.y + radius});
}

void PictureNote(host::Canvas& c, host::PointPx at, const wchar_t* text)
{
    (void)c.Use(host::Font{host::FontSpec{.height = -12, .faceName = L"MS Shell Dlg"}});
    (void)c.SetTextRgb(kPictureNote);
    (void)c.SetBackTransparent(true);
    (void)c.SetTextAlign(host::text_align::kLeft | host::text_align::kTop);
    c.DrawTextAt(at, text);
}

// The ring stage from above with its opening for the ladder, the ladder and its cage in it.
void DrawPlan(host::Canvas& c, int w, int h)
{
    // The centre sits 6 pixels low to leave room for the caption at the top left.
    const host::PointPx centre{w / 2, h / 2 + 6};
    // For a 200 by 240 picture outer is 100 - 22 = 78 and inner is 78 * 3 / 5 = 46, in whole
    // pixels.
    const int outer = std::min(w, h) / 2 - 22, inner = outer * 3 / 5;
    PictureCircle(c, kPictureStage, 2, centre, outer);
    PictureCircle(c, kPictureStage, 2, centre, inner);
    // The opening: the ladder comes up between the rings at the bottom.
    const int half = outer / 5;
    // Painting white cuts a gap through both ring strokes, so it must follow the circles and
    // precede the rails drawn inside it. The few extra pixels at each end cover the width of the
    // strokes.
    c.FillSolid({centre.x - half, centre.y + inner - 2, centre.x + half, centre.y + outer + 3},
                {255, 255, 255});
    PictureLine(c, kPictureSteel, 2, {centre.x - half + 4, centre.y + inner + 4},
                {centre.x - half + 4, centre.y + outer + 2});
    PictureLine(c, kPictureSteel, 2, {centre.x + half - 4, centre.y + inner + 4},
                {centre.x + half - 4, centre.y + outer + 2});
    PictureLine(c, kPictureSteel, 1, centre, {centre.x + outer, centre.y});
    PictureNote(c, {centre.x + inner / 3, centre.y - 16}, L"R");
    PictureNote(c, {6, 4}, L"平面図");
}

// The ladder from the side: rails, rungs at their pitch, cage hoops over the upper part and the
// stage with its three handrails at the top.
void DrawSection(host::Canvas& c, int w, int h)
{
    // The fixed 60 pixels above the stage hold the caption and the handrails, whose highest is 3 *
    // 14 = 42 pixels up.
    const int left = w / 2 - 22, right = w / 2 + 22, top = 60, bottom = h - 12;
    PictureLine(c, kPictureSteel, 2, {left, top}, {left, bottom});
    PictureLine(c, kPictureSteel, 2, {right, top}, {right, bottom});
    // Rungs climb from the bottom every 24 pixels and stop short of the stage. At h = 300, bottom
    // is 288 and they run from y = 264 to y = 72.
    for (int y = bottom - 24; y > top + 10; y -= 24)
        PictureLine(c, kPictureSteel, 1, {left, y}, {right, y});
    // The cage leaves the lowest third of the ladder free. At h = 300 it starts at 288 - 228 / 3 =
    // 212, with hoops at 212, 164 and 116.
    const int cageBottom = bottom - (bottom - top) / 3;
    for (int y = cageBottom; y > top + 20; y -= 48)
        PictureLine(c, kPictureCage, 2, {left - 18, y}, {right + 18, y});
    PictureLine(c, kPictureCage, 1, {left - 18, top + 20}, {left - 18, cageBottom});
    PictureLine(c, kPictureCage, 1, {right + 18, top + 20}, {right + 18, cageBottom});
    // The stage and its handrails.
    c.FillSolid({8, top, w - 8, top + 6}, kPictureStage);
    for (int rail = 1; rail <= 3; ++rail)
        PictureLine(c, kPictureStage, 1, {8, top - rail * 14}, {w - 8, top - rail * 14});
    PictureLine(c, kPictureStage, 2, {10, top - 42}, {10, top});
    PictureLine(c, kPictureStage, 2, {w - 10, top - 42}, {w - 10, top});
    PictureNote(c, {right + 22, cageBottom + 4}, L"カゴ");
    PictureNote(c, {right + 4, bottom - 40}, L"ピッチ");
    PictureNote(c, {6, 2}, L"断面図");
}

// The cage from above: its hoop around the ladder rails and the cage bars on the hoop.
void DrawCagePlan(host::Canvas& c, int w, int h)
{
    const host::PointPx centre{w / 2, h / 2 + 6};
    const int radius = std::min(w, h) / 2 - 24;
    PictureCircle(c, kPictureCage, 2, centre, radius);
    // The rails stand just inside the lowest point of the hoop, symmetrical about the centre.
    const int railY = centre.y + radius - 6;
    c.FillSolid({centre.x - radius / 2, railY - 3, centre.x - radius / 2 + 6, railY + 3},
                kPictureSteel);
    c.FillSolid({centre.x + radius / 2 - 6, railY - 3, centre.x + radius / 2, railY + 3},
                kPictureSteel);
    for (int bar = 0; bar < 5; ++bar) {
        // The five angles run from pi to 2 pi in steps of a quarter pi. Since y grows downwards,
        // their negative sines put the bars on the upper half of the hoop, opposite the ladder;
        // bar 2 is at the very top.
        const double angle = std::numbers::pi * (1.0 + bar / 4.0);
        const host::PointPx at{centre.x + static_cast<int>(radius * std::cos(angle)),
                               centre.y + static_cast<int>(radius * std::sin(angle))};
        c.FillSolid({at.x - 3, at.y - 3, at.x + 3, at.y + 3}, kPictureCage);
    }
    PictureNote(c, {6, 4}, L"カゴ平面図");
}

// Ties a bitmap id to the frame whose size it takes and to the function that draws it.
struct TowerPictureSpec {
    unsigned bitmapId;
    int frameId;
    void (*draw)(host::Canvas&, int, int);
};

constexpr TowerPictureSpec kTowerPictures[] = {
    {ids::kPlanBitmap, ids::kPlanFrame, &DrawPlan},
    {ids::kSectionBitmap, ids::kSectionFrame, &DrawSection},
    {ids::kCagePlanBitmap, ids::kCagePlanFrame, &DrawCagePlan},
};

// The frame's client size in pixels, from the template's dialog units.
host::SizePx FrameSizePx(const host::DialogTemplate& t, int frameId)
{
    const host::SizePx base = host::DialogBaseUnits(t);
    // A dialog unit is a quarter of the base width and an eighth of the base height. With a base
    // of 6 by 13 the plan frame of 130 by 153 units gives 195 - 2 = 193 by 248 - 2 = 246 pixels.
    // Multiplying before dividing keeps the precision.
    for (const host::DialogItem& item : t.items)
        if (item.id == frameId)
            return {(item.rectDlu.right - item.rectDlu.left) * base.cx / 4 - 2,
                    (item.rectDlu.bottom - item.rectDlu.top) * base.cy / 8 - 2};
    // An id missing from the template gives an empty size, which the caller skips.
    return {};
}

}  // namespace

void RegisterTowerPictures(host::ModuleHandle module)
{
    // The template is built here only to be measured; no dialog is opened.
    const host::DialogTemplate t = LadderDialogTemplate();
    for (const TowerPictureSpec& spec : kTowerPictures) {
        // A bitmap already present under the id wins, which also makes a second call harmless.
        if (host::LoadModuleBitmap(module, spec.bitmapId))
            continue;
        const host::SizePx size = FrameSizePx(t, spec.frameId);
        if (size.cx <= 0 || size.cy <= 0)
            continue;
        host::Canvas canvas(size.cx, size.cy, {255, 255, 255});
        spec.draw(canvas, size.cx, size.cy);
        (void)host::RegisterModuleBitmap(module, spec.bitmapId, canvas.RenderToBitmap());
    }
}

}  // namespace mast
