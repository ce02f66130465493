/*
 * Resolves a text id in two steps: the add-in frame's text first, then the constant table here.
 * The frame's policy registers the same table, so the fallback counts only when the frame has
 * nothing for the id.
 */
#include "AddIn/KXDuctCalc/app/duct_calc_texts.h"

#include "AddIn/shared/frame_state.h"

#include <algorithm>

namespace kxductcalc {

namespace {

constexpr host::StringEntry kTexts[] = {
    {text::kSettingsSection, L"環境設定"},
    {text::kSystemKey, L"ｼｽﾃﾑ"},
    {text::kNoteSection, L"立管注記"},
    {text::kTextSizeKey, L"文字サイズ"},
    {text::kAngleKey, L"補正角度"},
    {text::kNoteLayer, L"_KX_圧損引出線"},
    {text::kPickPrompt, L"\n空調機器またはダクトを選択してください"},
    {text::kDoubleLine, L"複線のオブジェクトが含まれています。"},
    {text::kErrorCaption, L"エラー"},
    {text::kNoDuctParameters, L"\nダクトパラメータのない部品で計算を中止しました。(%s)"},
};

}  // namespace

std::span<const host::StringEntry> DuctCalcTexts()
{
    return kTexts;
}

std::wstring DuctCalcText(unsigned id)
{
    std::wstring found = kxaddin::FrameText(id);
    if (!found.empty())
        return found;
    const auto* own = std::find_if(std::begin(kTexts), std::end(kTexts),
                                   [id](const host::StringEntry& e) { return e.id == id; });
    // An id found in neither place gives an empty string, not an error.
    return own != std::end(kTexts) ? std::wstring(own->text) : std::wstring();
}

}  // namespace kxductcalc
