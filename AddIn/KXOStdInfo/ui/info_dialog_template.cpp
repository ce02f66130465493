// The layout of dialog 1000 属性情報の確認・編集: the list of item lines, the fields of one line
// below it and the buttons.
#include "AddIn/KXOStdInfo/ui/dialog_items.h"
#include "AddIn/KXOStdInfo/ui/info_dialog.h"

#include "host/ui/button.h"
#include "host/ui/combo_box.h"
#include "host/ui/edit_box.h"
#include "host/ui/label.h"
#include "host/ui/list_view.h"
#include "host/ui/messages.h"

namespace kxostd {

host::DialogTemplate InfoDialogTemplate()
{
    using namespace host::style;
    namespace ids = info_ids;
    host::DialogTemplate t{.id = ids::kResource,
                           .caption = L"属性情報の確認・編集",
                           .fontFace = L"ＭＳ Ｐゴシック",
                           .fontPt = 9,
                           .style = kPopup | kCaption | kSysMenu,
                           .rectDlu = {0, 0, 530, 406}};
    const unsigned combo = kComboDropDown | kVScroll | kTabStop;
    const unsigned edit = kEditAutoHScroll | kBorder | kTabStop;
    const unsigned push = kButtonPush | kTabStop;
    const auto label = [](int id, const wchar_t* text, int x, int y, int w, int h) {
        return Item(id, L"Static", text, x, y, w, h, kLabelLeft);
    };
    t.items = {
        Item(ids::kList, L"ListView", L"", 13, 14, 504, 336,
             kListViewReport | kListViewShowSelAlways | kBorder | kTabStop),
        label(1011, L"記号", 18, 354, 15, 8),
        Item(ids::kSymbol, L"ComboBox", L"", 36, 351, 48, 122,
             kComboDropList | kVScroll | kTabStop),
        label(1012, L"工事項目", 87, 354, 28, 8),
        Item(ids::kWorkItem, L"ComboBox", L"", 117, 351, 71, 138, combo),
        label(1013, L"A材/別途", 190, 354, 30, 8),
        Item(ids::kAMaterial, L"ComboBox", L"", 223, 351, 36, 138, combo),
        label(1014, L"図記号", 261, 354, 22, 8),
        Item(ids::kDrawingSymbol, L"Edit", L"", 284, 351, 29, 14, edit),
        label(1015, L"部材", 316, 354, 15, 8),
        Item(ids::kMember, L"ComboBox", L"", 333, 351, 69, 138, combo),
        label(1023, L"備考", 405, 354, 15, 8),
        Item(ids::kRemark, L"ComboBox", L"", 421, 351, 91, 138, combo),
        // Two units wider than its neighbours: the full-width digit needs the room to show whole.
        label(1016, L"寸法１", 18, 369, 21, 8),
        Item(ids::kDimension1, L"ComboBox", L"", 39, 366, 38, 138, combo),
        Item(ids::kAfterDimension1, L"Edit", L"", 77, 366, 17, 14, edit),
        label(1017, L"寸法2", 97, 369, 18, 8),
        Item(ids::kDimension2, L"ComboBox", L"", 118, 366, 38, 138, combo),
        Item(ids::kAfterDimension2, L"Edit", L"", 156, 366, 17, 14, edit),
        label(1018, L"寸法3", 176, 369, 18, 8),
        Item(ids::kDimension3, L"ComboBox", L"", 196, 366, 38, 138, combo),
        Item(ids::kAfterDimension3, L"Edit", L"", 234, 366, 17, 14, edit),
        label(1019, L"材質", 255, 369, 15, 8),
        Item(ids::kMaterial, L"ComboBox", L"", 272, 366, 38, 138, combo),
        label(1020, L"仕様", 313, 369, 15, 8),
        Item(ids::kGrade, L"ComboBox", L"", 329, 366, 38, 138, combo),
        label(1021, L"数量", 371, 369, 15, 8),
        Item(ids::kQuantity, L"ComboBox", L"", 388, 366, 38, 138, combo),
        label(1022, L"呼称", 430, 369, 15, 8),
        Item(ids::kDesignation, L"ComboBox", L"", 446, 366, 38, 138, combo),
        Item(ids::kEdit, L"Button", L"編集", 18, 383, 50, 14, push),
        Item(ids::kAbove, L"Button", L"上へ", 71, 385, 27, 10,
             kButtonAutoRadio | kGroup | kTabStop),
        Item(ids::kBelow, L"Button", L"下へ", 106, 385, 25, 10, kButtonAutoRadio),
        Item(ids::kAdd, L"Button", L"追加", 140, 383, 50, 14, push),
        Item(ids::kDelete, L"Button", L"削除", 194, 383, 50, 14, push),
        Item(ids::kUp, L"Button", L"↑", 248, 383, 12, 14, push),
        Item(ids::kDown, L"Button", L"↓", 264, 383, 12, 14, push),
        Item(ids::kBack, L"Button", L"戻る", 279, 383, 50, 14, push),
        Item(host::kIdOk, L"Button", L"登録", 401, 383, 50, 14, kButtonDefaultPush | kTabStop),
        Item(host::kIdCancel, L"Button", L"ｷｬﾝｾﾙ", 460, 383, 50, 14, push),
    };
    return t;
}

}  // namespace kxostd
