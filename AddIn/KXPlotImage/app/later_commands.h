// Stand-ins for the commands whose bodies come with the legend placement palette and the wiring
// information check. Each prints one note
// naming what it stands for (StandInNote) and changes nothing.
#pragma once

#include <string>

namespace kxplot {

void DrawLegendCommand();       // KX_DRAWHANREI: owner, the legend placement palette
void ConfirmWireInfoCommand();  // KX_CONFWIREINFO: owner, the wiring information check

// The note a stand-in prints for the command (global name); empty for a command that has its
// own body.
std::wstring StandInNote(const std::wstring& globalName);

}  // namespace kxplot
