/*
 * Builds the stairs dialog's description as plain data; no window is made here.
 * StairsDialogTemplate sets the frame, then appends one record per control through AddStairsItem,
 * whose rectangles StairsAt works out from a corner and a size. The order of the calls is part of
 * the layout: it settles which control shows above another, the tab order and which radio buttons
 * belong together.
 */
#include "AddIn/3DDeck/dialog/stairs_dialog_template.h"

#include "kxcomn/ui/grid/virtual_grid_ctrl.h"

#include "host/ui/button.h"
#include "host/ui/combo_box.h"
#include "host/ui/controls.h"
#include "host/ui/edit_box.h"
#include "host/ui/label.h"
#include "host/ui/messages.h"

namespace deck {

namespace {

using namespace host::style;
namespace stids = stairs_ids;

constexpr unsigned kStairsDropList = kComboDropList | kTabStop | kVScroll;

// Turns a corner and a size into edges: (22, 9, 34, 8) gives left 22, top 9, right 56, bottom 17.
host::RectPx StairsAt(int x, int y, int w, int h)
{
    return {x, y, x + w, y + h};
}

void AddStairsItem(host::DialogTemplate& t, int id, std::wstring_view className,
                   const wchar_t* text, host::RectPx rect, unsigned style = 0)
{
    t.items.push_back({id, std::wstring(className), text, rect, style});
}

}  // namespace

host::DialogTemplate StairsDialogTemplate()
{
    host::DialogTemplate t{.id = stids::kResource,
                           .caption = L"階段作図",
                           .fontFace = L"MS Shell Dlg",
                           .fontPt = 8,
                           .style = kPopup | kCaption | kSysMenu,
                           .rectDlu = {0, 0, 382, 266}};
    const std::wstring_view label = host::kStaticClass, button = host::kButtonClass;
    const std::wstring_view combo = host::kComboBoxClass, edit = host::kEditClass;
    AddStairsItem(t, stids::kStairLabel, label, L"階段鋼材", StairsAt(22, 9, 34, 8));
    // The height of a drop list counts the opened list too, so 56 and 233 reach far below the
    // closed box.
    AddStairsItem(t, stids::kStairKind, combo, L"", StairsAt(58, 6, 44, 56), kStairsDropList);
    AddStairsItem(t, stids::kStairMember, combo, L"", StairsAt(106, 6, 150, 233), kStairsDropList);
    AddStairsItem(t, stids::kDrawRail, button, L"", StairsAt(9, 24, 10, 10),
                  kButtonAutoCheckBox | kTabStop);
    AddStairsItem(t, stids::kRailLabel, label, L"手摺鋼材", StairsAt(22, 25, 34, 8));
    AddStairsItem(t, stids::kRailKind, combo, L"", StairsAt(58, 22, 44, 56), kStairsDropList);
    AddStairsItem(t, stids::kRailMember, combo, L"", StairsAt(106, 22, 150, 233), kStairsDropList);
    // kGroup opens the radio group here; the second button goes without it, so choosing one clears
    // the other.
    AddStairsItem(t, stids::kWebOutside, button, L"外側", StairsAt(276, 18, 36, 10),
                  kButtonAutoRadio | kGroup | kTabStop);
    AddStairsItem(t, stids::kWebInside, button, L"内側", StairsAt(322, 18, 36, 10),
                  kButtonAutoRadio);
    // The grid is made before its group box so that it shows above it.
    AddStairsItem(t, stids::kGrid, kVirtualGridClassName, L"", StairsAt(222, 52, 152, 158),
                  kBorder | kTabStop);
    // Drawn around the grid: 217 to 379 encloses the grid's 222 to 374 across, and 41 to 216
    // encloses 52 to 210 down, with more room at the top for the caption.
    AddStairsItem(t, stids::kGridGroup, button, L"パラメータ", StairsAt(217, 41, 162, 175),
                  kButtonGroupBox);
    AddStairsItem(t, stids::kWebGroup, button, L"階段C形鋼のｳｪﾌﾞ向き", StairsAt(266, 4, 110, 30),
                  kButtonGroupBox);
    AddStairsItem(t, stids::kIllustration, label, L"", StairsAt(7, 42, 205, 196), kLabelSunken);
    AddStairsItem(t, stids::kPlace, button, L"配置", StairsAt(63, 246, 50, 14), kTabStop);
    // The hidden default button: Enter reaches it and does nothing.
    AddStairsItem(t, host::kIdOk, button, L"OK", StairsAt(5, 246, 24, 14), kButtonDefaultPush);
    AddStairsItem(t, host::kIdCancel, button, L"キャンセル", StairsAt(275, 246, 50, 14), kTabStop);
    // Placement controls the dialog hides at once.
    AddStairsItem(t, 221, label, L"階", StairsAt(122, 249, 10, 8));
    AddStairsItem(t, 214, combo, L"", StairsAt(134, 246, 30, 60), kStairsDropList);
    AddStairsItem(t, 206, button, L"高", StairsAt(166, 246, 14, 14));
    AddStairsItem(t, 208, edit, L"", StairsAt(182, 246, 30, 14), kBorder);
    AddStairsItem(t, 222, label, L"EL", StairsAt(214, 249, 10, 8));
    AddStairsItem(t, 209, edit, L"", StairsAt(226, 246, 30, 14), kBorder);
    return t;
}

}  // namespace deck
