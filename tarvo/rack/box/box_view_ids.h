// The box-route palette's control ids (template 970 and the three lists made at window creation)
// and the messages it answers.
#pragma once

#include "host/ui/message.h"

namespace tarvo::rack::box::view_ids {

inline constexpr int kTemplateId = 970;

// Made when the window is created (row 1).
inline constexpr int kDivisionList = 353;  // 区分
inline constexpr int kUseList = 354;       // 用途
inline constexpr int kShapeList = 356;     // ｺﾈｸﾄ形状
// Row 2.
inline constexpr int kDrawButton = 362;       // 経路作図
inline constexpr int kPitPartsButton = 363;   // 桝配置
inline constexpr int kStandButton = 364;      // 竪管配置
inline constexpr int kRouteAngleButton = 371; // 経路角度
inline constexpr int kRouteAngle = 270;
inline constexpr int kPitAngle = 271;
inline constexpr int kPitAngleButton = 365;   // 桝角度
inline constexpr int kLineSwitch = 352;       // 単複切替: checked is double line
inline constexpr int kPitSizeList = 389;      // 桝ｻｲｽﾞ
// Row 3.
inline constexpr int kDiameterList = 357;     // 口径
inline constexpr int kReferenceList = 390;    // 管底区分
inline constexpr int kLevelList = 358;        // 管底
inline constexpr int kSlopeList = 355;        // 勾配
inline constexpr int kMaterialList = 359;     // 管材
inline constexpr int kDetailsButton = 366;    // 桝詳細
inline constexpr int kRowSeparator = 372;

// Messages.
inline constexpr host::MessageId kApplyKind = 0x2400;  // wParam 1: the connect shape kept
inline constexpr host::MessageId kKeepPalette = 0x7101;

// The combo-box message that sets an item height (wParam -1: the selection field) and the rows'
// height of the two kind lists.
inline constexpr host::MessageId kComboSetItemHeight = 0x0153;
inline constexpr host::WParam kSelectionField = static_cast<host::WParam>(-1);
inline constexpr int kListRowPx = 15;
inline constexpr int kShapeIconPx = 32;

}  // namespace tarvo::rack::box::view_ids
