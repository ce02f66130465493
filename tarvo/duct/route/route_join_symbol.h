// The route continuation's join to a level symbol of the plain kind ("RBS-", or "RBS" and a
// digit). Main thread only.
#pragma once

#include "host/db/ids.h"
#include "host/geom/fwd.h"

class CDrag;
namespace tarvo::duct {
struct DuctPaletteModel;
}
namespace host {
class Line;
}

namespace tarvo::duct {

struct ContinueCall;

// How the joint meets the symbol: along its double-line direction or across it, and the symbol
// side the commit takes (for an along join, whether the run is along the symbol).
struct SymbolJoinSide {
    bool along = false;
    int symbolSide = 0;
};

// By the palette's shape, its drag mode (connection-shape list 404) and 45-degree style value:
// a round duct joins along for the style value modulo 3 equal to 1; a rectangular one with a
// drag mode joins along for the style value modulo 4 equal to 1 or 2, without one for modulo 5
// from 1 to 3, the side then being whether the run is along the symbol; otherwise across.
SymbolJoinSide ChooseSymbolJoinSide(bool rectangular, int dragMode, int styleValue, bool along);

// The run from start to end is along the symbol: its whole-degree direction equals the symbol's
// "複線角度:" value or is opposite to it. False without that value.
bool RunsAlongSymbol(host::ObjectId symbol, const host::Point3d& start, const host::Point3d& end);

// The joint to a level symbol put into the drag's preview: the preview's last fitting (a block
// reference) is moved to the symbol's connection point nearest the line's start (the segment's
// end; the line runs from it back to the segment's start). Along the symbol's double-line
// direction the joint takes the run's direction; across it, the symbol's own rotation. 1 when
// the joint was placed; 0 without a fitting in the preview or a connection point of the symbol.
int DuctCore_JoinSymbolAlong(CDrag& drag, tarvo::duct::DuctPaletteModel* palette,
                             const host::Line& line, host::ObjectId symbol);
int DuctCore_JoinSymbolAcross(CDrag& drag, tarvo::duct::DuctPaletteModel* palette,
                              const host::Line& line, host::ObjectId symbol);

// The join itself: the symbol's sizes as start sizes (S120 the diameter; S121 and S122 as width
// and depth for a round symbol or one placed alone, the other way round otherwise) for the
// commit of the joint, the route's own sizes restored after it; the symbol appended to the
// route, the piece before it rebuilt up to the symbol's nearest connection point, and after an
// along join the hidden lines of the pieces added since the join began recomputed. The joint is
// put into the preview along or across the symbol (the across one with RouteEndJoin cleared for
// the call) through a temporary line from the segment's end to its start, deleted afterwards.
// In a linked plan the join is then carried into the section: for a parallel run the route's
// last part and the rebuilt piece (linked to its counterpart, DuctCore_LinkSectionPiece), the
// route's members from the symbol on as a whole, and the symbol is kept for re-planing with the
// plane of the route's last part (not for a riser tee "RBSTH" or "RBSTN").
// True when, for a rectangular palette shape, the symbol runs parallel to the piece before it.
bool JoinPlainLevelSymbol(ContinueCall& call, host::ObjectId symbol);

}  // namespace tarvo::duct

// Links the plan object to its counterpart in the linked drawing both ways (KX_PLANE on each
// naming the other) with the palette's section direction letter and, for "F", the reference
// angle; the linked drawing is locked and current for the call. 0; -1 without a linked drawing,
// a counterpart, or when a record cannot be written.
int DuctCore_LinkSectionPiece(host::ObjectId id);
