// The palette's "削除": construction lines erased by selection, or all of them after a question
// when the selection is empty.
#pragma once

#include "host/db/ids.h"

namespace guideline {

// Erases the lines and infinite lines among ids that are not on a locked layer; how many went.
int EraseUnlockedGuideLines(const host::ObjectIdList& ids);

// The whole interaction, with the construction-line layer unlocked for it and locked again.
void BulkDelete();

}  // namespace guideline
