// The ids of KXIsoPipe.arx's own texts and the table registered at load; a language module
// carries the same ids.
#pragma once

#include "host/base/resources.h"

#include <span>
#include <string>

namespace kxisopipe {

namespace text {
inline constexpr unsigned kPaletteCaption = 1;  // "配管ｱｲｿﾒ図": the palette's and boxes' caption
inline constexpr unsigned kNothingOrError = 101;  // "対象となる要素が無いか、..."
inline constexpr unsigned kNothing = 102;         // "対象となる要素がありません。\n"
inline constexpr unsigned kPickElement = 103;     // "\n要素を選択:"
inline constexpr unsigned kObjectsOrAll = 104;  // "\nｵﾌﾞｼﾞｪｸﾄ選択 または Enter で図面全体:"
inline constexpr unsigned kNoSourceDrawing = 105;  // "図面の読込みでエラーが発生しました。(001)"
inline constexpr unsigned kMaking3d = 106;     // "\n3D要素を生成中..."
inline constexpr unsigned kNotInserted = 107;  // "図面に挿入出来ません。(%d)"
inline constexpr unsigned kTemporaryUnwritten = 108;  // "テンポラリ図面に書込み出来ません。(%x)"
inline constexpr unsigned kSymbolTableUnread =
    109;  // "シンボルテーブルの読込みでエラーが発生しました。(%d)"
inline constexpr unsigned kNoModelSpace = 110;  // "モデルスペースが取得出来ません。(%d)"
inline constexpr unsigned kNoIterator = 111;  // "イテレータが生成出来ません。(%d)"
inline constexpr unsigned kDimensionPrompt = 114;  // "寸法記入"
inline constexpr unsigned kLayerLocked = 115;
inline constexpr unsigned kHideWidthOption = 125;  // "隠線幅(HW)"
inline constexpr unsigned kHideDragPrompt = 126;   // "経路陰線 または "
inline constexpr unsigned kHideWidthPrompt = 127;  // "\n隠線幅: <%.1f>"
inline constexpr unsigned kPickObject = 128;       // "\nｵﾌﾞｼﾞｪｸﾄを選択:"
inline constexpr unsigned kViewAndAngle =
    129;  // "視方向=%d/配置角度=%f\n"   // "画層 %s がﾛｯｸされています、確認してください。"
inline constexpr unsigned kHorizontal45 = 130;  // "HOR45°"
inline constexpr unsigned kVertical45 = 131;    // "VER45°"
inline constexpr unsigned kNotIsometric = 170;  // "ｱｲﾒｿの図面ではありません。"
inline constexpr unsigned kNoTableRows = 171;  // "表作成に必要な水平線の取得できません。"
inline constexpr unsigned kNoTableColumns = 172;  // "表作成に必要な垂直線の取得できません。"
}  // namespace text

// The add-in's texts in id order.
std::span<const host::StringEntry> IsoTexts();

// The text of that id from the add-in's resource module; empty when neither has it.
std::wstring IsoText(unsigned id);

}  // namespace kxisopipe
