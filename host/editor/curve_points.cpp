// Sampling curves into point chains through their parameter queries.
#include "host/editor/detail/curve_points.h"

#include "host/db/curve.h"
#include "host/db/entities/arc.h"
#include "host/db/entities/circle.h"
#include "host/db/entities/line.h"
#include "host/db/entities/polyline.h"
#include "host/db/entities/polyline2d.h"
#include "host/db/entities/ray.h"
#include "host/db/entities/xline.h"

#include <cmath>
#include <numbers>

namespace host::detail {
namespace {

constexpr int kSamplesPerTurn = 128;   // a full circle
constexpr int kSamplesPerBulge = 24;   // one bulged polyline segment
constexpr int kSamplesPerSpan = 16;    // one parameter unit of a fitted 2D polyline
constexpr int kSamplesOtherCurve = 128;

// Appends points at count + 1 even steps from `from` to `to`, leaving out the first point when
// the chain already has it.
void AppendSamples(const Curve& curve, double from, double to, int count, bool skipFirst,
                   std::vector<Point3d>& out)
{
    for (int i = skipFirst ? 1 : 0; i <= count; ++i) {
        const double param = from + (to - from) * i / count;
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
    result.closed = pline.Closed() && count > 2;
    const int segments = pline.Closed() ? count : count - 1;
    if (auto first = pline.PointAt(0))
        result.points.push_back(*first);
    for (int i = 0; i < segments; ++i) {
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

}  // namespace

CurvePoints SampleCurve(const Curve& curve)
{
    CurvePoints result;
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
    if (!start || !end || !std::isfinite(*start) || !std::isfinite(*end) || *end < *start)
        return result;
    int count = kSamplesOtherCurve;
    if (Cast<Circle>(&curve) != nullptr || Cast<Arc>(&curve) != nullptr) {
        const double sweepRad = *end - *start;
        count = std::max(4, static_cast<int>(std::ceil(sweepRad / (2 * std::numbers::pi) *
                                                       kSamplesPerTurn)));
    } else if (Cast<Polyline2d>(&curve) != nullptr) {
        count = std::max(1, static_cast<int>(std::ceil(*end - *start)) * kSamplesPerSpan);
    }
    result.closed = curve.IsClosed();
    AppendSamples(curve, *start, *end, count, false, result.points);
    if (result.closed && result.points.size() > 1)
        result.points.pop_back();
    return result;
}

}  // namespace host::detail
