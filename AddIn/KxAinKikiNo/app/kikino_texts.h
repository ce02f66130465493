// The ids of KxAinKikiNo.arx's own texts (prompts, messages, the symbol's block name) and the
// table registered at load; a language module carries the same ids.
#pragma once

#include "host/base/resources.h"

#include <span>
#include <string>

namespace kikino {

namespace text {
inline constexpr unsigned kPaletteCaption = 100;  // "機器番号設定"
inline constexpr unsigned kPickItem = 101;        // "\n機器を選択:"
inline constexpr unsigned kNoShape = 102;         // "\n図形を作成できません"
inline constexpr unsigned kNoWorkItem = 103;      // "工事細目が選択されていません。"
// The workbook import's messages.
inline constexpr unsigned kCannotReadDefinition = 114;
inline constexpr unsigned kInvalidDefinition = 123;
inline constexpr unsigned kCannotReadFile = 124;
inline constexpr unsigned kInvalidSheet = 125;
inline constexpr unsigned kCannotReadSheet = 126;
inline constexpr unsigned kSheetCloseError = 127;
inline constexpr unsigned kBlockName = 128;       // "機器番号設定": the symbol's base block name
inline constexpr unsigned kFileCloseError = 131;
inline constexpr unsigned kFullWidthMinus = 132;  // "－": an unset value
}  // namespace text

// The add-in's texts in id order.
std::span<const host::StringEntry> KikiNoTexts();

// The text of that id from the add-in's resource module (the language module when one is
// loaded); empty when neither has it.
std::wstring KikiNoText(unsigned id);

}  // namespace kikino
