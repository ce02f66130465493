// The routines of the engines and of the shell that the shared routines below them call through
// registries: installed while the plug-in loads and again after every reset of its process state.
#pragma once

namespace tarvo {

void InstallCommonSeams();

// Registers the pipe joints' flange and gasket tables as the flange look-up of the equipment
// placement. Called once at load.
void InstallFlangeLookUp();

}  // namespace tarvo
