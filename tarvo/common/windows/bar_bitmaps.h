// The pictures of the main dialog bar's icon buttons: strips of 16 x 16 images on white (the
// mask colour the bar loads them with), kept as bitmap resources of the plug-in.
#pragma once

#include "host/ui/image.h"

namespace tarvo::bar {

constexpr int kBarImagePx = 16;

// The route button of the duct and bus-duct pages (a rectangular duct turning a corner), image 0
// of the duct palette's button strip of twelve: 413, 414, 415, 428, 416, 418, 417, 419, 412,
// 429, 422 and 432.
constexpr unsigned kDuctRouteBitmap = 512;
constexpr int kDuctPaletteIcons = 12;
// The route button of the pipe, box-route and conduit pages: a pipe turning a corner.
constexpr unsigned kPipeRouteBitmap = 513;
// The wiring page: 0 the route button (a wire with its ends), 1 standard wiring (a wire from a
// device), 2 to 4 the further wiring tools (a wire to an end mark, a branch, a crossing), 5 arc
// wiring (a wire drawn as an arc).
constexpr unsigned kWiringBitmap = 514;
constexpr int kWiringBitmapImages = 6;
// The route button of the cable-rack page (image 0, a ladder rack) and the cable-rack palette's
// icon buttons.
constexpr unsigned kCableRackRouteBitmap = 608;
constexpr int kCableRackBitmapImages = 6;

// The strip of the id drawn anew; empty for an id that is none of the above.
host::Bitmap DrawBarBitmap(unsigned id);
// Gives the plug-in module the bar's bitmaps it does not hold yet.
void RegisterBarBitmaps();

}  // namespace tarvo::bar
