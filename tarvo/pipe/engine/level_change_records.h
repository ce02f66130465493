// The record step's heights for level-change and slope parts (part kinds 5, 6, 7, 10 and 11):
// a lone level-change symbol before them gets its height and its rise or drop, a riser tee
// ("RBSTU") its partner copy, and the new part the height of the part it follows. Main thread
// only.
#pragma once

#include "host/db/ids.h"

#include <string>

class CPipeView;
struct CommittedPart;

namespace tarvo::pipe {

// The height text, offset and length text the new part's records take.
struct LevelChangeHeights {
    std::wstring height;
    double offset = 0.0;
    std::wstring length;
};

// Whether the part kind is one of the level-change and slope kinds.
bool IsLevelChangeKind(int kind);

// Works the heights out for the new part of a level-change or slope kind, writing the lone
// level-change symbol before it (and making its "RBSTU" partner copy, returned in partner).
// heights comes in with the commit's height, offset and length texts.
void ApplyLevelChangeHeights(const CommittedPart& part, int kind, const host::ObjectIdList& placed,
                             CPipeView& palette, LevelChangeHeights& heights,
                             host::ObjectId* partner);

}  // namespace tarvo::pipe
