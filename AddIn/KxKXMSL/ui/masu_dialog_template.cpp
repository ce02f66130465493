#include "AddIn/KxKXMSL/ui/masu_dialog_template.h"

#include "host/ui/button.h"
#include "host/ui/combo_box.h"
#include "host/ui/controls.h"
#include "host/ui/edit_box.h"
#include "host/ui/list_view.h"

namespace kxmsl {

namespace {

// A control at x, y of width w and height h, in dialog units.
host::RectPx At(int x, int y, int w, int h)
{
    return {x, y, x + w, y + h};
}

}  // namespace

host::DialogTemplate MasuDialogTemplate()
{
    using namespace host::style;
    namespace ids = masu_ids;
    host::DialogTemplate t{.id = ids::kResource,
                           .caption = L"桝リスト",
                           .fontFace = L"ＭＳ Ｐゴシック",
                           .fontPt = 9,
                           .style = kPopup | kCaption | kSysMenu,
                           .rectDlu = {0, 0, 514, 171}};
    t.items.push_back({ids::kList, std::wstring(host::kListViewClass), L"", At(5, 6, 503, 112),
                       kListViewReport | kListViewShowSelAlways | kBorder | kTabStop});
    const auto edit = [&](int id, int x, int w) {
        t.items.push_back({id, std::wstring(host::kEditClass), L"", At(x, 127, w, 13),
                           kBorder | kTabStop | kEditAutoHScroll});
    };
    const auto choice = [&](int id, int x, int w, int h) {
        t.items.push_back({id, std::wstring(host::kComboBoxClass), L"", At(x, 127, w, h),
                           kComboDropList | kTabStop});
    };
    edit(ids::kNumber, 7, 33);
    choice(ids::kKind, 42, 48, 61);
    edit(ids::kWidth, 92, 40);
    edit(ids::kDepthInPlan, 134, 40);
    edit(ids::kPipeBottom, 176, 46);
    edit(ids::kGroundLevel, 224, 46);
    choice(ids::kGrating, 272, 40, 61);
    choice(ids::kOdourTrap, 313, 37, 69);
    edit(ids::kLoadClass, 352, 46);
    choice(ids::kCover, 400, 37, 66);
    edit(ids::kRemarks, 439, 66);
    const auto button = [&](int id, const wchar_t* text, int x) {
        t.items.push_back(
            {id, std::wstring(host::kButtonClass), text, At(x, 149, 50, 17), kTabStop});
    };
    button(ids::kUpdate, L"更新", 17);
    button(ids::kWriteRow, L"属性変更", 101);
    button(ids::kWriteAll, L"属性一括変更", 164);
    button(ids::kPlaceTable, L"桝リスト配置", 455);
    return t;
}

}  // namespace kxmsl
