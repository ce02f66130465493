// The template of dialog 215 "エリア自動設定": the database list on top, eight rows of a room's
// tick and its kind beside the scroll bar, and the buttons below; widths leave every text whole
// in the host's font.
#include "AddIn/KxAinReport/area/auto_area_dialog.h"

#include "host/ui/button.h"
#include "host/ui/combo_box.h"
#include "host/ui/controls_ranges.h"
#include "host/ui/messages.h"

namespace kxreport {

host::DialogTemplate AutoAreaDialogTemplate()
{
    using namespace host::style;
    namespace ids = auto_area_dialog;
    host::DialogTemplate t{.id = ids::kResource,
                           .caption = L"エリア自動設定",
                           .fontFace = L"MS Shell Dlg",
                           .fontPt = 8,
                           .style = kPopup | kCaption | kSysMenu,
                           .rectDlu = {0, 0, 262, 206}};
    auto add = [&t](int id, const wchar_t* cls, const wchar_t* text, int x, int y, int w, int h,
                    unsigned style) {
        t.items.push_back({id, cls, text, {x, y, x + w, y + h}, style});
    };
    add(-1, L"Static", L"データベース", 7, 9, 48, 9, 0);
    add(ids::kDatabase, L"ComboBox", L"", 58, 7, 130, 100, kComboDropList | kVScroll | kTabStop);
    constexpr int kFirstRowY = 26;
    constexpr int kRowPitch = 16;
    for (int r = 0; r < 8; ++r) {
        const int y = kFirstRowY + r * kRowPitch;
        add(ids::kTicks[r], L"Button", L"", 7, y + 1, 120, 12, kButtonAutoCheckBox | kTabStop);
        add(ids::kKinds[r], L"ComboBox", L"", 131, y, 106, 100,
            kComboDropList | kVScroll | kTabStop);
    }
    add(ids::kScroll, L"ScrollBar", L"", 242, kFirstRowY, 12, 8 * kRowPitch - 4,
        kScrollBarVertical);
    add(ids::kSelectAll, L"Button", L"全選択", 7, 162, 58, 14, kTabStop);
    add(ids::kSelectNone, L"Button", L"選択解除", 69, 162, 58, 14, kTabStop);
    add(ids::kSave, L"Button", L"保存", 196, 162, 58, 14, kTabStop);
    add(ids::kPickRooms, L"Button", L"個別設定", 7, 182, 58, 14, kTabStop);
    add(ids::kAllRooms, L"Button", L"自動設定", 69, 182, 58, 14, kTabStop);
    add(ids::kRun, L"Button", L"実行", 196, 182, 58, 14, kTabStop);
    // The closing button, hidden when the dialog opens: Escape and the close box reach it.
    add(host::kIdCancel, L"Button", L"ｷｬﾝｾﾙ", 131, 182, 58, 14, 0);
    return t;
}

}  // namespace kxreport
