// The incline elbow standing on a riser (single-line programmes "SUElbow" and "SDElbow" at a
// riser symbol): one redraw function for both directions and its in-place updater. Angles in
// degrees. Main thread only.
#pragma once

#include "host/geom/fwd.h"

namespace host {
class BlockRecord;
class Entity;
}  // namespace host

// The mode the writers record in the SWHTYPE place: 2 when the whole-degree arm direction runs
// along the route's start direction or against it, else 0 when the palette's shown width and
// height equal the engine's current ones, else 1.
int KRegenInclineRiserMode(double armDeg);

// Reshapes the definition (open for write) about the corner at the origin, turned by armDeg:
// rectangular the box (the downward elbow) and the arm line from its edge or from the corner,
// the band of five hidden lines from the arm start reaching the symbol length `ARML` (as it
// stands, not reset); round the arm line on the drawing's current layer (direct form) and the
// hidden band, the downward elbow's arcs set to radius 80 and the upward one's parked. One
// whisker tick at the arm end when whisker is set; other lines are parked; the first two
// connection points go to the arm end and the corner. Nothing is created. end1, end2: the
// corner and the arm end. unused is not read. 0; -1 when the record cannot be walked.
int KDuctCore_UpdateInclineElbowBlockArms(host::BlockRecord& record, int shape, int branchForm,
                                          int whisker, int down, double armDeg, host::Point3d& end1,
                                          host::Point3d& end2, const void* unused);

// The redraw function: the arm direction rounded half up to a whole degree, the updater (the
// rebuild flag takes the downward or upward elbow's rebuilder, with the mode), the downward or upward incline
// elbow writer with material, the mode in the SWHTYPE place and the list written afresh. The
// reference keeps its position and turns to 0 (the in-place rotation); outs are the local ends
// times the display factor plus that position. unused1 to unused3 are not read. 0; -1 when the
// entity is no block reference or its definition cannot be opened for write.
int KDuctCore_RedrawInclineElbowBlock(host::Entity* reference, int unused1, int shape,
                                      int branchForm, int whisker, int down, int unused2,
                                      const host::Point3d& unused3, double armDeg,
                                      host::Point3d& out1, host::Point3d& out2, int rebuild,
                                      int material);
