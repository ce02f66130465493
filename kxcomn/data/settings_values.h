// Reading the suite's settings files and the custom drawing variables, as C++ for the library's
// own code; the KxComn_ settings exports of settings.h are firewalls over these. Values are cut to
// 511 characters like every profile read of the suite.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace kxcomn {

// The value of key in section of file; none when the read gives the missing marker "error" (in
// any letter case) or the file name is empty.
std::optional<std::wstring> ReadSetting(std::wstring_view file, std::wstring_view section,
                                        std::wstring_view key);
// The same for the main settings file (KXCE_INIFILE).
std::optional<std::wstring> ReadMainSetting(std::wstring_view section, std::wstring_view key);

// The value of key in section of KxConfig.ini; none when missing or without a system folder.
std::optional<std::wstring> ReadConfigValue(std::wstring_view section, std::wstring_view key);
// Key of section "環境設定" of KxConfig.ini with the fallbacks of KxComn_readEnvConfig; none for a
// known key missing in both places (any other key gives its value, even when empty).
std::optional<std::wstring> ReadEnvConfigValue(std::wstring_view key);

// Custom drawing variables of the working drawing, with KxComn_GetCustomVar's and
// KxComn_SetCustomVar's codes: 0 done, -1 not present, a bad name or value, or refused, -2 no
// working drawing. value gets the first character of the stored value (empty when it is).
int ReadCustomVariable(std::wstring_view name, std::wstring& value);
int WriteCustomVariable(std::wstring_view name, std::wstring_view value);

}  // namespace kxcomn
