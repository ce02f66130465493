// KX_CRACK_PIPE: where wiring runs out of a cable rack, a cast-in conduit part (打込配管) is put
// just outside the rack's edge and spliced into the wiring, and the wiring outside the rack turns
// into the "concealed in ceiling" construction at the project's height for it. Also the picks
// and the rack-member outline it reads. Main thread only.
#pragma once

#include "host/db/ids.h"
#include "host/geom/point_vector.h"

#include <string>
#include <vector>

namespace host {
class Line;
}

// The outline of a block reference drawn by its block's members on the hidden-line layer, in
// world coordinates (z 0): the vertices of polylines and the start points of lines, in block
// order, closing back to the first. Empty when the object is no block reference or has no such
// members.
std::vector<host::Point3d> KxceComn_GetBlockOutline(host::ObjectId id);

namespace tarvo {

inline constexpr wchar_t kRackPrompt[] = L"\nケーブルラックを選択:";  // 803
inline constexpr wchar_t kConcealedInCeiling[] = L"天井隠ぺい";       // 806
inline constexpr int kCableRackRouteKind = 4;

// The scale factor of a conduit part at global drawing scale S: S / 100 after S is adjusted to
// S x 1.25 for 30 <= S < 100 and S x 0.8 for S >= 200 (and below 1); S as it is otherwise.
double ConduitScale(double globalScale);

void CrackPipe();

}  // namespace tarvo
