/*
 * Finds the drawing frame in model space and converts drawing points to list coordinates measured
 * from it.
 */
#include "AddIn/KXPlotImage/pickup/sheet_frame.h"

#include "AddIn/KXPlotImage/pickup/pickup_records.h"

#include "hostutil/xdata_core.h"

#include "host/base/text.h"
#include "host/db/block_record.h"
#include "host/db/database.h"
#include "host/db/entities/block_reference.h"
#include "host/db/open.h"

#include <optional>

namespace kxplot {

host::Point3d FrameOrigin(const host::Database& db)
{
    auto space = host::OpenForRead<host::BlockRecord>(db.ModelSpaceId());
    if (!space)
        return {};
    std::optional<host::Point3d> named;
    for (host::ObjectId id : space->EntityIds()) {
        auto reference = host::OpenForRead<host::BlockReference>(id);
        if (!reference)
            continue;
        if (hostutil::HasXData(*reference, L"KX_WAKU"))
            return reference->Position();
        // Only remembered, because a later reference carrying the frame record still takes
        // precedence over the name.
        if (!named && host::EqualCaseless(reference->BlockName(), L"KX_WAKU"))
            named = reference->Position();
    }
    return named.value_or(host::Point3d());
}

host::Point3d ListSheetPoint(const host::Point3d& p, const PickupSettings& settings,
                             double drawingScale, const host::Point3d& frameOrigin)
{
    // y is flipped. At scale 50 with the frame at the origin and the default offsets, (1000, 2000)
    // becomes x = 1000 + 1000 = 2000 and y = 28000 - 2000 + 1200 = 27200.
    return {p.x - frameOrigin.x + settings.offsetX * drawingScale,
            560.0 * drawingScale - (p.y - frameOrigin.y) + settings.offsetYStored * drawingScale,
            p.z};
}

}  // namespace kxplot
