// Line weight validation and the standard weights.
#include "host/db/color.h"

#include <algorithm>
#include <iterator>

namespace host {

namespace {

// The standard weights in hundredths of a millimetre, after the codes -3 .. 0.
constexpr int kWidths[] = {5,  9,  13, 15, 18,  20,  25,  30,  35,  40,  50, 53,
                           60, 70, 80, 90, 100, 106, 120, 140, 158, 200, 211};

}  // namespace

bool IsValidLineWeight(int value)
{
    return (value >= -3 && value <= 0) ||
           std::find(std::begin(kWidths), std::end(kWidths), value) != std::end(kWidths);
}

int StandardLineWeightAtLeast(double hundredths)
{
    for (const int width : kWidths)
        if (hundredths <= width + 1e-9)
            return width;
    return 0;
}

}  // namespace host
