// The run cut to the stretch between two picked parts.
#include "tarvo/routeedit/rework/route_size_change_stretch.h"

#include <algorithm>
#include <utility>

namespace tarvo::routeedit {

// Cuts a run to the span between two picked parts and moves the rest to the unchanged neighbours.
// Both lists are built aside and stored last, so a failed search leaves them as they were.
bool CutRunToStretch(const host::ObjectIdList& run, host::ObjectId first, host::ObjectId second,
                     host::ObjectIdList& main, host::ObjectIdList& sub)
{
    const auto from = std::find(run.begin(), run.end(), first);
    const auto to = std::find(run.begin(), run.end(), second);
    if (from == run.end() || to == run.end())
        return false;
    // The picks may come in either order: in A B C D E, picking D then B gives B C D, and A and E
    // join sub.
    const auto [begin, end] = std::minmax(from, to);
    host::ObjectIdList stretch(begin, end + 1);
    host::ObjectIdList others = sub;
    for (auto it = run.begin(); it != run.end(); ++it) {
        const bool inside = it >= begin && it <= end;
        if (!inside && std::find(others.begin(), others.end(), *it) == others.end())
            others.push_back(*it);
    }
    // sub may already have held parts of the stretch; no part may stand in both lists.
    std::erase_if(others, [&](host::ObjectId id) {
        return std::find(stretch.begin(), stretch.end(), id) != stretch.end();
    });
    main = std::move(stretch);
    sub = std::move(others);
    return true;
}

}  // namespace tarvo::routeedit
