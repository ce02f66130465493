// The tee fittings the duct line file writes as several parts: a rectangular tee LJD140 as its
// straight run, branch elbow and reducer, an LJD150 as up to two straight pieces and two elbows.
// The parts come in file order with their numbers, record kinds and axes set; they are built
// from the tee's KX_DUCTPARA values and live only while the tee is written.
#pragma once

#include <string>
#include <vector>

struct NfDuctElement;

// tee is the element index of the tee, host the nearest element before it on its line that
// starts no branch (-1 when none).
std::vector<NfDuctElement> NfSplitLJD140(int tee, int host);
std::vector<NfDuctElement> NfSplitLJD150(int tee, int host);

namespace kxrvmnf {
// "R30", "R45", "R60" or "R90" by the angle, then "L" (width >= WW) or "SL", padded to 14.
std::wstring NfElbowPartName(double angleDeg, double width, double ww);
}  // namespace kxrvmnf
