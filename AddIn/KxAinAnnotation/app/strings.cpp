/*
 * Keeps the add-in's built-in Japanese texts in one table keyed by the ids in res and looks them
 * up through the shared LoadText.
 */
#include "AddIn/KxAinAnnotation/app/strings.h"

#include "AddIn/shared/language_texts.h"

#include "host/base/resources.h"

namespace kxannotation {

namespace {

// The %s in kLayerLocked takes the layer's name, so a changed wording must keep exactly one.
constexpr host::StringEntry kTexts[] = {
    {res::kNothingChosen, L"\r\n表示する属性を1つ以上選択して下さい\r\n"},
    {res::kDragPrompt, L"経路属性表記"},
    {res::kPickRoutePrompt, L"\n配管経路かﾀﾞｸﾄ経路を選択:"},
    {res::kPickTextPrompt, L"\n経路属性表記の文字を選択"},
    {res::kLayerLocked, L"画層 %s がﾛｯｸされています、確認してください。"},
    {res::kLeaderStartPrompt, L"注記引出位置指定："},
    {res::kLeaderNextPrompt, L"引出線２点目"},
    {res::kNoLeaderRoutes, L"配管又はダクト経路を選択して下さい。"},
    {res::kLeaderParallel, L"\n引出線方向が経路と平行です。\n"},
    {res::kLeaderFull, L"\n引出線の点は30点までです。\n"},
};

}  // namespace

std::wstring LoadAnnotationText(unsigned id)
{
    return kxaddin::LoadText(kTexts, id);
}

}  // namespace kxannotation
