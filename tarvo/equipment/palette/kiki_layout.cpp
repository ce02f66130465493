// The arrangement controls per operation and the rectangle layout of the copies.
#include "tarvo/equipment/palette/kiki_layout.h"

#include "tarvo/equipment/palette/kiki_ids.h"

#include <cmath>
#include <numbers>

namespace tarvo::equipment {
namespace {

namespace ids = kiki;

// Describes the arrangement controls for each operation code and lays out copies in a rectangle
// turned by the angle x. The caller keeps the rectangle between calls: points 0 and 1 are opposite
// corners, 2 and 3 are derived from them, and 4 is the end of the diagonal before turning. With
// both corners given, ComputeLayoutStart turns the diagonal, chooses the base corner, spaces both
// sides and returns the first copy's position in q. Angles are in degrees and distances are taken
// in plan.
double Radians(double deg)
{
    return deg * std::numbers::pi / 180.0;
}

host::Point3d Along(const host::Point3d& p, double distance, double angleDeg)
{
    return {p.x + distance * std::cos(Radians(angleDeg)),
            p.y + distance * std::sin(Radians(angleDeg)), p.z};
}

// The intersection of the infinite lines through a in direction da and through b in direction
// db; a when they are parallel.
host::Point3d CrossLines(const host::Point3d& a, double da, const host::Point3d& b, double db)
{
    const double ax = std::cos(Radians(da)), ay = std::sin(Radians(da));
    const double bx = std::cos(Radians(db)), by = std::sin(Radians(db));
    // The sine of the angle from da to db: 1 or -1 for the perpendicular sides of the rectangle,
    // near 0 for parallel lines, where the division below would fail.
    const double det = ax * by - ay * bx;
    if (std::fabs(det) < 1e-12)
        return a;
    // Both directions are unit vectors, so t is the distance from a along da; the height is taken
    // from a.
    const double t = ((b.x - a.x) * by - (b.y - a.y) * bx) / det;
    return {a.x + t * ax, a.y + t * ay, a.z};
}

// 2 when p lies left of (or on) the line from o in direction a, 1 when right.
int SideOf(const host::Point3d& o, double a, const host::Point3d& p)
{
    const double cross =
        std::cos(Radians(a)) * (p.y - o.y) - std::sin(Radians(a)) * (p.x - o.x);
    // The small allowance keeps a point on the line on the left side despite rounding in the sine
    // and cosine.
    return cross >= -1e-9 ? 2 : 1;
}

double Distance(const host::Point3d& a, const host::Point3d& b)
{
    return std::hypot(b.x - a.x, b.y - a.y);
}

}  // namespace

// The first flag and the second vary separately per control; the text after them is a reset value,
// and the last text a label. A control without a reset value is given none here, so typed numbers
// are not overwritten by this table.
std::vector<LayoutControlState> LayoutControlStates(int code)
{
    const std::wstring across = L"間口", blanks = L"    ";
    switch (code) {
        case 1:
            return {{ids::kOffsetLabel, true, false},
                    {ids::kOffsetEdit, true, false, L"0"},
                    {ids::kFrontLabel, true, false, {}, blanks},
                    {ids::kCountFrontEdit, true, false, L"1"},
                    {ids::kCountLabel, true, false},
                    {ids::kPitchFrontEdit, true, false, L"0"},
                    {ids::kDepthLabel, false, true},
                    {ids::kCountDepthEdit, false, true, L"1"},
                    {ids::kCountDepthSpin, false, true},
                    {ids::kPitchLabel, true, false},
                    {ids::kPitchDepthEdit, false, true, L"0"}};
        case 2:
            // Only the depth count and pitch are reset, to one row without pitch; offset, front
            // count and front pitch carry no reset value.
            return {{ids::kOffsetLabel, true, true},
                    {ids::kOffsetEdit, true, true},
                    {ids::kFrontLabel, true, true, {}, blanks},
                    {ids::kCountFrontEdit, true, true},
                    {ids::kCountLabel, true, true},
                    {ids::kPitchFrontEdit, true, true},
                    {ids::kDepthLabel, false, true},
                    {ids::kCountDepthEdit, false, true, L"1"},
                    {ids::kCountDepthSpin, false, true},
                    {ids::kPitchLabel, true, true},
                    {ids::kPitchDepthEdit, false, true, L"0"}};
        case 3:
        case 4: {
            // The offset edit must stay the second entry, because the reset for code 3 below
            // addresses it by position.
            std::vector<LayoutControlState> states = {
                {ids::kOffsetLabel, false, true},
                {ids::kOffsetEdit, false, true},
                {ids::kFrontLabel, true, true, {}, across},
                {ids::kCountFrontEdit, true, true},
                {ids::kCountLabel, true, true},
                {ids::kPitchFrontEdit, true, true},
                {ids::kDepthLabel, true, true},
                {ids::kCountDepthEdit, true, true},
                {ids::kCountDepthSpin, true, true},
                {ids::kPitchLabel, true, true},
                {ids::kPitchDepthEdit, true, true}};
            // "連結" starts its offset again; "一括" keeps one typed before.
            if (code == 3)
                states[1].reset = L"0";
            return states;
        }
        default:
            // Any other code falls back to a single copy: both counts 1, offset and pitches 0.
            return {{ids::kOffsetLabel, false, true},
                    {ids::kOffsetEdit, false, true, L"0"},
                    {ids::kFrontLabel, true, false, {}, across},
                    {ids::kCountFrontEdit, true, false, L"1"},
                    {ids::kCountLabel, true, false},
                    {ids::kPitchFrontEdit, true, false, L"0"},
                    {ids::kDepthLabel, true, false},
                    {ids::kCountDepthEdit, true, false, L"1"},
                    {ids::kCountDepthSpin, true, false},
                    {ids::kPitchLabel, true, false},
                    {ids::kPitchDepthEdit, true, false, L"0"}};
    }
}

// Gives the distance from the side's start to the first copy, and the pitch in use. A given pitch
// centres the row on the side; pitch 0 spreads the copies evenly, with half a pitch left at either
// end.
LayoutSideStart ComputeSideStart(int count, double pitch, double side)
{
    LayoutSideStart start;
    start.pitch = pitch;
    if (pitch != 0.0) {
        const int half = count / 2;
        // On a side of 1000 with pitch 100, three copies have a spread of 100 and start at 400;
        // four have 100 + 50 = 150 and start at 350, ending at 650.
        const double spread =
            count % 2 != 0 ? half * pitch : (half - 1) * pitch + pitch / 2.0;
        start.first = side / 2.0 - spread;
    } else {
        // Four copies on a side of 1000 start at 125 with pitch 250, the last at 875. A count of 0
        // would divide by zero and gives the middle instead.
        start.first = count == 0 ? side / 2.0 : side / (2.0 * count);
        start.pitch = 2.0 * start.first;
    }
    return start;
}

void KikiLayoutRect::Reset()
{
    points.fill({});
    crossCount = 0;
    crossStage = 1;
    crossPoints.clear();
}

// Renews points 2 and 3 and returns the number, from 1, of the corner from which the rectangle
// extends along x and x + 90. At x = 0 with point 0 at the origin, an opposite corner (100, 50)
// gives 1, (-100, -50) gives 2, (-100, 50) gives 3 and (100, -50) gives 4.
int GetLayoutCorner(KikiLayoutRect& rect, const host::Point3d& q, double x)
{
    auto& p = rect.points;
    // With two corners fixed the cursor no longer counts.
    const host::Point3d s = rect.crossCount == 2 ? p[1] : q;
    p[2] = CrossLines(p[0], x, s, x + 90.0);
    p[3] = CrossLines(p[0], x + 90.0, s, x);
    const int a = SideOf(p[0], x, s);
    const int b = SideOf(p[0], x + 90.0, s);
    if (a == 2)
        return b == 1 ? 1 : 3;
    return b == 2 ? 2 : 4;
}

void RotateLayoutDiagonal(KikiLayoutRect& rect, double x)
{
    auto& p = rect.points;
    const double length = Distance(p[0], p[4]);
    const double seen = std::atan2(p[4].y - p[0].y, p[4].x - p[0].x) * 180.0 / std::numbers::pi;
    // Turns from the stored point 4, not from point 1, so repeated calls do not add up: a diagonal
    // seen at 45 degrees with crossAngle 0 lies at 75 for x = 30.
    const double turned = std::fmod(seen + (x - rect.crossAngle), 360.0);
    p[1] = Along(p[0], length, turned);
}

void ChooseLayoutCorner(KikiLayoutRect& rect, const host::Point3d& q, double x)
{
    const int code = GetLayoutCorner(rect, q, x);
    const auto& p = rect.points;
    // In stage 2 the corner chosen earlier is kept and only its position is renewed, so turning
    // the rectangle does not make the base jump to another corner.
    if (rect.crossStage == 2) {
        if (rect.corner >= 1 && rect.corner <= 4)
            rect.base = p[static_cast<std::size_t>(rect.corner - 1)];
        return;
    }
    if (code >= 1 && code <= 4)
        rect.base = p[static_cast<std::size_t>(code - 1)];
    rect.corner = code;
}

// u and v receive a computed pitch only where the given one is 0. With one corner fixed, only the
// base corner is chosen, and copies and q stay as they are.
void ComputeLayoutStart(KikiLayoutRect& rect, double x, LayoutCopies& copies, double& u,
                        double& v, host::Point3d& q)
{
    switch (rect.crossCount) {
        case 0:
            copies.arrayCount = 1;
            u = v = 0;
            return;
        case 1:
            ChooseLayoutCorner(rect, q, x);
            return;
        default:
            break;
    }
    // The order matters: choosing the corner derives points 2 and 3 from the turned point 1, and
    // the side lengths below are measured to them.
    RotateLayoutDiagonal(rect, x);
    ChooseLayoutCorner(rect, q, x);
    const auto& p = rect.points;
    const LayoutSideStart across = ComputeSideStart(copies.countX, copies.pitchX, Distance(p[0], p[2]));
    const LayoutSideStart depth = ComputeSideStart(copies.countY, copies.pitchY, Distance(p[0], p[3]));
    if (copies.pitchX == 0.0)
        u = across.pitch;
    if (copies.pitchY == 0.0)
        v = depth.pitch;
    copies.arrayCount = copies.countX * copies.countY;
    // The first copy lies across.first along x and depth.first along x + 90 from the base: a 1000
    // by 600 rectangle with counts 4 and 2 and no pitches gives 125 and 150.
    q = CrossLines(Along(rect.base, across.first, x), x + 90.0,
                   Along(rect.base, depth.first, x + 90.0), x);
}

std::optional<std::pair<host::Point3d, host::Point3d>>
LayoutGuideEdge(KikiLayoutRect& rect, const host::Point3d& cursor, int edge, int stage, double x)
{
    if (edge < 0 || edge > 3 || (stage != 1 && stage != 2))
        return std::nullopt;
    // A copy, so the edges do not depend on the cursor or on the rectangle after this point.
    const host::Point3d opposite = stage == 2 ? rect.points[1] : cursor;
    const auto& p = rect.points;
    // The two other corners, where the sides through the first corner meet those through the
    // opposite one.
    rect.points[2] = CrossLines(p[0], x, opposite, x + 90.0);
    rect.points[3] = CrossLines(p[0], x + 90.0, opposite, x);
    // The four edges run round the rectangle from point 0 and back to it; the index was checked
    // above.
    const std::pair<host::Point3d, host::Point3d> edges[] = {
        {p[0], p[2]}, {p[2], opposite}, {opposite, p[3]}, {p[3], p[0]}};
    return edges[edge];
}

std::optional<std::size_t> GripCandidateIndex(int gripNo, std::size_t candidates)
{
    if (candidates == 0)
        return std::nullopt;
    const long n = static_cast<long>(candidates);
    // The remainder of a negative number is negative in C++, so n is added before the second one:
    // with 3 candidates, -1 gives 2 and 4 gives 1. The signed n keeps the arithmetic from turning
    // unsigned.
    return static_cast<std::size_t>(((gripNo % n) + n) % n);
}

}  // namespace tarvo::equipment
