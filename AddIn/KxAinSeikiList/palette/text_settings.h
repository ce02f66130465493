// The text height H and width factor R of the air-outlet tables, kept in section "制気口ﾘｽﾄ" of
// KxConfig.ini in the system folder the main settings file names.
#pragma once

#include <string>

namespace seikilist {

struct TextSettings {
    double height;
    double widthFactor;
};

// KxConfig.ini beside the system folder ([環境設定] ｼｽﾃﾑ of the main settings file); empty without
// the main settings file or that key.
std::wstring SettingsFileOf(const std::wstring& mainSettingsFile);

// The stored H and R; a missing file or key, and a value of 0 or less, give 1.5 and 0.8.
TextSettings ReadTextSettings(const std::wstring& settingsFile);

// Writes both keys as "%f" without its trailing zeros (1.5, 2.0); false when a key could not be
// written (no file name included).
bool WriteTextSettings(const std::wstring& settingsFile, const TextSettings& settings);

// "%f" of value without trailing zeros, one digit after the point kept: 1.500000 gives "1.5",
// 2.000000 gives "2.0".
std::wstring TrimmedNumberText(double value);

}  // namespace seikilist
