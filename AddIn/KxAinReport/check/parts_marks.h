// The parts check marks: a coloured copy ("TEMP-n") of every program part over it on the check
// layer _KX_REPORTCHECK, so that the user sees what the take-off will count, and their removal.
// The parts-check dialog and the group of the information-check dialog run the same steps with
// the differences held in PartsMarkOptions.
#pragma once

#include "host/db/ids.h"

#include <string>

namespace kxreport {

struct PartsMarkOptions {
    int colour = 10;                  // the marks' colour index
    bool respectLockedLayers = false; // test each entity's layer, report a locked one once
    bool takePartLinetype = false;    // the mark takes the part's linetype and line weight
};

// A program part: KX_LINK or KX_ATTR data and a part name that is neither empty nor an area's.
bool IsProgramPart(host::ObjectId entity);

// Marks the parts of the pick-first set (through the parts filter), else of the whole drawing,
// after removing the old marks. The number of marks made.
int MarkParts(const PartsMarkOptions& options);

// Erases the marks (references on the check layer whose part name begins "TEMP") of the
// pick-first set, else of the whole drawing. With ask, string 153 is asked first (anything but
// yes keeps them) and the progress meter shows string 152. The number erased.
int RemovePartsMarks(bool ask, bool respectLockedLayers);

// Gives the mark and the entities of its definition the colour (unless -1) and the layer
// (unless empty), leaving the exempt layers' entities as they are and the colour-only layers'
// entities on their layer.
void ColourMark(host::ObjectId mark, int colour, const std::wstring& layer);

}  // namespace kxreport
