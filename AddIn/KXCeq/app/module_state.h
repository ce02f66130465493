// KXCeq.arx's module-wide state: the exchange state every dialog and driver works on, the one
// modeless exchange dialog, and the main settings file's name copied at load. Main thread only;
// ResetModuleState is the one reset (the unload and the tests call it).
#pragma once

#include <memory>
#include <string>

namespace kxceq {

struct ExchangeState;
class CCeqDlg;

struct CeqModuleState {
    CeqModuleState();
    ~CeqModuleState();
    std::unique_ptr<ExchangeState> exchange;
    std::unique_ptr<CCeqDlg> dialog;  // g_pCeqDlg
    std::wstring iniFile;             // g_strIniFile: empty without the main plug-in
};

CeqModuleState& ModuleState();
ExchangeState& ModuleExchangeState();

// Destroys an open exchange dialog, then gives every value its start value.
void ResetModuleState();

}  // namespace kxceq
