// The texts of the system diagnosis by their string ids: the settings section and keys it reads
// and the fault messages it writes. The last three follow the path they are about.
#pragma once

#include <string>

namespace tarvo::diagnosis {

namespace text {
inline constexpr unsigned kEnvironmentSection = 625;  // 環境設定
inline constexpr unsigned kSystemFolderKey = 626;     // ｼｽﾃﾑ
inline constexpr unsigned kCsvNameDiffers = 627;      // のCSVﾌｧｲﾙ名が違います
inline constexpr unsigned kNoCsvFile = 628;           // にCSVﾌｧｲﾙがありません
inline constexpr unsigned kNoViewNumber = 629;        // に視方向がありません
inline constexpr unsigned kCsvCheckKey = 630;         // CSV診断
inline constexpr unsigned kStandardPartsKey = 631;    // 標準部品
inline constexpr unsigned kDuctRoutesFolder = 632;    // %s\経路\ダクト
inline constexpr unsigned kPipeRoutesFolder = 634;    // %s\経路\配管
inline constexpr unsigned kWiringRoutesFolder = 636;  // %s\経路\配線
inline constexpr unsigned kStandardPartsMissing = 637;
inline constexpr unsigned kRoutePartsKey = 638;      // 経路部品
inline constexpr unsigned kEquipmentLayerKey = 639;  // 機器画層
inline constexpr unsigned kEquipmentLayerMissing = 640;
inline constexpr unsigned kDrawingFrameKey = 641;  // 図面枠
inline constexpr unsigned kDrawingFrameMissing = 642;
inline constexpr unsigned kErrorFileKey = 643;  // ｴﾗｰﾌｧｲﾙ
inline constexpr unsigned kErrorFileMissing = 644;
inline constexpr unsigned kSeparatorKey = 645;  // 区切り記号
inline constexpr unsigned kSeparatorMissing = 646;
inline constexpr unsigned kDxfCheckKey = 647;  // DXF診断
inline constexpr unsigned kRoutePartsMissing = 648;
}  // namespace text

// The text of id; empty for an id the diagnosis has no text for.
std::wstring DiagnosisText(unsigned id);

}  // namespace tarvo::diagnosis
