#include "AddIn/3DDeck/dialog/stage_dialog_template.h"

#include "host/ui/button.h"
#include "host/ui/combo_box.h"
#include "host/ui/controls.h"
#include "host/ui/edit_box.h"
#include "host/ui/label.h"
#include "host/ui/messages.h"

namespace deck {

namespace {

using namespace host::style;
namespace sids = stage_ids;

constexpr unsigned kStageDropList = kComboDropList | kTabStop | kVScroll;
constexpr unsigned kStageDropDown = kComboDropDown | kTabStop | kVScroll;
constexpr unsigned kStageEdit = kTabStop | kBorder | kEditAutoHScroll;
constexpr unsigned kStageFramedLabel = kLabelCenter | kBorder;
constexpr int kStageNoId = -1;

host::RectPx StageAt(int x, int y, int w, int h)
{
    return {x, y, x + w, y + h};
}

void Add(host::DialogTemplate& t, int id, std::wstring_view className, const wchar_t* text,
         host::RectPx rect, unsigned style = 0)
{
    t.items.push_back({id, std::wstring(className), text, rect, style});
}

}  // namespace

host::DialogTemplate StageDialogTemplate()
{
    host::DialogTemplate t{.id = sids::kResource,
                           .caption = L"ステージ作図",
                           .fontFace = L"MS Shell Dlg",
                           .fontPt = 8,
                           .style = kPopup | kCaption | kSysMenu,
                           .rectDlu = {0, 0, 359, 293}};
    const std::wstring_view label = host::kStaticClass, button = host::kButtonClass;
    const std::wstring_view combo = host::kComboBoxClass, edit = host::kEditClass;
    // The two labels are a little wider than the stage drawing's own layout: the host's font
    // needs the room to show them whole.
    Add(t, kStageNoId, label, L"ステージ段数", StageAt(14, 8, 45, 8));
    Add(t, sids::kLevels, combo, L"", StageAt(63, 6, 42, 65), kStageDropList);
    Add(t, sids::kDrawDeck, button, L"ステージ作図", StageAt(117, 7, 57, 11),
        kButtonAutoCheckBox | kTabStop);
    Add(t, sids::kThicknessLabel, label, L"ステージ厚", StageAt(178, 8, 38, 8));
    Add(t, sids::kThickness, edit, L"", StageAt(217, 5, 28, 14), kStageEdit);
    Add(t, sids::kThicknessUnit, label, L"mm", StageAt(249, 8, 14, 8));
    Add(t, sids::kDirection1, button, L"", StageAt(281, 10, 25, 22),
        kButtonAutoRadio | kButtonPushLike | kButtonIcon | kGroup | kTabStop);
    Add(t, sids::kDirection2, button, L"", StageAt(314, 10, 25, 22),
        kButtonAutoRadio | kButtonPushLike | kButtonIcon);
    Add(t, kStageNoId, label, L"柱鋼材", StageAt(14, 26, 24, 8));
    Add(t, sids::kColumnKind, combo, L"", StageAt(44, 24, 44, 56), kStageDropList);
    Add(t, sids::kColumnMember, combo, L"", StageAt(92, 24, 172, 233), kStageDropList);
    Add(t, kStageNoId, label, L"梁鋼材", StageAt(14, 44, 24, 8));
    Add(t, sids::kBeamKind, combo, L"", StageAt(44, 42, 44, 56), kStageDropList);
    Add(t, sids::kBeamMember, combo, L"", StageAt(92, 42, 172, 233), kStageDropList);
    Add(t, sids::kWebOutside, button, L"外側", StageAt(278, 47, 28, 8),
        kButtonAutoRadio | kGroup | kTabStop);
    Add(t, sids::kWebInside, button, L"内側", StageAt(314, 47, 28, 8), kButtonAutoRadio);
    Add(t, kStageNoId, label, L"中間柱数", StageAt(259, 72, 33, 9));
    Add(t, sids::kWidth, edit, L"", StageAt(223, 83, 36, 14), kStageEdit);
    Add(t, sids::kWidthMidColumns, combo, L"", StageAt(259, 83, 34, 77), kStageDropDown);
    Add(t, sids::kDepth, edit, L"", StageAt(312, 123, 33, 14), kStageEdit);
    Add(t, sids::kDepthMidColumns, combo, L"", StageAt(312, 137, 34, 73), kStageDropDown);
    Add(t, 121, label, L"基礎", StageAt(201, 176, 58, 13), kStageFramedLabel);
    Add(t, 122, label, L"プレート", StageAt(277, 176, 58, 13), kStageFramedLabel);
    const int rowY[3] = {194, 210, 226};
    const int editY[3] = {193, 209, 225};
    const wchar_t* titles[3] = {L"幅", L"奥行", L"厚"};
    for (int row = 0; row < 3; ++row) {
        Add(t, 123 + row, label, titles[row], StageAt(200, rowY[row], 21, 13), kStageFramedLabel);
        Add(t, sids::kFootingWidth + row, edit, L"", StageAt(225, editY[row], 35, 14), kStageEdit);
        Add(t, 126 + row, label, titles[row], StageAt(275, row == 2 ? 226 : editY[row], 21, 13),
            kStageFramedLabel);
        Add(t, sids::kPlateWidth + row, edit, L"", StageAt(301, editY[row], 35, 14), kStageEdit);
    }
    const int levelY[5] = {249, 229, 209, 190, 169};
    for (std::size_t level = 0; level < sids::kLevelHeights.size(); ++level)
        Add(t, sids::kLevelHeights[level], edit, L"", StageAt(25, levelY[level], 35, 14),
            kStageEdit);
    // Controls made earlier show above those made later: the group boxes and the sketch frame
    // come after the controls placed on them.
    Add(t, kStageNoId, button, L"柱鋼材作図方向", StageAt(270, 0, 80, 36), kButtonGroupBox);
    Add(t, kStageNoId, button, L"梁C形鋼のｳｪﾌﾞ向き", StageAt(270, 36, 80, 22), kButtonGroupBox);
    Add(t, sids::kSketchFrame, label, L"", StageAt(8, 60, 344, 213), kLabelSunken);
    // The hidden default button: Enter reaches it and does nothing.
    Add(t, host::kIdOk, button, L"OK", StageAt(12, 274, 20, 14), kButtonDefaultPush);
    Add(t, sids::kPlace, button, L"配置", StageAt(58, 276, 50, 14), kTabStop);
    Add(t, sids::kHandrail, button, L"手摺作図", StageAt(123, 276, 50, 14), kTabStop);
    Add(t, sids::kStairs, button, L"階段作図", StageAt(186, 276, 50, 14), kTabStop);
    Add(t, host::kIdCancel, button, L"キャンセル", StageAt(259, 276, 50, 14), kTabStop);
    return t;
}

}  // namespace deck
