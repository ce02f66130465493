// What the exported geometry functions share: the direction rule, one-step normalisation, the
// on-arc tests, elliptic-arc sampling, and the records read from items.
#pragma once

#include "ductform/model/entity_model.h"
#include "kxcomn/data/esg_geometry.h"

#include <optional>
#include <span>
#include <vector>

namespace ductform::geom {

using kxcomn::esg::Arcs;
using kxcomn::esg::Circle;
using kxcomn::esg::Line;
using kxcomn::esg::Point;

// Segments of an ellipse's sampling in the intersections, and the most the sampler takes.
inline constexpr int kMaxSegments = 100;
// Reported intersection points closer than this are merged.
inline constexpr double kSamePoint = 0.01;

// An elliptic arc: centre, semi-axes a (at the rotation) and b, counter-clockwise from start to
// end (equal: the whole ellipse); degrees.
struct EllipseArc {
    Point center;
    double a;
    double b;
    double rotation;
    double start;
    double end;
};

// The library's direction rule (angle2P): none for points closer than 1e-4.
std::optional<double> Direction(Point from, Point to);
// One step of 360 toward [0, 360).
void NormalizeOneStep(double& angle);
// checkAngonArc and checkPntonArc: 0 on, 1 off, -1 unusable span.
int AngleOnArc(const Arcs& span, double angle);
int PointOnArc(Point point, const Arcs& span);
// n + 1 points of the arc into points (at least n + 1 slots); false for n outside 2..100 or too
// few slots.
bool SampleEllipse(std::span<Point> points, const EllipseArc& ellipse, int n);
// The point of the ellipse at the parameter (degrees).
Point EllipsePoint(const EllipseArc& ellipse, double parameterDeg);
// The items KXA2L would list for the group, in its order, into items (cleared first), without
// making the list: for code that only reads the straight outline. False, with no item, for n
// outside 2..100 or a null group. Throws when memory runs out.
bool FlattenCurves(int n, const KXGroup* group, std::vector<KXEntity>& items);

// Records of items, by the values of the kind the caller chose.
inline Line LineOf(const KXEntity& item)
{
    return {{item.value[0], item.value[1]}, {item.value[3], item.value[4]}};
}
inline Circle CircleOf(const KXEntity& item)
{
    return {{item.value[0], item.value[1]}, item.value[3]};
}
// The counter-clockwise span of an arc item, both ends normalised one step.
inline Arcs SpanOf(const KXEntity& item)
{
    const double start = item.value[4];
    const double sweep = item.value[5];
    Arcs span{{item.value[0], item.value[1]}, item.value[3], start, start + sweep};
    if (sweep < 0.0) {
        span.startAngle = start + sweep;
        span.endAngle = start;
    }
    NormalizeOneStep(span.startAngle);
    NormalizeOneStep(span.endAngle);
    return span;
}
inline EllipseArc EllipseOf(const KXEntity& item)
{
    return {{item.value[0], item.value[1]},
            item.value[3],
            item.value[4],
            item.value[5],
            item.value[6],
            item.value[7]};
}

}  // namespace ductform::geom
