// Which of the two palette layouts the option NOTE_MODIFY_ADJUSTANGLE of the main settings file
// selects: A (dialog 200, with the target-position group) or B (dialog 222).
#pragma once
#include <string_view>

namespace kxnotemodify {

enum class PaletteLayout { A, B };

inline constexpr int kLayoutAResource = 200;
inline constexpr int kLayoutBResource = 222;

// "ON" in any letter case gives layout A; anything else, empty included, layout B.
PaletteLayout PaletteLayoutFor(std::wstring_view adjustAngleOption);

}  // namespace kxnotemodify
