// The picture that stands beside a part drawing, shown instead of drawing the part when the
// option PREVIEW_IMAGE is on.
#pragma once

#include "host/ui/geometry_px.h"

#include <string>

namespace host {
class Canvas;
}

// Draws the first picture ("jpg", "bmp", "gif", "ico" in place of the drawing's extension) that
// loads; a "D-01." or "S-01." drawing without one shows the plain "-01." drawing's. True when a
// picture was drawn; false with the option off or without a picture.
bool KxceComn_DrawPreviewImage(const std::wstring& drawingPath, const host::RectPx& rectangle,
                               host::Canvas* canvas);
