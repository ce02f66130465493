// KX_LUMP_MOVE: program parts moved together with their routes. Main thread only.
#pragma once

namespace tarvo::equipment {

// The command handler: works on the current document.
void RunLumpMoveCommand();

}  // namespace tarvo::equipment
