// The counts of the preview entities that the duct route commit reads while it walks a drag's
// preview: which fittings and symbols are still to be committed, by their part names. Main thread
// only.
#pragma once

#include <string>
#include <vector>

class CDrag;

namespace tarvo::duct {

// One preview entity as the summary sees it.
struct PreviewEntry {
    std::wstring name;  // part name of a block reference; empty for anything else
    bool enabled = false;
};

struct RouteCommitSummary {
    int reducerState = 0;       // "RBHP": 1 an enabled one, 2 only disabled ones
    bool transition = false;    // an enabled "RBV"
    bool leadingTransition = false;  // an "RBV" before any enabled entity
    int riserCount = 0;         // enabled "RBS" other than "RBSTH" and "RBSTN"
    int throughRiserCount = 0;  // enabled "RBSTH"
    int riserNCount = 0;        // enabled "RBSTN"
    bool riserTee = false;      // an "RBSTU" or "RBSTD"
    bool teeD = false;          // an enabled "RBTD"
    bool teeDSeen = false;      // any "RBTD"
    bool teeH = false;          // an enabled "RBTH"
    int fortyFiveCount = 0;     // enabled "RB45L"
    bool offset = false;        // an enabled "RBMS"
    int reducerRiserCount = 0;  // 1 with the reducer state set and a through riser
};

// The summary of the entries from first on (the ones not yet committed).
RouteCommitSummary SummarisePreview(const std::vector<PreviewEntry>& entries, std::size_t first);

// The drag's preview entities in order.
std::vector<PreviewEntry> PreviewEntries(const CDrag& drag);

}  // namespace tarvo::duct
