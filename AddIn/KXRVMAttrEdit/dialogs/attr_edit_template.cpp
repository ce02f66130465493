#include "AddIn/KXRVMAttrEdit/dialogs/attr_edit_template.h"

#include "host/ui/button.h"
#include "host/ui/combo_box.h"
#include "host/ui/controls_ranges.h"
#include "host/ui/edit_box.h"
#include "host/ui/label.h"
#include "host/ui/messages.h"

namespace kxattredit {

namespace {

namespace ids = edit_ids;
using namespace host::style;

constexpr unsigned kList = kComboDropList | kVScroll | kTabStop;
constexpr unsigned kEdit = kBorder | kEditAutoHScroll | kTabStop;
// The height a dropped-down list opens to.
constexpr int kDropHeight = 120;

void Add(host::DialogTemplate& t, int id, const wchar_t* className, const wchar_t* text, int x,
         int y, int width, int height, unsigned style)
{
    t.items.push_back({id, className, text, {x, y, x + width, y + height}, style});
}

void AddItemRows(host::DialogTemplate& t)
{
    for (int r = 0; r < ids::kRowCount; ++r) {
        const int y = 32 + 13 * r;
        Add(t, ids::kRowCheck + r, L"Button", L"", 20, y + 1, 15, 12,
            kButtonAutoCheckBox | kTabStop);
        Add(t, ids::kRowOrdinal + r, L"Static", L"", 35, y, 15, 12, kLabelLeft);
        Add(t, ids::kRowTitle + r, L"Static", L"", 56, y, 91, 12, kLabelLeft);
        Add(t, ids::kRowId + r, L"Static", L"", 155, y, 32, 12, kLabelLeft);
        Add(t, ids::kRowValueList + r, L"ComboBox", L"", 195, y, 106, kDropHeight, kList);
        Add(t, ids::kRowValueEdit + r, L"Edit", L"", 195, y, 106, 12, kEdit);
        Add(t, ids::kRowType + r, L"Edit", L"", 374, y, 17, 13, kEdit);
        Add(t, ids::kRowInput + r, L"Edit", L"", 312, y, 17, 13, kEdit);
        Add(t, ids::kRowNumber + r, L"Edit", L"", 327, y, 17, 13, kEdit);
        Add(t, ids::kRowDisplay + r, L"Edit", L"", 338, y, 17, 13, kEdit);
        Add(t, ids::kRowUnused + r, L"Edit", L"", 349, y, 17, 13, kEdit);
    }
}

void AddAddRow(host::DialogTemplate& t)
{
    Add(t, 156, L"Static", L"追加項目", 34, 231, 46, 9, kLabelLeft);
    Add(t, ids::kAddMode, L"Button", L"", 20, 243, 15, 12, kButtonAutoCheckBox | kTabStop);
    Add(t, ids::kAddBefore, L"Edit", L"", 35, 242, 16, 13, kEdit);
    Add(t, ids::kAddItem, L"ComboBox", L"", 55, 242, 132, kDropHeight, kList);
    Add(t, ids::kAddValueList, L"ComboBox", L"", 195, 242, 107, kDropHeight, kList);
    Add(t, ids::kAddValueEdit, L"Edit", L"", 195, 242, 101, 12, kEdit);
    Add(t, ids::kAddType, L"Edit", L"", 374, 242, 17, 13, kEdit);
    Add(t, ids::kAddInput, L"Edit", L"", 312, 242, 17, 13, kEdit);
    Add(t, ids::kAddNumber, L"Edit", L"", 327, 242, 17, 13, kEdit);
    Add(t, ids::kAddDisplay, L"Edit", L"", 339, 242, 17, 13, kEdit);
    Add(t, ids::kAddUnused, L"Edit", L"", 349, 242, 17, 13, kEdit);
}

}  // namespace

host::DialogTemplate AttrEditTemplate()
{
    host::DialogTemplate t{.id = ids::kResource,
                           .caption = L"属性編集",
                           .fontFace = L"MS Shell Dlg",
                           .fontPt = 8,
                           .style = kPopup | kCaption | kSysMenu | kDialogFrame,
                           .rectDlu = {0, 0, 395, 282}};
    Add(t, 155, L"Static", L"パターン名", 36, 12, 38, 11, kLabelLeft);
    Add(t, ids::kPatternList, L"ComboBox", L"", 76, 10, 142, kDropHeight, kList);
    Add(t, ids::kReadPattern, L"Button", L"読込", 228, 9, 46, 15, kTabStop);
    // Headings of the flag columns, and of the hidden type and number columns.
    Add(t, -1, L"Static", L"入力可", 310, 13, 26, 9, kLabelLeft);
    Add(t, -1, L"Static", L"ﾌﾗｸﾞ", 314, 23, 20, 9, kLabelLeft);
    Add(t, -1, L"Static", L"表示", 338, 13, 20, 9, kLabelLeft);
    Add(t, -1, L"Static", L"ﾌﾗｸﾞ", 339, 22, 20, 9, kLabelLeft);
    AddItemRows(t);
    Add(t, ids::kScrollBar, L"ScrollBar", L"", 365, 30, 12, 197, kScrollBarVertical);
    AddAddRow(t);
    Add(t, ids::kDeleteOrAdd, L"Button", L"項目削除", 19, 263, 65, 15, kTabStop);
    Add(t, ids::kMove, L"Button", L"項目移動", 92, 263, 65, 15, kTabStop);
    Add(t, ids::kRestore, L"Button", L"元に戻す", 166, 263, 65, 15, kTabStop);
    Add(t, host::kIdOk, L"Button", L"決定", 243, 263, 65, 15, kTabStop);
    Add(t, host::kIdCancel, L"Button", L"終了", 318, 263, 65, 15, kTabStop);
    return t;
}

}  // namespace kxattredit
