// The clear commands: what the checks and sleeve commands drew, taken from the user's selection
// or, when it is empty, from the whole drawing, erased after one question.
#pragma once

namespace kxta {

// Interference marks (any entity on "_KX_INTERFERENCE"); the erasing stops at the first entity
// that cannot be opened, those before it staying erased. Always true.
bool KxTa_ClearInterference();
// Sleeves and sleeve tags (block references on "_KX_Sleeve" or "_KX_SleeveTag").
bool KxTa_ClearSleevesAndTags();
// Beam-through ranges and their level texts (block references on "_KX_梁有効範囲" or
// "_KX_BEAM_THROUGH").
bool KxTa_ClearBeamThrough();
// The spacing check's arrow marks (block references on "_KX_SLEEVECHECK").
// Each of these three is true when something was erased; entities that cannot be opened for
// writing (on a locked layer) are passed over.
bool KxTa_ClearArrows();

}  // namespace kxta
