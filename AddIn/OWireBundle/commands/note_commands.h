// The customer build's note and list commands: KX_OWIREBUNDLE_DRAWNOTE prepares the note object
// and starts KX_OWIREBUNDLE_LOCATE, which notes one picked piece with its wires and queues
// itself again until the pick is answered by Enter or Esc; KX_OWIREBUNDLE_LIST drags the list
// table of the editor's current pattern. The document is locked while a note or the table is
// drawn and unlocked on every way out. Main thread only.
#pragma once

class CDrawNote;

namespace owirebundle {

inline constexpr wchar_t kLocateCommand[] = L"KX_OWIREBUNDLE_LOCATE";

void DrawNoteCommand();
void LocateCommand();
void ListCommand();

// The note object of the locate loop; null before KX_OWIREBUNDLE_DRAWNOTE.
CDrawNote* LoopNote();
// Destroys the note object (the module's unload).
void ReleaseNote();

}  // namespace owirebundle
