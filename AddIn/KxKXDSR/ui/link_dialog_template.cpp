// The template of the load-symbol list window: the list over its four buttons.
#include "AddIn/KxKXDSR/ui/link_dialog.h"

#include "host/ui/button.h"
#include "host/ui/controls.h"
#include "host/ui/list_view.h"

host::DialogTemplate LinkDialogTemplate()
{
    using namespace host::style;
    namespace ids = link_ids;
    // Turns a corner and a size into the edges RectPx takes: at(17, 141, 54, 18) gives left 17,
    // top 141, right 71, bottom 159.
    const auto at = [](int x, int y, int w, int h) { return host::RectPx{x, y, x + w, y + h}; };
    const std::wstring button(host::kButtonClass);
    // The template and the 自動設定 button both have id 200; one names the template and the other a
    // control inside it, so they do not clash.
    host::DialogTemplate t{.id = ids::kResource,
                           .caption = L"負荷記号付加",
                           .fontFace = L"ＭＳ Ｐゴシック",
                           .fontPt = 9,
                           .style = kPopup | kCaption | kSysMenu,
                           .rectDlu = at(0, 0, 303, 165)};
    // The buttons start 72 units apart and are 54 wide, which leaves gaps of 18; the last ends at
    // 287, within the width of 303.
    t.items = {
        {ids::kList, std::wstring(host::kListViewClass), L"", at(7, 7, 289, 129),
         kListViewReport | kListViewShowSelAlways | kBorder | kTabStop},
        {ids::kAutoSet, button, L"自動設定", at(17, 141, 54, 18), kTabStop},
        {ids::kSingleSet, button, L"個別設定", at(89, 141, 54, 18), kTabStop},
        {ids::kReadBook, button, L"データ読込み", at(161, 141, 54, 18), kTabStop},
        {ids::kEraseNotes, button, L"傍記削除", at(233, 141, 54, 18), kTabStop},
    };
    return t;
}
