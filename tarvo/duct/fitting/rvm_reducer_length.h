// The reducer length of the customer variant RVM, which the reducers and the split tees take as
// their L2. Main thread only (the engine wrapper reads the duct palette).
#pragma once

namespace tarvo::duct {

// Without the variant 450 whatever the sizes. With it, sizes a, b at one end and c, d at the
// other and the sideways offset: the enlarging rule (reducingRule false) or the reducing rule of
// the plan drawing code, from e = |a - c| and f = |b - d|, raised to a multiple of 50 and kept
// within 300 to 1800.
double RvmReducerLength(bool customerRvm, bool reducingRule, double a, double b, double c, double d,
                        double offset);

// True when the duct palette has "縮小" (459) chosen and "拡大" (458) not; false without a palette.
bool RvmPaletteChoosesReducing();

// What the tees and the split-tee length estimate hand to the customer variant's elbow offset:
// the first and second widths, the branch size, the two extents the width is shared by, the two
// widths of the reducer behind the elbow and the tee's sideways offset.
struct RvmElbowOffsetSizes {
    double width = 0.0;
    double secondWidth = 0.0;
    double size = 0.0;
    double extent1 = 0.0;
    double extent2 = 0.0;
    double reducerWidth = 0.0;
    double reducerSecondWidth = 0.0;
    double offset = 0.0;
};

// The radius and length of the elbow and reducer behind a tee arm under the customer variant: the
// width's share s (by the extents, else by the sizes), the default elbow radius of s and the
// size, and the reducer length from s to the second width (one-sided when the tee's offset is
// half the width step) plus half the radius. Without the variant nothing is written. Returns 0.
int RvmElbowOffsetLength(bool customerRvm, bool reducingRule, const RvmElbowOffsetSizes& sizes,
                         double& radius, double& length);

}  // namespace tarvo::duct

// RvmElbowOffsetLength with the engine's variant flag and the palette's rule choice.
int DuctCore_RvmElbowOffsetLength(const tarvo::duct::RvmElbowOffsetSizes& sizes, double& radius,
                                  double& length);

// RvmReducerLength for the engine: the variant flag of the duct options, and the reducing rule
// when the duct palette has "縮小" chosen and "拡大" not (no palette: the enlarging rule).
double DuctCore_RvmReducerLength(double a, double b, double c, double d, double offset);
