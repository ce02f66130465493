// The direction line of a variable part's outline: the user picks a segment (inside blocks
// too) and its direction from its first to its second point is the outline's angle.
#pragma once

namespace tarvo::equipment {

// 1 with the angle in degrees of the picked segment (a line, the polyline segment under the pick,
// a construction line's direction, or a segment another entity gives at the pick); 1 with angle
// 0 when the user presses Enter; 0 when the pick is cancelled. A miss or an entity that gives no
// segment asks again. prompt null: "\n線分を選択:".
int PickLineAngle(double& angle, const wchar_t* prompt);

}  // namespace tarvo::equipment
