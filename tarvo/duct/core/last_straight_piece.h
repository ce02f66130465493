// The last straight route piece of a route, which the duct engine and the flexible-duct engine
// remember between routes (its id, KX_ATTR rows and S120, S121, S122 texts, in the engine
// state). Main thread only.
#pragma once

#include "host/db/fwd.h"

// From the last id backwards, the first one that can be opened and is a straight route piece
// (part kind 1) becomes the last straight piece; ids that cannot be opened and other parts are
// passed over. Without a straight piece the remembered one stays.
void DuctCore_RememberLastStraightPiece(const host::ObjectIdList& routePieces);
