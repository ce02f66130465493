// The common library's geometry and part-name routines as this add-in calls them: through the
// library's exports, the only part of it a module beside the main plug-in links.
#pragma once

#include "host/db/ids.h"
#include "host/geom/point_vector.h"

#include <optional>
#include <string>
#include <vector>

namespace kxplot {

// Direction from -> to in degrees (Esg_get_angle); nullopt when both points coincide within 0.1.
std::optional<double> PlanAngleDeg(const host::Point3d& from, const host::Point3d& to);
// Where the infinite lines through a-b and c-d cross (Esg_inter_l2l); nullopt when parallel.
std::optional<host::Point3d> CrossInfiniteLines(const host::Point3d& a, const host::Point3d& b,
                                                const host::Point3d& c, const host::Point3d& d);
// The part name of a block reference (KxComn_GetIDByBlockName); empty when it has none.
std::wstring PartName(host::ObjectId id);
// The connection points on the layer (KxComn_GetConnectPoint); empty when the layer has none.
std::vector<host::Point3d> MarksOnLayer(host::ObjectId id, const std::wstring& layer);

}  // namespace kxplot
