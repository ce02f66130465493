/*
 * Merges a straight run of wiring rows into its last row by following the open end from row to row
 * and then moving one end of that last row back to the run's far end.
 */
#include "AddIn/KXPlotImage/pickup/row_runs.h"

#include "AddIn/KXPlotImage/pickup/pickup_geometry.h"
#include "AddIn/KXPlotImage/wiring/wiring_walk.h"

#include "host/base/text.h"

namespace kxplot {

int JoinRowRun(std::vector<WiringRunRow>& rows, int i, int& last, int& reversed)
{
    last = i;
    reversed = 0;
    if (i < 0 || static_cast<std::size_t>(i) >= rows.size())
        return -1;
    const WiringRunRow first = rows[static_cast<std::size_t>(i)];
    host::Point3d p = first.matchedEnd == 1 ? first.end : first.start;
    bool continued = false;
    int metAtStart = 0;
    for (std::size_t n = static_cast<std::size_t>(i) + 1; n < rows.size(); ++n) {
        const WiringRunRow& row = rows[n];
        // Rows of other circuits or of the same walk record are passed over without ending the
        // run.
        if (row.circuit != first.circuit || row.walkRecord == first.walkRecord)
            continue;
        // Direction is compared with the first row, not the previous one, so small bends cannot
        // add up along the run.
        if (ParallelContinuation(first.start, first.end, row.start, row.end) == 0 ||
            !host::EqualCaseless(row.wireSpec, first.wireSpec)) {
            if (!continued)
                last = static_cast<int>(n);
            break;
        }
        continued = true;
        metAtStart = SamePlanPoint(p, row.start) ? 1 : 0;
        p = metAtStart == 1 ? row.end : row.start;
        last = static_cast<int>(n);
        // The side met, as a start-met flag, against the first row's matched end: a row met at
        // its start after a row going on from its end runs the same way.
        reversed = metAtStart != first.matchedEnd ? 1 : 0;
    }
    if (!continued)
        return -1;
    WiringRunRow& joined = rows[static_cast<std::size_t>(last)];
    const bool farIsEnd = first.matchedEnd == 0;
    const host::Point3d farPoint = farIsEnd ? first.end : first.start;
    const host::Point3d farWork = farIsEnd ? first.endWork : first.startWork;
    // First row (0,0)-(100,0) with matchedEnd 1, then (100,0)-(200,0): met at its start, it
    // becomes (0,0)-(200,0). Drawn as (200,0)-(100,0), it becomes (200,0)-(0,0) with reversed 1.
    if (metAtStart == 1) {
        joined.start = farPoint;
        joined.startWork = farWork;
    } else {
        joined.end = farPoint;
        joined.endWork = farWork;
    }
    joined.reversed = reversed;
    return 1;
}

}  // namespace kxplot
