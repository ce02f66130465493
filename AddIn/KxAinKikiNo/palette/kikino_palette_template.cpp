/*
 * Describes the palette's dialog in code: caption, font, size and the controls with their ids,
 * which CAinKikiNo later uses to find them. The shape combo is absent here, because the palette
 * creates it itself in OnInit.
 */
#include "AddIn/KxAinKikiNo/palette/kikino_palette.h"

#include "host/ui/button.h"
#include "host/ui/combo_box.h"
#include "host/ui/edit_box.h"
#include "host/ui/label.h"
#include "host/ui/messages.h"

namespace kikino {

host::DialogTemplate KikiNoPaletteTemplate()
{
    using namespace host::style;
    namespace ids = palette_ids;
    host::DialogTemplate t{.id = ids::kResource,
                           .caption = L"機器番号設定",
                           .fontFace = L"ＭＳ Ｐゴシック",
                           .fontPt = 9,
                           .style = kPopup | kCaption | kSysMenu | kDialogFrame,
                           .rectDlu = {0, 0, 195, 99}};
    // Takes position and size and stores the corners: 電気 at 43, 6 with 30 by 10 becomes {43, 6,
    // 73, 16}. Labels use id -1, as nothing looks them up.
    auto add = [&t](int id, const wchar_t* cls, const wchar_t* text, int x, int y, int w, int h,
                    unsigned style) {
        t.items.push_back({id, cls, text, {x, y, x + w, y + h}, style});
    };
    add(-1, L"Static", L"分類", 7, 7, 15, 8, kLabelLeft);
    // The group style starts the radio group and the next button continues it. Their order gives
    // m_category its values 0 and 1, so keep them adjacent and in this order.
    add(ids::kElectrical, L"Button", L"電気", 43, 6, 30, 10, kButtonAutoRadio | kGroup | kTabStop);
    add(ids::kMechanical, L"Button", L"機械", 84, 6, 30, 10, kButtonAutoRadio);
    add(-1, L"Static", L"工事細目", 6, 23, 30, 10, kLabelLeft);
    // Its one item (換気設備工事) is put in by the palette, which replaces it from its table.
    add(ids::kWorkItem, L"ComboBox", L"", 38, 20, 107, 134, kComboDropList | kVScroll | kTabStop);
    add(-1, L"Static", L"記号", 6, 40, 15, 8, kLabelLeft);
    // As with the other combos, the height (123) covers the opened list, not just the closed
    // field.
    add(ids::kSymbol, L"ComboBox", L"", 24, 37, 51, 123, kComboDropDown | kVScroll | kTabStop);
    add(-1, L"Static", L"機器番号", 79, 40, 28, 8, kLabelLeft);
    add(ids::kNumber, L"ComboBox", L"", 110, 37, 35, 110, kComboDropDown | kVScroll | kTabStop);
    add(-1, L"Static", L"仕様", 6, 59, 15, 10, kLabelLeft);
    add(ids::kSpec, L"Edit", L"", 24, 56, 166, 14, kBorder | kEditAutoHScroll | kTabStop);
    add(ids::kListImport, L"Button", L"リスト入力", 6, 76, 40, 18, kTabStop);
    add(ids::kPlaceSymbol, L"Button", L"番号記入", 53, 76, 40, 18, kTabStop);
    add(ids::kReadItem, L"Button", L"情報取得", 101, 76, 40, 18, kTabStop);
    add(ids::kWriteItem, L"Button", L"情報設定", 149, 76, 40, 18, kTabStop);
    return t;
}

}  // namespace kikino
