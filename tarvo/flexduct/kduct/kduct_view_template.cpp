// Template 11000 "可とう配管経路作図" of the flexible-duct palette: the tool row, the list row and
// the section row below it. The kind, name and connection-shape lists are made by the palette
// window when it is created. Positions and sizes in dialog units.
#include "tarvo/flexduct/kduct/kduct_view.h"

#include "tarvo/ui/template_rows.h"

#include "host/ui/button.h"
#include "host/ui/combo_box.h"
#include "host/ui/dialog_template.h"
#include "host/ui/edit_box.h"
#include "host/ui/label.h"
#include "host/ui/messages.h"

namespace {

using namespace host::style;

constexpr int kKDuctViewTemplateId = 11000;
constexpr unsigned kKDuctDropList = kComboDropList | kVScroll | kTabStop;
constexpr unsigned kKDuctDropDown = kComboDropDown | kVScroll | kTabStop;
constexpr unsigned kKDuctIcon = kButtonIcon | kVisible;
constexpr unsigned kKDuctShown = kVisible;

using KDuctRow = tarvo::ui::TemplateRow;

// Rows without kVisible start hidden; the palette shows them when its state asks for them.
constexpr KDuctRow kKDuctViewRows[] = {
    // The tool row, below the kind and name lists.
    {11001, L"Button", L"", 2, 16, 16, 16, kKDuctIcon},
    {11002, L"Button", L"", 18, 16, 16, 16, kButtonIcon},
    {11003, L"Button", L"", 18, 16, 16, 16, kKDuctIcon},
    {11004, L"Button", L"", 34, 16, 16, 16, kButtonIcon},
    {11005, L"Button", L"", 34, 16, 16, 16, kKDuctIcon},
    {11006, L"Button", L"", 50, 16, 16, 16, kKDuctIcon},
    {11007, L"Button", L"", 66, 16, 16, 16, kKDuctIcon},
    {11008, L"Button", L"", 82, 16, 16, 16, kKDuctIcon},
    {11009, L"Button", L"<<", 98, 16, 16, 16, 0},
    {11010, L"Button", L"", 98, 16, 16, 16, kButtonIcon},
    {11011, L"Button", L"", 98, 16, 16, 16, kButtonIcon},
    {11021, L"Button", L"", 100, 16, 16, 16, kButtonAutoCheckBox | kButtonIcon | kTabStop | kVisible},
    {11012, L"Button", L"置", 118, 16, 14, 16, kKDuctShown},
    {11013, L"Button", L"詳", 132, 16, 14, 16, 0},
    {11014, L"Button", L"高", 132, 16, 14, 16, kKDuctShown},
    {11015, L"Button", L"", 146, 16, 14, 16, kKDuctShown},
    {11016, L"Button", L"注", 160, 16, 14, 16, kKDuctShown},
    {11017, L"Button", L"↓", 174, 16, 14, 16, kKDuctShown},
    {11041, L"Static", L"", 0, 34, 241, 1, kLabelSunken | kVisible},
    // The list row: D, FL, R; the equipment riser and the material under them. W and H take the
    // place of D for a rectangular duct; the type and height-reference lists stay hidden.
    {11035, L"Static", L"D：", 4, 39, 14, 8, kKDuctShown},
    {11026, L"ComboBox", L"", 18, 37, 40, 12, kKDuctDropDown | kVisible},
    {11036, L"Static", L"W：", 4, 39, 14, 8, 0},
    {11029, L"ComboBox", L"", 18, 37, 40, 12, kKDuctDropDown},
    {11037, L"Static", L"H：", 60, 39, 14, 8, 0},
    {11030, L"ComboBox", L"", 74, 37, 40, 12, kKDuctDropDown},
    {11038, L"Static", L"FL：", 120, 39, 16, 8, kKDuctShown},
    {11027, L"ComboBox", L"", 136, 37, 44, 12, kKDuctDropDown | kVisible},
    {11046, L"Static", L"R：", 184, 39, 12, 8, kKDuctShown},
    {11045, L"ComboBox", L"", 196, 37, 42, 12, kKDuctDropDown | kVisible},
    {11039, L"Static", L"機器竪管：", 4, 54, 44, 8, kKDuctShown},
    {11024, L"ComboBox", L"", 48, 52, 36, 12, kKDuctDropList | kVisible},
    {11031, L"ComboBox", L"", 88, 52, 56, 12, kKDuctDropList},
    {11032, L"ComboBox", L"", 88, 52, 40, 12, kKDuctDropList},
    {11033, L"ComboBox", L"", 146, 52, 92, 12, kKDuctDropList | kVisible},
    {11043, L"Edit", L"", 0, 0, 1, 1, 0},
    {11042, L"Static", L"", 0, 67, 241, 1, kLabelSunken},
    // The section row.
    {265, L"ComboBox", L"", 4, 70, 32, 12, kKDuctDropList | kVisible},
    {11040, L"Static", L"基準線間隔：", 36, 72, 50, 8, kKDuctShown},
    {269, L"Edit", L"", 86, 70, 30, 12, kEditAutoHScroll | kBorder | kTabStop | kVisible},
    {11018, L"Button", L"平断面切替", 120, 70, 50, 13, 0},
    {11019, L"Button", L"連動断面生成", 120, 70, 58, 13, kKDuctShown},
    {11020, L"Button", L"断面再構築", 180, 70, 58, 13, kKDuctShown},
};

}  // namespace

host::DialogTemplate KDuctViewTemplate()
{
    return tarvo::ui::PaletteTemplate(kKDuctViewTemplateId, L"可とう配管経路作図", {0, 0, 241, 84},
                                      kKDuctViewRows);
}
