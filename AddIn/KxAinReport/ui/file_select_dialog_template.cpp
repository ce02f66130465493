// The template of dialog 209 "ファイル出力": the code set, the three output classes with
// serial numbers and material division, the separator, the quantity unit with its decimals,
// 出力 and ｷｬﾝｾﾙ. It is wider than its first form, so that the host's fonts show every text whole.
#include "AddIn/KxAinReport/ui/file_select_dialog.h"

#include "host/ui/button.h"
#include "host/ui/combo_box.h"
#include "host/ui/controls.h"
#include "host/ui/messages.h"

namespace kxreport {

host::DialogTemplate FileSelectDialogTemplate()
{
    using namespace host::style;
    namespace ids = file_select_dialog;
    const std::wstring button(host::kButtonClass);
    const std::wstring label(host::kStaticClass);
    const std::wstring combo(host::kComboBoxClass);
    constexpr unsigned kList = kVisible | kTabStop | kVScroll | kComboDropList;
    constexpr unsigned kRadio = kVisible | kTabStop | kButtonAutoRadio;
    constexpr unsigned kGroupBox = kVisible | kButtonGroupBox;
    // Rectangles are left, top, right, bottom in dialog units.
    const auto at = [](int x, int y, int w, int h) { return host::RectPx{x, y, x + w, y + h}; };
    host::DialogTemplate t{.id = ids::kResource,
                           .caption = L"ファイル出力",
                           .fontFace = L"ＭＳ Ｐゴシック",
                           .fontPt = 9,
                           .style = kPopup | kCaption | kSysMenu | kDialogFrame,
                           .rectDlu = at(0, 0, 187, 209)};
    t.items = {
        {ids::kCodeSet, combo, L"", at(11, 7, 91, 88), kList},
        {ids::kTakeOffList, button, L"拾い", at(11, 35, 24, 9), kRadio | kGroup},
        {-1, label, L"通し番号", at(69, 35, 28, 9), kVisible},
        {ids::kSerialNumbers, combo, L"", at(101, 32, 53, 35), kList},
        {ids::kAggregate, button, L"集計", at(11, 55, 24, 9), kRadio},
        {ids::kCodeOutput, button, L"CI-NETコード", at(11, 76, 57, 8), kRadio},
        {ids::kMaterialLabel, label, L"出力区分", at(69, 76, 28, 9), kVisible},
        {ids::kMaterialDivision, combo, L"", at(103, 73, 55, 48), kList},
        {-1, label, L"区切り記号", at(69, 94, 35, 10), kVisible},
        {ids::kComma, button, L"カンマ", at(106, 93, 56, 10), kRadio | kGroup},
        {ids::kVerticalBar, button, L"パイプライン", at(106, 108, 56, 10), kRadio},
        {ids::kTab, button, L"タブ", at(106, 123, 56, 10), kRadio},
        {-1, label, L"数量単位", at(8, 150, 30, 8), kVisible},
        {ids::kMetres, button, L"m（メートル）", at(46, 150, 58, 8), kRadio | kGroup},
        {ids::kMillimetres, button, L"mm（ミリメートル）", at(104, 150, 78, 8), kRadio},
        {ids::kDecimalsLabel, label, L"小数点桁数", at(8, 165, 36, 8), kVisible | kGroup},
        {ids::kDecimals, combo, L"", at(46, 161, 34, 48), kList | kComboSort},
        {host::kIdOk, button, L"出力", at(31, 185, 50, 18),
         kVisible | kTabStop | kButtonDefaultPush | kGroup},
        {host::kIdCancel, button, L"ｷｬﾝｾﾙ", at(105, 185, 50, 18), kVisible | kTabStop},
        // The frames come last, so that the controls they frame are drawn over them.
        {-1, button, L"", at(4, 24, 180, 25), kGroupBox},
        {-1, button, L"", at(4, 44, 180, 25), kGroupBox},
        {-1, button, L"", at(4, 64, 180, 75), kGroupBox},
        {-1, button, L"", at(4, 140, 180, 39), kGroupBox},
    };
    return t;
}

}  // namespace kxreport
