// KX_INIT: the start-up work after a set-up that found no frame, and the first drawing's (window
// tiling, the launcher's loader list, the double-click module, the customisation loader, the
// local command names). Main thread only.
#pragma once

namespace host {
class Document;
}

namespace tarvo {

// The body of KX_INIT in the current document; the menu palette runs it on its message 0x1400.
void RunKxInit();
// The rest of KX_INIT, run when SYSWINDOWS ends normally, or at once when nothing is tiled.
void FinishFirstDrawing();
// Gives the commands of the menu file their local names (field 4) in group "TARVO".
void ApplyMenuCommandNames();
// The document-activation continuation of a section drawing just made: back to the plan.
void ReturnToPlanDrawing(host::Document* activated);

// The message that has the menu palette run KX_INIT, or with wParam 1 activate the document in
// lParam.
inline constexpr unsigned kRunKxInitMessage = 0x1400;

}  // namespace tarvo
