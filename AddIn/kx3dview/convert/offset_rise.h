// The rectangular S-offset that makes a rise or a drop in a level run: level collars on the two
// straight pieces it joins, the S-bend between them carrying the difference of their heights.
#pragma once

namespace kx3d {

class Ckx2dparts;

// For a rectangular S-offset "LJD11E" the library conversion took (not turned in 3D): its rise
// becomes the difference of the section centres of the pieces at its outlet (block +x) and
// inlet (block -x) ends (its own Z2 where a neighbour is missing), its position's height the
// inlet's section centre, and it is placed on that centre. Collars that leave no room for the
// bend are dropped. False, the part unchanged, for any other part or one without sizes.
bool FitOffsetRise(Ckx2dparts& part);

}  // namespace kx3d
