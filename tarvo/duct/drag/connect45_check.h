// The checks of the 45-degree drop of a committed duct route piece onto an equipment port: what
// is read from the piece and the equipment, and the refusals printed on the command line.
#pragma once

#include "tarvo/duct/drag/connect45_plan.h"

#include "host/db/ids.h"

#include <optional>

namespace tarvo::duct {

// Reads the piece (its length between its first two connection points, direction, bottom height
// S401, shape and size) and the port height of the equipment nearest to port (for a rectangular
// piece lowered by half its S122, a bottom height like the piece's), and plans the drop. The
// piece's height becomes the engine's last route height (whole), even when the drop is refused;
// each refusal reason is printed. nullopt, with nothing changed, when the piece is no straight
// route piece.
std::optional<Connect45Plan> CheckConnect45(host::ObjectId piece, host::ObjectId equipment,
                                            const host::Point3d& port);

}  // namespace tarvo::duct
