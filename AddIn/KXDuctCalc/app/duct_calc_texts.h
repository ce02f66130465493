// The ids of KXDuctCalc.arx's own texts (the note's settings section, keys and layer, the
// prompt and the messages) and the table registered at load. Texts keep their leading "\n".
#pragma once

#include "host/base/resources.h"

#include <span>
#include <string>

namespace kxductcalc {

namespace text {
inline constexpr unsigned kSettingsSection = 102;  // "環境設定" of the main settings file
inline constexpr unsigned kSystemKey = 103;        // "ｼｽﾃﾑ": the system folder
inline constexpr unsigned kNoteSection = 104;      // "立管注記" of KxConfig.ini
inline constexpr unsigned kTextSizeKey = 105;      // "文字サイズ"
inline constexpr unsigned kAngleKey = 107;         // "補正角度"
inline constexpr unsigned kNoteLayer = 120;        // "_KX_圧損引出線"
inline constexpr unsigned kPickPrompt = 130;
inline constexpr unsigned kDoubleLine = 131;  // the refusal of a double-line route
inline constexpr unsigned kErrorCaption = 132;
// A fitting without KX_DUCTPARA stopped the run; its handle fills the text.
inline constexpr unsigned kNoDuctParameters = 133;
}  // namespace text

// The add-in's texts in id order.
std::span<const host::StringEntry> DuctCalcTexts();

// The text of that id from the add-in's resource module; the own table's when the module has
// none registered (the add-in's code called outside the module).
std::wstring DuctCalcText(unsigned id);

}  // namespace kxductcalc
