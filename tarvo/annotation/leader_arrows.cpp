// The crossings of the leader's first segment with the picked routes and their arrowheads.
#include "tarvo/annotation/leader_layout.h"

#include "tarvo/annotation/part_picks.h"
#include "tarvo/annotation/size_drawing.h"
#include "tarvo/annotation/size_items.h"

#include "host/db/block_record.h"
#include "host/db/database.h"
#include "host/db/entities/circle.h"
#include "host/db/entities/intersections.h"
#include "host/db/entities/line.h"
#include "host/db/entities/polyline.h"
#include "host/db/open.h"

#include <cmath>
#include <numbers>

namespace {

// Finds where the leader's first segment crosses the axes of the picked items and draws an
// arrowhead at each crossing. AnnoPlace_DrawArrows collects the crossings, derives one rotation
// from the segment, has the entities built for the state's shape code and appends them to model
// space. Points, items, sizes and shape come from the shared placement state, which must be filled
// first. The values below are the codes that state holds, so they must keep their numbers.
enum ArrowShape {
    kBlackDot = 0,
    kArrow = 1,
    kWhiteDot = 2,
    kHalfArrow = 3,
    kBlackArrow = 4,
    kSmallArrow = 5,
    kSmallHalfArrow = 6,
    kSmallBlackArrow = 7,
};

// Radii as fractions of the dot's radius, each 0.6 of the one before: a dot of radius 10 is drawn
// as circles of 10, 6 and 3.6.
constexpr double kBlackDotRings[] = {1.0, 0.6, 0.36};
// Sizes of the inner triangles relative to the full one, which is drawn separately.
constexpr double kBlackArrowCopies[] = {0.6, 0.3};

double Radians(double degrees)
{
    return degrees * std::numbers::pi / 180.0;
}

std::unique_ptr<host::Entity> Ring(const host::Point3d& at, double radius)
{
    auto circle = std::make_unique<host::Circle>(at, host::Vector3d(0, 0, 1), radius);
    AnnoPlace_SetLeaderProperties(*circle);
    return circle;
}

// A polyline of points in the arrowhead's frame, turned by rotation and moved to at.
std::unique_ptr<host::Entity> Outline(const std::vector<host::Point2d>& frame,
                                      const host::Point3d& at, double rotation)
{
    // Plain rotation about the tip, then a shift to at: with a quarter turn and at (10, 5), the
    // frame point (2, 0) lands on (10, 7). The vertices are 2D, so at.z is not carried over.
    const double c = std::cos(rotation);
    const double s = std::sin(rotation);
    auto outline = std::make_unique<host::Polyline>();
    for (const host::Point2d& p : frame)
        (void)outline->AddVertexAt(outline->NumVerts(),
                                   host::Point2d(at.x + p.x * c - p.y * s, at.y + p.x * s + p.y * c));
    AnnoPlace_SetLeaderProperties(*outline);
    return outline;
}

}  // namespace

// Returns the number of crossings, 0 for a leader of fewer than two points, or -1 as soon as one
// item's end points cannot be read. After -1 the list may still hold crossings found before that
// item, so test the result before using the points.
int AnnoPlace_LeaderCrossings(std::vector<host::Point3d>& points)
{
    points.clear();
    const AnnoPlacementState& state = AnnoPlace_State();
    if (state.leader.size() < 2)
        return 0;
    const host::Line first(state.leader[0], state.leader[1]);
    for (const AnnoSizeItem& item : state.items) {
        host::Point3d start;
        host::Point3d end;
        if (GetPartEndPoints(item.part, start, end) != 0)
            return -1;
        std::vector<host::Point3d> met;
        // Neither operand is extended, so an item the segment stops short of adds nothing. An item
        // adds one point at most, and a position in points is not an index into items.
        if (host::IntersectWith(first, host::Line(start, end), host::Intersect::OnBothOperands,
                                met) == host::Status::Ok &&
            !met.empty())
            points.push_back(met.front());
    }
    return static_cast<int>(points.size());
}

std::vector<std::unique_ptr<host::Entity>> AnnoPlace_ArrowheadEntities(int shape,
                                                                       const host::Point3d& at,
                                                                       double rotationRad,
                                                                       double scale)
{
    const AnnoPlacementState& state = AnnoPlace_State();
    // The dot size is a diameter and is halved here: a diameter of 2 at scale 100 gives a radius
    // of 100.
    const double radius = state.dotDiameter * 0.5 * scale;  // r
    const double length = state.arrowLength * scale;         // L
    std::vector<std::unique_ptr<host::Entity>> made;
    if (shape == kBlackDot) {
        for (const double ring : kBlackDotRings)
            made.push_back(Ring(at, radius * ring));
        return made;
    }
    if (shape == kWhiteDot) {
        made.push_back(Ring(at, radius));
        return made;
    }
    const bool small = shape == kSmallArrow || shape == kSmallHalfArrow || shape == kSmallBlackArrow;
    // The angle lies between the axis and one edge, so the head opens twice as wide: 15 degrees
    // gives a 30 degree head.
    const double half = Radians(small ? state.smallArrowAngleDeg : state.arrowAngleDeg);
    // The tip is the origin and the barbs lie towards +x, which the rotation turns along the
    // leader away from its first point. length is the edge's length, not the head's depth: 10 at
    // 30 degrees puts upper at (8.66, 5).
    const host::Point2d upper(length * std::cos(half), length * std::sin(half));
    const host::Point2d lower(length * std::cos(half), -length * std::sin(half));
    const host::Point2d tip(0.0, 0.0);
    switch (shape) {
        case kArrow:
        case kSmallArrow: made.push_back(Outline({upper, tip, lower}, at, rotationRad)); break;
        case kHalfArrow:
        case kSmallHalfArrow: made.push_back(Outline({upper, tip}, at, rotationRad)); break;
        case kBlackArrow:
        case kSmallBlackArrow: {
            // The first corner is repeated at the end, which closes the outline.
            const std::vector<host::Point2d> triangle = {upper, tip, lower, upper};
            made.push_back(Outline(triangle, at, rotationRad));
            // upper and lower mirror each other, so the centroid lies on the axis. With upper.x 9
            // it is at 6, and the 0.6 copy runs from 2.4 at its tip to 7.8 at its back.
            const host::Point2d centroid((upper.x + tip.x + lower.x) / 3.0, 0.0);
            for (const double factor : kBlackArrowCopies) {
                std::vector<host::Point2d> copy;
                for (const host::Point2d& p : triangle)
                    copy.emplace_back(centroid.x + (p.x - centroid.x) * factor,
                                      centroid.y + (p.y - centroid.y) * factor);
                made.push_back(Outline(copy, at, rotationRad));
            }
            break;
        }
        // An unknown shape code gives an empty list, so nothing is drawn for it.
        default: break;
    }
    return made;
}

void AnnoPlace_DrawArrows()
{
    std::vector<host::Point3d> crossings;
    // Covers both 0 and -1: one unreadable item leaves the leader without any arrowheads.
    if (AnnoPlace_LeaderCrossings(crossings) <= 0)
        return;
    const AnnoPlacementState& state = AnnoPlace_State();
    const host::Point3d& from = state.leader[0];
    const host::Point3d& to = state.leader[1];
    const double rotation = std::atan2(to.y - from.y, to.x - from.x);
    host::Database* db = host::WorkingDatabase();
    if (db == nullptr)
        return;
    auto space = host::OpenForWrite<host::BlockRecord>(db->ModelSpaceId());
    if (!space)
        return;
    for (const host::Point3d& at : crossings)
        for (auto& entity : AnnoPlace_ArrowheadEntities(state.arrowShape, at, rotation,
                                                        state.drawingScale * state.arrowScale))
            (void)space->AppendEntity(std::move(entity));
}
