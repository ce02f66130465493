// Slope texts of a piece between two pieces.
#include "tarvo/duct/fitting/slope_texts.h"

#include "tarvo/common/records/attribute_values.h"

#include <cmath>

namespace tarvo::duct {

SlopeTexts SlopeTextsBetween(double h, double l, double d)
{
    double slope = d != 0.0 ? std::fabs(h - l) / d : 0.0;
    // A slope this close to one is the 45-degree run the user drew.
    if (slope >= 0.99 && slope <= 1.01)
        slope = 1.0;
    if (h < l && slope != 0.0)
        slope = -slope;
    return {DerivedText((h + l) / 2.0), DerivedText(d), DerivedText(slope)};
}

}  // namespace tarvo::duct
