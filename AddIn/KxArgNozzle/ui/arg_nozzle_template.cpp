// The template of the nozzle list dialog 203 "ノズル一括配置" (dialog units, 480 by 230).
#include "AddIn/KxArgNozzle/ui/arg_nozzle_dlg.h"

#include "host/ui/button.h"
#include "host/ui/controls.h"
#include "host/ui/edit_box.h"
#include "host/ui/list_view.h"

namespace kxnozzle::dlg {

host::DialogTemplate ArgNozzleTemplate()
{
    using namespace host::style;
    return {.id = kTemplateId,
            .caption = L"ノズル一括配置",
            .style = kPopup | kCaption,
            .rectDlu = {0, 0, 480, 230},
            .items = {
                {0, L"Static", L"機器番号", {7, 9, 42, 18}},
                {kEquipmentNumber,
                 L"Edit",
                 L"",
                 {45, 7, 131, 19},
                 kEditAutoHScroll | kBorder | kTabStop},
                {kAddRow, L"Button", L"行追加", {389, 30, 426, 44}, kTabStop},
                {kDeleteRows, L"Button", L"行削除", {429, 30, 466, 44}, kTabStop},
                {kRows,
                 L"ListView",
                 L"",
                 {14, 47, 466, 198},
                 kListViewReport | kListViewShowSelAlways | kBorder | kTabStop},
                {kPlace, L"Button", L"配置", {362, 209, 412, 223}, kTabStop},
                {kHide, L"Button", L"ｷｬﾝｾﾙ", {415, 209, 465, 223}, kTabStop},
                // Last: the frame lies under the controls it holds.
                {0, L"Button", L"ノズル情報", {7, 24, 473, 204}, kButtonGroupBox},
            }};
}

}  // namespace kxnozzle::dlg
