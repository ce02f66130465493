// The construction kernel's items (construction_items.h).
#include "ductform/kernel/construction_items.h"

#include "ductform/geom/detail/kernel_math.h"
#include "ductform/geom/geometry_services.h"
#include "ductform/geom/kernel.h"
#include "ductform/kernel/detail/item_access.h"
#include "ductform/model/groups.h"

#include <cmath>
#include <cwchar>
#include <string_view>

namespace ductform::kernel {
namespace {

using kxcomn::esg::Circle;
using kxcomn::esg::Line;
using kxcomn::esg::Point;

// Distance of the side point from a line's start when a parallel is taken by a letter.
constexpr double kSidePointDistance = 100.0;
// A point nearer than this to its foot gives the line's own ends for the parallel through it.
constexpr double kOnLine = 0.1;
// Length of the tangent segments asked for.
constexpr double kTangentLength = 10.0;

// Slots 2 and 5 hold the z values, which are left out here: the geometry below works in the plane.
Line LineOf(const KXEntity& item)
{
    return {{item.value[0], item.value[1]}, {item.value[3], item.value[4]}};
}

// The radius sits in slot 3, since slot 2 belongs to the centre's z.
Circle CircleOf(const KXEntity& item)
{
    return {{item.value[0], item.value[1]}, item.value[3]};
}

// The first character of a text item; 0 for anything else.
wchar_t LetterOf(const KXEntity* item)
{
    return Is(item, kKindText) ? item->text[0] : L'\0';
}

// Null and empty text both give 0, which IsSideLetter refuses and Better treats as no preference.
wchar_t FirstOf(const wchar_t* text)
{
    return text != nullptr ? text[0] : L'\0';
}

// Frees the scalars among the consumed arguments when the constructor returns, whatever it
// returns; an item given twice is freed once.
class Consumed {
public:
    // With two arguments the third slot stays null and is still handed to KXFreeScalarItem, so
    // that function must go on accepting null.
    Consumed(KXEntity* a, KXEntity* b, KXEntity* c = nullptr) : m_items{a, b, c} {}
    // A copy would hold the same pointers and free the scalars a second time.
    Consumed(const Consumed&) = delete;
    Consumed& operator=(const Consumed&) = delete;
    // Runs after the return expression has been worked out, so a maker may read its scalars right
    // up to its return statement.
    ~Consumed()
    {
        for (int i = 0; i < 3; ++i) {
            bool repeated = false;
            // Compares with the earlier slots only, so the first occurrence of a pointer is the
            // one that frees it.
            for (int j = 0; j < i; ++j)
                repeated = repeated || m_items[j] == m_items[i];
            if (!repeated)
                KXFreeScalarItem(m_items[i]);
        }
    }

private:
    KXEntity* m_items[3];
};

KXEntity* NewItem(int kind) noexcept
{
    KXEntity* item = KXAllocEntity();
    if (item != nullptr)
        item->kind = kind;
    return item;
}

KXEntity* Scalar(int kind, double value) noexcept
{
    KXEntity* item = NewItem(kind);
    if (item != nullptr)
        item->value[0] = value;
    return item;
}

// Snaps in place and hands the same pointer back, so a maker can end with it. The values must be
// filled in first, and the makers below test for null before calling.
KXEntity* Snapped(KXEntity* item) noexcept
{
    KXSnapItem(item);
    return item;
}

// Writes x and y only; slot 2 stays as KXAllocEntity left it.
KXEntity* NewPoint(Point p) noexcept
{
    KXEntity* item = NewItem(kKindPoint);
    if (item == nullptr)
        return nullptr;
    item->value[0] = p.x;
    item->value[1] = p.y;
    return Snapped(item);
}

// Slots 2 and 5 are not written here. KXMakeLine fills them itself when it joins two points.
KXEntity* NewLine(Point from, Point to) noexcept
{
    KXEntity* item = NewItem(kKindLine);
    if (item == nullptr)
        return nullptr;
    item->value[0] = from.x;
    item->value[1] = from.y;
    item->value[3] = to.x;
    item->value[4] = to.y;
    return Snapped(item);
}

KXEntity* NewLine(const Line& line) noexcept
{
    return NewLine(line.start, line.end);
}

// The construction line through the point at the direction (degrees).
KXEntity* NewConstructionLine(Point through, double angleDeg) noexcept
{
    // The defining point becomes the middle of the line: through (10, 0) at 0 degrees it runs from
    // (-999989, 0) to (1000009, 0).
    const Point reach = geom::Scale(geom::DirectionDeg(angleDeg), kConstructionReach);
    return NewLine(geom::Sub(through, reach), geom::Add(through, reach));
}

// The radius goes through the snap as well, so one within 1e-5 of 0 is stored as 0.
KXEntity* NewCircle(Point center, double radius) noexcept
{
    KXEntity* item = NewItem(kKindCircle);
    if (item == nullptr)
        return nullptr;
    item->value[0] = center.x;
    item->value[1] = center.y;
    item->value[3] = radius;
    return Snapped(item);
}

// Whether second is strictly better than first by the letter; false for an unknown letter.
bool Better(wchar_t letter, Point first, Point second)
{
    // The comparisons are strict, so a tie answers false and the caller keeps its first candidate.
    // With "A", y 5 against y 8 answers true; 5 against 5 answers false.
    switch (letter) {
        case L'A':
            return second.y > first.y;
        case L'B':
            return second.y < first.y;
        case L'R':
            return second.x > first.x;
        case L'L':
            return second.x < first.x;
        default:
            return false;
    }
}

// Better cannot tell an unknown letter from a tie, so callers that must refuse a bad letter ask
// here first.
bool IsSideLetter(wchar_t letter)
{
    return letter == L'A' || letter == L'B' || letter == L'R' || letter == L'L';
}

// A line's direction (start -> end), reduced by 180 when it is 180 or more.
double ReducedDirection(const Line& line)
{
    // The copy is there because the Esg functions take pointers to non-const data. A line and its
    // reverse come out alike: (10, 0) to (0, 0) gives 180, reduced to 0.
    Line copy = line;
    double angle = 0.0;
    Esg_get_angle(&copy.start, &copy.end, &angle);
    return angle >= 180.0 ? angle - 180.0 : angle;
}

// Unlike ReducedDirection, this keeps the full turn, so swapping the points changes the result by
// 180.
double Direction(Point from, Point to)
{
    double angle = 0.0;
    Esg_get_angle(&from, &to, &angle);
    return angle;
}

// The line is taken as infinite, so the foot may lie beyond the segment's ends.
Point Foot(Point point, const Line& line)
{
    Line copy = line;
    Point foot{};
    Esg_project_p2l(&point, &copy, &foot);
    return foot;
}

Point Rotated(Point point, Point center, double angleDeg)
{
    Point out{};
    Esg_rotate(angleDeg, &center, 1, &point, &out);
    return out;
}

// The parallel to the line at the distance on the side point's side; null when it fails.
KXEntity* Parallel(const Line& line, Point side, double distance)
{
    // The side point settles only which of the two parallels is meant; how far it lies from the
    // line does not affect the offset.
    Line copy = line;
    Line result{};
    if (Esg_parallel_line(&copy, &side, distance, &result) != 0)
        return nullptr;
    return NewLine(result);
}

// The tangent segments from P to the circle, from P to each point of contact; 0 on failure.
int Tangents(Point from, const KXEntity& circle, Line (&lines)[2])
{
    // A failed call returns 0 whatever it left in count, so callers need to look at the count
    // alone.
    Circle round = CircleOf(circle);
    int count = 0;
    if (Esg_tangentLine_p2c(&from, &round, kTangentLength, lines, &count) != 0)
        return 0;
    return count;
}

KXEntity* TangentPoint(const KXEntity& point, const KXEntity& circle, wchar_t letter)
{
    const Point from = PointOf(point);
    Line lines[2]{};
    const int count = Tangents(from, circle, lines);
    // From outside the circle the ends of the segments are the two points of contact, and the
    // letter compares those. An unknown letter or a tie keeps the first; TangentLine refuses an
    // unknown letter instead.
    if (count == 2)
        return NewPoint(Better(letter, lines[0].end, lines[1].end) ? lines[1].end : lines[0].end);
    if (count != 1)
        return nullptr;
    // P on the circle: the end 5 from P, a quarter turn clockwise from the direction to the
    // centre.
    const Point toward =
        geom::DirectionDeg(Direction(from, PointOf(circle)) - 90.0);
    // The single tangent segment is 10 long with P in its middle, so its ends lie on opposite
    // sides of P. The letter plays no part here.
    const Point a = lines[0].start;
    const Point b = lines[0].end;
    // The dot product is positive for the end lying toward the wanted direction. With centre (0,
    // 0) and P (10, 0) the direction to the centre is 180, the wanted one 90, and of the ends (10,
    // 5) and (10, -5) the first is taken.
    const double along = (a.x - from.x) * toward.x + (a.y - from.y) * toward.y;
    return NewPoint(along > 0.0 ? a : b);
}

KXEntity* TangentLine(const KXEntity& point, const KXEntity& circle, wchar_t letter)
{
    Line lines[2]{};
    const int count = Tangents(PointOf(point), circle, lines);
    if (count == 0)
        return nullptr;
    Line chosen = lines[0];
    // The letter matters only when there are two tangents; for P on the circle it is not even
    // checked.
    if (count == 2) {
        if (!IsSideLetter(letter))
            return nullptr;
        if (Better(letter, lines[0].end, lines[1].end))
            chosen = lines[1];
    }
    // The construction line is centred on the middle of the segment, not on P. As an infinite line
    // it is the same, but its stored ends differ.
    const Point middle{(chosen.start.x + chosen.end.x) / 2.0,
                       (chosen.start.y + chosen.end.y) / 2.0};
    return NewConstructionLine(middle, Direction(chosen.start, chosen.end));
}

KXEntity* MirrorLine(const KXEntity& a, const KXEntity& b)
{
    Line la = LineOf(a);
    Line lb = LineOf(b);
    Point crossing{};
    if (Esg_inter_l2l(&la, &lb, &crossing) == 1) {
        // Mirroring a direction in another is twice the axis less the direction: 30 mirrored in 45
        // gives 60. Both reduced angles lie below 180, so the result is above -180 and below 360
        // and one added turn is enough, as for 30 mirrored in 0: -30 becomes 330.
        double angle = 2.0 * ReducedDirection(lb) - ReducedDirection(la);
        if (angle < 0.0)
            angle += 360.0;
        return NewConstructionLine(crossing, angle);
    }
    // Parallel lines have no crossing to turn about, so a is moved across b by twice their
    // distance: y = 0 mirrored in y = 5 is offset by 10 to y = 10.
    const Point foot = Foot(la.start, lb);
    const double h = geom::Distance(la.start, foot);
    return Parallel(la, lb.start, 2.0 * h);
}

KXEntity* ParallelThrough(const KXEntity& point, const KXEntity& line)
{
    const Line l = LineOf(line);
    const Point p = PointOf(point);
    // The distance to the point is the offset and the point itself names the side, so the parallel
    // passes through it. Within 0.1 the side is too uncertain, and the line comes back with its
    // own ends, not shifted to the point.
    const double h = geom::Distance(p, Foot(p, l));
    if (h > kOnLine)
        return Parallel(l, p, h);
    return NewLine(l);
}

KXEntity* ThroughOrigin(const KXEntity& line)
{
    const Line l = LineOf(line);
    const Point origin{0.0, 0.0};
    // Going twice the distance toward the origin lands as far beyond it, which is the point
    // reflection: x = 3 becomes x = -3. A line exactly through the origin has no side to go to and
    // gives null.
    const double h = geom::Distance(origin, Foot(origin, l));
    if (h == 0.0)
        return nullptr;
    return Parallel(l, origin, 2.0 * h);
}

KXEntity* Bisector(const KXEntity& p, const KXEntity& q)
{
    const Point a = PointOf(p);
    const Point b = PointOf(q);
    const Point middle{(a.x + b.x) / 2.0, (a.y + b.y) / 2.0};
    // Turning both points by a quarter about their middle turns the segment between them into the
    // bisector's direction. For (0, 0) and (10, 0) the turned points share x = 5, so the line is
    // vertical through (5, 0).
    const Point from = Rotated(a, middle, -90.0);
    const Point to = Rotated(b, middle, -90.0);
    return NewConstructionLine(middle, Direction(from, to));
}

KXEntity* ParallelAt(const KXEntity& line, double distance, wchar_t letter)
{
    const Line l = LineOf(line);
    // Tested before the letter, so a distance of 0 returns a copy of the line even for an unknown
    // letter.
    if (distance == 0.0)
        return NewLine(l);
    // The side point starts at the line's start and steps off toward the letter. For the line y =
    // 0 from (0, 0), "B" at 4 gives the side point (0, -100) and the parallel y = -4.
    Point side = l.start;
    switch (letter) {
        case L'A':
            side.y += kSidePointDistance;
            break;
        case L'B':
            side.y -= kSidePointDistance;
            break;
        case L'R':
            side.x += kSidePointDistance;
            break;
        case L'L':
            side.x -= kSidePointDistance;
            break;
        default:
            return nullptr;
    }
    return Parallel(l, side, distance);
}

KXEntity* AtAngleToLine(const KXEntity& point, const KXEntity& line, double angleDeg)
{
    // Because the direction is reduced, the order of the line's ends does not affect the result: a
    // line at 180 with 30 added is drawn at 30, not 210.
    return NewConstructionLine(PointOf(point), ReducedDirection(LineOf(line)) + angleDeg);
}

// The picking code of a side letter for KXPickLineCircle: "A" 1, "B" 2, "R" 3, "L" 4, else 0.
int PickCode(wchar_t letter)
{
    // The numbers match those KXSetArcOptions stores in the low four option bits, so both routes
    // lead to the same picks.
    switch (letter) {
        case L'A':
            return 1;
        case L'B':
            return 2;
        case L'R':
            return 3;
        case L'L':
            return 4;
        default:
            return 0;
    }
}

}  // namespace
}  // namespace ductform::kernel

using namespace ductform;
using namespace ductform::kernel;

KXEntity* KXMakeLength(double value) noexcept
{
    return Scalar(kKindLength, value);
}

// The angle is kept in degrees; conversion to radians happens where a trigonometric function needs
// it.
KXEntity* KXMakeAngle(double degrees) noexcept
{
    return Scalar(kKindAngle, degrees);
}

KXEntity* KXMakeXCoord(double x) noexcept
{
    return Scalar(kKindXValue, x);
}

KXEntity* KXMakeYCoord(double y) noexcept
{
    return Scalar(kKindYValue, y);
}

KXEntity* KXMakeText(const wchar_t* text) noexcept
{
    // Null text makes an empty text item, so null from here means that memory ran out.
    KXEntity* item = KXAllocEntity();
    if (item != nullptr)
        SetItemText(*item, text != nullptr ? std::wstring_view(text) : std::wstring_view());
    return item;
}

KXEntity* KXMakePoint(KXEntity* a, KXEntity* b, KXEntity* c) noexcept
{
    // Set up before the null test, so that when one nested maker has failed the other argument's
    // scalar is still freed.
    const Consumed consumed(a, b);
    if (a == nullptr || b == nullptr)
        return nullptr;
    if (Is(a, kKindLength) && Is(b, kKindLength) && c == nullptr)
        return NewPoint({a->value[0], b->value[0]});
    // Snapping clears the rounding left by the cosine: length 3 at 90 degrees gives x of about
    // 1.8e-16, stored as 0, and y = 3.
    if (Is(a, kKindLength) && Is(b, kKindAngle) && c == nullptr) {
        const double r = a->value[0];
        const double t = host::DegToRad(b->value[0]);
        return NewPoint({r * std::cos(t), r * std::sin(t)});
    }
    if (Is(a, kKindLine) && Is(b, kKindLine) && c == nullptr) {
        Line la = LineOf(*a);
        Line lb = LineOf(*b);
        Point crossing{};
        if (Esg_inter_l2l(&la, &lb, &crossing) != 1)
            return nullptr;
        return NewPoint(crossing);
    }
    // No letter, or a text that is not a side letter, passes code 0 and leaves the choice to
    // KXPickLineCircle.
    if (Is(a, kKindLine) && Is(b, kKindCircle) && (c == nullptr || Is(c, kKindText))) {
        Point crossing{};
        if (KXPickLineCircle(a, b, PickCode(LetterOf(c)), &crossing) == 0)
            return nullptr;
        return NewPoint(crossing);
    }
    // Half a turn about the foot of the perpendicular is the mirror image: (2, 3) in the x axis
    // has the foot (2, 0) and lands on (2, -3).
    if (Is(a, kKindPoint) && Is(b, kKindLine) && c == nullptr) {
        const Point p = PointOf(*a);
        return NewPoint(Rotated(p, Foot(p, LineOf(*b)), 180.0));
    }
    if (Is(a, kKindPoint) && Is(b, kKindText) && c == nullptr) {
        const Point p = PointOf(*a);
        // Only the first character counts, and it must be upper case. The origin is the letter O
        // here, whereas KXMakeLine takes the digit 0.
        switch (b->text[0]) {
            case L'X':
                return NewPoint({p.x, -p.y});
            case L'Y':
                return NewPoint({-p.x, p.y});
            case L'O':
                return NewPoint({-p.x, -p.y});
            default:
                return nullptr;
        }
    }
    if (Is(a, kKindPoint) && Is(b, kKindLength) && Is(c, kKindLength))
        return NewPoint({a->value[0] + b->value[0], a->value[1] + c->value[0]});
    if (Is(a, kKindPoint) && Is(b, kKindPoint) && Is(c, kKindAngle))
        return NewPoint(Rotated(PointOf(*a), PointOf(*b), c->value[0]));
    if (Is(a, kKindPoint) && Is(b, kKindCircle) && Is(c, kKindText))
        return TangentPoint(*a, *b, c->text[0]);
    return nullptr;
}

KXEntity* KXMakeLine(KXEntity* a, KXEntity* b, KXEntity* c) noexcept
{
    // Covers all three arguments and precedes every return, so a failed combination frees its
    // scalars too.
    const Consumed consumed(a, b, c);
    if (a == nullptr)
        return nullptr;
    if (b == nullptr && c == nullptr) {
        // The vertical line runs downward and the horizontal one below runs from right to left.
        // Code that reads a direction from start to end sees 270 and 180, which ReducedDirection
        // brings to 90 and 0.
        if (Is(a, kKindXValue))
            return NewLine({a->value[0], kConstructionReach}, {a->value[0], -kConstructionReach});
        if (Is(a, kKindYValue))
            return NewLine({kConstructionReach, a->value[0]}, {-kConstructionReach, a->value[0]});
        return nullptr;
    }
    if (b == nullptr)
        return nullptr;
    if (c == nullptr) {
        if (Is(a, kKindPoint) && Is(b, kKindAngle))
            return NewConstructionLine(PointOf(*a), b->value[0]);
        // This form keeps the real segment instead of reaching out 999999 each way. The z values
        // are written after NewLine has snapped the item, so they are stored exactly as given.
        if (Is(a, kKindPoint) && Is(b, kKindPoint)) {
            KXEntity* line = NewLine(PointOf(*a), PointOf(*b));
            if (line != nullptr) {
                line->value[2] = a->value[2];
                line->value[5] = b->value[2];
            }
            return line;
        }
        if (Is(a, kKindLine) && Is(b, kKindLine))
            return MirrorLine(*a, *b);
        if (Is(a, kKindPoint) && Is(b, kKindLine))
            return ParallelThrough(*a, *b);
        if (Is(a, kKindLine) && Is(b, kKindText)) {
            const wchar_t letter = b->text[0];
            if (letter == L'0')
                return ThroughOrigin(*a);
            // The letter only decides whether the line is accepted; the result is the same
            // reflection as for "0". The line y = 5 is refused for "X", being parallel to that
            // axis, and gives y = -5 for "Y".
            if (letter == L'X' || letter == L'Y') {
                // Defined only for a line that crosses the axis.
                const KXEntity axis = letter == L'X'
                                          ? KXEntity{kKindLine, {{0, 0, 0, 1, 0, 0}}, 0, 0}
                                          : KXEntity{kKindLine, {{0, 0, 0, 0, 1, 0}}, 0, 0};
                // The axis needs no great length because the crossing test takes lines as
                // infinite. The null result pointer asks only whether they cross.
                if (KXInterLineLine(a, &axis, nullptr) == 0)
                    return nullptr;
                return ThroughOrigin(*a);
            }
        }
        return nullptr;
    }
    // The text must be present to tell this form from the segment P->Q, but its content is not
    // looked at.
    if (Is(a, kKindPoint) && Is(b, kKindPoint) && Is(c, kKindText))
        return Bisector(*a, *b);
    if (Is(a, kKindLine) && Is(b, kKindLength) && Is(c, kKindText))
        return ParallelAt(*a, b->value[0], c->text[0]);
    if (Is(a, kKindPoint) && Is(b, kKindLine) && Is(c, kKindAngle))
        return AtAngleToLine(*a, *b, c->value[0]);
    // Tested after the angle form; only the first character has to be N.
    if (Is(a, kKindPoint) && Is(b, kKindLine) && Is(c, kKindText) && c->text[0] == L'N')
        return AtAngleToLine(*a, *b, 90.0);
    if (Is(a, kKindPoint) && Is(b, kKindCircle) && Is(c, kKindText))
        return TangentLine(*a, *b, c->text[0]);
    return nullptr;
}

KXEntity* KXMakeCircle(KXEntity* a, KXEntity* b, KXEntity* c) noexcept
{
    // The third argument is not taken over, even though a non-null one makes the call fail.
    const Consumed consumed(a, b);
    if (a == nullptr || b == nullptr || c != nullptr)
        return nullptr;
    if (Is(a, kKindPoint) && Is(b, kKindLength))
        return NewCircle(PointOf(*a), b->value[0]);
    // The length is the new radius, not an offset: a circle of radius 5 with length 3 gives radius
    // 3, not 8.
    if (Is(a, kKindCircle) && Is(b, kKindLength))
        return NewCircle(PointOf(*a), b->value[0]);
    // The radius is the distance from the point to its foot on the line, so a point on the line
    // gives radius 0.
    if (Is(a, kKindPoint) && Is(b, kKindLine)) {
        const Point center = PointOf(*a);
        return NewCircle(center, kxcomn::esg::Distance(center, Foot(center, LineOf(*b))));
    }
    return nullptr;
}

KXEntity* KXMakeCircleTan2L(const KXEntity* line1, const KXEntity* line2, double radius,
                            const wchar_t* letter1, const wchar_t* letter2) noexcept
{
    if (!Is(line1, kKindLine) || !Is(line2, kKindLine))
        return nullptr;
    const wchar_t first = FirstOf(letter1);
    const wchar_t second = FirstOf(letter2);
    // Both letters are checked before any geometry, so the default case of the switch below can
    // only be "L".
    if (!IsSideLetter(first) || !IsSideLetter(second))
        return nullptr;
    Line a = LineOf(*line1);
    Line b = LineOf(*line2);
    Circle candidates[4]{};
    // Two crossing lines have one such circle in each of their four angles. For the two axes and
    // radius 2 the centres are (±2, ±2); "A" keeps the two with y = 2 and "R" then takes (2, 2).
    if (Esg_tangentArc_l2l(&a, &b, radius, candidates) != 0)
        return nullptr;
    Circle picks[2]{};
    switch (first) {
        case L'A':
            KXPickTwoMaxY(candidates, picks);
            break;
        case L'B':
            KXPickTwoMinY(candidates, picks);
            break;
        case L'R':
            KXPickTwoMaxX(candidates, picks);
            break;
        default:
            KXPickTwoMinX(candidates, picks);
            break;
    }
    const Circle& chosen = Better(second, picks[0].center, picks[1].center) ? picks[1] : picks[0];
    return NewCircle(chosen.center, radius);
}

KXEntity* KXMakeCircleThru(const KXEntity* point, const KXEntity* second, double radius,
                           const wchar_t* letter) noexcept
{
    if (!Is(point, kKindPoint) || second == nullptr)
        return nullptr;
    Point p = PointOf(*point);
    Circle circles[2]{};
    int count = 0;
    if (second->kind == kKindLine) {
        Line line = LineOf(*second);
        if (Esg_circle_p2l(&p, &line, radius, circles, &count) != 0)
            return nullptr;
    } else if (second->kind == kKindPoint) {
        Point q = PointOf(*second);
        if (Esg_circle_2p(&p, &q, radius, circles, &count) != 0)
            return nullptr;
    } else {
        return nullptr;
    }
    // The letter is needed only when there is a choice. Through (0, 0) and (6, 0), radius 5 has
    // the centres (3, 4) and (3, -4) and "A" takes the first; radius 3 has just (3, 0).
    if (count == 2) {
        const wchar_t which = FirstOf(letter);
        if (!IsSideLetter(which))
            return nullptr;
        const Circle& chosen =
            Better(which, circles[0].center, circles[1].center) ? circles[1] : circles[0];
        return NewCircle(chosen.center, chosen.radius);
    }
    if (count != 1)
        return nullptr;
    return NewCircle(circles[0].center, circles[0].radius);
}

KXEntity* KXMakeLineTan2C(const KXEntity* circle1, const KXEntity* circle2, const wchar_t* letter1,
                          const wchar_t* letter2) noexcept
{
    if (!Is(circle1, kKindCircle) || !Is(circle2, kKindCircle))
        return nullptr;
    Circle a = CircleOf(*circle1);
    Circle b = CircleOf(*circle2);
    Line lines[4]{};
    int count = 0;
    // Four common tangents exist only for circles that lie apart; overlapping or nested ones have
    // fewer and give null.
    if (Esg_tangentLine_c2c(&a, &b, lines, &count) != 0 || count != 4)
        return nullptr;
    const wchar_t first = FirstOf(letter1);
    const wchar_t second = FirstOf(letter2);
    // The wanted sides of the two centres (1 left, -1 right of each tangent as directed).
    int want1 = 0, want2 = 0;
    const bool upOrDown = first == L'A' || first == L'B';
    const bool rightOrLeft = first == L'R' || first == L'L';
    // On a tangent running left to right, right of it is below. So "A" wants the centre on the
    // right (-1), which puts the tangent above that circle. With a at (0, 0) and b at (10, 0), "A"
    // "A" asks for the tangent over both tops and "A" "B" for one passing between them.
    if (rightOrLeft || (upOrDown && a.center.x < b.center.x)) {
        const bool up1 = first == L'A' || first == L'R';
        const bool down1 = first == L'B' || first == L'L';
        const bool up2 = second == L'A' || second == L'R';
        const bool down2 = second == L'B' || second == L'L';
        if (!(up1 || down1) || !(up2 || down2))
            return nullptr;
        want1 = up1 ? -1 : 1;
        want2 = up2 ? -1 : 1;
    } else if (upOrDown) {
        // With the first circle not left of the second the signs turn round, and a second letter
        // of R or L is refused.
        if (second != L'A' && second != L'B')
            return nullptr;
        want1 = first == L'A' ? 1 : -1;
        want2 = second == L'A' ? 1 : -1;
    } else {
        return nullptr;
    }
    for (Line& tangent : lines) {
        int side1 = 0, side2 = 0;
        Esg_side_p2l(&tangent, &a.center, &side1);
        Esg_side_p2l(&tangent, &b.center, &side2);
        // A product above 0 means the same side; a centre lying on the tangent gives 0 and matches
        // nothing. The outer tangents have both centres on one side and the inner ones have them
        // on opposite sides, so two wanted signs single out one tangent.
        if (side1 * want1 > 0 && side2 * want2 > 0) {
            const Point middle{(tangent.start.x + tangent.end.x) / 2.0,
                               (tangent.start.y + tangent.end.y) / 2.0};
            return NewConstructionLine(middle, Direction(tangent.start, tangent.end));
        }
    }
    return nullptr;
}

KXEntity* KXSetArcOptions(KXEntity* item, const wchar_t* text) noexcept
{
    if (item == nullptr)
        return nullptr;
    if (text == nullptr)
        return item;
    // Tokens begin at "/" or "(" and run to the next of either or the end; longer than 31
    // characters they match nothing.
    constexpr std::size_t kLongestToken = 31;
    const std::wstring_view all(text);
    std::size_t begin = all.find_first_of(L"/(");
    while (begin != std::wstring_view::npos) {
        const std::size_t end = all.find_first_of(L"/(", begin + 1);
        // A token takes in everything up to the next delimiter, so a space after "(CW)" becomes
        // part of it and spoils the match. Text before the first delimiter is skipped.
        const std::wstring_view token =
            all.substr(begin, end == std::wstring_view::npos ? all.npos : end - begin);
        int letter = 0;
        if (token.size() <= kLongestToken) {
            if (token == L"/A" || token == L"/a")
                letter = 1;
            else if (token == L"/B" || token == L"/b")
                letter = 2;
            else if (token == L"/R" || token == L"/r")
                letter = 3;
            else if (token == L"/L" || token == L"/l")
                letter = 4;
            else if (token == L"(CCW)" || token == L"(ccw)")
                item->options = static_cast<std::uint16_t>((item->options & 0xF) | 0x20);
            else if (token == L"(CW)" || token == L"(cw)")
                item->options = static_cast<std::uint16_t>((item->options & 0xF) | 0x10);
        }
        // The letter replaces the low four bits and keeps the sense, while a sense token keeps the
        // letter and replaces the rest. So the order of tokens is free and a later one of the same
        // sort wins: "/A(CCW)" gives 1, then 0x21.
        if (letter != 0)
            item->options = static_cast<std::uint16_t>((item->options & ~0xF) | letter);
        begin = end;
    }
    return item;
}

KXEntity* KXMarkEntity(KXEntity* item) noexcept
{
    // KXMakeOutlineList clears the mark again when it reaches the item as the end of a run.
    if (item != nullptr)
        item->mark = 1;
    return item;
}

double KXDistancePoints(const KXEntity* first, const KXEntity* second) noexcept
{
    if (first == nullptr || second == nullptr)
        return 0.0;
    // Slots 0 and 1 are read whatever the kind, so circles are measured from centre to centre and
    // lines from start to start.
    return std::hypot(second->value[0] - first->value[0], second->value[1] - first->value[1]);
}

double KXDistancePointLine(const KXEntity* point, const KXEntity* line) noexcept
{
    if (point == nullptr || line == nullptr)
        return 0.0;
    Point p = PointOf(*point);
    // The segment from the point to its foot has the wanted distance as its length; a failure to
    // measure it is reported as 0.
    Line segment{p, Foot(p, LineOf(*line))};
    double length = 0.0;
    if (Esg_line_length(&segment, &length) != 0)
        return 0.0;
    return length;
}
