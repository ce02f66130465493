// The water supply and drainage walks: from a terminal element towards the source, each
// element sized by its kind's step once every child of it is done.
#include "AddIn/KxKXCAL/calc/branch_walk.h"
#include "AddIn/KxKXCAL/calc/part_values.h"

bool cKXCAL_ComFunc::WalkWaterSupplyBranch(host::ObjectId start, host::ObjectId& stopped)
{
    // Set before the tables load, so a failed load leaves the start itself as the element
    // reported.
    stopped = start;
    std::wstring pipeKind = kxcal::PartAttribute(start, L"S040");
    if (pipeKind.empty())
        pipeKind = GetInheritedPipeKind(start);
    // A kind still empty after the fallback is no error and the walk goes on; a named kind whose
    // table fails to load ends the run before the walk begins.
    if (!pipeKind.empty() && !LoadPipeSizeTable(pipeKind))
        return false;
    if (!LoadSimultaneousUseTable(1) || !LoadSimultaneousUseTable(2))
        return false;
    return WalkBranch(
        start, stopped, [&](host::ObjectId id) { return SetFixtureLoad(id); },
        [&](host::ObjectId id) {
            double generalLoad = 0.0, flushLoad = 0.0;
            int generalCount = 0, flushCount = 0;
            // The && keeps a failed sum from being sized with partial totals.
            return SumChildLoads(id, generalLoad, flushLoad, generalCount, flushCount) &&
                   SizeWaterPipe(id, generalLoad, flushLoad, generalCount, flushCount);
        });
}

bool cKXCAL_ComFunc::WalkDrainageBranch(host::ObjectId start, host::ObjectId& stopped)
{
    stopped = start;
    if (!LoadDrainUnitTable())
        return false;
    return WalkBranch(
        start, stopped, [&](host::ObjectId id) { return SetDrainFixtureUnits(id); },
        [&](host::ObjectId id) {
            // The totals are local to each call, so nothing carries over from one element to the
            // next.
            double units = 0.0;
            int fixtures = 0, closets = 0;
            return SumChildDrainUnits(id, units, fixtures, closets) &&
                   SizeDrainPipe(id, units, fixtures, closets);
        });
}
