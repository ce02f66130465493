// The in-place redraws of tee, cross and elbow block references: the fitting's own block
// definition is redrawn about its origin (from the calculator's shape groups when asked to
// regenerate, else as the single-line symbol), the fitting's parameter list is written again into
// the engine's current list, and the reference gets its rotation. Angles are degrees, arm ends
// drawing coordinates. Main thread only.
#pragma once

#include "host/db/fwd.h"
#include "host/geom/fwd.h"

// The tee at position with its three arm directions. regenerate set: DuctCore_RegenTeeBlock with
// the material and the round-branch flag; clear: DuctCore_UpdateTeeBlockArms with the shape code,
// the offsets on offsetSide (1 or 2; other values no offsets), the reference's X scale and the
// gap mode, rotation 0. The reference moves to position and turns by the rotation (three
// decimals); single-line ends are scaled by the display factor (when it is not 0) and each
// armEnds[i] gets x and y of position plus its local end, its z kept. 0; -1 when reference is
// null, no block reference or its block cannot be opened for write (nothing changed).
int DuctCore_RedrawTeeBlock(host::Entity* reference, int rectangular, int shapeCode, int whisker,
                            const host::Point3d& position, const double (&armDeg)[3],
                            host::Point3d (&armEnds)[3], int offsetSide,
                            const double (&offsets)[3], int regenerate, int material,
                            int roundBranch, int gapMode);

// The cross at position with four arm directions, as the tee without offsets and gap mode: the
// single-line symbol from DuctCore_UpdateCrossBlockArms, its reused parked entities moved to the
// reference's layer. 0 or -1 as the tee.
int DuctCore_RedrawCrossBlock(host::Entity* reference, int rectangular, int shapeCode, int whisker,
                              const host::Point3d& position, const double (&armDeg)[4],
                              host::Point3d (&armEnds)[4], int regenerate, int material);

// The elbow at the reference's own position with its two arm directions: DuctCore_RegenElbowBlock
// or DuctCore_DrawSimpleElbow (side the end-tick flag). When writing the parameter list fails,
// its result comes back at once, the rotation and the ends untouched. 0 or -1 as the tee.
int DuctCore_RedrawElbowBlock(host::Entity* reference, int rectangular, int elbowKind, int side,
                              double arm1Deg, double arm2Deg, host::Point3d& end1,
                              host::Point3d& end2, int regenerate, int material);
