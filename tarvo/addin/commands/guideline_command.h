// KX_KIKI_GUIDELINE: construction lines ("作図線") parallel to a picked reference line, one after
// another at typed or shown distances, in a pass for a first and one for a second reference;
// and the erasing of every construction line of the drawing. Main thread only.
#pragma once

void AddInCmd_KikiGuideline();

namespace tarvo::addin {

// Erases every line on the construction-line layer; true when none was found.
bool DeleteAllGuidelines();

}  // namespace tarvo::addin
