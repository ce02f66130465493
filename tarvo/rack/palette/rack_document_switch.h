// A running rack route carried between a plan drawing and its linked section drawing: the mouse
// moving over the other drawing presses 平断面切替 (236) when the route can go on there, the
// drawing the palette remembers is activated once the drag has ended, and its activation goes
// on drawing from the continuation target, or places the riser the section drawing asked for.
// Main thread only.
#pragma once

#include "host/ui/message.h"

class CCRackView;
struct dragdata;

namespace host {
class Document;
}

namespace tarvo::rack::palette {

// Drag notification 0x1409: a mouse move over another drawing's window, with automatic
// switching on, is checked by CheckPlanSectionSwitch from the drag's start drawing.
void OnRackDragWindowMessage(CCRackView& palette, const dragdata& drag);

// Posts button 236 when the route drawn so far can go on in the drawing under the cursor: only
// with a continuation target, pieces drawn, the two drawings in different roles and the one
// under the cursor a plan with sections or a section drawing. Into a section drawing the target
// must be a straight, sloped or riser piece (a straight one with two distinct connection points
// lying at 0 or 90 degrees, folded), and a straight last piece must lie along the section's
// direction (0 for A, C and F, 90 for B and D, after the free angle is taken off); into the plan
// the target must be straight and the last piece lie at 0 or 180 degrees. True when posted.
bool CheckPlanSectionSwitch(CCRackView& palette, host::Document* start, host::Document* under);

// The end of KX_MAKE_CRACK: a remembered drawing is activated through the menu palette, whose
// activation message (0x4400) then carries on.
void ActivateRememberedDocument(CCRackView& palette);

// Message 0x4400 (wParam 1: a drawing was activated). With a remembered drawing: KX_MAKE_CRACK
// goes on from the continuation target at its point (sent as one "%lf,%lf" token), or a pending
// vertical placement sends KX_CRACK_STAND in double-line form; Escape first while the drawing is
// busy. The remembered drawing is forgotten in every case.
void OnRackDocumentActivated(CCRackView& palette, host::WParam wParam);

// Button 608 in a section drawing with a plan: the drag ends, the plan is activated and the
// vertical placement follows there. False (nothing done) anywhere else.
bool HandOverStandToPlan(CCRackView& palette);

}  // namespace tarvo::rack::palette
