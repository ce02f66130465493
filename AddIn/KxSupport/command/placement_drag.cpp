// The support dialog's side of the placement drag: the preview follows the cursor's foot on the
// picked route, an accepted point draws the support there, Shift turns the preview round.
#include "AddIn/KxSupport/draw2d/support_place.h"
#include "AddIn/KxSupport/draw2d/support_preview.h"
#include "AddIn/KxSupport/geom/plan_geometry.h"
#include "AddIn/KxSupport/route/route_end_points.h"
#include "AddIn/KxSupport/ui/support_dialog.h"
#include "hostutil/drag/drag.h"

#include "host/db/entities/block_reference.h"
#include "host/editor/command_line.h"
#include "host/ui/key_state.h"
#include "host/ui/message.h"

using namespace kxsupport;

namespace {

constexpr int kEnterStatus = -1;  // the drag's status for Enter or space without a point

host::Entity* PreviewOf(const dragdata& drag)
{
    // The first entity of the drag is the preview reference, the one RunPlacementDrag appends.
    return drag.entities.empty() ? nullptr : drag.entities.front();
}

void EnablePreview(dragdata& drag, bool on)
{
    // A live drag object takes the switch through its own call. Without one the flag in the drag
    // data is set instead, provided the list holds one.
    if (drag.drag != nullptr)
        drag.drag->SetEntEnable(0, on ? 1 : 0);
    else if (!drag.entityEnabled.empty())
        drag.entityEnabled.front() = on ? 1 : 0;
}

}  // namespace

host::LResult cKXRVM_DuctSupportDlg::OnDragMessage(host::Message& m)
{
    auto* drag = host::PointerFromParam<dragdata>(m.lParam);
    // A message without drag data gets the same answer as one of an unknown kind.
    if (drag == nullptr)
        return 1;
    switch (m.id) {
        case DRAGMSG_MOVE:
            return OnDragMove(*drag);
        case DRAGMSG_CANCEL:
            return OnDragCancel(*drag);
        case DRAGMSG_ACCEPT:
            return OnDragPoint(*drag);
        case DRAGMSG_LOCATE:
        case DRAGMSG_OPTION:
            return OnDragPick(*drag);
        case DRAGMSG_WINMSG:
            return OnDragCallback(*drag);
        default:
            return 1;
    }
}

host::LResult cKXRVM_DuctSupportDlg::OnDragMove(dragdata& drag)
{
    // The result of MovePreview decides the visibility, so a preview that could not be moved is
    // hidden rather than left at its last position.
    EnablePreview(drag, MovePreview(PreviewOf(drag), m_pickedRoute, drag.point, m_flipAngle));
    return 1;
}

host::LResult cKXRVM_DuctSupportDlg::OnDragCancel(dragdata& /*drag*/)
{
    return 0;
}

host::LResult cKXRVM_DuctSupportDlg::OnDragPoint(dragdata& drag)
{
    if (drag.status == kEnterStatus)
        return 0;
    const int direction = GetCurrentDirection();
    SupportDefinition definition;
    if (!GetCurrentDefinition(definition))
        return 0;
    // The support is drawn on snap.piece, the piece found for the accepted point, not on
    // m_pickedRoute itself.
    RouteSnap snap;
    if (!SnapToRoute(m_pickedRoute, drag.point, snap)) {
        host::Print(L"\n指定位置にダクトサポート図形は作図できません。");
        return 0;
    }
    PlacementRecord placement;
    placement.points[PlacementRecord::kOrigin] = snap.foot;
    host::Point3d a, b;
    // The angle stays 0 when the piece yields no end points, and the direction point then depends
    // on the flip alone.
    double angle = 0.0;
    if (RouteEndPoints(snap.piece, a, b))
        (void)PlanAngle(a, b, angle);
    // The direction is stored as a second point 10 units from the foot. On a piece running along
    // +Y a flipped support has the angle 90 + 180 = 270 degrees, so the point lies 10 below the
    // foot.
    placement.points[PlacementRecord::kDirection] =
        PolarPoint(snap.foot, angle + m_flipAngle, 10.0);
    (void)PlaceSupport(snap.piece, direction, definition, placement);
    return 0;
}

host::LResult cKXRVM_DuctSupportDlg::OnDragPick(dragdata& /*drag*/)
{
    return 1;
}

host::LResult cKXRVM_DuctSupportDlg::OnDragCallback(dragdata& drag)
{
    // Bit 0 of the key state is the toggle, which outlasts the key press, so it is masked out and
    // only a Shift held down counts.
    if ((host::KeyState(host::kVirtualKeyShift) & ~1) == 0)
        return 1;
    auto* preview = host::Cast<host::BlockReference>(PreviewOf(drag));
    if (preview == nullptr)
        return 0;
    // The member serves briefly as the rotation step. From 0 it becomes kPi and the preview turns
    // by that; from kPi it becomes -kPi, which turns the preview back.
    m_flipAngle = m_flipAngle == 0.0 ? kPi : -kPi;
    (void)preview->SetRotationRad(preview->RotationRad() + m_flipAngle);
    // The backward step is stored as 0, so the member is left at either 0 or kPi, the offset that
    // OnDragMove and OnDragPoint apply.
    if (m_flipAngle < 0.0)
        m_flipAngle = 0.0;
    return 1;
}
