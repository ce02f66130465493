// The end repairs of a rebuilt route piece whose end fitting the drag mirrored.
#include "tarvo/routeedit/edit/piece_refit_mirror.h"

#include "hostutil/xdata_core.h"
#include "kxcomn/data/route/connected_parts.h"
#include "kxcomn/data/route/route_connection_queries.h"
#include "kxcomn/data/route/route_groups.h"
#include "kxcomn/data/route/route_replacement.h"
#include "kxcomn/data/route/route_upkeep.h"
#include "tarvo/common/hide/hide_undo.h"
#include "tarvo/common/routines/part_reads.h"
#include "tarvo/duct/core/whole_degrees.h"
#include "tarvo/duct/piece/piece_rebuild.h"
#include "tarvo/pipe/engine/route_makers.h"
#include "tarvo/rack/rack_piece_drawers.h"
#include "tarvo/rack/rack_piece_maker.h"
#include "tarvo/rack/rack_utilities.h"
#include "tarvo/routeedit/edit/drag_move_step.h"
#include "tarvo/routeedit/edit/far_fitting_mirror.h"
#include "tarvo/duct/core/part_classes.h"
#include "tarvo/routeedit/edit/preview_geometry_copy.h"
#include "tarvo/routeedit/edit/rebuild/part_redraw.h"
#include "tarvo/routeedit/edit/rebuild/piece_snapshot.h"
#include "tarvo/routeedit/edit/route_edit_model.h"
#include "tarvo/duct/core/route_edit_state.h"
#include "tarvo/wiring/wiring_piece_rebuild.h"

#include "host/base/text.h"
#include "host/db/entities/block_reference.h"
#include "host/db/open.h"
#include "host/geom/angles.h"
#include "host/geom/matrix.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <sstream>

namespace tarvo::routeedit {
namespace {

constexpr int kWiringKind = 3;
constexpr int kRackKind = 4;

// The builder the route rules rebuild a pipe, duct or wiring piece with (racks go through the
// rack engine's own replacement).
RouteLineMaker MirrorRepairBuilder(int kind)
{
    switch (kind) {
        case 1:
            return &PipeComn_ReplaceMaker;
        case 2:
            return &DuctCore_RebuildPieceAlongLine;
        case kWiringKind:
            return &WiringRoute_RebuildPieceAlongLine;
        default:
            return nullptr;
    }
}

void AddGroupOnce(host::ObjectIdList& groups, host::ObjectId group)
{
    if (!group.IsNull() && std::find(groups.begin(), groups.end(), group) == groups.end())
        groups.push_back(group);
}

// The piece rebuilt by the route rule to end at the part; the route group the rebuild reports
// joins groups. With carryNotes the old piece's notes and gaps go to the piece that replaces it
// (taken before the rule erases the old piece). True when a new piece came back (piece takes it).
bool RebuildPieceToMeet(int kind, host::ObjectId& piece, host::ObjectId part,
                        host::ObjectIdList& groups, bool carryNotes)
{
    RoutePieceSnapshot before;
    if (carryNotes)
        (void)CollectRouteRun(piece, before, nullptr);
    host::ObjectIdList made;
    if (kind == kRackKind) {
        const host::ObjectId group = RuleComn_getGroupID(piece, kind);
        made = tarvo::rack::ReplaceRackPieceAt(piece, part, kind, false, false, false);
        if (!made.empty())
            AddGroupOnce(groups, group);
    } else if (RuleComn_rootReplace(MirrorRepairBuilder(kind), piece, part, made, &groups, kind,
                                    false, false, false) != 0) {
        made.clear();
    }
    if (made.empty() || made.front() == piece || made.front().IsNull())
        return false;
    piece = made.front();
    if (carryNotes)
        CarryNotesToReplacedPart(piece, before);
    return true;
}

bool PlainSinglePointPart(host::ObjectId part)
{
    return !hostutil::XDataStrings(part, L"KX_LINK") && !hostutil::XDataStrings(part, L"KX_ATTR") &&
           tarvo::ConnectPointsOf(part).size() == 1;
}

enum class FarFitting { Skip, Take, MirroredInPlace };

// Whether the block at the far end is the wiring or cable-rack fitting the repair turns: a tee;
// a rack bend of a right angle; a wiring bend of a right angle (a plain single-point wiring bend
// is mirrored where it stands and ends the repair).
FarFitting JudgeFarFitting(host::ObjectId part, int kind)
{
    const int partClass = kind == kWiringKind ? GetPartClassShort(part) : GetPartClass(part);
    switch (partClass) {
        case 3:
        case 6:
            return FarFitting::Take;
        case 2:
        case 5:
        case 13:
        case 14:
            if (kind == kWiringKind) {
                if (PlainSinglePointPart(part))
                    return FarFitting::MirroredInPlace;
                return tarvo::RouteKindOf(part) == kWiringKind && GetPartBendAngle(part) == 90.0
                           ? FarFitting::Take
                           : FarFitting::Skip;
            }
            return GetPartBendAngle(part) == 90.0 ? FarFitting::Take : FarFitting::Skip;
        default:
            return FarFitting::Skip;
    }
}

host::ObjectIdList MembersOf(const host::ObjectIdList& groups)
{
    host::ObjectIdList members;
    for (const host::ObjectId group : groups) {
        host::ObjectIdList ids;
        if (RootComn_GetGroupMember(group, ids) != 0)
            continue;
        for (const host::ObjectId id : ids)
            if (std::find(members.begin(), members.end(), id) == members.end())
                members.push_back(id);
    }
    return members;
}

double WholeDegreesHalfUp(double degrees)
{
    return std::floor(degrees + 0.5);
}

// Whether the cable-rack fitting is an offset tee: a tee whose KX_ATTR item SSP1 gives its two
// runs different widths (the first and third size).
bool IsOffsetRackTee(host::ObjectId id, int partClass)
{
    if (partClass != 3)
        return false;
    const std::optional<host::StringList> items = hostutil::XDataStrings(id, L"KX_ATTR");
    if (!items)
        return false;
    for (const std::wstring& item : *items)
        if (host::StartsWithCaseless(item, L"SSP1|")) {
            const std::vector<double> sizes = RackTeeSizeNumbers(item);
            return sizes.size() >= 3 && sizes[0] != sizes[2];
        }
    return false;
}

// A cable-rack far fitting turned as the piece now runs: t is the whole-degree direction from
// the preview's middle to the rebuilt piece's middle. An offset tee counts a quarter turn on.
void TurnRackFitting(host::BlockReference& fitting, int partClass, bool offsetTee, double t)
{
    double r = tarvo::duct::WholeDegreeAngle(fitting.RotationRad() * 180.0 / host::kPi);
    if (offsetTee) {
        r += 90.0;
        if (r >= 360.0)
            r -= 360.0;
    }
    if (std::abs(r - t) == 180.0) {
        double turned = partClass == 2 ? t - 90.0 : r - 180.0;
        if (offsetTee)
            turned -= 90.0;
        if (turned < 0.0)
            turned += 360.0;
        (void)fitting.SetRotationRad(turned * host::kPi / 180.0);
    } else if (partClass == 2) {
        (void)fitting.SetRotationRad(t * host::kPi / 180.0);
    }
}

// A copy, not in the drawing, of the wiring far fitting mirrored about the line through its
// position at a + 90 degrees; null when it cannot be read or mirrored.
std::unique_ptr<host::DbObject> MirroredWiringCopy(host::ObjectId id, double a)
{
    auto fitting = host::OpenForRead<host::BlockReference>(id);
    if (!fitting)
        return nullptr;
    std::unique_ptr<host::DbObject> copy = fitting->Clone();
    auto* reference = dynamic_cast<host::BlockReference*>(copy.get());
    if (reference == nullptr)
        return nullptr;
    const host::Point3d at = fitting->Position();
    const double up = (a + 90.0) * host::kPi / 180.0;
    const double down = (a - 90.0) * host::kPi / 180.0;
    const host::Point3d p(at.x + 100.0 * std::cos(up), at.y + 100.0 * std::sin(up), at.z);
    const host::Point3d q(at.x + 100.0 * std::cos(down), at.y + 100.0 * std::sin(down), at.z);
    if (reference->TransformBy(host::Matrix3d::Mirroring(p, q)) != host::Status::Ok)
        return nullptr;
    return copy;
}

// The wiring or cable-rack fitting at the piece's far end follows the mirror and the piece is
// rebuilt to meet it. True when the rack piece's end symbols are due.
bool RepairFarWiringOrRackFitting(const std::vector<std::unique_ptr<RouteEditPart>>& parts,
                                  host::ObjectId& piece, int kind, bool mirroredAtStart,
                                  const std::array<host::Point3d, 2>& ends,
                                  host::ObjectIdList& groups, double angleDeg,
                                  const host::Point3d& previewMiddle)
{
    const host::ObjectIdList members = MembersOf(groups);
    const host::Point3d farEnd = mirroredAtStart ? ends[1] : ends[0];
    const int searchClass = kind == kWiringKind ? 0 : 2;
    const int searchKind = kind == kWiringKind ? 0 : kind;
    host::ObjectIdList touching;
    int count = 0;
    (void)RootComn_GetConnectBlock7(members, piece, farEnd, touching, &count, searchClass,
                                    searchKind);
    host::ObjectId far;
    for (const host::ObjectId candidate : touching) {
        if (candidate == piece)
            continue;
        const FarFitting judged = JudgeFarFitting(candidate, kind);
        if (judged == FarFitting::MirroredInPlace) {
            MirrorBlockX(candidate);
            return false;
        }
        if (judged == FarFitting::Take) {
            far = candidate;
            break;
        }
    }
    if (far.IsNull() || std::any_of(parts.begin(), parts.end(),
                                    [&](const auto& record) { return record->part == far; }))
        return false;

    // The parts joined at the fitting's origin lose their hidden-line breaks first.
    host::ObjectIdList atOrigin;
    (void)RootComn_GetConnectBlock7(members, far, tarvo::InsertionPointOf(far), atOrigin, &count, 2,
                                    kind);
    for (const host::ObjectId id : atOrigin)
        if (GetPartClass(id) > 0 && KxceComn_UndoHide(id) == 0)
            (void)RuleComn_blockRefresh(id);

    bool changed = false;
    if (kind == kRackKind) {
        const std::vector<host::Point3d> now = tarvo::ConnectPointsOf(piece);
        const host::Point3d middle =
            now.size() >= 2 ? now[0] + (now[1] - now[0]) / 2.0 : previewMiddle;
        const double t = tarvo::duct::WholeDirectionDegrees(previewMiddle, middle);
        const int partClass = GetPartClass(far);
        const bool offsetTee = IsOffsetRackTee(far, partClass);
        if (auto fitting = host::OpenForWrite<host::BlockReference>(far)) {
            TurnRackFitting(*fitting, partClass, offsetTee, t);
            changed = true;
        }
    } else if (const auto copy = MirroredWiringCopy(far, WholeDegreesHalfUp(angleDeg))) {
        CopyPreviewGeometryToPart(static_cast<const host::BlockReference&>(*copy), far);
        changed = true;
    }
    if (changed)
        RouteEditStateValue().changedObjects.push_back(far);
    groups.clear();
    return RebuildPieceToMeet(kind, piece, far, groups, false) && kind == kRackKind;
}

}  // namespace

std::vector<double> RackTeeSizeNumbers(const std::wstring& ssp1)
{
    std::vector<double> numbers;
    std::wstring field;
    if (tarvo::rack::GetSecondBarField(ssp1, field) != 0)
        return numbers;
    std::wistringstream in(field);
    double value = 0.0;
    while (numbers.size() < 4 && in >> value)
        numbers.push_back(value);
    return numbers;
}

void RepairMirroredPieceEnds(const std::vector<std::unique_ptr<RouteEditPart>>& parts,
                             host::ObjectId& piece, const RouteEditPart* startPart,
                             const RouteEditPart* endPart, const std::array<host::Point3d, 2>& ends,
                             double angleDeg, const host::Point3d& previewMiddle)
{
    const bool mirroredAtStart = HasMirroredEnd(startPart);
    if (!mirroredAtStart && !HasMirroredEnd(endPart))
        return;
    const RouteEditPart& mirrored = mirroredAtStart ? *startPart : *endPart;
    // The part at the other end, when it stands in no route, loses its hidden-line breaks.
    const RouteEditPart* other = mirroredAtStart ? endPart : startPart;
    if (other != nullptr && other->routeKind == 0 && KxceComn_UndoHide(other->part) == 0)
        (void)RuleComn_blockRefresh(other->part);

    const int kind = tarvo::RouteKindOf(piece);
    if (kind < 1 || kind > kRackKind)
        return;
    host::ObjectIdList groups;
    bool rackEndsDue = false;
    for (const RouteEditPart* end : {startPart, endPart})
        if (HasMirroredEnd(end) && RebuildPieceToMeet(kind, piece, end->part, groups, true))
            rackEndsDue = rackEndsDue || kind == kRackKind;

    if (kind == kWiringKind || kind == kRackKind) {
        // A piece that met its ends already was not rebuilt: its own route group is searched.
        if (groups.empty())
            AddGroupOnce(groups, RuleComn_getGroupID(piece, kind));
        if (!groups.empty() && PieceCrossesMirrorAxis(piece, mirrored) &&
            RepairFarWiringOrRackFitting(parts, piece, kind, mirroredAtStart, ends, groups,
                                         angleDeg, previewMiddle))
            rackEndsDue = true;
    } else {
        (void)RepairFarFittingMirror(parts, piece, startPart, endPart, ends);
    }
    if (rackEndsDue)
        tarvo::rack::UpdateRackEndSymbols(piece);
}

}  // namespace tarvo::routeedit
