// Connection-point and route-end look-ups shared by the route engines.
#include "tarvo/common/routines/connection_queries.h"

#include "kxcomn/data/attribute_data.h"
#include "kxcomn/data/layer_names.h"
#include "kxcomn/data/route/route_connection_queries.h"
#include "kxcomn/data/route/route_geometry_rules.h"
#include "kxcomn/data/route/route_line_blocks.h"
#include "kxcomn/data/string_utils.h"
#include "tarvo/common/records/attribute_values.h"
#include "tarvo/common/settings_access.h"
#include "tarvo/common/routines/part_reads.h"
#include "tarvo/common/routines/shared_values.h"
#include "tarvo/common/routines/pipe_common.h"
#include "tarvo/common/routines/pipe_root.h"
#include "tarvo/common/routines/route_part_geometry.h"

#include "host/base/numbers.h"
#include "host/base/text.h"
#include "host/db/entities/block_reference.h"
#include "host/db/entities/intersections.h"
#include "host/db/entities/line.h"
#include "host/db/open.h"
#include "host/geom/angles.h"
#include "host/ui/key_state.h"

#include <cmath>
#include <numbers>
#include <optional>
#include <string>
#include <vector>

namespace {

// Answers where parts connect, which end of a route piece is free, where a stepped angle meets a
// line and whether two routes cross. Connection points come from marks on the connect layer, route
// ends from marks on the length layer or from RuleComn_rootPoint; the rest is distance and angle
// tests on those points. Drawing objects are opened for reading here, and results go out through
// parameters beside a status, index or count.
constexpr int kRoutePiecePart = 1;
// Serves both as the distance at which connection points meet and as the y tolerance of the level
// tests.
constexpr double kMeetingTolerance = 1.0;

// The index of the first mark nearest (farther false) or farthest from point; none when empty.
std::optional<std::size_t> ExtremeMark(const std::vector<host::Point3d>& marks,
                                       const host::Point3d& point, bool farthest)
{
    std::optional<std::size_t> best;
    for (std::size_t i = 0; i < marks.size(); ++i) {
        const double d = marks[i].DistanceTo(point);
        const double bestD = best ? marks[*best].DistanceTo(point) : 0.0;
        // The strict comparison keeps the first of equally distant marks. While there is no best
        // yet, the placeholder distance of 0 is not consulted.
        if (!best || (farthest ? d > bestD : d < bestD))
            best = i;
    }
    return best;
}

int ExtremeConnectPoint(host::ObjectId part, const host::Point3d& point, host::Point3d& out,
                        const wchar_t* layer, bool farthest)
{
    // A null layer gives no marks and so ends in -1, with out left as it was.
    const std::vector<host::Point3d> marks =
        layer != nullptr ? tarvo::MarksOn(part, layer) : std::vector<host::Point3d>{};
    const auto index = ExtremeMark(marks, point, farthest);
    if (!index)
        return -1;
    out = marks[*index];
    return 0;
}

bool IsRoutePiece(host::ObjectId id) { return PipeComn_PgetPartsType(id) == kRoutePiecePart; }

// Direction of from -> to in degrees, [0, 360).
double DirectionDeg(const host::Point3d& from, const host::Point3d& to)
{
    return host::RadToDeg(host::AngleOf(from, to));
}

// The smaller angle between two directions in degrees.
double AngleApartDeg(double aDeg, double bDeg)
{
    const double apart = std::fmod(std::fabs(aDeg - bDeg), 360.0);
    // For 350 and 10 the difference is 340, which becomes 20: the gap is measured across 0.
    return apart > 180.0 ? 360.0 - apart : apart;
}

// A direction as the records keep it (4 decimals, read back), below 180.
double ReducedDirectionDeg(const host::Point3d& from, const host::Point3d& to)
{
    double deg = host::WtoF(kxcomn::FormatReal(DirectionDeg(from, to), 4, true));
    // Opposite directions fall together: 270 becomes 90. One subtraction is enough, since the
    // direction starts below 360.
    if (deg >= 180.0)
        deg -= 180.0;
    return deg;
}

}  // namespace

int KxceComn_GetNearestConnectPoint(host::ObjectId part, const host::Point3d& point,
                                    host::Point3d& out, const wchar_t* layer)
{
    return ExtremeConnectPoint(part, point, out, layer, false);
}

int KxceComn_GetFarthestConnectPoint(host::ObjectId part, const host::Point3d& point,
                                     host::Point3d& out, const wchar_t* layer)
{
    return ExtremeConnectPoint(part, point, out, layer, true);
}

// Returns the index in a. The first pair within tolerance wins, in the order of a's marks and then
// b's, not the closest pair. With a at (0, 0), (100, 0), b at (100.4, 0), (300, 0) and tolerance 1
// the result is 1 and indexInB gets 0.
int KxceComn_FindConnectIndex(host::ObjectId a, host::ObjectId b, int* indexInB,
                              double tolerance)
{
    const auto pointsA = tarvo::MarksOn(a, KXCONECT_LAYER);
    const auto pointsB = tarvo::MarksOn(b, KXCONECT_LAYER);
    for (std::size_t i = 0; i < pointsA.size(); ++i)
        for (std::size_t j = 0; j < pointsB.size(); ++j)
            if (pointsA[i].DistanceTo(pointsB[j]) <= tolerance) {
                if (indexInB != nullptr)
                    *indexInB = static_cast<int>(j);
                return static_cast<int>(i);
            }
    return -1;
}

bool KxceComn_FindMeetingConnectPoints(host::ObjectId a, host::ObjectId b, int& indexInA,
                                       int& indexInB)
{
    // Held in a local so that the caller's two indices change together, and only when a pair was
    // found.
    int inB = -1;
    const int inA = KxceComn_FindConnectIndex(a, b, &inB, kMeetingTolerance);
    if (inA < 0)
        return false;
    indexInA = inA;
    indexInB = inB;
    return true;
}

bool KxceComn_FindMeetingConnectPointsAtHeight(host::ObjectId a, host::ObjectId b,
                                               int& indexInA, int& indexInB)
{
    // Not symmetric: the slope is read from a and the level from b. When a has no slope the height
    // test is skipped and the flat look-up alone decides.
    const host::StringList attributesA = tarvo::AttributesOf(a);
    const double slope = host::WtoF(tarvo::AttributeValue(attributesA, L"S402").value_or(L""));
    if (slope != 0.0) {
        const double levelB = host::WtoF(
            tarvo::AttributeValue(tarvo::AttributesOf(b), kxcomn::kHeightId).value_or(L""));
        bool atHeight = false;
        for (const host::Point3d& end : tarvo::MarksOn(a, KXLENGTH_LAYER)) {
            double height = 0;
            (void)CPipeRoot{}.GetSlopeHeight(a, end, height, nullptr);
            // The difference is cut to a whole number first, so anything under 3 passes: 2.9
            // becomes 2, while 3.0 fails. One end of the piece at the level is enough.
            atHeight = atHeight || std::fabs(std::trunc(levelB - height)) <= 2.0;
        }
        if (!atHeight)
            return false;
    }
    return KxceComn_FindMeetingConnectPoints(a, b, indexInA, indexInB);
}

namespace {

// On while the step-by-step route command runs or the user holds Shift or Tab.
bool EndPickCheckOn()
{
    // A negative key state means the key is down at this moment.
    return tarvo::SharedRoutineValues().stepRouteRunning ||
           host::KeyState(host::kVirtualKeyShift) < 0 || host::KeyState(host::kVirtualKeyTab) < 0;
}

// Whether the reference's foot on the route axis lies the part's size or more from the free end:
// the reference is on the piece's side, away from that end.
bool ReferenceAwayFromEnd(host::ObjectId part, const host::Point3d& reference,
                          const host::Point3d& freeEnd)
{
    host::Point3d start;
    host::Point3d end;
    if (RuleComn_rootPoint(part, start, end, false) != 0)
        return false;
    // The foot is found by crossing the axis with a line through the reference at right angles to
    // it.
    const double acrossRad = host::AngleOf(start, end) + std::numbers::pi / 2.0;
    host::Point3d foot;
    if (IntersectSegmentsFlat(reference, host::PolarPoint(reference, acrossRad, 100.0), start, end,
                              foot, 1) != 0)
        return false;
    const host::StringList attributes = tarvo::AttributesOf(part);
    std::wstring size = tarvo::AttributeValue(attributes, L"S120").value_or(L"");
    // S121 stands in only when S120 is missing or empty.
    if (size.empty())
        size = tarvo::AttributeValue(attributes, L"S121").value_or(L"");
    // Measured in plan, without z. With size 50 and the free end at (0, 0), a foot at (50, 0)
    // already counts as away.
    return std::hypot(foot.x - freeEnd.x, foot.y - freeEnd.y) >= host::WtoF(size);
}

}  // namespace

int KxceComn_GetRoutePartEnds(host::ObjectId part, host::Point3d* nearEnd, host::Point3d* farEnd,
                              const host::Point3d* reference, int option)
{
    host::Point3d freeEnd;
    host::Point3d otherEnd;
    // A copy, because the call below takes a pointer to a changeable point while the caller's
    // reference is const.
    host::Point3d ref = reference != nullptr ? *reference : host::Point3d{};
    const int count = RuleComn_isRootParts(part, 0, &freeEnd, &otherEnd, option, nullptr,
                                           reference != nullptr ? &ref : nullptr, nullptr);
    // With a result of 0, here or after the next check, neither output is written.
    if (count <= 0)
        return 0;
    if (reference != nullptr && EndPickCheckOn() && ReferenceAwayFromEnd(part, *reference, freeEnd))
        return 0;
    host::Point3d nearPoint = freeEnd;
    host::Point3d farPoint = otherEnd;
    host::Point3d start;
    host::Point3d end;
    // With a count of 2 the reference decides which end is near. For an axis from (0, 0) to (100,
    // 0) and a reference at (80, 5) the near end is (100, 0); on a tie it is the start. If the
    // axis cannot be read, the ends found above stay.
    if (count == 2 && reference != nullptr && RuleComn_rootPoint(part, start, end, false) == 0) {
        const bool startNearer = start.DistanceTo(*reference) <= end.DistanceTo(*reference);
        nearPoint = startNearer ? start : end;
        farPoint = startNearer ? end : start;
    }
    if (nearEnd != nullptr)
        *nearEnd = nearPoint;
    if (farEnd != nullptr)
        *farEnd = farPoint;
    return count;
}

// Tells whether the axis ends lie more than 0.1 apart along x or y. An axis that cannot be read
// gives false, the same answer as ends that agree.
bool KxceComn_RouteEndsDiffer(host::ObjectId piece, bool xAxis)
{
    host::Point3d start;
    host::Point3d end;
    if (RuleComn_rootPoint(piece, start, end, false) != 0)
        return false;
    const double apart = xAxis ? std::fabs(start.x - end.x) : std::fabs(start.y - end.y);
    return apart > 0.1;
}

// Tells which piece leaves the level upwards (direction above 0) or downwards (0 or less): 0 for
// a, 1 for b. It is -1 when neither does, or when one is no route piece with exactly two end
// marks.
int KxceComn_RouteEndsMeet(host::ObjectId a, host::ObjectId b, double levelY, int direction)
{
    if (!IsRoutePiece(a) || !IsRoutePiece(b))
        return -1;
    const auto endsA = tarvo::MarksOn(a, KXLENGTH_LAYER);
    const auto endsB = tarvo::MarksOn(b, KXLENGTH_LAYER);
    if (endsA.size() != 2 || endsB.size() != 2)
        return -1;
    const double wantedDeg = direction > 0 ? 90.0 : 270.0;
    // Only y counts: the end at the level decides by the way the other end lies from it.
    const auto leavesLevelAsWanted = [&](const std::vector<host::Point3d>& ends) {
        const auto atLevel = [&](const host::Point3d& p) {
            return std::fabs(p.y - levelY) <= kMeetingTolerance;
        };
        const auto way = [&](const host::Point3d& from, const host::Point3d& to) {
            const double dy = to.y - from.y;
            // With levelY 100, an end at y 100 and the other at 250 give dy 150 and so 90, which
            // fits a positive direction. A nearly level piece gets -1, which equals neither wanted
            // angle.
            const double deg = std::fabs(dy) <= kMeetingTolerance ? -1.0 : (dy > 0 ? 90.0 : 270.0);
            return deg == wantedDeg;
        };
        // An end at the level settles the answer: when ends[0] is there, ends[1] is not tried as
        // the starting end.
        if (atLevel(ends[0]))
            return way(ends[0], ends[1]);
        if (atLevel(ends[1]))
            return way(ends[1], ends[0]);
        return false;
    };
    // Piece a is asked first, so it wins when both pieces fit.
    if (leavesLevelAsWanted(endsA))
        return 0;
    if (leavesLevelAsWanted(endsB))
        return 1;
    return -1;
}

int KxceComn_GetAngleStepPoint(double stepDeg, const host::Point3d (&points)[4],
                               const host::Point3d& pick, int startIndex, host::Intersect mode,
                               host::Point3d& out)
{
    if (startIndex < 0 || startIndex > 3)
        return -1;
    // Any option text containing "ON" selects the free-angle search. Otherwise the step is cut to
    // whole degrees, 22.5 to 22, and the called routine's own result is returned.
    if (tarvo::ReadOption(L"ARBITRARY_ANGLE").find(L"ON") == std::wstring::npos) {
        const std::vector<host::Point3d> all(std::begin(points), std::end(points));
        return RuleComn_getCorrectPoint(static_cast<int>(stepDeg), all, pick, startIndex, mode,
                                        out);
    }
    // With a zero step the angle would not grow and the loop below would not end.
    if (stepDeg == 0.0)
        return -1;
    const double firstDeg =
        host::WtoF(kxcomn::FormatReal(DirectionDeg(points[0], points[1]), 4, true));  // d
    // The direction is kept twice: the full one tells the two sides of points[0] apart further
    // down, and the reduced one is where the stepping starts.
    const double firstReduced = ReducedDirectionDeg(points[0], points[1]);           // c
    const double secondReduced = ReducedDirectionDeg(points[2], points[3]);
    // Both directions are reduced, so lines running opposite ways, such as 10 and 190, count as
    // parallel too and are refused.
    if (std::fabs(firstReduced - secondReduced) < 0.1)
        return -1;

    // A negative step would never reach the half turn: the steps are taken by their size.
    const double step = std::fabs(stepDeg);
    const host::Line segment(points[0], points[1]);
    std::optional<host::Point3d> best;
    // Starts at 1, so the segment's own direction is not the first one tried. From 30 in steps of
    // 45 the angles are 75, 120, 165 and 210; the end test follows the search, so the angle that
    // reaches the half turn is still used.
    for (int k = 1;; ++k) {
        const double angleDeg = firstReduced + k * step;
        const host::Line ray(points[startIndex],
                             host::PolarPoint(points[startIndex], host::DegToRad(angleDeg), 100.0));
        std::vector<host::Point3d> meetings;
        if (host::Succeeded(host::IntersectWith(ray, segment, mode, meetings)))
            for (const host::Point3d& m : meetings) {
                // Keeps meetings on the side of points[0] towards points[1]; one behind it lies
                // 180 degrees off. A meeting exactly on points[0] has no direction to compare and
                // is dropped first.
                if (m.DistanceTo(points[0]) == 0.0 ||
                    AngleApartDeg(DirectionDeg(points[0], m), firstDeg) > 0.1)
                    continue;
                // Over all steps the meeting nearest the pick wins; on a tie the earlier step's
                // stays.
                if (!best || m.DistanceTo(pick) < best->DistanceTo(pick))
                    best = m;
            }
        if (angleDeg >= firstReduced + 180.0)
            break;
    }
    // 1 means the input was usable but no step met the line, unlike the -1 of the refusals above.
    // In both cases this search leaves out alone.
    if (!best)
        return 1;
    out = *best;
    return 0;
}

// Orders records by the distance from the line's start, after xform, to the record's reference
// point; the line's end plays no part.
int KxceComn_CompareLineDistance(const KxceLineRecord& a, const KxceLineRecord& b)
{
    const auto distance = [](const KxceLineRecord& r) {
        auto line = host::OpenForRead<host::Line>(r.line);
        // A line that does not open counts as infinitely far: it sorts behind every line that
        // opens, and two such records compare as equal.
        if (!line)
            return HUGE_VAL;
        return (r.xform * line->Start()).DistanceTo(r.reference);
    };
    const double da = distance(a);
    const double db = distance(b);
    return da < db ? -1 : (da > db ? 1 : 0);
}

// Exploding yields separate entities that the returned list owns, and the reference itself stays
// as it is. The list is empty when id is no block reference or cannot be exploded.
std::vector<std::unique_ptr<host::Entity>> KxceComn_CollectBlockLines(host::ObjectId reference)
{
    std::vector<std::unique_ptr<host::Entity>> lines;
    auto opened = host::OpenForRead<host::BlockReference>(reference);
    std::vector<std::unique_ptr<host::Entity>> parts;
    if (!opened || !host::Succeeded(opened->Explode(parts)))
        return lines;
    // Lines on layer "0" are taken as well, since in a block they take on the layer of the
    // reference. Entities that are not moved over are freed with parts.
    for (auto& part : parts)
        if (host::Cast<host::Line>(part.get()) != nullptr &&
            (host::CompareCaseless(part->Layer(), opened->Layer()) == 0 ||
             part->Layer() == L"0"))
            lines.push_back(std::move(part));
    return lines;
}

bool KxceComn_RoutesCross(host::ObjectId a, host::ObjectId b)
{
    // An id that is no route piece is answered with true, so true does not prove a crossing was
    // found.
    if (!IsRoutePiece(a) || !IsRoutePiece(b))
        return true;
    const auto linesA = KxceComn_CollectBlockLines(a);
    const auto linesB = KxceComn_CollectBlockLines(b);
    for (const auto& lineA : linesA)
        for (const auto& lineB : linesB) {
            std::vector<host::Point3d> meetings;
            // One meeting within both lines is enough. A piece that yielded no lines never gets
            // here, and the answer is false.
            if (host::Succeeded(host::IntersectWith(*lineA, *lineB,
                                                    host::Intersect::OnBothOperands, meetings)) &&
                !meetings.empty())
                return true;
        }
    return false;
}
