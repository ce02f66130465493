// Single edges of hidden outlines, chosen by a figure type and an edge index, for the stand and
// level-change symbols and the other drawing code of the route core. Every line and arc set goes
// to the hide layer with ByLayer line weight, colour and linetype. Main thread only.
#pragma once

#include "host/geom/fwd.h"

#include <memory>

namespace host {
class Arc;
class Line;
}  // namespace host

// Figure types 0, 2, 8 and 10 replace line with a new one; the others set the line passed in
// (nothing when it is null). Edges by type: 0, 1: A-P2, P2-P1, P1-P4, P4-P3, P3-B, B-C, C-D, D-A
// (0 to 7); 10, 11: M-A, A-D, D-C, C-B, B-M with M = ((A + B) / 4) in x and y (0 to 4); 2, 3:
// A-B, B-C, C-D, D-A (0 to 3); 8: P1-P2, P2-P3, P3-P4, P4-P1 (0 to 3); 9: A-B, B-C, C-D, D-A,
// E-F, F-G, G-H, H-E (4 to 11). An edge the type does not list leaves the line's points unset.
void DuctCore_MakeHiddenEdgeLine(int figureType, int edge, const host::Point3d& p1,
                                 const host::Point3d& p2, const host::Point3d& p3,
                                 const host::Point3d& p4, const host::Point3d& a,
                                 const host::Point3d& b, const host::Point3d& c,
                                 const host::Point3d& d, const host::Point3d& e,
                                 const host::Point3d& f, const host::Point3d& g,
                                 const host::Point3d& h, std::unique_ptr<host::Line>& line);

// The twin for outlines with one rounded edge. Types 0, 2 and 10 replace line with a new one;
// type 8 has no edges and makes nothing (line and arc stay as passed). Edges: 0, 1: P1-P4,
// P4-P3, P3-P2, and 3 the arc about centre from the direction of P1 to that of P2 (the line is
// then dropped; type 0 makes a new arc, type 1 sets the one passed in); 10, 11: M-P1, P1-P4,
// P4-P3, P3-P2, P2-M with M = ((P1 + P2) / 4); 2, 3: P1-P2, P2-P3, P3-P4, P4-P1; 9: P1-P2 ...
// P4-P1 (4 to 7), Q1-Q2 ... Q4-Q1 (8 to 11). With types 0 and 1 an arc passed in also gets the
// hidden-line properties when a line edge is set.
void DuctCore_MakeHiddenEdgeArc(int figureType, int edge, const host::Point3d& centre,
                                double radius, const host::Point3d& p1, const host::Point3d& p2,
                                const host::Point3d& p3, const host::Point3d& p4,
                                const host::Point3d& q1, const host::Point3d& q2,
                                const host::Point3d& q3, const host::Point3d& q4,
                                std::unique_ptr<host::Line>& line,
                                std::unique_ptr<host::Arc>& arc);
