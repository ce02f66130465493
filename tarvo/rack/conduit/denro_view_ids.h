// The conduit palette's control ids (template 950 and the two lists made at window creation) and
// the messages it answers.
#pragma once

#include "host/ui/message.h"

namespace tarvo::rack::conduit::view_ids {

inline constexpr int kTemplateId = 950;

// Made when the window is created.
inline constexpr int kDivisionList = 265;  // 区分
inline constexpr int kUsageList = 276;     // 用途
// Template controls.
inline constexpr int kDrawButton = 235;    // 経路作図
inline constexpr int kPartsButton = 236;   // 経路部品配置
inline constexpr int kSizeList = 281;      // 口径
inline constexpr int kHeightList = 282;    // 高さ
inline constexpr int kMaterialList = 283;  // 管材
inline constexpr int kHeightPick = 237;    // 高

// Messages.
inline constexpr host::MessageId kDrawingSettings = 0x2400;
inline constexpr host::MessageId kProjectChanged = 0x4401;
inline constexpr host::MessageId kKeepPalette = 0x7101;
inline constexpr host::MessageId kFocusLeft = 0x1404;

// The combo-box message that sets an item height (wParam -1: the selection field) and the rows'
// height.
inline constexpr host::MessageId kComboSetItemHeight = 0x0153;
inline constexpr host::WParam kSelectionField = static_cast<host::WParam>(-1);
inline constexpr int kListRowPx = 15;

}  // namespace tarvo::rack::conduit::view_ids
