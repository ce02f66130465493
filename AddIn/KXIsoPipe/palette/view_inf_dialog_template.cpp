// The palette's template: one row of groups, left to right the view direction, the fitting
// scale, the creation buttons, the dimension buttons and the edit buttons; the controls the
// settings add at initialisation go below the row.
#include "AddIn/KXIsoPipe/palette/palette_ids.h"
#include "AddIn/KXIsoPipe/palette/view_inf_dialog.h"

#include "host/ui/button.h"
#include "host/ui/combo_box.h"
#include "host/ui/edit_box.h"
#include "host/ui/messages.h"

namespace kxisopipe {

host::DialogTemplate ViewInfDialogTemplate()
{
    using namespace host::style;
    using namespace palette;
    const unsigned push = kButtonPush | kTabStop;
    const unsigned group = kButtonGroupBox;
    host::DialogTemplate t{.id = kTemplate,
                           .caption = L"配管ｱｲｿﾒ図",
                           .fontFace = L"ＭＳ Ｐゴシック",
                           .fontPt = 9,
                           .style = kPopup | kCaption | kSysMenu,
                           .rectDlu = {0, 0, 372, 58}};
    // Group boxes go last, below the controls they frame, so that they never paint over them.
    std::vector<host::DialogItem> groups;
    auto add = [&](int id, const wchar_t* cls, const wchar_t* text, int x, int y, int w, int h,
                   unsigned style) {
        (style == group ? groups : t.items).push_back({id, cls, text, {x, y, x + w, y + h}, style});
    };
    add(-1, L"Button", L"ﾋﾞｭｰ設定", 4, 2, 46, 52, group);
    add(kViewCombo, L"ComboBox", L"", 9, 14, 36, 100,
        kComboDropList | kComboOwnerDrawFixed | kVScroll | kTabStop);
    add(-1, L"Button", L"ｽｹｰﾙ", 54, 2, 50, 52, group);
    add(kScaleRadio, L"Button", L"等倍", 58, 12, 30, 10, kButtonAutoRadio | kGroup);
    add(kScaleEdit, L"Edit", L"", 58, 12, 30, 12, kBorder | kEditAutoHScroll);
    add(-1, L"Static", L"継手倍率", 59, 16, 40, 9, 0);
    add(kFittingScale, L"Edit", L"", 59, 30, 40, 12, kBorder | kTabStop | kEditAutoHScroll);
    add(kCreate, L"Button", L"作成", 108, 8, 48, 14, push);
    add(kPartsList, L"Button", L"部材表作成", 108, 26, 48, 14, push);
    add(kDimGroup, L"Button", L"寸法記入", 160, 2, 96, 52, group);
    add(kAutoDim, L"Button", L"一括", 165, 12, 28, 14, push);
    add(kSingleDim, L"Button", L"個別", 195, 12, 28, 14, push);
    add(kRotate, L"Button", L"回転", 225, 12, 28, 14, push);
    add(kDimConfig, L"Button", L"設定", 165, 32, 28, 14, push);
    add(kDimPosChange, L"Button", L"寸法位置変更", 196, 34, 58, 10, kButtonAutoCheckBox | kTabStop);
    add(-1, L"Button", L"編集", 260, 2, 108, 52, group);
    add(kSign45, L"Button", L"  ４５°", 265, 12, 32, 14, push);
    add(kReverse, L"Button", L"継手反転", 299, 12, 32, 14, push);
    add(kStretch, L"Button", L"ｽﾄﾚｯﾁ", 333, 12, 32, 14, push);
    add(kHide, L"Button", L"隠線", 265, 32, 32, 14, push);
    add(kRecover, L"Button", L"隠線回復", 299, 32, 32, 14, push);
    add(kNote, L"Button", L"注記", 333, 32, 32, 14, push);
    t.items.insert(t.items.end(), groups.begin(), groups.end());
    return t;
}

}  // namespace kxisopipe
