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

// Asks for a text (TEXT or MTEXT, also inside blocks) until one is picked or the pick is
// cancelled: Normal with its text, Cancel otherwise.
host::Status PickRoomNameText(std::wstring& text);

}  // namespace gentani
