// Fills the route drawing's slots that the pipe edit engine owns. Called once at load.
#pragma once

namespace tarvo::pipe {

void InstallPipeEditCalls();

}  // namespace tarvo::pipe
