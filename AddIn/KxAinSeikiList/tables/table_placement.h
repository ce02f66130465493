// The placement of an air-outlet table: the table of the current table mode dragged with the
// palette as notification window; a reference on "_KX_制気口リスト" picked during the drag is
// replaced by the new table, which takes its place.
#pragma once

#include "host/ui/message.h"

namespace host {
class Window;
}

namespace seikilist {

// Makes the table of the current table mode and drags it; the busy flag is set meanwhile.
// Nothing when the table cannot be made.
void SeikiList_PlaceTable(host::Window& palette);

// Whether the message is one of the drag's (position, cancel, accept, pick) the palette answers.
bool IsTableDragMessage(const host::Message& m);
// The palette's answer to a drag message.
host::LResult OnTableDragMessage(const host::Message& m);

}  // namespace seikilist
