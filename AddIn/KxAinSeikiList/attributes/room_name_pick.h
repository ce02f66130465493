// 室名取得: a room name taken from the drawing — a text, an outlet's S966, a text inside an
// external reference or a custom room object — shown in the palette and, when new, appended to
// the room-name file.
#pragma once

#include "host/db/ids.h"

#include <string>

namespace seikilist {

// Whether a module of the custom-object list (the system folder's file named by [環境設定]
// ﾌﾟﾛｷｼ) calls the object a room; that module is kept for its room name. Modules are looked up
// among the loaded ones only.
bool SeikiList_IsCustomRoomObject(host::ObjectId id);

// Asks for picks until one gives a room name: the host status of the pick (5100 with name,
// -5002 cancel, 5000 none, -5001 error and for a room object whose module has no room name).
int SeikiList_PickRoomName(std::wstring& name);

// Appends the name as one line ("\r\n") to the room-name file in the ANSI code page; false, with
// "\nファイルに書き込めません" on the command line, when the file cannot be opened.
bool AppendRoomName(const std::wstring& file, const std::wstring& name);

// KX_AIN_SEIKILIST_GETNAME: the picked room name shown in the palette; a pick that gave nothing
// starts the command again.
void SeikiList_GetRoomName();

}  // namespace seikilist
