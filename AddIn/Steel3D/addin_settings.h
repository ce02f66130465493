// CAddinSettings: how a steel plug-in finds the main settings file (through the main plug-in's
// export, looked up by name), the system folder and any key of the main settings file.
#pragma once

#include <string>

class CAddinSettings {
public:
    // The main settings file's full path as Tarvo.arx's KXAddinGetIniFile gives it (a copy);
    // "0" when that module is not loaded or lacks the export.
    std::wstring GetIniFile() const;
    // Key "ｼｽﾃﾑ" of section "環境設定" of the main settings file; empty when missing.
    std::wstring GetSystemFolder() const;
    // The key of the main settings file; empty when missing.
    std::wstring GetEnv(const std::wstring& section, const std::wstring& key) const;
};
