// The section placement's rules, each as the section placement and the plan synchronisation
// apply it.
#include "tarvo/equipment/engine/section_placement_rules.h"

#include "tarvo/common/routines/number_texts.h"

#include "host/base/format.h"
#include "host/base/numbers.h"
#include "host/base/text.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>
#include <utility>

namespace tarvo::equipment::section {
namespace {

// Turns angles, heights and link fields of a section placement into the values its plan
// counterpart takes, and decides which plan piece or accompanying part belongs to which section
// one. Every rule works from its arguments alone and keeps no state, so they can be called in any
// order. Angles are the common thread: PlanAngleForPlane takes the plane's turn off a section
// angle, while PlaneOffset puts it back on when AccompanyingPartsCrosswise compares the two sides.
// Only the angle snap and the plan angle are brought into one turn by SectionAngleInTurn; the
// other rules expect rotations already within it. Where a result is optional, an empty one means
// the existing values stand.
double SectionAngleInTurn(double angleDeg)
{
    double angle = std::fmod(angleDeg, 360.0);
    if (angle < 0)
        angle += 360.0;
    return angle;
}

// The offset the plane turns a plan item's rotation by to compare it with a section item's.
double PlaneOffset(const std::wstring& letter, double planeAngleDeg)
{
    // Undoes PlanAngleForPlane up to a full turn: on "D" a section angle of 30 becomes 300 in the
    // plan, and 300 + 90 = 390 is 30 again.
    if (letter == L"B")
        return 270;
    if (letter == L"C")
        return 180;
    if (letter == L"D")
        return 90;
    if (letter == L"F")
        return -planeAngleDeg;
    return 0;
}

// CutPlanRiser decides from this text, not from the number, whether a riser goes, so a zero length
// has to keep reading "0" here.
std::wstring RiserHeightText(double value)
{
    return KxceComn_FormatReal(value, 2);
}

}  // namespace

double DrawingScaleFactor(double drawingScale)
{
    const double s = drawingScale;
    const bool kept = (s >= 1 && s < 30) || (s >= 100 && s < 200);
    // The factor jumps at the band edges, so the result does not grow steadily: 99 gives 1.2375
    // but 100 gives 1.
    const double factor = kept ? 1.0 : (s >= 30 && s < 100) ? 1.25 : 0.8;
    return s * factor / 100.0;
}

double SnapToSlopedAngle(double angleDeg)
{
    constexpr std::array<double, 4> kCandidates{45, 135, 225, 315};
    double best = kCandidates[0];
    double bestDistance = 1e300;
    for (const double candidate : kCandidates) {
        const double apart = std::fabs(SectionAngleInTurn(angleDeg) - candidate);
        // Measures the shorter way round, so 350 is 55 from 45 and 35 from 315, and snaps to 315.
        const double distance = std::min(apart, 360.0 - apart);
        // The strict comparison keeps the earlier candidate on a tie: 0 is 45 away from both 45
        // and 315 and gives 45.
        if (distance < bestDistance) {
            best = candidate;
            bestDistance = distance;
        }
    }
    return best;
}

std::optional<ViewAndAngle> DuctViewWithoutTableAnswer(int viewType, double angleDeg,
                                                       const std::wstring& tableCode,
                                                       double tableAngle)
{
    const bool noAnswer = tableCode.empty() || host::WtoI(tableCode) > 6;
    // Compared exactly, so the angle has to arrive in 0 to below 360; 90.5 is not a right angle
    // here.
    const bool rightAngle = angleDeg == 0 || angleDeg == 90 || angleDeg == 180 || angleDeg == 270;
    if (!noAnswer || rightAngle)
        return std::nullopt;
    const bool front = angleDeg >= 270 || angleDeg < 90;
    switch (viewType) {
        case 1:
            return ViewAndAngle{front ? L"06" : L"05", 180};
        case 2:
            return ViewAndAngle{front ? L"05" : L"06", 0};
        case 5:
            return front ? ViewAndAngle{L"01", 0} : ViewAndAngle{L"02", 180};
        case 6:
            return front ? ViewAndAngle{L"01", 180} : ViewAndAngle{L"02", 0};
        default:
            // Still an engaged result, holding the table's own code and angle, even when that code
            // is empty.
            return ViewAndAngle{tableCode, tableAngle};
    }
}

double PlanAngleForPlane(double planAngleDeg, const std::wstring& planeLetter,
                         double planeAngleDeg)
{
    double angle = planAngleDeg;
    if (planeLetter == L"B")
        angle -= 270;
    else if (planeLetter == L"C")
        angle -= 180;
    else if (planeLetter == L"D")
        angle -= 90;
    else if (planeLetter != L"A")
        angle -= 360 - planeAngleDeg;
    return SectionAngleInTurn(angle);
}

FoldedAngle FoldSectionRotation(double rotationDeg, const std::wstring& planeLetter)
{
    FoldedAngle folded;
    const double r = rotationDeg;
    // The order of the tests settles the shared bounds: 180 gives 0 reversed, and 270 is caught by
    // the second test as -90 reversed, so the third sees only larger angles. For example 200 gives
    // -20 reversed, but on "C" the flag flips and it is not reversed.
    if (r >= 90 && r <= 180)
        folded = {180 - r, true};
    else if (r > 180 && r <= 270)
        folded = {-(r - 180), true};
    else if (r >= 270)
        folded = {r - 360, false};
    else
        folded = {r, false};
    if (planeLetter == L"C" || planeLetter == L"D")
        folded.reversed = !folded.reversed;
    return folded;
}

std::wstring SectionPiecePrefix(const std::wstring& blockName)
{
    const std::size_t dash = blockName.find(L'-');
    if (dash != std::wstring::npos)
        return blockName.substr(0, dash);
    // A name of four characters or fewer without a dash gives an empty prefix; the size test keeps
    // the subtraction from wrapping round.
    return blockName.size() > 4 ? blockName.substr(0, blockName.size() - 4) : std::wstring();
}

std::wstring PlanPartLinkText(int routeKind, const std::wstring& category1,
                              const std::wstring& category2, const std::wstring& category3,
                              const std::wstring& viewCode, bool doubleLine)
{
    // Categories go in all together or not at all, but their separators stay, so each field keeps
    // its position: the view code is field 5 of a pipe record, the line flag field 4 of a duct
    // record.
    const int line = doubleLine ? 1 : 0;
    if (routeKind == 1)
        return !category1.empty() && !category2.empty()
                   ? host::Format(L"1|%s|%s|||%s|%d|", category1.c_str(), category2.c_str(),
                                  viewCode.c_str(), line)
                   : host::Format(L"1|||||%s|%d|", viewCode.c_str(), line);
    if (routeKind == 2)
        return !category1.empty() && !category2.empty() && !category3.empty()
                   ? host::Format(L"2|%s|%s|%s|%d|", category1.c_str(), category2.c_str(),
                                  category3.c_str(), line)
                   : host::Format(L"2||||%d|", line);
    return {};
}

SlopedPieceValues PlanPieceFromSection(const host::Point3d& sectionA,
                                       const host::Point3d& sectionB, double planLength, int k)
{
    SlopedPieceValues values;
    values.heightDifference = (sectionB.y - sectionA.y) * k;
    values.length = planLength;
    // A plan piece without length gets slope 0 instead of a division by zero. With heights 100 and
    // 160, plan length 600 and k = -1, the difference is -60, the slope -0.1 and the level 130,
    // which k does not affect.
    values.slope = values.heightDifference == 0 || planLength == 0
                       ? 0.0
                       : values.heightDifference / planLength;
    values.level = (sectionA.y + sectionB.y) / 2;
    return values;
}

bool PlanPiecesSwapped(int planPartLevel, int slopeHeight, double firstMiddleY,
                       double secondMiddleY)
{
    // Integer division truncates toward zero, as the pairing asks.
    const int r = (planPartLevel + slopeHeight) / 2;
    // Equal distances keep the straight pairing. Level 100 and slope height 41 give r = 70; with
    // middles at 100 and 60 the distances are 30 and 10, so the pieces are swapped.
    return std::fabs(r - firstMiddleY) > std::fabs(r - secondMiddleY);
}

RiserCut CutPlanRiser(double low, const std::wstring& lengthText, double y)
{
    const double length = host::WtoF(lengthText);
    const bool mark = lengthText == L"+" || lengthText == L"-";
    RiserCut cut;
    const double below = y - low;
    // A riser from 100 with length 500 met at 300 leaves 200 below and 100 + 500 - 300 = 300
    // above.
    cut.oldLength = RiserHeightText(below != 0 ? below : length);
    cut.newLevel = y;
    cut.newLength = mark ? lengthText : RiserHeightText(low + length - y);
    cut.eraseOld = cut.oldLength == L"0";
    // A "+" or "-" never equals "0", so a new riser that carries a mark is always kept.
    cut.eraseNew = cut.newLength == L"0";
    return cut;
}

bool AccompanyingPartsCrosswise(int count, double firstSectionRotationDeg,
                                double firstPlanRotationDeg, const std::wstring& planeLetter,
                                double planeAngleDeg)
{
    if (count < 2)
        return false;
    double plan = firstPlanRotationDeg + PlaneOffset(planeLetter, planeAngleDeg);
    if (plan >= 360)
        plan -= 360;
    // The 0.2 lets slightly inexact rotations count as opposite: 179.8 is enough.
    return std::fabs(firstSectionRotationDeg - plan) + 0.2 >= 180;
}

bool PlacedAlongSectionPiece(int locatedKind, double pieceRotationDeg, double partRotationDeg)
{
    constexpr int kLocatedSectionRoutePiece = 4;
    if (locatedKind == kLocatedSectionRoutePiece)
        return true;
    // Opposite directions count as the same line: 30 and 210.5 fold to 30 and 30.5, which is
    // within the degree.
    const auto fold = [](double r) { return r >= 180 ? r - 180 : r; };
    return std::fabs(fold(pieceRotationDeg) - fold(partRotationDeg)) <= 1;
}

RiserRange AccompanyingRiserRange(const RiserRangeInput& in)
{
    RiserRange range;
    if (in.riserDirection == 0)
        return range;
    const int w = in.pieceDirection;
    const auto span = [&in](double level, double length) {
        return Span{level, length, in.riserElevationOffset + level};
    };
    if (in.partDirection != 0) {
        if (w != 1 && w != 2) {
            // A zero span is a value to be written, unlike an empty optional, which leaves the
            // riser or part unchanged.
            range.riser = span(0, 0);
            range.part = span(0, 0);
            return range;
        }
        double lo = in.lowest, hi = in.highest;
        // For a dropping piece the riser runs up to the highest part and the placed part starts at
        // the lowest; for a rising one, with parts at 400 and 600 between 0 and 1000, the riser is
        // 0 to 400 and the part 600 to 1000.
        if (w == 2)
            std::swap(lo, hi);
        range.riser = span(in.bottom, lo - in.bottom);
        range.part = span(hi, in.top - hi);
        return range;
    }
    const double middle = (in.lowest + in.highest) / 2;
    // The riser takes the longer side, away from the nearer end; halfway counts as near the top.
    // Rising, with parts at 150 and 250 between 0 and 1000, it starts at 250 with length 750.
    const bool nearBottom = std::fabs(middle - in.bottom) < std::fabs(middle - in.top);
    if (w == 1)
        range.riser = nearBottom ? span(in.highest, in.top - in.highest)
                                 : span(in.bottom, in.lowest - in.bottom);
    else if (w == 2)
        range.riser = nearBottom ? span(in.lowest, in.top - in.lowest)
                                 : span(in.bottom, in.highest - in.bottom);
    else
        range.riser = span(0, 0);
    return range;
}

std::wstring FittingLinkFromSectionSymbol(const std::wstring& symbolLink,
                                          const std::wstring& viewCode)
{
    host::StringList fields = host::Split(symbolLink, L"|", true);
    if (fields.size() < 6)
        return {};
    // Pads a short link with empty fields and drops those past the eleventh, so the record always
    // has the same shape: "2|a|b|c|d|e" with view "03" gives "2|a|b|c|d|03||||||".
    fields.resize(11);
    fields[5] = viewCode;
    std::wstring link;
    for (const std::wstring& field : fields)
        link += field + L"|";
    return link;
}

double SectionViewLevel(double y, double y1, double y2, double h1, double h2, double factor)
{
    // Only the piece's drawn height is scaled, y is used as given: y 150, heights 80 and 100, end
    // heights 200 and 260 and factor 1.25 give 150 - 100 + 200 = 250.
    return y - factor * std::min(y1, y2) + std::min(h1, h2);
}

host::Point3d PointOnFreePlane(const host::Point3d& origin, double planeAngleDeg,
                               double sectionX)
{
    const double rad = planeAngleDeg * std::numbers::pi / 180.0;
    return {origin.x + sectionX * std::cos(rad), origin.y + sectionX * std::sin(rad), origin.z};
}

host::Point3d PlanPointBesideSymbol(const std::wstring& planeLetter, const host::Point3d& point,
                                    double sectionX, const host::Point3d& origin,
                                    double planeAngleDeg)
{
    // Starts from the symbol's point so that whatever the plane does not set is kept: the other
    // plan coordinate on "A" to "D", and the height on every plane, the free one included.
    host::Point3d at = point;
    if (planeLetter == L"A")
        at.x = sectionX;
    else if (planeLetter == L"B")
        at.y = sectionX;
    else if (planeLetter == L"C")
        at.x = -sectionX;
    else if (planeLetter == L"D")
        at.y = -sectionX;
    else {
        const host::Point3d free = PointOnFreePlane(origin, planeAngleDeg, sectionX);
        at.x = free.x;
        at.y = free.y;
    }
    return at;
}

}  // namespace tarvo::equipment::section
