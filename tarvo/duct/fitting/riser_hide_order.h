// Which of a riser symbol ("RBS-") and the riser symbol after it in a route is drawn hidden under
// the other, as the route drag and the route commit ask for at each accepted point. Main thread
// only.
#pragma once

#include "host/db/ids.h"

#include <string>
#include <vector>

namespace tarvo::duct {

// One hidden-line cut: lower is drawn hidden under upper.
struct HidePair {
    host::ObjectId lower;
    host::ObjectId upper;
    bool operator==(const HidePair&) const = default;
};

struct RiserHidePlan {
    std::vector<HidePair> pairs;  // in order
    // Set when the riser's single-line angle follows the symbol after it first (the route start
    // with an upward slope symbol): riser and follower name the two.
    bool turnRiser = false;
    host::ObjectId riser;
    host::ObjectId follower;
};

// A part of the route as the plan reads it: its detailed part kind and its block name.
struct RiserRoutePart {
    host::ObjectId id;
    int kind = -1;
    std::wstring name;
};

// The plan for the route parts at index i. Continuing: the riser four back
// behind a symbol of kind 10 (i at least 5), else the riser two back (i at least 2); route start:
// the riser first. The follower of kind 51 lies under the riser when the fifth character of its
// name is "U", else the riser lies under it; of kind 52 the riser lies under it; the riser lies
// also under the part after the follower when i is at least 3. Nothing for any other sequence
// (or an index the ids do not reach).
RiserHidePlan PlanRiserHide(bool continuing, int index, const std::vector<RiserRoutePart>& parts);

}  // namespace tarvo::duct

// Applies PlanRiserHide to the route ids: for the turned riser its
// single-line angle becomes the follower's "複線角度:" + 180 (normalised), then each pair is cut
// (KxceComn_HideUnderObject, the upper part covering).
void DuctCore_HideAtRiser(int continuing, int index, const host::ObjectIdList& ids);
