// The automatic notes a redrawn route piece lacks, placed again after a lump size or kind change
// left them out. Main thread only.
#pragma once

#include "host/db/ids.h"

// Places the automatic notes of the part for each kind whose automatic note is switched on and
// whose flag is 0 (a null flag counts as 0): pipe size and height (a pipe height reference flag
// counts with the height), duct size, height and use; the switches come back afterwards. A pipe
// (route kind 1) is noted by the pipe note writer, a single-line duct (route kind 2) by the duct
// size text; nothing for other parts or a part without two connection points.
void AddMissingNotes(host::ObjectId part, const int* pipeSize, const int* pipeHeight,
                     const int* pipeReference, const int* ductSize, const int* ductHeight,
                     const int* ductUse);
