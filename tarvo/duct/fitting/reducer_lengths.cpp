// The reducer length rules.
#include "tarvo/duct/fitting/reducer_lengths.h"

#include "tarvo/duct/core/angle_routines.h"

#include <algorithm>
#include <cmath>

namespace tarvo::duct {
namespace {

// Computes reducer lengths as a factor times a size difference, rounded up and then limited. The
// four exported functions differ only in the factors they hand to the two-size or four-size rule,
// and both rules use IsOneSided to choose between them.
constexpr double kShortestReducer = 300.0;
constexpr double kLongestTwoSizeReducer = 1820.0;
constexpr double kLongestFourSizeReducer = 1800.0;

// One side of the duct stays in line: the offset is half the size difference.
bool IsOneSided(double difference, double offset)
{
    // The comparison is exact and ignores the offset's sign: 500 to 300 is one-sided at 100 or
    // -100, not at 100.5. Without the zero test, equal sizes with no offset would count as
    // one-sided.
    return difference != 0.0 && std::fabs(offset) == difference / 2.0;
}

// The two-size rules: the one-sided branch has no lower limit.
double TwoSizeLength(double sizeA, double sizeB, double offset, double oneSidedFactor,
                     double otherFactor)
{
    const double difference = std::fabs(sizeA - sizeB);
    // A difference of 50 with offset 25 gives 4 x 50 = 200 and stays below 300; with offset 0 it
    // gives 100, raised to 300.
    if (IsOneSided(difference, offset))
        return std::min(DuctCore_RoundUpTo50(oneSidedFactor * difference), kLongestTwoSizeReducer);
    return std::clamp(DuctCore_RoundUpTo50(otherFactor * difference), kShortestReducer,
                      kLongestTwoSizeReducer);
}

double FourSizeLength(double sizeA1, double sizeA2, double sizeB1, double sizeB2, double offset,
                      double oneSidedFactor, double otherFactor)
{
    const double offsetDifference = std::fabs(sizeA1 - sizeA2);  // d1
    const double larger = std::max(offsetDifference, std::fabs(sizeB1 - sizeB2));
    // Only the A pair decides the factor, even when the B pair supplies the larger difference. A
    // 500/300, B 400/100 and offset 100 give 4 x 300 = 1200.
    const double factor = IsOneSided(offsetDifference, offset) ? oneSidedFactor : otherFactor;
    return std::clamp(DuctCore_RoundUpTo50(factor * larger), kShortestReducer,
                      kLongestFourSizeReducer);
}

}  // namespace

}  // namespace tarvo::duct

double DuctCore_CalcReducerLength2(double sizeA, double sizeB, double offset)
{
    return tarvo::duct::TwoSizeLength(sizeA, sizeB, offset, 4.0, 2.0);
}

// Not always half the standard length, as the limits apply afterwards: a centred difference of 200
// gives 400 there and 300 here.
double DuctCore_CalcShortReducerLength2(double sizeA, double sizeB, double offset)
{
    return tarvo::duct::TwoSizeLength(sizeA, sizeB, offset, 2.0, 1.0);
}

double DuctCore_CalcReducerLength4(double sizeA1, double sizeA2, double sizeB1, double sizeB2,
                                   double offset)
{
    return tarvo::duct::FourSizeLength(sizeA1, sizeA2, sizeB1, sizeB2, offset, 4.0, 2.0);
}

double DuctCore_CalcShortReducerLength4(double sizeA1, double sizeA2, double sizeB1, double sizeB2,
                                        double offset)
{
    return tarvo::duct::FourSizeLength(sizeA1, sizeA2, sizeB1, sizeB2, offset, 2.0, 1.0);
}
