// The templates of the riser-note dialogs and their control ids: the style choice 3000, the
// tables of round risers 3001 and rectangular risers 3096, and the detail settings 3002.
#pragma once

#include "host/ui/dialog_template.h"

#include <array>

namespace tarvo::riser_dialog {

// 3000: three picture buttons choose the style; the check asks for a 3-point leader.
namespace style {
inline constexpr int kResource = 3000;
inline constexpr int kFirstPicture = 3003;  // 3003-3005, styles 1-3
inline constexpr int kThreePointLeader = 3036;
}  // namespace style

// The controls one table dialog works with; widths and heights are those of 3096 only.
struct TableIds {
    int resource = 0;
    std::array<int, 10> sizes{};   // sizes (3001) or widths (3096)
    std::array<int, 10> heights{};  // 3096 only
    std::array<int, 10> reversed{};
    std::array<int, 10> extras{};
    int details = 0;
};
const TableIds& RoundTableIds();  // 3001
const TableIds& RectTableIds();   // 3096

// 3002 "竪管注記詳細設定".
namespace detail {
inline constexpr int kResource = 3002;
inline constexpr int kTextSize = 3090;
inline constexpr int kTextGap = 3091;
inline constexpr int kAngleStep = 3092;
inline constexpr int kNotationLength = 3093;
inline constexpr int kArrowLine = 3094;
inline constexpr int kArrowLineLength = 3095;
inline constexpr int kRouteSign = 3096;
inline constexpr int kRoutePitch = 3097;
inline constexpr int kSignTextHeight = 3098;
inline constexpr int kSignTextLabel = 404;
inline constexpr int kPicture = 449;
inline constexpr int kStyleLabel = 501;
inline constexpr int kStyle = 502;
inline constexpr int kDrawSize = 503;
inline constexpr int kExtraLabel = 504;
inline constexpr int kExtra = 505;
inline constexpr int kFirstRowLabel = 382;  // 382-387: the rows' captions
inline constexpr int kCompactShiftPx = 312;
inline constexpr int kCompactShrinkPx = 70;
}  // namespace detail

host::DialogTemplate StyleTemplate();
host::DialogTemplate RoundTableTemplate();
host::DialogTemplate RectTableTemplate();
host::DialogTemplate DetailTemplate();

}  // namespace tarvo::riser_dialog
