/*
 * Builds the window's description in memory as one list of items measured in dialog units. The
 * helpers fix the sizes and styles that controls of one kind share, and the main function supplies
 * ids, texts and horizontal places. Items are appended in call order and nothing checks for
 * overlap, so moving one control means checking its neighbours by hand.
 */
#include "AddIn/KxPipeTool/dialog/pipe_dialog_template.h"

#include "host/ui/button.h"
#include "host/ui/combo_box.h"
#include "host/ui/controls.h"
#include "host/ui/edit_box.h"
#include "host/ui/label.h"
#include "host/ui/list_view.h"

namespace kxpipetool {

namespace {

using namespace host::style;
namespace ids = pipe_ids;

// Shared by all labels, so no single label can be found by its id.
constexpr int kPipeLabelId = -1;

// The rectangle takes right and bottom edges, hence the sums: Place(237, 127, 96, 86) gives 237,
// 127, 333, 213.
host::RectPx Place(int x, int y, int width, int height)
{
    return {x, y, x + width, y + height};
}

void AddField(host::DialogTemplate& t, const wchar_t* label, int id, int x, int width)
{
    // The label ends at 125 and the edit box runs from 127 to 141, just above the buttons that
    // start at 144.
    t.items.push_back(
        {kPipeLabelId, std::wstring(host::kStaticClass), label, Place(x, 117, width, 8)});
    t.items.push_back({id, std::wstring(host::kEditClass), L"", Place(x, 127, width, 14),
                       kBorder | kTabStop | kEditAutoHScroll});
}

void AddList(host::DialogTemplate& t, const wchar_t* label, int id, int x, int y)
{
    t.items.push_back(
        {kPipeLabelId, std::wstring(host::kStaticClass), label, Place(x, 117, 96, 8)});
    // Windows counts the dropped-down list in a combo box's template height, so 86 is the open
    // height and the closed box is much lower.
    t.items.push_back({id, std::wstring(host::kComboBoxClass), L"", Place(x, y, 96, 86),
                       kComboDropList | kTabStop | kVScroll});
}

void AddButton(host::DialogTemplate& t, int id, const wchar_t* text, int x, int y, int width,
               unsigned more = 0)
{
    t.items.push_back(
        {id, std::wstring(host::kButtonClass), text, Place(x, y, width, 14), kTabStop | more});
}

}  // namespace

host::DialogTemplate PipeDialogTemplate()
{
    host::DialogTemplate t{.id = ids::kResource,
                           .caption = L"設備区分/スペック登録",
                           .fontFace = L"MS Shell Dlg",
                           .fontPt = 8,
                           .style = kPopup | kCaption | kSysMenu,
                           .rectDlu = {0, 0, 439, 162}};
    // The right edge, 4 + 430 = 434, is shared with the line weight list (338 + 96) and the close
    // button (384 + 50).
    t.items.push_back(
        {ids::kList, std::wstring(host::kListViewClass), L"", Place(4, 3, 430, 111),
         kBorder | kTabStop | kListViewReport | kListViewSingleSel | kListViewShowSelAlways});
    AddField(t, L"設備区分/スペック", ids::kCategory, 3, 77);
    AddField(t, L"配管用途", ids::kUse, 83, 77);
    AddField(t, L"線記号", ids::kLineSymbol, 164, 70);
    AddList(t, L"線種", ids::kLinetype, 237, 127);
    AddList(t, L"線幅", ids::kLineWeight, 338, 126);
    AddButton(t, ids::kUp, L"↑", 4, 145, 16);
    AddButton(t, ids::kDown, L"↓", 22, 145, 16);
    AddButton(t, ids::kUpdateOrder, L"並び替えを更新", 41, 145, 61);
    AddButton(t, ids::kSpec, L"スペック登録", 155, 144, 63);
    AddButton(t, ids::kAdd, L"追加", 222, 144, 50, kButtonDefaultPush);
    AddButton(t, ids::kEdit, L"編集", 275, 144, 50);
    AddButton(t, ids::kDelete, L"削除", 330, 144, 50);
    // Id 2 is the Windows cancel id, which Esc also sends.
    AddButton(t, ids::kClose, L"閉じる", 384, 144, 50);
    return t;
}

}  // namespace kxpipetool
