// The stage dialog's 手摺作図 flow: the handrail dialog, then, once the stage dialog has closed,
// the deck selection, the opening side and the handrails; a failed run shows the handrail dialog
// again.
#pragma once

namespace deck {

// The handrail dialog shown modally with this module's resources; its result.
int RunHandrailDialog();

// After the handrail dialog was accepted: select decks, pick the opening side and draw.
void RunHandrailFlow();

}  // namespace deck
