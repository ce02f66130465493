// Dialog 102 "手摺": the handrail's and the support's steel, and the widths, post spacing and
// heights on the dimension lines of a sketch of the handrail.
#pragma once

#include "host/ui/dialog_template.h"

namespace rail {

namespace rail_ids {
inline constexpr int kResource = 102;
inline constexpr int kHandrailKind = 102;
inline constexpr int kHandrailMember = 103;
inline constexpr int kSupportKind = 104;
inline constexpr int kSupportMember = 105;
inline constexpr int kSketch = 106;
inline constexpr int kMiddleWidth = 107;  // M
inline constexpr int kLeftWidth = 108;    // L
inline constexpr int kRightWidth = 109;   // R
inline constexpr int kUpperHeight = 110;  // U
inline constexpr int kLowerHeight = 111;  // D
inline constexpr int kPostSpacing = 112;  // S
inline constexpr int kUnused = 113;       // a hidden button with no role
}  // namespace rail_ids

host::DialogTemplate RailDialogTemplate();

}  // namespace rail
