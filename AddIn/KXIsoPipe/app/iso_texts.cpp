/*
 * Pairs the text ids with their Japanese wording and hands the table out as a view of static
 * storage, valid as long as the module is loaded. Looking up a text by id does not search this
 * table directly but goes through the frame.
 */
#include "AddIn/KXIsoPipe/app/iso_texts.h"

#include "AddIn/shared/frame_state.h"

namespace kxisopipe {

namespace {

// Entries with a % are format strings. A changed or translated wording must keep the placeholders
// in the same order and of the same type: kViewAndAngle, for instance, gets an integer first and a
// floating-point angle second.
constexpr host::StringEntry kTexts[] = {
    {text::kPaletteCaption, L"配管ｱｲｿﾒ図"},
    {text::kNothingOrError, L"対象となる要素が無いか、またはエラーが発生しました。\n"},
    {text::kNothing, L"対象となる要素がありません。\n"},
    {text::kPickElement, L"\n要素を選択:"},
    {text::kObjectsOrAll, L"\nｵﾌﾞｼﾞｪｸﾄ選択 または Enter で図面全体:"},
    {text::kNoSourceDrawing, L"図面の読込みでエラーが発生しました。(001)"},
    {text::kMaking3d, L"\n3D要素を生成中..."},
    {text::kNotInserted, L"図面に挿入出来ません。(%d)"},
    {text::kTemporaryUnwritten, L"テンポラリ図面に書込み出来ません。(%x)"},
    {text::kSymbolTableUnread, L"シンボルテーブルの読込みでエラーが発生しました。(%d)"},
    {text::kNoModelSpace, L"モデルスペースが取得出来ません。(%d)"},
    {text::kNoIterator, L"イテレータが生成出来ません。(%d)"},
    {text::kDimensionPrompt, L"寸法記入"},
    {text::kLayerLocked, L"画層 %s がﾛｯｸされています、確認してください。"},
    {text::kHideWidthOption, L"隠線幅(HW)"},
    {text::kHideDragPrompt, L"経路陰線 または "},
    {text::kHideWidthPrompt, L"\n隠線幅: <%.1f>"},
    {text::kPickObject, L"\nｵﾌﾞｼﾞｪｸﾄを選択:"},
    {text::kViewAndAngle, L"視方向=%d/配置角度=%f\n"},
    {text::kHorizontal45, L"HOR45°"},
    {text::kVertical45, L"VER45°"},
    {text::kNotIsometric, L"ｱｲﾒｿの図面ではありません。"},
    {text::kNoTableRows, L"表作成に必要な水平線の取得できません。"},
    {text::kNoTableColumns, L"表作成に必要な垂直線の取得できません。"},
};

}  // namespace

std::span<const host::StringEntry> IsoTexts()
{
    return kTexts;
}

std::wstring IsoText(unsigned id)
{
    return kxaddin::FrameText(id);
}

}  // namespace kxisopipe
