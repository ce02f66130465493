#include "AddIn/KxAinAnnotation/app/strings.h"

#include "AddIn/shared/language_texts.h"

#include "host/base/resources.h"

namespace kxannotation {

namespace {

constexpr host::StringEntry kTexts[] = {
    {res::kNothingChosen, L"\r\n表示する属性を1つ以上選択して下さい\r\n"},
    {res::kDragPrompt, L"経路属性表記"},
    {res::kPickRoutePrompt, L"\n配管経路かﾀﾞｸﾄ経路を選択:"},
    {res::kPickTextPrompt, L"\n経路属性表記の文字を選択"},
    {res::kLayerLocked, L"画層 %s がﾛｯｸされています、確認してください。"},
    {res::kNoLeaderNotes, L"\n引出注記はまだ記入できません。引出注記を外して記入して下さい。\n"},
};

}  // namespace

std::wstring LoadAnnotationText(unsigned id)
{
    return kxaddin::LoadText(kTexts, id);
}

}  // namespace kxannotation
