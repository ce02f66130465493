// What the design manager's search bar needs of the frame that owns it. Kept apart from the bar
// so that the frame's header stays light.
#pragma once

#include "tarvo/ui/designmgr/part_search.h"

#include <string>
#include <vector>

// What the bar needs of the frame that owns it: the search itself, its results and their index,
// and the showing of one result in the tree and parts list.
class FindBarOwner : public tarvo::ui::PartSearchHost {
public:
    ~FindBarOwner() override;
    // Searches for keyword in the bar's mode; the number of results.
    virtual int SearchParts(const std::wstring& keyword) = 0;
    virtual std::vector<std::wstring>& SearchResults() = 0;
    virtual int& ResultIndex() = 0;
    // Selects path in the tree and lists it in the parts list; 0.
    virtual int ShowSearchResult(const std::wstring& path) = 0;
    // The search counts its progress in the result index.
    int& ProgressCount() override { return ResultIndex(); }
};
