// The depth-study dialog's template "桝深さ検討ツール" and its control ids.
#pragma once

#include "host/ui/dialog_template.h"

namespace kxmlevel::mlevel_ids {
inline constexpr int kResource = 102;
inline constexpr int kPitLevel = 202;  // Ｐ　ＧＬ：
inline constexpr int kPointA = 205;
inline constexpr int kPointB = 206;
inline constexpr int kPointC = 207;
inline constexpr int kCalculate = 208;  // 計算実行
inline constexpr int kListA = 209;
inline constexpr int kListB = 210;
inline constexpr int kListC = 211;
inline constexpr int kThreePoints = 212;  // ３点指示
}  // namespace kxmlevel::mlevel_ids

namespace kxmlevel {

host::DialogTemplate MlevelTemplate();

}  // namespace kxmlevel
