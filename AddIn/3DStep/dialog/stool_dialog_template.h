// Dialog 102 "踏み台": the stool's parameters, its steel and the line drawing of the stool.
#pragma once

#include "host/ui/dialog_template.h"

namespace step {

namespace stool_ids {
inline constexpr int kResource = 102;
inline constexpr int kSteps = 101;
inline constexpr int kThickness = 102;
inline constexpr int kKind = 103;
inline constexpr int kSize = 104;
inline constexpr int kHeight = 105;
inline constexpr int kPlace = 106;
inline constexpr int kPicture = 107;
inline constexpr int kWidth = 110;
inline constexpr int kTreadDepth = 111;
inline constexpr int kTopDepth = 112;
}  // namespace stool_ids

host::DialogTemplate StoolDialogTemplate();

}  // namespace step
