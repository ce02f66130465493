// The rectangular-to-round transition fitted between the pieces it joins: its rectangle meets
// the rectangular duct (whose height is its bottom) and its circle the round one (whose height
// is its centre), whichever way the route runs through it.
#pragma once

namespace kx3d {

class Ckx2dparts;

// For a level rectangular-to-round "LJD111" or round-to-rectangular "LJD411" duct fitting the
// library conversion took (not turned in 3D): the shape becomes duct_transition.kxx with the
// rectangle of the fitting's size (LJD111: its S121 x S122; LJD411: W2 x H2) and the circle's
// (D2; D1), the circle's rise Z2 from the two neighbours' heights, the position on the
// rectangle's centre and the plan rotation turned half round when the round neighbour lies on
// the fitting's first leg. False, the part unchanged, for any other part or one without sizes.
bool FitTransitionEnds(Ckx2dparts& part);

}  // namespace kx3d
