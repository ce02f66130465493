// The add-in's settings file "画層.ini" in "Custom\画層" of the system folder (the main
// settings' 環境設定/ｼｽﾃﾑ, asked of Tarvo.arx), its keys, and the default layer-set file beside
// it. A missing key, an empty or unusable path read as empty text; nothing here shows a message.
#pragma once

#include <string>
#include <string_view>

namespace kxxref {

inline constexpr wchar_t kPathSection[] = L"ファイルパス";
inline constexpr wchar_t kOpenPathKey[] = L"OPENPATH";
inline constexpr wchar_t kLayerFilePathKey[] = L"LAYERFILEPATH";
inline constexpr wchar_t kExtractSection[] = L"抽出対象画層";
inline constexpr wchar_t kExtractLayersKey[] = L"画層名";

// The system folder as Tarvo.arx gives it; empty when it or its export is missing.
std::wstring XrefSystemFolder();

// The settings file's full path, created empty (with its folders) when missing; empty when
// there is no system folder or the file cannot be created.
std::wstring XrefSettingsPath();

// The value, cut at 514 characters as the settings buffer is; empty when missing.
std::wstring ReadXrefSetting(std::wstring_view section, std::wstring_view key);
// False when there is no settings path or the write fails.
bool WriteXrefSetting(std::wstring_view section, std::wstring_view key, std::wstring_view value);

// "<system>\Custom\画層\画層表示.csv"; empty without a system folder.
std::wstring DefaultLayerSetFile();

}  // namespace kxxref
