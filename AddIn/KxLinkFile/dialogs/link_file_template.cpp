/*
 * Builds the link dialog's template in memory, in dialog units. Both modes get the same controls
 * in the same places; the mode changes nothing here but the caption.
 */
#include "AddIn/KxLinkFile/dialogs/link_file_dialog.h"

#include "host/ui/button.h"
#include "host/ui/list_view.h"
#include "host/ui/messages.h"

namespace kxlinkfile {

host::DialogTemplate LinkFileDialogTemplate(LinkDialogMode mode)
{
    using namespace host::style;
    namespace dialogIds = link_dialog_ids;
    host::DialogTemplate t{
        .id = dialogIds::kResource,
        .caption = mode == LinkDialogMode::Reference ? L"リンク参照" : L"リンク定義",
        .fontFace = L"MS Shell Dlg",
        .fontPt = 8,
        .style = kPopup | kCaption | kSysMenu | kDialogFrame,
        .rectDlu = {0, 0, 237, 177}};
    auto add = [&t](int id, const wchar_t* cls, const wchar_t* text, int x, int y, int w, int h,
                    unsigned style) {
        // Callers give a position and a size, the item holds left, top, right and bottom: the list
        // at 7, 7 with 181 by 147 is stored as {7, 7, 188, 154}.
        t.items.push_back({id, cls, text, {x, y, x + w, y + h}, style});
    };
    add(dialogIds::kList, L"ListView", L"", 7, 7, 181, 147,
        kListViewReport | kListViewShowSelAlways | kBorder | kTabStop);
    add(dialogIds::kAdd, L"Button", L"追加", 191, 7, 39, 14, kTabStop);
    add(dialogIds::kDelete, L"Button", L"削除", 191, 24, 39, 14, kTabStop);
    add(dialogIds::kUp, L"Button", L"↑", 191, 41, 39, 14, kTabStop);
    add(dialogIds::kDown, L"Button", L"↓", 191, 58, 39, 14, kTabStop);
    add(dialogIds::kUpdate, L"Button", L"更新", 191, 75, 39, 14, kTabStop);
    // Takes the same rectangle as the open button added next, so if both were visible at once they
    // would cover each other.
    add(dialogIds::kRegister, L"Button", L"登録", 7, 159, 64, 14, kTabStop);
    add(dialogIds::kOpenFile, L"Button", L"ファイルを開く", 7, 159, 64, 14, kTabStop);
    add(dialogIds::kCloseDrawing, L"Button", L"現在の図面を閉じる", 76, 160, 86, 12,
        kButtonAutoCheckBox | kTabStop);
    add(dialogIds::kClose, L"Button", L"閉じる", 166, 159, 64, 14, kTabStop);
    return t;
}

}  // namespace kxlinkfile
