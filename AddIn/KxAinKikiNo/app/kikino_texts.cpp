/*
 * Holds the add-in's built-in texts and looks a text up by id. The table is handed to the add-in
 * frame through the policy, and lookups go back through the frame rather than to the table.
 */
#include "AddIn/KxAinKikiNo/app/kikino_texts.h"

#include "AddIn/shared/frame_state.h"

namespace kikino {

namespace {

// Keep the rows in id order, and give a new id its row here as well as its constant.
constexpr host::StringEntry kTexts[] = {
    {text::kPaletteCaption, L"機器番号設定"},
    {text::kPickItem, L"\n機器を選択:"},
    {text::kNoShape, L"\n図形を作成できません"},
    {text::kNoWorkItem, L"工事細目が選択されていません。"},
    {text::kCannotReadDefinition, L"定義ファイルを読み込めません。"},
    {text::kInvalidDefinition, L"定義ファイルが無効です。"},
    {text::kCannotReadFile, L"ファイルを読み込めません。"},
    {text::kInvalidSheet, L"シート名が無効です。"},
    {text::kCannotReadSheet, L"シートを読み込めません。"},
    {text::kSheetCloseError, L"シートクローズエラー"},
    {text::kBlockName, L"機器番号設定"},
    {text::kFileCloseError, L"ファイルクローズエラー"},
    {text::kFullWidthMinus, L"－"},
};

}  // namespace

std::span<const host::StringEntry> KikiNoTexts()
{
    // The span points at a constant with static lifetime, so the caller may keep it.
    return kTexts;
}

std::wstring KikiNoText(unsigned id)
{
    return kxaddin::FrameText(id);
}

}  // namespace kikino
