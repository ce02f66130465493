// The list texts of the twenty arrowhead kinds the setting "矢印タイプ" indexes; the arrow blocks
// of the same indexes are the utility layer's, which ApiComn_CreateDimension takes.
#pragma once

#include <span>

namespace kxdim {

inline constexpr int kArrowKindCount = 20;

// The texts in index order, "塗潰し矢印" first.
std::span<const wchar_t* const> ArrowListTexts();

}  // namespace kxdim
