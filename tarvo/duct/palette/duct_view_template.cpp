// Templates 400 "ダクト経路作図" and 625 "ダクトサイズ": positions and sizes in dialog units.
#include "tarvo/duct/palette/duct_view_template.h"

#include "tarvo/duct/palette/duct_view_ids.h"
#include "tarvo/ui/template_rows.h"

#include "host/ui/button.h"
#include "host/ui/combo_box.h"
#include "host/ui/dialog_template.h"
#include "host/ui/edit_box.h"
#include "host/ui/label.h"
#include "host/ui/messages.h"

namespace tarvo::duct {
namespace {

using namespace host::style;

constexpr unsigned kDropList = kComboDropList | kVScroll | kTabStop;
constexpr unsigned kDropDown = kComboDropDown | kVScroll | kTabStop;
constexpr unsigned kCheck = kButtonAutoCheckBox | kTabStop;

constexpr int kListDropDlu = 100;  // the height of a dropped list

using Item = tarvo::ui::TemplateRow;

// Controls whose id is repeated in another row are shown in their place by the palette.
constexpr Item kPaletteItems[] = {
    {413, L"Button", L"", 2, 18, 16, 16, kButtonIcon},
    {428, L"Button", L"", 18, 18, 16, 16, kButtonIcon},
    {414, L"Button", L"", 35, 18, 16, 16, kButtonIcon},
    {415, L"Button", L"", 51, 18, 16, 16, kButtonIcon},
    {429, L"Button", L"<<", 67, 18, 16, 16, 0},
    {439, L"Button", L"中", 83, 18, 16, 16, 0},
    {416, L"Button", L"", 101, 18, 16, 16, kButtonIcon},
    {417, L"Button", L"", 117, 18, 16, 16, kButtonIcon},
    {418, L"Button", L"", 133, 18, 16, 16, kButtonIcon},
    {419, L"Button", L"", 149, 18, 16, 16, kButtonIcon},
    {duct_view::kSingleDoubleCheck, L"Button", L"", 165, 18, 16, 16, kCheck},
    {422, L"Button", L"", 184, 18, 16, 16, kButtonIcon},
    {432, L"Button", L"", 200, 18, 16, 16, kButtonIcon},
    {238, L"Button", L"注", 216, 18, 12, 16, 0},
    {451, L"Static", L"", 0, 38, 388, 1, kLabelSunken},
    {duct_view::kWidthLabel, L"Static", L"W：", 4, 45, 20, 8, 0},
    {duct_view::kWidthList, L"ComboBox", L"", 24, 43, 43, 12, kDropList},
    {duct_view::kDiameterLabel, L"Static", L"D：", 69, 45, 18, 8, 0},
    {duct_view::kDiameterList, L"ComboBox", L"", 87, 43, 43, 12, kDropList},
    {duct_view::kHeightLabel, L"Static", L"H：", 69, 45, 18, 8, 0},
    {duct_view::kHeightList, L"ComboBox", L"", 87, 43, 43, 12, kDropList},
    {426, L"Static", L"FL：", 132, 45, 22, 8, 0},
    {438, L"Button", L"高", 132, 41, 22, 14, 0},
    {duct_view::kFLList, L"ComboBox", L"", 154, 43, 43, 12, kDropDown},
    {427, L"Static", L"機器竪管：", 199, 46, 50, 8, 0},
    {duct_view::kRiserList, L"ComboBox", L"", 249, 43, 32, 12, kDropList},
    {duct_view::kMaterialList, L"ComboBox", L"", 283, 43, 60, 12, kDropList},
    {434, L"Button", L"詳", 345, 41, 14, 16, 0},
    {433, L"Button", L"置", 359, 41, 14, 16, 0},
    {237, L"Button", L"↓", 373, 41, 14, 16, 0},
    {duct_view::kFloorList, L"ComboBox", L"", 23, 58, 70, 12, kDropList},
    {444, L"Static", L"階：", 3, 61, 20, 8, 0},
    {445, L"Static", L"EL：", 95, 61, 22, 8, 0},
    {duct_view::kELList, L"ComboBox", L"", 117, 58, 43, 12, kDropDown},
    {duct_view::kEqualConnectCheck, L"Button", L"均等接続", 162, 59, 54, 10, kCheck},
    {458, L"Button", L"拡大", 162, 59, 38, 10, kButtonAutoRadio | kGroup},
    {459, L"Button", L"縮小", 200, 59, 38, 10, kButtonAutoRadio},
    {duct_view::kEqualWidthList, L"ComboBox", L"", 216, 58, 43, 12, kDropDown},
    {499, L"Edit", L"", 216, 58, 43, 12, kBorder | kTabStop},
    {duct_view::kHatchPatternList, L"ComboBox", L"", 216, 58, 65, 12, kDropList},
    {450, L"Button", L"", 261, 58, 12, 14, 0},
    {453, L"Button", L"ｾ", 261, 58, 12, 14, 0},
    {452, L"Button", L"U", 261, 58, 21, 14, kCheck},
    {449, L"Button", L"台", 282, 58, 24, 14, kCheck},
    {duct_view::kElbowKindCheck, L"Button", L"ホ", 306, 58, 24, 14, kCheck},
    {duct_view::kHopperElbowCheck, L"Button", L"ホ", 330, 58, 24, 14, kCheck},
    {390, L"Static", L"", 330, 58, 12, 14, kLabelOwnerDraw | kLabelSunken},  // hatching preview
    {391, L"Static", L"", 332, 59, 10, 12, kLabelSunken},
    {441, L"Button", L"属", 354, 58, 14, 14, 0},
    {437, L"Button", L"ｱﾄﾞ", 368, 58, 20, 14, 0},
    {448, L"Button", L"R", 368, 58, 20, 14, kCheck},
    {373, L"Static", L"", 0, 74, 388, 1, kLabelSunken},
    {235, L"Button", L"連動断面生成", 5, 78, 56, 14, 0},
    {duct_view::kViewDirectionList, L"ComboBox", L"", 63, 78, 40, 12, kDropList},
    {277, L"Button", L"軸", 105, 80, 24, 10, kCheck},
    {-1, L"Static", L"基準線間隔：", 131, 82, 60, 8, 0},
    {duct_view::kCornerAngleEdit, L"Edit", L"", 193, 78, 26, 12, kBorder | kTabStop},
    {duct_view::kCornerButton, L"Button", L"角", 221, 78, 14, 14, 0},
    {269, L"Edit", L"", 237, 79, 40, 12, kBorder | kTabStop},
    {440, L"Button", L"断面再構築", 279, 79, 54, 14, 0},
    {236, L"Button", L"平断面切替", 333, 79, 54, 14, 0},
    {420, L"Edit", L"", 251, 20, 20, 12, kBorder},
    {duct_view::kTypeList, L"ComboBox", L"", 164, 2, 55, 12, kDropList},
    {duct_view::kSystemList, L"ComboBox", L"", 221, 2, 80, 12, kDropList},
    {duct_view::kHeightReferenceList, L"ComboBox", L"", 221, 2, 40, 12, kDropList},
};

host::DialogTemplate EmptyTemplate(int id, const wchar_t* caption, const wchar_t* font, int fontPt,
                                   unsigned style, host::RectPx rectDlu)
{
    host::DialogTemplate t;
    t.id = id;
    t.caption = caption;
    t.fontFace = font;
    t.fontPt = fontPt;
    t.style = style;
    t.rectDlu = rectDlu;
    return t;
}

}  // namespace

std::span<const DuctViewRunTimeList> DuctViewRunTimeLists()
{
    // Left of the type list 430 on the top row: the use, then the division; the connect shape
    // after the system and height-reference lists.
    static constexpr DuctViewRunTimeList kLists[] = {
        {duct_view::kUseList, false, {4, 2, 100, 2 + kListDropDlu}},
        {duct_view::kDivisionList, false, {102, 2, 162, 2 + kListDropDlu}},
        {duct_view::kConnectShapeList, true, {303, 2, 388, 2 + kListDropDlu}},
    };
    return kLists;
}

std::span<const int> DuctViewHiddenControls()
{
    static constexpr int kHidden[] = {498, 407, 499, 450, 453, 452, 449, 391, 420};
    return kHidden;
}

host::DialogTemplate DuctViewTemplate()
{
    return tarvo::ui::PaletteTemplate(duct_view::kTemplateId, L"ダクト経路作図", {0, 0, 390, 99},
                                      kPaletteItems);
}

host::DialogTemplate DuctSizeTemplate()
{
    host::DialogTemplate t = EmptyTemplate(duct_size::kTemplateId, L"ダクトサイズ", L"MS Shell Dlg",
                                           8, kPopup | kCaption | kSysMenu, {0, 0, 83, 54});
    const unsigned edit = kBorder | kTabStop;
    t.items = {
        {duct_size::kDiameterLabel, L"Static", L"D：", {4, 7, 18, 15}},
        {duct_size::kWidthLabel, L"Static", L"W：", {4, 7, 18, 15}},
        {duct_size::kHeightLabel, L"Static", L"H：", {4, 22, 18, 30}},
        {duct_size::kDiameterEdit, L"Edit", L"", {20, 4, 79, 17}, edit},
        {duct_size::kWidthEdit, L"Edit", L"", {20, 4, 79, 17}, edit},
        {duct_size::kHeightEdit, L"Edit", L"", {20, 20, 79, 33}, edit},
        {host::kIdOk, L"Button", L"OK", {1, 37, 40, 51}, kButtonDefaultPush | kTabStop},
        {host::kIdCancel, L"Button", L"キャンセル", {42, 37, 82, 51}, kTabStop},
    };
    return t;
}

}  // namespace tarvo::duct
