// Template 500 "機器配置": positions and sizes in dialog units.
#include "tarvo/equipment/palette/kiki_template.h"

#include "tarvo/equipment/palette/kiki_ids.h"

#include "host/ui/button.h"
#include "host/ui/combo_box.h"
#include "host/ui/controls.h"
#include "host/ui/dialog_template.h"
#include "host/ui/edit_box.h"
#include "host/ui/label.h"

#include <string_view>

namespace tarvo::equipment {
namespace {

using namespace host::style;
namespace ids = kiki;

constexpr unsigned kDropList = kComboDropList | kVScroll | kTabStop;
constexpr unsigned kDropDown = kComboDropDown | kVScroll | kTabStop;
constexpr unsigned kCheck = kButtonAutoCheckBox | kTabStop;
constexpr unsigned kEdit = kBorder | kTabStop | kEditAutoHScroll;
constexpr int kListDropDlu = 100;  // the height of a dropped list

struct Item {
    int id;
    const wchar_t* className;
    const wchar_t* text;
    int x, y, width, height;
    unsigned style;
};

constexpr Item kPaletteItems[] = {
    {ids::kLeftGroup, L"Button", L"", 0, 0, 168, 58, kButtonGroupBox},
    {ids::kRightGroup, L"Button", L"", 170, 0, 104, 58, kButtonGroupBox},
    // Operation, layer, linetype, colour and single or double line.
    {ids::kOperationList, L"ComboBox", L"", 2, 3, 40, 12, kDropList},
    {ids::kLayerCombo, L"ComboBox", L"", 44, 3, 46, 12, kDropDown},
    {ids::kLinetypeCombo, L"ComboBox", L"", 92, 3, 40, 12,
     kDropList | kComboOwnerDrawFixed | kComboHasStrings},
    {ids::kColourButton, L"Button", L"", 134, 3, 14, 12, kButtonOwnerDraw | kTabStop},
    {ids::kDoubleLineCheck, L"Button", L"単複", 150, 3, 17, 12, kCheck},
    // Angle, scale and the angle taken from the drawing.
    {2001, L"Static", L"角度", 2, 18, 16, 8, 0},
    {ids::kAngleEdit, L"Edit", L"", 18, 16, 24, 12, kEdit},
    {2002, L"Static", L"倍率", 44, 18, 16, 8, 0},
    {ids::kScaleEdit, L"Edit", L"", 60, 16, 22, 12, kEdit},
    {ids::kPickAngleButton, L"Button", L"角度取得", 84, 16, 36, 12, 0},
    {ids::kPickedAngleEdit, L"Edit", L"", 122, 16, 26, 12, kEdit},
    // Height, centre line and part contact.
    {ids::kHeightButton, L"Button", L"高", 2, 30, 14, 12, 0},
    {ids::kHeightEdit, L"Edit", L"", 16, 30, 30, 12, kEdit},
    {ids::kCentreLineCheck, L"Button", L"中心線", 92, 30, 32, 12, kCheck},
    {ids::kPartContactCheck, L"Button", L"部品接触", 124, 30, 43, 12, kCheck},
    // The button row.
    {ids::kTurnLeftButton, L"Button", L"回", 2, 44, 14, 12, 0},
    {ids::kTurnRightButton, L"Button", L"転", 16, 44, 14, 12, 0},
    {ids::kGripButton, L"Button", L"掴み", 30, 44, 20, 12, 0},
    {ids::kViewButton, L"Button", L"視", 50, 44, 14, 12, 0},
    {ids::kPlaceButton, L"Button", L"置", 64, 44, 14, 12, 0},
    {ids::kEachButton, L"Button", L"個", 78, 44, 14, 12, 0},
    {ids::kKeepButton, L"Button", L"保", 92, 44, 14, 12, 0},
    {ids::kPreferButton, L"Button", L"優", 106, 44, 14, 12, 0},
    // The arrangement: counts and pitches along the frontage and the depth, and the offset.
    {2003, L"Static", L"台数", 196, 4, 24, 8, 0},
    {2004, L"Static", L"ﾋﾟｯﾁ", 228, 4, 30, 8, 0},
    {2005, L"Static", L"間口", 174, 18, 20, 8, 0},
    {ids::kCountFrontEdit, L"Edit", L"", 196, 16, 22, 12, kEdit},
    {ids::kCountFrontSpin, L"SpinButton", L"", 218, 16, 8, 12, 0},
    {ids::kPitchFrontEdit, L"Edit", L"", 228, 16, 42, 12, kEdit},
    {2006, L"Static", L"奥行", 174, 32, 20, 8, 0},
    {ids::kCountDepthEdit, L"Edit", L"", 196, 30, 22, 12, kEdit},
    {ids::kCountDepthSpin, L"SpinButton", L"", 218, 30, 8, 12, 0},
    {ids::kPitchDepthEdit, L"Edit", L"", 228, 30, 42, 12, kEdit},
    {ids::kOffsetLabel, L"Static", L"ｵﾌｾｯﾄ", 174, 46, 24, 8, 0},
    {ids::kOffsetEdit, L"Edit", L"", 228, 44, 42, 12, kEdit},
};

host::DialogItem ToDialogItem(const Item& item)
{
    const bool combo = std::wstring_view(item.className) == L"ComboBox";
    const int height = combo ? kListDropDlu : item.height;
    return {item.id,
            item.className,
            item.text,
            {item.x, item.y, item.x + item.width, item.y + height},
            item.style,
            0};
}

}  // namespace

host::DialogTemplate KikiDlgTemplate()
{
    host::DialogTemplate t;
    t.id = ids::kTemplateId;
    t.caption = L"機器配置";
    t.fontFace = L"ＭＳ Ｐゴシック";
    t.fontPt = 9;
    t.style = kChild | kClipChildren;
    t.rectDlu = {0, 0, 275, 58};
    for (const Item& item : kPaletteItems)
        t.items.push_back(ToDialogItem(item));
    return t;
}

}  // namespace tarvo::equipment
