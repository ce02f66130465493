// A route part placed on a route symbol of a section whose plan object is a route symbol too:
// kept beside the symbol (the plan part joins the symbol's route where the section shows it) or
// taking its place (the plan symbol goes and the route pieces at it are rebuilt to meet the plan
// part; a duct's new pieces are linked with the section objects the old ones were linked with).
// Main thread only; runs with the plan drawing current and locked, the section ids read in place.
#pragma once

#include "host/db/ids.h"
#include "host/geom/point_vector.h"

#include <string>
#include <vector>

namespace host {
class Database;
}

namespace tarvo::equipment {

struct PlanSymbolPlacementRequest {
    host::ObjectId counterpart;  // the plan route symbol the section symbol is linked with
    host::ObjectId planPart;     // the part made in the plan
    host::ObjectId sectionPart;  // the part placed in the section
    host::ObjectId located;      // the section route symbol (its empty marker when replaced)
    bool replaced = false;       // the part took the symbol's place (part contact off)
    int routeKind = 0;           // of the section route: 1 pipe, 2 duct
    bool parallel = false;       // the part lies along the section symbol
    std::wstring planeLetter;
    double planeAngleDeg = 0;
    std::wstring viewCode;  // the plan part's view
    // The plan symbol's connection points, its insertion point first when it is replaced.
    std::vector<host::Point3d> counterpartPoints;
    const host::Database* sectionDb = nullptr;  // where the section objects are looked up
};

struct PlanSymbolPlacementResult {
    host::ObjectIdList planPieces;  // the plan pieces rebuilt to meet the plan part
    bool symbolErased = false;      // the plan symbol went: the section symbol goes too
};

PlanSymbolPlacementResult PlacePartAtPlanSymbol(const PlanSymbolPlacementRequest& request);

}  // namespace tarvo::equipment
