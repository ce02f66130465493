// The first pass of a duct height change over its stretch: the straight route pieces move to the
// new height, except a last piece that turns away from the run it ends, which keeps its height so
// that the fitting before it becomes the level change. Main thread only.
#pragma once

namespace tarvo::duct {

struct HeightChangeRun;

// Over list A in order: every straight piece ("RT", "RTM") is raised by the difference when it is
// the first or not the last entry; the last one only when it was picked or when the entry two
// places before it is a straight piece running in the same direction (angles folded below 180
// degrees and compared exactly). Every straight piece's hidden lines are recomputed, moved or not;
// with keepTexts its size and height texts are taken before and put back after.
void ShiftStretchSegments(const HeightChangeRun& run, bool keepTexts);

// After the shift, for engines whose rows ask for it: a last piece that kept its height is a
// part beside the stretch, so it moves from list A to the end of list B, where the fitting
// reworks look for the kept side.
void HandOverKeptLastSegment(const HeightChangeRun& run);

// Whether the stretch's last piece moves with it (the rule above, for list A's last index).
bool LastSegmentMoves(const HeightChangeRun& run);

}  // namespace tarvo::duct
