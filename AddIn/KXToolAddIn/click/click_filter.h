// Single-click editing behind the add-in's message filter, while the status-bar tool's click-mode
// box is checked: a left click on a program block in the drawing view starts the palette and
// route command its route kind and attributes choose (click_choice.h, click_dispatch.h). With the
// option SPA_EDIT "ON" only the release dispatches: a press held 250 ms or longer opens the
// route-edit hub instead, a shorter one clears the pick-first set and dispatches as a click. The
// option is read at every click, so an edit of the settings file applies at once. With Alt held
// the click edits the block's annotation or opens the route-edit hub (DispatchAltClick); a click
// on a route's size or height text, or with Ctrl or Shift, opens the quick edit first.
#pragma once

#include "host/ui/message.h"

#include <string>

namespace kxtool {

// True when the click started an edit and is taken from the host.
bool FilterClick(const host::Message& message, const std::wstring& settingsFile);

}  // namespace kxtool
