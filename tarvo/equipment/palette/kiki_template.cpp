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
    // Angle, scale and the angle taken from the drawing.
    {ids::kAngleLabel, L"Static", L"角度", 2, 19, 18, 8, 0},
    {ids::kAngleEdit, L"Edit", L"", 20, 17, 24, 12, kEdit},
    {ids::kScaleLabel, L"Static", L"倍率", 46, 19, 18, 8, 0},
    {ids::kScaleEdit, L"Edit", L"", 64, 17, 22, 12, kEdit},
    {ids::kPickAngleButton, L"Button", L"角度取得", 88, 17, 46, 12, kButtonIcon},
    {ids::kPickedAngleEdit, L"Edit", L"", 136, 17, 30, 12, kEdit},
    // Height (the level field beside it is made at run time), single or double line, centre line.
    {ids::kHeightButton, L"Button", L"高", 2, 31, 14, 12, 0},
    {ids::kHeightEdit, L"Edit", L"", 16, 31, 30, 12, kEdit},
    {ids::kDoubleLineCheck, L"Button", L"単複", 100, 31, 30, 12, kPushLikeCheck | kButtonIcon},
    {ids::kCentreLineCheck, L"Button", L"中心線", 132, 31, 42, 12, kCheck},
    // The button row (the floor list beside it is made at run time).
    {ids::kTurnLeftButton, L"Button", L"回", 2, 45, 14, 12, kButtonIcon},
    {ids::kTurnRightButton, L"Button", L"転", 16, 45, 14, 12, kButtonIcon},
    {ids::kGripButton, L"Button", L"掴み", 30, 45, 22, 12, 0},
    {ids::kViewButton, L"Button", L"視", 52, 45, 14, 12, 0},
    {ids::kPlaceButton, L"Button", L"置", 66, 45, 14, 12, 0},
    {ids::kEachButton, L"Button", L"個", 80, 45, 14, 12, 0},
    {ids::kKeepButton, L"Button", L"保", 94, 45, 14, 12, kPushLikeCheck},
    {ids::kPreferButton, L"Button", L"優", 108, 45, 14, 12, kPushLikeCheck},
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

}  // namespace tarvo::equipment
