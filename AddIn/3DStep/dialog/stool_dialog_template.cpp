/*
 * Builds the dialog's layout in memory, control by control, through small helpers that fill in the
 * window class and common styles. The order of the items matters, because it sets both the tab
 * order and which control lies above another. The ids given here are the ones the dialog binds and
 * looks up later.
 */
#include "AddIn/3DStep/dialog/stool_dialog_template.h"

#include "host/ui/button.h"
#include "host/ui/combo_box.h"
#include "host/ui/controls.h"
#include "host/ui/edit_box.h"
#include "host/ui/label.h"
#include "host/ui/messages.h"

namespace step {

namespace {

using namespace host::style;
namespace ids = stool_ids;

// Shared by the labels, which are never looked up.
constexpr int kNoId = -1;
constexpr unsigned kDropList = kComboDropList | kTabStop | kVScroll;

// The template's rectangles are x, y, width, height; the host's are left, top, right, bottom.
host::RectPx At(int x, int y, int width, int height)
{
    // At(7, 10, 32, 8) gives left 7, top 10, right 39, bottom 18.
    return {x, y, x + width, y + height};
}

// Labels get no style of their own and are not tab stops.
void AddLabel(host::DialogTemplate& t, const wchar_t* text, host::RectPx rect)
{
    t.items.push_back({kNoId, std::wstring(host::kStaticClass), text, rect});
}

// The extra style is added to the common ones, so the default 0 gives a plain bordered edit that
// scrolls sideways.
void AddEdit(host::DialogTemplate& t, int id, host::RectPx rect, unsigned style = 0)
{
    t.items.push_back({id, std::wstring(host::kEditClass), L"", rect,
                       kBorder | kTabStop | kEditAutoHScroll | style});
}

void AddList(host::DialogTemplate& t, int id, host::RectPx rect)
{
    t.items.push_back({id, std::wstring(host::kComboBoxClass), L"", rect, kDropList});
}

}  // namespace

host::DialogTemplate StoolDialogTemplate()
{
    host::DialogTemplate t{.id = ids::kResource,
                           .caption = L"踏み台",
                           .fontFace = L"MS Shell Dlg",
                           .fontPt = 8,
                           .style = kPopup | kCaption | kSysMenu,
                           .rectDlu = {0, 0, 316, 220}};
    AddLabel(t, L"踏み段数", At(7, 10, 32, 8));
    // The height of a drop-down list includes its opened part, hence 83 units here beside edits of
    // 14.
    AddList(t, ids::kSteps, At(45, 7, 30, 83));
    AddLabel(t, L"踏み台厚", At(86, 10, 32, 8));
    // The thickness is the one edit given the number style; the other dimensions use the plain
    // edit.
    AddEdit(t, ids::kThickness, At(122, 7, 30, 14), host::style::kEditNumber);
    AddLabel(t, L"mm", At(158, 10, 14, 8));
    AddLabel(t, L"鋼材", At(22, 28, 17, 8));
    AddList(t, ids::kKind, At(45, 25, 48, 34));
    AddList(t, ids::kSize, At(99, 25, 116, 153));
    AddEdit(t, ids::kHeight, At(18, 125, 34, 14));
    AddEdit(t, ids::kWidth, At(175, 125, 34, 14));
    AddEdit(t, ids::kTreadDepth, At(217, 51, 34, 14));
    AddEdit(t, ids::kTopDepth, At(260, 51, 34, 14));
    // The frame after the edits that sit on its dimensions, so that they show above the drawing.
    t.items.push_back(
        {ids::kPicture, std::wstring(host::kStaticClass), L"", At(7, 47, 302, 145), kLabelSunken});
    t.items.push_back(
        {ids::kPlace, std::wstring(host::kButtonClass), L"配置", At(205, 199, 50, 14), kTabStop});
    t.items.push_back({host::kIdCancel, std::wstring(host::kButtonClass), L"キャンセル",
                       At(259, 199, 50, 14), kTabStop});
    // This default button is hidden when the dialog opens; it takes the Enter key, so that Enter
    // does not trigger the placement button.
    t.items.push_back({host::kIdOk, std::wstring(host::kButtonClass), L"OK", At(7, 199, 16, 14),
                       kTabStop | host::style::kButtonDefaultPush});
    return t;
}

}  // namespace step
