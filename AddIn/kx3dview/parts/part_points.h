// The points a part's block definition holds on one layer (point entities), in world
// coordinates through the reference's transform, in the block's order.
#pragma once

#include "host/geom/point_vector.h"

#include <string>
#include <vector>

namespace host {
class BlockReference;
}

namespace kx3d {

std::vector<host::Point3d> PartPointsOnLayer(const host::BlockReference& reference,
                                             const std::wstring& layer);

}  // namespace kx3d
