// Crossing helpers of the route-end and level-change symbols and the hidden outline of a two-leg
// corner of the symbol width. Points in the XY plane, angles in degrees.
#pragma once

#include "host/geom/fwd.h"

#include <memory>

namespace host {
class Line;
}

// Tests the edges Q1-Q2, Q2-Q3, Q3-Q4, Q4-Q1 in that order for a crossing with the segment
// start-end (neither extended); the first found goes to point and its edge (0 to 3) to edge.
// edge -1 and point untouched when none crosses.
void DuctCore_IntersectQuadEdges(const host::Point3d& start, const host::Point3d& end,
                                 const host::Point3d& q1, const host::Point3d& q2,
                                 const host::Point3d& q3, const host::Point3d& q4, int& edge,
                                 host::Point3d& point);

// 0 and point = the first crossing of the segment start-end (not extended) with the circle; -1
// with point untouched when there is none or the intersection fails.
int DuctCore_IntersectCircleFirst(const host::Point3d& start, const host::Point3d& end,
                                  const host::Point3d& centre, double radius,
                                  host::Point3d& point);

// The side lines of a corner of duct width 100 whose legs leave corner along bDeg and cDeg for
// the symbol length: G, where leg b's left side meets leg c's right side, and H, where leg c's
// left side meets leg b's right side (lines extended). Pairs in order: G and the end of b's left
// side, H and the end of b's right side, H and the end of c's left side, G and the end of c's
// right side. Parallel sides (legs in one line) leave G or H at the side's start by the corner.
void DuctCore_CalcCornerOutline(const host::Point3d& corner, double bDeg, double cDeg,
                                host::Point3d& g1, host::Point3d& bLeftEnd, host::Point3d& h1,
                                host::Point3d& bRightEnd, host::Point3d& h2,
                                host::Point3d& cLeftEnd, host::Point3d& g2,
                                host::Point3d& cRightEnd);

// The four lines of those pairs, with the working drawing's default properties, not appended;
// the caller owns them.
void DuctCore_MakeCornerOutline(std::unique_ptr<host::Line>& first,
                                std::unique_ptr<host::Line>& second,
                                std::unique_ptr<host::Line>& third,
                                std::unique_ptr<host::Line>& fourth, const host::Point3d& corner,
                                double bDeg, double cDeg);
