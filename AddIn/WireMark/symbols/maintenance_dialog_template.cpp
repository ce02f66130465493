// The template of the symbol maintenance dialog 230 "条数記号メンテナンス".
#include "AddIn/WireMark/symbols/maintenance_dialog.h"

#include "host/ui/button.h"
#include "host/ui/combo_box.h"
#include "host/ui/list_view.h"

namespace wiremark::maintenance {

host::DialogTemplate MaintenanceDialogTemplate()
{
    using namespace host::style;
    constexpr unsigned kDropList = kComboDropList | kVScroll | kTabStop;
    return {
        .id = kResource,
        .caption = L"条数記号メンテナンス",
        .style = kPopup | kCaption | kSysMenu,
        .rectDlu = {0, 0, 446, 295},
        .items = {
            {kRows,
             L"ListView",
             L"",
             {7, 7, 200, 248},
             kListViewReport | kListViewShowSelAlways | kBorder | kTabStop},
            {kPreviews,
             L"ListView",
             L"",
             {206, 7, 439, 248},
             kListViewIcon | kListViewShowSelAlways | kBorder | kTabStop},
            {kUp, L"Button", L"↑", {13, 265, 38, 281}, kTabStop},
            {kDown, L"Button", L"↓", {40, 265, 65, 281}, kTabStop},
            {0, L"Static", L"全て", {80, 268, 96, 278}},
            {kAllState, L"ComboBox", L"", {97, 265, 147, 320}, kDropList},
            {0, L"Static", L"に", {149, 268, 157, 278}},
            {kApplyToAll, L"Button", L"変更", {158, 265, 196, 281}, kTabStop},
            {0, L"Static", L"選択を", {202, 268, 224, 278}},
            {kSelectedState, L"ComboBox", L"", {225, 265, 275, 320}, kDropList},
            {0, L"Static", L"に", {277, 268, 285, 278}},
            {kApplyToSelected, L"Button", L"変更", {286, 265, 324, 281}, kTabStop},
            {kRemove, L"Button", L"削除", {336, 265, 366, 281}, kTabStop},
            {host::kIdOk, L"Button", L"保存", {372, 265, 404, 281}, kTabStop | kButtonDefaultPush},
            {host::kIdCancel, L"Button", L"終了", {407, 265, 439, 281}, kTabStop},
            // The group boxes last: they lie under the controls they frame.
            {0, L"Button", L"移動", {7, 252, 70, 288}, kButtonGroupBox},
            {0, L"Button", L"一括設定", {75, 252, 330, 288}, kButtonGroupBox},
        }};
}

}  // namespace wiremark::maintenance
