// KX_CEQ of group KXCEQ, the add-in's one command, and the main plug-in's part of the load: the
// menu record it is offered and the settings file's name.
#pragma once

namespace kxceq {

inline constexpr wchar_t kCommandGroup[] = L"KXCEQ";
inline constexpr wchar_t kCommandName[] = L"KX_CEQ";

// The command: focuses the exchange dialog when its window is up; otherwise makes a new one with
// the host's main frame as parent from template 201 (nothing shown when that fails) and shows it.
void ShowCeqDialog();

bool RegisterCeqCommand();
void UnregisterCeqCommand();

// With Tarvo.arx loaded: offers it the menu record ("CEQ機能", group "管理") and copies its
// settings file's name. Without it, or without either export, that step is left out silently.
void BindMainPlugIn();

}  // namespace kxceq
