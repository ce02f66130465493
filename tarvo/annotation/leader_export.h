// The add-in export that draws a size leader for pieces and points of the add-in's choosing,
// with the leader settings passed as arguments.
#pragma once

#include "host/db/ids.h"
#include "host/geom/point_vector.h"

#include <vector>

extern "C" {
// Draws the size leader of the pieces (at most 128) through the points (at most 30, two for
// anything to be drawn) with the text sizes of the kind (1 piping, 2 ducts, other cable racks),
// the arrangement, arrow type, arrow size and spacing given, which stay the leader settings
// until they are loaded again. 0 drawn; 1 nothing drawn (also for longer lists).
[[gnu::visibility("default")]] int KxAddIn_DrawLeaderLine(const host::ObjectIdList& pieces,
                                                          const std::vector<host::Point3d>& points,
                                                          int textSizeKind, int arrangement,
                                                          int arrowType, double arrowSize,
                                                          double spacing) noexcept;
}

// The size text of a piece as the export writes it: a duct's "WXH" or diameter with the round
// affix, a pipe's S120 with the piping affix (a copper refrigerant pipe's R120 when the
// refrigerant-size option is on and R120 is set).
std::wstring LeaderSizeTextOf(host::ObjectId piece);
