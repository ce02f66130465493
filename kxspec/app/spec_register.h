// KxSpecRegister's work: the folders from the main settings file, the start of the registration
// (size list, material list, table pairs), the name check and the result messages.
#pragma once

#include "kxspec/tables/spec_state.h"

#include "host/ui/window_handle.h"

#include <string>
#include <utility>
#include <vector>

namespace kxspec {

inline constexpr int kRegistered = 1;
inline constexpr int kCancelled = 2;
inline constexpr int kMaxTables = 10;  // the dialog's grid slots

// Steps 1 to 4: the folders from the settings file's section "環境設定". 0 when all were found,
// else the result (-1, -2, -3) after its warning box.
int ReadSpecFolders(const std::wstring& settingsFile, SpecFolders& folders);

// The dialog's start checks: FromTo.csv and Material.csv into the shared lists, the B-size
// switch, the table pairs of the information folder. 0, or -1 (no sizes), -2 (no materials),
// -3 (no usable pairs, or more than kMaxTables tables).
int StartRegistration(SpecState& state, std::vector<std::pair<std::wstring, std::wstring>>& tables);

// 0 empty, -1 a forbidden character, -2 the file exists in the spec folder, 1 usable.
int CheckSpecName(const std::wstring& name, const std::wstring& specFolder);

// The box shown for a dialog result -1 to -4 (nothing for other results).
void ShowRegistrationResult(host::WindowHandle parent, int result);

// The whole call: folders, the dialog, the result message.
int RunRegistration(int mode, const std::wstring& specName, host::WindowHandle parent);

}  // namespace kxspec
