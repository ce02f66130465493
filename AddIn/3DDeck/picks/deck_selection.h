// The picks of the stairs and handrail flows: the user selects stage decks, then points at the
// side the handrail opens on or the stairs rise from. Results are the host's statuses as ints:
// Normal, Cancel, or -1.
#pragma once

#include "host/db/ids.h"
#include "host/geom/point_vector.h"

#include <vector>

namespace deck {

// The decks selected (3D solids of a deck's shape, a side of at least 1000): count, their top
// corners four per deck and their ids, all emptied first. Normal when anything was selected
// (also when no deck was among it), -1 otherwise.
int SelectStageDecks(int& count, std::vector<host::Point3d>& corners,
                     std::vector<host::ObjectId>& ids);

// Asks for the side the handrail opens on; every deck's corners become the first deck's outline
// turned to start at that side and inset by railInset, at the deck's own z.
int PickOpeningSide(int count, host::Point3d& pick, std::vector<host::Point3d>& corners);

// Asks for the side the stairs rise from; the decks become the first deck's turned outline at
// their own z, ordered lowest first with their ids.
int PickStairUpSide(int count, host::Point3d& pick, std::vector<host::Point3d>& corners,
                    std::vector<host::ObjectId>& ids);

}  // namespace deck
