#include "AddIn/KxAinKikiNo/app/kikino_texts.h"

#include "AddIn/shared/frame_state.h"

namespace kikino {

namespace {

constexpr host::StringEntry kTexts[] = {
    {text::kPaletteCaption, L"機器番号設定"},
    {text::kPickItem, L"\n機器を選択:"},
    {text::kNoShape, L"\n図形を作成できません"},
    {text::kNoWorkItem, L"工事細目が選択されていません。"},
    {text::kBlockName, L"機器番号設定"},
    {text::kFullWidthMinus, L"－"},
};

}  // namespace

std::span<const host::StringEntry> KikiNoTexts()
{
    return kTexts;
}

std::wstring KikiNoText(unsigned id)
{
    return kxaddin::FrameText(id);
}

}  // namespace kikino
