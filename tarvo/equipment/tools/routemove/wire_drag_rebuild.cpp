// The rebuild of an accepted step of the wiring drag move: the new fitting at the new corner and a
// new route line per leg, each cut back to the new fitting; far ends without a fitting take the
// leg's end mark along, a far bend now running straight goes, one whose bearing changed is made
// again. The old pieces are erased by the command once this succeeds.
#include "tarvo/equipment/tools/routemove/wire_drag_rebuild.h"

#include "hostutil/xdata_core.h"
#include "kxcomn/data/attribute_data.h"
#include "kxcomn/data/layer_names.h"
#include "kxcomn/data/part_blocks.h"
#include "kxcomn/data/route/connected_parts.h"
#include "kxcomn/data/route/link_kinds.h"
#include "kxcomn/data/route/part_lookups.h"
#include "kxcomn/data/route/part_properties.h"
#include "kxcomn/data/route/route_groups.h"
#include "kxcomn/data/route/route_line_blocks.h"
#include "kxcomn/data/route/route_replacement.h"
#include "kxcomn/data/route/route_upkeep.h"
#include "tarvo/common/hide/auto_hide.h"
#include "tarvo/common/hide/hide_cutting.h"
#include "tarvo/common/settings_access.h"
#include "tarvo/common/change_queue_3d.h"
#include "tarvo/common/routines/part_reads.h"
#include "tarvo/common/routines/plugin_lists.h"
#include "tarvo/common/routines/shared_routines.h"
#include "tarvo/duct/core/fitting_accessors.h"
#include "tarvo/equipment/tools/routemove/route_piece_services.h"
#include "tarvo/equipment/tools/routemove/wire_drag_fittings.h"
#include "tarvo/equipment/tools/routemove/wire_drag_tee.h"
#include "tarvo/pipe/common/auto_annotation.h"
#include "tarvo/pipe/engine/route_makers.h"
#include "tarvo/duct/core/part_queries.h"
#include "tarvo/routeedit/edit/rebuild/half_circle_bend.h"
#include "tarvo/routeedit/edit/rebuild/part_redraw.h"
#include "tarvo/wiring/wiring_piece_rebuild.h"

#include "host/base/text.h"
#include "host/db/block_record.h"
#include "host/db/database.h"
#include "host/db/entities/block_reference.h"
#include "host/db/entities/line.h"
#include "host/db/open.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cwctype>
#include <memory>
#include <optional>
#include <string>

namespace tarvo::equipment {
namespace {

constexpr double kSamePlaceTolerance = 1.0;
constexpr int kRebuildPipeKind = 1;
constexpr int kRebuildWiringKind = 3;
constexpr int kMetPieceClass = 5;  // equipment ("KK") among the parts met at a point

// The line makers of the route kind: the pipe engine's for pipe routes, the wiring engine's
// otherwise.
RouteLineMaker ReplaceMakerFor(int kind)
{
    return kind == kRebuildPipeKind ? &PipeComn_ReplaceMaker : &WiringRoute_RebuildPieceAlongLine;
}
RouteLineMaker MergeMakerFor(int kind)
{
    return kind == kRebuildPipeKind ? &PipeComn_MergeMaker : &MergeWiringLineBlock;
}

// The line rebuilt at the part it ends on, the rebuild's piece reaching the line's far end from
// the part kept; the line itself when nothing was rebuilt. The line is kept on both sides of the
// part's point, since a part made again can stand inside the line as well as beyond its end.
// With skipAttachCheck the line is rebuilt also when it already ends at the part.
host::ObjectId RebuildLineAt(host::ObjectId line, host::ObjectId part, int kind,
                             bool skipAttachCheck = false)
{
    std::vector<host::Point3d> ends = PartMarksOnLayer(line, KXCONECT_LAYER);
    host::ObjectIdList rebuilt;
    if (RuleComn_rootReplace(ReplaceMakerFor(kind), line, part, rebuilt, nullptr, kind, true,
                             skipAttachCheck, false) != 0 ||
        rebuilt.empty())
        return line;
    host::ObjectId kept;
    SelectRoute(part, ends, rebuilt, kept);
    return kept.IsNull() ? line : kept;
}

// Sets the route-move flag for the rebuild and clears it on every path.
class RouteMoveFlag {
public:
    RouteMoveFlag() { gblLumpMove = true; }
    ~RouteMoveFlag() { gblLumpMove = false; }
    RouteMoveFlag(const RouteMoveFlag&) = delete;
    RouteMoveFlag& operator=(const RouteMoveFlag&) = delete;
};

// Holds the 3D view's refreshes for a rebuild; its end resumes them, which hands the queue over,
// unless they were held already when it began.
class Held3DRefresh {
public:
    Held3DRefresh() : m_wasHeld(tarvo::Queue3D().gbl3DSuspend != 0) { KxceComn_Suspend3D(1, true); }
    ~Held3DRefresh()
    {
        if (!m_wasHeld)
            KxceComn_Suspend3D(0, true);
    }
    Held3DRefresh(const Held3DRefresh&) = delete;
    Held3DRefresh& operator=(const Held3DRefresh&) = delete;

private:
    bool m_wasHeld;
};

// The new fitting and every new piece of the rebuild that is still in the drawing, reported to
// the 3D view as new objects, each once.
void ReportNewPieces3D(const WireDragState& state)
{
    host::ObjectIdList ids;
    const auto add = [&ids](host::ObjectId id) {
        if (!id.IsNull() && std::find(ids.begin(), ids.end(), id) == ids.end() &&
            host::OpenForRead<host::Entity>(id))
            ids.push_back(id);
    };
    add(state.newFitting);
    for (const auto& leg : state.newPieces)
        for (host::ObjectId id : leg)
            add(id);
    KxceComn_Draw3DList(ids, 0, 1);
}

// Swaps a and b when the old line ran the other way round relative to its fitting.
void OrientLikeOldLine(host::ObjectId oldLine, const host::Point3d& oldFitting,
                       const host::Point3d& newFitting, host::Point3d& a, host::Point3d& b)
{
    const std::vector<host::Point3d> ends = PartMarksOnLayer(oldLine, KXLENGTH_LAYER);
    if (ends.size() < 2)
        return;
    const bool oldStartsNear = ends[0].DistanceTo(oldFitting) < ends[1].DistanceTo(oldFitting);
    const bool newStartsNear = a.DistanceTo(newFitting) < b.DistanceTo(newFitting);
    if (oldStartsNear != newStartsNear)
        std::swap(a, b);
}

host::ObjectId MakeRouteLinePiece(const host::Point3d& a, const host::Point3d& b)
{
    host::Line line(a, b);
    host::ObjectId made;
    if (RuleComn_rootBlock(&line, a, b, &made, nullptr) != 0)
        return {};
    return made;
}

// Whether the route symbols along a leg go over to its new line: ROUTE_SUCCESSION or the
// keep-route-marks setting (経路記号強制保持) on.
bool KeepsRouteSymbols()
{
    return tarvo::ReadOption(L"ROUTE_SUCCESSION").starts_with(L"ON") ||
           tarvo::pipe::KeepRouteMarks() != 0;
}

// Whether the two lines run the same way or opposite ways (directions to 0.001 degree).
bool SameOrOppositeDirection(host::ObjectId first, host::ObjectId second)
{
    double a = 0;
    double b = 0;
    if (GetPartAngleFromConnectPoints(first, a) != 0 ||
        GetPartAngleFromConnectPoints(second, b) != 0)
        return false;
    const double turn = std::fmod(std::fabs(a - b), 180.0);
    return turn < 5e-4 || 180.0 - turn < 5e-4;
}

// The route symbols and notes of the old leg line put on its new line where they stood, when the
// settings keep them and the leg's direction stayed.
void CarryRouteSymbols(host::ObjectId oldLine, host::ObjectId line)
{
    if (!KeepsRouteSymbols() || !SameOrOppositeDirection(oldLine, line))
        return;
    tarvo::routeedit::RoutePieceSnapshot snapshot;
    if (CollectRouteRun(oldLine, snapshot, nullptr) == 0)
        CarryNotesToReplacedPart(line, snapshot);
}

// The new leg line from a to b in place of oldLine, cut back to the new fitting; null when none
// could be made. With keepSymbols the old line's route symbols may go over to it.
host::ObjectId RemakeLegLine(host::ObjectId oldLine, host::ObjectId newFitting, host::Point3d a,
                             host::Point3d b, const host::Point3d& oldPosition,
                             const host::Point3d& corner, int kind, bool keepSymbols)
{
    OrientLikeOldLine(oldLine, oldPosition, corner, a, b);
    host::ObjectId line = MakeRouteLinePiece(a, b);
    if (line.IsNull())
        return {};
    host::StringList link;
    if (hostutil::ReadXDataStrings(oldLine, kxcomn::kLinkApp, link) == hostutil::XDataRead::Found)
        (void)hostutil::WriteXDataStrings(line, kxcomn::kLinkApp, link);
    if (const host::ObjectId group = KxComn_GetGroupID(oldLine, kRebuildWiringKind);
        !group.IsNull()) {
        std::wstring name;
        (void)RootComn_AddGroupMember(group, line, name);
    }
    host::ObjectIdList rebuilt;
    if (RuleComn_rootReplace(ReplaceMakerFor(kind), line, newFitting, rebuilt, nullptr, kind,
                             false, false, false) == 0 &&
        !rebuilt.empty()) {
        std::vector<host::Point3d> ends{a, b};
        host::ObjectId kept;
        SelectRoute(newFitting, ends, rebuilt, kept);
        line = kept;
    }
    if (line.IsNull())
        return {};
    (void)CopyPieceProperties(oldLine, line);
    CopyRouteGroups(oldLine, line);
    (void)UpdatePieceLength(line);
    if (keepSymbols)
        CarryRouteSymbols(oldLine, line);
    return line;
}

// The direction from the fitting to the line's connection point farther from it, in whole
// degrees, folded onto [180, 360).
double FoldedDirectionFrom(const host::Point3d& from, host::ObjectId line)
{
    const std::vector<host::Point3d> ends = PartMarksOnLayer(line, KXCONECT_LAYER);
    if (ends.size() < 2)
        return -1;
    const host::Point3d& far = ends[0].DistanceTo(from) > ends[1].DistanceTo(from) ? ends[0]
                                                                                  : ends[1];
    const double whole = WholeDegreesFromTo(from, far);
    return whole < 180 ? whole + 180 : whole;
}

// Whether the two lines meeting at the fitting now run straight on through it.
bool AreLegsCollinear(host::ObjectId first, host::ObjectId second, host::ObjectId fitting)
{
    host::Point3d at;
    if (RootComn_GetOriginPoint(fitting, at) != 0)
        return false;
    const double a = FoldedDirectionFrom(at, first);
    const double b = FoldedDirectionFrom(at, second);
    return a >= 0 && b >= 0 && a == b;
}

// Rebuilds one of the two lines as one line over both, between their far ends from the junction:
// 2 when the line beyond was rebuilt, 1 when the leg line was, 0 when no line was made.
int MergeCollinearLines(host::ObjectId legLine, host::ObjectId beyond,
                        const host::Point3d& junction, int kind, host::ObjectId& merged)
{
    const std::vector<host::Point3d> a = PartMarksOnLayer(legLine, KXLENGTH_LAYER);
    const std::vector<host::Point3d> b = PartMarksOnLayer(beyond, KXLENGTH_LAYER);
    if (a.size() < 2 || b.size() < 2)
        return 0;
    const bool rebuildBeyond = a[0].DistanceTo(b[1]) < 1e-6;
    const host::Point3d farA = a[0].DistanceTo(junction) > a[1].DistanceTo(junction) ? a[0] : a[1];
    const host::Point3d farB = b[0].DistanceTo(junction) > b[1].DistanceTo(junction) ? b[0] : b[1];
    // Pipe pieces merge as one run (type 1), wiring lines as wiring (type 3).
    merged = RuleComn_rootMerge(MergeMakerFor(kind), rebuildBeyond ? beyond : legLine, farA, farB,
                                kind == kRebuildPipeKind ? 1 : 3, kind);
    if (merged.IsNull())
        return 0;
    return rebuildBeyond ? 2 : 1;
}

// The part the piece leads to past its neighbour: of the candidates connected at the piece's
// connection points (the first point first), the first that is neither the neighbour nor a route
// piece, of the piece's route kind or equipment; null when none.
host::ObjectId FindPieceBeyond(const host::ObjectIdList& candidates, host::ObjectId piece,
                               host::ObjectId neighbour, int kind)
{
    const std::vector<host::Point3d> ends = PartMarksOnLayer(piece, KXCONECT_LAYER);
    if (ends.size() != 2)
        return {};
    for (const host::Point3d& end : ends) {
        host::ObjectIdList found;
        (void)RootComn_GetConnectBlock7(candidates, piece, end, found, nullptr, 0, 0);
        for (host::ObjectId id : found) {
            const int partKind = tarvo::RouteKindOf(id);
            if (id != neighbour && id != piece && GetPartClassByName(id) != kClassRoutePiece &&
                (partKind == kind || partKind == 0))
                return id;
        }
    }
    return {};
}

// A leg whose far bend now joins two lines running straight on: the bend goes and its two lines
// become one, rebuilt at the new fitting and at the part the line beyond led to.
void MergeFarBendIfStraight(WireDragState& state, std::size_t leg, int kind)
{
    auto& old = state.oldPieces[leg];
    host::ObjectId& made = state.newPieces[leg][0];
    if (made.IsNull() || old[1].IsNull() || old[2].IsNull() ||
        GetPartClassByName(old[1]) != kClassBend || !AreLegsCollinear(made, old[2], old[1]))
        return;
    host::ObjectId duplicate;
    if (!DuplicateRoutePiece(old[2], duplicate))
        return;
    host::Point3d junction;
    (void)RootComn_GetOriginPoint(old[1], junction);
    host::ObjectIdList members;
    if (const host::ObjectId group = KxComn_GetGroupID(old[2], kind); !group.IsNull())
        (void)RootComn_GetGroupMember(group, members);
    const host::ObjectId partBeyond = FindPieceBeyond(members, old[2], old[1], kind);
    host::ObjectId merged;
    const int rebuilt = MergeCollinearLines(made, old[2], junction, kind, merged);
    if (rebuilt == 0) {
        (void)RuleComn_eraseAll(duplicate);
        return;
    }
    if (rebuilt == 2) {
        (void)RuleComn_eraseAll(made);  // the line beyond was rebuilt over the leg
        old[2] = duplicate;
    } else {
        (void)RuleComn_eraseAll(duplicate);
    }
    // The merge runs between the lines' length points: the ends are cut back to the parts.
    merged = RebuildLineAt(merged, state.newFitting, kind, true);
    if (!partBeyond.IsNull())
        merged = RebuildLineAt(merged, partBeyond, kind, true);
    (void)CopyPieceProperties(state.oldPieces[leg][0], merged);
    CopyRouteGroups(state.oldPieces[leg][0], merged);
    (void)UpdatePieceLength(merged);
    made = merged;
    (void)RuleComn_eraseAll(old[1]);
    (void)RuleComn_eraseAll(old[2]);
    old[1] = {};
    old[2] = {};
}

// The far bend made again between the leg's new line (its two points) and the line beyond, at
// the far bend's place; a copy of the line beyond is rebuilt at it (the old pieces stay for the
// command's commit or roll-back). False, with nothing made, when the line beyond does not have
// two length points or no bend fits.
bool RemakeFarBend(const std::vector<host::Point3d>& legPoints, host::ObjectId farBend,
                   host::ObjectId beyond, int kind, host::ObjectId& newBend,
                   host::ObjectId& newBeyond)
{
    host::Point3d at;
    if (legPoints.size() != 2 || beyond.IsNull() || RootComn_GetOriginPoint(farBend, at) != 0)
        return false;
    const std::vector<host::Point3d> beyondPoints = PartMarksOnLayer(beyond, KXLENGTH_LAYER);
    if (beyondPoints.size() != 2)
        return false;
    ProgBendValues values;
    (void)GetProgPartsValues(farBend, values);
    const std::optional<BendFittingResult> made =
        MakeBendFitting(kind, {legPoints[0], legPoints[1]}, {beyondPoints[0], beyondPoints[1]}, at,
                        GetPartArcRadius(farBend), values, GetBlockRotationById(farBend, nullptr),
                        GetLinkKindById(farBend));
    if (!made)
        return false;
    newBend = made->fitting;
    (void)CopyPieceProperties(farBend, newBend);
    CopyRouteGroups(farBend, newBend);
    SetElementName(newBend,
                   ComposeFittingName(tarvo::PartNameOf(farBend), tarvo::PartNameOf(newBend)));
    SetFittingViewNumber(newBend);
    host::ObjectId copy;
    if (!DuplicateRoutePiece(beyond, copy))
        return true;
    newBeyond = RebuildLineAt(copy, newBend, kind);
    (void)CopyPieceProperties(beyond, newBeyond);
    (void)UpdatePieceLength(newBeyond);
    return true;
}

// The far fittings of the legs once the new fitting stands: a far fitting whose bearing from the
// fitting, in whole degrees, is the same from the old place and the new one stays and the leg
// line is rebuilt at it; a far bend whose bearing changed is made again for the leg's new
// direction with the line beyond rebuilt at it, and the leg line is rebuilt at the new bend.
// Other far parts (tees, equipment) stay where they are.
void SettleFarFittings(WireDragState& state, std::size_t legs, int kind)
{
    host::Point3d newPosition;
    if (RootComn_GetOriginPoint(state.newFitting, newPosition) != 0)
        return;
    for (std::size_t leg = 0; leg < legs; ++leg) {
        host::ObjectId& line = state.newPieces[leg][0];
        const auto& old = state.oldPieces[leg];
        host::Point3d farAt;
        if (line.IsNull() || old[1].IsNull() || RootComn_GetOriginPoint(old[1], farAt) != 0)
            continue;
        host::ObjectId rebuildAt = old[1];
        const bool bearingKept =
            WholeDegreesFromTo(state.position, farAt) == WholeDegreesFromTo(newPosition, farAt);
        if (!bearingKept && GetPartClassByName(old[1]) == kClassBend) {
            if (!RemakeFarBend(PartMarksOnLayer(line, KXLENGTH_LAYER), old[1], old[2], kind,
                               state.newPieces[leg][1], state.newPieces[leg][2]))
                break;
            rebuildAt = state.newPieces[leg][1];
        }
        line = RebuildLineAt(line, rebuildAt, kind);
        (void)CopyPieceProperties(old[0], line);
        CopyRouteGroups(old[0], line);
        (void)UpdatePieceLength(line);
    }
}

}  // namespace

bool StraightenBend(WireDragState& state, const host::Point3d& farEnd0,
                    const host::Point3d& farEnd1)
{
    const Held3DRefresh held;
    if (state.position.DistanceTo(farEnd0) <= kSamePlaceTolerance)
        return false;
    const host::ObjectId oldLine = !state.oldPieces[0][0].IsNull() ? state.oldPieces[0][0]
                                                                    : state.oldPieces[1][0];
    if (oldLine.IsNull())
        return false;
    const RouteMoveFlag moving;
    host::Point3d a = farEnd0;
    host::Point3d b = farEnd1;
    OrientLikeOldLine(oldLine, state.position, farEnd1, a, b);
    const host::ObjectId line = MakeRouteLinePiece(a, b);
    if (line.IsNull())
        return false;
    (void)CopyPieceProperties(oldLine, line);
    CopyRouteGroups(oldLine, line);
    if (const host::ObjectId group = KxComn_GetGroupID(oldLine, kRebuildWiringKind);
        !group.IsNull()) {
        std::wstring name;
        (void)RootComn_AddGroupMember(group, line, name);
    }
    (void)UpdatePieceLength(line);
    // One straight line stands for both legs: the old lines of both go at the commit.
    for (std::size_t leg = 0; leg < 2; ++leg) {
        if (!state.oldPieces[leg][0].IsNull())
            state.newPieces[leg][0] = line;
    }
    for (std::size_t leg = 0; leg < 2; ++leg) {
        if (!state.oldPieces[leg][0].IsNull() && state.oldPieces[leg][1].IsNull()) {
            MoveEndMarks(nullptr, state.oldPieces[leg][0], line);
            break;
        }
    }
    ReportNewPieces3D(state);
    return true;
}

bool RebuildBentBend(WireDragState& state, const host::Point3d& farEnd0,
                     const host::Point3d& corner, const host::Point3d& farEnd1)
{
    const Held3DRefresh held;
    if (state.position.DistanceTo(corner) <= kSamePlaceTolerance)
        return false;
    const double radius = GetPartArcRadius(state.fitting);
    const int kind = tarvo::RouteKindOf(state.fitting);
    ProgBendValues values;
    (void)GetProgPartsValues(state.fitting, values);
    const double oldRotation = GetBlockRotationById(state.fitting, nullptr);
    const std::optional<BendFittingResult> made =
        MakeBendFitting(kind, {farEnd0, corner}, {corner, farEnd1}, corner, radius, values,
                        oldRotation, GetLinkKindById(state.fitting));
    if (!made)
        return false;
    state.newFitting = made->fitting;
    (void)CopyPieceProperties(state.fitting, state.newFitting);
    CopyRouteGroups(state.fitting, state.newFitting);
    SetElementName(state.newFitting, ComposeFittingName(tarvo::PartNameOf(state.fitting),
                                                        tarvo::PartNameOf(state.newFitting)));
    SetFittingViewNumber(state.newFitting);

    const RouteMoveFlag moving;
    const std::array<std::array<host::Point3d, 2>, 2> legs{
        {{farEnd0, corner}, {corner, farEnd1}}};
    for (std::size_t leg = 0; leg < legs.size(); ++leg) {
        const host::ObjectId oldLine = state.oldPieces[leg][0];
        if (oldLine.IsNull())
            continue;
        const host::ObjectId line = RemakeLegLine(oldLine, state.newFitting, legs[leg][0],
                                                  legs[leg][1], state.position, corner, kind, true);
        state.newPieces[leg][0] = line;
        if (!line.IsNull() && state.oldPieces[leg][1].IsNull())
            MoveEndMarks(nullptr, oldLine, line);  // an end mark there moves onto the new line
        else
            MergeFarBendIfStraight(state, leg, kind);  // a far bend now straight goes
    }
    SettleFarFittings(state, legs.size(), kind);
    ReportNewPieces3D(state);
    return true;
}

namespace {

// The plain tee: a bend between the branch and the run leg of the bend pair, given a line from
// its run end to its origin on a wiring route. False when the bend cannot be fitted.
bool MakePlainTeeFitting(WireDragState& state, const host::Point3d& runFar0,
                         const host::Point3d& corner, const host::Point3d& branchFar,
                         const host::Point3d& runFar2)
{
    const double radius = GetPartArcRadius(state.fitting);
    const int kind = tarvo::RouteKindOf(state.fitting);
    ProgBendValues values;
    (void)GetProgPartsValues(state.fitting, values);
    const double oldRotation = GetBlockRotationById(state.fitting, nullptr);
    const std::array<host::Point3d, 2> runLeg =
        state.bendPairIndex == 2 ? std::array<host::Point3d, 2>{corner, runFar2}
                                 : std::array<host::Point3d, 2>{runFar0, corner};
    const std::optional<BendFittingResult> made =
        MakeBendFitting(kind, runLeg, {corner, branchFar}, corner, radius, values, oldRotation,
                        GetLinkKindById(state.fitting));
    if (!made)
        return false;
    state.newFitting = made->fitting;
    if (kind == kRebuildWiringKind) {
        // The tee's own line runs along the origin leg; without one, along the run.
        const double runDirection = state.originLeg >= 0 ? state.originLegDirection
                                                         : WholeDegreesFromTo(runFar0, runFar2);
        (void)AddTeeOriginLeg(state.newFitting, runDirection);
    }
    return true;
}

}  // namespace

bool RebuildTee(WireDragState& state, const host::Point3d& runFar0, const host::Point3d& corner,
                const host::Point3d& branchFar, const host::Point3d& runFar2)
{
    const Held3DRefresh held;
    if (state.position.DistanceTo(corner) <= kSamePlaceTolerance)
        return false;
    if (IsDotTeeBlock(state.fitting)) {
        if (MakeDotTee(state.newFitting, corner, {runFar0, branchFar, runFar2}) != 0)
            return false;
    } else if (!MakePlainTeeFitting(state, runFar0, corner, branchFar, runFar2)) {
        return false;
    }
    const int kind = tarvo::RouteKindOf(state.fitting);
    (void)CopyPieceProperties(state.fitting, state.newFitting);
    CopyRouteGroups(state.fitting, state.newFitting);
    SetElementName(state.newFitting, ComposeFittingName(tarvo::PartNameOf(state.fitting),
                                                        tarvo::PartNameOf(state.newFitting)));
    SetFittingViewNumber(state.newFitting);

    const RouteMoveFlag moving;
    // Each leg from its far end to the corner; the near end goes onto the new tee's connection
    // point on that leg.
    const std::array<host::Point3d, kWireLegs> farEnds{runFar0, branchFar, runFar2};
    for (std::size_t leg = 0; leg < farEnds.size(); ++leg) {
        const host::ObjectId oldLine = state.oldPieces[leg][0];
        if (oldLine.IsNull())
            continue;
        host::Point3d nearEnd = corner;
        (void)NearestConnectPointOnLine(farEnds[leg], corner, state.newFitting, nearEnd);
        const host::Point3d a = leg == 0 ? farEnds[leg] : nearEnd;
        const host::Point3d b = leg == 0 ? nearEnd : farEnds[leg];
        // The route symbols go over on the run legs only.
        const host::ObjectId line = RemakeLegLine(oldLine, state.newFitting, a, b, state.position,
                                                  corner, kind, leg != 1);
        state.newPieces[leg][0] = line;
        if (!line.IsNull() && state.oldPieces[leg][1].IsNull())
            MoveEndMarks(nullptr, oldLine, line);
        else
            MergeFarBendIfStraight(state, leg, kind);
    }
    SettleFarFittings(state, farEnds.size(), kind);
    ReportNewPieces3D(state);
    return true;
}

void RemovePawAttribute(host::ObjectId piece)
{
    host::StringList record;
    if (hostutil::ReadXDataStrings(piece, kxcomn::kAttributeApp, record) !=
            hostutil::XDataRead::Found ||
        record.empty())
        return;
    host::StringList kept{record[0]};
    for (std::size_t i = 1; i < record.size(); ++i) {
        std::wstring_view item = record[i];
        while (!item.empty() && std::iswspace(item.front()))
            item.remove_prefix(1);
        if (!host::EqualCaseless(item.substr(0, 4), L"$PAW"))
            kept.push_back(record[i]);
    }
    if (kept.size() == record.size())
        return;
    const std::size_t bar = kept[0].find(L'|');
    if (bar != std::wstring::npos)
        kept[0] = std::to_wstring(kept.size() - 1) + kept[0].substr(bar);
    (void)hostutil::WriteXDataStrings(piece, kxcomn::kAttributeApp, kept);
}

bool RebuildHopArc(WireDragState& state)
{
    const Held3DRefresh held;
    if (!state.hopArc)
        return false;
    const WireDragState::HopArcPreview hop = *state.hopArc;
    state.hopArc.reset();
    if (state.position.DistanceTo(hop.apex) <= kSamePlaceTolerance ||
        hop.v.DistanceTo(hop.o) < 1e-9 || hop.t.DistanceTo(hop.w) < 1e-9)
        return false;
    host::Database* db = host::WorkingDatabase();
    if (db == nullptr)
        return false;
    host::BlockReference* raw = nullptr;
    host::Point3d end1 = host::Point3d(0, 0, 0) + (hop.o - hop.apex);
    host::Point3d end2 = host::Point3d(0, 0, 0) + (hop.t - hop.apex);
    if (::MakeHalfCircleBendBlock(&raw, hop.apex, hop.radius, hop.thetaDeg - 90, end1,
                                           end2) != 0 ||
        raw == nullptr)
        return false;
    std::unique_ptr<host::BlockReference> reference(raw);
    {
        auto space = host::OpenForWrite<host::BlockRecord>(db->ModelSpaceId());
        if (!space)
            return false;
        const host::Result<host::ObjectId> added = space->AppendEntity(std::move(reference));
        if (!added.HasValue())
            return false;
        state.newFitting = added.value();
    }
    (void)CopyPieceProperties(state.fitting, state.newFitting);
    CopyRouteGroups(state.fitting, state.newFitting);
    SetElementName(state.newFitting, ComposeFittingName(tarvo::PartNameOf(state.fitting),
                                                        tarvo::PartNameOf(state.newFitting)));
    SetFittingViewNumber(state.newFitting);
    // The new arc covers the wires it hops over: decided before the route-move flag is set, which
    // would keep the wiring symbol rule from running.
    (void)KxceComn_AutoHideEntity(state.newFitting);

    const int kind = tarvo::RouteKindOf(state.fitting);
    const RouteMoveFlag moving;
    const std::array<std::array<host::Point3d, 2>, 2> legs{{{hop.v, hop.o}, {hop.t, hop.w}}};
    for (std::size_t leg = 0; leg < legs.size(); ++leg) {
        const host::ObjectId oldLine = state.oldPieces[leg][0];
        if (!oldLine.IsNull()) {
            const host::ObjectId line =
                RemakeLegLine(oldLine, state.newFitting, legs[leg][0], legs[leg][1],
                              state.position, hop.apex, kind, true);
            state.newPieces[leg][0] = line;
            if (line.IsNull())
                continue;
            AlignLengthPoints(line);
            if (state.oldPieces[leg][1].IsNull())
                MoveEndMarks(nullptr, oldLine, line);
            else
                MergeFarBendIfStraight(state, leg, kind);
            continue;
        }
        // A leg that only had its zero-length preview line gets a line of its own, carrying the
        // hop arc's records without its $PAW items.
        host::ObjectId line = MakeRouteLinePiece(legs[leg][0], legs[leg][1]);
        if (line.IsNull())
            continue;
        host::ObjectIdList rebuilt;
        if (RuleComn_rootReplace(&WiringRoute_RebuildPieceAlongLine, line, state.newFitting,
                                 rebuilt, nullptr, kRebuildWiringKind, false, false, false) == 0 &&
            !rebuilt.empty()) {
            std::vector<host::Point3d> ends{legs[leg][0], legs[leg][1]};
            host::ObjectId kept;
            SelectRoute(state.newFitting, ends, rebuilt, kept);
            line = kept;
        }
        if (line.IsNull())
            continue;
        (void)CopyPieceProperties(state.fitting, line);
        CopyRouteGroups(state.fitting, line);
        AlignLengthPoints(line);
        (void)UpdatePieceLength(line);
        RemovePawAttribute(line);
        state.newPieces[leg][0] = line;
    }
    SettleFarFittings(state, legs.size(), kind);
    // The equipment met at the legs' far ends has its breaks under the new arc redone.
    for (std::size_t leg = 0; leg < legs.size(); ++leg) {
        const host::ObjectId line = state.newPieces[leg][0];
        const host::Point3d& farEnd = leg == 0 ? hop.v : hop.w;
        host::ObjectIdList met;
        if (line.IsNull() || RootComn_GetConnectBlock5(state.routeGroup, line, farEnd, met, nullptr,
                                                       kMetPieceClass, 0) != 0)
            continue;
        for (host::ObjectId piece : met)
            if (piece != line && piece != state.newFitting)
                (void)KxceComn_HideUnderObject(state.newFitting, piece, nullptr, false);
    }
    ReportNewPieces3D(state);
    return true;
}

}  // namespace tarvo::equipment
