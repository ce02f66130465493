// Break marks across the gaps and at the ends of a redrawn route piece.
#include "tarvo/routeedit/edit/rebuild/end_hide_marks.h"

#include "tarvo/duct/core/part_queries.h"
#include "tarvo/routeedit/edit/rebuild/hide_mark_reads.h"
#include "tarvo/routeedit/edit/rebuild/piece_snapshot.h"

#include <cmath>
#include <numbers>
#include <optional>
#include <utility>

namespace tarvo::routeedit {
namespace {

// Redraws a route piece's break marks, sending them all to the one drawer held in this static.
// RedrawPartBreakMarks works out the corners and codes of the gaps first, then erases stray marks,
// draws the gap marks and ends with RedrawEndHideMarks. That function in turn reads the sides of
// the old end marks before it erases them. In both, what is read from the part must be read before
// the erase, or the new marks lose their sides.
BreakMarkDrawer& RegisteredBreakMarkDrawer()
{
    static BreakMarkDrawer drawer = nullptr;
    return drawer;
}

constexpr double kEndOutlineStep = 10.0;
constexpr double kEndMarkErasure = 1.0;

// The distance of p from the segment a-b in plan; nullopt when its foot falls outside.
std::optional<double> SegmentDistance(const host::Point3d& a, const host::Point3d& b,
                                      const host::Point3d& p)
{
    const double dx = b.x - a.x, dy = b.y - a.y;
    const double length2 = dx * dx + dy * dy;
    if (length2 == 0.0)
        return std::nullopt;
    // t is the foot of p as a fraction of a-b: for a (0,0), b (100,0) and p (30,40) it is 0.3 and
    // the distance is 40.
    const double t = ((p.x - a.x) * dx + (p.y - a.y) * dy) / length2;
    if (t < 0.0 || t > 1.0)
        return std::nullopt;
    return std::fabs((p.x - a.x) * dy - (p.y - a.y) * dx) / std::sqrt(length2);
}

double PlanDistance(const host::Point3d& a, const host::Point3d& b)
{
    return std::hypot(a.x - b.x, a.y - b.y);
}

// The direction a->b in degrees, [0, 360).
double DirectionDegrees(const host::Point3d& a, const host::Point3d& b)
{
    double degrees = std::atan2(b.y - a.y, b.x - a.x) * 180.0 / std::numbers::pi;
    if (degrees < 0.0)
        degrees += 360.0;
    // A tiny negative angle plus 360 can round to exactly 360, which has to become 0 to stay in
    // range.
    return degrees >= 360.0 ? degrees - 360.0 : degrees;
}

// x and y are the mark's two ends across the part; reference is handed to the drawer as its z
// point.
struct PlacedMark {
    host::Point3d x, y, reference;
};

// The mark across one boundary: code 1 runs from the boundary's second corner to its first, code
// 2 the other way; a flipped axis turns both round. nullopt for any other code.
std::optional<PlacedMark> BoundaryMark(int code, bool flipped, const host::Point3d& first,
                                       const host::Point3d& second,
                                       const host::Point3d& reference)
{
    if (code != 1 && code != 2)
        return std::nullopt;
    // Works as an exclusive or: code 2 on a flipped axis starts from the second corner, just as
    // code 1 does on an unflipped one.
    const bool fromSecond = (code == 1) != flipped;
    return fromSecond ? PlacedMark{second, first, reference} : PlacedMark{first, second, reference};
}

}  // namespace

void SetBreakMarkDrawer(BreakMarkDrawer drawer)
{
    RegisteredBreakMarkDrawer() = drawer;
}

void DrawBreakMark(const host::Point3d& x, const host::Point3d& y, const host::Point3d& z,
                   host::ObjectId part)
{
    if (const BreakMarkDrawer drawer = RegisteredBreakMarkDrawer())
        drawer(x, y, z, part);
}

void DrawGapBreakMarks(const GapBreakMarks& gap, host::ObjectId part)
{
    const bool flipped = gap.axisAngleDeg >= 180.0;
    // A corner whose foot falls outside the axis becomes -1 and one lying on the axis line gives
    // 0, so both fail the test and the boundary gets no mark.
    const bool firstOn = SegmentDistance(gap.e, gap.f, gap.q[0]).value_or(-1.0) > 0.0;
    const bool secondOn = SegmentDistance(gap.e, gap.f, gap.q[1]).value_or(-1.0) > 0.0;
    std::optional<PlacedMark> first =
        firstOn ? BoundaryMark(gap.firstCode, flipped, gap.q[0], gap.q[3], gap.e) : std::nullopt;
    std::optional<PlacedMark> second =
        secondOn ? BoundaryMark(gap.secondCode, flipped, gap.q[1], gap.q[2], gap.f) : std::nullopt;
    if (gap.dragRules) {
        // With the axis from x 0 to x 100, a first boundary dragged to 80 and a second to 20 meet
        // both conditions, so the first then refers to f and the second to e.
        if (first && second) {
            // A gap dragged past itself: each boundary keeps the end it now faces.
            if (PlanDistance(first->x, gap.e) > PlanDistance(second->x, gap.e) &&
                PlanDistance(first->x, gap.f) < PlanDistance(second->x, gap.f))
                std::swap(first->reference, second->reference);
        } else if (second && !firstOn) {
            // The first boundary is off the axis here, not merely without a valid code, which is
            // why firstOn is tested as well. The remaining mark then refers to e instead of f.
            second->reference = gap.e;
            if (gap.noAnnotation)
                std::swap(second->x, second->y);
        } else if (first && !secondOn) {
            first->reference = gap.f;
            if (gap.noAnnotation)
                std::swap(first->x, first->y);
        }
    }
    for (const auto& mark : {first, second})
        if (mark)
            DrawBreakMark(mark->x, mark->y, mark->reference, part);
}

}  // namespace tarvo::routeedit

int BuildPieceEndOutlines(double w, const host::Point3d& a, const host::Point3d& b,
                          std::vector<host::Point3d>& whole, std::vector<host::Point3d>& endA,
                          std::vector<host::Point3d>& endB)
{
    whole.clear();
    endA.clear();
    endB.clear();
    const double length = std::hypot(b.x - a.x, b.y - a.y);
    // Coinciding ends have no direction, so the x axis is used; the outlines then still have a
    // size to widen.
    const double ux = length > 0.0 ? (b.x - a.x) / length : 1.0;
    const double uy = length > 0.0 ? (b.y - a.y) / length : 0.0;
    const host::Vector3d d(ux * tarvo::routeedit::kEndOutlineStep, uy * tarvo::routeedit::kEndOutlineStep, 0.0);
    const host::Vector3d n(-uy * tarvo::routeedit::kEndOutlineStep, ux * tarvo::routeedit::kEndOutlineStep, 0.0);
    // For a (0,0) and b (100,0) this is (0,10), (100,10), (100,-10), (0,-10) before widening.
    // RedrawEndHideMarks depends on this corner order.
    whole = {a + n, b + n, b - n, a - n};
    endA = {a + n, a + n + d, a - n + d, a - n};
    endB = {b + n, b + n + d, b - n + d, b - n};
    for (std::vector<host::Point3d>* outline : {&whole, &endA, &endB})
        WidenQuadOutlines(*outline, w, 0.0);
    return static_cast<int>(whole.size());
}

void RedrawEndHideMarks(host::ObjectId piece, double w, const host::Point3d& a,
                        const host::Point3d& b)
{
    using tarvo::routeedit::DrawBreakMark;
    std::vector<host::Point3d> marks;
    if (GetHideMarkPoints(piece, marks, false, nullptr) == 0)
        return;
    // The ends are matched against the old marks, so this must come before the erase below.
    const bool hasA = MatchPointAlongAxis(a, b, a, marks, nullptr, nullptr, host::ObjectId()) == 1;
    const bool hasB = MatchPointAlongAxis(a, b, b, marks, nullptr, nullptr, host::ObjectId()) == 1;
    if (!hasA && !hasB)
        return;
    const int sideA = hasA ? GetHideMarkSideNear(piece, a) : 0;
    const int sideB = hasB ? GetHideMarkSideNear(piece, b) : 0;
    std::vector<host::Point3d> whole, endA, endB;
    (void)BuildPieceEndOutlines(w, a, b, whole, endA, endB);
    EraseHideMarksAtPoints(whole, piece, tarvo::routeedit::kEndMarkErasure);
    // p0 and p3 lie at end a, p1 and p2 at end b. The third point given to the drawer is a corner
    // at the opposite end from the mark.
    const host::Point3d p0 = whole[0], p1 = whole[1], p2 = whole[2], p3 = whole[3];
    // Reversing the axis swaps the corners left and right of it, and this swaps them back: for a
    // horizontal piece, side 1 at end a runs from the lower corner to the upper one whichever way
    // a-b points.
    const bool up = tarvo::routeedit::DirectionDegrees(a, b) < 180.0;
    // An end whose old mark has no side gets no new one.
    if (hasA && sideA == 1)
        DrawBreakMark(up ? p3 : p0, up ? p0 : p3, p1, piece);
    else if (hasA && sideA == 2)
        DrawBreakMark(up ? p0 : p3, up ? p3 : p0, p2, piece);
    if (hasB && sideB == 1)
        DrawBreakMark(up ? p2 : p1, up ? p1 : p2, p3, piece);
    else if (hasB && sideB == 2)
        DrawBreakMark(up ? p1 : p2, up ? p2 : p1, p3, piece);
}

void RedrawPartBreakMarks(host::ObjectId part, std::vector<host::Point3d>& gaps, double w,
                          const host::Point3d& e, const host::Point3d& f, bool sidedCodes,
                          bool dragRules, bool noAnnotation)
{
    if (w == 0.0)
        return;
    if (gaps.size() >= 4) {
        std::vector<host::Point3d> drawn;
        // drawn takes the outlines at exactly width w, on which the marks are placed; the second
        // call leaves the caller's gaps with the margin.
        WidenQuadOutlines(gaps, w, 0.0, &drawn);
        WidenQuadOutlines(gaps, w, 1.0);
        std::vector<tarvo::routeedit::GapBreakMarks> marks;
        // An incomplete last group is passed over: six points make one gap.
        for (std::size_t i = 0; i + 4 <= drawn.size(); i += 4) {
            tarvo::routeedit::GapBreakMarks gap;
            for (int k = 0; k < 4; ++k)
                gap.q[k] = drawn[i + static_cast<std::size_t>(k)];
            gap.e = e;
            gap.f = f;
            gap.axisAngleDeg = tarvo::routeedit::DirectionDegrees(e, f);
            // Without sided codes both boundaries keep the default code 1.
            if (sidedCodes)
                GetOutlineCrossingSides(part, {gap.q[0], gap.q[1], gap.q[2], gap.q[3]},
                                        gap.firstCode, gap.secondCode);
            gap.dragRules = dragRules;
            gap.noAnnotation = noAnnotation;
            marks.push_back(gap);
        }
        // Erased once, after the codes of all gaps are read and before the first new mark is
        // drawn, so the erase cannot take a new mark away.
        EraseStrayHideMarks(part);
        for (const tarvo::routeedit::GapBreakMarks& gap : marks)
            tarvo::routeedit::DrawGapBreakMarks(gap, part);
    }
    RedrawEndHideMarks(part, w, e, f);
}
