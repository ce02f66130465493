// The registered rebuild routines and the snapshot forms built on them.
#include "tarvo/common/rebuild/rebuild_routines.h"

namespace tarvo::rebuild {
namespace {

// Holds one set of routine pointers and forwards each registered entry to its slot, which is
// looked up again at every call, so a new registration counts from the next call on. With an empty
// slot a void entry does nothing and a forwarding entry with a result answers -1. The two
// RouteRunData forms build on these entries: one records which part the snapshot was taken of, the
// other uses that record to choose between rebuilding and carrying.
RebuildRoutines& RebuildRoutineSlots()
{
    // Built on first use with null pointers, so the entries can be called before anything is
    // registered.
    static RebuildRoutines routines;
    return routines;
}

}  // namespace

void SetRebuildRoutines(const RebuildRoutines& routines)
{
    // Replaces the whole set; a slot left null in the new one becomes empty rather than keeping
    // its old routine.
    RebuildRoutineSlots() = routines;
}

bool RebuildRoutinesRegistered()
{
    const RebuildRoutines& routines = RebuildRoutineSlots();
    // The other six slots are not tested, so their entries can still be idle when this is true.
    return routines.collect != nullptr && routines.rebuild != nullptr &&
           routines.carryToReplaced != nullptr;
}

int CollectRouteRun(host::ObjectId piece, RoutePieceSnapshot& snapshot, const int* mode,
                    bool withSigns)
{
    const auto routine = RebuildRoutineSlots().collect;
    return routine != nullptr ? routine(piece, snapshot, mode, withSigns) : -1;
}

void RebuildRoutePart(host::ObjectId part, const host::Point3d& base,
                      RoutePieceSnapshot& snapshot, const int* kindFallback, int* mode,
                      const int* hideFlag)
{
    if (const auto routine = RebuildRoutineSlots().rebuild)
        routine(part, base, snapshot, kindFallback, mode, hideFlag);
}

void RedrawRebuiltPartFromSnapshot(host::ObjectId part, RoutePieceSnapshot& snapshot)
{
    if (const auto routine = RebuildRoutineSlots().redrawRebuilt)
        routine(part, snapshot);
}

void CarryNotesToReplacedPart(host::ObjectId part, RoutePieceSnapshot& snapshot, bool reversed)
{
    if (const auto routine = RebuildRoutineSlots().carryToReplaced)
        routine(part, snapshot, reversed);
}

void RefreshPartAfterEdit(host::ObjectId part)
{
    if (const auto routine = RebuildRoutineSlots().refreshAfterEdit)
        routine(part);
}

int ReadPartGapPoints(host::ObjectId part, std::vector<host::Point3d>& points)
{
    const auto routine = RebuildRoutineSlots().readGapPoints;
    return routine != nullptr ? routine(part, points) : -1;
}

int BuildRouteRunOutline(host::ObjectId part, RoutePieceSnapshot& snapshot,
                         host::ObjectIdList& crossings, int mode)
{
    const auto routine = RebuildRoutineSlots().buildRunOutline;
    return routine != nullptr ? routine(part, snapshot, crossings, mode) : -1;
}

int CarryNotesToReplacedPart(host::ObjectId part, RoutePieceSnapshot& snapshot,
                             host::ObjectIdList& crossings)
{
    const auto routine = RebuildRoutineSlots().carryRun;
    return routine != nullptr ? routine(part, snapshot, crossings) : -1;
}

int FindCrossingRoutesForHide(host::ObjectId piece, const wchar_t* height, int heightTest)
{
    const auto routine = RebuildRoutineSlots().hideCrossings;
    return routine != nullptr ? routine(piece, height, heightTest) : -1;
}

int CollectRouteRun(host::ObjectId part, RouteRunData& run, std::vector<host::Point3d>* signPoints)
{
    // Set before the collection runs, so the part is recorded even when the answer is -1.
    run.of = part;
    run.count = CollectRouteRun(part, run.snapshot, nullptr, signPoints != nullptr);
    if (signPoints != nullptr)
        *signPoints = run.snapshot.signPoints;
    return run.count;
}

int RebuildRoutePart(host::ObjectId part, RouteRunData& run, int /*extra*/, int routeKind,
                     bool reversed, int collected)
{
    if (collected != 0)
        return 0;
    // A snapshot taken of A and applied to B means B replaced A: the notes are carried over and B
    // is not rebuilt.
    if (run.of != part) {
        CarryNotesToReplacedPart(part, run.snapshot, reversed);
        return 0;
    }
    int mode = reversed ? 1 : 0;
    RebuildRoutePart(part, run.snapshot.origin, run.snapshot, &routeKind, &mode, nullptr);
    return 0;
}

}  // namespace tarvo::rebuild
