// The main plug-in's exports the add-in uses, each bound by module file name "Tarvo.arx" and
// export name at the call: a missing module or export makes the call nothing. The function types
// are written here, as the add-in interface declares them; the add-in includes no header of the
// main plug-in.
#pragma once

#include <string>

namespace gentani {

inline constexpr wchar_t kMainModule[] = L"Tarvo.arx";

// The main settings file's name through KXAddinGetIniFile, copied; empty when the module or the
// export is missing.
std::wstring QueryMainSettingsFile();
// KXAddinHideDialogView(flags): hides the main plug-in's palettes and bars chosen by the bits
// (-1 all of them); nothing when it is not exported.
void HideMainDialogViews(int flags = -1);

}  // namespace gentani
