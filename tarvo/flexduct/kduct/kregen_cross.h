// The cross of the flexible-duct engine (single-line programme "Cross"): its in-place updater,
// its redraw function and the entry from arm points. Angles in degrees. Main thread only.
#pragma once

#include "host/geom/fwd.h"

namespace host {
class BlockRecord;
class Entity;
}  // namespace host

// Reshapes the cross's definition (open for write) about the origin: arms `ARML` long. The forked
// form (branchForm 1) draws two bends, between arms 1 and 2 with the engine's cross form switch
// on (arms 1 and 3 with it off) and between arms 1 and 4, and two arm lines (arm 1, then arm 3
// with the switch on or arm 2 with it off; with it off the lines of arms 3 and 4 are kept as
// zero-length lines at the origin unless they run on from arm 1); the direct form four arm
// lines. With whiskers, ticks across arms 1 to 3 only: arm 4 never gets one. Connection points at
// the four arm ends. Surplus is parked on "_KX_TEMP". ends: the four local arm ends (out).
// 0; -1 when the record cannot be walked.
int KDuctCore_UpdateCrossBlockArms(host::BlockRecord& record, int branchForm, int whisker,
                                   const double (&armDeg)[4], host::Point3d (&ends)[4]);

// The redraw function: the updater, or with the rebuild flag the rebuilder (the reference then
// turns by its rotation, the ends unscaled), the four-way writer with overwrite 1, the reference
// turned to 0 on the in-place path and the outputs the
// local ends times the display factor plus centre. material goes to the writer. 0; -1 when the
// entity is no block reference or its definition cannot be opened for write.
int KDuctCore_RedrawCrossBlock(host::Entity* reference, int shape, int branchForm, int whisker,
                               const host::Point3d& centre, const double (&armDeg)[4],
                               host::Point3d (&outs)[4], int material, int rebuild);

// The same with the directions of the arm points seen from the centre; the result is dropped.
void KDuctCore_RedrawCrossAtPoints(host::Entity* reference, int shape, int branchForm, int whisker,
                                   const host::Point3d& arm1, const host::Point3d& centre,
                                   const host::Point3d& arm2, const host::Point3d& arm3,
                                   const host::Point3d& arm4, host::Point3d (&outs)[4],
                                   int material, int rebuild);
