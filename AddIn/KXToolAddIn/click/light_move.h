// The light move, offered while neither switch of the status-bar tool is on and the option
// LIGHT_MOVE begins "ON": a press held on a program block for the threshold (400 ms, or the
// option's second comma-separated field) opens the route-edit hub for it, unless a command has
// started since the press. Without ":LBUTTONUP" in the option it opens at the first message that
// sees the time reached while the press lasts (this host delivers none during a press, so that is
// the release) and clears the pick-first set; with it, only at a release after the threshold,
// leaving the pick-first set. A message off the block ends the press.
#pragma once

#include "host/ui/message.h"

#include <string>

namespace kxtool {

// Never takes the message.
void RunLightMove(const host::Message& message, const std::wstring& settingsFile);

}  // namespace kxtool
