// Connection points of placed parts: point entities on the connection layer (and, for route
// pieces, the length layer) inside a part's block definition, in the definition's order.
#pragma once

#include "kxcomn/export.h"

#include "host/db/fwd.h"
#include "host/db/ids.h"
#include "host/geom/point_vector.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

// Appends the world positions of the marks on the layer (compared ignoring case) and fills the
// part name when asked. A route piece with fewer than two marks there takes the marks of the
// other layer instead, and its insertion point twice when those are fewer than two too. 0 when
// the asked layer held a mark, else -1 (also for a null id or no block reference).
KXCOMN_API int KxComn_GetConnectPoint(host::ObjectId& part, std::vector<host::Point3d>& points,
                                      const wchar_t* layer, std::wstring* partName) noexcept;
// The same for a part the caller has open.
KXCOMN_API int KxComn_GetConnectPoint(host::Entity* part, std::vector<host::Point3d>& points,
                                      const wchar_t* layer, std::wstring* partName) noexcept;

// The connection point nearest to point (the first of equals) and its 1-based number.
KXCOMN_API int KxComn_GetNearConnectPoint(host::ObjectId& part, host::Point3d& point,
                                          host::Point3d& result, int* number) noexcept;
KXCOMN_API int KxComn_GetNearConnectPoint(host::Entity* part, host::Point3d& point,
                                          host::Point3d& result, int* number) noexcept;
// The connection point farthest from point (the first of equals).
extern "C" KXCOMN_API int KxComn_GetFarConnectPoint(host::ObjectId part, host::Point3d point,
                                                    host::Point3d& result) noexcept;
// Among the connection points C for which P - C equals P - Q (those at Q), the one nearest to R;
// result untouched when none is.
extern "C" KXCOMN_API int KxComn_GetDirNearConnectPoint(host::ObjectId& part, host::Point3d& p,
                                                        host::Point3d& q, host::Point3d& r,
                                                        host::Point3d& result) noexcept;
// Direction in degrees (0 to below 360) from the first to the second connection mark of a block
// definition; -1 with fewer than two.
extern "C" KXCOMN_API int KxComn_GetDragRootAngle(host::ObjectId block, double& angle) noexcept;
// Length and whole-degree angle between the first two connection marks and between the first two
// length marks of a block definition; outputs of a list with fewer than two stay untouched.
extern "C" KXCOMN_API int KxComn_GetDragRootLengthAngle(host::ObjectId block, double& connectLength,
                                                        double& connectAngle,
                                                        double& lengthMarkLength,
                                                        double& lengthMarkAngle) noexcept;

namespace kxcomn::route {

// Connection points of a part on the connection layer as KxComn_GetConnectPoint gives them;
// empty when that fails.
std::vector<host::Point3d> ConnectPointsOf(host::ObjectId part);
// The same appended to points, with KxComn_GetConnectPoint's result.
int ReadConnectPoints(host::ObjectId part, std::vector<host::Point3d>& points);
// What KxComn_GetConnectPoint appends for the layer, whatever its result: the marks there, or a
// route piece's stand-ins for them; empty when the part is no readable block reference.
std::vector<host::Point3d> MarksOfPart(host::ObjectId part, std::wstring_view layer);
std::vector<host::Point3d> MarksOfPart(const host::Entity& part, std::wstring_view layer);

// A connection point with its 1-based number in the part's order.
struct NumberedPoint {
    host::Point3d point;
    int number = 0;
};
// The connection point nearest to point (the first of equals); none when the part has none.
std::optional<NumberedPoint> NearestConnectPoint(host::ObjectId part, const host::Point3d& point);
std::optional<NumberedPoint> NearestConnectPoint(const host::Entity& part,
                                                 const host::Point3d& point);
// The connection point farthest from point (the first of equals); none when the part has none.
std::optional<host::Point3d> FarthestConnectPoint(host::ObjectId part, const host::Point3d& point);

}  // namespace kxcomn::route
