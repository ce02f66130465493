// The bodies of the project add-in's commands and its load step: the menu entry offered to the
// main plug-in, and the frame dialog's return after the project dialog.
#pragma once

namespace kxproject {

// KX_SETPROJECT: switches to the language module for its run and changes nothing.
void SetProject_Command();

// Sends the main plug-in's frame dialog command KX_MAIN_MWAKU, cancelling a running command
// first, without activating the drawing, also for an inactive one.
void SendFrameDialog();

// Offers the menu entry (text 101, KX_SETPROJECT, 7779) in group text 102 to the main plug-in
// when it exports KXAddinAddMenu; always true (a missing export skips the entry).
bool AddMenuAtLoad(void* appId);

}  // namespace kxproject
