// The placement drag of attribute values: the text alone, or at the end of a leader whose first
// vertex marks the block; keywords switch item names, the text height, the dot size, one line or
// one line per item, and the multileader's head. With the separator setting on, the leader and
// its text become one multileader.
#pragma once

#include "host/db/ids.h"
#include "host/geom/point_vector.h"

#include <string>
#include <vector>

namespace kxtool {

// The placement state; one for the add-in, its address the drag's user data.
struct PlacementState {
    int leaderMode = -1;  // -1 without leader, 1 with leader
    int namesFlag = -1;   // > 0: "title=value"
    double scale = 1.0;
    double textWidth = 0.0;
    std::vector<std::wstring> titles;
    std::vector<std::wstring> values;
    int joinMode = 0;             // < 0: one line joined by the separator
    int singleLinePlacement = 0;  // 1: the result is a multileader
    int headToggle = 1;           // 1 arrow, -1 dot (multileader only)
    host::ObjectId dotBlock;
    std::wstring separator = L",";
    host::ObjectId target;
};
PlacementState& Placement();

// Sets up and runs the drag from base; the entities made are added to model space. Answers
// false when nothing was placed.
bool RunPlacementDrag(const host::Point3d& base);

}  // namespace kxtool
