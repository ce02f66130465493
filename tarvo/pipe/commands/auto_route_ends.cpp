// The height-change pick and the reverse-end correction of an automatic connection.
#include "tarvo/pipe/commands/auto_route_ends.h"

#include "tarvo/common/settings_access.h"
#include "tarvo/pipe/palette/pipe_view.h"

#include "hostutil/entities.h"

#include "host/base/numbers.h"
#include "host/base/status.h"
#include "host/db/entities/circle.h"
#include "host/db/entity.h"
#include "host/db/entities/polyline.h"
#include "host/db/open.h"
#include "host/editor/prompts.h"

#include <cmath>
#include <numbers>
#include <optional>

namespace {

constexpr wchar_t kAskLevelSpot[] = L"\n高さを調整する箇所を指示: ";
constexpr int kEndsPieceKind = 1;
constexpr double kEndsReducerGap = 200.0;
constexpr double kEndsSizeChangeOffset = 500.0;
constexpr double kEndsPointTolerance = 0.1;

// Plan direction in radians, from -pi to pi. Heights play no part, and two coincident points give
// 0.
double EndsDirection(const host::Point3d& from, const host::Point3d& to)
{
    return std::atan2(to.y - from.y, to.x - from.x);
}

double EndsDegrees(double radians)
{
    // fmod keeps the sign of its input, so a negative angle needs the extra turn: -90 degrees
    // becomes 270.
    double degrees = std::fmod(radians * 180.0 / std::numbers::pi, 360.0);
    return degrees < 0 ? degrees + 360.0 : degrees;
}

// The angle between two directions, 0 to 180 degrees.
double EndsTurn(double aRad, double bRad)
{
    const double difference = std::fabs(EndsDegrees(aRad) - EndsDegrees(bRad));
    // Directions either side of zero must take the short way round: 350 and 10 differ by 340,
    // which becomes 20.
    return difference > 180.0 ? 360.0 - difference : difference;
}

// The step is taken in plan only; the result keeps the height of the starting point.
host::Point3d EndsAlong(const host::Point3d& from, double radians, double length)
{
    return {from.x + length * std::cos(radians), from.y + length * std::sin(radians), from.z};
}

// Treats both lines as endless, so the meeting point may lie behind either start. The result has
// height 0 and callers set the real one. Parallel or opposite directions give no point.
std::optional<host::Point3d> EndsLinesMeet(const host::Point3d& a, double aRad,
                                           const host::Point3d& b, double bRad)
{
    const double dx1 = std::cos(aRad), dy1 = std::sin(aRad);
    const double dx2 = std::cos(bRad), dy2 = std::sin(bRad);
    // Both directions have unit length, so this is the sine of the angle between them and the 1e-9
    // limit does not depend on the drawing's scale.
    const double denominator = dx1 * dy2 - dy1 * dx2;
    if (std::fabs(denominator) < 1e-9)
        return std::nullopt;
    // For example, a = (0,0) heading 0 degrees and b = (5,3) heading 90 degrees give a denominator
    // of 1 and t = 5, hence the point (5,0).
    const double t = ((b.x - a.x) * dy2 - (b.y - a.y) * dx2) / denominator;
    return host::Point3d{a.x + t * dx1, a.y + t * dy1, 0};
}

host::Point3d EndsAt(const host::Point3d& p, double z)
{
    return {p.x, p.y, z};
}

// Takes over the entity: if adding fails it is deleted here and a null id comes back, so the
// caller must not use the pointer afterwards.
host::ObjectId EndsAddMarker(host::Entity* entity)
{
    (void)entity->SetColorIndex(0);
    host::ObjectId id;
    if (ApiComn_AddEntity(entity, &id) != 0) {
        delete entity;
        return {};
    }
    return id;
}

// An id that does not open is skipped, so the null id of a marker that could not be added may stay
// in the list.
void EndsErase(const host::ObjectIdList& ids)
{
    for (const host::ObjectId id : ids)
        if (auto entity = host::OpenForWrite<host::Entity>(id))
            (void)entity->Erase();
}

}  // namespace

// Lets the user choose where the route changes height and rewrites only the z values of its
// vertices. Without the option, with heights less than 1.0 apart, or on a cancelled prompt, the
// route stays as it was.
void CPipeView_PickLevelSpot(CPipeView& palette, tarvo::pipe::AutoRouteVertices& route,
                             const host::Point3d& lineStart, double startHeight,
                             double endHeight, int firstKind, int secondKind)
{
    if (tarvo::ReadOption(L"PIPE_LEVEL_SPOT").find(L"ON") == std::wstring::npos ||
        std::fabs(startHeight - endHeight) < 1.0 || route.points.empty())
        return;
    const int last = static_cast<int>(route.points.size()) - 1;
    // The two lists run in parallel: candidates holds the vertex index, with -1 for the line
    // start, and places holds its plan position.
    std::vector<int> candidates;
    std::vector<host::Point3d> places;
    if (firstKind == kEndsPieceKind) {
        candidates.push_back(-1);
        places.push_back(EndsAt(lineStart, 0));
    }
    for (int i = 0; i <= last; ++i) {
        // The reducer vertex is never offered, and the last vertex only when the second end is of
        // the piece kind.
        if (i == route.reducer || (i == last && secondKind != kEndsPieceKind))
            continue;
        candidates.push_back(i);
        places.push_back(EndsAt(route.points[static_cast<std::size_t>(i)], 0));
    }
    if (places.size() < 2 || places[0].DistanceTo(places[1]) <= kEndsPointTolerance)
        return;
    host::ObjectIdList markers;
    auto* path = new host::Polyline();
    (void)path->AddVertexAt(0, {lineStart.x, lineStart.y});
    for (const host::Point3d& point : route.points)
        (void)path->AddVertexAt(static_cast<int>(path->NumVerts()), {point.x, point.y});
    markers.push_back(EndsAddMarker(path));
    const double radius = 1.5 * host::WtoF(palette.m_strSize);
    for (const host::Point3d& place : places)
        markers.push_back(EndsAddMarker(new host::Circle(place, host::Vector3d::kZAxis, radius)));
    host::PromptOptions options;
    options.prompt = kAskLevelSpot;
    const host::Answer<host::Point3d> answer = host::PromptPoint(options);
    // The markers go before the status is looked at, so a cancelled prompt leaves none in the
    // drawing.
    EndsErase(markers);
    if (answer.status != host::Status::Normal)
        return;
    std::size_t nearest = 0;
    // Flattened like the places, so the height of the picked point cannot sway the choice; on a
    // tie the earlier place wins.
    const host::Point3d picked = EndsAt(answer.value, 0);
    for (std::size_t i = 1; i < places.size(); ++i)
        if (places[i].DistanceTo(picked) < places[nearest].DistanceTo(picked))
            nearest = i;
    const int n = candidates[nearest];
    // With last = 4, picking vertex 2 puts vertices 0 to 2 at the start height while 3 and 4 keep
    // theirs. Picking the line start puts the whole route at the end height, and picking the last
    // vertex puts it all at the start height.
    for (int i = 0; i <= last; ++i) {
        double& z = route.points[static_cast<std::size_t>(i)].z;
        if (n == -1)
            z = endHeight;
        else if (n == last)
            z = startHeight;
        else if (n > 0 && i <= n)
            z = startHeight;
    }
}

// Rebuilds the whole route when an end that is not of the piece kind is left or reached against
// its direction. The new path leaves along alpha, turns square to it, and comes to the end point
// from the side beta points to.
void CPipeView_FixReverseEnds(CPipeView& palette, tarvo::pipe::AutoRouteVertices& route,
                              const host::Point3d& start, const tarvo::pipe::AutoRouteTurn& turn)
{
    if ((turn.startCode == L'E' && turn.endCode == L'E') || route.points.empty() ||
        route.sizes.empty() || !host::OpenForRead<host::Entity>(turn.second))
        return;
    const std::wstring s1 = route.sizes.front(), s2 = route.sizes.back();
    const double fo = 5.0 * host::WtoF(s1);
    const double eo = s1 != s2 ? kEndsSizeChangeOffset : 5.0 * host::WtoF(s2);
    std::vector<host::Point3d> plan{EndsAt(start, 0)};
    for (const host::Point3d& point : route.points)
        plan.push_back(EndsAt(point, 0));
    const std::size_t count = plan.size();
    // With alpha at 0 degrees, a first leg heading 180 degrees turns by 180 and counts as
    // reversed; exactly 90 does not.
    const bool firstBack = turn.firstKind != kEndsPieceKind &&
                           EndsTurn(EndsDirection(plan[0], plan[1]), turn.alpha) > 90.0;
    // Measured from the end point back along the last leg, because beta points away from that end.
    const bool lastBack = turn.secondKind != kEndsPieceKind &&
                          EndsTurn(EndsDirection(plan[count - 1], plan[count - 2]), turn.beta) >
                              90.0;
    if (!firstBack && !lastBack)
        return;
    // Read before the route's points are replaced; the new path takes its heights from these two
    // values alone.
    const double firstZ = route.points.front().z, lastZ = route.points.back().z;
    const host::Point3d i = EndsAlong(plan[0], turn.alpha, fo);
    const double across = turn.alpha + std::numbers::pi / 2;
    const host::Point3d p = plan[count - 1];
    const bool offsetEnd =
        !turn.secondIsTemporary || lastBack || turn.secondKind != kEndsPieceKind;
    const host::Point3d k = offsetEnd ? EndsAlong(p, turn.beta, eo) : p;
    const double endAcross = turn.beta + std::numbers::pi / 2;
    std::vector<host::Point3d> points{EndsAt(i, firstZ)};
    int bend = 0;
    // The squares to both ends usually cross in one corner, which gives i, x, k, p, or i, x, p
    // when the end has no offset point.
    if (const auto x = EndsLinesMeet(i, across, k, endAcross)) {
        points.push_back(EndsAt(*x, firstZ));
        if (offsetEnd)
            points.push_back(EndsAt(k, lastZ));
        points.push_back(EndsAt(p, lastZ));
        bend = offsetEnd ? 1 : 0;
    } else {
        // Parallel ends have no common corner, so a cross leg through the midpoint joins the two
        // squares. With both directions at 0 degrees, i = (500,0), k = (-1500,1000) and middle =
        // (-1000,500), the corners are (500,500) and (-1500,500).
        const host::Point3d middle{(plan[0].x + p.x) / 2, (plan[0].y + p.y) / 2, 0};
        const auto a = EndsLinesMeet(i, across, middle, turn.alpha);
        const auto b = EndsLinesMeet(k, endAcross, middle, turn.beta);
        if (a)
            points.push_back(EndsAt(*a, firstZ));
        if (b)
            points.push_back(EndsAt(*b, firstZ));
        points.push_back(EndsAt(k, lastZ));
        points.push_back(EndsAt(p, lastZ));
        bend = static_cast<int>(points.size()) - 4;
    }
    route.reducer = -1;
    if (s1 != s2 && points.size() >= 2) {
        const host::Point3d before = points[points.size() - 2];
        host::Point3d reducer =
            EndsAlong(before, EndsDirection(before, points.back()), kEndsReducerGap);
        reducer.z = before.z;
        // Goes in just before the end point, after the bend pair, so the index in bend stays
        // valid. Five points become six and the reducer gets index 4.
        points.insert(points.end() - 1, reducer);
        route.reducer = static_cast<int>(points.size()) - 2;
    }
    route.points = points;
    // Sizes must match the points one to one; only the last entry carries the end size.
    route.sizes.assign(points.size(), s1);
    route.sizes.back() = s2;
    // Cleared first, so that no pair from an earlier route remains when neither end is of the
    // piece kind.
    palette.m_bendPoints[0] = palette.m_bendPoints[1] = host::Point3d{};
    if ((turn.firstKind == kEndsPieceKind || turn.secondKind == kEndsPieceKind) && bend >= 0 &&
        static_cast<std::size_t>(bend) + 1 < points.size()) {
        palette.m_bendPoints[0] = EndsAt(points[static_cast<std::size_t>(bend)], 0);
        palette.m_bendPoints[1] = EndsAt(points[static_cast<std::size_t>(bend) + 1], 0);
    }
}
