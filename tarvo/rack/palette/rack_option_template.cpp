// Template 11101: the cable-rack options in a frame: the slope buttons and the angle, the beam
// change, the equipment riser, the small height-difference switch and OK. Positions in dialog
// units.
#include "tarvo/rack/palette/rack_option_dialog.h"

#include "host/ui/button.h"
#include "host/ui/combo_box.h"
#include "host/ui/edit_box.h"
#include "host/ui/label.h"
#include "host/ui/messages.h"

namespace tarvo::rack {

host::DialogTemplate CrackOptionTemplate()
{
    using namespace host::style;
    using namespace crack_option;
    const unsigned push = kTabStop;
    host::DialogTemplate t;
    t.id = kTemplateId;
    t.caption = L"ｵﾌﾟｼｮﾝ";
    t.style = kPopup | kCaption | kSysMenu;
    t.rectDlu = {0, 0, 170, 96};
    t.items = {
        {kUpButton, L"Button", L"UP", {11, 14, 35, 28}, push},
        {kDownButton, L"Button", L"DW", {37, 14, 61, 28}, push},
        {kAngleList, L"ComboBox", L"", {64, 15, 100, 120}, kComboDropDown | kVScroll | kTabStop},
        {kGirderButton, L"Button", L"置", {104, 14, 124, 28}, push},
        {-1, L"Static", L"機器竪管", {11, 36, 50, 46}},
        {kRiserList, L"ComboBox", L"", {52, 34, 100, 100},
         kComboDropList | kVScroll | kTabStop},
        {kSmallHeightCheck, L"Button", L"小幅高さ違い対応", {11, 52, 120, 62},
         kButtonAutoCheckBox | kTabStop},
        {host::kIdOk, L"Button", L"OK", {110, 74, 160, 88}, kButtonDefaultPush | kTabStop},
        {host::kIdCancel, L"Button", L"キャンセル", {110, 74, 160, 88}, push},
        {kHiddenEdit, L"Edit", L"", {11, 74, 40, 86}, kBorder},
        // The frame last: lowest in the order, so that the controls inside stay above it.
        {-1, L"Button", L"ｹｰﾌﾞﾙﾗｯｸｵﾌﾟｼｮﾝ", {5, 3, 165, 70}, kButtonGroupBox},
    };
    return t;
}

}  // namespace tarvo::rack
