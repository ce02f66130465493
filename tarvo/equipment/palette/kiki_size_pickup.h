// Size pick-up: the part being placed takes the size of the route part under the cursor. A
// library part switches to the drawing of the matching size; a duct fitting placed as a part
// (palette mode 6) has its dimensions rewritten in the duct-parts list.
#pragma once

#include "host/db/ids.h"

#include <string>

namespace tarvo::equipment {

// What PickUpPartSize did.
enum class SizePickUp : int {
    Unchanged = 0,         // the library part already has the size
    LibraryPart = 1,       // a library part (switched when its drawing exists)
    RoundFitting = 2,      // a round duct fitting
    RectFitting = 3,       // a rectangular duct fitting
    RectPortFitting = 5,   // LJD411 on a rectangular route
    RoundRouteFitting = 6  // LJD111 on a round route
};

struct SizePickUpRequest {
    bool apply = false;     // the point handler takes the size (not only the preview)
    int contactKind = 0;    // 1 the route's size text, 2 its S120/S121/S122, 3 its SSP1
    host::ObjectId routePart;
    std::wstring sizeText;  // the route part's size, numbers joined by "x"
    int paletteMode = 0;
    int grip = 0;  // the grip the fitting is held by; 0 none
    int port = 0;  // the route part's port; 0 none
};

// Takes the size; changed is set to 1 when the part or its parameters changed. Returns the
// branch that ran.
int PickUpPartSize(const SizePickUpRequest& request, int& changed);

}  // namespace tarvo::equipment
