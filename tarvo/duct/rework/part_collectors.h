// Searches around a placed part that the duct reworks share: the parts connected at its ends or
// at its centre, the straight pieces of the risers standing on it, the level-change symbol at its
// centre and its outer connection points. A connection point within 0.05 of the part's insertion
// point lies at its centre, a farther one at one of its ends. The connection searches honour the
// level search of a running height change. Main thread only.
#pragma once

#include "host/db/ids.h"
#include "host/geom/point_vector.h"

#include <vector>

// For each connection point of the part at one of its ends, the candidates of the class connected
// there (duct route kind, current level mode) are added to found unless listed. The number of ids
// in found.
int DuctCore_CollectPiecesAtEnds(int partClass, host::ObjectId part,
                                 const host::ObjectIdList& candidates, host::ObjectIdList& found);
// The same for the connection points at the part's centre.
int DuctCore_CollectAtCentre(int partClass, host::ObjectId part,
                             const host::ObjectIdList& candidates, host::ObjectIdList& found);

// Appends the part's connection points at its ends; how many were appended.
int DuctCore_GetOuterConnectPoints(host::ObjectId part, std::vector<host::Point3d>& points);
