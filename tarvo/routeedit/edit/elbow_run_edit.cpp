// Choosing the right-angle elbow of each moving pipe piece and running the riser run edit.
#include "tarvo/routeedit/edit/elbow_run_edit.h"

#include "kxcomn/data/numeric_helpers.h"
#include "kxcomn/data/points_angles.h"
#include "kxcomn/data/route/route_geometry_rules.h"
#include "tarvo/common/routines/shared_routines.h"
#include "tarvo/duct/core/angle_routines.h"
#include "tarvo/common/routines/pipe_common.h"
#include "tarvo/routeedit/edit/edit_end_bookkeeping.h"
#include "tarvo/duct/core/part_queries.h"
#include "tarvo/routeedit/edit/route_edit_model.h"
#include "tarvo/duct/core/route_edit_state.h"
#include "tarvo/duct/core/route_kind_lookups.h"
#include "tarvo/common/routines/route_services.h"
#include "tarvo/routeedit/edit/run_edit_at_end.h"

#include "host/ui/key_state.h"

#include <vector>

namespace tarvo::routeedit {

namespace {

constexpr int kElbowRunPlanElbow = 2;

// The moved part's id at a record index; null when the index names none.
host::ObjectId ElbowRunPartAt(const RouteEditModel& model, unsigned index)
{
    return index < model.parts.size() && model.parts[index] ? model.parts[index]->part
                                                            : host::ObjectId();
}

// An elbow drawn in plan (view 1 or 2) whose first two connection points leave its insertion
// point at a right angle. An elbow drawn in elevation has its legs at a right angle on paper too,
// but it is the riser the run edit works at, not the elbow it turns through.
bool IsRightAngleElbow(host::ObjectId part)
{
    if (part.IsNull() || PipeComn_PgetPartsType(part) != kElbowRunPlanElbow)
        return false;
    if (const int view = GetPartVsNo(part, 1); view != 1 && view != 2)
        return false;
    const std::vector<host::Point3d> points = ConnectPointsOfPart(part);
    if (points.size() < 2)
        return false;
    const host::Point3d at = RuleComn_getInsertPos(part);
    const double first = RootComn_Get2PointAngle(points[0], at);
    const double second = RootComn_Get2PointAngle(points[1], at);
    const double between = KXComn_AngleAptitude(DuctCore_Round3(second - first));
    return between == 90.0 || between == 270.0;
}

}  // namespace

bool ElbowRunEditKeysHeld()
{
    return host::KeyState(host::kVirtualKeyZ) < 0 || host::KeyState(host::kVirtualKeyF11) < 0;
}

void PrepareElbowRunEdit(host::ObjectId editedPart, CDrag& drag, int& previewCounter,
                         RouteEditModel& model)
{
    const host::ObjectId group = PipePartGroup(editedPart);
    if (group.IsNull())
        return;
    RouteEditState& state = RouteEditStateValue();
    state.pipeEditGroup = group;
    for (int side = 0; side < 2; ++side) {
        state.runLists[side].clear();
        state.runIndexLists[side].clear();
    }
    state.provisionalPieces.clear();
    state.chosenElbow = {};
    state.runStartElbow = {};
    state.runEndElbow = {};
    // The run edit appends records; only the pieces there now are looked at.
    const std::size_t count = model.pieces.size();
    for (std::size_t i = 0; i < count; ++i) {
        if (!model.pieces[i] || model.pieces[i]->type != 1)
            continue;
        const PieceFreeEnd ends = GetPieceFreeEnd(1, *model.pieces[i]);
        const host::ObjectId startPart = ElbowRunPartAt(model, ends.startPart);
        const host::ObjectId endPart = ElbowRunPartAt(model, ends.endPart);
        const bool startCounts = IsRightAngleElbow(startPart);
        const bool endCounts = IsRightAngleElbow(endPart);
        if (startCounts == endCounts)
            continue;
        state.runStartElbow = startCounts ? startPart : host::ObjectId();
        state.runEndElbow = endCounts ? endPart : host::ObjectId();
        state.chosenElbow = startCounts ? startPart : endPart;
        const host::ObjectId piece = model.pieces[i]->piece;
        const unsigned indexes[2] = {ends.startPart, ends.endPart};
        for (int side = 0; side < 2; ++side) {
            const host::ObjectId part = side == 0 ? startPart : endPart;
            if (part.IsNull())
                continue;
            RouteEdit_RunEditAtEnd(side, model, static_cast<int>(i),
                                   static_cast<int>(indexes[side]), drag, previewCounter, piece,
                                   part, state.runLists[side], state.runIndexLists[side]);
        }
    }
}

}  // namespace tarvo::routeedit
