// The cursor level and the clearance from the last fitting of the duct route drag.
#include "tarvo/duct/drag/route_drag_adjustments.h"

#include "tarvo/duct/core/angle_routines.h"
#include "tarvo/duct/core/part_classification.h"
#include "tarvo/duct/core/real_precision.h"
#include "tarvo/duct/fitting/fitting_length_estimates.h"
#include "tarvo/duct/core/duct_palette_readouts.h"
#include "tarvo/duct/state/duct_engine_state.h"
#include "tarvo/duct/state/duct_palette_model.h"

#include "hostutil/drag/drag.h"

#include "kxcomn/data/curve_intersections.h"
#include "kxcomn/data/points_angles.h"
#include "kxcomn/data/route/connect_points.h"

#include "host/db/entities/block_reference.h"
#include "host/db/entities/line.h"
#include "host/db/open.h"
#include "host/geom/point_vector.h"

#include <cmath>

namespace {

// Two independent corrections for a route drag. The cursor snap looks at the last preview entity
// and returns an adjusted point, leaving the record as it was. The clearance writes its result to
// the current palette's m_dragLimit and measures from a reference point held in the engine, so a
// call with flag 1 has to come before the calls that rely on that point.
const host::Line* LastPreviewLine(const dragdata* record)
{
    if (record == nullptr || record->drag == nullptr || record->drag->Length() == 0)
        return nullptr;
    return dynamic_cast<const host::Line*>(record->drag->At(record->drag->Length() - 1));
}

bool OnRightAngle(double directionDeg)
{
    // The comparison is exact and relies on the caller having passed the angle through
    // DuctCore_Round3.
    for (const double axis : {0.0, 90.0, 180.0, 270.0, 360.0}) {
        if (directionDeg == axis)
            return true;
    }
    return false;
}

}  // namespace

host::Point3d DuctCore_SnapCursorLevel(const dragdata* record)
{
    if (record == nullptr)
        return {};
    host::Point3d cursor = record->point;
    const host::Line* line = LastPreviewLine(record);
    if (line == nullptr)
        return cursor;
    const double directionDeg = DuctCore_Round3(RootComn_Get2PointAngle(cursor, line->Start()));
    const double level = DuctCore_RoundToSetDecimals(cursor.y, 0);
    if (OnRightAngle(directionDeg)) {
        cursor.y = level;
        return cursor;
    }
    host::Point3d slid = cursor;
    // A short horizontal segment at the rounded level, crossed with the line from the preview
    // start through the cursor. With a start at (0, 0), a cursor at (10, 5.4) and a level of 5,
    // the crossing is at x = 5 * 10 / 5.4, about 9.26, so the direction is kept.
    const host::Point3d levelStart{cursor.x - 1.0, level, cursor.z};
    const host::Point3d levelEnd{cursor.x + 1.0, level, cursor.z};
    if (RootComn_IntersectionLineAndLine(line->Start(), cursor, levelStart, levelEnd, slid) == 0)
        return {slid.x, slid.y, cursor.z};
    // Without a crossing the direction is given up and only y moves.
    cursor.y = level;
    return cursor;
}

void DuctCore_SetFittingClearance(int flag, const host::ObjectIdList& parts,
                                  const host::Point3d& point)
{
    auto& engine = tarvo::duct::DuctEngine();
    // Stored before the palette test, so the reference point is updated even when no palette
    // exists.
    if (flag == 1)
        engine.fittingClearanceReference = point;
    tarvo::duct::DuctPaletteModel* palette = tarvo::duct::CurrentDuctPalette();
    if (palette == nullptr)
        return;
    tarvo::duct::DuctDragLimit& limit = palette->m_dragLimit;
    // Only these three fields are cleared; the arms and the distance can still hold values of an
    // earlier call after an early return, so they mean nothing by themselves while active is 0.
    limit.active = 0;
    limit.basePoint = {};
    limit.limitPoint = {};
    host::ObjectId fitting;
    // Searched from the back, so the part nearest the end of the list wins.
    for (auto it = parts.rbegin(); it != parts.rend(); ++it) {
        if (DuctCore_GetPartKindDetail(*it) > 1) {
            fitting = *it;
            break;
        }
    }
    if (fitting.IsNull())
        return;
    auto reference = host::OpenForRead<host::BlockReference>(fitting);
    if (!reference)
        return;
    const host::Point3d insertion = reference->Position();
    reference.Close();
    const host::Point3d kept = engine.fittingClearanceReference;
    const double distance = insertion.DistanceTo(kept);
    host::Point3d from = kept;
    host::Point3d near = insertion;
    // Falling back to the insertion point makes the arm 0, which ends in the return below without
    // a limit.
    if (KxComn_GetNearConnectPoint(fitting, from, near, nullptr) != 0)
        near = insertion;
    limit.fittingArm = insertion.DistanceTo(near);
    int rectangular = 1;
    double width = 0.0, height = 0.0, diameter = 0.0, routeHeight = 0.0;
    int typeNumber = 0;
    DuctCore_GetPaletteSizes(palette, rectangular, width, height, diameter, routeHeight,
                             typeNumber);
    // A plan elbow, standing as the route is drawn.
    DuctCore_CalcElbowLength(rectangular, 0, limit.elbowAngleDeg, limit.elbowArm, 1);
    if (limit.fittingArm == 0.0)
        return;
    limit.limitDistance = limit.fittingArm + limit.elbowArm;
    // With a fitting arm of 100 and an elbow arm of 150 the limit distance is 250: a reference
    // point 180 away activates the limit, one exactly 250 away does not.
    if (distance < limit.limitDistance) {
        limit.active = 1;
        limit.basePoint = insertion;
        // The zero-arm return above ensures that this vector has a length. The limit point lies
        // towards the connection point, not towards the reference point.
        const host::Vector3d along = (near - insertion).Normal();
        limit.limitPoint = insertion + along * limit.limitDistance;
        limit.limitAngle = 0.0;
    }
}
