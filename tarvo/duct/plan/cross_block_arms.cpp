// The cross's single-line symbol as a role table over its block definition.
#include "tarvo/duct/plan/cross_block_arms.h"

#include "kxcomn/data/layer_names.h"
#include "kxcomn/data/points_angles.h"
#include "tarvo/duct/core/duct_small_geometry.h"
#include "tarvo/duct/core/engine_values.h"
#include "tarvo/duct/plan/arm_symbol_roles.h"
#include "tarvo/duct/plan/role_slot_refit.h"
#include "tarvo/duct/symbols/symbol_arms.h"

#include "host/db/block_record.h"
#include "host/db/entity.h"
#include "host/db/layer_record.h"
#include "host/db/open.h"
#include "host/geom/point_vector.h"

#include <array>
#include <cstddef>
#include <memory>
#include <string>

namespace tarvo::duct {
namespace {

constexpr double kDefaultSymbolLength = 200.0;

enum CrossSlot : std::size_t { kCrossArcs, kCrossArms, kCrossSpareArms, kCrossTicks, kCrossPorts, kCrossSlotCount };

}  // namespace
}  // namespace tarvo::duct

int DuctCore_UpdateCrossBlockArms(host::BlockRecord& record, const CrossArmsRequest& request,
                                  host::Point3d (&lineEnds)[4], host::Point3d (&armEnds)[4])
{
    using namespace tarvo::duct;
    if (!record.IsWriteEnabled())
        return -1;
    if (DuctCore_GetSymbolLength() <= 0.0)
        DuctCore_SetSymbolLength(kDefaultSymbolLength);
    const double* a = request.armDeg;
    const host::Point3d& b = request.base;
    const auto armPoint = [&](const host::Point3d& from, double deg) {
        if (request.armLength == 0.0)
            return SymbolArmPoint(from, deg);
        host::Point3d point;
        RootComn_PointRotation2(from, request.armLength, deg, point);
        point.z = 0.0;
        return point;
    };
    std::array<host::Point3d, 4> end;
    for (int i = 0; i < 4; ++i)
        end[i] = armPoint(b, a[i]);
    const bool plain = request.shapeCode == 0;
    const bool twin = request.doubleLine;

    // Which arm each walked line draws; arms 3 and 4 of a two-arc cross without the double-line
    // form only where they continue arm 1, else the line collapses at the origin.
    std::array<int, 4> lineArm{1, 2, 3, 4};
    std::size_t walkLines = 4;
    std::size_t madeLines = plain ? 4 : 2;
    if (!plain && twin) {
        lineArm = {1, 3, 0, 0};
        walkLines = 2;
    }
    std::array<bool, 4> collapsed{};
    if (!plain && !twin)
        for (int i = 2; i < 4; ++i)
            collapsed[i] = DuctCore_TestParallelDirections(a[i], a[0]) == 0;
    for (int i = 0; i < 4; ++i)
        if (collapsed[i])
            end[i] = armPoint(host::Point3d(), a[i]);

    RoleTable table;
    table.parkPoint = b;
    table.unparkLayer = LayerNameOf(request.parkedLayer);
    table.slots.resize(kCrossSlotCount);
    table.slots[kCrossArcs].kind = RoleKind::Arc;
    table.slots[kCrossPorts].kind = RoleKind::Point;
    for (const CrossSlot s : {kCrossArms, kCrossSpareArms, kCrossTicks})
        table.slots[s].kind = RoleKind::Line;
    table.slots[kCrossSpareArms].missing = Missing::Leave;
    if (!plain) {
        const host::Point3d first = twin ? end[0] : armEnds[0];
        table.slots[kCrossArcs].roles.push_back(
            twin ? ArmArcRole(a[0], a[1], end[0], end[1], {})
                 : ArmArcRole(a[0], a[2], first, end[2], {}));
        table.slots[kCrossArcs].roles.push_back(ArmArcRole(a[0], a[3], twin ? end[0] : first, end[3], {}));
    }
    for (std::size_t n = 0; n < walkLines; ++n) {
        const int i = lineArm[n] - 1;
        Role role;
        role.geometry = collapsed[i] ? RoleGeometry::Line(host::Point3d(), host::Point3d())
                                     : RoleGeometry::Line(b, end[i]);
        role.appearance = Appearance::ByBlock;
        table.slots[n < madeLines ? kCrossArms : kCrossSpareArms].roles.push_back(role);
    }
    for (int i = 0; i < 4 && i < request.tickedArms && request.whisker != 0; ++i) {
        table.slots[kCrossTicks].roles.push_back(ArmTickRole(a[i], end[i]));
    }
    for (int i = 0; i < 4; ++i)
        table.slots[kCrossPorts].roles.push_back(
            Role{RoleGeometry::Point(end[i]), Appearance::Connection, {}});

    table.rules = ArmSymbolRules(kCrossArcs, {kCrossArms, kCrossSpareArms, kCrossTicks}, kCrossPorts);
    const RefitResult result = RefitBlockRoles(record, table);
    if (result.status != 0)
        return -1;
    if (request.fineLineTicks)
        for (const host::ObjectId id : result.slotIds[kCrossTicks])
            if (auto tick = host::OpenForWrite<host::Entity>(id))
                SetFineTickLook(*tick);
    std::size_t n = 0;
    for (const CrossSlot s : {kCrossArms, kCrossSpareArms})
        for (const host::ObjectId id : result.slotIds[s]) {
            const int i = lineArm[n++] - 1;
            if (id.IsNull() || i < 0)
                continue;
            lineEnds[i] = end[i];
            armEnds[i] = end[i];
        }
    return 0;
}
