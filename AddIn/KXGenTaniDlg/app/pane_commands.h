// The commands that live with the pane and its bar: KX_CAL_GENTANI_AREAPARTS opens the pane,
// KX_CAL_GENTANI_INIT fills the bar's combo boxes, KX_CAL_GENTANI_HEYA takes a room name from the
// drawing.
#pragma once

#include "host/base/status.h"

#include <string>

namespace gentani {

void OpenPartsPane();
void InitBar();
void TakeRoomName();

// The room-name pick of the rooms (PickRoomName, rooms/room_gathering.h) under the name the bar's
// command uses.
host::Status PickRoomNameText(std::wstring& text);

}  // namespace gentani
