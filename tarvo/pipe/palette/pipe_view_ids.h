// Control ids and private messages of the pipe palette (template 350).
#pragma once

#include "host/ui/fwd.h"

namespace tarvo::pipe::pipe_view {

inline constexpr int kTemplateId = 350;
// The route kind of conduits (m_strKind), beside "配管" and "プラント".
inline constexpr wchar_t kConduitKind[] = L"電線管";
// Top row, made when the window is created.
inline constexpr int kClassificationList = 353;
inline constexpr int kUseList = 354;
inline constexpr int kShapeList = 356;
// The size and height row.
inline constexpr int kRiserList = 355;
inline constexpr int kSizeList = 357;
inline constexpr int kBSizeList = 393;
inline constexpr int kHeightList = 358;
inline constexpr int kMirrorHeightList = 276;
inline constexpr int kFloorList = 395;
inline constexpr int kElList = 394;
inline constexpr int kMaterialList = 359;
inline constexpr int kRDrawingCheck = 351;
inline constexpr int kRadiusList = 392;
inline constexpr int kRealSizeCheck = 376;
inline constexpr int kJointDirectionCheck = 277;
inline constexpr int kHeightPickButton = 374;
// The button row.
inline constexpr int kDrawButton = 362;
inline constexpr int kPartsButton = 363;
inline constexpr int kRiserButton = 364;
inline constexpr int kDirectionButton = 365;
inline constexpr int kLevelButtons[4] = {366, 367, 368, 369};
inline constexpr int kSingleDoubleCheck = 352;
inline constexpr int kDetailButton = 370;
inline constexpr int kRiserPositionButton = 371;
inline constexpr int kReplaceButton = 372;
inline constexpr int kAnnotationButton = 238;
inline constexpr int kSectionRowButton = 237;
inline constexpr int kAttributeButton = 240;
inline constexpr int kInsulationButton = 375;
inline constexpr int kStoreyList = 390;
// The section row.
inline constexpr int kLinkedSectionButton = 235;
inline constexpr int kSectionDirectionList = 265;
inline constexpr int kSpacingLabel = 385;
inline constexpr int kSpacingEdit = 269;
inline constexpr int kSectionRebuildButton = 239;
inline constexpr int kHeightReferenceList = 389;
inline constexpr int kPlanSectionButton = 236;
inline constexpr int kSectionSeparator = 373;
// Made by options.
inline constexpr int kRConnectButton = 241;
inline constexpr int kRConnectRadiusList = 281;
inline constexpr int kSpecCheck = 289;
inline constexpr int kSpecPartsButton = 242;
inline constexpr int kManualJointCheck = 339;
inline constexpr int kLineNumberList = 282;
inline constexpr int kPartitionButton = 243;
inline constexpr int kAxisCheck = 340;
inline constexpr int kSectionAngleEdit = 270;
inline constexpr int kSectionAngleButton = 244;
inline constexpr int kFlLabel = 382;
inline constexpr int kElLabel = 383;
inline constexpr int kFloorLabel = 384;
inline constexpr int kPopupList = 2600;

// The connection shapes are drawn as icons of this size.
inline constexpr int kShapeIconPx = 32;
// The customer whose variant the palette has.
inline constexpr wchar_t kCustomerName[] = L"モルヴァン";

// Messages the palette answers besides the drag's.
inline constexpr host::MessageId kApplyUse = 0x2400;        // lParam: keep the drawing properties
inline constexpr host::MessageId kProjectChanged = 0x4401;  // the classifications are read again
inline constexpr host::MessageId kSpecChanged = 0x4404;     // the current piping spec changed
inline constexpr host::MessageId kDocumentActivated = 0x4400;  // wParam 1, lParam the document
inline constexpr host::MessageId kKeepFocus = 0x7101;          // the host asks: answered 1

}  // namespace tarvo::pipe::pipe_view
