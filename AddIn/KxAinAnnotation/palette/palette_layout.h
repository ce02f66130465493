// The controls of the palette "経路属性表記" (dialog 200): their ids and places, and the layout
// change when the fifth item is off (the fourth separator and fifth item hidden, the palette cut
// at the frame that marks the narrow width, the three working buttons moved left as far).
#pragma once

#include "host/ui/dialog_template.h"

namespace kxannotation::palette_ids {

inline constexpr int kResource = 200;
inline constexpr int kItems[5] = {200, 201, 202, 203, 218};
inline constexpr int kSeparators[4] = {204, 205, 206, 214};
inline constexpr int kSizeSuffix = 208;
inline constexpr int kTextHeight = 209;
inline constexpr int kWidthFactor = 210;
inline constexpr int kDistance = 215;
inline constexpr int kFollowRoute = 207;
inline constexpr int kLeader = 216;
inline constexpr int kLeaderDetails = 217;
inline constexpr int kEntry = 211;
inline constexpr int kMove = 212;
inline constexpr int kDelete = 213;
inline constexpr int kNarrowMark = 219;

}  // namespace kxannotation::palette_ids

namespace kxannotation {

host::DialogTemplate AnnotationPaletteTemplate();

}  // namespace kxannotation
