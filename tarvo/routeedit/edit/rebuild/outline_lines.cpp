// The outline lines of a route part's block.
#include "tarvo/routeedit/edit/rebuild/outline_lines.h"

#include "kxcomn/data/layer_names.h"
#include "kxcomn/data/numeric_helpers.h"
#include "kxcomn/data/points_angles.h"
#include "kxcomn/data/route/connect_points.h"

#include "host/base/text.h"
#include "host/db/block_record.h"
#include "host/db/entities/block_reference.h"
#include "host/db/entities/line.h"
#include "host/db/open.h"
#include "host/geom/matrix.h"

#include <cmath>
#include <string>
#include <vector>

namespace {

// Any layer not named here counts as drawing the part, layer "0" included, so a new helper layer
// whose lines must stay out of the outline has to be added to this list.
bool OutlineLineLayerNeverDraws(const std::wstring& layer)
{
    for (const std::wstring* skipped :
         {&KXPRIMARY_LAYER, &KXCENTERLINE_LAYER, &KXHIDE_LAYER, &KXSHELTER_LAYER, &KXBASIS_LAYER,
          &KXSUBHIDE_LAYER, &KXUNDRAW_LAYER, &KXSLENDER_LAYER, &KXSLOPE_LAYER, &KXDIM_LAYER,
          &KXHIDEMARK_LAYER, &KXRTSIGN_LAYER})
        if (host::EqualCaseless(layer, *skipped))
            return true;
    return false;
}

// The part's block members and its insertion point (with the block's transform when asked); no
// members for anything else.
host::ObjectIdList OutlineLineMembers(host::ObjectId part, host::Point3d& position,
                                      host::Matrix3d* transform = nullptr)
{
    // position is written only once the reference opens; for anything else it keeps the caller's
    // value, which is why both collectors reset it first.
    auto reference = host::OpenForRead<host::BlockReference>(part);
    if (!reference)
        return {};
    position = reference->Position();
    if (transform != nullptr)
        *transform = reference->BlockTransform();
    auto record = host::OpenForRead<host::BlockRecord>(reference->BlockRecordId());
    return record ? record->EntityIds() : host::ObjectIdList{};
}

// The direction from a to b in whole degrees, [0, 360).
long OutlineLineWholeDegrees(const host::Point3d& a, const host::Point3d& b)
{
    // The remainder is taken after rounding because rounding can reach 360: 359.6 becomes 360 and
    // then 0, the same value that 0.2 gives.
    return std::lround(KXComn_AngleAptitude(RootComn_Get2PointAngle(b, a))) % 360;
}

}  // namespace

void CollectOutlineLineIds(host::ObjectId part, host::Point3d& position, host::ObjectIdList& ids)
{
    ids.clear();
    position = host::Point3d();
    for (const host::ObjectId id : OutlineLineMembers(part, position))
        if (auto line = host::OpenForRead<host::Line>(id);
            line && !OutlineLineLayerNeverDraws(line->Layer()))
            ids.push_back(id);
}

void CollectParallelHideLineIds(host::ObjectId part, host::Point3d& position,
                                host::ObjectIdList& ids)
{
    // Cleared before the connection points are read, so the early return leaves no ids and the
    // origin.
    ids.clear();
    position = host::Point3d();
    std::vector<host::Point3d> ends;
    host::ObjectId id = part;
    if (KxComn_GetConnectPoint(id, ends, KXCONECT_LAYER.c_str(), nullptr) != 0 ||
        ends.size() != 2)
        return;
    const long axis = OutlineLineWholeDegrees(ends[0], ends[1]);
    // The axis is in the drawing: a turned block's lines are compared as the drawing shows them.
    host::Matrix3d transform;
    // This call also replaces the origin in position with the insertion point and fills transform,
    // which the comparison below needs.
    for (const host::ObjectId member : OutlineLineMembers(part, position, &transform)) {
        auto line = host::OpenForRead<host::Line>(member);
        if (!line || !host::EqualCaseless(line->Layer(), KXHIDE_LAYER))
            continue;
        const long along =
            OutlineLineWholeDegrees(transform * line->Start(), transform * line->End());
        // Both sides are whole degrees in [0, 360), so a line counts whichever way it was drawn:
        // for an axis of 350 the directions 350 and 170 match, while 349 does not.
        if (along == axis || along == (axis + 180) % 360)
            ids.push_back(member);
    }
    // A part without a hide-layer line along its axis is measured by its drawn lines instead; that
    // call empties ids and reads position afresh.
    if (ids.empty())
        CollectOutlineLineIds(part, position, ids);
}
