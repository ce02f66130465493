// The joint the flexible-duct route drag must build where the route reaches the route piece it
// located: the join kind, the points where the two meet, and the size, rise flag and join side
// the fitting calculators then read from the engine. Main thread only.
#pragma once

#include "host/db/ids.h"
#include "host/geom/fwd.h"

class CKDuctView;
struct dragdata;

// Joins the last object of routeIds to the engine's located piece. With two connection points on
// each and a route group of the piece: reads the piece's sizes and link record, decides whether
// its height differs (by the palette's height reference, in a linked section drawing by the plan
// positions across the palette's view letter), takes a different size into the current size W2,
// H2 or D2 and marks a change of shape. An open piece (a route part without exactly two joined
// pieces) gives a = the end the route part test names, b = the end away from the joint and c =
// the route's first connection point, with kind 19, 20 or 4 for a height change (4 for a round
// route), 6 or 9 for a size or shape change, else 0; a closed piece b and c = its two ends and
// d = the route's first connection point, with kind 23 or 5, 7, 10, else 1. Every change of
// height, size or shape sets the rise flag; a height change sets the join side. Missing points
// or group leave every output as it was. The palette is read for its height reference and view
// letter (none: levels compared as they are, no section check). Always -1.
int KDuctCore_ChooseJoinFitting(dragdata* drag, const host::ObjectIdList& routeIds,
                                const CKDuctView* palette, int spare, int& kind,
                                host::Point3d& a, host::Point3d& b, host::Point3d& c,
                                host::Point3d& d, int spare2, int& heightDiffers);
