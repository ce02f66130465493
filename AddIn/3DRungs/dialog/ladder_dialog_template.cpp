/*
 * Builds the ladder dialog's template in memory, item by item, in dialog units. The order in which
 * items are appended matters twice: it sets which control shows on top where they overlap, and the
 * order in which Tab visits them. The value boxes are placed around the drawing of the sketch, so
 * their positions and the sketch's coordinates have to change together.
 */
#include "AddIn/3DRungs/dialog/ladder_dialog_template.h"

#include "host/ui/button.h"
#include "host/ui/combo_box.h"
#include "host/ui/controls.h"
#include "host/ui/edit_box.h"
#include "host/ui/label.h"

namespace rungs {

namespace {

using namespace host::style;
namespace lids = ladder_ids;

// A drop list allows only listed entries, which suits kinds and members taken from catalogues.
constexpr unsigned kLadderDropList = kComboDropList | kTabStop | kVScroll;
// This style has a text part, which lets a count beyond the listed ones be typed; OnCountLeft
// reads that text when the combo loses the focus.
constexpr unsigned kLadderDropDown = kComboDropDown | kTabStop | kVScroll;
constexpr unsigned kLadderEdit = kTabStop | kBorder | kEditAutoHScroll;
// For labels and group boxes, which are never looked up by id and can therefore share one.
constexpr int kLadderNoId = -1;

// Turns a corner and a size into the left, top, right and bottom that the template stores: (16,
// 92, 36, 13) becomes (16, 92, 52, 105).
host::RectPx LadderAt(int x, int y, int w, int h)
{
    return {x, y, x + w, y + h};
}

void AddLadderItem(host::DialogTemplate& t, int id, std::wstring_view className,
                   const wchar_t* text, host::RectPx rect, unsigned style = 0)
{
    t.items.push_back({id, std::wstring(className), text, rect, style});
}

}  // namespace

host::DialogTemplate LadderDialogTemplate()
{
    // Font face and size decide how many pixels a dialog unit covers. The sketch converts with
    // fixed factors of 1.5 across and 2 down, so another font would shift its lines away from the
    // boxes.
    host::DialogTemplate t{.id = lids::kResource,
                           .caption = L"梯子",
                           .fontFace = L"MS Shell Dlg",
                           .fontPt = 8,
                           .style = kPopup | kCaption | kSysMenu,
                           .rectDlu = {0, 0, 349, 314}};
    const std::wstring_view label = host::kStaticClass, button = host::kButtonClass;
    const std::wstring_view combo = host::kComboBoxClass, edit = host::kEditClass;
    const struct {
        const wchar_t* text;
        int kind, member, y;
    } rows[] = {{L"側面鋼材", lids::kSideKind, lids::kSideMember, 16},
                {L"支持鋼材", lids::kSupportKind, lids::kSupportMember, 32},
                {L"カゴ材（柱）", lids::kCageKind, lids::kCageMember, 48}};
    // The label sits 2 units below its combos' top to line up with the text inside them. The combo
    // heights of 70 and 120 include the opened list, which is why they exceed the 16 units between
    // rows.
    for (const auto& row : rows) {
        AddLadderItem(t, kLadderNoId, label, row.text, LadderAt(16, row.y + 2, 56, 9));
        AddLadderItem(t, row.kind, combo, L"", LadderAt(76, row.y, 64, 70), kLadderDropList);
        AddLadderItem(t, row.member, combo, L"", LadderAt(146, row.y, 110, 120), kLadderDropList);
    }
    // Over the sketch: the front view's values on the left, the side view's on the right.
    AddLadderItem(t, lids::kTopSpacing, edit, L"", LadderAt(16, 92, 36, 13), kLadderEdit);
    AddLadderItem(t, lids::kRungCount, combo, L"", LadderAt(16, 138, 36, 90), kLadderDropDown);
    AddLadderItem(t, lids::kMiddleSpacing, edit, L"", LadderAt(16, 176, 36, 13), kLadderEdit);
    AddLadderItem(t, lids::kBottomSpacing, edit, L"", LadderAt(16, 226, 36, 13), kLadderEdit);
    AddLadderItem(t, lids::kLadderWidth, edit, L"", LadderAt(82, 258, 36, 13), kLadderEdit);
    // Has no caption, so its rectangle is just the box itself, placed beside the top width it
    // switches.
    AddLadderItem(t, lids::kDrawTop, button, L"", LadderAt(196, 78, 10, 10),
                  kButtonAutoCheckBox | kTabStop);
    AddLadderItem(t, lids::kTopWidth, edit, L"", LadderAt(234, 76, 36, 13), kLadderEdit);
    AddLadderItem(t, lids::kTopHeight, edit, L"", LadderAt(292, 96, 36, 13), kLadderEdit);
    AddLadderItem(t, lids::kDrawCage, button, L"カゴ", LadderAt(196, 120, 34, 10),
                  kButtonAutoCheckBox | kTabStop);
    AddLadderItem(t, lids::kCageCount, combo, L"", LadderAt(234, 118, 30, 80), kLadderDropDown);
    AddLadderItem(t, lids::kCageSpacing, edit, L"", LadderAt(160, 146, 36, 13), kLadderEdit);
    AddLadderItem(t, lids::kCageHeight, edit, L"", LadderAt(160, 176, 36, 13), kLadderEdit);
    AddLadderItem(t, lids::kDrawPlates, button, L"プレート", LadderAt(252, 154, 50, 10),
                  kButtonAutoCheckBox | kTabStop);
    AddLadderItem(t, lids::kPlateCount, combo, L"", LadderAt(302, 152, 30, 80), kLadderDropDown);
    AddLadderItem(t, lids::kPlateSpacing, edit, L"", LadderAt(292, 176, 36, 13), kLadderEdit);
    AddLadderItem(t, lids::kPlateHeight, edit, L"", LadderAt(292, 206, 36, 13), kLadderEdit);
    const struct {
        const wchar_t* text;
        int id, x;
    } plate[] = {{L"Ｗ：", lids::kPlateW, 206}, {L"Ｈ：", lids::kPlateH, 248},
                 {L"Ｄ：", lids::kPlateD, 290}};
    // Label and edit form a pair 40 units wide: for Ｗ the label starts at 206 and the edit spans
    // 218 to 246, just short of the next label at 248.
    for (const auto& p : plate) {
        AddLadderItem(t, kLadderNoId, label, p.text, LadderAt(p.x, 252, 12, 9));
        AddLadderItem(t, p.id, edit, L"", LadderAt(p.x + 12, 250, 28, 13), kLadderEdit);
    }
    // Controls made earlier show above those made later: the group boxes and the sketch frame
    // come after the controls placed on them.
    AddLadderItem(t, kLadderNoId, button, L"プレート詳細", LadderAt(200, 238, 134, 32),
                  kButtonGroupBox);
    AddLadderItem(t, kLadderNoId, button, L"梯子", LadderAt(7, 4, 335, 62), kButtonGroupBox);
    // The corner (7, 70) is also the origin that SketchAt subtracts; moving the frame without
    // changing it there would displace the whole drawing.
    AddLadderItem(t, lids::kSketchFrame, label, L"", LadderAt(7, 70, 335, 209), kLabelSunken);
    // The hidden default button: Enter reaches it and does nothing.
    AddLadderItem(t, host::kIdOk, button, L"OK", LadderAt(12, 292, 20, 14), kButtonDefaultPush);
    // A plain button and not the default one, so the placement starts only when this button itself
    // is pressed.
    AddLadderItem(t, lids::kPlace, button, L"配置", LadderAt(220, 292, 55, 14), kTabStop);
    AddLadderItem(t, host::kIdCancel, button, L"キャンセル", LadderAt(284, 292, 55, 14),
                  kTabStop);
    return t;
}

}  // namespace rungs
