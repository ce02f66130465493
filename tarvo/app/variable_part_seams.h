// The variable-part dimension dialog registered with the variable-part commands and the
// model-number editor, with the plug-in's answers it asks for; and the nozzle request its OK
// leaves for the nozzle add-in. Installed while the plug-in loads and after every reset of its
// process state. Main thread only.
#pragma once

#include <string>

namespace tarvo {

void InstallVariablePartSeams();

// A placed part's nozzle arrangement waiting for the nozzle add-in.
struct NozzleRequest {
    bool requested = false;
    std::wstring number;  // the equipment number the add-in's dialog starts with
};
NozzleRequest PendingNozzleRequest();
void ClearNozzleRequest();

}  // namespace tarvo
