// The template of dialog 202 "エリア設定": one row, the kind list between 区画作成 and the two
// buttons that work on areas already drawn; widths leave every text whole in the host's font.
#include "AddIn/KxAinReport/area/area_dialog.h"

#include "host/ui/button.h"
#include "host/ui/combo_box.h"
#include "host/ui/messages.h"

namespace kxreport {

host::DialogTemplate AreaDialogTemplate()
{
    using namespace host::style;
    namespace ids = area_dialog;
    host::DialogTemplate t{.id = ids::kResource,
                           .caption = L"エリア設定",
                           .fontFace = L"MS Shell Dlg",
                           .fontPt = 8,
                           .style = kPopup | kCaption | kSysMenu,
                           .rectDlu = {0, 0, 300, 24}};
    auto add = [&t](int id, const wchar_t* cls, const wchar_t* text, int x, int y, int w, int h,
                    unsigned style) { t.items.push_back({id, cls, text, {x, y, x + w, y + h}, style}); };
    add(ids::kCreate, L"Button", L"区画作成", 5, 5, 56, 14, kTabStop);
    add(ids::kKinds, L"ComboBox", L"", 66, 5, 90, 100, kComboDropList | kVScroll | kTabStop);
    add(ids::kEditAttributes, L"Button", L"属性編集", 161, 5, 56, 14, kTabStop);
    add(ids::kSetInformation, L"Button", L"区画情報設定", 222, 5, 73, 14, kTabStop);
    return t;
}

}  // namespace kxreport
