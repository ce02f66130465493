// The closed outline around two axis-parallel rectangles, as the end views of a duct with a
// middle section of its own size use it to tell which lines lie behind.
#pragma once

#include <vector>

namespace ductform::gen {

// An axis-parallel rectangle by its centre and size.
struct CentredRect {
    double cx, cy, w, h;
    double Right() const { return cx + w / 2.0; }
    double Left() const { return cx - w / 2.0; }
    double Top() const { return cy + h / 2.0; }
    double Bottom() const { return cy - h / 2.0; }
};

struct PlanePoint {
    double x, y;
};

enum RectCorner { kTopRight, kTopLeft, kBottomLeft, kBottomRight };

inline PlanePoint CornerOf(const CentredRect& r, RectCorner c)
{
    switch (c) {
        case kTopRight:
            return {r.Right(), r.Top()};
        case kTopLeft:
            return {r.Left(), r.Top()};
        case kBottomLeft:
            return {r.Left(), r.Bottom()};
        default:
            return {r.Right(), r.Bottom()};
    }
}

// The outline's vertices corner by corner (top right, top left, bottom left, bottom right), not
// closed: at each corner the one rectangle's corner when it lies at least as far out as the
// other's both ways, else both corners in counter-clockwise order. 4 to 8 vertices.
inline std::vector<PlanePoint> TwoRectangleHull(const CentredRect& a, const CentredRect& b)
{
    std::vector<PlanePoint> points;
    for (RectCorner c : {kTopRight, kTopLeft, kBottomLeft, kBottomRight}) {
        const PlanePoint p = CornerOf(a, c);
        const PlanePoint q = CornerOf(b, c);
        const double sx = (c == kTopRight || c == kBottomRight) ? 1.0 : -1.0;
        const double sy = (c == kTopRight || c == kTopLeft) ? 1.0 : -1.0;
        if (sx * p.x >= sx * q.x && sy * p.y >= sy * q.y) {
            points.push_back(p);
        } else if (sx * q.x >= sx * p.x && sy * q.y >= sy * p.y) {
            points.push_back(q);
        } else {
            // Counter-clockwise: at the top right the one farther right comes first, at the top
            // left the higher, at the bottom left the one farther left, at the bottom right the
            // lower.
            const bool pFirst = c == kTopRight     ? p.x > q.x
                                : c == kTopLeft    ? p.y > q.y
                                : c == kBottomLeft ? p.x < q.x
                                                   : p.y < q.y;
            points.push_back(pFirst ? p : q);
            points.push_back(pFirst ? q : p);
        }
    }
    return points;
}

}  // namespace ductform::gen
