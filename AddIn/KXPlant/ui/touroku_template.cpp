// The template of the drawing registration dialog 102 "設備情報自動登録".
#include "AddIn/KXPlant/ui/touroku_dlg.h"
#include "AddIn/KXPlant/ui/touroku_texts.h"

#include "host/ui/button.h"
#include "host/ui/combo_box.h"
#include "host/ui/controls.h"
#include "host/ui/label.h"
#include "host/ui/list_view.h"

namespace kxplant::touroku {

host::DialogTemplate TourokuTemplate()
{
    using namespace host::style;
    constexpr unsigned kDropList = kComboDropList | kVScroll | kTabStop;
    return {.id = kTourokuResource,
            .caption = kTourokuCaption,
            .style = kPopup | host::style::kCaption | kSysMenu,
            .rectDlu = {0, 0, 450, 232},
            .items = {
                {0, L"Static", L"施設名：", {7, 8, 40, 18}},
                {kFacilityBox, L"ComboBox", L"", {42, 6, 200, 120}, kDropList},
                {kFileList,
                 L"ListView",
                 L"",
                 {12, 34, 262, 164},
                 kListViewReport | kListViewShowSelAlways | kBorder | kTabStop},
                {kAddFiles, L"Button", L"追加", {12, 169, 62, 183}, kTabStop | kButtonDefaultPush},
                {kRemoveSelected, L"Button", L"削除", {66, 169, 116, 183}, kTabStop},
                {kRemoveAll, L"Button", L"全て削除", {120, 169, 170, 183}, kTabStop},
                {kAllRows,
                 L"Button",
                 L"全て",
                 {12, 204, 40, 214},
                 kButtonAutoRadio | kTabStop | kGroup},
                {kSelectedRows, L"Button", L"選択", {42, 204, 72, 214}, kButtonAutoRadio},
                {kKindBox, L"ComboBox", L"", {76, 202, 156, 280}, kDropList | kComboSort},
                {0, L"Static", L"に", {159, 204, 168, 214}},
                {kApplyKind, L"Button", L"変更", {172, 201, 222, 215}, kTabStop},
                {kPreviewBox,
                 L"Button",
                 L"プレビュー",
                 {277, 8, 337, 18},
                 kButtonAutoCheckBox | kTabStop},
                {kPreviewArea, L"Static", L"", {277, 24, 443, 186}, kLabelOwnerDraw | kLabelSunken},
                {kProgressText, L"Static", L"", {283, 202, 388, 211}},
                {kProgressBar, std::wstring(host::kProgressBarClass), L"", {283, 212, 388, 219}},
                {kRegister, L"Button", L"登録", {398, 192, 443, 206}, kTabStop},
                // The group boxes last: they lie under the controls they frame.
                {0, L"Button", L"図面一覧", {7, 22, 267, 188}, kButtonGroupBox},
                {0, L"Button", L"図面種類を一括変更", {7, 192, 267, 222}, kButtonGroupBox},
                {0, L"Button", L"登録進行状況", {277, 192, 393, 222}, kButtonGroupBox},
            }};
}

}  // namespace kxplant::touroku
