// Values the stand symbol tests share.
#pragma once

namespace tarvo::testing {

// A marking type of the stand outline calculation that draws no pattern lines.
inline constexpr int kNoStandPattern = 9;

}  // namespace tarvo::testing
