// The undo-move-redo protocol of hidden lines around moving parts.
#include "tarvo/routeedit/edit/rebuild/hidden_line_bookkeeping.h"

#include "tarvo/common/hide/auto_hide.h"
#include "tarvo/common/hide/hide_undo.h"

#include <algorithm>

namespace tarvo::routeedit {

// Runs the hidden-line work around a move as three steps that share the caller's related and done
// lists and one static exclusion list. Step 0 gathers the crossing objects, step 1 undoes their
// breaks and step 2 recomputes them, so one move has to pass the same lists through the steps in
// that order.
int HiddenLineBatchCollect = 0;

host::ObjectIdList& HiddenLineExclusions()
{
    static host::ObjectIdList exclusions;
    return exclusions;
}

}  // namespace tarvo::routeedit

namespace {

bool BookkeepingHolds(const host::ObjectIdList& ids, host::ObjectId id)
{
    return std::find(ids.begin(), ids.end(), id) != ids.end();
}

void BookkeepingAddOnce(host::ObjectIdList& ids, host::ObjectId id)
{
    if (!id.IsNull() && !BookkeepingHolds(ids, id))
        ids.push_back(id);
}

}  // namespace

int RedoHiddenLinesAroundPart(int step, host::ObjectId part, host::ObjectIdList& related,
                              host::ObjectIdList& done)
{
    host::ObjectIdList& exclusions = tarvo::routeedit::HiddenLineExclusions();
    switch (step) {
    case 0: {
        // Ids that an earlier step 2 put here would otherwise be withheld from this overlap
        // search.
        if (tarvo::routeedit::HiddenLineBatchCollect != 0)
            exclusions.clear();
        host::ObjectIdList found;
        (void)KxceComn_SelectOverlapping(part, found, &exclusions);
        for (const host::ObjectId id : found)
            if (id != part)
                BookkeepingAddOnce(related, id);
        break;
    }
    case 1:
        for (const host::ObjectId id : related)
            (void)KxceComn_UndoHideKeepingJoints(id);
        break;
    case 2:
        for (const host::ObjectId id : related) {
            // With related A and B and two moved parts, the first call recomputes both; the second
            // finds them in done and recomputes just its own part.
            if (id != part && !BookkeepingHolds(done, id)) {
                (void)KxceComn_AutoHideEntity(id);
                BookkeepingAddOnce(done, id);
            }
            BookkeepingAddOnce(exclusions, id);
        }
        (void)KxceComn_AutoHideEntity(part);
        break;
    default:
        break;
    }
    return 0;
}
