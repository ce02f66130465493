// Quick find's scan of model space: every object of the sample's class that is not excluded and
// not on a locked layer and passes all the conditions, and with a wire-count condition met by a
// wiring piece the wiring runs that hang on it as well.
#pragma once

#include "AddIn/KXToolAddIn/quickfind/find_conditions.h"

#include "host/db/ids.h"

#include <vector>

namespace host {
class Database;
}

namespace kxtool {

// The objects found, in model-space order, each once; the runs of a matched wiring piece follow
// it (KxComn_GetWireRoots), all of them unless a wire-count text was compared, else those whose
// wire-count text is empty or that text. The status bar's meter runs over the scan; the break
// key ends it with what was found so far. Nothing for a sample that cannot be opened.
host::ObjectIdList FindByConditions(host::Database& db, host::ObjectId sample,
                                    const std::vector<FindCondition>& conditions,
                                    const host::ObjectIdList& excluded);

}  // namespace kxtool
