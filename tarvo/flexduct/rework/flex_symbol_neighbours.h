// The parts a flexible-duct symbol meets: the split of its connection points into centre points
// and arm ends, the candidates of a class met at either, the pieces at a symbol's arms (with its
// companions at the centre), the companion and level mark at a centre, and the refit of the
// pieces at a part's connection points. Main thread only.
#pragma once

#include "host/db/ids.h"
#include "host/geom/point_vector.h"

#include <vector>

// Appends the part's arm ends (connection points more than 0.05 from its insertion point), in
// block order; how many were appended. A point exactly 0.05 away is neither an arm end nor a
// centre point.
int KDuctCore_GetArmEndPoints(host::ObjectId part, std::vector<host::Point3d>& points);

// For each arm end (centre point) of the part, the candidates of the class (1 route pieces, 2
// symbols) met there with route kind 2 are appended to found, without repeats or null ids, never
// the part itself. The length of found.
int KDuctCore_FindPartsAtArmEnds(int partClass, host::ObjectId part,
                                 host::ObjectIdList candidates, host::ObjectIdList& found);
int KDuctCore_FindPartsAtCentre(int partClass, host::ObjectId part,
                                host::ObjectIdList candidates, host::ObjectIdList& found);

// Mode 0: the route pieces met at the symbol's arm ends among listA into resultA and among listB
// into resultB; countA and countB take the results' lengths only when not empty. Mode 1: the
// same for every symbol at the symbol's centre (among listA, then listB) and then the symbol
// itself, the results without repeats, both counts set. The results are emptied first. The
// number of pieces found, each search counting all it met (a piece two symbols meet counts
// twice); 0 for other modes.
int KDuctCore_CollectSymbolNeighbours(int mode, host::ObjectId symbol, host::ObjectIdList listA,
                                      host::ObjectIdList listB, int& countA, int& countB,
                                      host::ObjectIdList& resultA, host::ObjectIdList& resultB);

// The symbols at the part's centre among listA and listB, other than the part, in order:
// lastCode := each one's symbol code; a rise elbow (codes 7, 8, 9, 17, 18) becomes the companion
// with result 1, a standpipe (10, 11) the companion with result 2, a level mark (12) levelMark; a
// later one replaces an earlier one. 0, outputs kept, when none qualifies.
int KDuctCore_FindCentreSymbols(host::ObjectId part, host::ObjectIdList listA,
                                host::ObjectIdList listB, int& lastCode,
                                host::ObjectId& companion, host::ObjectId& levelMark);

// For each connection point of the part, the first route piece met there among listA (among
// listB only when listA has none) is refitted to the part (KDuctCore_RefitConnectedPieces) and
// queued for the 3D view as changed.
void KDuctCore_RefitPiecesAtPoints(host::ObjectId part, host::ObjectIdList listA,
                                   host::ObjectIdList listB);
