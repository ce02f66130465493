// A part placed on a section pipe whose plan counterpart is a riser symbol: the riser is cut at
// the part's section height, a new riser continues above the part to the old top (or keeps the
// old rise or drop mark), the plan part joins the riser's route, and each riser is linked both
// ways with the section piece on its side of the part. Main thread only; runs with the plan
// drawing current and locked, the section ids read in place.
#pragma once

#include "host/db/ids.h"

#include <string>

namespace tarvo::equipment {

struct PlanRiserCutRequest {
    host::ObjectId riser;          // the plan counterpart, a riser symbol
    host::ObjectId planPart;       // the part made in the plan
    host::ObjectId sectionPart;    // the part placed in the section: its insertion y is the level
    host::ObjectIdList sectionPieces;  // the section pieces the part cut the section piece into
    // The section piece when the part did not cut it (a fitting joining its route): the riser
    // then takes the piece's span and is linked with it.
    host::ObjectId uncutPiece;
    std::wstring planeLetter;
    std::wstring viewCode;      // the plan part's view
    double planAngleDeg = 0;    // the plan part's turn
};

struct PlanRiserCutResult {
    host::ObjectId newRiser;  // null when none was made or it came out of no length
    bool oldErased = false;   // the old riser came out of no length
};

// Whether the plan object is a riser symbol.
bool IsPlanRiserSymbol(host::ObjectId id);

// A riser of neither level nor length starts at the part instead: dropping ("-") with the first
// section piece and, when the section piece was cut, a copy rising ("+") with the second (the
// marks the other way round when the first piece lies above).
// On a section piece the part did not cut, the riser takes the piece's span instead (from its
// first length point, negative when that lies above the second), and a riser of neither level
// nor length starts at the part rising when the part lies nearer the piece's lower end.
PlanRiserCutResult CutPlanRiserAtPart(const PlanRiserCutRequest& request);

}  // namespace tarvo::equipment
