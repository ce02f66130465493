// makeElement: one solid or mesh of a basic element shape, its key and dimensions typed on the
// command line, added as it is to model space of the working drawing (no records), to try the
// element builders.
#pragma once

namespace kx3d {

void MakeElementCommand();

}  // namespace kx3d
