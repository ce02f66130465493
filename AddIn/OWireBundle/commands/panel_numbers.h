// The part numbers of the drawing's panels: the S001 values of its equipment parts, which the
// pattern editor lists first in the rows' panel-name lists. Main thread only.
#pragma once

#include "host/base/text.h"
#include "host/db/fwd.h"

namespace owirebundle {

// Fills numbers with the distinct non-empty S001 values (exact comparison) of the equipment
// parts (route kind 0) of model space among the entities with KX_LINK or KX_ATTR data, in drawing
// order, with the progress meter "部品番号取得中..."; the host's break key stops the scan. The
// count found, or -1 when the drawing has no such entity.
int CollectPanelPartNumbers(host::Database& db, host::StringList& numbers);

}  // namespace owirebundle
