/*
 * Builds the window layout of dialog 201 in code and supplies the picture strip for its two turn
 * buttons. The template gathers its controls one after another in a list, each with the id under
 * which the shared placement window later finds it. The strip is drawn only when the module has no
 * bitmap under the wanted id, so one already there takes precedence.
 */
#include "AddIn/Steel3D/placement/plot_dialog_template.h"

#include "host/ui/button.h"
#include "host/ui/canvas.h"
#include "host/ui/combo_box.h"
#include "host/ui/controls.h"
#include "host/ui/edit_box.h"
#include "host/ui/messages.h"
#include "host/ui/module_bitmaps.h"

namespace steel3d {

namespace {

using namespace host::style;
namespace pids = plot_ids;

// Shared by the text labels, which no code needs to find by id.
constexpr int kPlotNoId = -1;
constexpr int kTurnImageSize = 16;

void AddPlotItem(host::DialogTemplate& t, int id, std::wstring_view className, const wchar_t* text,
                 host::RectPx rect, unsigned style = 0)
{
    t.items.push_back({id, std::wstring(className), text, rect, style});
}

// A bent arrow in a 16 x 16 cell: a three-quarter circle ending in a head, turning left or right.
void DrawTurnArrow(host::Canvas& c, int left, bool turnLeft)
{
    const host::Rgb ink{0, 0, 128};
    (void)c.Use(host::Pen{host::kPenSolid, 2, ink});
    (void)c.Use(host::NullBrush());
    // A circle of radius 5 about (left + 8, 8). The arc's end points swap with the direction, so
    // the open quarter lies at the upper right for a left turn and at the upper left for a right
    // turn.
    const host::RectPx box{left + 3, 3, left + 13, 13};
    const host::PointPx top{left + 8, 3};
    const host::PointPx side{turnLeft ? left + 13 : left + 3, 8};
    if (turnLeft)
        c.DrawArc(box, top, side);
    else
        c.DrawArc(box, side, top);
    (void)c.Use(host::SolidBrush(ink));
    const int tip = turnLeft ? left + 5 : left + 11;
    const int back = turnLeft ? left + 9 : left + 7;
    // For the right turn in the cell at 0 the head is (11,3), (7,0), (7,6).
    const host::PointPx head[] = {{tip, 3}, {back, 0}, {back, 6}};
    c.DrawPolygon(head);
}

}  // namespace

host::DialogTemplate PlotDialogTemplate()
{
    host::DialogTemplate t{.id = pids::kResource,
                           .caption = L"梯子配置",
                           .fontFace = L"MS Shell Dlg",
                           .fontPt = 8,
                           .style = kPopup | kCaption | kSysMenu,
                           .rectDlu = {0, 0, 194, 41}};
    const unsigned list = kTabStop | kVScroll;
    AddPlotItem(t, kPlotNoId, host::kStaticClass, L"階：", {4, 7, 18, 16});
    // The bottom of 80 lies below the window's own 41 units because a combo box's height includes
    // its dropped-down list.
    AddPlotItem(t, pids::kFloor, host::kComboBoxClass, L"", {19, 5, 59, 80}, kComboDropList | list);
    AddPlotItem(t, pids::kPickHeight, host::kButtonClass, L"高", {62, 4, 76, 17}, kTabStop);
    AddPlotItem(t, pids::kHeight, host::kComboBoxClass, L"", {78, 5, 124, 80},
                kComboDropDown | list);
    AddPlotItem(t, kPlotNoId, host::kStaticClass, L"EL：", {128, 7, 144, 16});
    AddPlotItem(t, pids::kEl, host::kComboBoxClass, L"", {145, 5, 190, 80}, kComboDropDown | list);
    AddPlotItem(t, kPlotNoId, host::kStaticClass, L"角度：", {4, 25, 30, 34});
    AddPlotItem(t, pids::kAngle, host::kEditClass, L"", {31, 23, 76, 35},
                kEditAutoHScroll | kBorder | kTabStop);
    AddPlotItem(t, pids::kTurnLeft, host::kButtonClass, L"", {80, 22, 96, 36},
                kButtonIcon | kTabStop);
    AddPlotItem(t, pids::kTurnRight, host::kButtonClass, L"", {98, 22, 114, 36},
                kButtonIcon | kTabStop);
    return t;
}

void RegisterPlotDialogBitmap(host::ModuleHandle module, unsigned bitmapId)
{
    if (host::LoadModuleBitmap(module, bitmapId))
        return;
    host::Canvas canvas(2 * kTurnImageSize, kTurnImageSize, {255, 255, 255});
    // The order is fixed by the buttons, which take image 0 for right and image 1 for left.
    DrawTurnArrow(canvas, 0, false);
    DrawTurnArrow(canvas, kTurnImageSize, true);
    (void)host::RegisterModuleBitmap(module, bitmapId, canvas.RenderToBitmap());
}

}  // namespace steel3d
