// Whether a placement places through-holes: a variable part chosen in the parts list from a folder
// whose through-hole placement table has rows. Main thread only.
#pragma once

namespace tarvo::equipment {

// On for the variable-part palette (kind 5) while the chosen part's folder has the table.
bool ThroughHoleMode(int paletteKind);

}  // namespace tarvo::equipment
