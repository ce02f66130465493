// The wire-count notes of a pipe piece (members of its block with KX_JOSU_INDEX data) copied out
// before the piece's block is replaced and put into the new block afterwards. Main thread only.
#pragma once

#include "tarvo/common/rebuild/piece_capture.h"

#include "host/db/ids.h"
#include "host/geom/point_vector.h"

#include <memory>
#include <string>
#include <vector>

namespace tarvo::routeedit {

// One wire-count note: a copy of its entity (not in the drawing) and what it shows.
struct WireCountNote {
    host::ObjectId part;
    std::unique_ptr<host::Entity> copy;
    int kind = 0;            // 2 text, 1 line or ellipse
    std::wstring text;       // a text's string
    host::Point3d position;  // block coordinates: text point, line midpoint, ellipse centre
    std::wstring number;     // the third element of its KX_JOSU_INDEX data
    double height = 0.0;     // a text's height
};

}  // namespace tarvo::routeedit

// Empties notes and appends a copy of every text, line and ellipse of the part's block whose
// KX_JOSU_INDEX data has at least three elements. 1; -1 (list empty) for a part without exactly
// two connection points. The flag is not read.
int CollectWireCountNotes(host::ObjectId part, int flag,
                          std::vector<tarvo::routeedit::WireCountNote>& notes);

// Appends every note's copy to the part's block definition and empties the list. 1; the list is
// emptied also when the part cannot be opened (the copies are dropped then).
int AppendWireCountNotes(host::ObjectId part, int flag,
                         std::vector<tarvo::routeedit::WireCountNote>& notes);
