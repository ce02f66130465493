// Template 950 "電路経路作図" of the conduit palette: the division and usage lists are made by the
// window when it is created (row 1); below them the draw and parts buttons, the size, height and
// material lists and the height pick. Positions and sizes in dialog units.
#include "tarvo/rack/conduit/denro_view_template.h"

#include "tarvo/rack/conduit/denro_view_ids.h"
#include "tarvo/ui/template_rows.h"

#include "host/ui/button.h"
#include "host/ui/combo_box.h"
#include "host/ui/label.h"
#include "host/ui/messages.h"

namespace tarvo::rack::conduit {
namespace {

using namespace host::style;
namespace ids = view_ids;

constexpr unsigned kShown = kVisible;
constexpr unsigned kPush = kVisible | kTabStop;
constexpr unsigned kIcon = kButtonIcon | kVisible | kTabStop;
constexpr unsigned kDropList = kComboDropList | kVScroll | kTabStop | kVisible;
constexpr unsigned kDropDown = kComboDropDown | kVScroll | kTabStop | kVisible;

constexpr ui::TemplateRow kDenroViewRows[] = {
    {ids::kDrawButton, L"Button", L"", 2, 17, 16, 14, kIcon},
    // The route-button strip has the draw button's picture only: the parts button is captioned.
    {ids::kPartsButton, L"Button", L"部", 18, 17, 16, 14, kPush},
    {-1, L"Static", L"W：", 38, 20, 14, 8, kShown},
    {ids::kSizeList, L"ComboBox", L"", 52, 18, 34, 12, kDropList},
    {-1, L"Static", L"H：", 90, 20, 14, 8, kShown},
    {ids::kHeightList, L"ComboBox", L"", 104, 18, 38, 12, kDropDown},
    {ids::kHeightPick, L"Button", L"高", 144, 17, 14, 14, kPush},
    {ids::kMaterialList, L"ComboBox", L"", 162, 18, 58, 12, kDropList},
};

}  // namespace

host::DialogTemplate DenroViewTemplate()
{
    return ui::PaletteTemplate(view_ids::kTemplateId, L"電路経路作図", {0, 0, 224, 34},
                               kDenroViewRows);
}

}  // namespace tarvo::rack::conduit
