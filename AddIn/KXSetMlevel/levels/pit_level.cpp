/*
 * Rewrites the two level items of a pit, each by a full read, change and write back of the
 * attribute record, so one can succeed while the other fails. One success is enough for the pit's
 * position and level to go into the shared point P, from which the mark is then drawn.
 */
#include "AddIn/KXSetMlevel/levels/pit_level.h"

#include "AddIn/KXSetMlevel/dialog/host_steps.h"
#include "AddIn/KXSetMlevel/levels/ground_points.h"
#include "AddIn/KXSetMlevel/marks/level_marks.h"
#include "hostutil/xdata.h"
#include "kxcomn/data/attribute_data.h"
#include "kxcomn/data/route/link_kinds.h"

#include "host/base/format.h"
#include "host/base/numbers.h"
#include "host/db/entities/block_reference.h"
#include "host/db/open.h"

#include <optional>
#include <string>

namespace kxmlevel {

namespace {

std::wstring IntegerText(double value)
{
    return host::Format(L"%d", static_cast<int>(value));
}

// Replaces the item's value in the pit's record and writes the record back; false when the
// record has no such item or cannot be read or written.
bool WriteItem(host::ObjectId pit, const wchar_t* id, const std::wstring& value)
{
    host::StringList record;
    if (ApiComn_extractAttributesArrayID(pit, kxcomn::kAttributeApp, &record, false) != 0)
        return false;
    if (CAttributeData().SetAtAtt(&record, id, value) != 0)
        return false;
    return ApiComn_appendAttributesArray(pit, kxcomn::kAttributeApp, &record, true) == 0;
}

}  // namespace

bool IsLevelPit(host::ObjectId entity)
{
    int kind = -1;
    (void)RootComn_GetBlockRootKind(entity, kind);
    return kind == 0 && !CAttributeData().GetValueAttID(entity, L"SM01").empty();
}

bool WritePitLevel(host::ObjectId pit, double level)
{
    if (!IsLevelPit(pit))
        return false;
    // Read before either write, since SSH0 itself is replaced below. The level is added to
    // whatever depth stands there: 600 with level 250 gives 850, and a second call with 250 gives
    // 1100.
    const double depth = host::WtoF(CAttributeData().GetValueAttID(pit, L"SSH0"));
    const CurrentDocumentLock lock;
    const bool groundWritten = WriteItem(pit, L"SM05", IntegerText(level));
    const bool depthWritten = WriteItem(pit, L"SSH0", IntegerText(depth + level));
    if (!groundWritten && !depthWritten)
        return false;
    std::optional<host::Point3d> at;
    if (auto reference = host::OpenForRead<host::BlockReference>(pit))
        at = reference->Position();
    if (at) {
        // P must be filled before the draw call, which takes position and level from the shared
        // state. Its set flag is not touched.
        GroundPoint& p = GroundPoints().points[kPointP];
        p.x = at->x;
        p.y = at->y;
        p.z = at->z;
        p.level = level;
        Mlevel_DrawPointMark(kPointP);
    }
    return true;
}

}  // namespace kxmlevel
