// Template 970 "桝経路作図" of the box-route palette: the division, use and connect-shape lists are
// made by the window when it is created (row 1); below them the drawing buttons, the two angles,
// the single/double switch and the pit size (row 2) and, under a line, the pipe's diameter,
// reference, invert level, slope and material with the pit details button (row 3). Positions and
// sizes in dialog units.
#include "tarvo/rack/box/box_view_template.h"

#include "tarvo/rack/box/box_view_ids.h"
#include "tarvo/ui/template_rows.h"

#include "host/ui/button.h"
#include "host/ui/combo_box.h"
#include "host/ui/edit_box.h"
#include "host/ui/label.h"
#include "host/ui/messages.h"

namespace tarvo::rack::box {
namespace {

using namespace host::style;
namespace ids = view_ids;

constexpr unsigned kBoxShown = kVisible;
constexpr unsigned kBoxPush = kVisible | kTabStop;
constexpr unsigned kBoxIcon = kButtonIcon | kVisible | kTabStop;
constexpr unsigned kBoxSwitch = kButtonAutoCheckBox | kButtonPushLike | kButtonIcon | kVisible |
                                kTabStop;
constexpr unsigned kBoxEdit = kBorder | kEditAutoHScroll | kVisible | kTabStop;
constexpr unsigned kBoxDropList = kComboDropList | kVScroll | kTabStop | kVisible;
constexpr unsigned kBoxDropDown = kComboDropDown | kVScroll | kTabStop | kVisible;
constexpr unsigned kBoxLine = kLabelSunken | kVisible;

constexpr ui::TemplateRow kBoxViewRows[] = {
    {ids::kDrawButton, L"Button", L"", 2, 24, 16, 14, kBoxIcon},
    {ids::kPitPartsButton, L"Button", L"桝", 18, 24, 16, 14, kBoxPush},
    {ids::kStandButton, L"Button", L"竪", 34, 24, 16, 14, kBoxPush},
    {ids::kRouteAngleButton, L"Button", L"経", 54, 24, 14, 14, kBoxPush},
    {ids::kRouteAngle, L"Edit", L"", 69, 25, 24, 12, kBoxEdit},
    {ids::kPitAngle, L"Edit", L"", 95, 25, 24, 12, kBoxEdit},
    {ids::kPitAngleButton, L"Button", L"桝", 120, 24, 14, 14, kBoxPush},
    {ids::kLineSwitch, L"Button", L"単複", 138, 24, 22, 14, kBoxSwitch},
    {ids::kPitSizeList, L"ComboBox", L"", 164, 25, 72, 12, kBoxDropList},
    {ids::kRowSeparator, L"Static", L"", 2, 41, 236, 1, kBoxLine},
    {-1, L"Static", L"D：", 2, 47, 14, 8, kBoxShown},
    {ids::kDiameterList, L"ComboBox", L"", 16, 45, 28, 12, kBoxDropList},
    {-1, L"Static", L"GL：", 46, 47, 18, 8, kBoxShown},
    {ids::kReferenceList, L"ComboBox", L"", 64, 45, 30, 12, kBoxDropList},
    {ids::kLevelList, L"ComboBox", L"", 96, 45, 34, 12, kBoxDropDown},
    {-1, L"Static", L"勾配：", 132, 47, 26, 8, kBoxShown},
    {ids::kSlopeList, L"ComboBox", L"", 158, 45, 40, 12, kBoxDropList},
    {ids::kMaterialList, L"ComboBox", L"", 200, 45, 24, 12, kBoxDropList},
    {ids::kDetailsButton, L"Button", L"詳", 225, 44, 14, 14, kBoxPush},
};

}  // namespace

host::DialogTemplate BoxViewTemplate()
{
    return ui::PaletteTemplate(view_ids::kTemplateId, L"桝経路作図", {0, 0, 241, 65},
                               kBoxViewRows);
}

}  // namespace tarvo::rack::box
