// The automatic bends while a pipe route is drawn: a route just started on a part and a second
// part picked are joined by one or two bends, a reducer where the sizes differ, and the heights
// of both parts; the vertices are handed to the running drag as automatic points. Main thread
// only.
#pragma once

#include "host/db/ids.h"
#include "host/geom/point_vector.h"

#include <string>

class CPipeView;
namespace host {
class Line;
}

inline constexpr int kConnectToPartRefused = 255;
inline constexpr int kConnectToPartNoBend = 252;

// Joins the first part (where the route starts; firstPoint near its port) to the second
// (secondPoint near its port) from the drag line band. 0 when the vertices were handed over or
// nothing was to be done, 255 refused, 252 no bend found. finish 1 (from the drawing) ends the
// drawing when the automatic points are used up and makes the second part the route's end;
// 0 (a temporary line as the second part) only stops the replay.
int CPipeView_ConnectToPart(CPipeView& palette, host::ObjectId first, host::ObjectId second,
                            const host::Point3d& firstPoint, const host::Point3d& secondPoint,
                            const host::Line& band, int finish);

// Whether a branch of the sizes ("AxBxC") between the run points would meet the run at about 45
// degrees off the reference direction (degrees) and a Y-branch drawing of those sizes exists.
bool CPipeView_IsYBranchCase(CPipeView& palette, const std::wstring& sizes,
                             const host::Point3d& run1, const host::Point3d& run2,
                             double referenceDeg);
// Whether the material's Y-branch table names a drawing of the sizes that exists.
bool CPipeView_TeePartExists(CPipeView& palette, const std::wstring& sizes);
