/*
 * Turns measured items into the dimensions of a chain and answers the planar questions needed to
 * place them. BuildChain is the main path: it sorts the items along the side, orients them, then
 * emits lengths, gaps and rectangular corners, marking extension lines that repeat earlier ones.
 * Sorting has to come before orienting, and both change the caller's items in place. Several tests
 * compare whole degrees modulo 180, and a parallel angle of 0 stands for no angle set.
 */
#include "AddIn/KxDim/chain/chain_geometry.h"

#include "kxcomn/data/route/route_geometry_rules.h"

#include "host/geom/angles.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <optional>

namespace kxdim {

namespace {

// In drawing units. Points no further apart than this get no gap dimension, and coordinates this
// close count as equal when a piece is oriented.
constexpr double kPointTolerance = 0.5;
constexpr double kOnLineTolerance = 0.5;

host::Vector3d Unit(double angleDeg)
{
    return {std::cos(host::DegToRad(angleDeg)), std::sin(host::DegToRad(angleDeg)), 0.0};
}

host::Point3d Plus(const host::Point3d& p, const host::Vector3d& v, double by)
{
    return {p.x + v.x * by, p.y + v.y * by, p.z + v.z * by};
}

// The z part of the cross product: positive when b turns counterclockwise from a, zero when they
// are parallel. It grows with both lengths, so OnSegment divides by one of them to get a distance.
double Cross(const host::Vector3d& a, const host::Vector3d& b)
{
    return a.x * b.y - a.y * b.x;
}

host::Vector3d Between(const host::Point3d& a, const host::Point3d& b)
{
    return {b.x - a.x, b.y - a.y, 0.0};
}

// The crossing of the lines through a in direction u and through b in direction v; none when
// they are parallel.
std::optional<host::Point3d> Crossing(const host::Point3d& a, const host::Vector3d& u,
                                      const host::Point3d& b, const host::Vector3d& v)
{
    const double d = Cross(u, v);
    if (std::abs(d) < 1e-12)
        return std::nullopt;
    // With a = (0,0), u = (1,0), b = (5,3) and v = (0,1), d is 1 and t is 5, so the crossing is
    // (5,0).
    const double t = Cross(Between(a, b), v) / d;
    return Plus(a, u, t);
}

// Whether p lies on the segment a-b (within the tolerance, ends included).
bool OnSegment(const host::Point3d& p, const host::Point3d& a, const host::Point3d& b)
{
    const host::Vector3d ab = Between(a, b);
    const double length = std::hypot(ab.x, ab.y);
    // Ends this close give no usable direction to divide by, so only the distance to a counts.
    if (length < 1e-9)
        return std::hypot(p.x - a.x, p.y - a.y) <= kOnLineTolerance;
    const host::Vector3d ap = Between(a, p);
    const double along = (ap.x * ab.x + ap.y * ab.y) / length;
    const double off = std::abs(Cross(ab, ap)) / length;
    return off <= kOnLineTolerance && along >= -kOnLineTolerance &&
           along <= length + kOnLineTolerance;
}

bool Parallel(const host::Point3d& a, const host::Point3d& b, const host::Point3d& c,
              const host::Point3d& d)
{
    return DirectionDeg(a, b) % 180 == DirectionDeg(c, d) % 180;
}

bool SameWay(const host::Point3d& a, const host::Point3d& b, const host::Point3d& c,
             const host::Point3d& d)
{
    const host::Vector3d u = Between(a, b);
    const host::Vector3d v = Between(c, d);
    // A right angle or a zero-length segment gives 0 and so counts as not the same way.
    return u.x * v.x + u.y * v.y > 0.0;
}

// The side's order of two points: true when a comes before b.
bool BeforeOnSide(const host::Point3d& a, const host::Point3d& b, int side)
{
    // Left runs from top to bottom, above from left to right, right from bottom to top and below
    // from right to left. Equal coordinates give false both ways round.
    switch (side) {
        case kSideLeft:
            return a.y > b.y;
        case kSideAbove:
            return a.x < b.x;
        case kSideRight:
            return a.y < b.y;
        default:
            return a.x > b.x;
    }
}

// The side's ordering key difference of two points, truncated to a whole number.
long OrderDifference(const host::Point3d& a, const host::Point3d& b, int side)
{
    double d = 0.0;
    switch (side) {
        case kSideLeft:
            d = b.y - a.y;
            break;
        case kSideAbove:
            d = a.x - b.x;
            break;
        case kSideRight:
            d = a.y - b.y;
            break;
        default:
            d = b.x - a.x;
            break;
    }
    // Negative means a comes first. Cutting off the fraction makes a difference of 0.9 count as
    // none, so SortItems then turns to the second points.
    return static_cast<long>(std::trunc(d));
}

void NormaliseForSide(MeasuredItem& item, int side)
{
    if (item.points.size() >= 2 && BeforeOnSide(item.points[1], item.points[0], side))
        std::swap(item.points[0], item.points[1]);
}

// Settles pieces that run straight towards the side, where the side's own order sees next to no
// difference between the ends: the end nearer the side comes first. On the left side,
// (50,10)-(20,10) becomes (20,10)-(50,10). The item must have two points, which the caller checks.
void OrientBySide(MeasuredItem& item, int side)
{
    host::Point3d& a = item.points[0];
    host::Point3d& b = item.points[1];
    const bool sameY = std::abs(a.y - b.y) <= kPointTolerance;
    const bool sameX = std::abs(a.x - b.x) <= kPointTolerance;
    bool swap = false;
    switch (side) {
        case kSideLeft:
            swap = sameY && b.x < a.x;
            break;
        case kSideAbove:
            swap = sameX && b.y > a.y;
            break;
        case kSideRight:
            swap = sameY && b.x > a.x;
            break;
        default:
            swap = sameX && b.y < a.y;
            break;
    }
    if (swap)
        std::swap(a, b);
}

// Marks the extension lines of n that lie on an extension line of an earlier dimension.
void MarkCoincidingLines(ChainDimension& n, const std::vector<ChainDimension>& made, int side,
                         double parallelDeg)
{
    const double extensionDeg =
        parallelDeg + (side == kSideLeft || side == kSideRight ? 0.0 : 90.0);
    const host::Point3d w{};  // a new dimension's line point is the origin
    for (const ChainDimension& d : made) {
        if (parallelDeg != 0.0) {
            if (std::fmod(parallelDeg + DirectionDeg(d.first, d.second), parallelDeg) < 0.2)
                continue;
        } else if (MeasuresNothingOnSide(d.first, d.second, side)) {
            continue;
        }
        const double reach = std::hypot(w.x - d.second.x, w.y - d.second.y);
        const host::Point3d d1Far = Plus(d.first, Unit(extensionDeg), reach);
        const int o1 = DirectionDeg(d.first, d1Far) % 180;
        const int o2 = DirectionDeg(d.second, w) % 180;
        const auto onExtension = [&](const host::Point3d& origin) {
            const int toFar = DirectionDeg(origin, d1Far) % 180;
            const int toLine = DirectionDeg(origin, w) % 180;
            return o1 == toFar || o1 == toLine || o2 == toFar;
        };
        // One earlier dimension marks at most one end, but different ones can mark both.
        if (onExtension(n.first))
            n.suppressFirst = true;
        else if (onExtension(n.second))
            n.suppressSecond = true;
    }
}

struct ChainPoint {
    host::Point3d point;
    host::ObjectId id;
};

// Appends the corners of a rectangular piece to the chain: both sides of its start, then the
// far corner on the side of the second.
void AppendRectangular(const MeasuredItem& item, const MeasuredItem* previous,
                       std::vector<ChainPoint>& chain)
{
    const host::Point3d& f = item.points[0];
    const host::Point3d& l = item.points[1];
    const host::Vector3d axis = Between(f, l);
    const double axisDeg = DirectionDeg(f, l);
    const host::Vector3d normal = Unit(axisDeg + 90.0);
    host::Point3d start = f;
    // After another rectangular piece the start slides along this axis to the line through the
    // last corner in the previous direction, so the corners carry on from one another. When the
    // two axes are parallel it stays at f.
    if (previous != nullptr && previous->partClass == kRectangularPiece && !chain.empty() &&
        previous->points.size() >= 2) {
        const host::Vector3d before = Between(previous->points[0], previous->points[1]);
        if (const auto meet = Crossing(f, axis, chain.back().point, before))
            start = *meet;
    } else if (previous != nullptr) {
        for (const host::Point3d& p : previous->points)
            chain.push_back({p, {}});
    }
    // A piece from (0,0) to (100,0) of width 20, with nothing before it, adds (0,10), (0,-10) and
    // (100,-10). A zero-length piece gets no far corner, since its axis has no direction.
    const double half = item.width / 2.0;
    chain.push_back({Plus(start, normal, half), item.id});
    const host::Point3d low = Plus(start, normal, -half);
    chain.push_back({low, item.id});
    if (const auto far = Crossing(low, axis, l, normal))
        chain.push_back({*far, item.id});
}

}  // namespace

int DirectionDeg(const host::Point3d& a, const host::Point3d& b)
{
    return RuleComn_getIntAngle(a, b);
}

double ChainAngleDeg(int side, double parallelDeg)
{
    if (parallelDeg != 0.0)
        return parallelDeg;
    return side == kSideLeft || side == kSideRight ? 90.0 : 0.0;
}

bool MeasuresNothingOnSide(const host::Point3d& a, const host::Point3d& b, int side)
{
    const int deg = DirectionDeg(a, b) % 180;
    return side == kSideLeft || side == kSideRight ? deg == 0 : deg == 90;
}

void SortItems(std::vector<MeasuredItem>& items, int side)
{
    struct Keyed {
        MeasuredItem item;
        host::Point3d first;
        host::Point3d second;  // the origin for an item of one point
    };
    std::vector<Keyed> keyed;
    keyed.reserve(items.size());
    // Each item is moved into its key record, so from there on its points must be read through
    // k.item. The loop after the sort moves them all back.
    for (MeasuredItem& item : items) {
        item.side = side;
        NormaliseForSide(item, side);
        Keyed k{std::move(item), {}, {}};
        const std::vector<host::Point3d>& points = k.item.points;
        if (!points.empty())
            k.first = points[0];
        if (points.size() >= 2)
            k.second = points[1];
        // A straight piece is sorted by its route line, taken the way its points run.
        const std::vector<host::Point3d>& line = k.item.routeLine;
        if (k.item.partClass == kStraightPiece && line.size() >= 2 && points.size() >= 2) {
            const bool sameWay = SameWay(line[0], line[1], points[0], points[1]);
            k.first = sameWay ? line[0] : line[1];
            k.second = sameWay ? line[1] : line[0];
        }
        keyed.push_back(std::move(k));
    }
    std::stable_sort(keyed.begin(), keyed.end(), [side](const Keyed& a, const Keyed& b) {
        if (const long d = OrderDifference(a.first, b.first, side); d != 0)
            return d < 0;
        return OrderDifference(a.second, b.second, side) < 0;
    });
    for (std::size_t i = 0; i < items.size(); ++i)
        items[i] = std::move(keyed[i].item);
}

void OrientItems(std::vector<MeasuredItem>& items, int side)
{
    // Runs forwards because an item is turned towards the end of the one before, which must
    // already be oriented. With a previous end at (100,0), the item (200,0)-(110,0) is swapped, as
    // its second point is 10 away and its first 100.
    for (std::size_t i = 0; i < items.size(); ++i) {
        MeasuredItem& item = items[i];
        if (item.points.size() < 2)
            continue;
        if (i == 0 || item.partClass == kRectangularPiece) {
            OrientBySide(item, side);
            continue;
        }
        if (items[i - 1].points.empty())
            continue;
        const host::Point3d& last = items[i - 1].points.back();
        if (last.DistanceTo(item.points[1]) < last.DistanceTo(item.points[0]))
            std::swap(item.points[0], item.points[1]);
    }
}

std::vector<ChainDimension> BuildChain(std::vector<MeasuredItem>& items, int side,
                                       double parallelDeg)
{
    SortItems(items, side);
    OrientItems(items, side);
    std::vector<ChainDimension> made;
    // Marking before adding keeps a dimension from being compared with itself.
    const auto make = [&](ChainDimension d) {
        MarkCoincidingLines(d, made, side, parallelDeg);
        made.push_back(d);
    };
    std::vector<ChainPoint> chain;
    for (std::size_t i = 0; i < items.size(); ++i) {
        const MeasuredItem& item = items[i];
        const MeasuredItem* previous = i == 0 ? nullptr : &items[i - 1];
        // A first item of one point measures nothing alone, but the next item still measures from
        // that point.
        if (i == 0 && item.points.size() < 2 && item.partClass != kRectangularPiece)
            continue;
        if (item.partClass == kRectangularPiece && item.points.size() >= 2) {
            // Rectangular pieces only collect corners here; their dimensions are made after the
            // loop, behind the others.
            AppendRectangular(item, previous, chain);
            continue;
        }
        if (item.points.empty())
            continue;
        if (previous != nullptr && !previous->points.empty()) {
            host::Point3d last = previous->points.back();
            if (previous->partClass == kRectangularPiece && !chain.empty())
                last = chain.back().point;
            // On the side above, pieces from 0 to 100 and from 110 to 200 give 0-100, the gap
            // 100-110 and then 110-200.
            if (last.DistanceTo(item.points.front()) > kPointTolerance)
                make({last, item.points.front(), previous->id, item.id, true});
        }
        if (item.points.size() >= 2)
            make({item.points[0], item.points[1], item.id, item.id});
    }
    // Corners (0,10), (0,-10) and (100,-10) give the width 20 and the length 100. An empty chain
    // or a single corner gives nothing.
    for (std::size_t i = 1; i < chain.size(); ++i)
        make({chain[i - 1].point, chain[i].point, chain[i - 1].id, chain[i].id});
    return made;
}

int SideOfCursor(const host::Extents3d& extents, const host::Point3d& c, int current)
{
    const host::Point3d& lo = extents.Min();
    const host::Point3d& hi = extents.Max();
    const int diagonal = DirectionDeg(lo, hi);
    // A box that is as good as flat is decided by the cursor's height alone, even beyond its ends;
    // a cursor level with it counts as above.
    if (diagonal == 0)
        return c.y >= lo.y ? kSideAbove : kSideBelow;
    if (diagonal == 90)
        return c.x <= lo.x ? kSideLeft : kSideRight;
    // For a box from (0,0) to (100,50), a cursor at (-10,20) is on the left, while (-10,60) is
    // past a corner and keeps the current side.
    const bool left = c.x < lo.x;
    const bool right = c.x > hi.x;
    const bool above = c.y > hi.y;
    const bool below = c.y < lo.y;
    if (left && !above && !below)
        return kSideLeft;
    if (above && !left && !right)
        return kSideAbove;
    if (right && !above && !below)
        return kSideRight;
    if (below && !left && !right)
        return kSideBelow;
    return current;
}

host::Point3d AdjustedOrigin(const host::Point3d& p, const host::Point3d& q,
                             const std::vector<MeasuredItem>& items)
{
    // Against one edge a-b: the origin moves to the end of the object it would run along.
    const auto against = [&](const host::Point3d& a, const host::Point3d& b,
                             bool toEndOnQ) -> std::optional<host::Point3d> {
        if (!Parallel(a, b, p, q))
            return std::nullopt;
        const bool pOn = OnSegment(p, a, b);
        const bool qOn = OnSegment(q, a, b);
        // The whole extension line would lie on the edge, so it shrinks to nothing at q.
        if (pOn && qOn)
            return q;
        if (pOn || (OnSegment(a, p, q) && OnSegment(b, p, q))) {
            if (toEndOnQ && qOn)
                return q;
            // Takes the end passed last on the way to q: with p (0,10), q (0,100) and the edge
            // (0,0)-(0,40), the origin becomes (0,40).
            return SameWay(a, b, p, q) ? b : a;
        }
        return std::nullopt;
    };
    for (const MeasuredItem& item : items) {
        if (item.points.size() < 2)
            continue;
        const host::Point3d& a = item.points[0];
        const host::Point3d& b = item.points[1];
        if (item.partClass == kNoClass && item.type == kPlainLine) {
            if (auto moved = against(a, b, false))
                return *moved;
        } else if (item.partClass == kStraightPiece) {
            if (auto moved = against(a, b, false))
                return *moved;
        } else if (item.partClass == kRectangularPiece) {
            const host::Vector3d normal = Unit(DirectionDeg(a, b) + 90.0);
            for (double by : {item.width / 2.0, -item.width / 2.0})
                if (auto moved = against(Plus(a, normal, by), Plus(b, normal, by), true))
                    return *moved;
        }
    }
    return p;
}

host::Point3d FootOnLine(const host::Point3d& p, const host::Point3d& through, double angleDeg)
{
    const host::Vector3d u = Unit(angleDeg);
    // u has length 1, so t is a distance: p (30,40) against the line through (0,10) at 0 degrees
    // gives t = 30 and the foot (30,10).
    const double t = (p.x - through.x) * u.x + (p.y - through.y) * u.y;
    return Plus(through, u, t);
}

}  // namespace kxdim
