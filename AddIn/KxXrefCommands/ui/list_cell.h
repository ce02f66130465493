// The cell of a list (report view) that the message being handled points at: its column is the
// sub-item under the message's cursor position, its row the list's last selected row. The
// layer-set and group edit dialogs use it for in-place edits and ticks.
#pragma once

#include "host/ui/geometry_px.h"

namespace host {
class ListView;
}

namespace kxxref {

// At the last message's cursor position. False only when list is null; row is -1 when no row is
// selected, column -1 when no sub-item lies there.
bool XrefListCellOfMessage(const host::ListView* list, int& row, int& column);
// The same at a point given in screen pixels.
bool XrefListCellAt(const host::ListView* list, host::PointPx screen, int& row, int& column);

}  // namespace kxxref
