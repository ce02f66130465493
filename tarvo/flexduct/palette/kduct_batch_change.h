// KX_KDUCT_CHANGE: the flexible-duct palette's choice (kind, name, code, line styles, type and
// material) given to a drawn round flexible-duct route, its sizes and heights kept. Main thread
// only.
#pragma once

#include "host/db/ids.h"

class CKDuctPaletteWindow;

namespace tarvo::flexduct {

enum class FlexChangeResult {
    Changed,     // the pieces of the picked one's kind and code have the palette's records
    NotRound,    // the pick is no round route piece: the user is asked again
    NoGroup,     // the piece has no route group: nothing changes
    LayerLocked  // a piece to change lies on a locked layer: nothing changes
};

// The flexible-duct parts of the picked piece's route group whose kind and part code (KX_LINK
// fields 1 and 3) are the picked piece's get KX_LINK "2|kind|name|code||1|single linetype|single
// weight|double linetype|double weight|<their own field 10>|" and, route pieces and risers, the
// first record of the palette's part table with their S401, S120, S121, S122, S304, S403, S402 and
// $P01 kept; every changed part gets STYP, SZAI and S458 of the palette, $P0K "1", and its
// display: the current layer, and CONTINUOUS in the duct weight when its field 10 is "1", else the
// current linetype. Every layer is tested before anything changes.
FlexChangeResult ReplaceFlexRoute(host::ObjectId picked, const CKDuctPaletteWindow& palette);

// The command: picks until a round flexible-duct route piece is picked (Escape ends it).
void ChangeFlexRouteCommand();

}  // namespace tarvo::flexduct
