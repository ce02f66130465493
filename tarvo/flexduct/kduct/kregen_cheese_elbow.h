// The branch (single-line programme "Cheese") and the elbow ("Elbow") of the flexible-duct
// engine: their redraw functions, the entries from arm points with the size table names, and
// the elbow's in-place updater. Angles in degrees. Main thread only.
#pragma once

#include "host/geom/fwd.h"

#include <string>

namespace host {
class BlockRecord;
class Entity;
}  // namespace host

// The branch's redraw function: in place KDuctCore_UpdateTeeBlockArms with the reference's x
// scale factor, the offsets, vsNo and branchType; rebuild KDuctCore_RebuildCheeseBlock (shape,
// branch form and whisker as its shape, form and kind values); then the branch writer with
// overwrite 1. The reference is moved to centre and turned by the path's rotation; outs (in:
// their z kept) get the arm ends, in place times the display factor, plus centre. roundBranch
// and teeKind go to the rebuilder and the writer. 0; -1 when the entity is no block reference or
// its definition cannot be opened for write.
int KDuctCore_RedrawCheeseBlock(host::Entity* reference, int shape, int branchForm, int whisker,
                                const host::Point3d& centre, const double (&armDeg)[3],
                                host::Point3d (&outs)[3], int vsNo, const double (&offsets)[3],
                                int rebuild, int roundBranch, int teeKind, int branchType);

// The same from arm points (directions seen from the centre, not rounded), with the engine's
// whisker flag, variation 0 and no offsets. tableName, when given, gets the branch's size table
// (KDuctCore_GetBranchFormTableName with the collar choice). The selector's result.
int KDuctCore_RedrawCheeseAtPoints(host::Entity* reference, int shape, int branchForm,
                                   const host::Point3d& arm1, const host::Point3d& centre,
                                   const host::Point3d& arm2, const host::Point3d& arm3,
                                   host::Point3d (&outs)[3], int rebuild, int roundBranch,
                                   int teeKind, int branchType, std::wstring* tableName,
                                   int collar);

// Reshapes the elbow's definition (open for write) about the corner at the origin: arms the bend
// leg of the engine's bend radius long, the bend arc between them, two hidden arcs 50 inside and
// outside it joined by two hidden lines, whisker ticks at both ends, connection points at the
// two ends. Surplus is parked on "_KX_TEMP"; what is missing is created. end1, end2 get the arm
// ends. 0; -1 when the record cannot be walked.
int KDuctCore_UpdateElbowBlockArms(host::BlockRecord& record, int whisker, double arm1Deg,
                                   double arm2Deg, host::Point3d& end1, host::Point3d& end2);

// The elbow's redraw function: the updater, or with the rebuild flag the rebuilder (its rotation
// turns the reference, its ends unscaled), the plain elbow writer with overwrite 1 and material, the reference turned to 0 at
// its own position; outs the local ends times the display factor plus that position. 0; -1 as
// the branch's.
int KDuctCore_RedrawElbowBlock(host::Entity* reference, int shape, int branchForm, int whisker,
                               double arm1Deg, double arm2Deg, host::Point3d& out1,
                               host::Point3d& out2, int rebuild, int material);

// The same from arm points about the corner, both directions rounded half up to whole degrees;
// tableName, when given, gets the elbow's size table for elbowType (KDuctCore_GetElbowTableName).
// The selector's result.
int KDuctCore_RedrawElbowAtPoints(host::Entity* reference, int shape, int branchForm, int whisker,
                                  const host::Point3d& arm1, const host::Point3d& corner,
                                  const host::Point3d& arm2, host::Point3d& out1,
                                  host::Point3d& out2, int rebuild, int elbowType,
                                  std::wstring* tableName);
