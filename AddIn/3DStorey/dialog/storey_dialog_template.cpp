/*
 * Builds the dialog's layout in code, as a list of control items in dialog units, instead of
 * loading it from a resource script. The small helpers add a label with its list, or a push
 * button; StoreyDialogTemplate calls them in the order the controls are to follow each other. The
 * ids given here are the ones the dialog class uses to find its controls and to tell their
 * messages apart.
 */
#include "AddIn/3DStorey/dialog/storey_dialog_template.h"

#include "host/ui/button.h"
#include "host/ui/combo_box.h"
#include "host/ui/controls.h"
#include "host/ui/edit_box.h"
#include "host/ui/label.h"

namespace storey {

namespace {

using namespace host::style;
namespace ids = storey_ids;

// Shared by all four labels, which are never looked up by id.
constexpr int kNoLabelId = -1;
constexpr unsigned kDropDown = kComboDropDown | kTabStop | kVScroll;

// Turns a corner and a size into edges: Box(54, 22, 50, 120) gives left 54, top 22, right 104,
// bottom 142.
host::RectPx Box(int x, int y, int width, int height)
{
    return {x, y, x + width, y + height};
}

// The label sits 3 units lower to line up with the text in the box. The list's height of 120
// covers its dropped-down part, so it may overlap the rows below, which are 18 units apart.
void AddRow(host::DialogTemplate& t, const wchar_t* label, int id, int y)
{
    t.items.push_back({kNoLabelId, std::wstring(host::kStaticClass), label, Box(7, y + 3, 44, 8)});
    t.items.push_back(
        {id, std::wstring(host::kComboBoxClass), L"", Box(54, y, 50, 120), kDropDown});
}

void AddButton(host::DialogTemplate& t, int id, const wchar_t* text, host::RectPx rect)
{
    t.items.push_back({id, std::wstring(host::kButtonClass), text, rect, kTabStop});
}

}  // namespace

host::DialogTemplate StoreyDialogTemplate()
{
    host::DialogTemplate t{.id = ids::kResource,
                           .caption = L"３Ｄ躯体生成",
                           .fontFace = L"ＭＳ Ｐゴシック",
                           .fontPt = 9,
                           .style = kPopup | kCaption | kSysMenu,
                           .rectDlu = {0, 0, 172, 128}};
    // kGroup on the first radio button opens the group and the second follows directly without it,
    // so checking one clears the other.
    t.items.push_back({ids::kLookUp, std::wstring(host::kButtonClass), L"見上げ", Box(7, 6, 40, 10),
                       kButtonAutoRadio | kTabStop | kGroup});
    t.items.push_back({ids::kLookDown, std::wstring(host::kButtonClass), L"見下げ",
                       Box(54, 6, 40, 10), kButtonAutoRadio});
    AddRow(t, L"階       高", ids::kStoreyHeight, 22);
    AddRow(t, L"梁天端下り", ids::kBeamDrop, 40);
    AddRow(t, L"梁       成", ids::kBeamDepth, 58);
    AddRow(t, L"床       厚", ids::kSlabThickness, 76);
    AddButton(t, ids::kTakeAngle, L"基準角度取得", Box(7, 96, 56, 14));
    t.items.push_back({ids::kAngle, std::wstring(host::kEditClass), L"0", Box(66, 96, 38, 14),
                       kBorder | kTabStop | kEditAutoHScroll});
    AddButton(t, ids::kMaterials, L"設定", Box(7, 112, 97, 12));
    AddButton(t, ids::kColumn, L"柱", Box(114, 6, 50, 24));
    AddButton(t, ids::kWall, L"壁", Box(114, 34, 50, 24));
    AddButton(t, ids::kBeam, L"梁", Box(114, 62, 50, 24));
    AddButton(t, ids::kSlab, L"床", Box(114, 90, 50, 24));
    return t;
}

}  // namespace storey
