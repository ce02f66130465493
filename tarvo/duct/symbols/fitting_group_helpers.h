// Small routines over the group chain of a generated fitting: counting its entities by kind,
// collecting its connection points, the arm of a 45-degree elbow measured on a generated one,
// the reducer length on a sloped section, and the kind of a route symbol block by its name.
// Main thread only.
#pragma once

#include "tarvo/duct/core/fitting_size_set.h"

#include "host/db/fwd.h"
#include "host/db/ids.h"
#include "host/geom/fwd.h"

#include <vector>

struct KXGroup;

// Counts the chain's groups: a group with the done mark (its 16-bit mark is 1) counts towards the
// total only; others count towards the total and the counter of their kind (the counters start
// at 0); a group of another kind is reported on the command line and not counted. The total.
int DuctCore_CountFittingElements(const KXGroup* chain, int& points, int& lines, int& circles,
                                  int& arcs, int& ellipses);
// Empties points and gives it the point entities of groups on KXCONECT_LAYER, in chain order;
// other kinds are passed over, an unknown kind is reported. 0; -1 for an empty chain (points
// untouched).
int DuctCore_GetGroupConnectPoints(const KXGroup* chain, std::vector<host::Point3d>& points);
// The reducer length (position 4) of an LJD110 record on a sloped section (the engine's section
// slope state), adjusted in place for types 1 and 2; returns position 4 as it was on entry.
double DuctCore_AdjustReducerForSlope(int type, tarvo::duct::FittingSizeRecord& record);
// The kind of a route symbol by its block name (any case): "RBS-" 1, "RBSLU-" 2, "RBSLD-" 3,
// "RB45L-" by its view number (3, 6: 2; 4, 5: 3; else 0), other "RBS" names by view number and
// fitting code, "KK-" 5, "RBHP-" and "RB-" 4, anything else (no block reference too) 0.
int DuctCore_GetSymbolKind(host::ObjectId part);
