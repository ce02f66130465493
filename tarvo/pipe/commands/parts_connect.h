// Connecting two parts already in the plan by a new pipe route: the two picks, the ports and
// directions read from the parts, the route's vertices handed to the pipe drawing command as
// automatic points. Main thread only.
#pragma once

#include "tarvo/pipe/commands/two_part_geometry.h"

#include "host/db/ids.h"
#include "host/geom/point_vector.h"

#include <vector>

class CPipeView;

inline constexpr wchar_t kPartsConnectNeedsPalette[] =
    L"配管パレットを開いてから実行してください。";
inline constexpr wchar_t kPartsConnectSwitchedOff[] =
    L"２部品接続がオフです。作図中の右クリックメニューでオンにしてください。";
inline constexpr wchar_t kPartsConnectCannotDraw[] = L"\n作図ができません....";
inline constexpr wchar_t kPartsConnectInSection[] = L"\n断面での作図はできません....";

namespace tarvo::pipe {

// The two picked parts in pick order with their pick points.
struct PickedPartPair {
    host::ObjectId first, second;
    host::Point3d firstPick, secondPick;
};

// The ends of the route between two picked parts: ordered (a route piece or, by
// CPipeView_FirstPortIsSmaller, the larger port goes last), ports, directions, sizes, heights and
// port codes from the parts' port records. -1 when the ports cannot be joined.
struct TwoPartConnection {
    TwoPartEnds ends;
    host::ObjectId start, end;
    host::Point3d startOrigin, endOrigin;
    std::wstring startCode, endCode;
    std::wstring startSize, endSize;
};
int ReadTwoPartConnection(const PickedPartPair& picked, TwoPartConnection& connection);

// The automatic points of a vertex list: each segment's start and end in order, so that every
// inner vertex comes twice.
std::vector<host::Point3d> AutomaticPointsOf(const std::vector<host::Point3d>& vertices);

}  // namespace tarvo::pipe

// One pass of the two-part connection: 0 a route was drawn, 1 cancelled, -1 a pick failed or
// the ports cannot be joined, -4 no bend position found, -6 the route has no segment.
int CPipeView_ConnectTwoParts(CPipeView& palette);

namespace tarvo::pipe {

// KX_PARTS_CONNECT: nothing but one line in a linked section drawing or before the pipe palette
// is made; otherwise passes until the user cancels, a failed pass saying so in one line.
void PipeView_PartsConnect();

}  // namespace tarvo::pipe
