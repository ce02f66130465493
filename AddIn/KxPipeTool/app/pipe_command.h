// Kx_PipeTool: the start check, the pipe-use dialog and, when the dialog changed the library, the
// pipe palette's reload.
#pragma once

namespace kxpipetool {

void PipeToolCommand();

}  // namespace kxpipetool
