// The linked section drawing a palette asks for, and the start-up's registration of a plan
// document. A section drawing being made is told by the section controller's pending request
// (CSecCtrl::PendingFlag): the palettes set it here, the new drawing's start-up takes it.
#pragma once

#include <string>

namespace host {
class Document;
class WindowHandle;
}

namespace tarvo {

// Registers the document as a plan document, without sections, with the section controller
// (CSecCtrl::AddSectionDocument); a section drawing of a plan and a null document are left alone.
void AddSectionDocument(host::Document* doc);

// Whether the section template is there: Kxce.dwt of the system folder, or the DXF of its name
// the host opens in its place.
bool LinkedSectionTemplateExists();

// The plan's new section drawing, made from the section template (Kxce.dwt of the system folder,
// or the DXF of its name the host opens in its place): the controller holds the plan's request
// (route kind, command) until the drawing's set-up takes it, the palette keeps the focus, the
// drawing is sent its set-up command and recorded as the plan's section with the palette's
// direction code and spacing. Null, with no request left pending, when the template is missing
// or the drawing cannot be made.
host::Document* MakeLinkedSectionDrawing(host::Document& plan, int kind,
                                         const std::wstring& command, const std::wstring& direction,
                                         double spacing, const host::WindowHandle& palette);

}  // namespace tarvo
