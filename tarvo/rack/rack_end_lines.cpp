// Removal of the closing lines at joined rack ends.
#include "tarvo/rack/rack_end_lines.h"

#include "kxcomn/data/layer_names.h"
#include "kxcomn/data/route/connect_points.h"

#include "host/db/block_record.h"
#include "host/db/entities/block_reference.h"
#include "host/db/entities/line.h"
#include "host/db/open.h"
#include "host/editor/document.h"
#include "host/editor/document_manager.h"

#include <cmath>
#include <numbers>
#include <vector>

namespace tarvo::rack {

namespace {

// Whole degrees from a to b, counter-clockwise from X in 0..359 (plus 0.5, fraction cut off).
int RackEndLineDegrees(const host::Point3d& a, const host::Point3d& b)
{
    double degrees = std::atan2(b.y - a.y, b.x - a.x) * 180.0 / std::numbers::pi;
    if (degrees < 0.0)
        degrees += 360.0;
    int whole = static_cast<int>(degrees + 0.5);
    // Rounding can reach a full turn: 359.7 plus 0.5 is cut to 360 and becomes 0.
    return whole >= 360 ? whole - 360 : whole;
}

double RackEndLineDistance(const host::Point3d& a, const host::Point3d& b)
{
    return std::hypot(a.x - b.x, a.y - b.y, a.z - b.z);
}

}  // namespace

// The end lines are found by geometry, as nothing in the definition marks them. Lines that pass
// the layer test and the angle test against the axis through the first two connection points are
// candidates, and the mask with the midpoint's distance decides which go. The lines belong to the
// definition, so other references to the same block lose them as well.
void RemoveRackEndLines(int endMask, host::ObjectId referenceId)
{
    if (endMask == 0)
        return;
    host::ObjectId blockId;
    host::Matrix3d transform;
    {
        // Id and transform are copied out in this scope, so the reference is closed before it is
        // opened again for writing at the end.
        auto reference = host::OpenForRead<host::BlockReference>(referenceId);
        if (!reference)
            return;
        blockId = reference->BlockRecordId();
        transform = reference->BlockTransform();
    }
    std::vector<host::Point3d> points;
    host::ObjectId id = referenceId;
    KxComn_GetConnectPoint(id, points, KXCONECT_LAYER.c_str(), nullptr);
    if (points.size() < 2)
        return;
    const int axis = RackEndLineDegrees(points[0], points[1]);
    host::ObjectIdList members;
    {
        auto block = host::OpenForRead<host::BlockRecord>(blockId);
        if (!block)
            return;
        // The ids are taken as a list, so the block record is closed before its lines are opened
        // for writing.
        members = block->EntityIds();
    }
    int seen = 0;
    bool erased = false;
    for (const host::ObjectId member : members) {
        // Members that are not lines give nothing here and are passed over without being counted.
        auto line = host::OpenForWrite<host::Line>(member);
        if (!line)
            continue;
        const std::wstring& layer = line->Layer();
        if (layer == KXHIDE_LAYER || layer == KXPRIMARY_LAYER || layer == KXHIDEMARK_LAYER)
            continue;
        // Lines are stored in block coordinates, the connection points are compared in drawing
        // coordinates, so both ends are transformed first.
        const host::Point3d start = transform * line->Start();
        const host::Point3d end = transform * line->End();
        const int t = RackEndLineDegrees(start, end);
        const int u = axis < t ? axis + 360 : axis;
        if (std::abs(u - t) != 90)
            continue;
        const host::Point3d mid{(start.x + end.x) / 2, (start.y + end.y) / 2,
                                (start.z + end.z) / 2};
        // Mask 3 takes each candidate without a distance test; masks 1 and 2 need the line's
        // midpoint within 1.0 of their own connection point.
        const bool erase = endMask == 3 ||
                           (endMask == 1 && RackEndLineDistance(mid, points[0]) < 1.0) ||
                           (endMask == 2 && RackEndLineDistance(mid, points[1]) < 1.0);
        if (erase && line->Erase() == host::Status::Ok)
            erased = true;
        // Candidates count whether erased or not, and the search ends at the second one.
        if (++seen == 2)
            break;
    }
    if (!erased)
        return;
    // The same position is written back, so the reference is touched after its definition changed
    // and before the graphics are flushed.
    if (auto reference = host::OpenForWrite<host::BlockReference>(referenceId))
        reference->SetPosition(reference->Position());
    if (host::Document* document = host::DocumentManager::Get().Current())
        document->FlushGraphics();
}

}  // namespace tarvo::rack
