// Joining straight runs of wiring rows: rows of one circuit and one wire spec that continue
// each other in a straight line become one row spanning the run.
#pragma once

#include "host/geom/point_vector.h"

#include <string>
#include <vector>

namespace kxplot {

// The fields of a wiring row that the run joining reads and changes.
struct WiringRunRow {
    int circuit = 0;
    int walkRecord = 0;  // index of the wiring walk record the row came from
    std::wstring wireSpec;
    host::Point3d start{}, end{};
    host::Point3d startWork{}, endWork{};  // working coordinates of the ends
    int matchedEnd = 0;  // 1: the run goes on from the end point, else from the start point
    int reversed = 0;
};

// Joins the rows after row i of the same circuit (other walk records) that continue it: parallel
// (ParallelContinuation), same wire spec ignoring case; the first that does not ends the run.
// The last joined row is stretched back to row i's far end. 1 with last = that row; -1 when no
// row continued the run (last then the row that ended it, or i).
int JoinRowRun(std::vector<WiringRunRow>& rows, int i, int& last, int& reversed);

}  // namespace kxplot
