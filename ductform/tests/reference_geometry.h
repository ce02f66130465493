// The reference geometry the tests check drawn outlines against: areas, unions, differences,
// distances and containment of points, rings and regions, worked out by an independent library.
// Its templates are instantiated in reference_geometry.cpp alone, so a test that uses them
// compiles in a few seconds rather than half a minute.
//
// Rings and polygons run clockwise and are closed (the last point repeats the first) once
// Correct has been applied; a region is a list of polygons that do not overlap.
#pragma once

#include <string>
#include <vector>

namespace ductform::test::reference {

class Point {
public:
    Point() = default;
    Point(double x, double y) : m_x(x), m_y(y) {}
    double x() const { return m_x; }
    double y() const { return m_y; }

private:
    double m_x = 0.0;
    double m_y = 0.0;
};

// A closed outline: distances to a ring are 0 inside it.
struct Ring : std::vector<Point> {
    using std::vector<Point>::vector;
};

// An open line through its points: distances are to the line itself.
struct Line : std::vector<Point> {
    using std::vector<Point>::vector;
};

class Polygon {
public:
    Ring& outer() { return m_outer; }
    const Ring& outer() const { return m_outer; }
    std::vector<Ring>& inners() { return m_inners; }
    const std::vector<Ring>& inners() const { return m_inners; }

private:
    Ring m_outer;
    std::vector<Ring> m_inners;
};

struct Region : std::vector<Polygon> {
    using std::vector<Polygon>::vector;
};

struct Segment {
    Segment() = default;
    Segment(Point from, Point to) : first(from), second(to) {}
    Point first;
    Point second;
};

void Append(Ring& ring, Point point);

// Orients and closes the outlines as the other operations expect.
void Correct(Ring& ring);
void Correct(Polygon& polygon);

// Drops repeated points; RemoveSpikes also drops points where the outline doubles back.
void Unique(Polygon& polygon);
void RemoveSpikes(Ring& ring);

// Whether the polygon is a valid area; why, when given, says what is wrong with it.
bool IsValid(const Polygon& polygon, std::string* why = nullptr);

double Area(const Ring& ring);
double Area(const Polygon& polygon);
double Area(const Region& region);

// A ring, polygon or region as an operand of the region operations.
class Shape {
public:
    Shape(const Ring& ring);
    Shape(const Polygon& polygon);
    Shape(const Region& region) : m_region(region) {}
    const Region& AsRegion() const { return m_region; }

private:
    Region m_region;
};

// out = a united with b; out = the parts of a or b that are not in both.
void Union(const Shape& a, const Shape& b, Region& out);
void SymDifference(const Shape& a, const Shape& b, Region& out);

// Distances from a point: 0 inside rings, polygons and regions.
double Distance(Point point, Point other);
double Distance(Point point, const Segment& segment);
double Distance(Point point, const Line& line);
double Distance(Point point, const Ring& ring);
double Distance(Point point, const Polygon& polygon);
double Distance(Point point, const Region& region);

// Strictly inside (a point on the boundary is not within).
bool Within(Point point, const Ring& ring);
bool Within(Point point, const Polygon& polygon);

// The smallest convex polygon around the points.
void ConvexHull(const std::vector<Point>& points, Polygon& hull);
void ConvexHull(const std::vector<Point>& points, Ring& hull);

// The point as well-known text, for failure messages.
std::string Wkt(Point point);

}  // namespace ductform::test::reference
