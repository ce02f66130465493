// The icons of the menu palette's items: ".ico" and ".bmp" files of the menu folder, brought to
// the image lists' square sizes.
#pragma once

#include "host/ui/icon.h"
#include "host/ui/image.h"

#include <string>

namespace tarvo {

// The icon of an item's image file in the menu folder at sizePx square: an ".ico" as it is, a
// ".bmp" with the pixels of transparent made see-through. kNoIcon for another extension or a file
// that does not load. The caller destroys the icon.
host::IconHandle LoadMenuItemIcon(const std::wstring& file, int sizePx, host::Rgb transparent);
// The image scaled to sizePx square (nearest pixel); the image itself when it has that size.
host::Bitmap ScaledImage(const host::Bitmap& image, int sizePx);

}  // namespace tarvo
