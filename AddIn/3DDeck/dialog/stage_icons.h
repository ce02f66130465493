// The column direction icons of the stage dialog: the column's section in plan, 16 x 16 pixels,
// one colour on a transparent ground.
#pragma once

#include "host/ui/image.h"

namespace deck {

// The image of icon 114 (Ｈ形鋼, flanges along the width), 115 (Ｈ形鋼, flanges along the depth),
// 116 (Ｃ形鋼, web along the width, flanges towards the depth) or 117 (Ｃ形鋼, web along the depth
// on the far side, flanges pointing back); an empty image for any other id.
host::Bitmap StageDirectionImage(unsigned id);

}  // namespace deck
