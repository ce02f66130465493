#include "AddIn/KXSetMlevel/dialog/mlevel_template.h"

#include "host/ui/button.h"
#include "host/ui/combo_box.h"
#include "host/ui/controls.h"
#include "host/ui/edit_box.h"
#include "host/ui/messages.h"

#include <string>

namespace kxmlevel {

namespace {

namespace mid = mlevel_ids;

struct Control {
    int id;
    std::wstring_view windowClass;
    const wchar_t* text;
    int x, y, w, h;
    unsigned style;
};

}  // namespace

host::DialogTemplate MlevelTemplate()
{
    using namespace host::style;
    constexpr unsigned kCombo = kComboDropDown | kTabStop;
    constexpr unsigned kPush = kTabStop;
    const Control controls[] = {
        {-1, host::kStaticClass, L"Ａ　ＧＬ：", 16, 21, 25, 9, 0},
        {mid::kListA, host::kComboBoxClass, L"", 41, 18, 34, 46, kCombo},
        {mid::kPointA, host::kButtonClass, L"A点指示", 81, 17, 33, 14, kPush},
        {-1, host::kStaticClass, L"Ｂ　ＧＬ：", 16, 37, 25, 9, 0},
        {mid::kListB, host::kComboBoxClass, L"", 41, 34, 34, 44, kCombo},
        {mid::kPointB, host::kButtonClass, L"B点指示", 81, 33, 33, 14, kPush},
        {-1, host::kStaticClass, L"Ｃ　ＧＬ：", 16, 53, 25, 9, 0},
        {mid::kListC, host::kComboBoxClass, L"", 41, 50, 34, 48, kCombo},
        {mid::kPointC, host::kButtonClass, L"C点指示", 81, 49, 33, 14, kPush},
        {mid::kThreePoints, host::kButtonClass, L"３点指示", 78, 66, 38, 14, kPush},
        {-1, host::kStaticClass, L"Ｐ　ＧＬ：", 16, 88, 25, 9, 0},
        {mid::kPitLevel, host::kEditClass, L"", 41, 85, 32, 14,
         kBorder | kTabStop | kEditAutoHScroll},
        {mid::kCalculate, host::kButtonClass, L"計算実行", 78, 84, 38, 15, kPush},
        {host::kIdOk, host::kButtonClass, L"ﾚﾍﾞﾙ設定", 7, 111, 50, 14, kPush | kButtonDefaultPush},
        {host::kIdCancel, host::kButtonClass, L"ｷｬﾝｾﾙ", 73, 111, 50, 14, kPush},
        // After the controls it frames, so that it does not paint over them.
        {-1, host::kButtonClass, L"桝ﾚﾍﾞﾙ計算", 7, 4, 117, 102, kButtonGroupBox},
    };
    host::DialogTemplate t{.id = mid::kResource,
                           .caption = L"桝深さ検討ツール",
                           .fontFace = L"ＭＳ Ｐゴシック",
                           .fontPt = 9,
                           .style = kPopup | kCaption | kSysMenu,
                           .rectDlu = {0, 0, 131, 129}};
    for (const Control& c : controls)
        t.items.push_back(
            {c.id, std::wstring(c.windowClass), c.text, {c.x, c.y, c.x + c.w, c.y + c.h}, c.style});
    return t;
}

}  // namespace kxmlevel
