// The flexible-duct engine's reducers, offsets and transitions along a straight run.
#include "tarvo/duct/fitting/straight_fitting_geometry.h"
#include "tarvo/flexduct/kduct/kduct_calculators.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace tarvo::duct::flex {
namespace {

constexpr double kStraightCollar = 25.0;
constexpr double kReducerLength = 450.0;
constexpr double kMarkerRun = 138.564064606;
constexpr double kOffsetLength = 900.0;

// A round piece is the round reducer; a rectangular one of another construction type than 0
// and 3 is refused.
int RoundOrRefused(bool rectangular, int kind, const FlexCalcValues& values,
                   FittingCalcResult& out)
{
    if (!rectangular)
        return CalcRoundHopperGeometry(kind, values, out);
    out = FittingCalcResult{};
    out.type = kNoFitting;
    return out.result = kArmsRejected;
}

// Half the height difference of the two ends, signed by the height reference: top negative,
// centre 0, bottom positive; 0 for a vertical run in a section.
double HeightStep(double smallerHeight, double largerHeight, const FlexCalcValues& values)
{
    if (values.verticalRun)
        return 0.0;
    const int reference = values.heightReferenceOverride != 0 ? values.heightReferenceOverride
                                                              : values.HeightReference(true);
    const double half = (largerHeight - smallerHeight) / 2.0;
    if (reference == 1)
        return -half;
    return reference == 3 ? half : 0.0;
}

void FillMarker(double offset, bool enlarging, HopperMarker& marker)
{
    marker.offset = offset;
    marker.markerLength = kMarkerRun;
    marker.distance = std::hypot(kMarkerRun, offset);
    double angleDeg = std::atan2(offset, kMarkerRun) * 180.0 / std::numbers::pi;
    marker.angleDeg = angleDeg < 0.0 ? angleDeg + 360.0 : angleDeg;
    marker.pointSet = enlarging;
    marker.pointY = enlarging ? offset : 0.0;
}

}  // namespace

int CalcHopperGeometry(bool rectangular, int kind, int alignment, int mode, double givenLength,
                       double givenOffset, const FlexCalcValues& values, FittingCalcResult& out,
                       HopperMarker* marker)
{
    if (!rectangular || !IsRectangularMaterial(kind))
        return RoundOrRefused(rectangular, kind, values, out);
    out = FittingCalcResult{};
    const FittingCalcSizes& s = values.input.sizes;
    const bool enlarging = s.w1 < s.w2;
    out.type = values.PlanView() ? 1 : 5;
    FittingSizeRecord record{};
    const double smaller[2] = {enlarging ? s.w1 : s.w2, enlarging ? s.h1 : s.h2};
    const double larger[2] = {enlarging ? s.w2 : s.w1, enlarging ? s.h2 : s.h1};
    record[0] = smaller[0], record[1] = smaller[1], record[2] = larger[0], record[3] = larger[1];
    if (mode == 1 || mode == 2) {
        record[4] = givenOffset;
        record[5] = givenLength;
    } else {
        // Whole millimetres: the integer half of the width difference.
        const double half = static_cast<double>(static_cast<long long>(s.w2 - s.w1) / 2);
        record[4] = alignment == 0 ? 0.0 : alignment == 1 ? half : -half;
        record[5] = kReducerLength;
        if (marker != nullptr)
            FillMarker(record[4], enlarging, *marker);
    }
    record[6] = record[7] = kStraightCollar;
    record[8] = values.endOffset != 0.0 ? (enlarging ? -values.endOffset : values.endOffset)
                                        : HeightStep(smaller[1], larger[1], values);
    record[9] = record[10] = kStraightCollar;
    out.code = L"LJD110";
    return DispatchFitting(values.input, record, {}, out);
}

int CalcSModelGeometry(bool rectangular, int kind, bool sameSize, const FlexCalcValues& values,
                       FittingCalcResult& out)
{
    if (!rectangular || !IsRectangularMaterial(kind))
        return RoundOrRefused(rectangular, kind, values, out);
    out = FittingCalcResult{};
    const FittingCalcSizes& s = values.input.sizes;
    const bool firstSmaller = !sameSize && s.w1 < s.w2;
    FittingSizeRecord record{};
    if (sameSize) {
        record[0] = record[2] = s.w1;
        record[1] = record[3] = s.h1;
    } else if (firstSmaller) {
        record[0] = s.w1, record[1] = s.h1, record[2] = s.w2, record[3] = s.h2;
    } else {
        record[0] = s.w2, record[1] = s.h2, record[2] = s.w1, record[3] = s.h1;
    }
    record[4] = record[5] = kStraightCollar;
    record[6] = record[7] = kNotGiven;
    record[8] = kOffsetLength;
    record[10] = firstSmaller ? -values.endOffset : values.endOffset;
    record[11] = record[12] = kStraightCollar;
    out.type = 1;
    out.code = L"LJD11E";
    return DispatchFitting(values.input, record, {}, out);
}

void CalcSquareCircleGeometry(bool roundToRect, bool centring, int side,
                              const FlexCalcValues& values, FittingCalcResult& out)
{
    out = FittingCalcResult{};
    out.type = 1;
    const FittingCalcSizes& s = values.input.sizes;
    FittingSizeRecord record{};
    if (roundToRect) {
        const double members[] = {s.d2, s.w1, s.h1, 0.0, values.transitionToRect, 200.0};
        std::copy(std::begin(members), std::end(members), record.begin());
        out.code = L"LJD411";
    } else {
        const double shift = !centring   ? 0.0
                             : side == 2 ? s.d1 / 2.0
                             : side == 3 ? -s.d1 / 2.0
                                         : 0.0;
        const double members[] = {centring ? 2.0 * s.d1 : s.w2,
                                  s.h2,
                                  s.d1,
                                  175.0,
                                  shift,
                                  values.transitionToRound,
                                  kStraightCollar,
                                  0.0,
                                  kStraightCollar,
                                  centring ? -shift : 0.0};
        std::copy(std::begin(members), std::end(members), record.begin());
        out.code = L"LJD111";
    }
    DispatchFitting(values.input, record, {}, out);
}

}  // namespace tarvo::duct::flex
