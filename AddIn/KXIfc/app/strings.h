// The add-in's string table: the Japanese texts built into the module.
#pragma once

#include "host/base/resources.h"

#include <span>
#include <string>

namespace kxifc {

namespace res {
inline constexpr unsigned kSystemFolderKey = 101;   // "ｼｽﾃﾑ"
inline constexpr unsigned kSettingsSection = 102;   // "環境設定"
inline constexpr unsigned kRoutePartsKey = 103;     // "経路部品索引"
inline constexpr unsigned kFittingCodeKey = 104;    // "複線PG:"
inline constexpr unsigned kSinglePlacementKey = 128;  // "単独配置:"
inline constexpr unsigned kConvertingIfc = 105;        // "IFCに変換中....."
inline constexpr unsigned kConvertingEquipment = 106;  // "機器を変換中....."
inline constexpr unsigned kConvertingPipes = 107;      // "配管を変換中....."
inline constexpr unsigned kConvertingDucts = 108;      // "ダクトを変換中....."
inline constexpr unsigned kRectCapPlate = 119;        // "角閉止板"
inline constexpr unsigned kRoundCapPlate = 120;       // "丸閉止板"
inline constexpr unsigned kRectInsectScreen = 121;    // "角防虫金網"
inline constexpr unsigned kRoundInsectScreen = 122;   // "丸防虫金網"
inline constexpr unsigned kRectRouteJoint = 123;      // "角経路接続"
inline constexpr unsigned kRoundRouteJoint = 124;     // "丸経路接続"
inline constexpr unsigned kStandardPartsKey = 109;    // "標準部品"
inline constexpr unsigned kBranchChamberTable = 126;  // the branch chamber's part list
inline constexpr unsigned kSilencerChamberTable = 127;  // the silencer chamber's part list
}  // namespace res

// The add-in's own (Japanese) table, registered with the module when first asked for.
std::span<const host::StringEntry> OwnStrings();

// The text of the id from the language module, else the own table; empty when neither has it.
std::wstring LoadIfcString(unsigned id);

// The value of the key (a string id, e.g. res::kSystemFolderKey) in the main settings file's
// 環境設定 section; empty when unset.
std::wstring IfcSetting(unsigned key);

}  // namespace kxifc
