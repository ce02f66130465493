// The fitting pass of a duct height change.
#include "tarvo/duct/rework/height_change_fittings.h"

#include "kxcomn/data/layer_names.h"
#include "kxcomn/data/numeric_helpers.h"
#include "kxcomn/data/route/connect_points.h"
#include "tarvo/duct/core/para_readers.h"
#include "tarvo/duct/core/part_params.h"
#include "tarvo/duct/core/route_legs.h"
#include "tarvo/duct/rework/corner_level.h"
#include "tarvo/duct/rework/corner_rebuild.h"
#include "tarvo/duct/rework/height_change_merge.h"
#include "tarvo/duct/rework/height_change_risers.h"
#include "tarvo/duct/rework/height_change_run.h"
#include "tarvo/duct/rework/junction_level_rebuild.h"
#include "tarvo/duct/rework/junction_rebuild.h"
#include "tarvo/duct/rework/part_collectors.h"
#include "tarvo/duct/rework/rework_reads.h"
#include "tarvo/duct/state/duct_engine_state.h"
#include "tarvo/duct/core/part_symbol_code.h"

#include <algorithm>
#include <string>
#include <vector>

namespace tarvo::duct {
namespace {

using host::ObjectId;
using host::ObjectIdList;

// These values go into ConnectionRecord::kinds, where 0 already means that no piece was found at
// the point, so neither constant may become 0.
constexpr int kInListA = 1;
constexpr int kInListB = 2;


// Code 3, the plain corner, is left out on purpose: a corner whose record does not join both sides
// is carried along by ReworkTwoLegFitting instead of being searched for legs.
bool IsTwoLegLevelChange(int code)
{
    return code == 7 || code == 8 || code == 9 || code == 17 || code == 18;
}

// The legs of a two-leg fitting, their heights and, where the legs were measured, their
// directions. Unmeasured directions never compare equal.
struct TwoLegs {
    ObjectIdList legsA, legsB;
    int countA = 0, countB = 0;
    double heightA = 0.0, heightB = 0.0;
    // The defaults count on the paths that skip MeasureDirections: 0.2 differs from 0.1, so
    // Collinear answers false and LegsAtOneHeight goes on to the joined symbol instead of merging.
    double angleA1 = 0.1, angleA2 = 0.1, angleB = 0.2;
    int equipmentFound = 0, riserFound = 0;
    ObjectId equipment;
    ObjectIdList risers;

    bool Both() const { return countA > 0 && countB > 0; }
    // Only the first leg of each side is read. A side without legs keeps 0.0, which is no real
    // height, so Both has to hold before the two are compared.
    void ReadHeights()
    {
        if (countA > 0)
            heightA = PartLevel(legsA.front());
        if (countB > 0)
            heightB = PartLevel(legsB.front());
    }
    // Leg A is kept with its opposite direction because two pieces in one line may run in opposite
    // senses: with A at 30 degrees and B at 210, B matches angleA2. All three values pass through
    // KXComn_AngleAptitude so that they are compared in the same form.
    void MeasureDirections(const HeightReworkRows& rows)
    {
        if (countA > 0) {
            angleA1 = KXComn_AngleAptitude(rows.routeAngle(legsA.front()));
            angleA2 = KXComn_AngleAptitude(angleA1 + kHalfTurnDeg);
        }
        if (countB > 0)
            angleB = KXComn_AngleAptitude(rows.routeAngle(legsB.front()));
    }
    bool Collinear() const { return angleB == angleA1 || angleB == angleA2; }
};

// The order of the tests decides the result: a corner only moves, legs in one line are merged
// whatever symbol is joined, and only then does the joined symbol choose between the corner and
// the tee rebuild.
void LegsAtOneHeight(HeightChangeRun& run, ObjectId fitting, int code, const TwoLegs& legs)
{
    if (code == 3) {
        ShiftByRun(run, fitting);
        return;
    }
    if (legs.Collinear()) {
        run.rows->merge(fitting, *run.listA, *run.listB, legs.legsA, legs.legsB);
        return;
    }
    int rebuilt = 0;
    switch (LevelSymbolJoined(fitting, run)) {
    case kElbowLevelSymbol:
        rebuilt = run.rows->rebuildCorner(run.heightText, fitting, run.picked,
                                          legs.legsA.front(), legs.legsB.front(), *run.listA,
                                          *run.listB);
        break;
    case kJunctionLevelSymbol:
        rebuilt = run.rows->rebuildTee(run.heightText, fitting, run.picked, legs.legsA,
                                       legs.legsB, *run.listA, *run.listB);
        break;
    // With neither symbol joined the fitting keeps its height; the shift below is for the two
    // rebuild cases only.
    default:
        return;
    }
    // A nonzero answer from the rebuild asks for the fitting to be moved by the run; after 0
    // nothing more is done to it here.
    if (rebuilt != 0)
        ShiftByRun(run, fitting);
}

void LegsAtTwoHeights(HeightChangeRun& run, const ObjectIdList& stretch, std::size_t index,
                      ObjectId fitting, int code, const ConnectionRecord& record,
                      const TwoLegs& legs)
{
    int rebuilt = 0;
    // Code 3 gets here only through JoinsBothSides, so the record has exactly two entries, one of
    // each list. With kinds {1, 2} the kept part is ids[1], with {2, 1} it is ids[0].
    if (code == 3) {
        // The side that keeps its height stands in for a neighbour the stretch does not have.
        const ObjectId kept = record.kinds[0] == kInListA ? record.ids[1] : record.ids[0];
        // Neighbours come from the stretch as the pass began, because index refers to that copy
        // and not to run.listA, which may have changed since. At index 2 of 5 they are entries 1
        // and 3; in a stretch of one entry both become the kept part.
        const ObjectId previous = index == 0 ? kept : stretch[index - 1];
        const ObjectId next = index + 1 == stretch.size() ? kept : stretch[index + 1];
        rebuilt = run.rows->rebuildCornerAsRise(run.heightText, fitting, run.picked, previous,
                                                next, *run.listA, *run.listB);
    } else {
        switch (LevelSymbolJoined(fitting, run)) {
        case kElbowLevelSymbol:
            rebuilt = run.rows->rebuildRiseElbow(run.heightText, fitting, run.picked,
                                                 legs.legsA.front(), legs.legsB.front(),
                                                 *run.listA, *run.listB);
            break;
        case kJunctionLevelSymbol:
            rebuilt = run.rows->rebuildRiseTee(run.heightText, fitting, run.picked, legs.legsA,
                                               legs.legsB, *run.listA, *run.listB);
            break;
        // ReworkRiserStretch shifts the fitting itself, so this case returns at once; falling
        // through to the shift below could move it twice. With offsetEnds set nothing is done.
        case kRiserStretchSymbol:
            if (!run.offsetEnds)
                ReworkRiserStretch(run, fitting);
            return;
        default:
            return;
        }
    }
    if (rebuilt != 0)
        ShiftByRun(run, fitting);
}

}  // namespace

bool JoinsBothSides(const ConnectionRecord& record)
{
    if (record.kinds.size() != 2)
        return false;
    const int first = record.kinds[0];
    const int second = record.kinds[1];
    return (first == kInListA && second == kInListB) || (first == kInListB && second == kInListA);
}

bool PrepareFittingRework(const HeightChangeRun& run, host::ObjectId fitting,
                          ConnectionRecord& record)
{
    // This runs before the connection points are read, so a fitting whose points cannot be read
    // has still taken over the route's values; the caller then skips only its rework.
    run.rows->prepareFitting(fitting);
    return run.rows->readConnections(fitting, *run.listA, *run.listB, record);
}

bool ReadConnectionRecord(host::ObjectId fitting, const host::ObjectIdList& listA,
                          const host::ObjectIdList& listB, ConnectionRecord& record)
{
    // Cleared first, so that a false return leaves an empty record and not the entries of an
    // earlier fitting.
    record = {};
    std::vector<host::Point3d> points;
    if (KxComn_GetConnectPoint(fitting, points, KXCONECT_LAYER.c_str(), nullptr) != 0)
        return false;
    const int otherMatch =
        DuctCore_IsLevelChangeSymbol(fitting) != 0 ? kNewHeightMatch : kOwnLevelMatch;
    // The match mode is set outside the call that depends on it, so it has to be set anew before
    // each search: the list B search of one point would otherwise govern the list A search of the
    // next. List A is asked first, so a piece found there wins. The last mode set stays in force
    // on return.
    for (const host::Point3d& point : points) {
        SetConnectMatchMode(kOldHeightMatch);
        ObjectId found = FirstPieceFound(listA, fitting, point);
        int kind = kInListA;
        if (found.IsNull()) {
            SetConnectMatchMode(otherMatch);
            found = FirstPieceFound(listB, fitting, point);
            kind = found.IsNull() ? 0 : kInListB;
        }
        // The three vectors grow together, one entry per connection point, also where nothing was
        // found. Their size is therefore the number of points: kinds {1, 2, 0} fails
        // JoinsBothSides, which wants exactly two entries, but satisfies JoinsMovedAndKeptParts.
        record.kinds.push_back(kind);
        record.points.push_back(point);
        record.ids.push_back(found);
    }
    return true;
}

// The legs are collected in one of two ways, then the heights of both sides decide. When a side
// has no leg, only the equipment riser rework is left, and failing that the fitting is carried
// along.
void ReworkTwoLegFitting(HeightChangeRun& run, const host::ObjectIdList& stretch,
                         std::size_t index, host::ObjectId fitting, int code,
                         const ConnectionRecord& record)
{
    TwoLegs legs;
    // This branch measures no directions and looks for no risers, so its fittings are neither
    // merged as collinear nor passed to ReworkEquipmentRiser.
    if (JoinsBothSides(record)) {
        run.rows->collectNeighbours(0, fitting, *run.listA, *run.listB, legs.countA,
                                    legs.countB, legs.legsA, legs.legsB);
        legs.ReadHeights();
    } else if (IsTwoLegLevelChange(code)) {
        run.rows->collectNeighbours(1, fitting, *run.listA, *run.listB, legs.countA,
                                    legs.countB, legs.legsA, legs.legsB);
        legs.ReadHeights();
        // With offsetEnds set, directions stay unmeasured and the found flags stay 0, which rules
        // out both the merge and the equipment riser rework further down.
        if (!run.offsetEnds) {
            run.rows->findRiserNeighbours(fitting, *run.listA, *run.listB, legs.equipmentFound,
                                          legs.riserFound, legs.equipment, legs.risers);
            legs.MeasureDirections(*run.rows);
        }
    } else {
        CarryPart(run, fitting);
        return;
    }
    if (legs.Both()) {
        // Exactly equal: any difference at all is a level change.
        if (legs.heightA == legs.heightB)
            LegsAtOneHeight(run, fitting, code, legs);
        else
            LegsAtTwoHeights(run, stretch, index, fitting, code, record, legs);
        return;
    }
    // Reached when at least one side has no leg. Both flags are needed, since a riser without
    // equipment beside it is not handled here; only the first riser found is reworked.
    if (legs.equipmentFound != 0 && legs.riserFound != 0 && !legs.risers.empty())
        ReworkEquipmentRiser(run, fitting, legs.risers.front(), legs.equipment);
    else
        CarryPart(run, fitting);
}

void ReworkRiserJunctionFitting(const HeightChangeRun& run, host::ObjectId fitting)
{
    ObjectIdList legsA;
    ObjectIdList legsB;
    int countA = 0;
    int countB = 0;
    run.rows->collectNeighbours(2, fitting, *run.listA, *run.listB, countA, countB, legsA,
                                legsB);
    // Without a leg on each side there are no two heights to compare, and the fitting is left
    // where it is, not even carried along.
    if (countA <= 0 || countB <= 0)
        return;
    const double heightA = PartLevel(legsA.front());
    // When list B gives more than one leg, the second one's level is compared, not the first
    // one's.
    const double heightB = PartLevel(countB > 1 ? legsB[1] : legsB.front());
    // Both rebuilds share one signature, so only the function is chosen here and the call below
    // serves either case. The heights are compared exactly, as for two-leg fittings.
    const ThreeLegRebuild rebuild = heightA == heightB ? run.rows->rebuildTee
                                                       : run.rows->rebuildRiseTee;
    const int rebuilt =
        rebuild(run.heightText, fitting, run.picked, legsA, legsB, *run.listA, *run.listB);
    if (rebuilt != 0)
        ShiftByRun(run, fitting);
}

void ReworkJunctionFitting(const HeightChangeRun& run, host::ObjectId fitting,
                           const ConnectionRecord& record)
{
    if (record.points.size() != 3)
        return;
    const int left = run.rows->rebuildTeeAsRise(run.heightText, fitting, run.picked, record.kinds,
                                                 record.points, record.ids, *run.listA,
                                                 *run.listB);
    if (left != 0)
        ShiftByRun(run, fitting);
}

// Unlike JoinsBothSides this sets no number of points and ignores entries of kind 0.
bool JoinsMovedAndKeptParts(const ConnectionRecord& record)
{
    const auto has = [&](int kind) {
        return std::find(record.kinds.begin(), record.kinds.end(), kind) != record.kinds.end();
    };
    return has(kInListA) && has(kInListB);
}

void ReworkDrawnTeeFitting(const HeightChangeRun& run, host::ObjectId fitting,
                           const ConnectionRecord& record)
{
    // Moved as a whole, its run would sit at the new height where the pieces that keep theirs
    // meet it at the old one.
    if (record.points.size() == 3 && JoinsMovedAndKeptParts(record) &&
        DuctCore_RebuildRiserTee(run.heightText, fitting, run.picked, record.kinds,
                                 record.points, record.ids, *run.listA, *run.listB) == 0)
        return;
    CarryPart(run, fitting);
}

void ReworkStretchFittings(HeightChangeRun& run)
{
    // The reworks may erase parts and add new ones to the lists; the pass keeps to the stretch
    // as it began.
    const ObjectIdList stretch = *run.listA;
    for (std::size_t i = 0; i < stretch.size(); ++i) {
        const ObjectId fitting = stretch[i];
        // The copied stretch can still name parts that an earlier rework erased, a merged level
        // change for example, so existence is tested before the symbol code is read.
        if (!PartExists(fitting))
            continue;
        const int code = GetPartSymbolCode(fitting);
        // Straight pieces drop out before PrepareFittingRework, so this pass takes no route values
        // over to them and does not shift them here.
        if (IsStraightPieceCode(code))
            continue;
        ConnectionRecord record;
        if (!PrepareFittingRework(run, fitting, record))
            continue;
        // The drawn tee and the riser stretch are the duct's; elsewhere they are carried along.
        if ((code == 21 || code == 23) && !run.rows->drawnTeesAndStretches) {
            CarryPart(run, fitting);
            continue;
        }
        switch (code) {
        // A part with code 0 is recorded for 3D and refitted, but this case does not shift it.
        case 0:
            run.rows->record3D(fitting);
            RefitAtPart(run, fitting);
            break;
        case 3:
        case 7:
        case 8:
        case 9:
        case 17:
        case 18:
            ReworkTwoLegFitting(run, stretch, i, fitting, code, record);
            break;
        case 4:
            ReworkJunctionFitting(run, fitting, record);
            break;
        case 10:
        case 11:
            ReworkRiserJunctionFitting(run, fitting);
            break;
        case 21:
            ReworkDrawnTeeFitting(run, fitting, record);
            break;
        // These two codes have had their route values taken over above, but are neither moved nor
        // refitted.
        case 16:
        case 22:
            break;
        // Unlike the riser stretch symbol met in LegsAtTwoHeights, a riser stretch that is itself
        // in the stretch is reworked whatever offsetEnds says.
        case 23:
            ReworkRiserStretch(run, fitting);
            break;
        default:
            CarryPart(run, fitting);
            break;
        }
    }
}

}  // namespace tarvo::duct
