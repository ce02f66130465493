// Reading the settings files the way the whole plug-in reads them: the main settings file named by
// the hand-over (a bare name, looked up in the Windows folder) and KxConfig.ini of the system
// folder. Section and key names are the plug-in's texts. Tests on values are case-sensitive text
// tests on the value as read; a missing key reads as empty.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace tarvo {

// The value of key in section of file; nullopt when the file, section or key is missing.
std::optional<std::wstring> ReadKey(std::wstring_view file, std::wstring_view section,
                                    std::wstring_view key);
// The value in the main settings file; empty when missing.
std::wstring ReadSetting(std::wstring_view section, std::wstring_view key);
// The same by the ids of the section and key texts.
std::wstring ReadSetting(unsigned sectionId, unsigned keyId);
// Whether the main settings file has the key (any value, empty included).
bool HasSetting(unsigned sectionId, unsigned keyId);
// [ｵﾌﾟｼｮﾝ] key of the main settings file; empty when missing.
std::wstring ReadOption(std::wstring_view key);
// KxConfig.ini's value of [環境設定] key, else the main settings file's; nullopt when both lack it.
std::optional<std::wstring> ReadEnvironmentValue(unsigned keyId);
// KxConfig.ini in the system folder ("<system folder>\KxConfig.ini"); empty without a system folder.
std::wstring ConfigFile();
// The system folder, [環境設定] ｼｽﾃﾑ of the main settings file; empty when missing.
std::wstring SystemFolder();
// The design manager's table, "<system folder>\DrawManager.csv"; an installation has the design
// manager when it exists.
std::wstring GetDrawManagerCsvPath();
// folder and name joined with one "\" ("%s\%s" when the folder lacks a trailing one).
std::wstring JoinPath(std::wstring_view folder, std::wstring_view name);
// Every field of every row of a "|" table, in reading order; empty when it cannot be read.
std::vector<std::wstring> ReadAllFields(const std::wstring& path);

bool BeginsWith(std::wstring_view value, std::wstring_view prefix);
bool Contains(std::wstring_view value, std::wstring_view part);

}  // namespace tarvo
