// The plain arithmetic of duct section pieces: points turned into the view, a piece's class by
// its direction in the view, the heights of duct bands and risers, and the fitting rules that
// decide a fitting's direction test, slope representation and height. No drawing is touched.
#pragma once

#include "host/geom/point_vector.h"

#include <string>

namespace tarvo::section::duct {

// p turned about base by angleDeg (counter-clockwise; the angle rounded to three decimals and
// brought into 0 to below 360).
host::Point3d RotatePointAboutBase(const host::Point3d& p, const host::Point3d& base, double angleDeg);

enum class PieceCourse { Into, Along, Oblique };
// How a piece runs in the view: d = view angle plus its plan direction, whole degrees in 0 to 359;
// into the view within 1 degree of 90 or 270, along it within 1 degree of 0 or 180.
PieceCourse CourseInView(int viewAngleDeg, double planDirectionDeg);

// The heights of a duct band's two ends (section y): middle c = S401 + base y (+ S122 / 2 for a
// rectangular piece), spread by k = run / 2 x slope, the lower end first.
struct BandHeights {
    double first = 0.0;
    double second = 0.0;
};
BandHeights DuctBandHeights(double s401, double s122, bool rectangular, double slope, double run,
                            double baseY);

// The bottom and top of a riser with no connected part in range (heights, not yet offset by the
// section base), from its S401 and S304 texts and the range; clamped into a set range.
struct RiserSpan {
    double bottom = 0.0;
    double top = 0.0;
};
RiserSpan RiserHeights(const std::wstring& s401Text, const std::wstring& s304Text, double upper,
                       double lower);

// The fitting's type number for its program code; 0 for codes not listed.
int GetDuctFittingType(const std::wstring& code);
// Whether a fitting whose direction is not on an axis keeps its piece: without A2 always; with
// it only for the angled elbows and tees at VsNo 1 or 2, or for A2 45 or 90.
bool FittingDirectionAllowed(const std::wstring& code, int vsNo, bool hasA2, double a2);
// The sloped tees' change of representation for v 3 and 4 (VsNo 1, AS not 0): v and theta
// rewritten; other cases unchanged.
void SlopedTeeRepresentation(const std::wstring& code, double as, double rev, int& v, double& theta);
// The rise allowance of a round sloped LJD410 by its larger diameter: 75 to 125, 95 to 300,
// 115 above.
double RoundSlopedTeeAllowance(double d1, double d2);

}  // namespace tarvo::section::duct
