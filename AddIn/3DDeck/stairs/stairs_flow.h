// The stage dialog's 階段作図 flow: the stairs dialog, then, once the stage dialog has closed,
// the deck selection, the side the stairs rise from and the flights; a failed run shows the
// stairs dialog again.
#pragma once

namespace deck {

// The stairs dialog shown modally with this module's resources; its result.
int RunStairsDialog();

// After the stairs dialog was accepted: select decks, pick the side and build the flights.
void RunStairsFlow();

}  // namespace deck
