// The route pieces nested in a dragged composite, prepared for the composite's scale.
#include "tarvo/equipment/palette/kiki_composite_split.h"

#include "kxcomn/data/layer_names.h"
#include "kxcomn/data/part_blocks.h"
#include "kxcomn/data/route/connect_points.h"
#include "tarvo/equipment/kiki_dialog.h"

#include "hostutil/drag/drag_data.h"
#include "hostutil/xdata_core.h"

#include "host/base/text.h"
#include "host/db/block_record.h"
#include "host/db/entities/block_reference.h"
#include "host/db/entities/point_entity.h"
#include "host/db/open.h"

#include <optional>

namespace tarvo::equipment {
namespace {

std::vector<host::Point3d> NestedConnectionPoints(host::Entity& nested)
{
    std::vector<host::Point3d> points;
    (void)KxComn_GetConnectPoint(&nested, points, KXCONECT_LAYER.c_str(), nullptr);
    return points;
}

// The first connection point with the smallest or the largest X.
std::optional<host::Point3d> EndPoint(host::Entity& nested, bool largest)
{
    std::optional<host::Point3d> end;
    for (const host::Point3d& p : NestedConnectionPoints(nested))
        if (!end || (largest ? p.x > end->x : p.x < end->x))
            end = p;
    return end;
}

bool IsRoutePiece(const host::Entity& nested)
{
    wchar_t name[260] = {};
    return KxComn_GetEntityByBlockName(&nested, name) == 0 && std::wstring(name).rfind(L"RT", 0) == 0;
}

void ChainMembers(host::ObjectId block, double scale)
{
    auto definition = host::OpenForRead<host::BlockRecord>(block);
    if (!definition)
        return;
    const host::ObjectIdList members = definition->EntityIds();
    definition = {};
    bool afterPiece = false;
    host::ObjectId previous;
    for (const host::ObjectId id : members) {
        auto member = host::OpenForWrite<host::Entity>(id);
        if (!member)
            continue;
        std::optional<host::Point3d> previousEnd;
        if (afterPiece && !previous.IsNull())
            if (auto before = host::OpenForRead<host::Entity>(previous))
                previousEnd = EndPoint(*before, true);
        if (auto* nested = host::Cast<host::BlockReference>(member.get())) {
            if (previousEnd)
                if (const auto start = EndPoint(*nested, false))
                    (void)nested->TransformBy(host::Matrix3d::Translation(*previousEnd - *start));
            previous = id;
            if (IsRoutePiece(*nested)) {
                (void)nested->SetScaleFactors(host::Scale3d(1.0 / scale));
                afterPiece = true;
            }
        } else if (auto* mark = host::Cast<host::PointEntity>(member.get());
                   mark != nullptr && previousEnd &&
                   host::EqualCaseless(mark->Layer(), KXCONECT_LAYER)) {
            (void)mark->TransformBy(host::Matrix3d::Translation(*previousEnd - mark->Position()));
        }
    }
}

}  // namespace

void PrepareNestedRoutePieces(const CKikiDlg& palette, dragdata& data)
{
    const double scale = palette.m_work.effectiveScale;  // g
    if (scale == 0)
        return;
    for (host::Entity* entity : data.entities) {
        const auto* composite = host::Cast<host::BlockReference>(entity);
        if (composite == nullptr || !hostutil::HasXData(*composite, kWithPartsApp) ||
            composite->ScaleFactors().sx == scale)
            continue;
        ChainMembers(composite->BlockRecordId(), scale);
    }
}

}  // namespace tarvo::equipment
