// The queue of route moves that space routes evenly: one job per equipment face (or per run of
// parallel pieces), worked off one piece at a time by a chain of commands through the route
// edit's KX_REJOB1, which needs the command loop between steps. Main thread only.
#pragma once

#include "host/db/ids.h"
#include "host/geom/matrix.h"
#include "host/geom/point_vector.h"

#include <string>
#include <vector>

namespace tarvo::equipment::tools {

// One move job; its pieces are worked off from the last to the first.
struct StEqualConnect {
    host::ObjectId equipment;           // null for a run of parallel pieces
    host::ObjectIdList pieces;
    std::vector<host::Point3d> targets;  // the point each piece must pass through
    std::vector<int> ends;               // which connection point of the piece meets the equipment
    host::Matrix3d toBlock;              // world to the equipment's block coordinates
};

struct EqualSpacingState {
    std::vector<StEqualConnect> queue;
    int equalFlag = 0;     // 1 while a chain of an equipment face runs
    std::wstring followUp;  // sent once when the queue runs empty
    bool groupOpen = false;  // the chain's undo group is open
    std::wstring allMarker;  // "ALL" once the base selection of KX_ROOT_EQUALITY was answered All
};
EqualSpacingState& EqualSpacing();
// Empty, as at load.
void ResetEqualSpacing();

// The value the duct engine's even connection spaces by, from the text of the duct
// even-connection dialog: "均等" and (for other customers) the empty text 0, "1:2:1" and
// negative numbers -1, the empty text -1 for the customer オルムンド, else the number.
double DuctEqualSpacingValue(const std::wstring& text, bool ormund);

}  // namespace tarvo::equipment::tools
