// The plan symbol blocks of the flexible-duct fittings: each builder makes an anonymous block of
// its kind's prefix ("RBL", "RBHP"/"RBHPRR"/"RBHPHI", "RBSLU"/"RBSLD", "RB", "RBMS", "RBVA" to
// "RBVD") through the duct's symbol block frame, draws its content by hand or from the shape
// program (useShapeProgram 1), writes the fitting's parameter list (into the list the engine's
// list kind selects) and hands back a reference at the insertion point that is in no database,
// scale 1, turned by the insert angle at whole degrees. rect 1 rectangular, 0 round; forked and
// whisker pass on to the content and the writer. Connection points come back in drawing
// coordinates (block points moved by the insertion point, not turned). 0; -1 on any failure, the
// block table then as large as before and out as it was. Main thread only.
#pragma once

#include "host/geom/point_vector.h"

#include <memory>

namespace host {
class BlockReference;
}

// The elbow with legs d1 and d2 from the corner; from the shape program its lines are re-layered
// by side.
int KDuctCore_MakeElbowSymbol(std::unique_ptr<host::BlockReference>& out, int rect, int forked,
                              int whisker, const host::Point3d& insertion, double d1, double d2,
                              host::Point3d& c1, host::Point3d& c2, int useShapeProgram,
                              int variant);
// The hopper (reducer) of kind 0-3 (any other refused); hand-drawn its smaller end comes from the
// engine's sizes, the writer gets the flag as given.
int KDuctCore_MakeHopperSymbol(std::unique_ptr<host::BlockReference>& out, int rect, int forked,
                               int whisker, int smallerEnd, const host::Point3d& insertion,
                               double directionDeg, host::Point3d& c1, host::Point3d& c2,
                               int useShapeProgram, int value1, int value2, int kind);
// The vertical elbow turning down ("RBSLD") or up ("RBSLU"); its reference is never turned.
int KDuctCore_MakeVerticalElbowSymbol(std::unique_ptr<host::BlockReference>& out, int rect,
                                      int forked, int whisker, int down, double directionDeg,
                                      const host::Point3d& insertion, host::Point3d& c1,
                                      host::Point3d& c2, int useShapeProgram, int variant);
// The joint piece between two routes, always hand-drawn: with bySize drawn along x at the
// engine's diameter and the reference turned by the direction, else drawn turned.
int KDuctCore_MakeRouteJointSymbol(std::unique_ptr<host::BlockReference>& out, int rect, int forked,
                                   int whisker, const host::Point3d& insertion, double directionDeg,
                                   host::Point3d& c1, host::Point3d& c2, int bySize, int value);
// The offset piece, centred (mode 3).
int KDuctCore_MakeOffsetSymbol(std::unique_ptr<host::BlockReference>& out, int rect, int forked,
                               int whisker, int sideValue, const host::Point3d& insertion,
                               double directionDeg, host::Point3d& c1, host::Point3d& c2,
                               int useShapeProgram, int value1, int value2);
// The square-to-round transition of kind 0-3 ("RBVA" for any other).
int KDuctCore_MakeTransitionSymbol(std::unique_ptr<host::BlockReference>& out, int rect, int forked,
                                   int whisker, int kind, const host::Point3d& insertion,
                                   double directionDeg, host::Point3d& c1, host::Point3d& c2,
                                   int useShapeProgram, int value1, int value2, int value3);

// The reducer under the name the route reworks call it by: the hopper of kind 0 from the shape
// program with the reducing flag as its smaller end, the material and link kind passed on.
int KDuctCore_MakeReducerBlock(std::unique_ptr<host::BlockReference>& out, int rect, int forked,
                               int whisker, int reducing, const host::Point3d& position,
                               double angleDeg, int linkKind, int material);
