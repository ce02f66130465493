// Keys of section 環境設定 of the main settings file (the one KXAddinGetIniFile named at load),
// read as ApiComn_GetEnv reads them.
#pragma once

#include <optional>
#include <string>

namespace kxup {

// The value of the key whose name is the add-in's text keyId; nullopt when it is missing.
std::optional<std::wstring> MainSetting(unsigned keyId);

}  // namespace kxup
