// Reducer, offset, transition and route joint geometry.
#include "tarvo/duct/fitting/straight_fitting_geometry.h"

#include "tarvo/duct/fitting/fitting_calc_contract.h"
#include "tarvo/duct/fitting/rvm_reducer_length.h"

#include <cmath>
#include <numbers>

namespace tarvo::duct {
namespace {

// Turns sizes, alignment and slope values into a fitting record, an array indexed by the member
// constants of one fitting code. The record goes with its code and type to DispatchFitting, whose
// return value becomes the result. Where the two rectangular ends differ in width, the narrower
// one is stored first and reversed tells the caller that the ends were swapped. The round reducer
// serves both the reducer and the offset entry point. The route joint only fills its record and
// does not dispatch.
constexpr int kPlanType = 1;
constexpr int kContinuingReducerType = 5;
constexpr double kCollar = 25.0;      // SL1, SL2, F1, F2 of the rectangular pieces
constexpr double kOffsetRun = 900.0;  // LL2 of the offset piece
constexpr double kMarkerLength = 138.564064606;
constexpr double kSmallMarkerLength = 14.0;
constexpr double kRoundTaper = 1.4;  // L2 of the round reducer per unit of diameter change
constexpr double kRoundBeforeLength = 200.0;
constexpr double kRoundAfterLength = 175.0;
constexpr double kJointLength = 30.0;

// Record members of the codes drawn here.
namespace ljd110 {
// The same member name has a different index per code: W2 is 2 here but 1 in ljd411. Each function
// or block therefore opens just the namespace of the code it fills.
constexpr int W1 = 0, H1 = 1, W2 = 2, H2 = 3, S2 = 4, L2 = 5, SL1 = 6, SL2 = 7, Z2 = 8, F1 = 9,
              F2 = 10;
}
namespace ljd410 {
constexpr int D1 = 0, D2 = 1, l1 = 2, L2 = 7;
}
namespace ljd11e {
constexpr int W1 = 0, H1 = 1, W2 = 2, H2 = 3, SL1 = 4, SL2 = 5, R1 = 6, R2 = 7, LL2 = 8, S2 = 9,
              Z2 = 10, F1 = 11, F2 = 12;
}
namespace ljd411 {
constexpr int D1 = 0, W2 = 1, H2 = 2, S2 = 3, Z2 = 4, L2 = 5;
}
namespace ljd111 {
constexpr int W1 = 0, H1 = 1, D2 = 2, L2 = 3, S2 = 4, Z2 = 5, L1 = 6, L3 = 7, F1 = 8, S4 = 9;
}
namespace rttortm1 {
constexpr int D1 = 0, D2 = 1, L1 = 2;
}

// Alignment 1 keeps the value, 2 (and 3 where it exists) negates it, 0 centres.
double SignedByAlignment(double value, int alignment)
{
    // For widths 400 and 600 the callers' half step is -100 from the reducer: alignment 1 keeps
    // -100, 2 gives 100 and 0 gives 0.
    if (alignment == 1)
        return value;
    if (alignment == 2 || alignment == 3)
        return -value;
    return 0.0;
}

// The narrower end first: the record's first end is the size after the fitting when reversed.
void PutNarrowerEndFirst(const FittingCalcSizes& sizes, bool reversed, FittingSizeRecord& record,
                         int w1, int h1, int w2, int h2)
{
    // Only the storage order changes; the caller's sizes stay in run order, so values derived from
    // them later are not swapped.
    record[w1] = reversed ? sizes.w2 : sizes.w1;
    record[h1] = reversed ? sizes.h2 : sizes.h1;
    record[w2] = reversed ? sizes.w1 : sizes.w2;
    record[h2] = reversed ? sizes.h1 : sizes.h2;
}

int HeightReference(bool rectangular, const StraightFittingValues& values)
{
    // Order of precedence: vertical start, recorded reference, palette, then the default for the
    // shape. Zero in the recorded or palette value means not set.
    if (values.verticalStart)
        return 2;
    if (values.recordedHeightReference != 0)
        return values.recordedHeightReference;
    if (values.paletteHeightReference != 0)
        return values.paletteHeightReference;
    return rectangular ? 3 : 2;
}

double ReducerRise(const FittingSizeRecord& record, bool reversed,
                   const StraightFittingValues& values, const FittingCalcOptions& options)
{
    using namespace ljd110;
    if (values.verticalStart)
        return 0.0;
    // Half the height change from the record's first end to its second, so the ends must be in the
    // record already. Heights 300 and 500 give 100; reference 1 then yields -100, 2 yields 0 and 3
    // yields 100, or 0 under the customer variant.
    const double step = (record[H2] - record[H1]) * 0.5;
    if (options.sameSizeElbow)
        return step;
    // During a slope refresh outside the customer variant the side offset decides even when it is
    // zero, so the height reference does not alter the rise.
    if (options.sideOffset != 0.0 || (!options.customerRvm && values.slopeRefresh))
        return reversed ? -options.sideOffset : options.sideOffset;
    if (record[H1] == record[H2])
        return 0.0;
    switch (HeightReference(true, values)) {
        case 1:
            return -step;
        case 2:
            return 0.0;
        default:
            return options.customerRvm ? 0.0 : step;
    }
}

void FillMarker(double offset, bool reversed, const StraightFittingValues& values,
                HopperMarker& marker)
{
    marker.offset = offset;
    marker.markerLength = values.paletteSmallMode ? kSmallMarkerLength : kMarkerLength;
    marker.distance = std::hypot(marker.markerLength, offset);
    // atan2 gives a negative angle for a negative offset, hence the full turn added below. With
    // the normal marker length, offset 80 gives distance 160 and angle 30; offset -80 gives angle
    // 330.
    double angle = std::atan2(offset, marker.markerLength) * 180.0 / std::numbers::pi;
    if (angle < 0.0)
        angle += 360.0;
    marker.angleDeg = angle;
    if (reversed) {
        marker.pointSet = true;
        marker.pointY = offset;
    }
}

int RectangularHopper(const HopperRequest& request, const StraightFittingValues& values,
                      const FittingCalcInput& input, bool& reversed, FittingCalcResult& out,
                      HopperMarker* marker)
{
    using namespace ljd110;
    const FittingCalcSizes& sizes = input.sizes;
    const FittingCalcOptions& options = input.options;
    // Set before the material check, so the caller receives it even on rejection. Width alone
    // decides; a change in height only does not reverse the piece.
    reversed = sizes.w1 > sizes.w2;
    if (!IsRectangularMaterial(request.material))
        return kArmsRejected;
    FittingSizeRecord record{};
    PutNarrowerEndFirst(sizes, reversed, record, W1, H1, W2, H2);
    // In modes 1 and 2 the request's offset and length are taken as given, the marker stays
    // untouched and the slope lengths are ignored.
    const bool explicitSizes = request.explicitMode == 1 || request.explicitMode == 2;
    if (explicitSizes) {
        record[S2] = request.givenOffset;
        record[L2] = request.givenLength;
    } else {
        record[S2] = SignedByAlignment((sizes.w1 - sizes.w2) * 0.5, request.alignment);
        if (marker != nullptr)
            FillMarker(record[S2], reversed, values, *marker);
    }
    record[SL1] = record[SL2] = kCollar;
    record[Z2] = ReducerRise(record, reversed, values, options);
    if (!explicitSizes) {
        // Needs S2 and both ends in the record. The slope lengths that follow replace the result
        // when not zero, the third one winning over the second.
        record[L2] = RvmReducerLength(options.customerRvm, values.rvmReducingRule, record[W1],
                                      record[H1], record[W2], record[H2], record[S2]);
        if (values.slopeSecondLength != 0.0)
            record[L2] = values.slopeSecondLength;
        if (values.slopeThirdLength != 0.0)
            record[L2] = values.slopeThirdLength;
    }
    // Applies in the explicit modes too, and replaces the rise computed above; zero means no
    // override.
    if (values.hopperSlopeOverride != 0.0)
        record[Z2] = values.hopperSlopeOverride;
    record[F1] = record[F2] = kCollar;
    out.code = L"LJD110";
    if (options.ContinuingFromPart())
        out.type =
            values.recordedReducerType != 0 ? values.recordedReducerType : kContinuingReducerType;
    else
        out.type = kPlanType;
    return DispatchFitting(input, record, EnlargedMembers{}, out);
}

// The round reducer between the two diameters; shared by the reducer and the offset.
int RoundReducer(int material, const FittingCalcInput& input, bool& reversed,
                 FittingCalcResult& out)
{
    using namespace ljd410;
    const FittingCalcSizes& sizes = input.sizes;
    reversed = sizes.d1 > sizes.d2;
    // Set ahead of the rejection so that equal diameters or an unknown material leave no fitting
    // type behind.
    out.type = kNoFitting;
    if (sizes.d1 == sizes.d2 || !IsKnownMaterial(material))
        return kArmsRejected;
    const double larger = std::max(sizes.d1, sizes.d2);
    const double smaller = std::min(sizes.d1, sizes.d2);
    FittingSizeRecord record{};
    record[D1] = larger;
    record[D2] = smaller;
    record[l1] = RoundReducerEndLength(larger);
    // The end length is part of the total: 300 to 200 gives 100 * 1.4 + 95 = 235.
    record[L2] = (larger - smaller) * kRoundTaper + record[l1];
    out.code = L"LJD410";
    out.type = kPlanType;
    EnlargedMembers enlarged{};
    // For insulated material the two diameters are named as members to enlarge; the lengths above
    // already come from the sizes as given.
    if (material == kInsulatedMaterial)
        enlarged = EnlargedMembers{2, {D1, D2, 0}};
    return DispatchFitting(input, record, enlarged, out);
}

}  // namespace

double RoundReducerEndLength(double largerDiameter)
{
    // The upper bounds are inclusive: 125 gives 75, 300 gives 95, anything above 300 gives 115.
    if (largerDiameter <= 125.0)
        return 75.0;
    if (largerDiameter <= 300.0)
        return 95.0;
    return 115.0;
}

int CalcHopperGeometry(bool rectangular, const HopperRequest& request,
                       const StraightFittingValues& values, const FittingCalcInput& input,
                       bool& reversed, FittingCalcResult& out, HopperMarker* marker)
{
    out.result = kArmsRejected;
    if (rectangular)
        return out.result = RectangularHopper(request, values, input, reversed, out, marker);
    // The round branch takes only the material from the request; alignment, explicit sizes and
    // marker play no part.
    return out.result = RoundReducer(request.material, input, reversed, out);
}

int CalcSModelGeometry(bool rectangular, int material, bool bothSecondSize,
                       const StraightFittingValues& /*values*/, const FittingCalcInput& input,
                       bool& reversed, FittingCalcResult& out)
{
    out.result = kArmsRejected;
    // Applies to round offsets as well, and returns before reversed is written, so the caller's
    // value stays.
    if (!IsRectangularMaterial(material))
        return out.result;
    if (!rectangular)
        return out.result = RoundReducer(material, input, reversed, out);

    using namespace ljd11e;
    const FittingCalcSizes& sizes = input.sizes;
    // With one size at both ends there is nothing to swap, so reversed is false whatever the
    // widths.
    reversed = !bothSecondSize && sizes.w1 > sizes.w2;
    FittingSizeRecord record{};
    if (bothSecondSize) {
        record[W1] = record[W2] = sizes.w2;
        record[H1] = record[H2] = sizes.h2;
    } else {
        PutNarrowerEndFirst(sizes, reversed, record, W1, H1, W2, H2);
    }
    record[SL1] = record[SL2] = kCollar;
    record[R1] = record[R2] = kNotGiven;
    record[LL2] = kOffsetRun;
    record[S2] = 0.0;
    // The sign follows the swap of the ends, since the rise runs from the record's first end to
    // its second.
    record[Z2] = reversed ? -input.options.sideOffset : input.options.sideOffset;
    record[F1] = record[F2] = kCollar;
    out.code = L"LJD11E";
    out.type = kPlanType;
    return out.result = DispatchFitting(input, record, EnlargedMembers{}, out);
}

void CalcSquareCircleGeometry(bool roundBefore, bool fromRoundSide, int alignment,
                              const StraightFittingValues& values, const FittingCalcInput& input,
                              FittingCalcResult& out)
{
    const FittingCalcSizes& sizes = input.sizes;
    FittingSizeRecord record{};
    if (roundBefore) {
        using namespace ljd411;
        record[D1] = sizes.d1;
        record[W2] = sizes.w2;
        record[H2] = sizes.h2;
        record[S2] = SignedByAlignment((sizes.w2 - sizes.d1) * 0.5, alignment);
        record[Z2] = values.transitionRiseRoundBefore;
        record[L2] = kRoundBeforeLength;
        // The refresh mark alone decides here: length and rise are both replaced, even by zero,
        // unlike the rectangular reducer, where zero means not set.
        if (values.slopeRefresh) {
            record[L2] = values.slopeThirdLength;
            record[Z2] = values.hopperSlopeOverride;
        }
        out.code = L"LJD411";
    } else {
        using namespace ljd111;
        record[W1] = sizes.w1;
        record[H1] = sizes.h1;
        record[D2] = sizes.d2;
        record[L2] = kRoundAfterLength;
        record[S2] = SignedByAlignment((sizes.d2 - sizes.w1) * 0.5, alignment);
        record[Z2] = values.transitionRiseRoundAfter;
        record[L1] = kCollar;
        record[L3] = 0.0;
        record[F1] = kCollar;
        const bool seenFromRoundEnd = fromRoundSide && alignment != 0;
        if (seenFromRoundEnd) {
            // Drawn from the round end: the rectangular end spans the round one twice over and
            // the round end sits on the side the alignment names.
            const double half = sizes.d2 * 0.5;
            // For d2 200 the width becomes 400; alignment 2 gives S2 100 and S4 -100, alignment 3
            // the reverse, alignment 1 zero for both. The slope refresh values are not applied in
            // this case.
            record[W1] = 2.0 * sizes.d2;
            record[S2] = alignment == 2 ? half : (alignment == 3 ? -half : 0.0);
            record[S4] = alignment == 2 ? -half : (alignment == 3 ? half : 0.0);
        } else if (values.slopeRefresh) {
            record[L2] = values.slopeThirdLength;
            record[Z2] = values.hopperSlopeOverride;
        }
        out.code = L"LJD111";
    }
    out.type = kPlanType;
    out.result = DispatchFitting(input, record, EnlargedMembers{}, out);
}

int CalcRouteJointGeometry(bool fail, int material, const FittingCalcInput& input,
                           FittingCalcResult& out)
{
    out.result = kArmsRejected;
    if (fail)
        return out.result;
    // Set before the material check, so an unknown material leaves the type written but code and
    // record untouched.
    out.type = kPlanType;
    if (!IsKnownMaterial(material))
        return out.result;
    using namespace rttortm1;
    FittingSizeRecord record{};
    // Both ends take the size after the joint; d1 is not read.
    record[D1] = record[D2] = input.sizes.d2;
    record[L1] = kJointLength;
    out.code = L"RTTORTM1";
    out.record = record;
    // The joint is never drawn here: its callers take the record alone.
    return out.result;
}

}  // namespace tarvo::duct
