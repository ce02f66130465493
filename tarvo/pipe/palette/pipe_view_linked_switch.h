// The pipe palette's switch between a plan and its linked section while a route is drawn: the
// plan/section button (236) ends the drag and names the drawing to go on in, and the activation
// of that drawing (message 0x4400) starts the route again there from the linked point.
#pragma once

#include "host/ui/message.h"

class CPipeView;

// 236: only while drawing. The target is the pending linked document, else the document linked
// to the current one; with a linked-drawing object the drag is ended and the target becomes the
// pending document; without one the refusal is shown.
void PipeView_SwitchPlanSection(CPipeView& palette);

// 0x4400 with wParam 1: with a pending document and a linked-drawing object, the route command
// and the linked point are sent for the activated drawing and the drag starts at the object.
// The pending document is cleared in every case. Always 0.
host::LResult PipeView_OnDocumentActivated(CPipeView& palette, host::WParam wParam);
