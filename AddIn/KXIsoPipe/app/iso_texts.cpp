#include "AddIn/KXIsoPipe/app/iso_texts.h"

#include "AddIn/shared/frame_state.h"

namespace kxisopipe {

namespace {

constexpr host::StringEntry kTexts[] = {
    {text::kPaletteCaption, L"配管ｱｲｿﾒ図"},
    {text::kSymbolTableUnread, L"シンボルテーブルの読込みでエラーが発生しました。(%d)"},
    {text::kNoModelSpace, L"モデルスペースが取得出来ません。(%d)"},
    {text::kNoIterator, L"イテレータが生成出来ません。(%d)"},
    {text::kLayerLocked, L"画層 %s がﾛｯｸされています、確認してください。"},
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
