// Following the plan elbows of moving pipe pieces to their riser fittings.
#include "tarvo/routeedit/edit/riser_links.h"

#include "kxcomn/data/numeric_helpers.h"
#include "kxcomn/data/points_angles.h"
#include "kxcomn/data/route/connect_points.h"
#include "kxcomn/data/route/connected_parts.h"
#include "kxcomn/data/route/route_geometry_rules.h"
#include "tarvo/common/routines/shared_routines.h"
#include "tarvo/duct/core/angle_routines.h"
#include "tarvo/common/routines/pipe_common.h"
#include "tarvo/routeedit/edit/end_checks.h"
#include "tarvo/routeedit/edit/model_services.h"
#include "tarvo/routeedit/edit/route_edit_model.h"
#include "tarvo/duct/core/route_edit_state.h"
#include "tarvo/duct/core/route_kind_lookups.h"
#include "tarvo/common/routines/route_services.h"

#include <algorithm>

namespace tarvo::routeedit {

namespace {

// Each pipe piece that moves whole is checked at both ends. Where an end sits on a plan elbow, the
// walk crosses to the neighbouring piece and looks for fittings connected at that piece's far end.
// What it finds goes into the moving record's fields for that side, and the ids are gathered in
// the shared route-edit state, in the first lists for side 0 and the second for side 1.
// PreparePipeRiserLinks empties those lists before any walk, because FollowElbowToRiser only
// appends to them.
constexpr int kRiserFittingClass = 2;
constexpr int kPlanElbow = 2;
constexpr int kSlopeElbow = 5;
constexpr int kTee = 3;
constexpr int kSlopeTee = 6;
constexpr int kStandSymbol = 8;

// One side's riser fields of a piece record.
struct RiserFields {
    int& flag;
    host::ObjectId& riser;
    host::Point3d& point;
    double& angle;
    double& turn;
    host::ObjectId& elbow;
    host::ObjectId& piece;
};

// The result holds references into the record, so assigning through it changes the record itself,
// and it must not outlive that record. Any side other than 0 selects the end fields.
RiserFields SideFields(RouteEditPiece& record, int side)
{
    if (side == 0)
        return {record.startRiserFlag,  record.startRiser,      record.startRiserPoint,
                record.startRiserAngle, record.startRiserTurn,  record.startRiserElbow,
                record.startRiserPiece};
    return {record.endRiserFlag,  record.endRiser,     record.endRiserPoint, record.endRiserAngle,
            record.endRiserTurn,  record.endRiserElbow, record.endRiserPiece};
}

// Null ids are dropped and first-arrival order is kept, so two pieces that reach the same fitting
// list it once.
void AppendOnce(host::ObjectIdList& ids, host::ObjectId id)
{
    if (!id.IsNull() && std::find(ids.begin(), ids.end(), id) == ids.end())
        ids.push_back(id);
}

// The direction from a to b in degrees, to three decimals, normalised.
double DirectionTo(const host::Point3d& a, const host::Point3d& b)
{
    // Rounding comes before normalising, so a value that rounding lifts to a full turn, such as
    // 359.9996 to 360, still passes through the normalisation.
    return KXComn_AngleAptitude(DuctCore_Round3(RootComn_Get2PointAngle(b, a)));
}

bool IsPlanElbow(host::ObjectId part)
{
    if (PipeComn_PgetPartsType(part) != kPlanElbow)
        return false;
    const int view = GetPartVsNo(part, 1);
    return view == 1 || view == 2;
}

// How the walk beyond the elbow treats one fitting.
enum class RiserStep { Riser, Pass, Stop };

// The view decides as much as the kind: an elbow in view 5 is a riser, but a tee in view 5 stops
// the walk. A stand symbol in view 5 is a riser when its nozzle view number is not 0, and is
// passed when it is 0.
RiserStep ClassifyRiserStep(host::ObjectId fitting)
{
    const int kind = PipeComn_PgetPartsType(fitting);
    const int view = GetPartVsNo(fitting, 1);
    if ((kind == kPlanElbow || kind == kSlopeElbow) && view >= 3 && view <= 6)
        return RiserStep::Riser;
    if ((kind == kTee || kind == kSlopeTee) && (view == 3 || view == 4))
        return RiserStep::Riser;
    if (kind == kStandSymbol && (view == 1 || view == 2 || view == 5 || view == 6))
        return GetNozzlePartVsNo(fitting) != 0 ? RiserStep::Riser : RiserStep::Pass;
    return RiserStep::Stop;
}

}  // namespace

RiserWalk FollowElbowToRiser(int side, host::ObjectId elbow, RouteEditModel& model, int pieceIndex,
                             unsigned partIndex, host::ObjectId group)
{
    RiserWalk walk;
    if (GetLinkRouteKind(elbow) != 1)
        return walk;
    RouteEditState& state = RouteEditStateValue();
    const host::Point3d a = RuleComn_getInsertPos(elbow);
    walk.elbowPosition = a;
    // From here on an early return still hands back the elbow position, while the far point and
    // fitting keep their defaults.
    if (partIndex >= model.parts.size() || !model.parts[partIndex] ||
        model.parts[partIndex]->runMode != 0)
        return walk;
    if (pieceIndex < 0 || static_cast<std::size_t>(pieceIndex) >= model.pieces.size())
        return walk;
    const int otherIndex = FindRecordLinkedTo(model, pieceIndex, partIndex);
    if (otherIndex < 0 || static_cast<std::size_t>(otherIndex) >= model.pieces.size())
        return walk;
    // The caller must pass the index of a filled record; PreparePipeRiserLinks skips empty slots
    // before it calls.
    RouteEditPiece& moving = *model.pieces[static_cast<std::size_t>(pieceIndex)];
    RouteEditPiece& other = *model.pieces[static_cast<std::size_t>(otherIndex)];
    if (KxComn_GetFarConnectPoint(other.piece, a, walk.farPoint) != 0)
        return walk;
    host::ObjectIdList found;
    (void)RootComn_GetConnectBlock5(group, other.piece, walk.farPoint, found, nullptr,
                                    kRiserFittingClass, 0);
    if (found.empty())
        return walk;

    host::ObjectIdList& fittings = side == 0 ? state.splitFittingsFirst : state.splitFittingsSecond;
    const RiserFields fields = SideFields(moving, side);
    bool reached = false;
    // Only the first connected fitting is followed at each step, so the order of the search result
    // decides the path.
    host::ObjectId f = found.front();
    host::ObjectIdList passed;  // a ring of stand symbols ends the walk like an open end
    while (!f.IsNull()) {
        const RiserStep step = ClassifyRiserStep(f);
        if (step == RiserStep::Stop)
            return walk;
        if (step == RiserStep::Riser) {
            fields.riser = f;
            fields.point = RuleComn_getInsertPos(f);
            AppendOnce(fittings, f);
            fields.elbow = elbow;
            fields.piece = other.piece;
            walk.fitting = f;
            reached = true;
            break;
        }
        // A stand symbol between: listed, and the search goes on beyond it.
        fields.riser = f;
        fields.point = RuleComn_getInsertPos(f);
        AppendOnce(fittings, f);
        passed.push_back(f);
        host::Point3d beyond;
        // Far is judged from the elbow position at every step, not from the previous fitting. A
        // symbol without a far point ends the walk with reached still false, so the flag is not
        // set.
        if (KxComn_GetFarConnectPoint(f, a, beyond) != 0)
            break;
        host::ObjectIdList next;
        (void)RootComn_GetConnectBlock5(group, f, beyond, next, nullptr, kRiserFittingClass, 0);
        // The search may return the symbol it started from. Left in front of the list, it would be
        // found in passed and end the walk although another fitting follows.
        next.erase(std::remove(next.begin(), next.end(), f), next.end());
        // For example, if symbol A leads to B and B leads back to A, A is already in passed, so f
        // becomes null and B remains the recorded riser.
        f = next.empty() || std::find(passed.begin(), passed.end(), next.front()) != passed.end()
                ? host::ObjectId()
                : next.front();
        // An open end counts as reached, with the last stand symbol as the riser; walk.fitting
        // stays null in that case.
        reached = f.IsNull();
    }
    if (!reached)
        return walk;
    fields.flag = 1;
    fields.angle = DirectionTo(a, fields.point);
    host::Point3d e;
    // The turn is measured at the elbow, from the moving piece's direction to the riser's. With
    // the riser at 90 degrees and the piece's other end at 180, it is 90 - 180 = -90 before
    // normalising. Without a far point the turn keeps its earlier value.
    if (KxComn_GetFarConnectPoint(moving.piece, a, e) == 0)
        fields.turn = KXComn_AngleAptitude(fields.angle - DirectionTo(a, e));
    AppendOnce(side == 0 ? state.splitListFirst : state.splitListSecond, other.piece);
    // The side number is the moving piece's, whichever end of the other piece meets the elbow.
    SideFields(other, side).flag = 1;
    return walk;
}

void PreparePipeRiserLinks(host::ObjectId editedPart, RouteEditModel& model)
{
    const host::ObjectId group = PipePartGroup(editedPart);
    // This return comes before the clearing, so the state keeps its earlier contents for a part
    // without a group.
    if (group.IsNull())
        return;
    RouteEditState& state = RouteEditStateValue();
    state.splitGroup = group;
    state.splitFittingsFirst.clear();
    state.splitFittingsSecond.clear();
    state.splitListFirst.clear();
    state.splitListSecond.clear();
    state.splitPieces.clear();
    state.runStartElbow = {};
    state.runEndElbow = {};
    const std::size_t count = model.pieces.size();
    for (std::size_t i = 0; i < count; ++i) {
        if (!model.pieces[i] || model.pieces[i]->type != 1)
            continue;
        const unsigned ends[2] = {model.pieces[i]->startPart, model.pieces[i]->endPart};
        for (int side = 0; side < 2; ++side) {
            const unsigned index = ends[side];
            if (index >= model.parts.size() || !model.parts[index])
                continue;
            const host::ObjectId elbow = model.parts[index]->part;
            if (IsPlanElbow(elbow))
                (void)FollowElbowToRiser(side, elbow, model, static_cast<int>(i), index,
                                         state.splitGroup);
        }
    }
}

}  // namespace tarvo::routeedit
