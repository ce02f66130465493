// The wiring palette's control ids (template 503 and the controls made at run time) and its
// private messages.
#pragma once

#include "host/ui/message.h"

namespace tarvo::wiring::view_ids {

inline constexpr int kTemplateId = 503;

// Buttons.
inline constexpr int kDraw = 235;          // 経路作図: KX_MAKE_WIRING
inline constexpr int kStandardWiring = 236;
inline constexpr int kDetail = 237;        // hidden after set-up; 245 may take its place
inline constexpr int kRiser = 238;
inline constexpr int kReplace = 239;
inline constexpr int kCastIn = 240;
inline constexpr int kHeightPick = 241;
inline constexpr int kRadiusEdit = 242;
inline constexpr int kDirChange = 243;     // run time, option WIRE_DIR_CHANGE
inline constexpr int kEndMark = 244;       // run time, option WIRE_ENDMARK_DRAW
inline constexpr int kArc = 245;           // run time, option WIRE_ARC_DRAW
inline constexpr int kWorkDivision = 277;  // push-like check box
// Lists and fields.
inline constexpr int kEqualWidth = 269;
inline constexpr int kAngle = 270;
inline constexpr int kOffset = 271;
inline constexpr int kRadius = 272;
inline constexpr int kBendShape = 281;
inline constexpr int kRowAngle = 282;
inline constexpr int kBendSize = 283;
inline constexpr int kHeight = 288;
inline constexpr int kEndMarkCheck = 289;
inline constexpr int kNote = 290;
inline constexpr int kLineTypeFrame = 320;
inline constexpr int kEqualConnect = 339;
inline constexpr int kRBranch = 340;       // run time, option WIRE_CONNECT_TEES
inline constexpr int kHiddenList = 444;
inline constexpr int kKeepLineType = 999;
// Made when the window is created.
inline constexpr int kCategory = 291;
inline constexpr int kDivision = 265;
inline constexpr int kUse = 276;
inline constexpr int kEndPart = 287;
inline constexpr int kPartList = 2600;

// Private messages.
inline constexpr host::MessageId kRefreshKind = 0x2400;
inline constexpr host::MessageId kProjectChanged = 0x4401;
inline constexpr host::MessageId kPartChosen = 0x4800;
inline constexpr host::MessageId kPartListClosed = 0x4801;
inline constexpr host::MessageId kKeepPalette = 0x7101;

// The combo-box message that sets an item height (wParam -1: the selection field), and the
// height of the kind lists' rows.
inline constexpr host::MessageId kComboSetItemHeight = 0x0153;
inline constexpr host::WParam kSelectionField = static_cast<host::WParam>(-1);
inline constexpr int kListRowPx = 15;

}  // namespace tarvo::wiring::view_ids
