// The template of dialog 200 "画像出力" (266 x 119 dialog units, the drop-down lists 6 units
// wider so that the longest sample format name shows whole in the host's font).
#include "AddIn/KXPlotImage/ui/plot_image_dialog.h"

#include "host/ui/button.h"
#include "host/ui/combo_box.h"
#include "host/ui/messages.h"

namespace kxplot {

host::DialogTemplate PlotImageDialogTemplate()
{
    using namespace host::style;
    namespace ids = plot_dialog;
    host::DialogTemplate t{.id = ids::kResource,
                           .caption = L"画像出力",
                           .fontFace = L"MS Shell Dlg",
                           .fontPt = 8,
                           .style = kPopup | kCaption | kSysMenu,
                           .rectDlu = {0, 0, 272, 119}};
    auto add = [&t](int id, const wchar_t* cls, const wchar_t* text, int x, int y, int w, int h,
                    unsigned style) { t.items.push_back({id, cls, text, {x, y, x + w, y + h}, style}); };
    add(ids::kPickup, L"Button", L"PICK-UPｼｽﾃﾑへ部材情報出力", 15, 5, 130, 10,
        kButtonAutoCheckBox | kTabStop);
    add(ids::kDefaultSettings, L"Button", L"ﾃﾞﾌｫﾙﾄの印刷設定で出力", 15, 22, 110, 10,
        kButtonAutoCheckBox | kTabStop);
    add(ids::kFormatLabel, L"Static", L"ﾗｽﾀｰ形式", 20, 38, 40, 8, 0);
    add(ids::kFormat, L"ComboBox", L"", 62, 35, 192, 100, kComboDropList | kVScroll | kTabStop);
    add(ids::kPaperLabel, L"Static", L"用紙ｻｲｽﾞ", 20, 56, 40, 8, 0);
    add(ids::kPaper, L"ComboBox", L"", 62, 54, 192, 100, kComboDropList | kVScroll | kTabStop);
    add(ids::kStyleSwitch, L"Button", L"印刷ｽﾀｲﾙﾃｰﾌﾞﾙ", 21, 76, 74, 10,
        kButtonAutoCheckBox | kTabStop);
    add(ids::kStyle, L"ComboBox", L"", 99, 73, 155, 100, kComboDropList | kVScroll | kTabStop);
    add(host::kIdOk, L"Button", L"OK", 28, 102, 50, 14, kButtonDefaultPush | kTabStop);
    add(host::kIdCancel, L"Button", L"キャンセル", 197, 102, 50, 14, kTabStop);
    // The group box last, so that it lies beneath the controls inside it and the check box 204
    // on its top edge.
    add(-1, L"Button", L"", 7, 22, 258, 74, kButtonGroupBox);
    return t;
}

}  // namespace kxplot
