// Geometry services of the construction kernel (geometry_services.h).
#include "ductform/geom/geometry_services.h"

#include "ductform/geom/detail/item_geometry.h"
#include "ductform/geom/detail/kernel_math.h"
#include "ductform/model/groups.h"

#include <cmath>

namespace ductform::geom {
namespace {

// Values strictly inside this band snap to 0.
constexpr double kSnapBand = 1e-5;
// The mark of a candidate already picked.
constexpr double kPicked = 999999.0;

// Both comparisons are strict, so 0.000004 becomes 0 while exactly 0.00001 stays. NaN fails both
// and is left as it is.
void Snap(double& value)
{
    if (value > -kSnapBand && value < kSnapBand)
        value = 0.0;
}

// The point of two chosen by the selection code's low four bits.
Point Choose(Point first, Point second, int code)
{
    // Higher bits are masked off, so a code of 0x12 selects 2, the smaller y, and a negative code
    // still gives 0 to 15.
    const int selection = code & 0xF;
    // Whether second is the better choice, with the tie rule of each selection.
    bool takeSecond = false;
    // The second point must win outright; when both coordinates are equal the first is returned.
    // With code 0, (0, 5) against (3, 5) ties on y and the larger x picks the second.
    if (selection <= 1)
        takeSecond = second.y > first.y || (second.y == first.y && second.x > first.x);
    else if (selection == 2)
        takeSecond = second.y < first.y || (second.y == first.y && second.x > first.x);
    else if (selection == 3)
        takeSecond = second.x > first.x || (second.x == first.x && second.y > first.y);
    else
        takeSecond = second.x < first.x || (second.x == first.x && second.y > first.y);
    return takeSecond ? second : first;
}

// Picks twice: the best value per better() among candidates not yet marked, earlier candidates
// winning ties (the first candidate when every one is marked); marks each pick.
template <class Value, class Better>
int PickTwo(Circle* candidates, Circle* picks, Value value, Better better, double mark)
{
    // The index restarts at 0 in each round, which is what makes candidate 0 the fallback when
    // nothing qualifies.
    int picked = 0;
    for (int round = 0; round < 2; ++round) {
        picked = 0;
        bool any = false;
        for (int i = 0; i < 4; ++i) {
            const double v = value(candidates[i]);
            // A marked value is not better than the mark itself and drops out here. A centre
            // coordinate at or beyond the mark is passed over in the same way, so real values must
            // stay inside it.
            if (!better(v, mark))
                continue;
            if (!any || better(v, value(candidates[picked]))) {
                picked = i;
                any = true;
            }
        }
        picks[round] = candidates[picked];
        // The mark goes in after the circle is copied, so the pick keeps its true centre. For
        // smallest x among 5, 2, 9, 2, the first round takes index 1, the second takes index 3,
        // and 3 is returned.
        value(candidates[picked]) = mark;
    }
    return picked;
}

// Returns a reference because PickTwo writes the mark through the same accessor it reads with.
double& CenterX(Circle& circle)
{
    return circle.center.x;
}
double& CenterY(Circle& circle)
{
    return circle.center.y;
}
bool Smaller(double a, double b)
{
    return a < b;
}
bool Larger(double a, double b)
{
    return a > b;
}

// A piece's two ends: a line's start and end; an arc's points at the smaller and the larger of
// its start and start + sweep.
bool PieceEnds(const KXEntity& item, Point& first, Point& second)
{
    if (item.kind == kKindLine) {
        first = {item.value[0], item.value[1]};
        second = {item.value[3], item.value[4]};
        return true;
    }
    if (item.kind == kKindArc) {
        const Point center{item.value[0], item.value[1]};
        const double start = item.value[4];
        const double stop = start + item.value[5];
        double low = std::min(start, stop);
        // An arc from 30 with sweep -60 has ends at -30 and 30, and the lower becomes 330. The
        // order was settled before this step, so the first end can carry the larger angle.
        if (low < 0.0)
            low += 360.0;
        first = OnCircle(center, item.value[3], low);
        second = OnCircle(center, item.value[3], std::max(start, stop));
        return true;
    }
    return false;
}

}  // namespace

}  // namespace ductform::geom

using kxcomn::esg::Circle;
using kxcomn::esg::Point;

int KXSnapItem(KXEntity* item) noexcept
{
    if (item == nullptr)
        return -1;
    static constexpr int kSnapped[][4] = {
        {0, 1, -1, -1},  // point: x, y
        {0, 1, 3, 4},    // line: both ends' x and y
        {0, 1, -1, -1},  // circle: centre
        {0, 1, 4, 5},    // arc: centre, start angle and sweep
    };
    // This range check also guards the table below, which is indexed by kind minus the point kind
    // and has one row for each accepted kind.
    if (item->kind < ductform::kKindPoint || item->kind > ductform::kKindArc)
        return item->kind;
    for (int index : kSnapped[item->kind - ductform::kKindPoint]) {
        if (index >= 0)
            ductform::geom::Snap(item->value[index]);
    }
    return 0;
}

void KXFreeScalarItem(KXEntity* item) noexcept
{
    // Only the local copy of the pointer is passed on, so the caller's own pointer keeps its old
    // value and must not be used after a scalar was freed.
    if (item != nullptr && item->kind >= ductform::kKindAngle &&
        item->kind <= ductform::kKindYValue)
        KXFreeEntity(&item);
}

int KXPickCircleCircle(const KXEntity* first, const KXEntity* second, int code,
                       Point* point) noexcept
{
    if (first == nullptr || second == nullptr)
        return 0;
    // The kinds are not checked here; the caller must pass items that can be read as circles.
    Circle a = ductform::geom::CircleOf(*first);
    Circle b = ductform::geom::CircleOf(*second);
    int count = 0;
    Point p1{}, p2{};
    // Coinciding, concentric and separate circles all return non-zero here and end as no crossing.
    if (Esg_cross_c2c(&a, &b, &count, &p1, &p2) != 0 || count == 0)
        return 0;
    const Point chosen = count == 1 ? p1 : ductform::geom::Choose(p1, p2, code);
    if (point != nullptr)
        *point = chosen;
    return count == 1 ? 1 : 2;
}

int KXPickLineCircle(const KXEntity* line, const KXEntity* circle, int code, Point* point) noexcept
{
    if (line == nullptr || circle == nullptr)
        return 0;
    Point p1{}, p2{};
    const int found = kxcomn::esg::CrossLineCircle(ductform::geom::LineOf(*line),
                                                   ductform::geom::CircleOf(*circle), p1, p2);
    if (found != 1 && found != 2)
        return 0;
    // The codes run opposite to this function's result: 2 means one point and 1 means two, so only
    // 1 needs the selection.
    const Point chosen = found == 2 ? p1 : ductform::geom::Choose(p1, p2, code);
    if (point != nullptr)
        *point = chosen;
    return found == 2 ? 1 : 2;
}

int KXInterLineLine(const KXEntity* first, const KXEntity* second, Point* point) noexcept
{
    if (first == nullptr || second == nullptr)
        return 0;
    Point crossing{};
    const int found = kxcomn::esg::CrossLines(ductform::geom::LineOf(*first),
                                              ductform::geom::LineOf(*second), crossing);
    if (found != 0 && point != nullptr)
        *point = crossing;
    return found;
}

int KXPickTwoMinX(Circle* candidates, Circle* picks) noexcept
{
    return ductform::geom::PickTwo(candidates, picks, ductform::geom::CenterX,
                                   ductform::geom::Smaller, ductform::geom::kPicked);
}

int KXPickTwoMinY(Circle* candidates, Circle* picks) noexcept
{
    return ductform::geom::PickTwo(candidates, picks, ductform::geom::CenterY,
                                   ductform::geom::Smaller, ductform::geom::kPicked);
}

int KXPickTwoMaxX(Circle* candidates, Circle* picks) noexcept
{
    // The mark is negative here because it has to lose against real values when larger is better.
    return ductform::geom::PickTwo(candidates, picks, ductform::geom::CenterX,
                                   ductform::geom::Larger, -ductform::geom::kPicked);
}

int KXPickTwoMaxY(Circle* candidates, Circle* picks) noexcept
{
    return ductform::geom::PickTwo(candidates, picks, ductform::geom::CenterY,
                                   ductform::geom::Larger, -ductform::geom::kPicked);
}

int KXFindChainNext(Point point, int skip, KXGroup** cursor, int* endFlag, int* index) noexcept
{
    if (cursor == nullptr || *cursor == nullptr || endFlag == nullptr || index == nullptr)
        return 0;
    const double tolerance = ductform::State().chainTolerance;
    int position = 0;
    // The walk starts at the head whatever node the cursor is on, and the position also counts
    // nodes that are passed over, so skip and the returned index are both list positions.
    for (KXGroup* node = (*cursor)->head; node != nullptr; node = node->next, ++position) {
        Point first{}, second{};
        if (position == skip || node->item == nullptr ||
            !ductform::geom::PieceEnds(*node->item, first, second))
            continue;
        // A piece whose ends meet, such as a full-turn arc, cannot lead the chain onward. The
        // negated test also rejects a distance that is NaN.
        if (!(kxcomn::esg::Distance(first, second) > tolerance))
            continue;
        int end = -1;
        // The first end has priority; if it is near but already used, the second end is still
        // tried. The marks stay on the nodes, so later searches of the same list do not return
        // that end again.
        if (kxcomn::esg::Distance(first, point) < tolerance && node->startUsed == 0) {
            node->startUsed = 1;
            end = 0;
        } else if (kxcomn::esg::Distance(second, point) < tolerance && node->endUsed == 0) {
            node->endUsed = 1;
            end = 1;
        }
        if (end >= 0) {
            *cursor = node;
            *endFlag = end;
            *index = position;
            return 1;
        }
    }
    return 0;
}

int KXNearPoint(Point first, Point second, double tolerance) noexcept
{
    // The tolerance spans a square, not a circle: differences of 0.9 and 0.9 pass with tolerance
    // 1, though the distance is about 1.27. A tolerance of 0 matches nothing, not even equal
    // points.
    return std::fabs(first.x - second.x) < tolerance && std::fabs(first.y - second.y) < tolerance
               ? 1
               : 0;
}
