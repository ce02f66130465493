// The rise elbow (views 5 and 6 of the rectangular elbow) stood up in its true slope: its part
// definition bends it in the vertical plane about its corner; this puts the corner at the height
// of the level leg it comes from and fits the straight pieces beside it to its legs' ends.
#pragma once

namespace kx3d {

class Ckx2dparts;

// Whether the part is a rectangular elbow "LJD120" of view 5 (rising) or 6 (falling) that is not
// turned by its own 3D rotation.
bool IsRiseElbow(const Ckx2dparts& part);

// For a rise elbow: the position's height becomes the centre of its level leg, the leg on its
// plan's first side: the section centre of the piece connected there (its S401, its bottom, and
// half its S122), else its own S401 and half its S122. False, nothing changed, for other parts.
bool PlaceRiseElbowCorner(Ckx2dparts& part);

// For a straight rectangular piece converted beside rise elbows: each end at one becomes the
// centre of the elbow's leg it joins (a sloped piece between two of them runs in their slope
// from one to the other; a level one keeps its other end in plan at that height), and the piece
// is marked as placed on its section's centre. False, nothing changed, when no neighbour is a
// converting rise elbow or a sloped piece lacks its second.
bool FitBetweenRiseElbows(Ckx2dparts& piece);

}  // namespace kx3d
