// The angled (or vertical) offset by which a round duct leaving a part's connection point joins
// an existing duct at another height, drawn by driving the route engine step by step as a
// user's drag would: preview of each route point, drag line of the next segment, commit.
#pragma once

#include "host/db/ids.h"
#include "host/geom/point_vector.h"

#include <vector>

struct dragdata;

// The path as the planning routine leaves it: the old round piece A leaving the part, the target
// duct B, the start and end points with their heights, the offset angle (15 to 90 in steps of
// 15), the step codes and the points P: P[0] the start, P[1] the end of the first straight run,
// P[2] the end of the angled run, P[3] the lengthening point, P[4] the turn, P[5] the end on the
// target when there are six. Heights are the points' z.
struct DuctOffsetPath {
    host::ObjectId oldPiece;
    host::ObjectId target;
    host::Point3d start;
    double startHeight = 0.0;
    host::Point3d end;
    double targetHeight = 0.0;
    double angleDeg = 0.0;
    std::vector<int> stepCodes;
    std::vector<host::Point3d> points;
};

// Draws the path onto the route whose ids (the part first, then A) are given; A is erased (with
// its counterpart in a linked plan) and taken out of ids, the commits append the new pieces. For
// a rectangular target the piece before the last is erased again, for a round one the target's
// route lines are rebuilt at the last piece. 0 drawn; 255 without the duct palette; 254 when A is
// not round; -1, with nothing changed, for a path of fewer than five points.
int DuctCore_DrawOffsetConnection(dragdata* record, host::ObjectIdList& ids,
                                  const DuctOffsetPath& path);
