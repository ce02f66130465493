#include "AddIn/KxSupport/ui/support_dialog_template.h"

#include "host/ui/button.h"
#include "host/ui/combo_box.h"
#include "host/ui/controls.h"
#include "host/ui/edit_box.h"
#include "host/ui/messages.h"

#include <string>

namespace kxsupport {

namespace {

using namespace host::style;
namespace ids = dialog_ids;

constexpr int kNoId = -1;
constexpr unsigned kList = kTabStop | kVScroll;
constexpr unsigned kField = kEditAutoHScroll | kBorder | kTabStop;

// The rows' tops in dialog units, first row first.
constexpr int kParameterFieldTops[] = {67, 83, 99, 115, 131, 147, 163, 179, 195, 211, 226, 242};
constexpr int kParameterLabelTops[] = {70, 85, 102, 118, 133, 149, 165, 181, 198, 213, 229, 245};
constexpr int kMemberFieldTops[] = {99, 115, 131, 147, 163, 178, 194, 210};
constexpr int kMemberLabelTops[] = {102, 118, 133, 149, 165, 181, 197, 213};

// Positions are given as left, top, width and height, as the layout was drawn.
void Add(host::DialogTemplate& t, int id, std::wstring_view className, std::wstring text,
         int left, int top, int width, int height, unsigned style = 0)
{
    t.items.push_back({id, std::wstring(className), std::move(text),
                       {left, top, left + width, top + height}, style});
}

}  // namespace

host::DialogTemplate SupportDialogTemplate()
{
    host::DialogTemplate t{.id = ids::kResource,
                           .caption = L"可変部材",
                           .fontFace = L"MS Shell Dlg",
                           .fontPt = 8,
                           .style = kPopup | kCaption | kSysMenu,
                           .rectDlu = {0, 0, 297, 297}};
    // The labels of the first three rows are as wide as their texts take in the host's CJK
    // face; the lists beside them start after them and end where the layout has them end.
    Add(t, ids::kTypeLabel, host::kStaticClass, L"タ　 　イ　  プ：", 7, 7, 60, 8);
    Add(t, ids::kType, host::kComboBoxClass, L"", 68, 3, 128, 95, kComboDropList | kList);
    Add(t, kNoId, host::kStaticClass, L"型　　　　　番：", 7, 23, 60, 8);
    Add(t, ids::kModel, host::kComboBoxClass, L"", 68, 21, 128, 95, kComboDropList | kList);
    Add(t, ids::kDataSheet, host::kButtonClass, L"PDF表示", 213, 21, 50, 14, kTabStop);
    Add(t, kNoId, host::kStaticClass, L"サポート番号：", 7, 40, 60, 8);
    Add(t, ids::kNumber, host::kComboBoxClass, L"", 68, 39, 128, 95, kComboDropDown | kList);
    Add(t, ids::kNonStandard, host::kButtonClass, L"非標準", 215, 42, 40, 10,
        kButtonAutoCheckBox | kTabStop);
    for (size_t row = 0; row < ids::kParameterRows; ++row) {
        const int labelWidth = row >= 9 ? 38 : 34;
        Add(t, ids::kParameterLabels[row], host::kStaticClass,
            L"パラメータ" + std::to_wstring(row + 1), 14, kParameterLabelTops[row], labelWidth, 8);
        Add(t, ids::kParameterFields[row], host::kEditClass, L"", 67, kParameterFieldTops[row], 69,
            14, kField);
    }
    Add(t, 1025, host::kStaticClass, L"タイプ：", 159, 69, 32, 8);
    Add(t, ids::kMemberSet, host::kComboBoxClass, L"", 192, 67, 91, 106, kComboDropList | kList);
    for (size_t row = 0; row < ids::kMemberRows; ++row) {
        // 32 wide, not 39: the label would otherwise reach under its field at 192.
        Add(t, ids::kMemberLabels[row], host::kStaticClass, L"部材" + std::to_wstring(row + 1),
            159, kMemberLabelTops[row], 32, 8);
        Add(t, ids::kMemberFields[row], host::kEditClass, L"", 192, kMemberFieldTops[row], 91, 14,
            kField);
    }
    Add(t, ids::kLevelLabel, host::kStaticClass, L"作成レベル：", 16, 278, 48, 8);
    Add(t, ids::kLevel, host::kEditClass, L"", 68, 276, 69, 14, kField | kEditNumber);
    Add(t, ids::kDraw, host::kButtonClass, L"作図", 155, 276, 50, 14, kTabStop);
    Add(t, ids::kEnd, host::kButtonClass, L"終了", 240, 276, 50, 14, kTabStop);
    // The group boxes come last, lowest in the order the controls are drawn, so that the box they
    // fill does not cover the rows inside them.
    Add(t, 1003, host::kButtonClass, L"パラメータ", 7, 57, 137, 205, kButtonGroupBox);
    Add(t, 1024, host::kButtonClass, L"使用部材", 153, 57, 137, 205, kButtonGroupBox);
    return t;
}

}  // namespace kxsupport
