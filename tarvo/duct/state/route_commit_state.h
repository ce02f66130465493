// What the duct route commit keeps from one commit to the next while one route is drawn: the
// route group, the last route record, the level and elevations of the last straight piece, and
// the route's remembered attribute lists.
// A member of the duct engine state; the route start clears it. Main thread only.
#pragma once

#include "host/base/text.h"
#include "host/db/ids.h"

#include <cstdint>
#include <string>

namespace tarvo::duct {

struct RouteCommitState {
    host::ObjectId routeGroup;        // found or made at the first committed object
    std::wstring lastRouteRecord;     // the last KX_LINK record written; empty: none
    double lastPieceLevel = 0.0;      // S401 of the last straight piece committed
    bool lastPieceLevelKnown = false;
    std::wstring lastPieceElevation;  // its SELV and SFLN
    std::wstring lastPieceFloor;
    int slopeDirection = 0;  // -1 or 1 after a sloped piece, 0 otherwise; reset at every commit
    // The route's remembered attribute lists (KX_ATTR form) while route attributes are carried
    // over: the route start fills them; a committed piece's merged list replaces the one used.
    host::StringList routeAttrs;
    host::StringList transitionAttrs;  // the list a piece along a transition merges
    // A route with riser symbols: its two ends (equipment or riser symbols) with the rectangular
    // and double-line flags seen there, the first riser symbol's KX_DUCTPARA list, and the rise a
    // riser elbow closes at equipment (the equipment then the joined end).
    host::ObjectId firstEnd;
    host::ObjectId secondEnd;
    int endsSeen = 0;
    int endsRectangular = 0;
    int endsDoubleLine = 0;
    host::StringList firstRiserPara;
    bool riseClose = false;
    host::ObjectId joinedEnd;
    // T-collar hides made in this route (a piece, a riser tee, a riser elbow and a piece).
    int tCollarHides = 0;
    // The KX_LINK and KX_DUCTPARA lists of the last straight piece.
    host::StringList lastPieceLinks;
    host::StringList lastPiecePara;
    // Route-mark count hint: 1 while the group is ordered once more from a riser symbol that
    // closes a rise, else 0.
    int markCountHint = 0;
    // The route piece list at the last clear of its riser tees' 3D records, with the drawing's
    // change count then: the next clear of a longer route looks only at the parts added or
    // changed since (each point of a long run walked every part of it).
    host::ObjectIdList riserTeesCleared;
    std::uint64_t riserTeesClearedAt = 0;
    // The route marks that have a plane, with their planes, while the route's changes are
    // mirrored into the linked drawing at the end of a commit; empty otherwise.
    host::ObjectIdList planeLinkParts;
    host::ObjectIdList planeLinkPlanes;
};

// Fills the plane-link lists with every part of marks that has a plane, and its plane; emptied
// first. The number of parts listed.
int FillPlaneLinkLists(const host::ObjectIdList& marks);

// Back to the state of a route that has committed nothing.
void ResetRouteCommitState();

}  // namespace tarvo::duct
