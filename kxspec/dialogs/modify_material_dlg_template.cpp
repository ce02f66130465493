// The template of the material editor 205 "材質編集". The six boss-boundary controls lie over
// the buttons: the dialog hides them before it is first drawn and never shows them.
#include "kxspec/dialogs/modify_material_dlg.h"

#include "host/ui/combo_box.h"
#include "host/ui/list_view.h"
#include "host/ui/messages.h"

host::DialogTemplate ModifyMaterialDialogTemplate()
{
    using namespace host::style;
    namespace materialIds = kxspec::material_dialog;
    // Positions as x, y, width, height in dialog units.
    const auto at = [](int x, int y, int width, int height) {
        return host::RectPx{x, y, x + width, y + height};
    };
    host::DialogTemplate t{.id = materialIds::kResource,
                           .caption = L"材質編集",
                           .fontFace = L"MS Shell Dlg",
                           .fontPt = 8,
                           .style = kPopup | kCaption | kSysMenu,
                           .rectDlu = {0, 0, 493, 249}};
    t.items = {
        {materialIds::kList, L"ListView", L"", at(7, 7, 479, 188),
         kListViewReport | kListViewSingleSel | kListViewShowSelAlways | kBorder | kTabStop},
        {0, L"Static", L"カテゴリ", at(9, 200, 40, 8)},  // wider than 24: the whole word
        {materialIds::kCategory, L"ComboBox", L"", at(7, 209, 86, 14),
         kComboDropList | kVScroll | kTabStop},
        {0, L"Static", L"材質", at(98, 200, 24, 8)},
        {materialIds::kMaterial, L"ComboBox", L"", at(96, 209, 97, 12),
         kComboDropDown | kComboSort | kVScroll | kTabStop},
        {0, L"Static", L"KX要素", at(198, 200, 33, 8)},
        {materialIds::kElement, L"ComboBox", L"", at(196, 209, 262, 12),
         kComboDropDown | kComboSort | kVScroll | kTabStop},
        {materialIds::kBrowseElement, L"Button", L"・・・", at(460, 209, 26, 13), kTabStop},
        {materialIds::kBossCheck, L"Button", L"ボス境界口径有効", at(7, 231, 86, 11),
         kButtonAutoCheckBox},
        {materialIds::kBossSizeLabel, L"Static", L"ボス境界口径", at(98, 226, 50, 8)},
        {materialIds::kBossSize, L"ComboBox", L"", at(96, 230, 97, 14), kComboDropDown | kVScroll},
        {materialIds::kBossLabel, L"Static", L"ボス", at(198, 226, 23, 8)},
        {materialIds::kBoss, L"ComboBox", L"", at(196, 230, 262, 12),
         kComboDropDown | kComboSort | kVScroll},
        {materialIds::kBossBrowse, L"Button", L"・・・", at(460, 229, 26, 13)},
        {materialIds::kSetCurrent, L"Button", L"登録", at(7, 228, 50, 14), kTabStop},
        {materialIds::kAdd, L"Button", L"追加", at(60, 228, 50, 14), kTabStop},
        {materialIds::kModify, L"Button", L"編集", at(113, 228, 50, 14), kTabStop},
        {materialIds::kDelete, L"Button", L"削除", at(166, 228, 50, 14), kTabStop},
        {host::kIdCancel, L"Button", L"閉じる", at(436, 228, 50, 14), kTabStop},
    };
    return t;
}
