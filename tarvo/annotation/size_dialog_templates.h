// The templates of the size and elevation note dialogs (3100 pipes, 3200 rectangular ducts,
// 3300 round ducts, 3400 wiring, 3600 elevations) and of their settings dialog 3500, with
// their control ids.
#pragma once

#include "host/ui/dialog_template.h"

#include <array>

namespace tarvo::anno_size {

// The controls one note dialog works with; 0 where the dialog has none.
struct SizeDialogIds {
    int resource = 0;
    std::array<int, 10> values{};    // value edits of columns 0-9 (widths of 3200)
    std::array<int, 10> heights{};   // 3200 only
    std::array<int, 10> suffixes{};  // suffix combo boxes; none in 3400
    int vertical = 0;                // 縦, first of the radio group
    int horizontal = 0;              // 横
    int leader = 0;                  // 引出線
    int details = 0;                 // 詳細
};

const SizeDialogIds& PipeSizeIds();        // 3100
const SizeDialogIds& RectDuctSizeIds();    // 3200
const SizeDialogIds& RoundDuctSizeIds();   // 3300
const SizeDialogIds& WiringSizeIds();      // 3400
const SizeDialogIds& ElevationIds();       // 3600

host::DialogTemplate AnnotationSize1Template();
host::DialogTemplate AnnotationSize2Template();
host::DialogTemplate AnnotationSize3Template();
host::DialogTemplate AnnotationSize4Template();
host::DialogTemplate AnnotationElevTemplate();

// The settings dialog 3500 "詳細設定".
namespace size_config {
inline constexpr int kTextSize = 3501;
inline constexpr int kGap = 3502;
inline constexpr int kAngle = 3503;
inline constexpr int kArrowScale = 3504;
inline constexpr int kArrowShape = 3507;
}  // namespace size_config
host::DialogTemplate AnnotationSizeConfigTemplate();

}  // namespace tarvo::anno_size
