// Where a duct fitting's section piece sits and how it is turned: the direction test of a
// fitting that is not on an axis, its vertical size, its height above the section base and the
// slope corrections of sloped tees and hoppers. Plain arithmetic on the fitting's values; no
// drawing is touched.
#pragma once

#include <string>

namespace tarvo::section::duct {

// The values of one fitting the rules read, all from its attributes and parameter list.
struct FittingValues {
    std::wstring code;  // 複線PG:
    int type = 0;       // GetDuctFittingType of the code
    int vsNo = 0;       // Z
    bool rectangular = true;
    double s401 = 0.0;  // X
    double a2 = 0.0;
    double as = 0.0;
    double z2 = 0.0;
    double rev = 0.0;  // REVE: of LJD110 and LJD410, RV: of LMDP001 and LMDP001SS, else 0
    double w1 = 0.0, h1 = 0.0, w2 = 0.0, h2 = 0.0, d1 = 0.0, d2 = 0.0, l2 = 0.0, s4 = 0.0;
};

// The direction a fitting off the axes is drawn in, for its type, representation, second angle
// and direction (degrees): the axis angle its arm falls on.
double AdjustFittingDirection(int type, int vsNo, double a2, double direction);
double SnapFittingDirection(int vsNo, double a2, double f, double d);

// The fitting's vertical size h. connectedDepth is the S122 of the duct piece (else riser)
// connected to an elbow seen end-on, when there is one; direction and firstDirection the
// direction after and before the off-axis adjustment.
double FittingVerticalSize(const FittingValues& fitting, const double* connectedDepth,
                           int direction, int firstDirection);

// Position and turn of the piece: x and theta as the view gives them are corrected for slopes,
// y is computed from the section base's y. rvm: the customer variant's level rule.
struct FittingPlacement {
    double x = 0.0;
    double y = 0.0;
    double theta = 0.0;
};
FittingPlacement PlaceFittingPiece(const FittingValues& fitting, double h, int view,
                                   int viewAngleDeg, double x, double theta, double baseY,
                                   bool rvm);

// The turn of a sloped LMDP001 piece: theta plus or minus the slope angle by its
// representation, the view angle and its reversal.
double AdjustSlopedPartAngle(int vsNo, int viewAngleDeg, int view, double rev, double as,
                             double theta);

}  // namespace tarvo::section::duct
