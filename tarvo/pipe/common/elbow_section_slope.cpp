// The slope angle of programmed double-line elbows in section, by view number.
#include "tarvo/pipe/common/elbow_section_slope.h"

#include "host/base/format.h"
#include "host/geom/angles.h"

#include <cmath>

namespace {

// The direction in degrees, 0 up to 360, from p to q.
double ElbowSlopeDirectionDeg(const host::Point3d& p, const host::Point3d& q)
{
    // An angle of exactly 360 comes out as 0.
    const double degrees = host::RadToDeg(host::AngleOf(p, q));
    return degrees >= 360.0 ? degrees - 360.0 : degrees;
}

// One turn is enough for the sum of two directions that are each below 360: 300 + 200 = 500 gives
// 140.
double ElbowSlopeBelowFullTurn(double degrees)
{
    return degrees >= 360.0 ? degrees - 360.0 : degrees;
}

}  // namespace

namespace tarvo::section {

ElbowSlope ElbowSectionSlope(const ElbowSlopeInput& in)
{
    // The two directions along A are opposite. The comparisons of u with v below choose between
    // them by which end of A lies nearer the elbow.
    const double rs = ElbowSlopeDirectionDeg(in.r, in.s);
    const double sr = ElbowSlopeDirectionDeg(in.s, in.r);
    const double b01 = ElbowSlopeDirectionDeg(in.b0, in.b1);
    const double b10 = ElbowSlopeDirectionDeg(in.b1, in.b0);
    // B's two ends have the same height, so its direction is 0 or 180. With w equal to x both
    // choices fall to b10.
    const double tFirst = in.w > in.x ? b01 : b10;   // views 7, 8, 11 and 15
    const double tSecond = in.x > in.w ? b01 : b10;  // views 12 and 16
    ElbowSlope out{in.rotationDeg, std::nullopt};
    double d = 0.0;
    switch (in.view) {
        case 1:
        case 2:
            out.rotationDeg = rs;
            out.element = L"SA:90";
            return out;
        case 3:
        case 5:
            // A tie of u and v gives sr here and in views 4 and 6 as well.
            out.rotationDeg = in.u <= in.v ? sr : rs;
            out.element = L"SA:90";
            return out;
        case 4:
        case 6:
            out.rotationDeg = in.u >= in.v ? sr : rs;
            out.element = L"SA:90";
            return out;
        case 7:
        case 8:
        case 11:
            out.rotationDeg = tFirst;
            d = ElbowSlopeBelowFullTurn(tFirst + (in.v > in.u ? rs : sr));
            break;
        case 12:
            out.rotationDeg = tSecond;
            d = ElbowSlopeBelowFullTurn(tSecond + (in.u > in.v ? rs : sr));
            break;
        case 9:
        case 10:
        case 17:
        case 18:
            // These views keep the row's rotation and write a slope of 0.
            d = 0.0;
            break;
        case 13: {
            const double c = in.u <= in.v ? sr : rs;
            out.rotationDeg = c;
            // The slope is the deviation from 180: directions of 200 and 160 both give 20.
            d = std::fabs(180.0 - c);
            break;
        }
        case 14: {
            const double e = in.v <= in.u ? sr : rs;
            // The roles are swapped against view 13: with e = 210 the rotation is 30, and the
            // slope 210 is folded to 30 below.
            out.rotationDeg = std::fabs(180.0 - e);
            d = e;
            break;
        }
        case 15:
            out.rotationDeg = tFirst;
            d = tFirst + (in.v > in.u ? rs : sr);
            break;
        case 16:
            out.rotationDeg = tSecond;
            d = tSecond + std::fabs(180.0 - (in.u > in.v ? rs : sr));
            break;
        default:
            return out;
    }
    // From view 13 on the slope is folded below a half turn, so 180 + 225 = 405 becomes 45; views
    // 7 to 12 keep values up to 360.
    if (in.view >= 13) {
        d = ElbowSlopeBelowFullTurn(d);
        if (d >= 180.0)
            d -= 180.0;
    }
    out.element = host::Format(L"SA:%lf", d);
    return out;
}

}  // namespace tarvo::section
