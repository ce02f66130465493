// Template 600 "ケーブルラック作図" of the cable-rack palette: the category and division lists are
// made by the window when it is created (row 1); below them the style and button row, the kind
// row, the size row and, under separator 451, the section panel. Positions and sizes in dialog
// units; rows without kVisible start hidden.
#include "tarvo/rack/palette/rack_view_template.h"

#include "tarvo/rack/palette/rack_view_ids.h"
#include "tarvo/ui/template_rows.h"

#include "host/ui/button.h"
#include "host/ui/combo_box.h"
#include "host/ui/edit_box.h"
#include "host/ui/label.h"
#include "host/ui/messages.h"

namespace tarvo::rack {
namespace {

using namespace host::style;
namespace ids = view_ids;

constexpr unsigned kShown = kVisible;
constexpr unsigned kPush = kVisible | kTabStop;
constexpr unsigned kIcon = kButtonIcon | kVisible | kTabStop;
constexpr unsigned kDropList = kComboDropList | kVScroll | kTabStop | kVisible;
constexpr unsigned kDropDown = kComboDropDown | kVScroll | kTabStop | kVisible;
constexpr unsigned kField = kEditAutoHScroll | kBorder | kTabStop | kVisible;
constexpr unsigned kLine = kLabelSunken | kVisible;

constexpr ui::TemplateRow kRackViewRows[] = {
    // Styles and buttons.
    {ids::kGirderStyleList, L"ComboBox", L"", 2, 18, 34, 12, kDropList},
    {ids::kBendStyleList, L"ComboBox", L"", 38, 18, 62, 12, kDropList},
    {ids::kDrawButton, L"Button", L"", 104, 17, 16, 14, kIcon},
    {ids::kShapeButton, L"Button", L"<<", 120, 17, 16, 14, kPush},
    {ids::kStandButton, L"Button", L"", 136, 17, 16, 14, kIcon},
    {ids::kSlopeUpButton, L"Button", L"", 156, 17, 16, 14, kIcon},
    {ids::kSlopeDownButton, L"Button", L"", 172, 17, 16, 14, kIcon},
    {ids::kSlopeAngle, L"Edit", L"", 190, 18, 24, 12, kField},
    // Kind, material and the equipment riser.
    {-1, L"Static", L"種別", 2, 36, 18, 8, kShown},
    {ids::kKindList, L"ComboBox", L"", 20, 34, 44, 12, kDropList},
    {-1, L"Static", L"材質", 68, 36, 18, 8, kShown},
    {ids::kMaterialList, L"ComboBox", L"", 86, 34, 62, 12, kDropList},
    {ids::kRiserLabel, L"Static", L"機器竪管：", 152, 36, 40, 8, kShown},
    {ids::kRiserList, L"ComboBox", L"", 192, 34, 26, 12, kDropList},
    // Sizes and mounting level.
    {-1, L"Static", L"W：", 2, 52, 14, 8, kShown},
    {ids::kWidthList, L"ComboBox", L"", 16, 50, 32, 12, kDropDown},
    {-1, L"Static", L"H：", 52, 52, 14, 8, kShown},
    {ids::kHeightList, L"ComboBox", L"", 66, 50, 30, 12, kDropDown},
    {ids::kHeightPick, L"Button", L"高", 100, 49, 14, 14, kPush},
    {ids::kLevelList, L"ComboBox", L"", 116, 50, 40, 12, kDropDown},
    {ids::kGirderChangeButton, L"Button", L"置", 160, 49, 14, 14, kPush},
    {ids::kAnnotationButton, L"Button", L"注", 176, 49, 14, 14, kPush},
    {ids::kPanelButton, L"Button", L"↓", 200, 49, 14, 14, kPush},
    {ids::kPanelSeparator, L"Static", L"", 2, 66, 214, 1, kLine},
    // The section panel.
    {ids::kSectionButton, L"Button", L"連動断面生成", 2, 70, 60, 14, kPush},
    {ids::kDirectionList, L"ComboBox", L"", 66, 71, 26, 12, kDropList},
    {-1, L"Static", L"基準線間隔", 98, 73, 44, 8, kShown},
    {ids::kBaseLineSpacing, L"Edit", L"", 142, 71, 30, 12, kField},
    {ids::kLowerSeparator, L"Static", L"", 2, 87, 214, 1, kLine},
    {ids::kRebuildButton, L"Button", L"断面再構築", 2, 90, 60, 14, kPush},
    {ids::kSwitchButton, L"Button", L"平断面切替", 66, 90, 60, 14, kPush},
};

}  // namespace

host::DialogTemplate RackViewTemplate()
{
    return ui::PaletteTemplate(view_ids::kTemplateId, L"ケーブルラック作図", {0, 0, 220, 108},
                               kRackViewRows);
}

}  // namespace tarvo::rack
