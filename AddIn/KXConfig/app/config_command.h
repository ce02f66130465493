// _KX_Config: the settings dialog the options allow, and the start-up hand-over that runs when
// the add-in loads. Main thread only.
#pragma once

namespace kxconfig {

// The full settings dialog when CONFIGURATION_TOOL is exactly "ON"; else, with Tarvo.arx loaded
// at start-up and PLUSMINUS exactly "ON", the height-sign dialog; else nothing.
void KxConfig_Command();

// The frame's load step: the settings handed over (it never refuses the load).
bool HandOverAtLoadStep(void* appId);
// The frame's unload step.
void ForgetAtUnload();

}  // namespace kxconfig
