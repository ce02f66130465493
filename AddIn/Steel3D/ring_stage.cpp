/*
 * Models a ring-shaped stage as separate solids: a plate, two flat rails and a pipe rail above it,
 * an angle under each edge, and posts with beams. Steel3D_MakeRingStage derives the centre and the
 * two trim angles once and gives them to the three makers, so all parts share one opening, centred
 * on 270 degrees. The plate is extruded, the rails and angles are profiles revolved about the
 * centre, and posts and beams are placed on points of the two edges. Results of the single parts
 * are ignored, so one that fails does not stop the rest. The revolved solids take their layer from
 * the shared Steel3D_State.
 */
#include "AddIn/Steel3D/ring_stage.h"

#include "AddIn/Steel3D/arc_points.h"
#include "AddIn/Steel3D/layers.h"
#include "AddIn/Steel3D/members.h"
#include "AddIn/Steel3D/solids.h"
#include "AddIn/Steel3D/steel_state.h"
#include "hostutil/entities.h"
#include "kxcomn/data/part_blocks.h"
#include "kxcomn/data/points_angles.h"

#include "host/db/block_record.h"
#include "host/db/color.h"
#include "host/db/entities/circle.h"
#include "host/db/entities/opaque_entity.h"
#include "host/db/entities/polyline3d.h"
#include "host/solid/solid_model.h"

#include <cmath>
#include <memory>
#include <optional>

namespace {

constexpr double kStagePi = 3.141592653589793;
constexpr int kStageArcSegments = 50;
// The flat rails are twice this wide, centred on the outer radius.
constexpr double kRailHalfWidth = 3;
constexpr double kLowerRailHeight = 75;
constexpr double kMiddleRailHeight = 50;
constexpr double kPipeRailRadius = 16;
constexpr int kStageSteelKind = 3;  // the handrail support steel

double Degrees(double radians)
{
    return radians * 180.0 / kStagePi;
}

struct RingGeometry {
    host::Point3d center;  // O
    double innerTrimDeg;   // iT
    double outerTrimDeg;   // oT
};

// The centre lies one inner radius from the line y = 0, so the inner circle touches that line at
// half the ladder width: width 400 and radius 600 put the centre at (200, 600) and the 270 degree
// point at (200, 0). The trims arrive in radians, but the helpers here work in degrees.
RingGeometry GeometryOf(const TowerParams& p)
{
    return {{p.ladderWidth / 2.0, p.innerRadius, 0.0},
            Degrees(p.innerTrimRad),
            Degrees(p.outerTrimRad)};
}

host::Point3d Polar(const host::Point3d& center, double radius, double angleDeg)
{
    host::Point3d point;
    RootComn_PointRotation2(center, radius, angleDeg, point);
    return point;
}

// The edge of radius from 270 + trim counter-clockwise to 270 - trim, count segments.
std::vector<host::Point3d> RingEdge(const host::Point3d& center, double radius, double trimDeg,
                                    int count)
{
    // With a trim of 30 the edge starts at 300 degrees, passes 0 and ends at 240, a sweep of 300
    // degrees that leaves 60 open.
    std::vector<host::Point3d> points;
    (void)Steel3D_GetArcPoints(points, radius, radius, center.x, center.y, 0.0, 270.0 + trimDeg,
                               270.0 - trimDeg, count);
    return points;
}

void MakePlate(const TowerParams& p, const RingGeometry& ring, host::BlockRecord* owner)
{
    const std::vector<host::Point3d> outer =
        RingEdge(ring.center, p.outerRadius, ring.outerTrimDeg, kStageArcSegments);
    const std::vector<host::Point3d> inner =
        RingEdge(ring.center, p.innerRadius, ring.innerTrimDeg, kStageArcSegments);
    // Clockwise seen from above: the plate hangs down from its top, H + T.
    std::vector<host::Point3d> outline;
    // The four corners are computed directly, so both loops leave out the first and last arc
    // points; otherwise each corner would appear twice. The outline goes out along one side of the
    // opening, back round the outer edge, in along the other side and forward round the inner edge
    // to its start.
    outline.push_back(Polar(ring.center, p.innerRadius, 270.0 - ring.innerTrimDeg));
    outline.push_back(Polar(ring.center, p.outerRadius, 270.0 - ring.outerTrimDeg));
    // Index i - 2 runs from size - 2 down to 1, for example 49 to 1 for 51 points. Stopping at 3
    // keeps the unsigned index from wrapping, and a list of fewer than three points adds nothing.
    for (std::size_t i = outer.size(); i >= 3; --i)  // second-to-last back to the second
        outline.push_back(outer[i - 2]);
    outline.push_back(Polar(ring.center, p.outerRadius, 270.0 + ring.outerTrimDeg));
    outline.push_back(Polar(ring.center, p.innerRadius, 270.0 + ring.innerTrimDeg));
    for (std::size_t i = 1; i + 1 < inner.size(); ++i)
        outline.push_back(inner[i]);
    (void)Steel3D_ExtrudeOutline(outline, p.stageHeight + p.stageThickness, p.stageThickness,
                                 p.plateColor, owner);
}

// A profile point given as (radius, height) in the vertical plane through O at angleDeg.
struct ProfilePoint {
    double radius;
    double height;
};

// The closed profile polyline in the radial plane at angleDeg. Closed by its flag rather than by
// a repeated first point: the host's region maker takes only a polyline flagged closed, and the
// region is the same.
std::unique_ptr<host::Entity> ProfilePolyline(const host::Point3d& center, double angleDeg,
                                              const std::vector<ProfilePoint>& points)
{
    std::vector<host::Point3d> placed;
    for (const ProfilePoint& point : points) {
        // The polar step serves for x and y only; the z comes from the profile height.
        host::Point3d at = Polar(center, point.radius, angleDeg);
        at.z = point.height;
        placed.push_back(at);
    }
    return std::make_unique<host::Polyline3d>(placed, true);
}

// Turns the profile clockwise (seen from above) about the vertical through O from the opening's
// edge at 270 - trim round to 270 + trim; a profile that gives no region or solid is left out.
void RevolveProfile(const host::Entity& profile, const host::Point3d& center, double trimDeg,
                    int colorIndex, host::BlockRecord* owner)
{
    // The profile must already stand at 270 - trimDeg, with the same trim as passed here. For a
    // trim of 30 it starts at 240 degrees and turns by -300, ending at -60, which is 300.
    std::optional<host::SolidRegion> region;
    if (!Steel3D_RegionFromCurve(profile, region))
        return;
    std::unique_ptr<host::Solid3d> solid;
    if (!Steel3D_RevolveRegion(*region, center, {0.0, 0.0, 1.0}, -(360.0 - 2.0 * trimDeg), solid))
        return;
    (void)solid->SetColor(host::Color::FromIndex(colorIndex));
    (void)Steel3D_SetLayer(*solid, steel3d::Steel3D_State().towerLayer, -1);
    // The block takes the solid over by move. Colour and layer are therefore set before this
    // point, as solid is empty afterwards.
    if (owner != nullptr) {
        (void)owner->AppendEntity(std::move(solid));
        return;
    }
    // Without an owner block the raw pointer is offered to the drawing, which owns it only when
    // the call returns 0; on any other result it has to be deleted here.
    host::Entity* entity = solid.release();
    host::ObjectId id;
    if (KxComn_addEntity(entity, &id) != 0)
        delete entity;
}

void MakeRailsAndAngles(const TowerParams& p, const RingGeometry& ring, host::BlockRecord* owner)
{
    const double outerEdge = 270.0 - ring.outerTrimDeg;
    const double innerEdge = 270.0 - ring.innerTrimDeg;
    const double ro = p.outerRadius;
    const double ri = p.innerRadius;
    const double h = p.stageHeight;
    const double legUnder = p.angleLeg - p.angleThickness;  // S - U: the leg under the plate
    // The heights build on each other from the plate's top. With stage height 2000, thickness 6
    // and handrail heights 100, 400 and 500 for 3, 2 and 1, the rails come to 2106, 2506 and 3006.
    // The first two are the lower edges of the flat rails, the third is the pipe's centre.
    const double lowerRail = p.stageHeight + p.stageThickness + p.handrailHeight3;  // z0
    const double middleRail = lowerRail + p.handrailHeight2;                        // z1
    const double pipeRail = middleRail + p.handrailHeight1;                         // z2

    RevolveProfile(*ProfilePolyline(ring.center, outerEdge,
                                    {{ro + kRailHalfWidth, lowerRail},
                                     {ro - kRailHalfWidth, lowerRail},
                                     {ro - kRailHalfWidth, lowerRail + kLowerRailHeight},
                                     {ro + kRailHalfWidth, lowerRail + kLowerRailHeight}}),
                   ring.center, ring.outerTrimDeg, p.railColor, owner);
    RevolveProfile(*ProfilePolyline(ring.center, outerEdge,
                                    {{ro + kRailHalfWidth, middleRail},
                                     {ro - kRailHalfWidth, middleRail},
                                     {ro - kRailHalfWidth, middleRail + kMiddleRailHeight},
                                     {ro + kRailHalfWidth, middleRail + kMiddleRailHeight}}),
                   ring.center, ring.outerTrimDeg, p.railColor, owner);
    host::Point3d pipeCentre = Polar(ring.center, ro, outerEdge);
    pipeCentre.z = pipeRail;
    // The circle's normal has to lie along the ring's tangent so that the circle stands in the
    // radial plane. That is 90 degrees less than outerEdge: a trim of 30 gives a radius at 240 and
    // a normal at 150.
    const double normalRad = (180.0 - ring.outerTrimDeg) * kStagePi / 180.0;
    const host::Circle pipe(pipeCentre, {std::cos(normalRad), std::sin(normalRad), 0.0},
                            kPipeRailRadius);
    RevolveProfile(pipe, ring.center, ring.outerTrimDeg, p.railColor, owner);
    // The L profile hangs from the plate's underside at the outer edge, with its horizontal leg
    // turned inward.
    RevolveProfile(*ProfilePolyline(ring.center, outerEdge,
                                    {{ro, h},
                                     {ro, h - p.angleLeg},
                                     {ro - p.angleThickness, h - p.angleLeg},
                                     {ro - p.angleThickness, h - p.angleThickness},
                                     {ro - legUnder, h - p.angleThickness},
                                     {ro - legUnder, h}}),
                   ring.center, ring.outerTrimDeg, p.angleColor, owner);
    // The inner angle is the mirror image: its horizontal leg turns outward, again under the
    // plate. It uses the inner edge and the inner trim together, as the opening may differ between
    // the two radii.
    RevolveProfile(*ProfilePolyline(ring.center, innerEdge,
                                    {{ri, h},
                                     {ri, h - p.angleLeg},
                                     {ri + p.angleThickness, h - p.angleLeg},
                                     {ri + p.angleThickness, h - p.angleThickness},
                                     {ri + legUnder, h - p.angleThickness},
                                     {ri + legUnder, h}}),
                   ring.center, ring.innerTrimDeg, p.angleColor, owner);
}

// The range is half open: a direction of 90 gives 270, while 270 itself gives 180.
double BeamRotationDeg(double directionDeg)
{
    return directionDeg >= 90.0 && directionDeg < 270.0 ? 270.0 : 180.0;
}

void MakePostsAndBeams(const TowerParams& p, const RingGeometry& ring, host::BlockRecord* owner)
{
    // Both edges are divided by the same number, because post j and beam end j are paired by index
    // below.
    const int spaces = Steel3D_RingStagePostSpaces(p);
    const std::vector<host::Point3d> posts =
        RingEdge(ring.center, p.outerRadius, ring.outerTrimDeg, spaces);
    const std::vector<host::Point3d> beamEnds =
        RingEdge(ring.center, p.innerRadius, ring.innerTrimDeg, spaces);
    // The posts start on the plate's top, so this sum brings them up to the centre height of the
    // pipe rail.
    const double postLength = p.handrailHeight1 + p.handrailHeight2 + p.handrailHeight3;
    for (const host::Point3d& post : posts) {
        const double direction = RootComn_Get2PointAngle(post, ring.center);
        (void)Steel3D_CreateVerticalMember(
            kStageSteelKind, post, ApiComn_ConvToRadian(Steel3D_StagePostRotationDeg(direction)),
            p.stageHeight + p.stageThickness, postLength, owner);
    }
    // Each beam runs from the foot of a post to the inner edge point of the same index; testing
    // both sizes keeps the index inside the shorter list.
    for (std::size_t j = 0; j < beamEnds.size() && j < posts.size(); ++j) {
        const double direction = RootComn_Get2PointAngle(beamEnds[j], ring.center);
        (void)Steel3D_CreateHorizontalMember(kStageSteelKind, posts[j], beamEnds[j],
                                             ApiComn_ConvToRadian(BeamRotationDeg(direction)),
                                             p.stageHeight, owner);
    }
}

}  // namespace

// Directions from 90 up to but not including 270 are turned back by 90, so 120 gives 30 and 90
// gives 0; others stay as they are, so 270 remains 270.
double Steel3D_StagePostRotationDeg(double directionDeg)
{
    return directionDeg >= 90.0 && directionDeg < 270.0 ? directionDeg - 90.0 : directionDeg;
}

int Steel3D_RingStagePostSpaces(const TowerParams& params)
{
    // The outer edge's length without the opening: radius 1000 and a trim of 30 degrees give 300 /
    // 360 of the full circle, about 5236.
    const double edgeLength = (360.0 - 2.0 * Degrees(params.outerTrimRad)) / 360.0 * 2.0 *
                              kStagePi * params.outerRadius;  // L
    // For a length of 5236 and a spacing of 900 the quotient 5.82 rounds up to 6 and the result is
    // 7, so the real spaces are about 748. The added one keeps them below postSpacing even when
    // the division is exact. postSpacing has to be above zero.
    return static_cast<int>(std::ceil(edgeLength / params.postSpacing)) + 1;
}

void Steel3D_MakeRingStage(const TowerParams& params, host::BlockRecord* owner)
{
    const RingGeometry ring = GeometryOf(params);
    MakePlate(params, ring, owner);
    MakeRailsAndAngles(params, ring, owner);
    MakePostsAndBeams(params, ring, owner);
}
