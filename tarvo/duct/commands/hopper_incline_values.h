// The numbers and record texts of the hopper incline, apart from the drawing: the run's plan
// direction and slope, the hopper length and section offset, the choice of the flush routines,
// the hopper levels, the number texts and the KX_LINK field rewrites.
#pragma once

#include <cstddef>
#include <string>

namespace tarvo::duct {

// What the picked elbow says about the new run: plan direction pa in [0, 360) (VsNo 1: theta +
// A, 2: theta - A, 6: theta + 180, others theta), falling for VsNo 4 and 6, and the slope S
// (negative when falling; 0 when the run would be vertical).
struct InclineRun {
    double planDeg = 0.0;
    bool falling = false;
    double slope = 0.0;
    double sinA = 0.0;
    double cosA = 0.0;
};
InclineRun HopperInclineRun(double thetaDeg, int directionCode, double bendDeg);

// The straight length of a round hopper by its larger diameter: 75 up to 125, 95 up to 300, 115
// above.
double RoundHopperStraightLength(double diameter);

// The round-to-round hopper's length along the slope: (w + 1.4 |D - D2|) / cos A, w 75, 95 or
// 115 by the larger of the two diameters (up to 125, up to 300, above). L unchanged when the run
// is vertical.
double RoundHopperLength(double d, double d2, double bendDeg, double length);

// The hopper kinds (0 角ホッパー, 1 角丸ホッパー, 2 丸ホッパー, 3 丸角ホッパー) and the sizes the
// incline compares: the elbow's outlet W2, H2, D2 and H1, D1, the straight duct's W, H and D.
struct HopperSizes {
    double w2 = 0.0, h2 = 0.0, d2 = 0.0;
    double h1 = 0.0, d1 = 0.0;
    double w = 0.0, h = 0.0, d = 0.0;
};

// The hopper narrows towards the slope: rectangular elbow: H2 > W (kind 0) or H2 > D; round
// elbow: D2 > D (kind 2) or D2 > W.
bool HopperNarrows(bool rectangular, int kind, const HopperSizes& sizes);

// The signed section offset: half the difference of the elbow's vertical outlet size (W2 for
// kinds 0 and 1, D2 for 2 and 3) and the duct's reference size (H for 0 and 3, D for 1 and 2),
// + for alignment 1, - for 2, 0 for centred; turned over for kind 1 with W2 > D and kind 3
// with D2 > H.
double HopperSectionOffset(int kind, int sectionAlign, const HopperSizes& sizes);

// Which routine places the incline: the main one, or the top- or bottom-flush one for a
// rectangular elbow with a rectangular hopper.
enum class HopperInclineRoutine { Main, TopFlush, BottomFlush };
HopperInclineRoutine ChooseHopperInclineRoutine(bool rectangular, int kind, int sectionAlign,
                                                const HopperSizes& sizes);

// The hopper's level z and its far-end level zf from the level J at its upper end, half the
// slope's rise over the hopper u = sin A x L / 2 and the second offset component o2.
struct HopperLevelPair {
    double z = 0.0;
    double zf = 0.0;
};
HopperLevelPair MainHopperLevels(double j, double sinA, double length, double o2, bool falling,
                                 int kind);

// Which block the hopper is: shape reducers for kinds 1 ("RBVB" kind 1 when D <= H1, else
// "RBVD" 3) and 3 ("RBVA" 0 when W <= D1, else "RBVC" 2); kinds 0 and 2 the plain reducer 0.
int HopperBlockKind(int kind, const HopperSizes& sizes);

// An attribute number: RealFormat with the decimals (rounded) when they are not 0, else "%.*g"
// with 15 digits.
std::wstring InclineNumberText(double value, int decimals);
// A size: "%d" of the value cut toward zero (299.9 gives "299").
std::wstring InclineSizeText(double value);
// A number of KX_HOPPER_SLOPE: RealFormat with the decimals when they are not 0, else "%f".
std::wstring HopperSlopeNumberText(double value, int decimals);

// The hopper's KX_LINK element from the elbow's: kind 2 and the elbow's fields 1 to 10 when the
// elbow's element has at least 12 fields, else empty.
std::wstring HopperLinkFromElbow(const std::wstring& elbowLink);

// A route-segment KX_LINK text with the field (0 the kind, 1 the product name, 5 the shape
// flag, 10 the double-line flag) replaced. The record is left as it is, and false returned,
// when it is too short to hold the field: a short record is never read past its end.
bool ReplaceLinkField(std::wstring& link, std::size_t field, const std::wstring& value);

// The double-line flag (field 10) of a route-segment KX_LINK text as a number; -1 when the
// record is too short to hold it.
int LinkDoubleLineField(const std::wstring& link);

}  // namespace tarvo::duct
