// Dialog 200 "桝リスト": the pit list, the edit row under its columns and the four buttons.
#pragma once

#include "host/ui/dialog_template.h"

namespace kxmsl::masu_ids {
inline constexpr int kResource = 200;
inline constexpr int kList = 215;
inline constexpr int kNumber = 204;
inline constexpr int kKind = 205;
inline constexpr int kWidth = 206;
inline constexpr int kDepthInPlan = 207;
inline constexpr int kPipeBottom = 222;
inline constexpr int kGroundLevel = 211;
inline constexpr int kGrating = 208;
inline constexpr int kOdourTrap = 209;
inline constexpr int kLoadClass = 213;
inline constexpr int kCover = 210;
inline constexpr int kRemarks = 212;
inline constexpr int kUpdate = 200;      // 更新
inline constexpr int kWriteRow = 201;    // 属性変更
inline constexpr int kWriteAll = 202;    // 属性一括変更
inline constexpr int kPlaceTable = 203;  // 桝リスト配置

// The edit row's controls in list-column order: control i edits sub-item i.
inline constexpr int kEditRow[] = {kNumber,     kKind,        kWidth,   kDepthInPlan,
                                   kPipeBottom, kGroundLevel, kGrating, kOdourTrap,
                                   kLoadClass,  kCover,       kRemarks};
}  // namespace kxmsl::masu_ids

namespace kxmsl {

host::DialogTemplate MasuDialogTemplate();

}  // namespace kxmsl
