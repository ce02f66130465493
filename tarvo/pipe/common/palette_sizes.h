// What the pipe replacement reads of the pipe palette, which lives in a higher layer: its size
// list and its size field. The palette's owner fills the calls at load; with none filled (no
// palette in the run) the list has no entries and the field is empty. Main thread only.
#pragma once

#include "host/db/ids.h"

#include <functional>
#include <string>

namespace tarvo::pipe {

struct PaletteSizeCalls {
    // Selects the entry of the palette's material list named by the size (compared without
    // regard to case), takes its diameters, and gives its material drawing path. 0; 1 when the
    // list is empty or nothing matches.
    std::function<int(const std::wstring& size, std::wstring& drawing)> selectEntry;
    // The palette's size field and the outer diameter of its current size.
    std::function<void(std::wstring& size, double& diameter)> currentSize;
};
void SetPaletteSizeCalls(PaletteSizeCalls calls);
const PaletteSizeCalls& PaletteSizes();

// The plain route-mark block of the given width at the origin (a reference added to the
// drawing), made by the pipe route engine; filled at load beside the palette calls. 0; -1 when
// nothing was made or no maker is filled.
using RouteMarkBlockMaker = int (*)(host::ObjectId* id, double width);
void SetRouteMarkBlockMaker(RouteMarkBlockMaker maker);
int MakePlainRouteMarkBlock(host::ObjectId* id, double width);

}  // namespace tarvo::pipe
