// The shared frame of the flexible-duct fitting block regeneration.
#include "tarvo/flexduct/kduct/kregen_frame.h"

#include "hostutil/entities_core.h"
#include "kxcomn/data/numeric_helpers.h"
#include "tarvo/flexduct/kduct/kduct_state.h"

#include "host/db/block_record.h"
#include "host/db/class_info.h"
#include "host/db/entities/block_reference.h"
#include "host/db/entity.h"
#include "host/db/open.h"
#include "host/geom/point_vector.h"

#include <cmath>
#include <numbers>
#include <vector>

namespace tarvo::duct::flex {
namespace {

// Carries one redraw from the entity check to the world arm ends. The worker fills block-local
// points and, on a rebuild, the rotation, which the writer then receives while the definition is
// still open. After the definition closes, the reference is placed and turned, and the points are
// scaled and moved onto the base. Symbol length and display factor come from the shared engine
// state.
constexpr double kDefaultArmLength = 200.0;

}  // namespace

double RegenArmLength()
{
    // Held by reference, so the default is stored in the engine state and later readers of
    // symbolLength see 200 as well.
    double& length = KDuctEngine().symbolLength;
    if (length <= 0.0)
        length = kDefaultArmLength;
    return length;
}

int RunRegenFrame(host::Entity* entity, const RegenMember& member, const RegenCall& call,
                  std::span<host::Point3d* const> outputs)
{
    auto* reference = entity != nullptr ? host::Cast<host::BlockReference>(entity) : nullptr;
    if (reference == nullptr)
        return -1;
    std::vector<host::Point3d> local(outputs.size(), host::Point3d(0.0, 0.0, 0.0));
    const bool rebuilt = call.rebuild != 0 && member.rebuild;
    double rotationDeg = rebuilt ? 0.0 : call.inPlaceRotationDeg;
    {
        auto record = host::OpenForWrite<host::BlockRecord>(reference->BlockRecordId());
        if (!record)
            return -1;
        if (rebuilt)
            (void)member.rebuild(*record, *reference, local, rotationDeg);
        else if (member.update)
            (void)member.update(*record, *reference, local);
        if (member.write)
            member.write(record->Id(), rotationDeg, member.overwrite);
    }  // the definition closes here, whatever the worker and the writer did

    if (call.position != nullptr)
        (void)reference->SetPosition(*call.position);
    (void)reference->SetRotationRad(hostutil::DialogDegreesToRadians(rotationDeg));

    const host::Point3d base = call.base != nullptr ? *call.base : reference->Position();
    const double factor = KDuctEngine().displayFactor;
    // With a factor of 50, a local end at x 200 lands 10000 from the base. A factor of 0 would
    // drop the ends onto the base, so it counts as 1.
    const double scale = !rebuilt && call.inPlaceSymbolUnits && factor != 0.0 ? factor : 1.0;
    for (std::size_t i = 0; i < outputs.size(); ++i) {
        outputs[i]->x = local[i].x * scale + base.x;
        outputs[i]->y = local[i].y * scale + base.y;
    }
    return 0;
}

double WholeDegreesInTurn(double angleDeg)
{
    // fmod keeps the sign of its input: -30 stays -30 and is lifted to 330 below, while 360 gives
    // 0.
    const double whole = std::fmod(KxComn_C4O5I(angleDeg), 360.0);
    return whole < 0.0 ? whole + 360.0 : whole;
}

host::Point3d TurnedAbout(const host::Point3d& p, const host::Point3d& pivot, double angleDeg)
{
    if (angleDeg == 0.0)
        return p;
    const double r = angleDeg * std::numbers::pi / 180.0;
    const double x = p.x - pivot.x;
    const double y = p.y - pivot.y;
    return {pivot.x + x * std::cos(r) - y * std::sin(r),
            pivot.y + x * std::sin(r) + y * std::cos(r), p.z};
}

}  // namespace tarvo::duct::flex
