// 未設定確認: air outlets without a room name coloured in the palette's marking colour, their
// colour from before the first marking kept in their record ("$K01") and given back once a room
// name is set.
#pragma once

#include "host/db/ids.h"

namespace seikilist {

// The record item that keeps an outlet's colour from before its first marking.
inline constexpr wchar_t kColourMemoryId[] = L"$K01";

// When S966 is unset: the outlet takes colour index markingColour, and its colour before is
// appended as "$K01|<index>|6|0|99|0|" unless the record has that item already. 0; -1 when the
// outlet or its record cannot be opened.
int SeikiList_MarkUnsetOutlet(host::ObjectId outlet, int markingColour);
// When S966 is set and the record keeps "$K01": the outlet takes that colour back.
void SeikiList_RestoreOutletColor(host::ObjectId outlet);

// KX_AIN_SEIKILIST_ATTCHECK: every air outlet of the pick-first set, else of the drawing, marked
// when it has no room and given its colour back when it has one.
void SeikiList_CheckAttributes();

}  // namespace seikilist
