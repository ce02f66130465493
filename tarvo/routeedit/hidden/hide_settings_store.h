// Where the hidden-line settings are kept between runs: KxConfig.ini [環境設定] for the settings
// record, KxConfig.ini [HIDE] for the hidden-line tool's own choices, 配線隠線.csv for the laying
// places. Reading at load is load_settings.h's; this is what the dialogs and commands read and write
// afterwards.
#pragma once

#include "tarvo/common/hide/hide_settings.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace tarvo {

// Keys of KxConfig.ini [HIDE].
inline constexpr std::wstring_view kHideMarkChoice = L"MARK";       // mark type, "0" to "4"
inline constexpr std::wstring_view kHideSelectChoice = L"SELECT1";  // pick in the two-corner area
inline constexpr std::wstring_view kHideSelect3Choice = L"SELECT2"; // pick in the three-point area
inline constexpr std::wstring_view kHideAreaChoice = L"AREA";       // "0" two corners, else three

// The value of a [HIDE] key; nullopt when KxConfig.ini or the key is missing.
std::optional<std::wstring> ReadHideChoice(std::wstring_view key);
// Writes a [HIDE] key; false when KxConfig.ini cannot be written.
bool WriteHideChoice(std::wstring_view key, std::wstring_view value);

// 隠線幅 as written: "%.*g,%.*g" with precision 15 (single-line, double-line width).
std::wstring FormatHideWidths(double singleLine, double doubleLine);
// 隠線条件 as written: "%d,%d,%d,%d,%d,%d" (pipe, duct, wiring, pipe and duct at equal height,
// wiring in one laying place).
std::wstring FormatHideConditions(const HideSettings& settings);
// Writes the record's [環境設定] keys to KxConfig.ini: 自動隠線, 機器 ("ON"/"OFF"), 自動隠線消去,
// 自動隠線線種, 隠線幅 and 隠線条件. False when the file cannot be written.
bool WriteHideSettings(const HideSettings& settings);
// 隠線条件 as the older detail dialog writes it: "%d,%d,%d", followed by ",%d,%d" (pipe and duct
// at equal height) with the extended conditions (hideAction) on.
std::wstring FormatOlderHideConditions(const HideSettings& settings);
// The same keys, 隠線条件 written as conditions.
bool WriteHideSettings(const HideSettings& settings, const std::wstring& conditions);

// Why a laying-place name cannot be kept in 配線隠線.csv ("|" or a line break in it, a leading
// "#", the name "END": the reader would split, skip or stop at it); nullopt when it can.
std::optional<std::wstring> LayingPlaceNameProblem(std::wstring_view name);
// Rewrites 配線隠線.csv in the system folder with names, one a line, through a temporary file in
// the same folder renamed over it, so a failed write leaves the old list whole. Refuses the whole
// list when a name cannot be kept or an empty name is given, and says why; nullopt on success.
std::optional<std::wstring> WriteLayingPlaces(const std::vector<std::wstring>& names);

}  // namespace tarvo
