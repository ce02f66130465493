// The plan symbols a route ends with at a stand duct: the falling symbol (the top-face leg), the
// rising symbol (the bottom-face leg) and the through symbol of a duct passing vertically. Each
// reads the engine's fitting size slots, leaves its parameter list in the engine's current list
// and hands back a reference at the route end that is in no database; null when nothing could
// be built. tableName (may be null) receives the name of the parts table of the symbol's
// attributes. Main thread only.
#pragma once

#include "host/geom/fwd.h"

#include <memory>
#include <string>

namespace host {
class BlockReference;
}  // namespace host

namespace tarvo::duct {

// What the three builders share: shape (1 rectangular, 0 round), the connect shape (0 direct,
// other forked), the route end, the direction the symbol is built at, single or double line and
// the part-type number.
struct RouteEndSymbolCall {
    int rectangular = 1;
    int connectShape = 0;
    const host::Point3d* at = nullptr;
    double directionDeg = 0.0;
    int doubleLine = 1;
    int material = 0;
};

}  // namespace tarvo::duct

// The stand elbow turning down ("RBSLD"); its table is the elbow table of legs 180 and 270.
std::unique_ptr<host::BlockReference> DuctCore_MakeTopFaceLeg(
    const tarvo::duct::RouteEndSymbolCall& call, std::wstring* tableName);
// The stand elbow turning up ("RBSLU"); the same table.
std::unique_ptr<host::BlockReference> DuctCore_MakeBottomFaceLeg(
    const tarvo::duct::RouteEndSymbolCall& call, std::wstring* tableName);
// The riser a duct passes through vertically: "RBSTR" drawn single-line or for a round route,
// "RBSTK" (branchFlag set) or "RBSTH" double-line. upDown places it (1 bottom, 2 centre, 3 top
// for the direct shape; 2 falling, 1 rising for the forked one); the stand pattern of the use
// goes to the riser geometry as its option. Its table is the branch table of legs 180 and 270.
std::unique_ptr<host::BlockReference> DuctCore_MakeThroughSymbol(
    const tarvo::duct::RouteEndSymbolCall& call, int standPattern, int branchFlag, int upDown,
    std::wstring* tableName);
