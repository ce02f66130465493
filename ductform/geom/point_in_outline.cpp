// The point-in-outline test (point_in_outline.h): the crossings of a test ray with the outline,
// with the vertex rules that tell a ray passing through a corner from one only touching it.
#include "ductform/geom/point_in_outline.h"

#include "ductform/geom/detail/flat_outline.h"
#include "ductform/geom/detail/item_geometry.h"
#include "ductform/geom/detail/kernel_math.h"
#include "ductform/geom/detail/prepared_segment.h"
#include "ductform/geom/geometry_services.h"
#include "ductform/geom/plane_geometry.h"
#include "ductform/model/groups.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <optional>
#include <span>
#include <utility>
#include <vector>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace ductform::geom {
namespace {

// The ray's far point, in units of the project factor, for direction code 2 and for the others.
constexpr Point kRaySteep{500000.0, 1000000.0};
constexpr Point kRayFlat{1000000.0, 500000.0};
// The band of the on-arc test, which does not follow the project factor.
constexpr double kOnArcBand = 0.5;

// The plain distance from the point to the segment; NaN for NaN input.
double DistanceToSegment(Point p, const kxcomn::esg::Line& segment)
{
    const double dx = segment.end.x - segment.start.x;
    const double dy = segment.end.y - segment.start.y;
    const double squared = dx * dx + dy * dy;
    double t = squared > 0.0
                   ? ((p.x - segment.start.x) * dx + (p.y - segment.start.y) * dy) / squared
                   : 0.0;
    t = t < 0.0 ? 0.0 : (t > 1.0 ? 1.0 : t);
    const double ex = segment.start.x + t * dx - p.x;
    const double ey = segment.start.y + t * dy - p.y;
    return std::sqrt(ex * ex + ey * ey);
}

// Made only by brace lists, which zero what they leave out; without member initializers the
// table's unused slots are not written on every test.
struct Crossing {
    Point point;
    bool vertex;
    Point nudge;  // beside the vertex on the outline piece, for vertex crossings
    bool merged;
};

// The crossings in the order recorded: the first ones in place, any number more on the heap.
class CrossingTable {
public:
    void push_back(const Crossing& crossing)
    {
        if (m_size < kInPlace)
            m_inPlace[m_size] = crossing;
        else
            m_more.push_back(crossing);
        ++m_size;
    }
    std::size_t size() const { return m_size; }
    Crossing& operator[](std::size_t i)
    {
        return i < kInPlace ? m_inPlace[i] : m_more[i - kInPlace];
    }

private:
    static constexpr std::size_t kInPlace = 32;
    // Left unset until written: a test that meets few crossings does not clear the whole table.
    std::array<Crossing, kInPlace> m_inPlace;
    std::vector<Crossing> m_more;
    std::size_t m_size = 0;
};

// The test ray and what the walk has found.
class RayWalk {
public:
    RayWalk(Point origin, int direction, double factor)
        : m_origin(origin),
          m_factor(factor),
          m_tolerance(factor * 0.01),
          m_margin(3.0 * m_tolerance)
    {
        const Point far = direction == 2 ? kRaySteep : kRayFlat;
        m_ray.kind = kKindLine;
        m_ray.value[0] = origin.x;
        m_ray.value[1] = origin.y;
        m_ray.value[3] = origin.x + factor * far.x;
        m_ray.value[4] = origin.y + factor * far.y;
        // The two rays' lengths, worked out once.
        static const double kSteepLength = std::hypot(kRaySteep.x, kRaySteep.y);
        static const double kFlatLength = std::hypot(kRayFlat.x, kRayFlat.y);
        const double length = direction == 2 ? kSteepLength : kFlatLength;
        m_unit = {far.x / length, far.y / length};
        m_length = factor * length;
    }

    // False when the item cannot meet the ray nor hold the point: the walk's fast path, which
    // keeps the full tests for the few items near the ray. Circles always go on (the test notes
    // that one was met).
    bool MayMeet(const KXEntity& item) const
    {
        const double* v = item.value;
        if (item.kind == kKindLine) {
            // Most pieces lie wholly to one side of the ray's line: decided by the two across
            // values alone, before the along values are worked out.
            const double across1 = Across({v[0], v[1]});
            const double across2 = Across({v[3], v[4]});
            if ((across1 > m_margin && across2 > m_margin) ||
                (across1 < -m_margin && across2 < -m_margin))
                return false;
            const Point a{v[0], v[1]};
            const Point b{v[3], v[4]};
            return !OutOfReach(across1, across2, Along(a), Along(b), m_margin);
        }
        if (item.kind == kKindArc) {
            const Point c{v[0], v[1]};
            const double radius = std::fabs(v[3]) + kOnArcBand;
            const double across = Across(c);
            const double along = Along(c);
            return !OutOfReach(across - radius, across + radius, along - radius, along + radius,
                               m_margin);
        }
        return item.kind == kKindCircle;
    }
    void NoteCircle() { m_circleMet = true; }
    // prepared: the item's prepared segment, when the caller keeps one.
    void MeetLine(const KXEntity& item, const PreparedSegment* prepared);
    void MeetCircle(const KXEntity& item);
    void MeetArc(const KXEntity& item);
    // clear: crossings met elsewhere, each apart from every other crossing, that count too.
    int Decide(int boundaryFlag, bool degenerate, int itemsWalked, int clear = 0);
    // Whether apart holds for the distance along the ray of every crossing found.
    template <class Apart>
    bool CrossingsAlong(Apart&& apart)
    {
        for (std::size_t k = 0; k < m_crossings.size(); ++k) {
            if (!apart(Along(m_crossings[k].point)))
                return false;
        }
        return true;
    }

private:
    // Distance of a point from the ray's line (signed) and along the ray from its origin.
    double Across(Point p) const
    {
        return m_unit.x * (p.y - m_origin.y) - m_unit.y * (p.x - m_origin.x);
    }
    double Along(Point p) const
    {
        return m_unit.x * (p.x - m_origin.x) + m_unit.y * (p.y - m_origin.y);
    }
    // Whether nothing within reach of the ray can meet a piece whose two across and two along
    // values are these: both lie beyond the margin on one side. Comparisons with NaN keep it.
    bool OutOfReach(double across1, double across2, double along1, double along2,
                    double margin) const
    {
        return (across1 > margin && across2 > margin) || (across1 < -margin && across2 < -margin) ||
               (along1 < -margin && along2 < -margin) ||
               (along1 > m_length + margin && along2 > m_length + margin);
    }
    void Record(Point point) { m_crossings.push_back({point, false, {}, false}); }
    void RecordVertex(Point point, Point nudge)
    {
        m_crossings.push_back({point, true, nudge, false});
    }
    void ArcCrossing(Point point, const Arcs& span);

    Point m_origin;
    double m_factor;
    double m_tolerance;
    double m_margin;
    KXEntity m_ray{};
    std::optional<PreparedSegment> m_preparedRay;  // made when a prepared item first needs it
    Point m_unit{};
    double m_length = 0.0;
    bool m_onLine = false;
    bool m_onCurve = false;
    bool m_circleMet = false;
    // Grows as needed: outlines that cross the ray many times are counted in full.
    CrossingTable m_crossings;
};

void RayWalk::MeetLine(const KXEntity& item, const PreparedSegment* prepared)
{
    kxcomn::esg::Line segment = LineOf(item);
    const double a1 = Across(segment.start);
    const double a2 = Across(segment.end);
    const double l1 = Along(segment.start);
    const double l2 = Along(segment.end);
    if (OutOfReach(a1, a2, l1, l2, m_margin))
        return;
    Point origin = m_origin;
    // The on-segment test needs the point within its band of the segment; the plain distance
    // rules out most segments without it.
    if (DistanceToSegment(origin, segment) <= 2.0 * m_tolerance &&
        Esg_check_onSeg(&segment, &origin) == 1) {
        m_onLine = true;
        return;
    }
    Point points[2]{};
    if (prepared != nullptr) {
        if (!m_preparedRay) {
            // Rays of one direction code from points of like size mostly run the same way to
            // the bit: the last one's values serve again.
            static PreparedSegment lastRay = Prepare(KXEntity{});
            m_preparedRay = PrepareAs(m_ray, lastRay);
            lastRay = *m_preparedRay;
        }
        if (CrossPreparedWithOverlap(item, *prepared, m_ray, *m_preparedRay, points) < 1)
            return;
    } else if (kxGetInterI2IX(&item, &m_ray, points) < 1) {
        return;
    }
    const Point crossing = points[0];
    const auto nudgeFrom = [&](Point from, Point to) {
        double angle = 0.0;
        Esg_get_angle(&from, &to, &angle);
        return Add(from, Scale(DirectionDeg(angle), m_factor));
    };
    if (KXNearPoint(crossing, segment.start, m_tolerance) != 0)
        RecordVertex(crossing, nudgeFrom(segment.start, segment.end));
    else if (KXNearPoint(crossing, segment.end, m_tolerance) != 0)
        RecordVertex(crossing, nudgeFrom(segment.end, segment.start));
    else
        Record(crossing);
}

void RayWalk::MeetCircle(const KXEntity& item)
{
    m_circleMet = true;
    const kxcomn::esg::Circle round = CircleOf(item);
    const double across = Across(round.center);
    const double along = Along(round.center);
    const double radius = std::fabs(round.radius);
    if (OutOfReach(across - radius, across + radius, along - radius, along + radius, m_margin))
        return;
    if (std::fabs(kxcomn::esg::Distance(m_origin, round.center) - round.radius) <= m_tolerance) {
        m_onCurve = true;
        return;
    }
    if (KXPickLineCircle(&m_ray, &item, 1, nullptr) != 2)
        return;
    Point points[2]{};
    const int code = kxGetInterI2CX(&m_ray, &item, points);
    if (code == 1 || code == 2)
        Record(points[0]);
    if (code == 1)
        Record(points[1]);
}

void RayWalk::ArcCrossing(Point point, const Arcs& span)
{
    const bool acrossZero = span.startAngle > span.endAngle;
    const Point start = OnCircle(span.center, span.radius, span.startAngle);
    const Point end = OnCircle(span.center, span.radius, span.endAngle);
    if (KXNearPoint(point, start, m_tolerance) != 0) {
        double angle = span.startAngle + m_factor;
        NormalizeOneStep(angle);
        const bool beyond =
            acrossZero ? (angle > span.endAngle && angle < span.startAngle) : angle > span.endAngle;
        if (beyond)
            angle = span.endAngle;
        RecordVertex(point, OnCircle(span.center, span.radius, angle));
    } else if (KXNearPoint(point, end, m_tolerance) != 0) {
        double angle = span.endAngle - m_factor;
        NormalizeOneStep(angle);
        const bool before = acrossZero ? (angle > span.endAngle && angle < span.startAngle)
                                       : angle < span.startAngle;
        if (before)
            angle = span.startAngle;
        RecordVertex(point, OnCircle(span.center, span.radius, angle));
    } else {
        Record(point);
    }
}

void RayWalk::MeetArc(const KXEntity& item)
{
    const Arcs span = SpanOf(item);
    const double across = Across(span.center);
    const double along = Along(span.center);
    const double radius = std::fabs(span.radius) + kOnArcBand;
    if (OutOfReach(across - radius, across + radius, along - radius, along + radius, m_margin))
        return;
    if (checkPntonArc(m_origin, span) == 0) {
        m_onCurve = true;
        return;
    }
    kxcomn::esg::Line rayLine = LineOf(m_ray);
    kxcomn::esg::Circle full = CircleOf(item);
    Point p1{}, p2{};
    if (Esg_inter_l2c(&rayLine, &full, &p1, &p2) != 1)
        return;
    Point points[2]{};
    const int code = kxGetInterI2AX(&m_ray, &item, points);
    if (code == 1 || code == 2)
        ArcCrossing(points[0], span);
    if (code == 1)
        ArcCrossing(points[1], span);
}

int RayWalk::Decide(int boundaryFlag, bool degenerate, int itemsWalked, int clear)
{
    if (m_onLine)
        return boundaryFlag != 1 ? 1 : 0;
    if (m_onCurve)
        return 0;
    if (!m_circleMet && itemsWalked <= 1)
        return -1;
    // Lines all parallel to the first one enclose nothing.
    if (degenerate)
        return -1;
    const std::size_t count = m_crossings.size();
    const auto all = count + static_cast<std::size_t>(clear);
    if (all == 0)
        return -1;
    if (all == 1)
        return 0;
    CrossingTable& crossings = m_crossings;
    kxcomn::esg::Line outward = LineOf(m_ray);
    int counted = 0;
    for (std::size_t k = 0; k < count; ++k) {
        if (crossings[k].merged)
            continue;
        bool touch = false;
        for (std::size_t m = k + 1; m < count; ++m) {
            if (crossings[m].merged ||
                KXNearPoint(crossings[k].point, crossings[m].point, m_tolerance) == 0)
                continue;
            int sideK = 0, sideM = 0;
            if (crossings[k].vertex && crossings[m].vertex) {
                Point nudgeK = crossings[k].nudge;
                Point nudgeM = crossings[m].nudge;
                Esg_side_p2l(&outward, &nudgeK, &sideK);
                Esg_side_p2l(&outward, &nudgeM, &sideM);
                if (sideK == sideM) {
                    crossings[k].merged = true;
                    crossings[m].merged = true;
                    touch = true;
                    continue;
                }
            }
            crossings[m].merged = true;
        }
        if (!touch)
            ++counted;
    }
    return (counted + clear) % 2 == 1 ? 0 : -1;
}

void Meet(RayWalk& walk, const KXEntity& item, const PreparedSegment* prepared = nullptr)
{
    switch (item.kind) {
        case kKindLine:
            walk.MeetLine(item, prepared);
            break;
        case kKindCircle:
            walk.MeetCircle(item);
            break;
        case kKindArc:
            walk.MeetArc(item);
            break;
        default:
            break;
    }
}

// Whether the first item is a line and every later one a line whose carrier does not meet the
// first one's; items are walked by next(), which gives null at the end.
template <class Next>
bool IsDegenerate(const KXEntity* first, Next next)
{
    if (first == nullptr || first->kind != kKindLine)
        return false;
    for (const KXEntity* item = next(); item != nullptr; item = next()) {
        if (item->kind != kKindLine || KXInterLineLine(first, item, nullptr) != 0)
            return false;
    }
    return true;
}

// The distance across the flat ray's direction of a point from the line of the ray through the
// origin; a point P's band test against an item compares these.
double AcrossFlat(Point p)
{
    static const double kLength = std::hypot(kRayFlat.x, kRayFlat.y);
    return (kRayFlat.x * p.y - kRayFlat.y * p.x) / kLength;
}
// The distance of a point along the flat ray's direction from the origin.
double AlongFlat(Point p)
{
    static const double kLength = std::hypot(kRayFlat.x, kRayFlat.y);
    return (kRayFlat.x * p.x + kRayFlat.y * p.y) / kLength;
}

// The band of an item across the flat ray, grown by what the walk's tests reach; false for kinds
// the walk passes over.
bool AcrossBand(const KXEntity& item, double margin, double& low, double& high)
{
    const double* v = item.value;
    if (item.kind == kKindLine) {
        const double a = AcrossFlat({v[0], v[1]});
        const double b = AcrossFlat({v[3], v[4]});
        low = Lesser(a, b) - margin;
        high = Greater(a, b) + margin;
        return true;
    }
    if (item.kind == kKindCircle || item.kind == kKindArc) {
        const double reach = std::fabs(v[3]) + margin + (item.kind == kKindArc ? kOnArcBand : 0.0);
        const double center = AcrossFlat({v[0], v[1]});
        low = center - reach;
        high = center + reach;
        return true;
    }
    return false;
}

void MakeSlices(FlatOutline& flat)
{
    flat.sliceStart.clear();
    flat.sliceItems.clear();
    const double factor = ProjectFactor();
    // Wider than the walk's own margin, so rounding never drops an item it would test.
    const double margin = 4.0 * factor * 0.01 + 1e-6;
    double low = 0.0, high = 0.0;
    double reach = 0.0;
    bool any = false;
    std::vector<std::pair<double, double>> bands(flat.items.size(), {1.0, 0.0});
    flat.frame.assign(4 * flat.items.size(), 0.0);
    for (std::size_t i = 0; i < flat.items.size(); ++i) {
        double a = 0.0, b = 0.0;
        if (!AcrossBand(flat.items[i], margin, a, b))
            continue;
        if (flat.items[i].kind == kKindLine) {
            const double* v = flat.items[i].value;
            double* frame = &flat.frame[4 * i];
            frame[0] = AcrossFlat({v[0], v[1]});
            frame[1] = AcrossFlat({v[3], v[4]});
            frame[2] = AlongFlat({v[0], v[1]});
            frame[3] = AlongFlat({v[3], v[4]});
        }
        if (!std::isfinite(a) || !std::isfinite(b))
            return;
        bands[i] = {a, b};
        const double* v = flat.items[i].value;
        reach = Greater(reach, Greater(std::fabs(v[0]), std::fabs(v[1])));
        reach = Greater(reach, flat.items[i].kind == kKindLine
                                     ? Greater(std::fabs(v[3]), std::fabs(v[4]))
                                     : std::fabs(v[3]));
        low = any ? Lesser(low, a) : a;
        high = any ? Greater(high, b) : b;
        any = true;
    }
    // Small outlines are indexed too: a clipping classifies dozens of pieces against the few
    // sides of a part's outline, and the clear crossings the index finds spare the walk's
    // crossing of every side near the ray.
    if (!any)
        return;
    const std::size_t count = std::min<std::size_t>(4096, 4 * flat.items.size());
    const double width = (high - low) / static_cast<double>(count);
    if (!(width > 0.0) || !std::isfinite(width))
        return;
    // Two passes: the size of each slice, then its items in list order.
    const auto range = [&](std::size_t i, std::size_t& first, std::size_t& last) {
        const auto [a, b] = bands[i];
        if (a > b)
            return false;
        const double top = static_cast<double>(count - 1);
        first = static_cast<std::size_t>(std::clamp((a - low) / width, 0.0, top));
        last = static_cast<std::size_t>(std::clamp((b - low) / width, 0.0, top));
        return true;
    };
    // The sizes by the changes of the count at each item's first and past its last slice: the
    // long sides of an outline span hundreds of slices.
    std::vector<int>& start = flat.sliceStart;
    start.assign(count + 1, 0);
    for (std::size_t i = 0; i < flat.items.size(); ++i) {
        std::size_t first = 0, last = 0;
        if (range(i, first, last)) {
            ++start[first];
            --start[last + 1];
        }
    }
    int covering = 0;
    int total = 0;
    for (std::size_t s = 0; s < count; ++s) {
        covering += start[s];
        start[s] = total;
        total += covering;
    }
    start[count] = total;
    flat.sliceItems.assign(static_cast<std::size_t>(flat.sliceStart[count]), 0);
    std::vector<int> fill(flat.sliceStart.begin(), flat.sliceStart.end() - 1);
    for (std::size_t i = 0; i < flat.items.size(); ++i) {
        std::size_t first = 0, last = 0;
        if (range(i, first, last)) {
            for (std::size_t s = first; s <= last; ++s)
                flat.sliceItems[static_cast<std::size_t>(fill[s]++)] = static_cast<int>(i);
        }
    }
    flat.slicesLow = low;
    flat.sliceWidth = width;
    flat.sliceFactor = factor;
    flat.sliceReach = reach;
}

// Whether the slices may stand in for the walk's own band test at this point: the walk measures
// distances across the ray from the point, the slices from the origin, and the two differ by
// rounding in proportion to the coordinates; the slices' wider margin covers that difference up
// to coordinates of about 10^12 times the margins.
bool SlicesHold(const FlatOutline& outline, double factor, Point point)
{
    const double spare = factor * 0.01 + 1e-6;
    constexpr double kRounding = 1e-14;
    return kRounding * (outline.sliceReach + std::fabs(point.x) + std::fabs(point.y)) < spare;
}

// The items of a point's slice sorted by how the flat ray meets them. A line that keeps both
// ends beyond the clearance on one side of the ray's line, or lies behind the point, is passed
// over as the walk passes over it. A line that crosses the ray's line from beyond the clearance
// on one side to beyond it on the other, at a clear angle, away from the point and from the
// ray's far end, is a clear crossing: the walk meets it once, away from its ends (no vertex rule
// applies, no on-segment band is reached), and counts it. The clearance is four times the
// walk's tolerance, past every band the walk's tests reach. Every other item is left to the
// walk. A clear crossing farther than the clearance from every other crossing is merged with
// none, so it adds one to the walk's count over the other items.
class ClearCrossings {
public:
    static constexpr std::size_t kMost = 16;

    // False when the slice holds more clear crossings or other items than are kept here.
    bool Sort(const FlatOutline& outline, std::span<const int> slice, Point point, double factor)
    {
        static const double kFlatLength = std::hypot(kRayFlat.x, kRayFlat.y);
        const double rayLength = factor * kFlatLength;
        m_clearance = 4.0 * factor * 0.01;
        if (!(m_clearance > 0.0) || outline.frame.size() != 4 * outline.items.size())
            return false;
        const double pointAcross = AcrossFlat(point);
        const double pointAlong = AlongFlat(point);
        for (const int index : slice) {
            const KXEntity& item = outline.items[static_cast<std::size_t>(index)];
            if (item.kind != kKindLine) {
                if (!Leave(index))
                    return false;
                continue;
            }
            // The item's distances across and along the ray, from those of its ends measured
            // from the origin: they differ from the walk's, measured from the point, by rounding
            // far below the tolerance where the slices hold.
            const double* frame = &outline.frame[4 * static_cast<std::size_t>(index)];
            const double across1 = frame[0] - pointAcross;
            const double across2 = frame[1] - pointAcross;
            if ((across1 > m_clearance && across2 > m_clearance) ||
                (across1 < -m_clearance && across2 < -m_clearance))
                continue;
            const double along1 = frame[2] - pointAlong;
            const double along2 = frame[3] - pointAlong;
            if (along1 < -m_clearance && along2 < -m_clearance)
                continue;  // behind the point: the walk's reach test passes over it
            const double* v = item.value;
            const std::optional<double> along = ClearAlong(v, v[0] - point.x, v[1] - point.y,
                                                           across1, across2, along1, along2,
                                                           rayLength);
            if (!along) {
                if (!Leave(index))
                    return false;
                continue;
            }
            if (*along < 0.0)
                continue;  // crosses the ray's line behind the point, beyond the clearance
            if (m_clear == kMost)
                return false;
            m_alongs[m_clear++] = *along;
        }
        return true;
    }
    // The items left to the walk, in slice order.
    std::span<const int> Left() const { return std::span<const int>(m_left).first(m_leftCount); }
    int Clear() const { return static_cast<int>(m_clear); }
    // Whether every clear crossing lies farther than the clearance along the ray from every other
    // crossing, the walk's (given by their distances along the ray) included.
    template <class WalkAlongs>
    bool Apart(WalkAlongs&& walkAlongs)
    {
        std::sort(m_alongs.begin(), m_alongs.begin() + static_cast<std::ptrdiff_t>(m_clear));
        for (std::size_t k = 1; k < m_clear; ++k) {
            if (m_alongs[k] - m_alongs[k - 1] <= m_clearance)
                return false;
        }
        return walkAlongs([&](double along) {
            for (std::size_t k = 0; k < m_clear; ++k) {
                if (!(std::fabs(m_alongs[k] - along) > m_clearance))
                    return false;
            }
            return true;
        });
    }

private:
    bool Leave(int index)
    {
        if (m_leftCount == kMost)
            return false;
        m_left[m_leftCount++] = index;
        return true;
    }
    // Where a line whose ends are not both beyond the clearance on one side crosses the ray as a
    // clear crossing; nullopt when it is none.
    std::optional<double> ClearAlong(const double* v, double x1, double y1, double across1,
                                     double across2, double along1, double along2,
                                     double rayLength) const
    {
        const bool crosses = (across1 > m_clearance && across2 < -m_clearance) ||
                             (across1 < -m_clearance && across2 > m_clearance);
        if (!crosses)
            return std::nullopt;  // an end near the ray, or a value that is not a number
        const double dx = v[3] - v[0];
        const double dy = v[4] - v[1];
        const double squared = dx * dx + dy * dy;
        // Lines near the ray's direction take the parallel case. A line whose differences are
        // both at most 0.1 has its on-segment test cast vertically, which misses a line nearly
        // as steep.
        const double turn = across1 - across2;
        if (turn * turn < 0.0004 * squared ||
            (std::fabs(dx) <= 0.1 && std::fabs(dy) <= 0.1 && std::fabs(dx) <= 1e-3))
            return std::nullopt;
        const double along = along1 + (along2 - along1) * (across1 / turn);
        if (!std::isfinite(along) || along > rayLength - m_clearance)
            return std::nullopt;
        // The point's distance from the line, against the clearance, without the root.
        const double t = std::clamp(-(x1 * dx + y1 * dy) / squared, 0.0, 1.0);
        const double ex = x1 + t * dx;
        const double ey = y1 + t * dy;
        if (ex * ex + ey * ey <= m_clearance * m_clearance)
            return std::nullopt;
        return along;
    }

    double m_clearance = 0.0;
    std::array<double, kMost> m_alongs;
    std::size_t m_clear = 0;
    std::array<int, kMost> m_left;
    std::size_t m_leftCount = 0;
};

// The prepared segment of the table's line item i, made when first asked for; null for other
// kinds.
const PreparedSegment* PreparedOf(const FlatOutline& outline, std::size_t i)
{
    const KXEntity& item = outline.items[i];
    if (item.kind != kKindLine || i >= outline.prepared.size())
        return nullptr;
    if (!outline.preparedSet[i]) {
        outline.prepared[i] = Prepare(item);
        outline.preparedSet[i] = 1;
    }
    return &outline.prepared[i];
}

}  // namespace

namespace {

// What a table holds besides its items: the degenerate flag, the slices, the prepared segments.
void FinishTable(FlatOutline& flat)
{
    flat.hasCircle = std::any_of(flat.items.begin(), flat.items.end(),
                                 [](const KXEntity& item) { return item.kind == kKindCircle; });
    std::size_t index = 1;
    const KXEntity* first = flat.items.empty() ? nullptr : &flat.items.front();
    flat.degenerate = IsDegenerate(first, [&]() -> const KXEntity* {
        return index < flat.items.size() ? &flat.items[index++] : nullptr;
    });
    MakeSlices(flat);
    flat.prepared.assign(flat.items.size(), PreparedSegment{});
    flat.preparedSet.assign(flat.items.size(), 0);
}

// Meets the walk with the listed items of a slice; the outline's circles are noted first.
void WalkSlice(RayWalk& walk, const FlatOutline& outline, std::span<const int> indices)
{
    if (outline.hasCircle)
        walk.NoteCircle();
    for (const int index : indices) {
        const auto i = static_cast<std::size_t>(index);
        const KXEntity& item = outline.items[i];
        if (walk.MayMeet(item))
            Meet(walk, item, PreparedOf(outline, i));
    }
}

void ClearTable(FlatOutline& flat)
{
    flat.items.clear();
    flat.sliceStart.clear();
    flat.sliceItems.clear();
    flat.frame.clear();
    flat.prepared.clear();
    flat.preparedSet.clear();
    flat.degenerate = false;
    flat.hasCircle = false;
}

}  // namespace

bool ReadOutline(const KXGroup* outline, FlatOutline& flat, bool drawnOnly)
{
    ClearTable(flat);
    if (outline == nullptr || outline->head == nullptr)
        return false;
    std::size_t most = 0;
    for (const KXGroup* node = outline->head; node != nullptr; node = node->next)
        most += node->item != nullptr ? 1 : 0;
    flat.items.reserve(most);
    for (const KXGroup* node = outline->head; node != nullptr; node = node->next) {
        const KXEntity* item = node->item;
        if (item != nullptr && (!drawnOnly || item->kind == kKindLine ||
                                item->kind == kKindCircle || item->kind == kKindArc))
            flat.items.push_back(*node->item);
    }
    FinishTable(flat);
    return true;
}

void ReadItems(std::vector<KXEntity>&& items, FlatOutline& flat)
{
    ClearTable(flat);
    flat.items = std::move(items);
    FinishTable(flat);
}

int InsideFlat(const FlatOutline& outline, int boundaryFlag, int direction, Point point)
{
    const double factor = ProjectFactor();
    const int itemsWalked = static_cast<int>(outline.items.size());
    const bool sliced = !outline.sliceStart.empty();
    const double at = sliced ? (AcrossFlat(point) - outline.slicesLow) / outline.sliceWidth : 0.0;
    if (direction != 2 && sliced && outline.sliceFactor == factor && std::isfinite(at) &&
        std::isfinite(point.x) && std::isfinite(point.y) && SlicesHold(outline, factor, point)) {
        // Only the items of the point's slice can meet the ray or hold the point.
        const double slices = static_cast<double>(outline.sliceStart.size() - 1);
        const bool inSlices = at >= 0.0 && at < slices;
        const auto slice = inSlices ? static_cast<std::size_t>(at) : 0;
        const auto begin = static_cast<std::size_t>(outline.sliceStart[slice]);
        const auto end = static_cast<std::size_t>(outline.sliceStart[slice + 1]);
        const std::span<const int> items =
            inSlices ? std::span<const int>(outline.sliceItems).subspan(begin, end - begin)
                     : std::span<const int>();
        // The clear crossings are counted without meeting them; a walk meets the rest, and
        // when a crossing it finds comes near a clear one, a walk meets every item.
        ClearCrossings clear;
        if (clear.Sort(outline, items, point, factor)) {
            RayWalk rest(point, direction, factor);
            WalkSlice(rest, outline, clear.Left());
            if (clear.Apart([&](auto apart) { return rest.CrossingsAlong(apart); }))
                return rest.Decide(boundaryFlag, outline.degenerate, itemsWalked, clear.Clear());
        }
        RayWalk walk(point, direction, factor);
        WalkSlice(walk, outline, items);
        return walk.Decide(boundaryFlag, outline.degenerate, itemsWalked);
    }
    RayWalk walk(point, direction, factor);
    for (std::size_t i = 0; i < outline.items.size(); ++i) {
        const KXEntity& item = outline.items[i];
        if (walk.MayMeet(item))
            Meet(walk, item, PreparedOf(outline, i));
    }
    return walk.Decide(boundaryFlag, outline.degenerate, itemsWalked);
}

namespace {

// Calls use with the start of each pair of values the inside test reads of the item's kind.
template <class Use>
void EachPair(const KXEntity& item, Use&& use)
{
    if (item.kind == kKindLine || item.kind == kKindCircle || item.kind == kKindArc) {
        use(item.value);      // the start or centre
        use(item.value + 3);  // a line's end; a radius and the unread value after it
        if (item.kind == kKindArc)
            use(item.value + 4);  // an arc's start and sweep
    }
}

// The inside test over the items in list order, every one of them looked at.
int WalkItems(const std::vector<const KXEntity*>& items, int boundaryFlag, int direction,
              Point point)
{
    RayWalk walk(point, direction, ProjectFactor());
    for (const KXEntity* item : items) {
        if (walk.MayMeet(*item))
            Meet(walk, *item);
    }
    const KXEntity* first = items.empty() ? nullptr : items.front();
    std::size_t index = 1;
    const auto next = [&]() -> const KXEntity* {
        return index < items.size() ? items[index++] : nullptr;
    };
    return walk.Decide(boundaryFlag, IsDegenerate(first, next), static_cast<int>(items.size()));
}

// The items of the list, nodes without an item left out. Throws when memory runs out.
void ListItems(const KXGroup* outline, std::vector<const KXEntity*>& items)
{
    items.clear();
    for (const KXGroup* node = outline->head; node != nullptr; node = node->next) {
        if (node->item != nullptr)
            items.push_back(node->item);
    }
}

}  // namespace

void ReadValues::Take(const std::vector<const KXEntity*>& items)
{
    m_kinds.clear();
    m_pairs.clear();
    // Room for all at once: a grown outline takes its source's values into new tables.
    std::size_t pairs = 0;
    for (const KXEntity* item : items)
        EachPair(*item, [&](const double*) { ++pairs; });
    m_kinds.reserve(items.size());
    m_pairs.reserve(pairs);
    for (const KXEntity* item : items) {
        m_kinds.push_back(item->kind);
        EachPair(*item, [&](const double* values) {
            Pair pair;
            std::memcpy(&pair, values, sizeof(pair));
            m_pairs.push_back(pair);
        });
    }
}

bool ReadValues::Match(const std::vector<const KXEntity*>& items) const
{
    if (items.size() != m_kinds.size())
        return false;
    const Pair* kept = m_pairs.data();
#if defined(__SSE2__)
    __m128i differ = _mm_setzero_si128();
    const auto compare = [&](const double* live) {
        const __m128i now = _mm_loadu_si128(reinterpret_cast<const __m128i*>(live));
        const __m128i then = _mm_load_si128(reinterpret_cast<const __m128i*>(kept++));
        differ = _mm_or_si128(differ, _mm_xor_si128(now, then));
    };
#else
    bool differ = false;
    const auto compare = [&](const double* live) {
        differ = differ || std::memcmp(live, kept++, sizeof(Pair)) != 0;
    };
#endif
    // Without an early way out on values: the loop stays free of branches that depend on them,
    // and a change is rare.
    for (std::size_t i = 0; i < items.size(); ++i) {
        const KXEntity& item = *items[i];
        if (item.kind != m_kinds[i])
            return false;
        EachPair(item, compare);
    }
#if defined(__SSE2__)
    return _mm_movemask_epi8(_mm_cmpeq_epi8(differ, _mm_setzero_si128())) == 0xFFFF;
#else
    return !differ;
#endif
}

bool KeptOutline::Unchanged(const KXGroup* outline)
{
    const KXGroup* head = outline->head;
    const std::uint64_t generation = ListGeneration();
    if (m_head != head || m_generation != generation || m_headItem != head->item ||
        m_second != head->next) {
        // Nodes were made or freed somewhere: the list is read again, and what was taken of it
        // still holds when it has kept the same items in the same order.
        m_head = nullptr;
        ListItems(outline, m_listed);
        if (m_listed != m_items) {
            m_items.swap(m_listed);
            m_taken = false;
            m_read = false;
        }
        m_head = head;
        m_headItem = head->item;
        m_second = head->next;
        m_generation = generation;
    }
    if (m_taken && m_values.Match(m_items))
        return true;
    m_taken = false;
    m_read = false;
    m_values.Take(m_items);
    m_taken = true;
    return false;
}

const FlatOutline& KeptOutline::Table(const KXGroup* outline)
{
    const double factor = ProjectFactor();
    if (!m_read || m_factor != factor) {
        m_read = false;
        ReadOutline(outline, m_table, m_drawnOnly);
        m_factor = factor;
        m_read = true;
        ++m_reads;
    }
    return m_table;
}

int InsideWalkingEveryItem(const KXGroup* outline, int boundaryFlag, int direction, Point point)
{
    if (outline == nullptr || outline->head == nullptr)
        return -1;
    std::vector<const KXEntity*> items;
    ListItems(outline, items);
    return WalkItems(items, boundaryFlag, direction, point);
}

}  // namespace ductform::geom

extern "C" DUCTFORM_API int KXInsidePnt(int boundaryFlag, int direction, const KXGroup* outline,
                                        double x, double y) noexcept
{
    if (outline == nullptr || outline->head == nullptr)
        return -1;
    try {
        using namespace ductform::geom;
        // Testing many points against one outline looks only at the items near each point's ray,
        // in a table of the outline kept between calls; an outline seen for the first time, or
        // changed since the last call, is walked as it stands and never pays for a table it
        // would not use again.
        static KeptOutline kept(false);
        if (!kept.Unchanged(outline))
            return WalkItems(kept.Items(), boundaryFlag, direction, {x, y});
        return InsideFlat(kept.Table(outline), boundaryFlag, direction, {x, y});
    } catch (...) {
        // Only what is kept between calls and the crossing table allocate; without memory
        // nothing is decided.
        return -1;
    }
}
