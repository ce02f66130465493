// The main plug-in's exports the spec editor uses, bound by module file name "Tarvo.arx" and
// export name as an add-in binds them; the plug-in includes no header of the main plug-in.
#pragma once

#include <string>

namespace kxspec {

inline constexpr wchar_t kMainModule[] = L"Tarvo.arx";

// At load: the main plug-in's handle and, through KXAddinGetIniFile, a copy of the main
// settings file's name into the plug-in's state; both stay empty when the module or the export
// is missing.
void BindMainPlugin();
// IsAnnoInfoPipeSiDraw of the main plug-in; 0 when it cannot be found.
int BSizeSwitch();

}  // namespace kxspec
