// The common library's bitmap resource 200: a strip of 28 small images (16 x 16, magenta
// background as the mask) that the attribute tree grid shows on its rows. Images 0, 1 and 2 are an
// open folder, a closed folder and a leaf page; the others are coloured marks the views choose.
#pragma once

#include "kxcomn/export.h"

#include "host/ui/image.h"

namespace kxcomn {

inline constexpr unsigned kTreeGridBitmapId = 200;
inline constexpr int kTreeGridImageCount = 28;
inline constexpr int kTreeGridImagePx = 16;
inline constexpr host::Rgb kTreeGridMaskRgb{255, 0, 255};

// Draws the strip (28 x 16 pixels wide, 16 high).
KXCOMN_API host::Bitmap DrawTreeGridImageStrip();
// Registers the strip as the library's bitmap 200 when it is not there yet.
KXCOMN_API void RegisterTreeGridImages();

}  // namespace kxcomn
