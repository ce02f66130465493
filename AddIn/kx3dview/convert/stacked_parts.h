// The parts of a 3D conversion that lie exactly on identical parts many times over, as a drawing
// pasted over itself again and again leaves them. Every copy of such a stack is linked to every
// copy of its neighbours, and every copy of a pipe crosses every copy of the duct it crosses, so
// the conversion and its interference check grew with the square of the stack's depth.
#pragma once

#include "host/base/text.h"
#include "host/db/fwd.h"

namespace kx3d {

// Takes out of the handles the parts past the first few copies of each stack (the route
// grouping's rule, kxcomn/data/route/stacked_copies.h), keeping the order of the rest, and says
// once, naming the drawing, that they were left out. A handle that names no object is kept.
void LeaveOutStackedCopies(const host::Database& db, host::StringList& handles);

}  // namespace kx3d
