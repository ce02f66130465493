// The ids of KxDim.arx's own texts (the menu dialog's caption, the prompts, the setting keys and
// the text style's names) and the table registered at load; a language module carries the same
// ids. Texts keep their leading "\n" and trailing blanks.
#pragma once

#include "host/base/resources.h"

#include <span>
#include <string>

namespace kxdim {

namespace text {
inline constexpr unsigned kDialogCaption = 1;  // "寸法線": the menu dialog's caption
inline constexpr unsigned kSection = 103;      // "寸法線": the section in KxConfig.ini
inline constexpr unsigned kMultiLinked = 128;
inline constexpr unsigned kTextStyle = 135;  // "DimStyle"
inline constexpr unsigned kStyleFont = 136;
inline constexpr unsigned kStyleBigFont = 137;
inline constexpr unsigned kIsometric = 138;  // "アイソメ寸法"
}  // namespace text

// The add-in's texts in id order.
std::span<const host::StringEntry> DimTexts();

// The text of that id from the add-in's resource module (the language module when one is
// loaded); empty when neither has it.
std::wstring DimText(unsigned id);

}  // namespace kxdim
