// The use, size and height texts inside a flexible-duct part's block carried across its rebuild:
// one part's texts saved at a time, then written back with the part's new sizes and height. The
// texts' capture and write are the duct rework's; the shape rule and the strings are this
// engine's. Main thread only.
#pragma once

#include "host/db/ids.h"

// Empties the save area, then saves the part's texts (a part that is no block reference saves
// none) and the sizes its size text gives, read by the part's shape (S016, else S041, "KAKU").
void KDuctCore_SaveAnnotationTexts(host::ObjectId part);

// Writes the saved texts into the part's block (the rebuilt part, possibly a new id): the size
// text rebuilt (KDuctCore_FormatSizeText) when the part's sizes differ from the saved numbers,
// the height text always (KDuctCore_FormatLevelText with S401 cut to a whole number); a text on a
// slot's layer without a saved text is erased, a saved text without one on its layer is made.
void KDuctCore_RestoreAnnotationTexts(host::ObjectId part);

// Whether the save area holds any of the part's texts.
bool KDuctCore_AnnotationTextsSaved();

namespace tarvo::flexduct {

// Forgets the saved texts; for the process reset.
void ResetAnnotationSave();

}  // namespace tarvo::flexduct
