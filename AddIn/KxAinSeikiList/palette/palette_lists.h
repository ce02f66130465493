// The two lists the air-outlet palette offers: the room names of 室名.csv and the uses of the
// first duct division's kinds (their S303 value), which also group the room table.
#pragma once

#include "host/base/text.h"

#include <string>

namespace seikilist {

// The room-name file below a system folder: "<system>\制気口リスト\室名.csv"; empty for an empty
// folder.
std::wstring RoomNameFileOf(const std::wstring& systemFolder);

// The first field of each line of the room-name file ("|"-separated), in file order; empty when
// the file is missing or holds no line.
host::StringList ReadRoomNames(const std::wstring& roomNameFile);

// The use of one kind table: the field after its first field "S303" (any case), trimmed; empty
// when there is none or the table cannot be read.
std::wstring UseOfKindTable(const std::wstring& tablePath);

// The uses of the kinds of the first duct division below the standard-parts folder, one per
// kind in the folder's order, empty ones included; empty without a division.
void SeikiList_LoadUseList(host::StringList& uses);

}  // namespace seikilist
