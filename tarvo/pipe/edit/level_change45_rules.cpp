// The view tables and values of the 45-degree level change.
#include "tarvo/pipe/edit/level_change45_rules.h"

#include <cmath>
#include <cwchar>
#include <numbers>

namespace tarvo::pipe {
namespace {

// Turns angles, connection numbers and heights into the drawing views, turns and text rows of a
// level change. Nothing is stored between calls, so each result depends on its arguments alone.
// The two view choosers work with the folded direction and quadrant flag that the direction split
// yields. The slope value feeds the angle, and both end as text rows through the formatters.
std::wstring Lc45Printf(const wchar_t* format, int digits, double value)
{
    wchar_t text[64] = {};
    std::swprintf(text, 64, format, digits, value);
    return text;
}

FittingViewChoice Lc45FromFitting(const wchar_t* view, double turn)
{
    return FittingViewChoice{view, true, turn, false, 0};
}

}  // namespace

// For example 225 gives quadrant true and folded 45, while 135 gives quadrant false and stays 135.
// An input of 360 folds to 180, not 0.
LevelChangeDirection SplitLevelChangeDirection(double degrees)
{
    LevelChangeDirection split;
    split.quadrant = (degrees >= 0.0 && degrees < 90.0) || (degrees >= 180.0 && degrees < 270.0);
    split.folded = degrees >= 180.0 ? degrees - 180.0 : degrees;
    return split;
}

bool IsPerpendicularTo(double rotationDegrees, double folded)
{
    return std::fabs(90.0 - std::fabs(rotationDegrees - folded)) < 1.0;
}

bool IsParallelTo(double rotationDegrees, double folded)
{
    const double apart = std::fabs(rotationDegrees - folded);
    return apart < 1.0 || std::fabs(180.0 - apart) < 1.0;
}

FittingViewChoice ChooseFirstFittingView(const FirstFittingFacts& f)
{
    // A tee is settled by its view and the drop flag alone; its rotation and port are not read,
    // and every view other than 02 shares one row.
    if (f.tee) {
        if (f.drop)
            return f.view == L"02" ? Lc45FromFitting(L"08", 0.0) : Lc45FromFitting(L"12", 180.0);
        return Lc45FromFitting(f.view == L"02" ? L"11" : L"07", 0.0);
    }
    const bool perpendicular = IsPerpendicularTo(f.rotation, f.direction);
    // Ports 1 and 2 give the same answer in both forms. They differ only for other numbers: port 0
    // counts as false when perpendicular and true otherwise.
    const bool a1 = perpendicular ? f.nearPort == 2 : f.nearPort != 1;
    if (f.view == L"01") {
        if (f.drop)
            return a1 ? Lc45FromFitting(L"12", 180.0) : Lc45FromFitting(L"13", 0.0);
        return a1 ? Lc45FromFitting(L"07", 0.0) : Lc45FromFitting(L"16", 270.0);
    }
    if (f.view == L"02") {
        if (f.drop)
            return a1 ? Lc45FromFitting(L"08", 0.0) : Lc45FromFitting(L"15", 270.0);
        return Lc45FromFitting(a1 ? L"11" : L"14", 0.0);
    }
    // Any other view takes a plain rotation built from the direction. A rise with direction 45 in
    // the quadrant gives view 11 turned 315; sums above 360 are not reduced.
    FittingViewChoice start;
    if (f.drop) {
        start.view = f.quadrant ? L"08" : L"12";
        start.turnDegrees = 270.0 + f.direction;
    } else {
        start.view = f.quadrant ? L"11" : L"07";
        start.turnDegrees = (f.quadrant ? 270.0 : 90.0) + f.direction;
    }
    start.mirrorTest = true;
    start.mirrorSide = f.quadrant ? 1 : 2;
    return start;
}

FittingViewChoice ChooseSecondFittingView(const SecondFittingFacts& f)
{
    const bool a2 = IsParallelTo(f.rotation, f.direction) ? f.nearPort != 1 : f.nearPort == 2;
    // For views 01 and 02 the rows are those of the first fitting with drop and rise exchanged.
    if (f.view == L"01") {
        if (f.drop)
            return a2 ? Lc45FromFitting(L"07", 0.0) : Lc45FromFitting(L"16", 270.0);
        return a2 ? Lc45FromFitting(L"12", 180.0) : Lc45FromFitting(L"13", 0.0);
    }
    if (f.view == L"02") {
        if (f.drop)
            return Lc45FromFitting(a2 ? L"11" : L"14", 0.0);
        return a2 ? Lc45FromFitting(L"08", 0.0) : Lc45FromFitting(L"15", 270.0);
    }
    FittingViewChoice start;
    if (f.drop) {
        start.view = f.quadrant ? L"16" : L"14";
        start.turnDegrees = (f.quadrant ? 270.0 : 0.0) + f.direction;
    } else {
        start.view = f.quadrant ? L"13" : L"15";
        start.turnDegrees = (f.quadrant ? 0.0 : 270.0) + f.direction;
    }
    // The mirror test is made only while the direction lies in the quadrant.
    start.mirrorTest = f.quadrant;
    start.mirrorSide = (start.view == L"14" || start.view == L"15") ? 1 : 2;
    return start;
}

bool LevelSlopeFits(double rise, double pieceLength, double pieceSize, double farDistance)
{
    const double height = std::fabs(rise);
    // Both limits are strict. With size 100 and far distance 500, a rise of 300 needs 450 and
    // fits, while 350 needs exactly 500 and does not.
    return height < pieceLength && 1.5 * pieceSize + height < farDistance;
}

double LevelSlopeValue(double rise, double run, bool through, bool swapped)
{
    // Outside the through form this is the sign of the rise, 1 or -1, so the rise must not be zero
    // there; the through form needs a nonzero run. A rise of -300 over 600 gives -0.5, or 0.5 when
    // swapped.
    const double slope = rise / (through ? run : std::fabs(rise));
    return swapped ? -slope : slope;
}

double LevelSlopeAngle(double slope, double oldHeight, double targetHeight)
{
    // The slope's own sign is dropped here, so only the heights decide the sign of the angle. A
    // slope of -1 gives 45, and equal heights keep it positive.
    const double degrees = std::atan2(std::fabs(slope), 1.0) * 180.0 / std::numbers::pi;
    return oldHeight > targetHeight ? -degrees : degrees;
}

std::wstring SlopeRow(double slope)
{
    return L"S402|" + Lc45Printf(L"%.*g", 4, slope) + L"|6|1|99|1|";
}

std::wstring LevelNumberText(double value)
{
    return Lc45Printf(L"%.*g", 15, value);
}

std::wstring SlopeAngleRow(double degrees)
{
    wchar_t text[64] = {};
    // Six decimals are written, so 45 becomes 45.000000 in the row.
    std::swprintf(text, 64, L"$3UA|%lf|6|1|99|1|", degrees);
    return text;
}

}  // namespace tarvo::pipe
