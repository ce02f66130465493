// Where the interference add-in keeps its settings and tables, and the INI reads and writes of
// its settings file. The system and standard-parts folders come from the main plug-in's settings
// (KXAddinGetConfigData); without them no path below them is formed: reads find nothing and
// nothing is written (no file lands at the drive root). Nothing is cached: every call asks anew.
#pragma once

#include <string>
#include <string_view>

namespace kxta {

// Key "ｼｽﾃﾑ" of section "環境設定"; empty when the main plug-in or its export is missing.
std::wstring GetSystemFolder();
// Key "標準部品" of section "環境設定"; empty as GetSystemFolder.
std::wstring GetStandardPartsFolder();
// The folder the section "チェック" reader and the material tables fall back on: the host's
// own system folder.
std::wstring DefaultSystemFolder();

// system folder + "\干渉チェック" + "\" + name, with no test for a trailing separator; empty
// when the system folder is empty.
std::wstring AddInFilePath(std::wstring_view systemFolder, std::wstring_view name);
// The add-in's settings file "干渉チェック.ini" below the main settings' system folder; empty
// without one.
std::wstring TaSettingsPath();

// The value of key in section of the file, whole; empty when the file (or its path), the
// section or the key is missing.
std::wstring ReadIniValue(std::wstring_view section, std::wstring_view key,
                          std::wstring_view path);
// Sets the key; false for an empty path or a failed write.
bool WriteIniValue(std::wstring_view section, std::wstring_view key, std::wstring_view value,
                   std::wstring_view path);
// A key of "干渉チェック.ini" of the system folder, else of the default folder: true with a
// non-empty value; false otherwise.
bool ReadCheckSetting(std::wstring_view section, std::wstring_view key, std::wstring& value);
// A real setting of section "チェック": its value, or fallback when the setting is not given or
// is no finite number, which is said once with the settings file and key.
double CheckSettingOr(std::wstring_view key, double fallback);

}  // namespace kxta
