// The settings the plug-in reads before anything else runs, with the checks that refuse the load.
#pragma once

#include <optional>
#include <string_view>

namespace tarvo {

struct PlugInSettings;

// Reads the load settings into settings from the main settings file already set there: checks
// [環境設定] ｼｽﾃﾑ (178 when missing), deletes the old "Kxce.Log", checks [環境設定] 標準部品 (178)
// and its two attribute-ID tables (179), then fills the hidden-line settings and the wiring
// hidden-line table. Returns the message id of a refusal; nothing read so far is undone.
std::optional<unsigned> ReadLoadSettings(PlugInSettings& settings);

// 隠線幅: the reals before and after the first comma; a value without a comma leaves both 0.
void ParseHideWidths(std::wstring_view value, PlugInSettings& settings);
// 隠線条件 at load: up to three comma-separated integers, scanned like "%d,%d,%d"; entries not
// scanned keep their defaults.
void ParseHideConditions(std::wstring_view value, PlugInSettings& settings);
// 隠線条件, sixth value: the wiring order when the laying-place list cannot decide. Read at load
// so that the value the settings dialog saved survives a restart; a value of fewer than six
// fields gives 0.
void ParseHideWiringFallback(std::wstring_view value, PlugInSettings& settings);
// 隠線条件 after the shell set-up, when hideAction is on: entries 4 and 5 become 0, then take the
// fourth and fifth fields that the value has.
void ReadHideConditionsTail(PlugInSettings& settings);
void ParseHideConditionsTail(std::wstring_view value, PlugInSettings& settings);

}  // namespace tarvo
