// The walk every sizing calculation shares, for the files that define the calculations' walks:
// from a terminal element towards the source, each element sized by the kind's step once every
// child of it is done.
#pragma once

#include "AddIn/KxKXCAL/calc/cal_com_func.h"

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
