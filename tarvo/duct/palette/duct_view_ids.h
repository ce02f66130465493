// Control ids of the duct palette (template 400) and of the duct size dialog (template 625).
#pragma once

#include "host/ui/fwd.h"

namespace tarvo::duct {

namespace duct_view {
inline constexpr int kTemplateId = 400;
inline constexpr int kDivisionList = 401;      // made at run time
inline constexpr int kUseList = 402;           // made at run time
inline constexpr int kRiserList = 403;
inline constexpr int kConnectShapeList = 404;  // made at run time
inline constexpr int kDiameterList = 405;
inline constexpr int kFLList = 406;
inline constexpr int kEqualWidthList = 407;
inline constexpr int kWidthList = 409;
inline constexpr int kHeightList = 410;
inline constexpr int kSingleDoubleCheck = 412;
inline constexpr int kRiseButtons[4] = {416, 417, 418, 419};
inline constexpr int kHopperElbowCheck = 421;
inline constexpr int kDiameterLabel = 423;
inline constexpr int kWidthLabel = 424;
inline constexpr int kHeightLabel = 425;
inline constexpr int kTypeList = 430;
inline constexpr int kHeightReferenceList = 431;
inline constexpr int kMaterialList = 435;
inline constexpr int kLevelFittingButton = 439;  // "中": the rise/drop fitting popup
inline constexpr int kHatchPatternList = 436;
inline constexpr int kAttributeButton = 441;
inline constexpr int kSystemList = 442;
inline constexpr int kFloorList = 443;
inline constexpr int kElbowKindCheck = 446;
inline constexpr int kCornerButton = 447;
inline constexpr int kSideSwitch = 448;
inline constexpr int kUpDownSwitch = 452;
inline constexpr int kEnlargeRadio = 458;
inline constexpr int kReduceRadio = 459;
inline constexpr int kELList = 460;
inline constexpr int kEqualConnectCheck = 498;
inline constexpr int kViewDirectionList = 265;
inline constexpr int kLevelIntervalEdit = 269;  // 基準線間隔
inline constexpr int kCornerAngleEdit = 270;
inline constexpr int kPopupList = 2600;  // made at run time
// The route style refresh the palette sends itself after a change of its four choices.
inline constexpr host::MessageId kRouteStyleRefresh = 0x2400;
}  // namespace duct_view

namespace duct_size {
inline constexpr int kTemplateId = 625;
inline constexpr int kDiameterEdit = 638;
inline constexpr int kWidthEdit = 639;
inline constexpr int kHeightEdit = 640;
inline constexpr int kDiameterLabel = 641;
inline constexpr int kWidthLabel = 642;
inline constexpr int kHeightLabel = 643;
}  // namespace duct_size

}  // namespace tarvo::duct
