// The connection points a settled edit adds to the equipment.
#include "tarvo/routeedit/edit/accept_settle_links.h"

#include "hostutil/drag/drag.h"
#include "tarvo/common/hide/auto_hide.h"
#include "tarvo/common/routines/pipe_common.h"
#include "tarvo/common/routines/edit_point_services.h"
#include "tarvo/routeedit/edit/rebuild/piece_stretch.h"
#include "tarvo/routeedit/edit/route_edit_model.h"
#include "tarvo/duct/core/route_edit_state.h"

#include "host/db/entities/block_reference.h"

#include <vector>

namespace tarvo::routeedit {
namespace {

// Parts whose type is below this are passed over as neither fitting nor symbol.
constexpr int kFirstFittingType = 2;

// The hidden lines are recomputed after each added point, so equipment met by two records is
// processed twice.
void AddPointToEquipment(host::ObjectId equipment, host::Point3d point)
{
    AddConnectPointAtWorldPoint(equipment, point);
    (void)KxceComn_AutoHideEntity(equipment);
}

}  // namespace

void AttachSettledConnectionPoints(RouteEditModel& model, CDrag& drag)
{
    // -1 means that the cursor snapped onto none of the target's connection points. Otherwise the
    // edit ends on an existing point and no new one is added.
    if (RouteEditStateValue().settleSnapIndex != -1)
        return;
    for (const auto& record : model.parts) {
        if (!record || record->equipment.IsNull() ||
            PipeComn_PgetPartsType(record->part) < kFirstFittingType)
            continue;
        // The index must lie within the moved points: with two of them 0 and 1 pass, while -1 and
        // 2 skip the record.
        if (record->ownPoint < 0 ||
            static_cast<std::size_t>(record->ownPoint) >= record->movedPoints.size())
            continue;
        AddPointToEquipment(record->equipment, record->movedPoints[record->ownPoint]);
    }
    for (const auto& record : model.pieces) {
        if (!record || record->equipment.IsNull() ||
            PipeComn_PgetPartsType(record->piece) != kPartsTypeRoutePiece)
            continue;
        const auto* preview =
            host::Cast<host::BlockReference>(drag.At(static_cast<int>(record->previewIndex)));
        std::vector<host::Point3d> points;
        // The order of the tests matters: the preview is checked before it is dereferenced, and
        // the points are filled before the end index is compared with their number.
        if (preview == nullptr || GetLocalConnectPoints(*preview, points, true) != 0 ||
            record->equipmentEnd >= points.size())
            continue;
        AddPointToEquipment(record->equipment, points[record->equipmentEnd]);
    }
}

}  // namespace tarvo::routeedit
