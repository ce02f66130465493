// Template 500 "機器配置": positions and sizes in dialog units.
#include "tarvo/equipment/palette/kiki_template.h"

#include "tarvo/equipment/palette/kiki_ids.h"
#include "tarvo/ui/template_rows.h"

#include "host/ui/button.h"
#include "host/ui/combo_box.h"
#include "host/ui/controls.h"
#include "host/ui/dialog_template.h"
#include "host/ui/edit_box.h"
#include "host/ui/label.h"

#include <algorithm>

namespace tarvo::equipment {
namespace {

using namespace host::style;
namespace ids = kiki;

constexpr unsigned kDropList = kComboDropList | kVScroll | kTabStop;
constexpr unsigned kDropDown = kComboDropDown | kVScroll | kTabStop;
constexpr unsigned kCheck = kButtonAutoCheckBox | kTabStop;
constexpr unsigned kPushLikeCheck = kButtonAutoCheckBox | kButtonPushLike | kTabStop;
constexpr unsigned kEdit = kBorder | kTabStop | kEditAutoHScroll;

using Item = tarvo::ui::TemplateRow;

constexpr Item kPaletteItems[] = {
    // Operation, layer, linetype and colour.
    {ids::kOperationList, L"ComboBox", L"", 2, 3, 58, 12, kDropList},
    {ids::kLayerCombo, L"ComboBox", L"", 62, 3, 74, 12, kDropDown},
    {ids::kLinetypeCombo, L"ComboBox", L"", 138, 3, 36, 12,
     kDropList | kComboOwnerDrawFixed | kComboHasStrings},
    {ids::kColourButton, L"Button", L"", 176, 3, 14, 12, kButtonOwnerDraw | kTabStop},
    // Angle, scale, height and single or double line; floor mode moves the height to its floor
    // row, where the field ends no wider than the 45 pixels left before the level label.
    {ids::kAngleLabel, L"Static", L"角度", 2, 19, 18, 8, 0},
    {ids::kAngleEdit, L"Edit", L"", 20, 17, 24, 12, kEdit},
    {ids::kScaleLabel, L"Static", L"倍率", 46, 19, 18, 8, 0},
    {ids::kScaleEdit, L"Edit", L"", 64, 17, 22, 12, kEdit},
    {ids::kHeightButton, L"Button", L"高", 88, 17, 14, 12, 0},
    {ids::kHeightEdit, L"Edit", L"", 102, 17, 25, 12, kEdit},
    {ids::kDoubleLineCheck, L"Button", L"単複", 131, 17, 30, 12, kPushLikeCheck | kButtonIcon},
    // The button row.
    {ids::kTurnLeftButton, L"Button", L"回", 2, 31, 14, 12, kButtonIcon},
    {ids::kTurnRightButton, L"Button", L"転", 16, 31, 14, 12, kButtonIcon},
    {ids::kGripButton, L"Button", L"掴み", 30, 31, 22, 12, 0},
    {ids::kViewButton, L"Button", L"視", 52, 31, 14, 12, 0},
    {ids::kPlaceButton, L"Button", L"置", 66, 31, 14, 12, 0},
    {ids::kEachButton, L"Button", L"個", 80, 31, 14, 12, 0},
    {ids::kKeepButton, L"Button", L"保", 94, 31, 14, 12, kPushLikeCheck},
    {ids::kPreferButton, L"Button", L"優", 108, 31, 14, 12, kPushLikeCheck},
    // The angle taken from the drawing and the centre line, in the bottom row: the floor row of
    // floor mode is made under button 2020.
    {ids::kPickAngleButton, L"Button", L"角度取得", 2, 45, 46, 12, kButtonIcon},
    {ids::kPickedAngleEdit, L"Edit", L"", 50, 45, 30, 12, kEdit},
    {ids::kCentreLineCheck, L"Button", L"中心線", 84, 45, 42, 12, kCheck},
    // The arrangement: counts and pitches along the frontage and the depth, the offset that
    // takes the depth row's place, and part contact.
    {ids::kCountLabel, L"Static", L"台数", 218, 4, 20, 8, 0},
    {ids::kPitchLabel, L"Static", L"ﾋﾟｯﾁ", 244, 4, 30, 8, 0},
    {ids::kFrontLabel, L"Static", L"間口", 199, 19, 19, 8, 0},
    {ids::kCountFrontEdit, L"Edit", L"", 218, 17, 18, 12, kEdit},
    {ids::kCountFrontSpin, L"SpinButton", L"", 236, 17, 7, 12, 0},
    {ids::kPitchFrontEdit, L"Edit", L"", 244, 17, 38, 12, kEdit},
    {ids::kDepthLabel, L"Static", L"奥行", 199, 33, 19, 8, 0},
    {ids::kCountDepthEdit, L"Edit", L"", 218, 31, 18, 12, kEdit},
    {ids::kCountDepthSpin, L"SpinButton", L"", 236, 31, 7, 12, 0},
    {ids::kPitchDepthEdit, L"Edit", L"", 244, 31, 38, 12, kEdit},
    {ids::kOffsetLabel, L"Static", L"ｵﾌｾｯﾄ", 199, 33, 30, 8, 0},
    {ids::kOffsetEdit, L"Edit", L"", 244, 31, 38, 12, kEdit},
    {ids::kPartContactCheck, L"Button", L"部品接触", 199, 45, 52, 12, kCheck},
    // The two halves' frames, last: they are drawn under the controls they hold.
    {ids::kLeftGroup, L"Button", L"", 0, 0, 196, 58, kButtonGroupBox},
    {ids::kRightGroup, L"Button", L"", 197, 0, 87, 58, kButtonGroupBox},
};

}  // namespace

host::DialogTemplate KikiDlgTemplate()
{
    return tarvo::ui::PaletteTemplate(ids::kTemplateId, L"機器配置", {0, 0, 285, 58},
                                      kPaletteItems);
}

KikiFloorRow FloorRowBelow(const host::RectPx& pickAngleButton, host::SizePx heightButton,
                           host::SizePx heightEdit, int labelLinePx)
{
    const int x = pickAngleButton.left, y = pickAngleButton.bottom;
    // A label holds at least one line of its font: ours are taller than the 13 pixels the row
    // gives, and a shorter label would cut its text's foot off.
    const int labelBottom = y + 11 + std::max(13, labelLinePx);
    KikiFloorRow row;
    row.floorLabel = {x, y + 11, x + 18, labelBottom};
    row.floorCombo = {x + 20, y + 6, x + 92, y + 206};
    row.heightButton = host::MakeRectPx({x + 94, y + 4}, heightButton);
    row.heightEdit = host::MakeRectPx({x + 122, y + 6}, heightEdit);
    row.elLabel = {x + 167, y + 11, x + 189, labelBottom};
    row.elEdit = host::MakeRectPx({x + 189, y + 6}, heightEdit);
    return row;
}

}  // namespace tarvo::equipment
