// The tower's ring stage at the top of the ladder: the floor plate, the handrail (two flat bars
// and a pipe along the outer edge), the angles under both edges, the posts along the outer edge
// and the beams under the plate, all in the tower block.
#pragma once

#include "AddIn/Steel3D/tower_params.h"

namespace host {
class BlockRecord;
}

// The ring about (w / 2, Ri) open round 270 degrees for the ladder: plate, rails and angles as
// solids, posts and beams as structural members, appended to owner (or model space without
// one). A piece that cannot be made is left out and the rest is still built; with more than 50
// post spaces the arc points are refused and no posts or beams are made.
void Steel3D_MakeRingStage(const TowerParams& params, host::BlockRecord* owner);
// A post's roll in degrees from its direction seen from O: a quarter turn less on [90, 270).
double Steel3D_StagePostRotationDeg(double directionDeg);
// The number of post spaces along the outer edge: its length over the spacing, rounded up, + 1.
int Steel3D_RingStagePostSpaces(const TowerParams& params);
