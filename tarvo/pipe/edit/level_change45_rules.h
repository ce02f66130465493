// The choices of the 45-degree level change that depend only on numbers: which drawing view the
// new fittings take and how they are turned, whether the slope fits between the two fittings,
// and the values written on the slope and its fittings. Main thread only.
#pragma once

#include <string>

namespace tarvo::pipe {

// The moved piece's direction in degrees (0 to 360) split as the level change uses it: quadrant
// is true for [0, 90) and [180, 270); folded is the direction less 180 when it is 180 or more.
struct LevelChangeDirection {
    bool quadrant = false;
    double folded = 0.0;
};
LevelChangeDirection SplitLevelChangeDirection(double degrees);

// A fitting's rotation against the folded direction: perpendicular or parallel within 1 degree.
bool IsPerpendicularTo(double rotationDegrees, double folded);
bool IsParallelTo(double rotationDegrees, double folded);

// The view of a new 45-degree fitting and its transform: with fromFitting the old fitting's
// transform turned by turnDegrees about Z through the block origin, else a plain rotation by
// turnDegrees. With mirrorTest the transform is mirrored when the side test gives mirrorSide.
struct FittingViewChoice {
    std::wstring view;
    bool fromFitting = false;
    double turnDegrees = 0.0;
    bool mirrorTest = false;
    int mirrorSide = 0;
};

// What the first fitting F1 tells: drop (the height falls), tee (else an elbow), its view, the
// folded direction, the quadrant, its rotation and k1, the number (from 1) of its connection
// point nearest the moved piece's near end.
struct FirstFittingFacts {
    bool drop = false;
    bool tee = false;
    std::wstring view;
    double direction = 0.0;
    bool quadrant = false;
    double rotation = 0.0;
    int nearPort = 0;
};
FittingViewChoice ChooseFirstFittingView(const FirstFittingFacts& facts);

// The same for the second elbow F2 of the through form; nearPort is k2, the number of its
// connection point nearest the moved piece's far end.
struct SecondFittingFacts {
    bool drop = false;
    std::wstring view;
    double direction = 0.0;
    bool quadrant = false;
    double rotation = 0.0;
    int nearPort = 0;
};
FittingViewChoice ChooseSecondFittingView(const SecondFittingFacts& facts);

// Whether a slope of |rise| fits on the piece after F1: shorter than its length and, with one and
// a half sizes kept clear, shorter than the distance to its far length point.
bool LevelSlopeFits(double rise, double pieceLength, double pieceSize, double farDistance);
// The slope written as S402: the rise over the run (the moved piece's length in the through
// form, else the rise itself), negated for a swapped pick.
double LevelSlopeValue(double rise, double run, bool through, bool swapped);
// The slope angle of a 45-degree fitting in degrees: that of (1, |slope|), negated when the
// height falls.
double LevelSlopeAngle(double slope, double oldHeight, double targetHeight);

// The texts: S402 with 4 significant digits, S401 and S304 with 15 (S304 is the plan distance
// plus 0.5, not rounded), and the $3UA row.
std::wstring SlopeRow(double slope);
std::wstring LevelNumberText(double value);
std::wstring SlopeAngleRow(double degrees);

}  // namespace tarvo::pipe
