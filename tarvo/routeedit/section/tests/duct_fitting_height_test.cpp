// The placement rules of duct fitting section pieces, each a table of cases worked out by hand:
// the direction a fitting off the axes is drawn in, its vertical size, its height and the slope
// corrections of sloped tees and hoppers.
#include "tarvo/routeedit/section/duct_fitting_height.h"
#include "tarvo/routeedit/section/duct_section_geometry.h"

#include "host/base/text.h"

#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <string>

namespace tarvo::section::duct {
namespace {

constexpr double kTestPi = 3.141592653589793;

// Gives the sizes different values, W1 400, H1 300, W2 350, H2 250, D1 200 and D2 150, so an
// expected number tells which field a rule used. The type is derived from the code as in real use.
// Values not set here, such as the slope or the reversal, are filled in by the cases.
FittingValues Fitting(const wchar_t* code, int vsNo, bool rectangular = true)
{
    FittingValues f;
    f.code = code;
    f.type = GetDuctFittingType(code);
    f.vsNo = vsNo;
    f.rectangular = rectangular;
    f.s401 = 2500;
    f.w1 = 400;
    f.h1 = 300;
    f.w2 = 350;
    f.h2 = 250;
    f.d1 = 200;
    f.d2 = 150;
    f.l2 = 120;
    f.s4 = 30;
    return f;
}

// Covers both outcomes of AdjustFittingDirection: a direction is kept when it, or the arm at the
// second angle, lies on an axis, and is snapped otherwise.
TEST(DuctFittingHeightTest, AFittingOffTheAxesTakesTheAxisItsArmFallsOn)
{
    struct Case {
        const wchar_t* code;
        int vsNo;
        double a2;
        double direction;
        double expected;
    };
    // For LJD120 with A2 60, a direction of 60 stays although it is off the axes, because 60 - 60
    // = 0 is on one. The cases turned back are snapped half a turn away: 100 becomes 280, snaps to
    // 270 and returns as 90.
    const Case cases[] = {
        {L"LJD110", 3, 0, 90, 90},    // on an axis: kept
        {L"LJD110", 3, 0, 30, 0},     // no second angle: the second snap, 0
        {L"LJD120", 1, 60, 60, 60},   // 60 - 60 lies on an axis: kept
        {L"LJD120", 1, 60, 30, 0},    // nearest to 210 turned back (E1 30 = E2 30)
        {L"LJD120", 4, 60, 100, 90},  // the nearest axis itself
        {L"LJD120", 3, 60, 100, 90},  // 280 nearest 270, turned back
        {L"LJD120", 3, 60, 280, 270},  // 100 nearest 90, turned back
    };
    for (const Case& c : cases)
        EXPECT_EQ(AdjustFittingDirection(GetDuctFittingType(c.code), c.vsNo, c.a2, c.direction),
                  c.expected)
            << host::ToUtf8(c.code) << " Z" << c.vsNo << " A2 " << c.a2 << " at " << c.direction;
}

// Several rules could give a size for the same fitting, so the table also fixes which one decides.
// A connected duct's depth is used when there is one; otherwise the code, the representation and
// the direction choose among the fitting's own sizes.
TEST(DuctFittingHeightTest, TheVerticalSizeFollowsTheFirstRuleThatApplies)
{
    struct Case {
        const wchar_t* code;
        int vsNo;
        bool rectangular;
        double rev;
        double a2;
        // Empty when no duct is connected, which reaches the function as a null pointer.
        std::optional<double> connected;
        int direction;
        // The direction before snapping. For LJD140 it decides: Z 5 with 90 now and 0 before gives
        // W1 400, while 0 now and 90 before gives H2 250.
        int firstDirection;
        double h;
    };
    // Where a width is the vertical size, representations 3 and 4 give W2 350, and 5 and 6 give W1
    // 400. In the Z 1 rows it is a height instead: LJD111 and LJD112 give H1 300, LJD410 and
    // LJD411 give H2 250.
    const Case cases[] = {
        {L"LJD120", 3, true, 0, 90, 350.0, 0, 0, 350},      // the connected duct's depth
        {L"LJD120", 3, true, 0, 90, std::nullopt, 0, 0, 350},  // W2 for Z 3
        {L"LJD120", 5, true, 0, 90, std::nullopt, 0, 0, 400},  // W1 for Z 5
        {L"LJD120", 1, true, 0, 45, std::nullopt, 30, 30, 250},  // H2 off the axes at A2 45
        {L"LJD141", 4, true, 0, 0, std::nullopt, 0, 0, 350},
        {L"LJD141", 6, true, 0, 0, std::nullopt, 0, 0, 400},
        {L"LJD140", 3, true, 0, 0, std::nullopt, 180, 180, 350},
        {L"LJD140", 3, true, 0, 0, std::nullopt, 90, 90, 250},
        {L"LJD140", 5, true, 0, 0, std::nullopt, 90, 0, 400},  // the direction before snapping
        {L"LJD140", 5, true, 0, 0, std::nullopt, 0, 90, 250},
        {L"LJD110", 3, false, 0, 0, std::nullopt, 0, 0, 200},  // round: D1
        {L"LJD150", 4, true, 0, 0, std::nullopt, 0, 0, 350},
        {L"LJD110", 1, true, 1, 0, std::nullopt, 0, 0, 300},
        {L"LJD410", 1, true, 0, 0, std::nullopt, 0, 0, 250},
        {L"LJD111", 1, true, 0, 0, std::nullopt, 0, 0, 300},
        {L"LJD411", 1, true, 0, 0, std::nullopt, 0, 0, 250},
        {L"LJD112", 1, true, 0, 0, std::nullopt, 0, 0, 300},
    };
    for (const Case& c : cases) {
        FittingValues f = Fitting(c.code, c.vsNo, c.rectangular);
        f.rev = c.rev;
        f.a2 = c.a2;
        // The pointer refers to the value inside the table row, which outlives the call.
        EXPECT_EQ(FittingVerticalSize(f, c.connected ? &*c.connected : nullptr, c.direction,
                                      c.firstDirection),
                  c.h)
            << host::ToUtf8(c.code) << " Z" << c.vsNo << " at " << c.direction;
    }
}

// Checks position and turn together, since a slope can change x, y and theta at once.
TEST(DuctFittingHeightTest, ThePieceSitsAtItsHeightWithTheSlopeCorrections)
{
    const double cos15 = std::cos(15 * kTestPi / 180);
    const double tan15 = std::tan(15 * kTestPi / 180);
    // With AS 15 and Z2 100 this is about 12.94, so x becomes 987.06 or 1012.94.
    const double shift = std::cos(75 * kTestPi / 180) * 100 / 2;  // cos(90 - |AS|) x |Z2| / 2
    struct Case {
        const char* what;
        const wchar_t* code;
        int vsNo;
        bool rectangular;
        double as;
        double z2;
        double rev;
        int view;
        bool rvm;
        double x;
        double y;
        double theta;
    };
    // Base y 100, S401 2500: b = 2600; h 300, H = 150; x 1000 and theta 0 as the view gives them.
    const Case cases[] = {
        {"rectangular, level", L"LJD112", 1, true, 0, 0, 0, 3, false, 1000, 2750, 0},
        {"rectangular, sloped", L"LJD112", 1, true, 15, 100, 0, 3, false, 1000, 2600 - cos15 * 50, 0},
        {"LJD110 seen from above", L"LJD110", 3, true, 0, 0, 0, 3, false, 1000, 2600, 0},
        {"LJD110 seen from the side", L"LJD110", 5, true, 0, 0, 0, 3, false, 1000, 2800, 0},
        {"LJD110 in plan", L"LJD110", 1, true, 0, 0, 0, 3, false, 1000, 2750, 0},
        {"LJD111 of the variant", L"LJD111", 3, true, 0, 0, 0, 3, true, 1000, 2660, 0},
        {"LJD111 of the variant, side 5", L"LJD111", 5, true, 0, 0, 0, 3, true, 1000, 2720, 0},
        {"LJD111 of the variant, side 6", L"LJD111", 6, true, 0, 0, 0, 3, true, 1000, 2780, 0},
        {"round LJD410 reversed", L"LJD410", 1, false, 15, 0, 1, 3, false, 1000, 2600 + tan15 * 95 / 2, 0},
        {"round LJD410", L"LJD410", 1, false, 15, 0, 0, 3, false, 1000, 2600 - tan15 * 95 / 2, 0},
        {"round LJD411", L"LJD411", 1, false, 15, 100, 0, 3, false, 1000, 2600 - cos15 * 50, 0},
        {"round, level", L"LJD112", 1, false, 0, 0, 0, 3, false, 1000, 2600, 0},
        {"LMDP001 from above", L"LMDP001", 3, true, 0, 0, 0, 3, false, 1000, 2600, 0},
        {"LMDP011 from above", L"LMDP011", 3, true, 0, 0, 0, 3, false, 1000, 2600, 0},
        {"LMDP011 from the side", L"LMDP011", 5, true, 0, 0, 0, 3, false, 1000, 2800, 0},
        {"LMDP001 from the side", L"LMDP001", 5, true, 0, 0, 0, 3, false, 1000, 2800, 0},
        // Sloped tees: representation 1 rises by the half rise; 5 and 6 turn and shift.
        {"sloped LJD110 at 1", L"LJD110", 1, true, 15, 100, 0, 1, false, 1000, 2600, 0},
        {"sloped LJD110 at 5", L"LJD110", 1, true, 15, 100, 0, 5, false, 1000 - shift, 2600 - cos15 * 50, -15},
        {"sloped LJD111 at 5", L"LJD111", 1, true, 15, 100, 0, 5, false, 1000 + shift, 2600 - cos15 * 50, 15},
        {"sloped LJD110 at 6", L"LJD110", 1, true, 15, 100, 0, 6, false, 1000 + shift, 2600 - cos15 * 50, 15},
        {"sloped LJD411 at 6", L"LJD411", 1, false, -15, 100, 0, 6, false, 1000 + shift, 2600 - cos15 * 50, 15},
        {"sloped LJD110 at 3", L"LJD110", 1, true, 15, 100, 0, 3, false, 1000, 2600 - cos15 * 50, 0},
    };
    for (const Case& c : cases) {
        FittingValues f = Fitting(c.code, c.vsNo, c.rectangular);
        f.as = c.as;
        f.z2 = c.z2;
        f.rev = c.rev;
        // These replace the helper's diameters, so that D1 equals the height of 300 passed to the
        // call.
        f.d1 = 300;
        f.d2 = 250;
        // The height is passed in and not taken from FittingVerticalSize, which keeps a mistake in
        // one rule from showing up in the tests of the other.
        const FittingPlacement place = PlaceFittingPiece(f, 300, c.view, 0, 1000, 0, 100, c.rvm);
        EXPECT_NEAR(place.x, c.x, 1e-9) << c.what;
        EXPECT_NEAR(place.y, c.y, 1e-9) << c.what;
        EXPECT_NEAR(place.theta, c.theta, 1e-9) << c.what;
    }
}

// The sign of the correction depends on the view angle, the representation, the reversal and the
// angle already present, so the cases differ in one or two of these at a time.
TEST(DuctFittingHeightTest, SlopedHoppersTurnByTheirSlopeAngle)
{
    struct Case {
        int vsNo;
        int viewAngle;
        int view;
        double rev;
        double theta;
        double expected;  // AS is 5
    };
    // At view angle 180 and representation 1, theta 10 becomes 15 when reversed and 5 when not. Z
    // 3 and representation 3 leave it at 10. At view angle 0 and representation 2, not reversed,
    // both 10 and 0 lead to 5, once by taking 5 off and once by adding it.
    const Case cases[] = {
        {1, 90, 1, 0, 10, 5},   {1, 90, 1, 0, 0, 5},     {1, 270, 2, 0, 0, 5},
        {1, 180, 1, 1, 10, 15}, {1, 180, 1, 0, 10, 5},   {1, 0, 2, 0, 10, 5},
        {1, 0, 2, 1, 0, -5},    {1, 0, 2, 0, 0, 5},      {1, 180, 5, 1, 10, 15},
        {3, 180, 5, 1, 10, 10}, {1, 90, 5, 1, 0, 5},     {1, 90, 5, 0, 0, -5},
        {1, 90, 5, 1, 10, 5},   {2, 90, 6, 1, 0, -5},    {2, 90, 6, 0, 10, 5},
        {1, 0, 6, 1, 0, -5},    {2, 0, 5, 0, 0, -5},     {1, 0, 3, 1, 10, 10},
    };
    for (const Case& c : cases)
        EXPECT_EQ(AdjustSlopedPartAngle(c.vsNo, c.viewAngle, c.view, c.rev, 5, c.theta), c.expected)
            << "Z" << c.vsNo << " a " << c.viewAngle << " v " << c.view << " rev " << c.rev
            << " theta " << c.theta;
}

}  // namespace
}  // namespace tarvo::section::duct
