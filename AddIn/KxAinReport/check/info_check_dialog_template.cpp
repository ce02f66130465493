// The template of dialog 201 "部品・情報確認": the parts-check group above the information-check
// group, whose third row (SW, 風量) is shown only where the settings ask for it.
#include "AddIn/KxAinReport/check/info_check_dialog.h"

#include "host/ui/button.h"
#include "host/ui/controls.h"
#include "host/ui/edit_box.h"
#include "host/ui/messages.h"

namespace kxreport {

host::DialogTemplate InfoCheckDialogTemplate()
{
    using namespace host::style;
    namespace ids = info_check_dialog;
    const std::wstring button(host::kButtonClass);
    const std::wstring label(host::kStaticClass);
    constexpr unsigned kPush = kVisible | kTabStop;
    constexpr unsigned kCheck = kVisible | kTabStop | kButtonAutoCheckBox;
    host::DialogTemplate t{.id = ids::kResource,
                           .caption = L"部品・情報確認",
                           .fontFace = L"MS Shell Dlg",
                           .fontPt = 8,
                           .style = kPopup | kCaption | kSysMenu | kDialogFrame,
                           .rectDlu = {0, 0, 200, 121}};
    t.items = {
        {ids::kRunParts, button, L"実行", {12, 12, 62, 26}, kPush},
        {ids::kRemoveParts, button, L"削除", {66, 12, 116, 26}, kPush},
        {-1, label, L"確認色", {128, 15, 156, 24}, kVisible},
        {ids::kColour, button, L"", {158, 12, 176, 25}, kPush | kButtonOwnerDraw},
        {ids::kSize, button, L"サイズ", {12, 43, 66, 53}, kCheck},
        {ids::kSection, button, L"設置区分", {70, 43, 128, 53}, kCheck},
        {ids::kWorkItem, button, L"工事項目", {132, 43, 190, 53}, kCheck},
        {ids::kQuantity, button, L"数量", {12, 56, 66, 66}, kCheck},
        {ids::kHeight, button, L"取付高さ", {70, 56, 128, 66}, kCheck},
        {ids::kMaterial, button, L"材質", {132, 56, 190, 66}, kCheck},
        {ids::kSwitch, button, L"SW", {12, 69, 66, 79}, kTabStop | kButtonAutoCheckBox},
        {ids::kAirVolume, button, L"風量", {70, 69, 128, 79}, kTabStop | kButtonAutoCheckBox},
        {ids::kTextSizeLabel, label, L"文字サイズ", {12, 84, 56, 93}, kVisible},
        {ids::kTextSize, std::wstring(host::kEditClass), L"", {58, 82, 92, 94},
         kVisible | kTabStop | kBorder | kEditAutoHScroll},
        {ids::kMillimetreLabel, label, L"ｍｍ", {95, 84, 115, 93}, kVisible},
        {ids::kRunInfo, button, L"実行", {12, 98, 62, 112}, kPush},
        {ids::kRemoveInfo, button, L"削除", {66, 98, 116, 112}, kPush},
        // The group boxes last, drawn under the controls they frame.
        {-1, button, L"部品確認", {5, 3, 195, 29}, kVisible | kButtonGroupBox},
        {ids::kInfoGroup, button, L"情報確認", {5, 32, 195, 116}, kVisible | kButtonGroupBox},
    };
    return t;
}

}  // namespace kxreport
