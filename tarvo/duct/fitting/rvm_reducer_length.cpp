// The customer variant's reducer length over the plan drawing code's reducer rules.
#include "tarvo/duct/fitting/rvm_reducer_length.h"

#include "tarvo/duct/core/fitting_geometry_helpers.h"
#include "tarvo/duct/fitting/reducer_lengths.h"
#include "tarvo/duct/state/duct_palette_model.h"
#include "tarvo/duct/state/duct_palette_state.h"

#include <cmath>

namespace tarvo::duct {
namespace {

// Gives the reducer length, and an elbow's radius with the combined length of elbow and reducer,
// for the customer variant. The tarvo::duct functions take the variant and the reducing rule as
// arguments; the DuctCore_ wrappers supply them from the options and the current palette. Without
// the variant a reducer is 450 long and the elbow routine leaves radius and length unwritten.
constexpr double kStandardReducerLength = 450.0;
constexpr int kEnlargeRadio = 458;
constexpr int kReduceRadio = 459;

}  // namespace

bool RvmPaletteChoosesReducing()
{
    const tarvo::duct::DuctPaletteModel* palette = CurrentDuctPalette();
    if (palette == nullptr)
        return false;
    // Both radios checked, or neither, counts as not reducing.
    return palette->FieldChecked(tarvo::duct::DuctPaletteField::ReduceRadio) &&
           !palette->FieldChecked(tarvo::duct::DuctPaletteField::EnlargeRadio);
}

double RvmReducerLength(bool customerRvm, bool reducingRule, double a, double b, double c, double d,
                        double offset)
{
    if (!customerRvm)
        return kStandardReducerLength;
    // e = |a - c| is the difference the offset refers to, f = |b - d| the other one.
    return reducingRule ? DuctCore_CalcShortReducerLength4(a, c, b, d, offset)
                        : DuctCore_CalcReducerLength4(a, c, b, d, offset);
}

int RvmElbowOffsetLength(bool customerRvm, bool reducingRule, const RvmElbowOffsetSizes& sizes,
                         double& radius, double& length)
{
    if (!customerRvm)
        return 0;
    const double extents = sizes.extent1 + sizes.extent2;
    // Width 600 with extents 200 and 100 gives a share of 400. When the extents add up to 0 the
    // split follows size and secondWidth: 600 with 300 and 200 gives 360.
    const double share = extents != 0.0
                             ? sizes.width * sizes.extent1 / extents
                             : sizes.width * sizes.size / (sizes.size + sizes.secondWidth);
    radius = DuctCore_GetDefaultElbowRadius(share, sizes.size);
    // The offset must equal half the full width difference exactly, 200 for widths 600 and 200.
    // The reducer starts from the share, so with a share of 360 its own offset is |360 - 200| / 2
    // = 80.
    const bool oneSided = sizes.offset == (sizes.width - sizes.secondWidth) / 2.0;
    const double reducerOffset = oneSided ? std::fabs(share - sizes.secondWidth) / 2.0 : 0.0;
    // Half the radius is added to the reducer's length, so radius must be set before this.
    length = RvmReducerLength(true, reducingRule, share, sizes.reducerWidth, sizes.secondWidth,
                              sizes.reducerSecondWidth, reducerOffset) +
             radius / 2.0;
    return 0;
}

}  // namespace tarvo::duct

int DuctCore_RvmElbowOffsetLength(const tarvo::duct::RvmElbowOffsetSizes& sizes, double& radius,
                                  double& length)
{
    const bool rvm = tarvo::duct::DuctOptions().rvmEngineVariant;
    return tarvo::duct::RvmElbowOffsetLength(rvm, rvm && tarvo::duct::RvmPaletteChoosesReducing(),
                                             sizes, radius, length);
}

double DuctCore_RvmReducerLength(double a, double b, double c, double d, double offset)
{
    const bool rvm = tarvo::duct::DuctOptions().rvmEngineVariant;
    return tarvo::duct::RvmReducerLength(rvm, rvm && tarvo::duct::RvmPaletteChoosesReducing(), a, b, c,
                                         d, offset);
}
