// Small geometric routines of the rack part blocks.
#include "tarvo/rack/rack_block_routines.h"

#include "ductform/model/entity_model.h"
#include "tarvo/flexduct/preview/flex_piece_updaters.h"
#include "tarvo/rack/rack_shape_groups.h"

#include "host/db/database.h"
#include "host/db/entities/block_reference.h"
#include "host/db/entity.h"
#include "host/db/layer_record.h"
#include "host/db/open.h"

#include <cmath>
#include <numbers>

namespace tarvo::rack {

namespace {

// Each routine here works alone and keeps nothing between calls. RackCore_RotateGroup walks the
// node list and changes the item values in place, working out sine and cosine once and sending the
// coordinates through TurnValue and Turned, which leave z as it is: at 90 degrees, (2, 1) about
// (1, 1) lands on (1, 2). RackCore_OuterEnds picks its axis with FoldedDirection. The other three
// pass their main step on to the database or to shared routines.
host::Point3d Turned(const host::Point3d& p, const host::Point3d& centre, double c, double s)
{
    const double dx = p.x - centre.x, dy = p.y - centre.y;
    return host::Point3d{centre.x + dx * c - dy * s, centre.y + dx * s + dy * c, p.z};
}

void TurnValue(double* v, int first, const host::Point3d& centre, double c, double s)
{
    const host::Point3d p = Turned(host::Point3d{v[first], v[first + 1], v[first + 2]}, centre, c, s);
    v[first] = p.x;
    v[first + 1] = p.y;
}

// The direction from a to b in degrees, folded into 0 to below 180.
double FoldedDirection(const host::Point3d& a, const host::Point3d& b)
{
    // Folding gives a line one value whichever way it is drawn: -135 becomes 225 and then 45, the
    // same as the opposite direction.
    double angle = std::atan2(b.y - a.y, b.x - a.x) * 180.0 / std::numbers::pi;
    if (angle < 0.0)
        angle += 360.0;
    if (angle >= 180.0)
        angle -= 180.0;
    return angle;
}

}  // namespace

void RackCore_RotateGroup(KXGroup* group, const host::Point3d& centre, double angle)
{
    if (angle == 0.0)
        return;
    const double radians = angle * std::numbers::pi / 180.0;
    const double c = std::cos(radians), s = std::sin(radians);
    for (KXGroup* node = group; node != nullptr; node = node->next) {
        KXEntity* item = node->item;
        if (item == nullptr)
            continue;
        double* v = item->value;
        switch (item->kind) {
            case ductform::kKindPoint:
            case ductform::kKindCircle: TurnValue(v, 0, centre, c, s); break;
            case ductform::kKindLine:
                TurnValue(v, 0, centre, c, s);
                TurnValue(v, 3, centre, c, s);
                break;
            case ductform::kKindArc:
                TurnValue(v, 0, centre, c, s);
                // The result of fmod keeps the sign of its first operand, hence the correction
                // below: 10 turned by -30 gives -20 and becomes 340.
                v[4] = std::fmod(v[4] + angle, 360.0);
                if (v[4] < 0.0)
                    v[4] += 360.0;
                break;
            default: break;
        }
    }
}

int RackCore_MoveBlockBy(host::ObjectId id, const host::Vector3d& vector)
{
    auto reference = host::OpenForWrite<host::BlockReference>(id);
    if (!reference)
        return -1;
    const host::Point3d at = reference->Position();
    (void)reference->SetPosition(host::Point3d{at.x + vector.x, at.y + vector.y, at.z + vector.z});
    return 0;
}

int RackCore_SetEntityLayer(int mode, host::Entity& entity, const std::wstring& layerName,
                            host::ObjectId layerId)
{
    // The named layer is made ahead of the call below. An entity that is not yet in a database has
    // none to give, so the working database takes the layer; with neither, none is made.
    if (mode == 0) {
        if (host::Database* db = entity.GetDatabase())
            (void)host::FindOrAddLayer(*db, layerName);
        else if (host::Database* working = host::WorkingDatabase())
            (void)host::FindOrAddLayer(*working, layerName);
    }
    SetShapeEntityLayer(mode, entity, layerName, layerId);
    return 0;
}

int RackCore_PerpendicularFoot(const host::Point3d& start, const host::Point3d& end,
                               const host::Point3d& point, host::Point3d& foot)
{
    // Compared exactly and in plan only: a line that rises straight up in z also counts as having
    // no direction.
    if (start.x == end.x && start.y == end.y) {
        foot = point;
        return 1;
    }
    return KDuctCore_PerpendicularFoot(point, start, end, foot);
}

void RackCore_OuterEnds(const host::Point3d& firstStart, const host::Point3d& firstEnd,
                        const host::Point3d& secondStart, const host::Point3d& secondEnd,
                        host::Point3d& far, host::Point3d& lowest)
{
    const bool vertical = std::fabs(FoldedDirection(firstStart, firstEnd) - 90.0) < 1.0;
    // Copied before anything is written, so the outputs may be the same objects as the inputs.
    // They must differ from each other, since distance reads lowest while far is being set.
    const host::Point3d ends[4] = {firstStart, firstEnd, secondStart, secondEnd};
    const auto along = [vertical](const host::Point3d& p) { return vertical ? p.y : p.x; };
    lowest = ends[0];
    for (int i = 1; i < 4; ++i)
        if (along(lowest) > along(ends[i]))
            lowest = ends[i];
    const auto distance = [&lowest](const host::Point3d& p) {
        return std::hypot(p.x - lowest.x, p.y - lowest.y, p.z - lowest.z);
    };
    // For collinear ends at x 5, 0, 5 and 9, lowest is the end at 0 and far the one at 9. When all
    // four ends coincide, both outputs are the first start.
    far = ends[0];
    double best = distance(far);
    for (int i = 1; i < 4; ++i) {
        if (distance(ends[i]) > best) {
            best = distance(ends[i]);
            far = ends[i];
        }
    }
}

}  // namespace tarvo::rack
