// Outlines and segments of multileader placement: what a multileader shows once exploded (its
// leader segment and content outline) and whether an obstacle overlaps them. All in the XY plane.
#pragma once

#include "host/db/fwd.h"
#include "host/db/ids.h"
#include "host/geom/point_vector.h"

#include <memory>
#include <vector>

struct st_mleaderinfo;

namespace host {
class MLeader;
}

namespace kxcomn::mleader {

// A closed chain: consecutive points and the last back to the first.
using Outline = std::vector<host::Point3d>;
using Pieces = std::vector<std::unique_ptr<host::Entity>>;

// What an exploded multileader shows: the leader line from the arrowhead's base (P) to the
// landing (S), both the origin when no piece matches the leader; the content outline; the
// content's height; the index of the piece that gave the outline (-1 none).
struct LeaderShape {
    host::Point3d p, s;
    Outline content;
    double contentHeight = 0;
    int contentPiece = -1;
};

// Reads the shape of a multileader from its exploded pieces. The leader piece is the two-vertex
// polyline along the first line of the first leader, as long as that line less arrowSize. Text
// boxes are widened by margin on every side in the text's own axes; with allContent every
// content piece adds to the outline, else only the first.
LeaderShape ReadLeaderShape(const host::MLeader& leader, const Pieces& pieces, double arrowSize,
                            double margin, bool allContent);

// Whether the segments a-b and c-d meet (restricted to both); first gets the first point met.
bool SegmentsMeet(const host::Point3d& a, const host::Point3d& b, const host::Point3d& c,
                  const host::Point3d& d, host::Point3d* first = nullptr);
// Whether any edge of one outline meets any edge of the other.
bool OutlinesMeet(const Outline& one, const Outline& other);
bool SegmentMeetsOutline(const host::Point3d& a, const host::Point3d& b, const Outline& outline);
// Whether every point of inner lies inside outer: the ray from each point towards
// (100000, 123456) meets exactly one edge of outer.
bool LiesInside(const Outline& inner, const Outline& outer);

// The corners (min, min), (max, min), (max, max), (min, max) of the entity's extents; empty
// without extents.
Outline ExtentsCorners(const host::Entity& entity);

// The new annotation as the obstacles see it.
struct Candidate {
    const st_mleaderinfo& info;
    const LeaderShape& shape;
};

// Whether the obstacle overlaps the candidate's content (and, as the record asks, its leader).
bool Overlaps(host::Entity& obstacle, const Candidate& candidate);

}  // namespace kxcomn::mleader
