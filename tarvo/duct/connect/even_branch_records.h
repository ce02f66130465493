// The branch records of an even connection and their arrangement: the order across the
// equipment, the sort that keeps re-routed branches from crossing, and the new points along the
// equipment's side line by the spacing rule. The pure forms take points; the DuctCore_ forms
// read the drawing. None of them changes the drawing. Main thread only.
#pragma once

#include "tarvo/duct/connect/even_conn_sides.h"

#include "host/db/ids.h"
#include "host/geom/point_vector.h"

#include <array>
#include <vector>

// One branch of an even connection.
struct ConnectRecord {
    host::ObjectId piece;      // the branch's route piece at the equipment
    host::ObjectId junction;   // where the branch joins its route; null when not found
    host::ObjectId mainPiece;  // the route piece beyond the junction; null when not found
    double length = 0.0;       // pieces and parts walked from the equipment to the junction
    int category = 2;          // main route left of the branch 1, right 3, in line or unknown 2
    host::Point3d newPoint;    // where the branch is to meet the equipment's side line
    unsigned endIndex = 0;     // index of the piece's connection point at the equipment
    host::Point3d crossing;    // where the piece crosses the side line (its first end when not)
    bool moved = false;        // the new point lies off the piece's line: the piece is re-routed
};

using ConnectRecordVector = std::vector<ConnectRecord>;

// Empties the list.
void ConnectRecordVector_Free(ConnectRecordVector& records);

namespace tarvo::duct {

// The two ends of one record's piece; a piece with fewer than two connection points has none.
using PieceEnds = std::vector<host::Point3d>;

// Whole-degree directions a and b count as parallel for the branch filter: each less 180 when
// 180 or more, then at most 1 apart. 0 and 179 are not, 1 and 181 are.
bool IsParallelForEvenConnect(int aDeg, int bDeg);

// Orders the records across the equipment from its insertion point, left to right looking out
// from the equipment along the first record's piece. ends[i] belongs to records[i]. Records
// whose piece has fewer than two ends are dropped (they cannot be spaced or re-routed); the list
// is emptied when the first record's piece has fewer than two.
void OrderBranchesAcross(const host::Point3d& insertion, ConnectRecordVector& records,
                         const std::vector<PieceEnds>& ends);

// Sorts the records so that their re-routed paths do not cross: lower category first; category 1
// shorter branch first, category 3 longer first; category 2 keeps its entry order.
void SortEvenBranches(ConnectRecordVector& records);

// Sorts the records and gives each a new point on side. mode 0: equal steps of
// L / (n + 1); mode below 0: "1:2:1" (first step L / (2n), then L / n); mode above 0: a fixed
// pitch centred on the side, falling back to "1:2:1" when ormund is set, else to equal steps,
// when the pitch does not fit.
void SpaceEvenBranches(ConnectRecordVector& records, const tarvo::wiring::SideLine& side,
                       double pitch, int mode, bool ormund);

}  // namespace tarvo::duct

// OrderBranchesAcross on the drawing: the equipment's insertion point and each record's piece
// ends. The records are left as they are when the equipment is no block reference. The side is
// not read.
void DuctCore_OrderBranchesAcross(host::ObjectId equipment, ConnectRecordVector& records,
                                  const tarvo::wiring::SideLine* side = nullptr);

// SpaceEvenBranches with the current EvenConnectMode and the customer variant of the settings.
void DuctCore_SpaceEvenBranches(ConnectRecordVector& records, const tarvo::wiring::SideLine& side,
                                double pitch);
