// Template 900 "可とう配管経路作図" of the flexible-pipe palette: the route and riser buttons and
// the material above the frame line, D, the height with its pick button and R below it. The
// division and use lists are made by the palette when it is created. Dialog units.
#include "tarvo/flexduct/pipe/kpipe_view_template.h"

#include "tarvo/flexduct/pipe/kpipe_view_ids.h"
#include "tarvo/ui/template_rows.h"

#include "host/ui/button.h"
#include "host/ui/combo_box.h"
#include "host/ui/label.h"
#include "host/ui/messages.h"

namespace {

namespace kpipe_ids = tarvo::flexpipe::view_ids;
using namespace host::style;

constexpr unsigned kKPipeDropList = kComboDropList | kVScroll | kTabStop | kVisible;
constexpr unsigned kKPipeDropDown = kComboDropDown | kVScroll | kTabStop | kVisible;

constexpr tarvo::ui::TemplateRow kKPipeViewRows[] = {
    {kpipe_ids::kDraw, L"Button", L"", 4, 18, 16, 16, kButtonIcon | kVisible},
    {kpipe_ids::kRiser, L"Button", L"", 21, 18, 16, 16, kButtonIcon | kVisible},
    {kpipe_ids::kMaterialList, L"ComboBox", L"", 147, 20, 42, 12, kKPipeDropList | kComboSort},
    {kpipe_ids::kFrameLine, L"Static", L"", 0, 38, 193, 1, kLabelSunken | kVisible},
    {kpipe_ids::kDiameterLabel, L"Static", L"D：", 0, 45, 13, 8, kVisible},
    {kpipe_ids::kDiameterList, L"ComboBox", L"", 13, 43, 63, 12, kKPipeDropList},
    {kpipe_ids::kLevelLabel, L"Static", L"FL：", 128, 22, 16, 8, 0},
    {kpipe_ids::kHeightPick, L"Button", L"高", 81, 43, 12, 14, kVisible},
    {kpipe_ids::kHeightList, L"ComboBox", L"", 96, 43, 42, 12, kKPipeDropDown},
    {kpipe_ids::kRadiusLabel, L"Static", L"R：", 140, 45, 13, 8, kVisible},
    {kpipe_ids::kRadiusList, L"ComboBox", L"", 153, 43, 36, 12, kKPipeDropDown | kComboSort},
};

}  // namespace

host::DialogTemplate KPipeViewTemplate()
{
    return tarvo::ui::PaletteTemplate(kpipe_ids::kTemplateId, L"可とう配管経路作図", {0, 0, 193, 60},
                                      kKPipeViewRows);
}
