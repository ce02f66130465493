// Reading the main settings file as the launcher does: the text "error" stands for a missing key.
#pragma once

#include <optional>
#include <string>

namespace kxce {

// The value of section/key of the bare settings file, cut to 511 characters; nullopt when the key
// is missing, that is when the value read equals "error" in any case (the default text given to
// the profile reader, also what a missing or unreadable file gives).
std::optional<std::wstring> ReadIniValue(const std::wstring& settingsFile, unsigned sectionId,
                                         unsigned keyId);
// The same with a key given by name (the option keys NOHARDWARE and STARTUP).
std::optional<std::wstring> ReadIniValue(const std::wstring& settingsFile, unsigned sectionId,
                                         const std::wstring& key);

// The program folder: 環境設定/ﾌﾟﾛｸﾞﾗﾑ, else 環境設定/ｼｽﾃﾑ.
std::optional<std::wstring> ReadProgramFolder(const std::wstring& settingsFile);

}  // namespace kxce
