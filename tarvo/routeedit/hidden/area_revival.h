// Reviving hidden lines inside an area (KX_PARTS_REVIVAL, KX_NEWHIDE_REVIVAL): the broken outline
// lines of the route pieces the area touches are joined up again, and the marks inside it erased.
#pragma once

#include "host/db/ids.h"
#include "host/geom/point_vector.h"

#include <vector>

struct dragdata;

// Joins the piece's broken lines (block coordinates): each crossing line (oriented like the
// piece's axis) takes in a later crossing line lying on it, else the inside lines lying on it,
// else, with exactly one connection point given, reaches the foot of the perpendicular through
// it. Joined lines are erased. True when a line changed.
bool RejoinBrokenLines(host::ObjectId piece, host::ObjectIdList& crossing,
                       host::ObjectIdList& inside, const std::vector<host::Point3d>& points);

// Revives every route piece the closed outline (drawing coordinates) touches: lines joined inside
// it, marks and route signs inside it erased.
void ReviveRoutesInArea(const std::vector<host::Point3d>& outline);
// The same for one piece, as the route-edit engine asks for it: lines carrying hide-mark data
// are left out, no connection point extends a line, and marks and route signs go only when they
// lie wholly inside the outline's extents. True when a line changed or an entity was erased.
bool ReviveBlockInArea(host::ObjectId piece, const std::vector<host::Point3d>& outline);

// The keyword of KX_NEWHIDE_REVIVAL's drag: "K" revives picked pieces whole (revivalScope 1, the
// selection repeated until cancelled), then types Escape so that the command ends; 0. Any other
// keyword: 1, nothing done.
int ReviveKeywordCallback(dragdata* drag);

// KX_PARTS_REVIVAL: three-point areas until the user cancels.
void PartsRevivalCommand();
// KX_NEWHIDE_REVIVAL: areas of the form [HIDE] AREA chooses ("0" two corners, else three points);
// Enter at the first point revives the whole drawing after the question and ends the command;
// "K" revives picked pieces whole. A cancelled drag types Escape and ends the command.
void NewHideRevivalCommand();
