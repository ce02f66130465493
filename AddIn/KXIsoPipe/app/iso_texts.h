// The ids of KXIsoPipe.arx's own texts and the table registered at load; a language module
// carries the same ids.
#pragma once

#include "host/base/resources.h"

#include <span>
#include <string>

namespace kxisopipe {

namespace text {
inline constexpr unsigned kPaletteCaption = 1;  // "配管ｱｲｿﾒ図": the palette's and boxes' caption
inline constexpr unsigned kSymbolTableUnread = 109;  // "シンボルテーブルの読込みでエラーが発生しました。(%d)"
inline constexpr unsigned kNoModelSpace = 110;       // "モデルスペースが取得出来ません。(%d)"
inline constexpr unsigned kNoIterator = 111;         // "イテレータが生成出来ません。(%d)"
inline constexpr unsigned kLayerLocked = 115;   // "画層 %s がﾛｯｸされています、確認してください。"
}  // namespace text

// The add-in's texts in id order.
std::span<const host::StringEntry> IsoTexts();

// The text of that id from the add-in's resource module; empty when neither has it.
std::wstring IsoText(unsigned id);

}  // namespace kxisopipe
