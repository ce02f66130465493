// The flexible-duct palette's tool tips: each control's text, and the tip window's look (a pale
// pink background, black text, wider margins).
#include "tarvo/flexduct/palette/kduct_palette_window.h"

#include "tarvo/flexduct/palette/kduct_palette_ids.h"

#include "host/ui/tool_tip.h"

namespace {

namespace ids = tarvo::flexduct::palette_ids;

// Gives the palette's controls their tool tips from one table of control ids and texts. AddTips
// creates the tip window, sets its colours and margins, and then registers each table row whose
// control exists. The tip window is owned by m_toolTip, which stays empty if it cannot be created.
struct FlexTip {
    int controlId;
    const wchar_t* text;
};

// Controls are found by id, so the order of rows does not matter; a further tip needs just one
// more row.
constexpr FlexTip kFlexTips[] = {
    {ids::kDraw, L"経路作図"},           {ids::kPlacePart, L"経路部品配置"},
    {ids::kRiser, L"竪管配置"},          {ids::kDirection, L"部品方向変更"},
    {ids::kUp90, L"90°UP"},              {ids::kDown90, L"90°DOWN"},
    {ids::kUp45, L"45°UP"},              {ids::kDown45, L"45°DOWN"},
    {ids::kShapeChange, L"部品形状変更"}, {ids::kRectHeight, L"角ﾀﾞｸﾄ高さ変更"},
    {ids::kPartSize, L"部品寸法変更"},    {ids::kReplace, L"可とう配管一括置換"},
    {ids::kDetail, L"詳細設定"},          {ids::kHeightPick, L"高さ選択"},
    {ids::kRiserConnect, L"変更"},        {ids::kAnnotation, L"自動注記設定"},
    {ids::kExpand, L"断面連動"},          {ids::kLineToggle, L"単複切替"},
    {ids::kRiserList, L"機器竪管"},       {ids::kDiameterList, L"口径"},
    {ids::kFLList, L"取付高さ"},          {ids::kWidthList, L"W"},
    {ids::kDepthList, L"H"},              {ids::kTypeList, L"ﾀｲﾌﾟ"},
    {ids::kReferenceList, L"下端上端中心"}, {ids::kMaterialList, L"材質:"},
    {ids::kRadiusList, L"半径"},          {ids::kKindList, L"区分"},
    {ids::kNameList, L"用途"},            {ids::kShapeList, L"ｺﾈｸﾄ形状"},
};

constexpr host::Rgb kFlexTipBack{255, 240, 245};
constexpr host::Rgb kFlexTipText{0, 0, 0};
// Added to the margin the tip window already has, on both left and right.
constexpr int kFlexTipMoreSide = 25;
constexpr int kFlexTipMoreTopBottom = 5;

}  // namespace

void CKDuctPaletteWindow::AddTips()
{
    m_toolTip = std::make_unique<host::ToolTip>();
    if (!m_toolTip->Create(Handle())) {
        // Dropping the object leaves a null pointer instead of a tip window that was never
        // created; the palette then has no tips.
        m_toolTip.reset();
        return;
    }
    m_toolTip->SetBackColor(kFlexTipBack);
    m_toolTip->SetTextColor(kFlexTipText);
    // The current margin is read first and then widened: a left margin of 2 would become 27.
    host::RectPx margin = m_toolTip->Margin();
    margin.left += kFlexTipMoreSide;
    margin.right += kFlexTipMoreSide;
    margin.top += kFlexTipMoreTopBottom;
    margin.bottom += kFlexTipMoreTopBottom;
    m_toolTip->SetMargin(margin);
    for (const FlexTip& tip : kFlexTips) {
        const host::WindowHandle control = Item(tip.controlId);
        // A control missing from the window is skipped, and the remaining rows still get their
        // tips.
        if (control.IsNull())
            continue;
        (void)m_toolTip->AddTool(
            {host::kToolIdIsWindow, control, control.Value(), control.ClientRect(), tip.text});
    }
}
