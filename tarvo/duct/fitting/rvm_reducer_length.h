// The reducer length of the customer variant RVM, which the reducers and the split tees take as
// their L2. Main thread only (the engine wrapper reads the duct palette).
#pragma once

namespace tarvo::duct {

// Without the variant 450 whatever the sizes. With it, sizes a, b at one end and c, d at the
// other and the sideways offset: the enlarging rule (reducingRule false) or the reducing rule of
// the plan drawing code, from e = |a - c| and f = |b - d|, raised to a multiple of 50 and kept
// within 300 to 1800.
double RvmReducerLength(bool customerRvm, bool reducingRule, double a, double b, double c,
                        double d, double offset);

}  // namespace tarvo::duct

// RvmReducerLength for the engine: the variant flag of the duct options, and the reducing rule
// when the duct palette has "縮小" chosen and "拡大" not (no palette: the enlarging rule).
double DuctCore_RvmReducerLength(double a, double b, double c, double d, double offset);
