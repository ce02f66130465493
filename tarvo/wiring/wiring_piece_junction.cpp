// The junction of a new wiring segment with an existing wiring piece.
#include "tarvo/wiring/wiring_piece_junction.h"

#include "tarvo/duct/core/dialog_controls.h"
#include "tarvo/wiring/wiring_branch_commit.h"
#include "tarvo/wiring/wiring_commit.h"
#include "tarvo/wiring/wiring_commit_geometry.h"
#include "tarvo/wiring/wiring_drag_engine.h"
#include "tarvo/wiring/wiring_drag_state.h"
#include "tarvo/wiring/wiring_equipment_end.h"
#include "tarvo/wiring/wiring_fillet.h"
#include "tarvo/wiring/wiring_patterns.h"
#include "tarvo/wiring/wiring_piece_rebuild.h"
#include "tarvo/wiring/wiring_piece_records.h"
#include "tarvo/wiring/wiring_preview_marks.h"
#include "tarvo/wiring/wiring_view.h"
#include "tarvo/wiring/wiring_view_ids.h"
#include "tarvo/duct/connect/even_conn_points.h"
#include "tarvo/wiring/relaid_piece_notes.h"

#include "hostutil/drag/drag.h"
#include "hostutil/drag/drag_data.h"
#include "kxcomn/data/layer_names.h"
#include "kxcomn/data/route/connected_parts.h"
#include "kxcomn/data/route/route_connection_queries.h"
#include "kxcomn/data/route/route_groups.h"
#include "kxcomn/data/route/route_line_blocks.h"
#include "kxcomn/data/route/route_replacement.h"
#include "kxcomn/data/route_block_display.h"

#include "host/db/entities/arc.h"
#include "host/db/entities/line.h"

#include <cmath>
#include <memory>
#include <numbers>
#include <vector>

namespace {

using tarvo::wiring::GetWiringPartKind;
using tarvo::wiring::WiringDrag;

constexpr int kJunctionRouteKind = 3;
constexpr int kExcludeRoutePieces = 1;
constexpr double kParallelDegrees = 0.1;


bool Parallel(const host::Point3d& a, const host::Point3d& b, const host::Point3d& c,
              const host::Point3d& d)
{
    const double first = std::atan2(b.y - a.y, b.x - a.x) * 180.0 / std::numbers::pi;
    const double second = std::atan2(d.y - c.y, d.x - c.x) * 180.0 / std::numbers::pi;
    const double apart = std::fmod(std::abs(first - second), 180.0);
    return apart < kParallelDegrees || 180.0 - apart < kParallelDegrees;
}

bool AtRightAngles(const host::Point3d& a, const host::Point3d& b, const host::Point3d& c,
                   const host::Point3d& d)
{
    const double first = std::atan2(b.y - a.y, b.x - a.x) * 180.0 / std::numbers::pi;
    const double second = std::atan2(d.y - c.y, d.x - c.x) * 180.0 / std::numbers::pi;
    const double apart = std::fmod(std::abs(first - second), 90.0);
    return (apart < 0.5 || 90.0 - apart < 0.5) && !Parallel(a, b, c, d);
}

// The piece joined at both ends (two parts other than wiring pieces touch it, or the route rule
// finds no free end) takes a branch.
bool TakesBranch(host::ObjectId piece, host::ObjectId group)
{
    host::ObjectIdList touching;
    int count = 0;
    if (RootComn_GetConnectBlock6(group, piece, touching, &count, kExcludeRoutePieces,
                                  kJunctionRouteKind) == 0 &&
        touching.size() == 2)
        return true;
    host::Point3d free, connected;
    return RuleComn_isRootParts(piece, 0, &free, &connected, kJunctionRouteKind, nullptr, nullptr,
                                nullptr) == 0;
}

// The branch at the junction through a drag of its own; true when it was built.
bool BranchAtJunction(host::ObjectId piece, const std::vector<host::Point3d>& ends,
                      const host::Point3d& junction, host::Line& rubber, CWiringView& palette,
                      tarvo::wiring::SegmentEnds& segment)
{
    CDrag marks(0);
    dragdata& data = marks.Data();
    data.drag = &marks;
    tarvo::wiring::SegmentFrame frame{ends[0], ends[1], junction, rubber.Start()};
    DrawTeeMarks(data, frame, palette, piece, true);
    // The one-sided arc when the palette shows the R-branch box and it is ticked.
    const bool oneSided =
        tarvo::duct::controls::IsChecked(palette.Item(tarvo::wiring::view_ids::kRBranch));
    if (oneSided) {
        auto arc = std::make_unique<host::Arc>();
        arc->SetDatabaseDefaults();
        if (marks.Append(arc.get(), L"RBT", 1) != 0)
            (void)arc.release();
        const int at = marks.Length() - 1;
        const host::Point3d side = palette.m_strBranchSymbol == L"RBTR" ? ends[1] : ends[0];
        if (FitWiringCornerArc(data, palette, frame, side) != 0) {
            marks.SetEntEnable(at - 1, 1);
            marks.SetEntEnable(at, 0);
        } else if (AtRightAngles(ends[0], ends[1], rubber.Start(), junction)) {
            PlaceWiringPattern(data, ends[0], ends[1], rubber.Start(), junction, palette);
        }
    }
    host::ObjectIdList wire{piece};
    host::ObjectId branch;
    host::ObjectIdList replaced;
    if (CommitWiringBranch(data, wire, palette, branch, replaced) == 0 || branch.IsNull())
        return false;
    // The segment ends at the branch's arm: the mark at the branch distance, or the end of the
    // one-sided arc.
    const host::Point3d end = frame[3];
    (void)rubber.SetEnd(end);
    segment.end = end;
    WiringDrag().snapPart = replaced.empty() ? host::ObjectId() : replaced.front();
    return true;
}

kxcomn::esg::Line EsgLine(const host::Point3d& a, const host::Point3d& b)
{
    return {{a.x, a.y}, {b.x, b.y}};
}

// The bend from the rubber line into the piece; true when it was built.
bool BendAtJunction(dragdata& drag, host::ObjectId piece, const std::vector<host::Point3d>& ends,
                    const host::Point3d& junction, host::Line& rubber, host::ObjectIdList& route,
                    CWiringView& palette, tarvo::wiring::SegmentEnds& segment)
{
    const host::Point3d start = rubber.Start();
    host::Point3d lineStart = ends[0], lineEnd = ends[1], side;
    host::Point3d free, connected;
    if (RuleComn_isRootParts(piece, 0, &free, &connected, kJunctionRouteKind, nullptr, nullptr,
                             nullptr) == 1) {
        lineStart = free;
        lineEnd = connected;
        side = tarvo::wiring::MidPointOf(connected, start);
    } else {
        const host::Point3d farEnd =
            ends[0].DistanceTo(start) > ends[1].DistanceTo(start) ? ends[0] : ends[1];
        const host::Point3d farRubber =
            start.DistanceTo(ends[0]) > junction.DistanceTo(ends[0]) ? start : junction;
        side = tarvo::wiring::MidPointOf(farEnd, farRubber);
    }
    double radius = palette.m_dRadius;
    kxcomn::esg::Arcs fillet{};
    kxcomn::esg::Line cutPiece{}, cutRubber{};
    if (FilletWithShrinkingRadius({side.x, side.y}, EsgLine(lineStart, lineEnd),
                                  EsgLine(start, junction), radius, fillet, cutPiece,
                                  cutRubber) != 0 ||
        radius <= 0)
        return false;
    const auto crossing = tarvo::wiring::CrossingOfLines(lineStart, lineEnd, start, junction);
    if (!crossing)
        return false;
    const double step = drag.drag != nullptr ? drag.drag->GetSnapAngle() : 0;
    const host::Point3d at = tarvo::wiring::SnapToAngleStep(*crossing, lineStart, lineEnd, start, step);
    host::Arc arc({fillet.center.x, fillet.center.y, 0}, host::Vector3d::kZAxis, radius,
                  fillet.startAngle * std::numbers::pi / 180.0,
                  fillet.endAngle * std::numbers::pi / 180.0);
    arc.SetDatabaseDefaults();
    host::ObjectId bend;
    if (RuleComn_createArcBlock(&arc, at, &bend) != 0 || bend.IsNull())
        return false;
    KxComn_ExChangeProperties(bend, rubber.Layer().c_str(), rubber.Linetype().c_str(),
                              static_cast<int>(rubber.GetLineWeight()), rubber.ColorIndex(), 0, 0);
    WriteWiringPieceRecords(bend, &palette);
    if (const host::ObjectId group = RuleComn_getGroupID(piece, kJunctionRouteKind); !group.IsNull()) {
        std::wstring name;
        (void)RootComn_AddGroupMember(group, bend, name);
    }
    host::ObjectIdList made;
    if (RuleComn_rootReplace(&RebuildWiringPiece, piece, bend, made, &palette.m_groupIds, 0, false,
                             false, false) == 0 &&
        !made.empty()) {
        tarvo::wiring::CarryHeldNotes(piece, made.front());
        UpdateEquipmentWiringRecord(made);
        WiringDrag().snapPart = made.front();
    }
    // The segment ends at the bend's end nearer its start.
    const std::vector<host::Point3d> bendEnds = tarvo::wiring::ConnectPointsOfPart(bend);
    host::Point3d end = bendEnds.empty() ? at : bendEnds.front();
    for (const host::Point3d& point : bendEnds)
        if (point.DistanceTo(start) < end.DistanceTo(start))
            end = point;
    (void)rubber.SetEnd(end);
    segment.end = end;
    WiringDrag_FitCornerArc(drag, route, palette, rubber);
    return true;
}

}  // namespace

namespace tarvo::wiring {

void JoinSegmentToSnappedPiece(dragdata& drag, host::ObjectIdList& route, CWiringView& palette,
                               SegmentEnds& segment)
{
    const host::ObjectId piece = WiringDrag().snapPart;
    host::Line* rubber = WiringDrag_FindRubberLine(drag);
    if (piece.IsNull() || rubber == nullptr || GetWiringPartKind(piece) != 1)
        return;
    host::Point3d a, b;
    if (RuleComn_rootPoint(piece, a, b, false) != 0 ||
        Parallel(a, b, rubber->Start(), rubber->End()))
        return;
    const host::ObjectId group = RuleComn_getGroupID(piece, kJunctionRouteKind);
    if (group.IsNull())
        return;
    const std::vector<host::Point3d> ends = tarvo::wiring::ConnectPointsOfPart(piece);
    if (ends.size() < 2)
        return;
    const host::Point3d cursor = drag.point;
    host::Point3d junction = ends[0].DistanceTo(cursor) < ends[1].DistanceTo(cursor) ? ends[0] : ends[1];
    if (const auto foot = PerpendicularFootOnPiece(piece, cursor))
        junction = *foot;
    const double step = drag.drag != nullptr ? drag.drag->GetSnapAngle() : 0;
    junction = SnapToAngleStep(junction, ends[0], ends[1], rubber->Start(), step);
    if (TakesBranch(piece, group)) {
        (void)BranchAtJunction(piece, ends, junction, *rubber, palette, segment);
        return;
    }
    (void)BendAtJunction(drag, piece, ends, junction, *rubber, route, palette, segment);
}

}  // namespace tarvo::wiring
