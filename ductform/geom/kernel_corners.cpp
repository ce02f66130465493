// Corner routines: chamfers and fillets between a line (or segment) and a second line or an arc,
// with both trimmed back to the cut or the fillet.
#include "ductform/geom/detail/kernel_math.h"
#include "ductform/geom/kernel.h"

#include <cmath>

namespace ductform::geom {
namespace {

// An end this close to the corner (in both coordinates) counts as the corner.
constexpr double kAtCorner = 0.5;
// The probe point of the segment variants: this far inside the arc's sweep and along the
// segment, and the parallel test's tolerance.
constexpr double kProbeAngleDeg = 2.0;
constexpr double kProbeLength = 10.0;
constexpr double kParallelDeg = 0.5;

bool NearInBoth(Point a, Point b)
{
    return std::fabs(a.x - b.x) < kAtCorner && std::fabs(a.y - b.y) < kAtCorner;
}

// Whether two directions agree within 0.01 degree, a full turn apart included.
bool SameDirection(double aDeg, double bDeg)
{
    double difference = std::fmod(std::fabs(aDeg - bDeg), 360.0);
    if (difference > 180.0)
        difference = 360.0 - difference;
    return difference < kSameAngleDeg;
}

int Side(const Line& line, Point point)
{
    return shape::SideOfExact(line, point);
}

// The unit vector from one point to another; none when they coincide.
std::optional<Point> UnitFromTo(Point from, Point to)
{
    return UnitVector(Line{from, to});
}

// The end of a segment that is not at the corner.
Point FarEnd(const Line& segment, Point corner)
{
    return NearInBoth(segment.start, corner) ? segment.end : segment.start;
}

// Of the crossings of a line with a circle, the one nearer the point; false when they miss.
bool NearerCrossing(const Line& line, const Circle& circle, Point nearTo, Point& crossing)
{
    Point first{}, second{};
    const int found = CrossLineCircle(line, circle, first, second);
    if (found == 0)
        return false;
    crossing = found == 2 || Distance(first, nearTo) <= Distance(second, nearTo) ? first : second;
    return true;
}

// The line trimmed at the point on it: toward the start when the start lies beyond the point as
// seen from the corner, else toward the end; startFirst puts the start before the point.
bool TrimLine(const Line& line, Point corner, Point at, bool startFirst, Line& trimmed)
{
    const auto toAt = AngleDeg(corner, at);
    if (!toAt)
        return false;
    // At the start itself, the direction away from the point stands for the start's direction.
    const auto toStart = AngleDeg(corner, line.start);
    const double startDeg = toStart ? *toStart : *toAt + 180.0;
    if (SameDirection(startDeg, *toAt))
        trimmed = startFirst ? Line{line.start, at} : Line{at, line.start};
    else
        trimmed = Line{at, line.end};
    return true;
}

// The arc trimmed back to angleDeg: from there to its end when the corner lies at its start,
// else from its start to there.
Arcs TrimArc(const Arcs& arc, Point corner, double angleDeg)
{
    Arcs trimmed = arc;
    if (NearInBoth(corner, OnCircle(arc.center, arc.radius, arc.startAngle)))
        trimmed.startAngle = angleDeg;
    else
        trimmed.endAngle = angleDeg;
    return trimmed;
}

// The pick point that the segment variants make up inside the corner of a segment and an arc;
// non-zero on failure.
int CornerPick(Line& segment, Arcs& arc, Point& pick)
{
    Point first{}, second{};
    if (Esg_cross_i2a(&segment, &arc, &first, &second) == 0)
        return 1;
    const Point corner = first;  // X
    const auto toCenter = AngleDeg(corner, arc.center);
    if (!toCenter)
        return 1;
    Line tangent = Ray(corner, *toCenter + 90.0);  // T
    const Point farEnd = FarEnd(segment, corner);  // E
    const auto alongSegment = UnitFromTo(corner, farEnd);
    if (!alongSegment)
        return 1;
    const bool atStart = NearInBoth(corner, OnCircle(arc.center, arc.radius, arc.startAngle));
    const Point probe =
        OnCircle(arc.center, arc.radius,
                 atStart ? arc.startAngle + kProbeAngleDeg : arc.endAngle - kProbeAngleDeg);  // Q
    pick = Scale(Add(Add(corner, Scale(*alongSegment, kProbeLength)), probe), 0.5);
    int parallel = 0;
    if (Esg_check_parallel(&segment, &tangent, kParallelDeg, &parallel) == 0 && parallel == 1) {
        const Point foot = FootOnLine(probe, tangent);
        if (Distance(foot, farEnd) > Distance(corner, farEnd))
            return 1;
    }
    return 0;
}

// Whether the trimmed pieces stay on the given segment and arc.
bool StaysOnPieces(Line& segment, const Arcs& arc, Line& lineTrimmed, const Arcs& arcTrimmed)
{
    int startIn = 0, endIn = 0;
    return Esg_check_onSeg(&segment, &lineTrimmed.start) == 1 &&
           Esg_check_onSeg(&segment, &lineTrimmed.end) == 1 &&
           Esg_check_inRange(arc.startAngle, arc.endAngle, arcTrimmed.startAngle, &startIn) == 0 &&
           startIn == 1 &&
           Esg_check_inRange(arc.startAngle, arc.endAngle, arcTrimmed.endAngle, &endIn) == 0 &&
           endIn == 1;
}

}  // namespace

extern "C" {

int Esg_chamfer_l2l(Point* pick, Line* first, Line* second, double distance, Line* cut,
                    Line* firstTrimmed, Line* secondTrimmed) noexcept
{
    if (pick == nullptr || first == nullptr || IsDegenerate(*first))
        return 1;
    if (second == nullptr || IsDegenerate(*second))
        return 2;
    if (!(distance > 0.0) || cut == nullptr || firstTrimmed == nullptr || secondTrimmed == nullptr)
        return 3;
    Point corner{};  // X
    if (CrossLines(*first, *second, corner) != 1)
        return 4;
    const Point footA = FootOnLine(*pick, *first);
    const Point footB = FootOnLine(*pick, *second);
    auto ua = UnitFromTo(corner, footA);
    if (!ua)
        return 5;
    auto ub = UnitFromTo(corner, footB);
    if (!ub)
        return 6;
    if (Side(Line{corner, footB}, *pick) != Side(Line{corner, footB}, footA))
        ua = Scale(*ua, -1.0);
    if (Side(Line{corner, footA}, *pick) != Side(Line{corner, footA}, footB))
        ub = Scale(*ub, -1.0);
    const Point ca = Add(corner, Scale(*ua, distance));
    const Point cb = Add(corner, Scale(*ub, distance));
    *cut = {ca, cb};
    const auto toCa = AngleDeg(corner, ca);
    if (!toCa)
        return 7;
    const auto caToStart = AngleDeg(ca, first->start);
    if (!caToStart)
        return 8;
    *firstTrimmed = {ca, SameDirection(*caToStart, *toCa) ? first->start : first->end};
    const auto toCb = AngleDeg(corner, cb);
    if (!toCb)
        return 9;
    const auto cbToStart = AngleDeg(cb, second->start);
    if (!cbToStart)
        return 17;
    *secondTrimmed = {cb, SameDirection(*cbToStart, *toCb) ? second->start : second->end};
    return 0;
}

int Esg_chamfer_i2i(Line* first, Line* second, double distance, Line* cut, Line* firstTrimmed,
                    Line* secondTrimmed) noexcept
{
    if (first == nullptr || second == nullptr || cut == nullptr || firstTrimmed == nullptr ||
        secondTrimmed == nullptr || IsDegenerate(*first) || IsDegenerate(*second) ||
        !(distance > 0.0))
        return 1;
    Point corner{};
    if (Esg_cross_i2i(first, second, &corner) != 1)
        return 1;
    Line offsetA{}, offsetB{};
    if (ParallelLine(*first, FarEnd(*second, corner), distance, offsetA) != 0 ||
        ParallelLine(*second, FarEnd(*first, corner), distance, offsetB) != 0)
        return 1;
    Point pick{};
    if (CrossLines(offsetA, offsetB, pick) != 1)
        return 1;
    const int result =
        Esg_chamfer_l2l(&pick, first, second, distance, cut, firstTrimmed, secondTrimmed);
    if (Esg_check_onSeg(first, &firstTrimmed->start) != 1 ||
        Esg_check_onSeg(first, &firstTrimmed->end) != 1 ||
        Esg_check_onSeg(second, &secondTrimmed->start) != 1 ||
        Esg_check_onSeg(second, &secondTrimmed->end) != 1)
        return 1;
    return result;
}

int Esg_chamfer_l2a(Point* pick, Line* line, Arcs* arc, double distance, Line* cut,
                    Line* lineTrimmed, Arcs* arcTrimmed) noexcept
{
    if (pick == nullptr || line == nullptr || arc == nullptr || cut == nullptr ||
        lineTrimmed == nullptr || arcTrimmed == nullptr || IsDegenerate(*line) || !(distance > 0.0))
        return 1;
    Point corner{};  // X
    if (!NearerCrossing(*line, Circle{arc->center, arc->radius}, *pick, corner))
        return 1;
    const auto alongLine = UnitFromTo(corner, FootOnLine(*pick, *line));
    if (!alongLine)
        return 1;
    const Point ca = Add(corner, Scale(*alongLine, distance));
    if (!TrimLine(*line, corner, ca, false, *lineTrimmed))
        return 1;
    // The angle that subtends the arc length d, to either side of the corner.
    const double subtendedDeg = distance / (2.0 * host::kPi * arc->radius) * 360.0;
    const auto cornerDeg = AngleDeg(arc->center, corner);
    if (!cornerDeg)
        return 1;
    const Point plus = OnCircle(arc->center, arc->radius, *cornerDeg + subtendedDeg);
    const Point minus = OnCircle(arc->center, arc->radius, *cornerDeg - subtendedDeg);
    const int pickSide = Side(*line, *pick);
    const bool takePlus = Side(*line, plus) == pickSide;
    const Point cb = takePlus ? plus : minus;
    *cut = {ca, cb};
    double cbDeg = *cornerDeg + (takePlus ? subtendedDeg : -subtendedDeg);
    Esg_norm_angle(&cbDeg);
    *arcTrimmed = TrimArc(*arc, corner, cbDeg);
    return 0;
}

int Esg_fillet_l2a(Point* pick, Line* line, Arcs* arc, double radius, Arcs* fillet,
                   Line* lineTrimmed, Arcs* arcTrimmed) noexcept
{
    if (pick == nullptr || line == nullptr || arc == nullptr || fillet == nullptr ||
        lineTrimmed == nullptr || arcTrimmed == nullptr || IsDegenerate(*line) || !(radius > 0.0) ||
        !(radius < arc->radius))
        return 1;
    const Circle circle{arc->center, arc->radius};
    Point touch1{}, touch2{};
    if (CrossLineCircle(*line, circle, touch1, touch2) == 0)
        return 1;
    Line offset{};  // Pa
    if (ParallelLine(*line, *pick, radius, offset) != 0)
        return 1;
    const bool outside = Distance(*pick, arc->center) > arc->radius;
    const Circle offsetCircle{arc->center, outside ? arc->radius + radius : arc->radius - radius};
    Point center{};  // Fc
    if (!NearerCrossing(offset, offsetCircle, *pick, center))
        return 1;
    const Point lineTouch = FootOnLine(center, *line);  // Tl
    auto toArc = AngleDeg(center, arc->center);
    auto toLine = AngleDeg(center, lineTouch);
    if (!toArc || !toLine)
        return 1;
    double arcDeg = outside ? *toArc : *toArc + 180.0;
    double lineDeg = *toLine;
    Esg_norm_angle(&arcDeg);
    Esg_norm_angle(&lineDeg);
    double sweep = lineDeg - arcDeg;
    if (sweep < 0.0)
        sweep += 360.0;
    // The fillet takes the way round of at most 180 degrees.
    *fillet = sweep <= 180.0 ? Arcs{center, radius, arcDeg, lineDeg}
                             : Arcs{center, radius, lineDeg, arcDeg};
    Point corner{};  // X
    if (!NearerCrossing(*line, circle, center, corner))
        return 1;
    if (!TrimLine(*line, corner, lineTouch, true, *lineTrimmed))
        return 1;
    const auto touchDeg = AngleDeg(arc->center, center);
    if (!touchDeg)
        return 1;
    *arcTrimmed = TrimArc(*arc, corner, *touchDeg);
    return 0;
}

int Esg_chamfer_i2a(Line* segment, Arcs* arc, double distance, Line* cut, Line* lineTrimmed,
                    Arcs* arcTrimmed) noexcept
{
    if (segment == nullptr || arc == nullptr || cut == nullptr || lineTrimmed == nullptr ||
        arcTrimmed == nullptr || IsDegenerate(*segment) || !(distance > 0.0))
        return 1;
    Point pick{};
    if (CornerPick(*segment, *arc, pick) != 0)
        return 1;
    const int result = Esg_chamfer_l2a(&pick, segment, arc, distance, cut, lineTrimmed, arcTrimmed);
    if (!StaysOnPieces(*segment, *arc, *lineTrimmed, *arcTrimmed))
        return 1;
    return result;
}

int Esg_fillet_i2a(Line* segment, Arcs* arc, double radius, Arcs* fillet, Line* lineTrimmed,
                   Arcs* arcTrimmed) noexcept
{
    if (segment == nullptr || arc == nullptr || fillet == nullptr || lineTrimmed == nullptr ||
        arcTrimmed == nullptr || IsDegenerate(*segment) || !(radius > 0.0) ||
        !(radius < arc->radius))
        return 1;
    Point pick{};
    if (CornerPick(*segment, *arc, pick) != 0)
        return 1;
    const int result = Esg_fillet_l2a(&pick, segment, arc, radius, fillet, lineTrimmed, arcTrimmed);
    if (!StaysOnPieces(*segment, *arc, *lineTrimmed, *arcTrimmed))
        return 1;
    return result;
}

}  // extern "C"

}  // namespace ductform::geom
