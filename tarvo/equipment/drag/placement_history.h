// What a placement leaves on the recent-parts bar: the chosen part, with the scale and height it
// was placed with, so that its button places it again the same way.
#pragma once

namespace tarvo::equipment {

// Adds the chosen part (its drawing and description) to the history bar when the bar exists and
// the part has both; its description takes the scale and the height (mm) of this placement.
void AddPlacementToHistory(double scale, double heightMm);

}  // namespace tarvo::equipment
