// Dialog 200 "梯子", the ladder: its control ids and its template.
#pragma once

#include "host/ui/dialog.h"

namespace rungs::ladder_ids {

// The template creates the controls under these ids and CLadderDlg finds them by the same ones, so
// each must stay unique within the dialog.
inline constexpr int kResource = 200;
inline constexpr int kPlace = 201;  // 配置
inline constexpr int kSideKind = 205, kSideMember = 206;
inline constexpr int kSupportKind = 207, kSupportMember = 208;
inline constexpr int kCageKind = 209, kCageMember = 210;
inline constexpr int kSketchFrame = 211;
// The edit ids do not follow the order of LadderField; kLadderEditIds maps one to the other, so a
// field's index cannot be worked out from its id.
inline constexpr int kBottomSpacing = 212, kMiddleSpacing = 213, kTopSpacing = 214;
inline constexpr int kPlateHeight = 215, kPlateSpacing = 216, kTopHeight = 217;
inline constexpr int kCageHeight = 218, kCageSpacing = 219, kLadderWidth = 220, kTopWidth = 221;
inline constexpr int kRungCount = 222, kCageCount = 223, kPlateCount = 224;
inline constexpr int kDrawTop = 225, kDrawCage = 226, kDrawPlates = 227;
inline constexpr int kPlateW = 228, kPlateH = 229, kPlateD = 230;

}  // namespace rungs::ladder_ids

namespace rungs {

host::DialogTemplate LadderDialogTemplate();

}  // namespace rungs
