// Branch tees drawn in the run. A branch tee (LJD141, "BTEE") stands on the side of a straight
// duct and is put after that duct into its lines. One drawn between two run pieces, with no duct
// under it, is an element of the run instead: its first two connection points join the pieces
// before and after it, and its branch (the third point) leaves as a line of its own.
#pragma once

namespace kxrvmnf {

// Re-places every branch tee that stands on no duct and whose first two connection points, apart
// in plan, each meet an end of another element in plan: start and end at those two points at the
// captured end height, branch point at the third, middle halfway between start and end. Such a
// tee is no longer attached, so the tracing passes through it. Other tees are left as they are.
void PlaceInLineTees();

// Whether the element is a branch tee placed in the run (an LJD141 that is not attached).
bool IsInLineTee(int element);

}  // namespace kxrvmnf
