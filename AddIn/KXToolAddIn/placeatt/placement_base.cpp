/*
 * Finds the object whose attributes are placed and the point where its drag begins. Special cases
 * are tried first and fall back to the picked object or the insertion point, so only a target that
 * cannot be opened as a block reference gives no base.
 */
#include "AddIn/KXToolAddIn/placeatt/placement_base.h"

#include "kxcomn/data/layer_names.h"
#include "kxcomn/data/part_blocks.h"
#include "kxcomn/data/route/connect_points.h"
#include "kxcomn/data/route/part_lookups.h"

#include "host/db/entities/block_reference.h"
#include "host/db/open.h"

#include <array>
#include <string_view>
#include <vector>

namespace kxtool {

host::ObjectId PlacementTarget(host::ObjectId picked)
{
    host::ObjectId object2d;
    // A successful lookup can still leave the ID null, so both are tested.
    if (KXComn_isKX3DID(picked, &object2d, nullptr) == 0 && !object2d.IsNull())
        return object2d;
    return picked;
}

std::optional<host::Point3d> PlacementBase(host::ObjectId target)
{
    std::array<wchar_t, 260> name{};
    if (KxComn_GetIDByBlockName(target, name.data()) == 0 &&
        std::wstring_view(name.data()).starts_with(L"RT")) {
        // Points (0,0,0) and (10,4,2) give (5,2,1); points after the second are ignored.
        std::vector<host::Point3d> points;
        if (KxComn_GetConnectPoint(target, points, KXCONECT_LAYER.c_str(), nullptr) == 0 &&
            points.size() >= 2)
            return host::Point3d((points[0].x + points[1].x) / 2, (points[0].y + points[1].y) / 2,
                                 (points[0].z + points[1].z) / 2);
    }
    auto reference = host::OpenForRead<host::BlockReference>(target);
    if (!reference)
        return std::nullopt;
    return reference->Position();
}

}  // namespace kxtool
