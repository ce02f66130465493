// Sampling curves into point chains through their parameter queries.
#include "host/db/detail/curve_points.h"

#include "host/db/curve.h"
#include "host/db/entities/arc.h"
#include "host/db/entities/circle.h"
#include "host/db/entities/hatch.h"
#include "host/db/entities/line.h"
#include "host/db/entities/polyline.h"
#include "host/db/entities/polyline2d.h"
#include "host/db/entities/ray.h"
#include "host/db/entities/xline.h"

#include <cmath>
#include <numbers>

namespace host::detail {
namespace {

// One step is 360 / 128 = 2.8125 degrees.
constexpr int kSamplesPerTurn = 128;  // a full circle
// Used for every bulged segment whatever its sweep, by AppendSamples for polylines and by
// AppendBulge for hatch loops.
constexpr int kSamplesPerBulge = 24;  // one bulged polyline segment
constexpr int kSamplesPerSpan = 16;   // one parameter unit of a fitted 2D polyline
constexpr int kSamplesOtherCurve = 128;

// Appends points at count + 1 even steps from `from` to `to`, leaving out the first point when
// the chain already has it.
void AppendSamples(const Curve& curve, double from, double to, int count, bool skipFirst,
                   std::vector<Point3d>& out)
{
    // Both ends are included: from 2 to 3 with count 24, i = 0 gives 2 and i = 24 gives 3. The
    // count is a divisor, so callers must pass at least 1.
    for (int i = skipFirst ? 1 : 0; i <= count; ++i) {
        const double param = from + (to - from) * i / count;
        // A parameter the curve refuses is left out without an error, so the chain can hold fewer
        // than count + 1 points.
        if (auto p = curve.PointAtParam(param))
            out.push_back(*p);
    }
}

CurvePoints SamplePolyline(const Polyline& pline)
{
    CurvePoints result;
    const int count = pline.NumVerts();
    if (count == 0)
        return result;
    // Two vertices enclose nothing, so such a polyline is reported open even when its own flag
    // says closed; its chain then keeps the point that returns to the start.
    result.closed = pline.Closed() && count > 2;
    // A closed polyline has one segment more than an open one: with 4 vertices, segments 0 to 3,
    // the last running from vertex 3 back to vertex 0 through the modulo below.
    const int segments = pline.Closed() ? count : count - 1;
    if (auto first = pline.PointAt(0))
        result.points.push_back(*first);
    for (int i = 0; i < segments; ++i) {
        // Segment i covers the parameters i to i + 1, so the general sampler can be used on an
        // arc. Its first point is skipped because the step before already added that vertex;
        // segments of other types add just their end vertex.
        if (pline.SegmentType(i) == Polyline::SegType::Arc) {
            AppendSamples(pline, i, i + 1, kSamplesPerBulge, true, result.points);
        } else if (auto end = pline.PointAt((i + 1) % count)) {
            result.points.push_back(*end);
        }
    }
    // The closing segment came back to the first vertex; the closed flag draws it instead.
    if (result.closed && result.points.size() > 1)
        result.points.pop_back();
    return result;
}

// The arc a bulge describes from `from` to `to` (bulge: tan of a quarter of the sweep, positive
// counter-clockwise), without its first point.
void AppendBulge(const Point2d& from, const Point2d& to, double bulge, std::vector<Point2d>& out)
{
    const double chord = from.DistanceTo(to);
    // Both values are divisors below. A straight or vanishing segment adds its end point alone.
    if (std::abs(bulge) < 1e-12 || chord < 1e-12) {
        out.push_back(to);
        return;
    }
    // A bulge of 1 gives 4 * 45 = 180 degrees, a half circle. A negative bulge gives a negative
    // sweep, which makes the loop below run clockwise.
    const double sweepRad = 4.0 * std::atan(bulge);
    const Vector2d along((to.x - from.x) / chord, (to.y - from.y) / chord);
    // Signed distance from the middle of the chord to the centre, along the chord's left normal.
    // From (0,0) to (2,0) with bulge 0.5 it is 2 * 0.75 / 2 = 0.75, so the centre is (1, 0.75) and
    // the radius 1.25. Beyond a bulge of 1 the sign turns and the centre changes sides, as the
    // sweep passes a half turn.
    const double offset = chord * (1.0 - bulge * bulge) / (4.0 * bulge);
    const Point2d center((from.x + to.x) / 2 - along.y * offset,
                         (from.y + to.y) / 2 + along.x * offset);
    const double radius = center.DistanceTo(from);
    const double startRad = std::atan2(from.y - center.y, from.x - center.x);
    // Stops one step short; the end point is then added as given, so rounding in the sine and
    // cosine cannot open a gap to the next segment.
    for (int i = 1; i < kSamplesPerBulge; ++i) {
        const double a = startRad + sweepRad * i / kSamplesPerBulge;
        out.emplace_back(center.x + radius * std::cos(a), center.y + radius * std::sin(a));
    }
    out.push_back(to);
}

// An arc or elliptical arc edge; its angles run counter-clockwise from start to end, and a
// clockwise loop travels them backwards.
void AppendEdgeCurve(const HatchEdge& edge, std::vector<Point2d>& out)
{
    double startRad = edge.startAngleRad;
    double endRad = edge.endAngleRad;
    // Brings the end above the start: 270 to 90 degrees becomes 270 to 450. Equal angles become a
    // full turn, not an empty edge.
    while (endRad <= startRad)
        endRad += 2 * std::numbers::pi;
    // Steps in proportion to the sweep: a quarter turn gets 0.25 * 128 = 32. Very short arcs still
    // get 4.
    const int count =
        std::max(4, static_cast<int>(
                        std::ceil((endRad - startRad) / (2 * std::numbers::pi) * kSamplesPerTurn)));
    // Arcs and elliptical arcs share one formula: an arc is an ellipse with major axis (radius, 0)
    // and ratio 1. The minor axis is the major one turned a quarter counter-clockwise and scaled
    // by the ratio.
    const bool isArc = edge.kind == HatchEdge::Kind::Arc;
    const Vector2d major = isArc ? Vector2d(edge.radius, 0.0) : edge.majorAxis;
    const double ratio = isArc ? 1.0 : edge.ratio;
    const Vector2d minor(-major.y * ratio, major.x * ratio);
    for (int i = 0; i <= count; ++i) {
        // Reverses the order of the points, not the angles, so the same arc is walked from its end
        // to its start.
        const int step = edge.counterClockwise ? i : count - i;
        const double a = startRad + (endRad - startRad) * step / count;
        out.emplace_back(edge.center.x + major.x * std::cos(a) + minor.x * std::sin(a),
                         edge.center.y + major.y * std::cos(a) + minor.y * std::sin(a));
    }
}

}  // namespace

std::vector<Point2d> SampleHatchLoop(const HatchLoop& loop)
{
    std::vector<Point2d> out;
    if (loop.IsPolyline()) {
        const std::size_t count = loop.vertices.size();
        if (count == 0)
            return out;
        out.push_back(loop.vertices[0]);
        // The closing segment of a closed loop ends at vertex 0, so the first point appears again
        // at the end of the result; SampleCurve drops that point, this function does not.
        const std::size_t segments = loop.closed ? count : count - 1;
        for (std::size_t i = 0; i < segments; ++i) {
            // Bulges count only when there is one for each vertex; with any other number the whole
            // loop is taken as straight segments.
            const double bulge = loop.bulges.size() == count ? loop.bulges[i] : 0.0;
            AppendBulge(loop.vertices[i], loop.vertices[(i + 1) % count], bulge, out);
        }
        return out;
    }
    // Each edge adds both of its ends, so a point where two edges meet appears twice in a row.
    for (const HatchEdge& edge : loop.edges) {
        if (edge.kind == HatchEdge::Kind::Line) {
            out.push_back(edge.start);
            out.push_back(edge.end);
        } else {
            AppendEdgeCurve(edge, out);
        }
    }
    return out;
}

CurvePoints SampleCurve(const Curve& curve)
{
    CurvePoints result;
    // Endless curves have no finite chain; the caller gets an empty, open result.
    if (Cast<Xline>(&curve) != nullptr || Cast<Ray>(&curve) != nullptr)
        return result;
    if (const auto* line = Cast<Line>(&curve)) {
        result.points = {line->Start(), line->End()};
        return result;
    }
    if (const auto* pline = Cast<Polyline>(&curve))
        return SamplePolyline(*pline);

    auto start = curve.StartParam();
    auto end = curve.EndParam();
    // Failed queries, infinite ranges and reversed ranges all give an empty result. Equal start
    // and end pass, and the count below still keeps the division in AppendSamples valid.
    if (!start || !end || !std::isfinite(*start) || !std::isfinite(*end) || *end < *start)
        return result;
    int count = kSamplesOtherCurve;
    if (Cast<Circle>(&curve) != nullptr || Cast<Arc>(&curve) != nullptr) {
        const double sweepRad = *end - *start;
        // The parameter of circles and arcs is an angle, so the range is the sweep: a half circle
        // gets 64 steps.
        count = std::max(
            4, static_cast<int>(std::ceil(sweepRad / (2 * std::numbers::pi) * kSamplesPerTurn)));
    } else if (Cast<Polyline2d>(&curve) != nullptr) {
        // A range of 2.5 is rounded up to 3 spans and gets 48 steps. A range of 0 would give 0
        // steps, hence the minimum of 1.
        count = std::max(1, static_cast<int>(std::ceil(*end - *start)) * kSamplesPerSpan);
    }
    result.closed = curve.IsClosed();
    AppendSamples(curve, *start, *end, count, false, result.points);
    // The last sample of a closed curve falls on the first again; the closed flag stands for that
    // last stretch.
    if (result.closed && result.points.size() > 1)
        result.points.pop_back();
    return result;
}

}  // namespace host::detail
