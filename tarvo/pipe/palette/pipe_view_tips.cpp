// Tool tips of the pipe palette: pink background, black text, wide margins.
#include "tarvo/pipe/palette/pipe_view_tips.h"

#include "tarvo/pipe/palette/pipe_view.h"
#include "tarvo/ui/palette_tooltip.h"

#include "host/ui/tool_tip.h"

namespace tarvo::pipe {
namespace {


// Pairs control ids with their tip texts and hands the whole table to AddPaletteTips for the
// palette's tip window. The ids are plain numbers here, so a renumbered control needs its row
// changed too.
constexpr tarvo::ui::PaletteTip kTips[] = {
    {353, L"区分"},         {354, L"用途"},         {356, L"ｺﾈｸﾄ形状"},
    {355, L"機器竪管"},     {357, L"口径"},         {358, L"高さ"},
    {395, L"階"},           {394, L"EL高さ"},       {359, L"管材"},
    {362, L"経路作図"},     {363, L"経路部品配置"}, {364, L"竪管配置"},
    {365, L"部品方向変更"}, {366, L"90°UP"},        {367, L"90°DOWN"},
    {368, L"45°UP"},        {369, L"45°DOWN"},      {352, L"単複切替"},
    {370, L"詳細設定"},     {371, L"変更"},         {372, L"継手・配管一括置換"},
    {238, L"自動注記設定"}, {237, L"断面連動"},     {374, L"高さ選択"},
    {351, L"Ｒ作図"},       {376, L"単線実寸化"},   {277, L"継手方向"},
    {240, L"属性変更"},     {281, L"半径"},         {339, L"手動単線継手"},
    {282, L"ﾗｲﾝNo"},        {243, L"管割り"},
};

}  // namespace

void AddPipeViewTips(CPipeView& palette)
{
    // Without a tip window nothing is added and nothing fails, so this has to be called after that
    // window is made.
    if (palette.m_toolTip)
        tarvo::ui::AddPaletteTips(*palette.m_toolTip, palette, kTips);
}

}  // namespace tarvo::pipe
