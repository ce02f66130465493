// The tests' reference geometry worked out with Boost.Geometry: each call copies its outlines
// into the library's own models, so its templates are instantiated here once.
#include "ductform/tests/reference_geometry.h"

#include <boost/geometry.hpp>
#include <sstream>
#include <type_traits>

namespace ductform::test::reference {
namespace {

namespace bg = boost::geometry;
using BPoint = bg::model::d2::point_xy<double>;
using BRing = bg::model::ring<BPoint>;
using BPolygon = bg::model::polygon<BPoint>;
using BRegion = bg::model::multi_polygon<BPolygon>;
using BLine = bg::model::linestring<BPoint>;
using BSegment = bg::model::segment<BPoint>;

// The conversions are overloads chosen by argument type, so the same name serves a point, a ring,
// a polygon and a region, and each larger one is built from the smaller.
BPoint ToB(Point p)
{
    return BPoint(p.x(), p.y());
}

Point FromB(const BPoint& p)
{
    return Point(p.x(), p.y());
}

// The points of one kind of container converted one by one into another.
template <typename Out, typename In>
Out ConvertedPoints(const In& points)
{
    Out out;
    // Reserving relies on both containers being vector-like, which holds for Ring, Line, BRing and
    // BLine.
    out.reserve(points.size());
    for (const auto& p : points) {
        // The element type picks the direction at compile time. It has to be if constexpr, because
        // the branch not taken would push a point of the wrong type into Out and fail to compile.
        if constexpr (std::is_same_v<std::decay_t<decltype(p)>, Point>)
            out.push_back(ToB(p));
        else
            out.push_back(FromB(p));
    }
    return out;
}

BRing ToB(const Ring& ring)
{
    return ConvertedPoints<BRing>(ring);
}

BPolygon ToB(const Polygon& polygon)
{
    BPolygon out;
    out.outer() = ToB(polygon.outer());
    // Holes are carried over one by one in their order and orientation; losing one would raise the
    // area and make points in the hole count as inside.
    for (const Ring& inner : polygon.inners())
        out.inners().push_back(ToB(inner));
    return out;
}

Polygon FromB(const BPolygon& polygon)
{
    Polygon out;
    out.outer() = ConvertedPoints<Ring>(polygon.outer());
    for (const BRing& inner : polygon.inners())
        out.inners().push_back(ConvertedPoints<Ring>(inner));
    return out;
}

BRegion ToB(const Region& region)
{
    BRegion out;
    for (const Polygon& polygon : region)
        out.push_back(ToB(polygon));
    return out;
}

Region FromB(const BRegion& region)
{
    Region out;
    for (const BPolygon& polygon : region)
        out.push_back(FromB(polygon));
    return out;
}

}  // namespace

void Append(Ring& ring, Point point)
{
    ring.push_back(point);
}

void Correct(Ring& ring)
{
    // The library works on a copy, which is then written back whole, so an open ring comes back
    // one point longer and an anticlockwise one reversed.
    BRing b = ToB(ring);
    bg::correct(b);
    ring = ConvertedPoints<Ring>(b);
}

void Correct(Polygon& polygon)
{
    BPolygon b = ToB(polygon);
    bg::correct(b);
    polygon = FromB(b);
}

void Unique(Polygon& polygon)
{
    // Only neighbouring repeats go, in the outer ring and in the holes; a closed ring keeps its
    // last point equal to its first.
    BPolygon b = ToB(polygon);
    bg::unique(b);
    polygon = FromB(b);
}

void RemoveSpikes(Ring& ring)
{
    BRing b = ToB(ring);
    bg::remove_spikes(b);
    ring = ConvertedPoints<Ring>(b);
}

bool IsValid(const Polygon& polygon, std::string* why)
{
    std::string reason;
    // The polygon is checked as it stands, without Correct, so an unclosed or wrongly turned ring
    // also counts as invalid.
    const bool valid = bg::is_valid(ToB(polygon), reason);
    if (why != nullptr)
        *why = reason;
    return valid;
}

double Area(const Ring& ring)
{
    return bg::area(ToB(ring));
}

double Area(const Polygon& polygon)
{
    // The signed areas of the rings are added up, so a hole is subtracted only when it runs
    // against the outer ring, as it does after Correct.
    return bg::area(ToB(polygon));
}

double Area(const Region& region)
{
    return bg::area(ToB(region));
}

Shape::Shape(const Ring& ring)
{
    Polygon polygon;
    polygon.outer() = ring;
    // A ring becomes a region of one polygon without holes, so the region operations need only one
    // form of operand.
    m_region.push_back(std::move(polygon));
}

Shape::Shape(const Polygon& polygon) : m_region{polygon} {}

void Union(const Shape& a, const Shape& b, Region& out)
{
    // Each Shape holds its own copy and the result is built apart, so out may be a region that was
    // also passed as an operand, and its old content is replaced.
    BRegion result;
    bg::union_(ToB(a.AsRegion()), ToB(b.AsRegion()), result);
    out = FromB(result);
}

void SymDifference(const Shape& a, const Shape& b, Region& out)
{
    BRegion result;
    bg::sym_difference(ToB(a.AsRegion()), ToB(b.AsRegion()), result);
    out = FromB(result);
}

double Distance(Point point, Point other)
{
    return bg::distance(ToB(point), ToB(other));
}

double Distance(Point point, const Segment& segment)
{
    // Past either end of the segment the nearest point is that end, not a point on the line
    // prolonged.
    return bg::distance(ToB(point), BSegment(ToB(segment.first), ToB(segment.second)));
}

double Distance(Point point, const Line& line)
{
    // Converting to a linestring rather than a ring is what keeps the distance above 0 for a point
    // enclosed by the line.
    return bg::distance(ToB(point), ConvertedPoints<BLine>(line));
}

double Distance(Point point, const Ring& ring)
{
    return bg::distance(ToB(point), ToB(ring));
}

double Distance(Point point, const Polygon& polygon)
{
    return bg::distance(ToB(point), ToB(polygon));
}

double Distance(Point point, const Region& region)
{
    return bg::distance(ToB(point), ToB(region));
}

bool Within(Point point, const Ring& ring)
{
    return bg::within(ToB(point), ToB(ring));
}

bool Within(Point point, const Polygon& polygon)
{
    return bg::within(ToB(point), ToB(polygon));
}

void ConvexHull(const std::vector<Point>& points, Polygon& hull)
{
    bg::model::multi_point<BPoint> all;
    for (const Point& p : points)
        all.push_back(ToB(p));
    BPolygon b;
    bg::convex_hull(all, b);
    hull = FromB(b);
}

void ConvexHull(const std::vector<Point>& points, Ring& hull)
{
    Polygon polygon;
    ConvexHull(points, polygon);
    // A hull has no holes, so its outer ring is the whole result.
    hull = polygon.outer();
}

std::string Wkt(Point point)
{
    std::ostringstream text;
    text << bg::wkt(ToB(point));
    return text.str();
}

}  // namespace ductform::test::reference
