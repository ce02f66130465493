// kx_Pid: reads the P&ID definitions, offers to read the workbook read last again, and shows the
// P&ID palette.
#pragma once

namespace kxpid {

void PidPalette_Command();
// The add-in's unload: the palette destroyed before the module goes, the state forgotten.
void UnloadPid();

}  // namespace kxpid
