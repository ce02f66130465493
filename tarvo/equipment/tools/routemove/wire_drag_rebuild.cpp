// The rebuild of an accepted plain-bend step of the wiring drag move: the new bend at the new
// corner and a new route line per leg, each cut back to the new bend; far ends without a fitting
// take the leg's end mark along. The old pieces are erased by the command once this succeeds.
#include "tarvo/equipment/tools/routemove/wire_drag_rebuild.h"

#include "tarvo/equipment/tools/routemove/route_piece_services.h"
#include "tarvo/equipment/tools/routemove/wire_drag_fittings.h"

#include "tarvo/app/shared/plugin_lists.h"
#include "tarvo/app/shell/fitting_accessors.h"
#include "tarvo/wiring/wiring_piece_rebuild.h"

#include "hostutil/xdata_core.h"
#include "kxcomn/data/attribute_data.h"
#include "kxcomn/data/layer_names.h"
#include "kxcomn/data/part_blocks.h"
#include "kxcomn/data/route/link_kinds.h"
#include "kxcomn/data/route/part_lookups.h"
#include "kxcomn/data/route/route_groups.h"
#include "kxcomn/data/route/route_line_blocks.h"
#include "kxcomn/data/route/route_replacement.h"
#include "kxcomn/data/route/route_upkeep.h"

#include "host/db/entities/line.h"
#include "host/db/open.h"

#include <array>
#include <string>

namespace tarvo::equipment {
namespace {

constexpr double kSamePlaceTolerance = 1.0;
constexpr int kRebuildWiringKind = 3;

std::wstring PartNameForRebuild(host::ObjectId part)
{
    std::array<wchar_t, 512> name{};
    return KxComn_GetIDByBlockName(part, name.data()) == 0 ? std::wstring(name.data())
                                                           : std::wstring();
}

// Sets the route-move flag for the rebuild and clears it on every path.
class RouteMoveFlag {
public:
    RouteMoveFlag() { gblLumpMove = true; }
    ~RouteMoveFlag() { gblLumpMove = false; }
    RouteMoveFlag(const RouteMoveFlag&) = delete;
    RouteMoveFlag& operator=(const RouteMoveFlag&) = delete;
};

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

// The new leg line from a to b in place of oldLine, cut back to the new fitting; null when none
// could be made.
host::ObjectId RemakeLegLine(host::ObjectId oldLine, host::ObjectId newFitting, host::Point3d a,
                             host::Point3d b, const host::Point3d& oldPosition,
                             const host::Point3d& corner)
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
    if (RuleComn_rootReplace(&WiringRoute_RebuildPieceAlongLine, line, newFitting, rebuilt,
                             nullptr, kRebuildWiringKind, false, false, false) == 0 &&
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
    return line;
}

}  // namespace

bool StraightenBend(WireDragState& state, const host::Point3d& farEnd0,
                    const host::Point3d& farEnd1)
{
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
    return true;
}

bool RebuildBentBend(WireDragState& state, const host::Point3d& farEnd0,
                     const host::Point3d& corner, const host::Point3d& farEnd1)
{
    if (state.position.DistanceTo(corner) <= kSamePlaceTolerance)
        return false;
    const double radius = GetPartArcRadius(state.fitting);
    int kind = -1;
    (void)RootComn_GetBlockRootKind(state.fitting, kind);
    ProgBendValues values;
    (void)GetProgPartsValues(state.fitting, values);
    const double oldRotation = GetBlockRotationById(state.fitting, nullptr);
    const std::optional<BendFittingResult> made =
        MakeBendFitting(kind, {farEnd0, corner}, {corner, farEnd1}, corner, radius, values,
                        oldRotation);
    if (!made)
        return false;
    state.newFitting = made->fitting;
    (void)CopyPieceProperties(state.fitting, state.newFitting);
    CopyRouteGroups(state.fitting, state.newFitting);
    SetElementName(state.newFitting, ComposeFittingName(PartNameForRebuild(state.fitting),
                                                        PartNameForRebuild(state.newFitting)));

    const RouteMoveFlag moving;
    const std::array<std::array<host::Point3d, 2>, 2> legs{
        {{farEnd0, corner}, {corner, farEnd1}}};
    for (std::size_t leg = 0; leg < legs.size(); ++leg) {
        const host::ObjectId oldLine = state.oldPieces[leg][0];
        if (oldLine.IsNull())
            continue;
        const host::ObjectId line = RemakeLegLine(oldLine, state.newFitting, legs[leg][0],
                                                  legs[leg][1], state.position, corner);
        state.newPieces[leg][0] = line;
        // The leg's far end keeps its fitting; an end mark there moves onto the new line.
        if (!line.IsNull() && state.oldPieces[leg][1].IsNull())
            MoveEndMarks(nullptr, oldLine, line);
    }
    return true;
}

}  // namespace tarvo::equipment
