// The exports through which an add-in that follows the plug-in's drags reads and sets the palette
// that owns a drag (tarvo::DragPaletteAccess), given the drag's owner window. Each answers 1
// when owner is a route palette's window with an access, else 0 with nothing read or set.
#pragma once

#include "host/db/ids.h"

#include <string>

namespace host {
class Window;
}

// The fields of KxDragPalette_Text, KxDragPalette_Number and KxDragPalette_SetNumber; the add-ins
// use the same numbers.
enum KxDragPaletteField : int {
    kDragPaletteShapeText = 0,
    kDragPaletteSizeText = 1,
    kDragPaletteSecondText = 2,
    kDragPaletteConnectShapeText = 3,
    kDragPaletteRiseAngle = 10,  // radians
    kDragPaletteRiseAxisX = 11,
    kDragPaletteRiseAxisY = 12,
    kDragPaletteRiseAxisZ = 13,
    kDragPaletteHeight = 14,
    kDragPaletteHeightListId = 15,         // read only
    kDragPaletteContinuesFromPrevious = 16,  // read only, 0 or 1
    kDragPalettePlacementPending = 17,     // read only, 0 or 1
    kDragPaletteTickRiseCheck = 18,        // set only; the value is ignored
    kDragPaletteDrawingState = 19,         // read only: 1 a 45-degree rise, 2 a drop, else 0
    kDragPaletteCursorStart = 20,          // read only, 0 or 1
    kDragPaletteZeroHeight = 21,           // read only, 0 or 1
    kDragPaletteRiserStyle = 22,           // only a palette that keeps one answers it
};

extern "C" {
// The parts drawn in the current route, oldest first.
[[gnu::visibility("default")]] int KxDragPalette_Parts(const host::Window* owner,
                                                       host::ObjectIdList* parts) noexcept;
// Takes part out of that list: 1 when it was there.
[[gnu::visibility("default")]] int KxDragPalette_RemovePart(const host::Window* owner,
                                                            host::ObjectId part) noexcept;
[[gnu::visibility("default")]] int KxDragPalette_Text(const host::Window* owner, int field,
                                                      std::wstring* text) noexcept;
[[gnu::visibility("default")]] int KxDragPalette_Number(const host::Window* owner, int field,
                                                        double* value) noexcept;
[[gnu::visibility("default")]] int KxDragPalette_SetNumber(const host::Window* owner, int field,
                                                           double value) noexcept;
}
