/*
 * Builds the handrail dialog's template in code, item by item, in dialog units. Small helpers
 * append the labels, lists and edits with their class and style, and the frame and the buttons are
 * added directly. The ids come from rail_ids, through which the dialog class finds its controls
 * again, so an item and its id must change together.
 */
#include "AddIn/3DRail/dialog/rail_dialog_template.h"

#include "host/ui/button.h"
#include "host/ui/combo_box.h"
#include "host/ui/controls.h"
#include "host/ui/edit_box.h"
#include "host/ui/label.h"
#include "host/ui/messages.h"

namespace rail {

namespace {

using namespace host::style;
namespace ids = rail_ids;

constexpr unsigned kDropList = kComboDropList | kTabStop | kVScroll;

// The template's rectangles are x, y, width, height; the host's are left, top, right, bottom.
host::RectPx At(int x, int y, int width, int height)
{
    // For example, At(50, 13, 48, 261) gives left 50, top 13, right 98 and bottom 274.
    return {x, y, x + width, y + height};
}

void AddLabel(host::DialogTemplate& t, int id, const wchar_t* text, host::RectPx rect)
{
    t.items.push_back({id, std::wstring(host::kStaticClass), text, rect});
}

void AddList(host::DialogTemplate& t, int id, host::RectPx rect)
{
    // For a drop-down list the height covers the opened list, not just the closed box, which is
    // why the callers pass values such as 261.
    t.items.push_back({id, std::wstring(host::kComboBoxClass), L"", rect, kDropList});
}

void AddEdit(host::DialogTemplate& t, int id, host::RectPx rect)
{
    t.items.push_back(
        {id, std::wstring(host::kEditClass), L"", rect, kBorder | kTabStop | kEditAutoHScroll});
}

}  // namespace

host::DialogTemplate RailDialogTemplate()
{
    // The resource id 102 is also the id of the first list; one names the dialog and the other a
    // control inside it, so they do not clash.
    host::DialogTemplate t{.id = ids::kResource,
                           .caption = L"手摺",
                           .fontFace = L"MS Shell Dlg",
                           .fontPt = 8,
                           .style = kPopup | host::style::kCaption | kSysMenu,
                           .rectDlu = {0, 0, 360, 300}};
    AddLabel(t, 100, L"手摺鋼材", At(12, 15, 33, 8));
    AddList(t, ids::kHandrailKind, At(50, 13, 48, 261));
    AddList(t, ids::kHandrailMember, At(104, 13, 197, 260));
    AddLabel(t, 101, L"支持鋼材", At(12, 35, 33, 8));
    AddList(t, ids::kSupportKind, At(50, 33, 48, 241));
    AddList(t, ids::kSupportMember, At(104, 33, 197, 240));
    AddEdit(t, ids::kMiddleWidth, At(81, 90, 30, 14));
    AddEdit(t, ids::kLeftWidth, At(22, 160, 30, 14));
    AddEdit(t, ids::kRightWidth, At(139, 144, 30, 14));
    AddEdit(t, ids::kUpperHeight, At(194, 116, 30, 14));
    AddEdit(t, ids::kLowerHeight, At(194, 166, 30, 14));
    AddEdit(t, ids::kPostSpacing, At(268, 237, 30, 14));
    // The frame after the edits that sit on its dimension lines, so that they show above it.
    t.items.push_back({ids::kSketch, std::wstring(host::kStaticClass), L"", At(7, 73, 346, 203),
                       kLabelSunken | kBorder});
    // The default push button, so Enter acts as 配置.
    t.items.push_back({host::kIdOk, std::wstring(host::kButtonClass), L"配置", At(245, 279, 50, 14),
                       kTabStop | kButtonDefaultPush});
    t.items.push_back({host::kIdCancel, std::wstring(host::kButtonClass), L"キャンセル",
                       At(299, 279, 50, 14), kTabStop});
    // The dialog's OnInit looks this button up to hide it, so the item has to exist.
    t.items.push_back(
        {ids::kUnused, std::wstring(host::kButtonClass), L"", At(7, 279, 50, 14), kTabStop});
    return t;
}

}  // namespace rail
