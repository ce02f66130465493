// Template 350 "配管経路作図": positions and sizes in dialog units.
#include "tarvo/pipe/palette/pipe_view_template.h"

#include "tarvo/pipe/palette/pipe_view_ids.h"
#include "tarvo/ui/template_rows.h"

#include "host/ui/button.h"
#include "host/ui/combo_box.h"
#include "host/ui/dialog_template.h"
#include "host/ui/edit_box.h"
#include "host/ui/label.h"

namespace tarvo::pipe {
namespace {

using namespace host::style;
namespace ids = pipe_view;

// Lays out the palette's fixed controls as one table of rows and hands it to PaletteTemplate with
// the id, the title and the overall size. The places form bands from top to bottom: buttons, then
// lists, then a section row that starts at the separator. The three style constants keep controls
// of one kind alike. This one allows only a choice from the list.
constexpr unsigned kDropList = kComboDropList | kVScroll | kTabStop;
// Unlike kDropList this style has an edit field, so a text that is not in the list can be typed;
// the height list uses it.
constexpr unsigned kDropDown = kComboDropDown | kVScroll | kTabStop;
// An auto check box changes its own state on a click, so code only has to read it. The tab stop
// keeps it reachable by keyboard.
constexpr unsigned kCheck = kButtonAutoCheckBox | kTabStop;

using Item = tarvo::ui::TemplateRow;

// Each row gives id, window class, caption, x, y, width, height and extra style. Places are
// absolute: the first button starts at 2 and is 16 wide, so the next starts at 18, and widening
// one means moving those after it. The id -1 is for a label that needs no lookup.
constexpr Item kPaletteItems[] = {
    // The button row; a button whose icon the strip does not hold shows its caption.
    {ids::kDrawButton, L"Button", L"", 2, 18, 16, 16, kButtonIcon},
    {ids::kPartsButton, L"Button", L"部", 18, 18, 16, 16, kButtonIcon},
    {ids::kRiserButton, L"Button", L"竪", 34, 18, 16, 16, kButtonIcon},
    {ids::kDirectionButton, L"Button", L"向", 50, 18, 16, 16, kButtonIcon},
    {ids::kRiserPositionButton, L"Button", L"中", 66, 18, 16, 16, 0},
    {ids::kLevelButtons[0], L"Button", L"↑", 84, 18, 16, 16, kButtonIcon},
    {ids::kLevelButtons[1], L"Button", L"↓", 100, 18, 16, 16, kButtonIcon},
    {ids::kLevelButtons[2], L"Button", L"↗", 116, 18, 16, 16, kButtonIcon},
    {ids::kLevelButtons[3], L"Button", L"↘", 132, 18, 16, 16, kButtonIcon},
    {ids::kSingleDoubleCheck, L"Button", L"", 150, 18, 16, 16, kCheck | kButtonIcon},
    {ids::kDetailButton, L"Button", L"詳", 168, 18, 14, 16, 0},
    {ids::kReplaceButton, L"Button", L"置", 182, 18, 14, 16, 0},
    {ids::kAnnotationButton, L"Button", L"注", 196, 18, 14, 16, 0},
    {ids::kSectionRowButton, L"Button", L"↓", 210, 18, 14, 16, 0},
    {ids::kAttributeButton, L"Button", L"属", 224, 18, 14, 16, 0},
    // The size, height, riser and material row.
    {-1, L"Static", L"D：", 1, 40, 13, 8, 0},
    {ids::kSizeList, L"ComboBox", L"", 14, 38, 40, 12, kDropList},
    {ids::kFlLabel, L"Static", L"FL", 56, 40, 12, 8, 0},
    {ids::kElLabel, L"Static", L"EL：", 56, 56, 16, 8, 0},
    {ids::kFloorLabel, L"Static", L"階：", 2, 56, 16, 8, 0},
    {ids::kHeightList, L"ComboBox", L"", 68, 38, 44, 12, kDropDown},
    {ids::kHeightPickButton, L"Button", L"高", 114, 37, 14, 14, 0},
    {ids::kRiserList, L"ComboBox", L"", 130, 38, 32, 12, kDropList},
    {ids::kMaterialList, L"ComboBox", L"", 164, 38, 64, 12, kDropList},
    {ids::kJointDirectionCheck, L"Button", L"継手方向", 124, 56, 50, 10, kCheck},
    // The height reference stays in sight while the section row is folded.
    {ids::kHeightReferenceList, L"ComboBox", L"", 178, 54, 44, 12, kDropList},
    // The section row, folded away until 237 opens it.
    {ids::kSectionSeparator, L"Static", L"", 0, 68, 274, 1, kLabelSunken},
    {ids::kLinkedSectionButton, L"Button", L"連動断面生成", 2, 70, 56, 14, 0},
    {ids::kSectionDirectionList, L"ComboBox", L"", 60, 71, 36, 12, kDropList},
    {ids::kSpacingLabel, L"Static", L"基準線間隔：", 98, 73, 48, 8, 0},
    {ids::kSpacingEdit, L"Edit", L"", 146, 71, 26, 12, kBorder | kTabStop},
    {ids::kSectionRebuildButton, L"Button", L"断面再構築", 174, 70, 50, 14, 0},
    {ids::kPlanSectionButton, L"Button", L"平断面切替", 226, 70, 46, 14, 0},
};

}  // namespace

host::DialogTemplate PipeViewTemplate()
{
    // The extent covers the opened section row: its buttons start at 70 and are 14 high, which
    // gives 84, and the separator spans the full width of 274.
    return tarvo::ui::PaletteTemplate(ids::kTemplateId, L"配管経路作図", {0, 0, 274, 84},
                                      kPaletteItems);
}

}  // namespace tarvo::pipe
