// The cable-rack palette's control ids (template 600 and the lists made at run time) and its
// private messages.
#pragma once

#include "host/ui/message.h"

namespace tarvo::rack::view_ids {

inline constexpr int kTemplateId = 600;

// Made when the window is created.
inline constexpr int kCategoryList = 609;
inline constexpr int kDivisionList = 610;
inline constexpr int kPartImageList = 2600;
// The size panel.
inline constexpr int kGirderStyleList = 601;  // 親桁, 子桁
inline constexpr int kBendStyleList = 602;    // 水平, 外直角曲がり
inline constexpr int kWidthList = 603;
inline constexpr int kHeightList = 604;
inline constexpr int kLevelList = 605;
inline constexpr int kHeightPick = 437;       // 高
inline constexpr int kKindList = 403;         // 種別
inline constexpr int kMaterialList = 266;     // 材質
inline constexpr int kRiserList = 276;        // 機器竪管: 無, 有
inline constexpr int kRiserLabel = 1276;
// Buttons.
inline constexpr int kDrawButton = 606;       // 経路作図
inline constexpr int kShapeButton = 607;      // "<<", 部品形状変更
inline constexpr int kStandButton = 608;      // 竪配置
inline constexpr int kSlopeUpButton = 11047;
inline constexpr int kSlopeDownButton = 11048;
inline constexpr int kSlopeAngle = 270;
inline constexpr int kGirderChangeButton = 612;  // 置
inline constexpr int kAnnotationButton = 611;    // 注
// The section panel.
inline constexpr int kPanelButton = 237;         // ↓ / ↑
inline constexpr int kSectionButton = 235;       // 連動断面生成
inline constexpr int kDirectionList = 265;       // ↑ ← ↓ →
inline constexpr int kBaseLineSpacing = 269;     // 基準線間隔
inline constexpr int kRebuildButton = 657;       // 断面再構築
inline constexpr int kSwitchButton = 236;        // 平断面切替
inline constexpr int kPanelSeparator = 451;
inline constexpr int kLowerSeparator = 373;

// Private messages.
inline constexpr host::MessageId kRefresh = 0x2400;  // lParam 1: the mounting level kept
inline constexpr host::MessageId kDocumentActivated = 0x4400;
inline constexpr host::MessageId kProjectChanged = 0x4401;
inline constexpr host::MessageId kPartChosen = 0x4800;
inline constexpr host::MessageId kPartListClosed = 0x4801;
inline constexpr host::MessageId kKeepPalette = 0x7101;

// The combo-box message that sets an item height (wParam -1: the selection field), and the
// height of the category rows.
inline constexpr host::MessageId kComboSetItemHeight = 0x0153;
inline constexpr host::WParam kSelectionField = static_cast<host::WParam>(-1);
inline constexpr int kListRowPx = 15;

}  // namespace tarvo::rack::view_ids
