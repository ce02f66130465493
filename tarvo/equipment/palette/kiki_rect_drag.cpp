// The outline drag of the variable-part command.
#include "tarvo/equipment/palette/kiki_rect_drag.h"

#include "hostutil/drag/drag.h"
#include "kxcomn/data/curve_intersections.h"
#include "kxcomn/data/points_angles.h"

#include "host/db/entities/line.h"

namespace tarvo::equipment {
namespace {

// Keeps a rubber-band rectangle, turned by an angle, following the cursor and works out which side
// carries the reference point. RectDragUpdate writes the cursor and both derived corners into one
// static state and redraws the four sides; RectDragAccept judges the corners the last update left
// there. The base point, the angle and the reference's z therefore have to be in the state before
// the drag runs, and after any reset, which clears them too.
constexpr double kGuideLength = 100;

host::Point3d Middle(const host::Point3d& a, const host::Point3d& b, double z)
{
    return {(a.x + b.x) / 2, (a.y + b.y) / 2, z};
}

std::unique_ptr<host::Line> Side(const host::Point3d& a, const host::Point3d& b)
{
    auto line = std::make_unique<host::Line>(a, b);
    (void)line->SetLinetype(L"CONTINUOUS");
    (void)line->SetLineWeight(static_cast<host::LineWeight>(0));
    (void)line->SetColorIndex(256);
    return line;
}

}  // namespace

KikiRectDragState& KikiRectDrag()
{
    static KikiRectDragState state;
    return state;
}

void ResetKikiRectDrag()
{
    KikiRectDrag() = {};
}

void RectDragUpdate(dragdata* data)
{
    if (data == nullptr)
        return;
    KikiRectDragState& s = KikiRectDrag();
    s.cursor = data->point;
    host::Point3d alongBase, acrossBase, acrossCursor, alongCursor;
    // With base (0,0), angle 0 and cursor (30,20), the guides cross at P (30,0) and Q (0,20).
    RootComn_PointRotation2(s.base, kGuideLength, s.angle, alongBase);
    RootComn_PointRotation2(s.base, kGuideLength, s.angle + 90, acrossBase);
    RootComn_PointRotation2(s.cursor, kGuideLength, s.angle + 90, acrossCursor);
    RootComn_PointRotation2(s.cursor, kGuideLength, s.angle, alongCursor);
    (void)RootComn_IntersectionLineAndLine(s.base, alongBase, s.cursor, acrossCursor, s.cornerP);
    (void)RootComn_IntersectionLineAndLine(s.base, acrossBase, s.cursor, alongCursor, s.cornerQ);
    if (CDrag* drag = data->drag) {
        // Runs from the last entry down so that removals do not shift the indexes still to come;
        // entry 0 stays.
        for (int i = drag->Length() - 1; i > 0; --i)
            drag->Remove(i, 0);
        (void)drag->Append(Side(s.base, s.cornerP).release());
        (void)drag->Append(Side(s.cornerP, s.cursor).release());
        (void)drag->Append(Side(s.cursor, s.cornerQ).release());
        (void)drag->Append(Side(s.cornerQ, s.base).release());
    }
}

int RectDragAccept(dragdata* data)
{
    KikiRectDragState& s = KikiRectDrag();
    // Leaves before the side is judged, so reference and qSide keep their earlier values.
    if (data != nullptr && data->status == -1) {
        s.result = 2;
        return 0;
    }
    const double turn = RootComn_Get2PointAngle(s.cornerQ, s.base) -
                        RootComn_Get2PointAngle(s.cornerP, s.base);
    // True when Q lies a quarter turn counterclockwise from P, within 0.1 degree; -270 is the same
    // turn across the 0/360 step. For P (30,0) and Q (0,20) the turn is 90, and the reference
    // becomes (0,10).
    s.qSide = (turn > 89.9 && turn < 90.1) || (turn > -270.1 && turn < -269.9);
    s.reference = Middle(s.base, s.qSide ? s.cornerQ : s.cornerP, s.reference.z);
    s.result = 0;
    return 0;
}

int RectDragCancel(dragdata* /*data*/)
{
    KikiRectDrag().result = 1;
    return 0;
}

void RectDragSample(dragdata* /*data*/) {}

}  // namespace tarvo::equipment
