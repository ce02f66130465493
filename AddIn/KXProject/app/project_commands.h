// The bodies of the project add-in's commands and its load step: the menu entry offered to the
// main plug-in; the main project dialog, and the frame dialog's return after it.
#pragma once

namespace kxproject {

// KX_SETPROJECT: switches to the language module for its run and changes nothing.
void SetProject_Command();

// KX_SETPROJECT_ATT: the main project dialog, modal.
void SetProjectAtt_Command();

// KX_SETPROJECT_MWAKU: the main project dialog, then the frame dialog again (SendFrameDialog),
// however the dialog was closed: the frame dialog ended itself to start this command.
void SetProjectMwaku_Command();

// Sends the main plug-in's frame dialog command KX_MAIN_MWAKU, cancelling a running command
// first, without activating the drawing, also for an inactive one.
void SendFrameDialog();

// Offers the menu entry (text 101, KX_SETPROJECT, 7779) in group text 102 to the main plug-in
// when it exports KXAddinAddMenu; always true (a missing export skips the entry).
bool AddMenuAtLoad(void* appId);

}  // namespace kxproject
