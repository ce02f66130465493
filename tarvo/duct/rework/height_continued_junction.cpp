// The three-leg fittings of the continued height change: tees and junctions, and riser tees.
#include "tarvo/common/change_queue_3d.h"
#include "tarvo/duct/rework/collect_ex_pieces.h"
#include "tarvo/duct/rework/height_change_fittings.h"
#include "tarvo/duct/rework/height_change_run.h"
#include "tarvo/duct/rework/height_continued_run.h"
#include "tarvo/duct/rework/junction_level_rebuild.h"
#include "tarvo/duct/rework/junction_rebuild.h"
#include "tarvo/duct/rework/junction_rebuild_routines.h"
#include "tarvo/duct/rework/part_collectors.h"
#include "tarvo/duct/state/duct_engine_state.h"

#include <algorithm>
#include <cmath>
#include <string>

namespace tarvo::duct {
namespace continued_junction {
namespace {

using host::ObjectId;
using host::ObjectIdList;

// These values must match the kinds ReadContinuedRecord writes: 1 for a part of list A, 2 for a
// piece of list B, and 0 where nothing was found.
constexpr int kMovedSide = 1;
constexpr int kKeptSide = 2;
constexpr int kJunctionCode = 4;

// Three entries, two of one side and one of the other.
bool TwoAndOne(const ConnectionRecord& record)
{
    // The record can be shorter than the fitting's connection points, because ReadContinuedRecord
    // adds no entry for a part it has already recorded.
    if (record.kinds.size() != 3)
        return false;
    const auto moved = std::count(record.kinds.begin(), record.kinds.end(), kMovedSide);
    const auto kept = std::count(record.kinds.begin(), record.kinds.end(), kKeptSide);
    // The sum rules out kind 0 and the two other tests rule out three legs on one side: kinds 1,
    // 2, 2 pass, while 1, 2, 0 add up to 2 and 1, 1, 1 has no kept leg.
    return moved + kept == 3 && moved > 0 && kept > 0;
}

// What the leg search finds around one fitting. A side without legs keeps its measure at 0, and
// the height comparisons then run on that 0.
struct JunctionLegs {
    ObjectIdList legsA, legsB;
    int countA = 0, countB = 0;
    ObjectId segA, segB;
    LegMeasure a, b;
};

}  // namespace
}  // namespace continued_junction

bool ReworkContinuedJunction(ContinuedRun& c, host::ObjectId fitting, int code,
                             const ConnectionRecord& record, int pointCount)
{
    using namespace continued_junction;
    // A record that lost an entry to a piece met twice leaves the fitting as it is.
    if (pointCount != 3 || !TwoAndOne(record))
        return true;
    JunctionLegs j;
    (void)DuctCore_CollectRiserRunsEx(0, fitting, *c.run.listA, *c.run.listB, j.countA, j.countB,
                                      j.legsA, j.legsB);
    // The room for a level difference comes from R2 for code 4 and from L2 for the other codes. It
    // counts twice below, so a value of 150 gives 300.
    const double bend = ParaNumber(fitting, code == kJunctionCode ? L"R2:" : L"L2:");
    // The first straight piece of list A's legs is measured, and the last leg only stands in when
    // none is straight. Side B takes its first leg as it comes.
    if (j.countA > 0 && !j.legsA.empty())
        j.a = PublishMovedLeg(FirstSegmentOf(j.legsA, j.legsA.back()));
    if (j.countB > 0 && !j.legsB.empty())
        j.b = PublishKeptLeg(j.legsB.front());
    if (j.a.height == j.b.height ||
        FitsWithoutLevelChange(j.a.height, j.b.height, j.a.depth, j.b.depth, 2.0 * bend)) {
        // The two-fitting rule is asked only on this path, so it never holds back a rebuild as a
        // riser tee.
        if (c.rule.Skips())
            return false;
        // No leg found on either side leaves the heights at 0 and nothing to regenerate from.
        return RegenerateFromLegs(c, j.legsA);
    }
    // A non-zero answer means the fitting was not rebuilt here, so it is raised with the run
    // instead. Either way it counts as reworked.
    if (DuctCore_RebuildRiserTeeContinued(c.run.heightText, fitting, c.run.picked, record.kinds,
                                          record.points, record.ids, *c.run.listA,
                                          *c.run.listB) != 0)
        ShiftByRun(c.run, fitting);
    return true;
}

void ReworkContinuedRiserTee(ContinuedRun& c, host::ObjectId fitting, int code)
{
    using namespace continued_junction;
    // The legs' centre levels are published into this shared state by the two publish calls below,
    // so the flat test has to come after them.
    auto& shared = DuctEngine().continuedLegs;
    shared.fittingCode = code;
    JunctionLegs j;
    (void)DuctCore_CollectRiserRunsEx(2, fitting, *c.run.listA, *c.run.listB, j.countA, j.countB,
                                      j.legsA, j.legsB);
    const bool wideJunction = DuctCore_IsLJD461Part(fitting) == 1;
    const double teeLength = ParaNumber(fitting, L"L2:");
    if (j.countA > 0 && !j.legsA.empty()) {
        j.segA = FirstSegmentOf(j.legsA, j.legsA.front());
        j.a = PublishMovedLeg(j.segA);
    }
    if (j.countB > 0 && !j.legsB.empty()) {
        j.segB = FirstSegmentOf(j.legsB, j.legsB.front());
        j.b = PublishKeptLeg(j.segB);
    }
    // A level change needs a leg on both sides. Up to here only shared state was written, so the
    // fitting stays as it was.
    if (j.countA <= 0 || j.countB <= 0)
        return;
    // Both ways back to a flat junction end here. force is 0 only when an ordinary junction's legs
    // already lie at one height, and 1 for an LJD461 junction or for legs at different heights
    // that still fit.
    auto rebuildFlat = [&](int force) {
        if (DuctCore_RebuildFlatJunctionContinued(c.run.heightText, fitting, c.run.picked, j.legsA,
                                                  j.legsB, *c.run.listA, *c.run.listB, force) != 0)
            ShiftByRun(c.run, fitting);
    };
    // An LJD461 junction lines its legs up on their centres, the others on their bottoms.
    const bool flat =
        wideJunction ? shared.centreLevelA == shared.centreLevelB : j.a.height == j.b.height;
    if (flat) {
        rebuildFlat(wideJunction ? 1 : 0);
        return;
    }
    const bool beyondRoom =
        !FitsWithoutLevelChange(j.a.height, j.b.height, j.a.depth, j.b.depth, 2.0 * teeLength);
    // An LJD461 junction whose centre levels differ goes on to the level change even when the
    // difference would fit.
    if (!beyondRoom && !wideJunction) {
        rebuildFlat(1);
        return;
    }
    if (DuctCore_IsLJD141Part(fitting) == 1 || wideJunction)
        RecordChangeIn3D(j.segA);
    int symbolCode = 0;
    ObjectId symbol;
    ObjectId riser;
    const int joined = DuctCore_FindLevelChangeSymbol(fitting, *c.run.listA, *c.run.listB,
                                                      symbolCode, symbol, riser);
    // With a riser stretch at the fitting, nothing is rebuilt: the fitting moves and its risers
    // follow.
    if (joined == kRiserStretchSymbol) {
        MoveFittingWithRisers(c, fitting);
        return;
    }
    // Past this point only an elbow symbol is handled; any other answer leaves the fitting in
    // place.
    if (joined != kElbowLevelSymbol)
        return;
    // The symbol already rises the way the kept leg lies: only the risers follow.
    const bool keptBelow = j.b.height < j.a.height;
    // With the moved leg at 3000 and the kept leg at 2700, keptBelow is true. A symbol lower than
    // the fitting then agrees and only the risers follow, while a higher one leads to the rebuild.
    const bool symbolBelow = PartLevel(symbol) < PartLevel(fitting);
    if (keptBelow == symbolBelow) {
        MoveFittingWithRisers(c, fitting);
        return;
    }
    if (DuctCore_RebuildRiserJunctionContinued(c.run.heightText, fitting, c.run.picked, j.legsA,
                                               j.legsB, *c.run.listA, *c.run.listB) != 0)
        ShiftByRun(c.run, fitting);
}

}  // namespace tarvo::duct
