// Which connected parts lie at another height than the part asked about: plan drawings hold
// parts of different routes on top of each other, and the connection searches of the rework
// keep only those at the part's height. Main thread only.
#pragma once

#include "host/db/ids.h"
#include "host/geom/point_vector.h"

#include <vector>

// True when b (or a) is to be dropped as lying at another height. Only a route piece against a
// symbol and a symbol against a symbol are compared; any other pair gives false.
// Piece r against symbol s: a sloped r never drops; g is r's rounded start height (its end
// height when point lies at r's connection point 1 or later); s drops when neither of its raw
// end heights lies strictly within D of the reference (g when none is given). D is 1 for a round
// s (unless its double-line program is LJD461), else by its "VsNo:" item: 1 and 2 the larger of
// |Z2|, |Z3| plus the larger of 1 and |H1|..|H4| plus 1; 5 and 6 the same with S2, S3 and
// W1..W4; others 1.
// Two symbols: both level, the second drops when its start height is at least 1 from the
// reference (a's start height when none is given); otherwise, with a reference, when neither of
// its ends lies within 1 of it, without one when none of its ends lies within 1 of an end of a.
bool RouteEdit_IsAtOtherHeight(host::ObjectId a, host::ObjectId b, const host::Point3d* point,
                               const double* reference);

// From the last id to the first: equipment and unreadable parts stay, stand symbols ("RBS-",
// case ignored) go, route pieces and other symbols go when RouteEdit_IsAtOtherHeight (part, id)
// holds. Returns the number of ids left.
int RouteEdit_DropSymbolsAtOtherHeight(host::ObjectId part, host::ObjectIdList& ids);

// With h the part's rounded end height: each id that is no stand symbol goes to others; a stand
// symbol with a rounded end strictly within 1 of h goes to stands and the height of its other
// end to farHeights; other stand symbols go nowhere. The outputs are emptied first; returns the
// number of stands.
int RouteEdit_SplitStandsAtHeight(host::ObjectId part, const host::ObjectIdList& ids,
                                  host::ObjectIdList& stands, std::vector<double>& farHeights,
                                  host::ObjectIdList& others);

// For each height and each candidate whose rounded start height lies strictly within 1 of it,
// the candidate is appended to found (once per matching height). out is emptied and receives
// base and then found without repeats; returns its length.
int RouteEdit_KeepPartsNearHeights(const std::vector<double>& heights,
                                   const host::ObjectIdList& base, host::ObjectIdList& found,
                                   const host::ObjectIdList& candidates, host::ObjectIdList& out);

// Appends to out every id of ids whose symbol code is 12 (the stand symbol RBS), then all others,
// each group in the order of ids.
void OrderStandFirst(const host::ObjectIdList& ids, host::ObjectIdList& out);
