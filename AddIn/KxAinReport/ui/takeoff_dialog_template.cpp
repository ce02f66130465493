// The template of dialog 205 "拾い確認": the seven filter combo boxes with 実行, the text size
// and 通し番号 with its 引出線 box, 属性編集, ファイル出力, the take-off list and its title line.
#include "AddIn/KxAinReport/ui/takeoff_dialog.h"

#include "host/ui/button.h"
#include "host/ui/combo_box.h"
#include "host/ui/controls.h"
#include "host/ui/label.h"
#include "host/ui/list_view.h"
#include "host/ui/messages.h"

namespace kxreport {

host::DialogTemplate TakeOffDialogTemplate()
{
    using namespace host::style;
    namespace ids = takeoff_dialog;
    const std::wstring button(host::kButtonClass);
    const std::wstring label(host::kStaticClass);
    const std::wstring combo(host::kComboBoxClass);
    const std::wstring list(host::kListViewClass);
    constexpr unsigned kFilter = kVisible | kTabStop | kVScroll | kComboDropList;
    constexpr unsigned kPush = kVisible | kTabStop;
    constexpr unsigned kGroup = kVisible | kButtonGroupBox;
    // Rectangles are left, top, right, bottom in dialog units.
    const auto at = [](int x, int y, int w, int h) { return host::RectPx{x, y, x + w, y + h}; };
    host::DialogTemplate t{.id = ids::kResource,
                           .caption = L"拾い確認",
                           .fontFace = L"ＭＳ Ｐゴシック",
                           .fontPt = 9,
                           .style = kPopup | kCaption,
                           .rectDlu = at(0, 0, 535, 359)};
    t.items = {
        {-1, label, L"工事項目1", at(8, 11, 40, 8), kVisible},
        {ids::kFilterLevel1, combo, L"", at(8, 23, 82, 65), kFilter},
        {-1, label, L"工事項目2", at(8, 41, 40, 8), kVisible},
        {ids::kFilterLevel2, combo, L"", at(8, 53, 82, 60), kFilter},
        {-1, label, L"工事項目3", at(8, 71, 40, 8), kVisible},
        {ids::kFilterLevel3, combo, L"", at(8, 83, 82, 60), kFilter},
        {-1, label, L"エリア", at(8, 101, 40, 8), kVisible},
        {ids::kFilterArea, combo, L"", at(8, 113, 82, 60), kFilter},
        {-1, label, L"工事細目", at(8, 131, 40, 8), kVisible},
        {ids::kFilterDetail, combo, L"", at(8, 143, 82, 60), kFilter},
        {-1, label, L"共通項目", at(8, 161, 40, 8), kVisible},
        {ids::kFilterCommon, combo, L"", at(8, 173, 82, 60), kFilter},
        {-1, label, L"積算名称", at(8, 191, 40, 8), kVisible},
        {ids::kFilterName, combo, L"", at(8, 203, 82, 60), kFilter},
        {ids::kExecute, button, L"実行", at(14, 223, 70, 15), kPush},
        {-1, button, L"", at(3, 0, 92, 245), kGroup},
        {-1, label, L"文字サイズ", at(8, 257, 35, 8), kVisible},
        {ids::kTextSize, combo, L"", at(47, 254, 43, 65),
         kVisible | kTabStop | kVScroll | kComboDropDown | kComboSort},
        {ids::kSerialNumbers, button, L"通し番号", at(14, 274, 42, 15), kPush},
        {ids::kLeaders, button, L"引出線", at(59, 279, 32, 10),
         kVisible | kTabStop | kButtonAutoCheckBox},
        {-1, button, L"", at(3, 246, 92, 49), kGroup},
        {ids::kAttributeEdit, button, L"属性編集", at(14, 305, 70, 15), kPush},
        {-1, button, L"", at(3, 295, 92, 30), kGroup},
        {ids::kFileOutput, button, L"ファイル出力", at(14, 335, 70, 15), kPush},
        {-1, button, L"", at(3, 326, 92, 29), kGroup},
        {ids::kList, list, L"", at(100, 3, 430, 337),
         kVisible | kTabStop | kBorder | kListViewReport | kListViewShowSelAlways},
        {ids::kTitle, label, L"", at(200, 345, 326, 10), kVisible | kLabelRight},
    };
    return t;
}

}  // namespace kxreport
