/*
 * Keeps the add-in's built-in texts in one constant table and looks a text up by its id through
 * the shared frame code, so a caller names an id and not a string.
 */
#include "AddIn/KxDim/app/dim_texts.h"

#include "AddIn/shared/frame_state.h"

namespace kxdim {

namespace {

// Ids must stay unique and rising, since DimTexts promises id order. The named ids (1, 103, 128
// and 135 to 138) sit among the plain numbers, so 103 is the kSection row.
constexpr host::StringEntry kTexts[] = {
    {text::kDialogCaption, L"寸法線"},
    {100, L"KxDim"},
    {101, L"環境設定"},
    {102, L"\n線分を選択: "},
    {text::kSection, L"寸法線"},
    {104, L"重ね寸法はなれ量"},
    {105, L"文字高さ"},
    {106, L"黒丸サイズ"},
    {107, L"文字はなれ量"},
    {108, L"補助線はなれ量"},
    {109, L"寸法線色"},
    {110, L"寸法補助線色"},
    {111, L"寸法文字色"},
    {112, L"\n線分を選択 または [有効(E)/無効(D)]: "},
    {113, L"\n基点 または [有効(E)/無効(D)]: "},
    {114, L"\n点を指定 または [ｵﾌﾞｼﾞｪｸﾄ選択に戻る(O)]:"},
    {115, L"\nｵﾌﾞｼﾞｪｸﾄ選択 または [点を指示(OP)]:"},
    {116, L"長さ(LO)"},
    {117, L"平行(PO)"},
    {118, L"位置合せ(JO)"},
    {119, L"補助位置(XO)"},
    {120, L"重ね寸法(KO)"},
    {121, L"寸法線 ｵﾌﾟｼｮﾝ [基点(P)/線分(E)/補正値(V)]"},
    {122, L"\n基点: "},
    {123, L"寸法値を選択："},
    {124, L"ﾌﾘｰ(FO)"},
    {125, L"ﾛｯｸ(LO)"},
    {126, L"寸法文字移動 ｵﾌﾟｼｮﾝ [基点(P)/線分(E)/補正値(V)]"},
    {127, L"\n経路寸法を選択:"},
    {text::kMultiLinked, L"\n複数のｵﾌﾞｼﾞｪｸﾄに接続されている寸法線は対象外です。\n"},
    {129, L"文字縦横比"},
    {130, L"矢印タイプ"},
    {131, L"文字方向"},
    {132, L"補助線長さ"},
    {133, L"補助線固定"},
    {text::kTextStyle, L"DimStyle"},
    {text::kStyleFont, L"simplex.shx"},
    {text::kStyleBigFont, L"extfont.shx"},
    {text::kIsometric, L"アイソメ寸法"},
    {139, L"垂直方向"},
};

}  // namespace

std::span<const host::StringEntry> DimTexts()
{
    return kTexts;
}

std::wstring DimText(unsigned id)
{
    return kxaddin::FrameText(id);
}

}  // namespace kxdim
