// The settings 3DBlockMake.arx reads: keys of the main settings file, the shared settings file
// KxConfig.ini of the system folder (worked out on first use and again while it is still empty)
// and the main plug-in's options.
#pragma once

#include <optional>
#include <string>

namespace block3d {

// The key of the section of the main settings file (both given by their text ids); nullopt when
// the file, the section or the key is missing.
std::optional<std::wstring> SettingIn(unsigned sectionTextId, unsigned keyTextId);

// The key of section 環境設定 of the main settings file; nullopt when the file, the section or
// the key is missing.
std::optional<std::wstring> MainSetting(unsigned keyTextId);

// The standard-parts folder (key 標準部品 of 環境設定); nullopt when it is not set.
std::optional<std::wstring> PartsFolder();

// The system folder (key ｼｽﾃﾑ of 環境設定); empty when it is not set.
std::wstring SystemFolder();

// "<system folder>\KxConfig.ini", kept once known. While the system folder is empty each call
// shows "システムパスが取得出来ません。..." in an OK box and answers empty.
std::wstring SharedSettingsFile();

// The text after the last "\" of a path (all of it without one).
std::wstring LastPathPart(const std::wstring& path);

// The main plug-in's option through KXAddinGetConfigData; empty without Tarvo.arx or the export.
std::wstring MainOption(const wchar_t* section, const wchar_t* key);

}  // namespace block3d
