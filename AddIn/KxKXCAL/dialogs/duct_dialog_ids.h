// Resource and control ids of the duct calculator's three dialogs, and the states its chain
// carries from one dialog to the next command (commands/duct_calculator_chain.h).
#pragma once

namespace kxcal {

namespace duct_state {
inline constexpr int kNoWork = -1;      // a new dialog 201, 風量設定, or dialog 202's close box
inline constexpr int kEnd = 0;          // ｷｬﾝｾﾙ or the close box of dialog 201
inline constexpr int kSetAirflow = 1;   // 設定 of dialog 202: give the air volume to equipment
inline constexpr int kPickAirflow = 2;  // 設定確認 of dialog 202: read it from a picked object
inline constexpr int kRun = 3;          // 実行 of dialog 201, once its values are valid
inline constexpr int kCheck = 4;        // 確認 of dialog 201: check picked ducts
inline constexpr int kBack = 6;         // 戻る of dialog 202
inline constexpr int kErase = 7;        // 表示削除 of dialog 201
inline constexpr int kConfirm = 8;      // 注記確定 of dialog 201
inline constexpr int kErased = 12;      // after 表示削除: dialog 201 again
}  // namespace duct_state

namespace duct_ids {
// Dialog 201 "ダクト".
inline constexpr int kSizingResource = 201;
inline constexpr int kUnitLoss = 207;
inline constexpr int kVelocity = 208;
inline constexpr int kHeightLimit = 210;
inline constexpr int kAirflowSetting = 503;  // 風量設定
inline constexpr int kRun = 1;               // 実行, the OK id
inline constexpr int kCheck = 504;           // 確認
inline constexpr int kErase = 256;           // 表示削除
inline constexpr int kShowCheck = 257;       // 設定確認
inline constexpr int kConfirm = 258;         // 注記確定
// Dialog 202 "ダクトサイズ計算".
inline constexpr int kAirflowResource = 202;
inline constexpr int kAirflow = 212;
inline constexpr int kSet = 1;            // 設定, the OK id
inline constexpr int kPickAirflow = 504;  // 設定確認
inline constexpr int kBack = 505;         // 戻る
// Dialog 203 "ダクト属性".
inline constexpr int kCheckResource = 203;
inline constexpr int kCheckAirflow = 214;
inline constexpr int kCheckVelocity = 217;
inline constexpr int kCheckUnitLoss = 218;
inline constexpr int kCheckPressureLoss = 219;
inline constexpr int kCheckTextHeight = 220;
inline constexpr int kCheckTextWidth = 222;
}  // namespace duct_ids

}  // namespace kxcal
