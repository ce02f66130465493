// Ids of the palette's controls that only its window code names: the option row, the linked-
// section row and the buttons whose state the window sets.
#pragma once

namespace tarvo::duct::duct_view_window {

inline constexpr int kFLLabel = 426;
inline constexpr int kHeightPickButton = 438;
inline constexpr int kAngleLockCheck = 452;
inline constexpr int kOutletFittingButton = 453;
inline constexpr int kEnlargeRadio = 458;
inline constexpr int kReduceRadio = 459;
inline constexpr int kEqualWidthEdit = 499;
inline constexpr int kHatchPreviewFrame = 390;
inline constexpr int kHatchPreviewInner = 391;
inline constexpr int kStraightElbowCheck = 448;
inline constexpr int kTrapezoidCheck = 449;
inline constexpr int kAttributeButton = 441;
inline constexpr int kAdviceButton = 437;
inline constexpr int kFloorLabel = 444;
inline constexpr int kELLabel = 445;
inline constexpr int kAxisCheck = 277;
inline constexpr int kSpacingEdit = 269;
inline constexpr int kPlanSectionSwitch = 236;
inline constexpr int kLinkedSectionButton = 235;
inline constexpr int kSectionLinkButton = 237;
inline constexpr int kRectHeightButton = 422;
inline constexpr int kPartSizeButton = 432;
inline constexpr int kShapeChangeButton = 429;

}  // namespace tarvo::duct::duct_view_window
