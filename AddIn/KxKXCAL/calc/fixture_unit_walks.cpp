// The water supply and drainage walks: from a terminal element towards the source, each
// element sized by its kind's step once every child of it is done.
#include "AddIn/KxKXCAL/calc/cal_com_func.h"
#include "AddIn/KxKXCAL/calc/part_values.h"

template <typename TerminalStep, typename JunctionStep>
bool cKXCAL_ComFunc::WalkBranch(host::ObjectId start, host::ObjectId& stopped,
                                TerminalStep terminal, JunctionStep junction)
{
    host::ObjectId current = start;
    // A malformed table could make the parents a cycle: never take more steps than it has
    // records.
    for (std::size_t steps = m_elements.size() + 1; steps-- > 0;) {
        stopped = current;
        host::ObjectIdList children;
        if (!GetChildIds(current, children))
            return false;
        if (!(children.empty() ? terminal(current) : junction(current)))
            return false;
        (void)SetElementState(current, 1, 0);
        host::ObjectId parent;
        if (!GetParentElement(current, parent) || parent.IsNull() || !AreChildrenDone(parent))
            return true;
        current = parent;
    }
    return false;
}

bool cKXCAL_ComFunc::WalkWaterSupplyBranch(host::ObjectId start, host::ObjectId& stopped)
{
    stopped = start;
    std::wstring pipeKind = kxcal::PartAttribute(start, L"S040");
    if (pipeKind.empty())
        pipeKind = GetInheritedPipeKind(start);
    if (!pipeKind.empty() && !LoadPipeSizeTable(pipeKind))
        return false;
    if (!LoadSimultaneousUseTable(1) || !LoadSimultaneousUseTable(2))
        return false;
    return WalkBranch(
        start, stopped, [&](host::ObjectId id) { return SetFixtureLoad(id); },
        [&](host::ObjectId id) {
            double generalLoad = 0.0, flushLoad = 0.0;
            int generalCount = 0, flushCount = 0;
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
            double units = 0.0;
            int fixtures = 0, closets = 0;
            return SumChildDrainUnits(id, units, fixtures, closets) &&
                   SizeDrainPipe(id, units, fixtures, closets);
        });
}
