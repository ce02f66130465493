// The routines of the engines and of the shell that the shared routines below them call through
// registries: installed while the plug-in loads and again after every reset of its process state.
#pragma once

namespace tarvo {

void InstallCommonSeams();

}  // namespace tarvo
