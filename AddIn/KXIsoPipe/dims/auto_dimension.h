// KX_ISO_AUTO_DIM: every straight pipe and vertical-pipe symbol of an isometric drawing, and the
// parts whose drawing name the settings list, dimensioned in one pass; the chosen objects, the
// pre-selection, or the whole drawing's isometric pieces.
#pragma once

#include "host/base/text.h"
#include "host/db/ids.h"

namespace kxisopipe {

struct IsoDimSettings;

// The model-space entities of isometric drawings (attribute $ISO "1"), made the document's
// pick-first set when there are any.
host::ObjectIdList SelectIsoPieces();

// Whether the pass dimensions the entity: its KX_LINK kind missing, 0 or 1, and its part name a
// straight pipe or vertical-pipe symbol, or a part whose SDNM begins with a line of the list.
bool TakesAutoDimension(host::ObjectId id, const host::StringList& partList);

// The lines of section 経路部品寸法 of KXISO.ini; empty without the file or the section.
host::StringList AutoDimPartList();

// The dimension settings of the run: read into the palette (the defaults, written unscaled and
// then scaled, when a key is missing), or read as they are without a palette.
IsoDimSettings LoadAutoDimSettings();

void AutoDimensionCommand();

}  // namespace kxisopipe
