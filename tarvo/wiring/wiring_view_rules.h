// The wiring palette's value rules, apart from its window: what a field shows after the user
// leaves it, the bend radius of each bend size and the angle of each standard bend shape.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace tarvo::wiring {

// The bend sizes of list 283 in item order: 大, 中, 小, 角.
inline constexpr double kBendRadii[] = {500, 300, 150, 1};
inline constexpr int kCornerBendSize = 3;  // 角: no radius field

// The radius of the bend size; 150 (小) for no choice or an index outside the table.
double BendRadiusOf(int bendSize);
// Equal width, angle and offset fields: the whole number the text starts with, "0" when that is
// not above 0 (letters and negative numbers give "0"; 12.7 gives "12").
std::wstring WholePositiveText(std::wstring_view text);
// Radius field: the text as typed when its number is above 0; else the radius of the bend size
// chosen ("500", "300", "150"), "150" for 角 or no choice.
std::wstring RadiusFieldText(std::wstring_view text, int bendSize);
// Height list: the trimmed text made the whole number it starts with ("2750.6" gives "2750").
std::wstring WholeHeightText(std::wstring_view text);
// The bend angle a standard bend shape of list 281 sets: 45, 60, 90 for items 1 to 3; none for
// 直結 (item 0) and any other item.
std::optional<double> BendAngleOfShape(int shape);

}  // namespace tarvo::wiring
