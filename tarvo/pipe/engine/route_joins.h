// Route-level joins of the pipe drawing engine: the partner across a flange joint (three joint
// parts in a row), the parts connected across it, the finish of a route ending at a part, a piece
// inserted into the drawn route, a size taken from an equipment port, connected parts collected
// recursively and route groups merged. Main thread only.
#pragma once

#include "host/db/ids.h"
#include "host/geom/point_vector.h"

#include <string>
#include <vector>

class CPipeView;

// The partner of part across a flange joint, written to out and returned; null when part is no
// member of one. joint, when given, gets the first outer part, the middle part and the second
// outer part appended. Without a point the partner is the middle part; with one it is the outer
// part nearer the point, or the other outer part when that one is joined on in its route group.
host::ObjectId PipeComn_FindFlangePartner(host::ObjectId& out, host::ObjectId part,
                                          const host::Point3d* point,
                                          host::ObjectIdList* joint);

// The parts connected to the three members of part's flange joint, in order; for a part outside
// a joint its plainly connected parts. 0, or the plain search's result.
int PipeComn_GetFlangeGroupRoots(host::ObjectId part, host::ObjectIdList& out);

// The route ends at endPart: the palette's joint parts are inserted before it, the slope symbols
// of a level-change end take its height, routePart joins the route's group and becomes the last
// placed part, and a route piece at the end is rebuilt to meet it. False when the palette inserted
// no joint parts (nothing else is done).
bool PipeComn_FinishRouteEnd(host::ObjectIdList& placed, CPipeView* palette,
                             host::ObjectId endPart, host::ObjectId& routePart);

// The attribute texts a piece inserted into the route is given.
struct InsertedPieceTexts {
    std::wstring height;  // S401
    std::wstring size;    // S120
    std::wstring outer;   // $P40
};
// A piece modelled on the last placed part built from point to its nearer length point (mode 1:
// the nearness measured on the copy), the copy moved there first. 0 built, appended to placed;
// -1 no copy could be made or no piece built.
int PipeComn_InsertPartInRoute(CPipeView* palette, int mode, const host::Point3d& point,
                               const InsertedPieceTexts& texts,
                               const std::vector<host::Point3d>& points,
                               host::ObjectIdList& placed, host::ObjectId* entity);

// The route piece's S120 from the part's port nearest point (SPP<n>, else SPPX): field 4 of a
// pipe port ("P" in field 0) with more than four fields.
void PipeComn_TakeSizeFromPort(host::ObjectId piece, host::ObjectId part,
                               const host::Point3d& point);

// Every candidate reachable from part through connected candidates, appended to out in the order
// found and removed from candidates.
void PipeComn_CollectConnectedParts(host::ObjectId part, host::ObjectIdList& candidates,
                                    host::ObjectIdList& out);

// part joins group: a route group of its own (kind 1) is merged with group first, and group
// becomes the merged one.
void PipeComn_JoinRouteGroups(host::ObjectId& group, host::ObjectId part);
