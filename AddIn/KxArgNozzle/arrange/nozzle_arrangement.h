// The placement step of ARRANGE_NOZZLE: one nozzle part per pending row around the seat, each
// drawn from its part file, scaled and turned into place, given the spec's route layer and its
// link, attribute and nozzle records; then the last-values file is written with every pending
// row and the new parts get their 3D models. Rows that fail are said on the command line and
// skipped.
#pragma once

#include "AddIn/KxArgNozzle/records/nozzle_placement.h"

#include "host/db/ids.h"

#include <vector>

namespace kxnozzle {

struct ArrangementTarget {
    host::ObjectId target;      // the equipment, or the section figure picked in
    host::ObjectId outerBlock;  // the outermost block picked into; null outside one
    bool inEquipment = false;
};

// Places the pending rows of Work() around seat; the nozzles that received their attribute list
// in order. Needs the working drawing; always finishes.
std::vector<host::ObjectId> PlaceNozzles(const Seat& seat, const ArrangementTarget& where);

}  // namespace kxnozzle
