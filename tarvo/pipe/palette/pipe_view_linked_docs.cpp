// The pipe palette following the cursor into the linked drawing of a plan/section pair while a
// route is drawn: when the route may go on there, the palette is asked for its plan/section switch
// (button 236).
#include "hostutil/drag/drag.h"
#include "kxcomn/data/layer_names.h"
#include "kxcomn/data/route/connect_points.h"
#include "kxcomn/data/route/route_connection_queries.h"
#include "kxcomn/data/route/route_geometry_rules.h"
#include "tarvo/common/settings_access.h"
#include "tarvo/duct/core/dialog_controls.h"
#include "tarvo/pipe/engine/part_kinds.h"
#include "tarvo/pipe/palette/pipe_view.h"
#include "tarvo/pipe/palette/pipe_view_ids.h"
#include "tarvo/common/section/section_control.h"

#include "host/base/numbers.h"
#include "host/ui/input_messages.h"
#include "host/ui/message.h"
#include "host/ui/messages.h"

#include <cmath>
#include <numbers>
#include <optional>
#include <vector>

namespace {

namespace ids = tarvo::pipe::pipe_view;
namespace ctl = tarvo::duct::controls;

constexpr int kTrackStraightPiece = 1;
constexpr int kTrackRiserSymbol = 7;
// A riser symbol goes on in a section only when pipe fittings ("RB" parts) are joined to it.
constexpr int kTrackFittingClass = 2;
constexpr int kTrackPipeRouteKind = 1;
constexpr double kTrackFreeAngleTolerance = 0.1;

// Whether a whole-degree direction runs along an axis once folded below 180.
bool TrackRunsAlongAxis(int degrees)
{
    const int folded = ((degrees % 180) + 180) % 180;
    return folded == 0 || folded == 90;
}

std::vector<host::Point3d> TrackConnectPoints(host::ObjectId piece)
{
    std::vector<host::Point3d> points;
    (void)KxComn_GetConnectPoint(piece, points, KXCONECT_LAYER.c_str(), nullptr);
    return points;
}

// The direction of a piece from its first two connection points, in degrees; nullopt without
// them.
std::optional<double> TrackPieceDegrees(host::ObjectId piece)
{
    const std::vector<host::Point3d> points = TrackConnectPoints(piece);
    if (points.size() < 2)
        return std::nullopt;
    return std::atan2(points[1].y - points[0].y, points[1].x - points[0].x) * 180.0 /
           std::numbers::pi;
}

std::optional<int> TrackPieceWholeDegrees(host::ObjectId piece)
{
    const std::vector<host::Point3d> points = TrackConnectPoints(piece);
    if (points.size() < 2)
        return std::nullopt;
    return RuleComn_getIntAngle(points[0], points[1]);
}

bool TrackJoinedRiser(host::ObjectId riser)
{
    host::ObjectIdList joined;
    (void)RuleComn_getGroupRootIDs(riser, joined, kTrackFittingClass, kTrackPipeRouteKind);
    return !joined.empty();
}

// A section shows a target that is a straight piece along an axis or a riser symbol.
bool TrackSectionTakes(host::ObjectId target)
{
    const int kind = PipeComn_GetPartKind(target);
    if (kind == kTrackRiserSymbol)
        return true;
    if (kind != kTrackStraightPiece)
        return false;
    const std::optional<int> degrees = TrackPieceWholeDegrees(target);
    return degrees && TrackRunsAlongAxis(*degrees);
}

// A riser target must also be joined to the route (the MDI form's test).
bool TrackSectionTakesJoined(host::ObjectId target)
{
    const int kind = PipeComn_GetPartKind(target);
    if (kind == kTrackRiserSymbol)
        return TrackJoinedRiser(target);
    return kind == kTrackStraightPiece && TrackSectionTakes(target);
}

}  // namespace

double CPipeView::FreeSectionAngle()
{
    if (ctl::SelectedText(Item(ids::kSectionDirectionList)) != L"F")
        return 0.0;
    return host::WtoF(Item(ids::kSectionAngleEdit).Text());
}

bool CPipeView::RouteEndFitsSection()
{
    const host::ObjectId last = m_routeParts.back();
    const int kind = PipeComn_GetPartKind(last);
    if (kind == kTrackRiserSymbol)
        return TrackJoinedRiser(last);
    if (kind != kTrackStraightPiece)
        return true;
    const double freeAngle = FreeSectionAngle();
    if (freeAngle != 0.0) {
        const std::optional<double> degrees = TrackPieceDegrees(last);
        if (!degrees)
            return false;
        const double folded = std::fmod(std::fmod(*degrees - freeAngle, 180.0) + 180.0, 180.0);
        return folded < kTrackFreeAngleTolerance ||
               std::abs(folded - 90.0) < kTrackFreeAngleTolerance ||
               180.0 - folded < kTrackFreeAngleTolerance;
    }
    const std::optional<int> degrees = TrackPieceWholeDegrees(last);
    return degrees && TrackRunsAlongAxis(*degrees);
}

void CPipeView::PostPlanSectionSwitch()
{
    (void)host::Post(Handle(), host::msg::kCommand,
                     host::MakeWParam(ids::kPlanSectionButton, host::notify::kButtonClicked),
                     Item(ids::kPlanSectionButton).AsLParam());
}

void CPipeView::TrackLinkedDoc(host::Document* start, host::Document* under, bool leftButtonDown)
{
    if (m_linkTarget.IsNull())
        return;
    const int underRole = CSecCtrl::GetLinkedRole(under);
    if (CSecCtrl::GetLinkedRole(start) == underRole)
        return;
    if (underRole == CSecCtrl::kSectionDrawingRole) {
        if (!TrackSectionTakes(m_linkTarget) || m_routeParts.empty() || !RouteEndFitsSection())
            return;
    }
    // Clicking mode switches only while the button is held.
    if (m_bClickLinking && !leftButtonDown)
        return;
    m_bSwitchRequested = true;
    PostPlanSectionSwitch();
}

void CPipeView::TrackLinkedMdiDoc(host::Document* start, host::Document* under)
{
    SecPlanRecord record;
    int sectionIndex = -1;
    const int role = CSecCtrl::FindPlanOfDocument(&record, under, &sectionIndex);
    if (role == 0 || under == start || m_routeParts.empty())
        return;
    host::ObjectId target;
    host::Point3d point;
    if (role == CSecCtrl::kSectionDrawingRole) {
        const SecSection section = record.Section(static_cast<std::size_t>(sectionIndex));
        target = section.objectId;
        point = section.origin;
    } else {
        target = m_linkTarget;
        point = m_linkPoint;
    }
    if (target.IsNull())
        return;
    if (role == CSecCtrl::kSectionDrawingRole && !TrackSectionTakesJoined(target))
        return;
    m_linkTarget = target;
    m_linkPoint = point;
    m_pLinkDocument = under;
    PostPlanSectionSwitch();
}

int CPipeView::OnDragWinMsg(dragdata* drag)
{
    if (drag == nullptr || drag->message == nullptr || drag->message->id != host::msg::kMouseMove ||
        drag->messageDocument == nullptr || !m_bTrackLinkedDocs)
        return 0;
    host::Document* start = CDrag::GetActiveDocument();
    if (tarvo::ReadOption(L"断面連動") == L"MDI")
        TrackLinkedMdiDoc(start, drag->messageDocument);
    else
        TrackLinkedDoc(start, drag->messageDocument,
                       (drag->message->wParam & host::mouse_keys::kLeftButton) != 0);
    return 0;
}
