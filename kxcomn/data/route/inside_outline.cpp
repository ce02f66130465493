// Whether a point lies outside a part's outline, drawn on the hidden-line layer of its block, by
// rays cast every 5 degrees.
#include "kxcomn/data/layer_names.h"
#include "kxcomn/data/route/connected_parts.h"

#include "host/base/result.h"
#include "host/base/text.h"
#include "host/db/block_record.h"
#include "host/db/entities/block_reference.h"
#include "host/db/entities/intersections.h"
#include "host/db/entities/line.h"
#include "host/db/open.h"

#include <cmath>
#include <numbers>

namespace {

constexpr double kRayLength = 100000.0;
constexpr double kSameStart = 1.0;

// Where the ray meets the first outline entity (in block order) that it meets at all.
std::vector<host::Point3d> FirstOutlineHits(const host::Line& ray, const host::ObjectIdList& ids,
                                            const host::Matrix3d* transform)
{
    std::vector<host::Point3d> hits;
    for (host::ObjectId id : ids) {
        auto entity = host::OpenForRead<host::Entity>(id);
        if (!entity || host::CompareCaseless(entity->Layer(), KXHIDE_LAYER) != 0)
            continue;
        if (transform != nullptr) {
            std::unique_ptr<host::DbObject> copy = entity->Clone();
            auto* moved = host::Cast<host::Entity>(copy.get());
            if (moved == nullptr || moved->TransformBy(*transform) != host::Status::Ok)
                continue;
            host::IntersectWith(ray, *moved, host::Intersect::OnBothOperands, hits);
        } else {
            host::IntersectWith(ray, *entity, host::Intersect::OnBothOperands, hits);
        }
        if (!hits.empty())
            break;
    }
    return hits;
}

}  // namespace

int RootComn_GetNearConnectPointInOutCheck(host::ObjectId part, host::Point3d point,
                                           int transform) noexcept
{
    return host::Guarded(-1, [&] {
        if (part.IsNull())
            return -1;
        host::ObjectId block;
        host::Matrix3d blockTransform;
        {
            auto object = host::OpenForRead<host::DbObject>(part);
            if (!object)
                return -1;
            const auto* reference = host::Cast<host::BlockReference>(object.get());
            if (reference == nullptr)
                return 0;
            block = reference->BlockRecordId();
            blockTransform = reference->BlockTransform();
        }
        host::ObjectIdList ids;
        {
            auto definition = host::OpenForRead<host::BlockRecord>(block);
            if (!definition)
                return -1;
            ids = definition->EntityIds();
        }
        for (int degrees = 0; degrees < 360; degrees += 5) {
            const double angle = degrees * std::numbers::pi / 180.0;
            const host::Point3d end(point.x + kRayLength * std::cos(angle),
                                    point.y + kRayLength * std::sin(angle), point.z);
            const host::Line ray(point, end);
            const auto hits =
                FirstOutlineHits(ray, ids, transform != 0 ? &blockTransform : nullptr);
            if (hits.empty() || (hits.size() == 1 && hits.front().DistanceTo(point) <= kSameStart))
                return 1;
        }
        return 0;
    });
}
