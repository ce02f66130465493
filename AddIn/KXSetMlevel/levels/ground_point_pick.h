// Picking a ground-level point: a level text (its position and number) or a position (its level
// the one the button set), switched by the keywords "P" and "T", the mode kept for the next pick.
#pragma once

namespace kxmlevel {

// Asks for point index (A 0, B 1, C 2) until a text or a position is given; true then, with the
// point's position (and, for a text, its level) set. False on Esc, the point left as it was. A
// pick on anything but a single-line or multi-line text says so and asks again.
bool Mlevel_PickGroundPoint(int index);

}  // namespace kxmlevel
