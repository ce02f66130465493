// The number a route-end symbol already has in the take-off list, so that a symbol met twice
// keeps one number, and the fresh COUNTER block that carries a framed serial number.
#pragma once

#include "host/db/ids.h"
#include "host/geom/point_vector.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace host {
class BlockReference;
}

namespace kxreport {

// The list number of the first row whose item handle text is the whole handle in decimal (the
// two lists run in step); 0 when none is.
int ListNumberOfHandle(std::uint64_t handle, const std::vector<std::wstring>& itemHandles,
                       const std::vector<std::wstring>& listNumbers);

// The number the entity already has in the lists when it is a wiring route part (root kind 3),
// resolved in the current drawing (externalDrawing 0 or less) or in the numbered external
// drawing read for the look-up; 0 otherwise, and for a handle or drawing that does not resolve.
int TakeOff_FindSymbolSerial(int externalDrawing, std::uint64_t handle,
                             const std::vector<std::wstring>& itemHandles,
                             const std::vector<std::wstring>& listNumbers);

// A new empty block definition "COUNTER-n" of the working drawing and a reference to it at the
// position, in no space yet (the caller adds or drops it). 0; -1 no free name or block table;
// 1 to 3 the new definition could not be found again.
int TakeOff_CreateCounterBlock(std::unique_ptr<host::BlockReference>& reference,
                               const host::Point3d& position);

}  // namespace kxreport
