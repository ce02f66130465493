// The general build's record commands: KXMW_SETATT writes the exchange list's wires onto the
// picked run, KXMW_GETATT reads a picked piece's wires back into it, KXMW_NOTE prepares a note and
// KXMW_WIRELOCATE places it on a picked piece. Each repeats through the command queue as the
// trunk-list window expects. Main thread only.
#pragma once

#include "host/base/text.h"
#include "host/db/ids.h"

#include <optional>
#include <string>

namespace wirebundle::general {

void KxmwSetAtt();
void KxmwGetAtt();
void KxmwNote();
void KxmwWireLocate();

// The exchange list as wire texts "t!s!p!w!l" read from the piece (the first wire, then every
// further one); false, the list emptied, when the piece carries none.
bool ReadWireRecords(host::ObjectId piece, host::StringList& exchange);
// Writes the exchange list's item-form wires onto every piece, in order.
void WriteWireRecords(const host::ObjectIdList& pieces, const host::StringList& exchange);
// The note's line of one wire text by the note mode: mode 1 the size, 2 the trunk number, 3
// "(trunk) size"; none when the text lacks the "!" the mode needs.
std::optional<std::wstring> NoteLineOf(const std::wstring& wireText, int noteMode);

}  // namespace wirebundle::general
