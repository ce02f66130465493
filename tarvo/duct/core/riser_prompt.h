// The riser connection prompt that the duct drag prints while a route starts from a riser or
// incline symbol. Main thread only.
#pragma once

namespace tarvo::duct {
struct DuctPaletteModel;
}  // namespace tarvo::duct

// While the route-join flag is set: prints the prompt of mode (round palette, rectangular with the
// drag-mode flag, rectangular without it: 3, 4 or 5 modes) on every call; other modes print
// nothing. Otherwise only when the palette's riser-connection counter changed since it was last
// shown: the placement prompt, then the prompt of the counter taken modulo the mode count; the
// counter is remembered as shown.
void DuctCore_PrintRiserConnectPrompt(tarvo::duct::DuctPaletteModel& palette, int mode,
                                      int rectangular, int dragMode);

namespace tarvo::duct {

// The same prompt by its parts, for either engine: joined is the route-join flag, counter the
// palette's choice counter and shown the counter last shown.
void PrintRiserPrompt(bool joined, int mode, int rectangular, int dragMode, int counter,
                      int& shown);

}  // namespace tarvo::duct
