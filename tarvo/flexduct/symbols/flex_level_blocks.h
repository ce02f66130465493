// The plan symbol blocks of the flexible-duct fittings that leave the level or join a riser,
// through the duct's symbol block frame: the incline elbows turning down ("RBSLD") and up
// ("RBSLU"), their 90-degree twins without a parameter list ("RB90LD", "RB90LU"), the riser branch
// tee ("RBSTR" round, "RBSTK" rectangular forked, "RBSTH" rectangular direct), the riser elbow
// ("RBSLD" when upDown is set, else "RBSLU") and the 45-degree elbow ("RB45L") and tee ("RB45T").
// Each makes an anonymous block, draws its content by hand or from the shape program
// (useShapeProgram 1), writes the fitting's list where it has a writer (into the list the
// engine's list kind selects) and hands back a reference at the insertion point that is in no
// database, scale 1, turned as each says at whole degrees. rect 1 rectangular, 0 round; forked
// and whisker pass on to the content and the writer; arguments named unused are not read.
// Connection points come back moved by the insertion point (not turned). 0; -1 on any failure,
// the block table then as large as before and out as it was. Main thread only.
#pragma once

#include "host/geom/point_vector.h"

#include <memory>

namespace host {
class BlockReference;
}

// Turned by the filler's angle (shape program), else 0, the writer then getting the incline rule's
// angle; from the shape program the block's lines are re-layered by side.
int KDuctCore_MakeInclineDownElbowSymbol(std::unique_ptr<host::BlockReference>& out, int rect,
                                         int forked, int whisker, double d1,
                                         const host::Point3d& insertion, host::Point3d& c1,
                                         host::Point3d& c2, int useShapeProgram, int material,
                                         int upDown, int swingType, int further);
int KDuctCore_MakeInclineUpElbowSymbol(std::unique_ptr<host::BlockReference>& out, int rect,
                                       int forked, int whisker, double d1,
                                       const host::Point3d& insertion, host::Point3d& c1,
                                       host::Point3d& c2, int useShapeProgram, int material,
                                       int upDown, int swingType, int further);

// Always hand-drawn, never turned, no parameter list; re-layered by side when sideLayers is set.
int KDuctCore_Make90DownElbowSymbol(std::unique_ptr<host::BlockReference>& out, int rect,
                                    int unused1, int forked, int whisker, int unused2, double d1,
                                    const host::Point3d& insertion, host::Point3d& c1,
                                    host::Point3d& c2, int sideLayers);
int KDuctCore_Make90UpElbowSymbol(std::unique_ptr<host::BlockReference>& out, int rect, int unused1,
                                  int forked, int whisker, int unused2, double d1,
                                  const host::Point3d& insertion, host::Point3d& c1,
                                  host::Point3d& c2, int sideLayers);

// Never turned; c3 comes back as drawn (block coordinates). further goes to filler and writer.
int KDuctCore_MakeRouteTeeSymbol(std::unique_ptr<host::BlockReference>& out, int rect, int unused,
                                 int forked, int whisker, int upDown, double d1,
                                 const host::Point3d& insertion, host::Point3d& c1,
                                 host::Point3d& c2, host::Point3d& c3, int useShapeProgram,
                                 int material, int further);
// Never turned; from the shape program re-layered by side.
int KDuctCore_MakeRouteElbowSymbol(std::unique_ptr<host::BlockReference>& out, int rect, int unused,
                                   int forked, int whisker, int upDown, double d1,
                                   const host::Point3d& insertion, host::Point3d& c1,
                                   host::Point3d& c2, int useShapeProgram, int material);

// From the shape program turned by the angle the writer hands back, else 0.
int KDuctCore_MakeRB45LSymbol(std::unique_ptr<host::BlockReference>& out, int rect, int unused,
                              int forked, int whisker, int upDown, int swingNo, double d1,
                              double d2, const host::Point3d& insertion,
                              const host::Point3d& unusedPoint, host::Point3d& c1,
                              host::Point3d& c2, int useShapeProgram, int material, int swingType);
// From the shape program turned by the filler's angle as it stood before the writer ran, else 0.
int KDuctCore_Make45TeeSymbol(std::unique_ptr<host::BlockReference>& out, int rect, int unused,
                              int forked, int whisker, int upDown, int swingNo, double d1,
                              double d2, double d3, const host::Point3d& insertion,
                              host::Point3d& c1, host::Point3d& c2, host::Point3d& c3,
                              int useShapeProgram, int material, int swingType);
