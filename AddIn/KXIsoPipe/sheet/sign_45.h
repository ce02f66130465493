// KX_ISO_45SIGN: a sign for every 45-degree fitting among the chosen entities, one block of its
// own per sign on the route-size layer, the fitting and its sign naming each other in
// KX_ISO_45SIGN. In the automatic chain every isometric entity is taken without prompts.
#pragma once

#include "host/db/ids.h"

namespace kxisopipe {

bool IsoPipe_Is45Piece(host::ObjectId fitting);
// Nothing for a fitting with fewer than two joints, or a vertical one without its
// KX_ISOMETRIC record.
void IsoPipe_Draw45Sign(host::ObjectId fitting);

void Sign45Command();

}  // namespace kxisopipe
