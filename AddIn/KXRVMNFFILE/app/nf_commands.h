// The add-in's two commands and their table: KX_RVM_NFFILE (group "KXRVMNF_File") opens the
// category dialog; KX_MAKEYOSETSU (group "KX_MAKEYOSETSU") draws the weld surfaces of
// penetration holes.
#pragma once

namespace kxrvmnf {

// Adds both commands to the host's command stack; false (none left registered) when one is
// refused.
bool RegisterCommands();
void UnregisterCommands();

// KX_RVM_NFFILE: refuses in a section drawing, else shows the one category dialog.
void NfFileCommand();

}  // namespace kxrvmnf
