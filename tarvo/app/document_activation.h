// Keeping the plug-in in step with the drawing that becomes active: drawing scale, project,
// palettes and selection data; handing a running drag over to another document; forgetting a
// closed document's data. The document reactor calls these; main thread only.
#pragma once

#include "tarvo/common/windows/palette_registry.h"

#include <string>

namespace host {
class Document;
}

class CKXDocReactor;

namespace tarvo {

// Called with the activated document after the plug-in's own activation work; none by default.
using DocumentActivationCallback = void (*)(host::Document*);
DocumentActivationCallback& documentActivationCallback();

// The handle text of the active drawing's frame; empty before any frame was found.
std::wstring& CurrentFrameHandle();

// The reactor's notifications.
void DocumentActivated(CKXDocReactor& reactor, host::Document* doc);
void DocumentBecameCurrent(host::Document* doc);
void DocumentToBeDestroyed(host::Document& doc);

// KX_DRAG_DOC: activation enabled again, then the next step of the drag hand-over.
void DragDoc();
// KX_DRAWING_CHECK: runs DrawingCheck.scr of the system folder when it is there.
void DrawingCheck();

}  // namespace tarvo
