// Side lines of an equipment part from its extents or its outline element.
#include "tarvo/wiring/equipment_side_lines.h"

#include "kxcomn/data/block_extents.h"
#include "kxcomn/data/layer_names.h"
#include "kxcomn/data/numeric_helpers.h"
#include "tarvo/duct/route/route_join_services.h"
#include "tarvo/common/routines/route_part_geometry.h"
#include "tarvo/wiring/wiring_drag_state.h"

#include "host/base/text.h"
#include "host/db/block_record.h"
#include "host/db/entities/arc.h"
#include "host/db/entities/block_reference.h"
#include "host/db/entities/circle.h"
#include "host/db/entities/line.h"
#include "host/db/open.h"
#include "host/geom/matrix.h"

#include <array>
#include <cmath>
#include <limits>
#include <numbers>
#include <optional>

namespace {

constexpr int kSegmentFoot = 2;  // the foot must lie on the line's segment
constexpr int kLineFoot = 3;     // the foot may lie anywhere on the line
constexpr double kSideMargin = 0.5;

using Corners = std::array<host::Point3d, 4>;

double RadiansOf(double deg) { return deg * std::numbers::pi / 180.0; }

host::Matrix3d TurnAbout(const host::Point3d& centre, double angleRad)
{
    return host::Matrix3d::Rotation(angleRad, host::Vector3d::kZAxis, centre);
}

// The modulo closes the outline: the last side runs from corner 3 back to corner 0. The turn takes
// the corners from the box's frame into the world.
tarvo::wiring::OutlineSides SidesOfCorners(const Corners& corners, const host::Matrix3d& turn)
{
    tarvo::wiring::OutlineSides sides;
    for (int k = 0; k < 4; ++k)
        sides[k] = {turn.Apply(corners[k]), turn.Apply(corners[(k + 1) % 4])};
    return sides;
}

// The half-width of the strip: the insertion point's distance from the box's centre line plus
// the margin (-1 + margin when the foot is not found, which reverses the corners' order).
double HalfWidth(const host::Point3d& a, const host::Point3d& b, const host::Point3d& insertion,
                 int footMode)
{
    host::Point3d foot;
    return ::PerpendicularDistance(a, b, insertion, foot, footMode) + kSideMargin;
}

// The strip across a route running along Y (acrossX false) or X (true) in the box's frame.
Corners StripCorners(const host::Extents3d& box, const host::Point3d& insertion, bool acrossX,
                     int footMode)
{
    // For a box from (0, 0) to (10, 4), an insertion point (6, 2) and acrossX true, the centre
    // line is x = 5 and the half-width 1 + 0.5, so the strip covers x 3.5 to 6.5 over the full
    // height of the box.
    const double x0 = box.Min().x, y0 = box.Min().y, x1 = box.Max().x, y1 = box.Max().y;
    if (acrossX) {
        const double cx = (x0 + x1) / 2;
        const double w = HalfWidth({cx, y0, 0}, {cx, y1, 0}, insertion, footMode);
        return {{{cx - w, y0, 0}, {cx - w, y1, 0}, {cx + w, y1, 0}, {cx + w, y0, 0}}};
    }
    const double cy = (y0 + y1) / 2;
    const double w = HalfWidth({x0, cy, 0}, {x1, cy, 0}, insertion, footMode);
    return {{{x0, cy - w, 0}, {x0, cy + w, 0}, {x1, cy + w, 0}, {x1, cy - w, 0}}};
}

struct ReferencePlacement {
    host::ObjectId definition;
    host::Point3d position;
    double rotationRad = 0.0;
    host::Matrix3d toWorld;
};

std::optional<ReferencePlacement> PlacementOf(host::ObjectId equipment)
{
    auto reference = host::OpenForRead<host::BlockReference>(equipment, true);
    if (!reference)
        return std::nullopt;
    return ReferencePlacement{reference->BlockRecordId(), reference->Position(),
                              reference->RotationRad(), reference->BlockTransform()};
}

bool OnHideLayer(const host::Entity& entity)
{
    return host::CompareCaseless(entity.Layer(), KXHIDE_LAYER) == 0;
}

// Distance from c to the circle about centre along the ray from the centre through c.
double DistanceToCircle(const host::Point3d& centre, double radius, const host::Point3d& c)
{
    // The absolute value lets points inside count too: for radius 5, points 3 and 7 from the
    // centre are both 2 away. An arc is measured as its full circle, whatever part of it is drawn.
    return std::fabs(std::hypot(c.x - centre.x, c.y - centre.y) - radius);
}

}  // namespace

namespace tarvo::wiring {

// The reference goes straight into the drag state, so a write through it changes the point that
// GetOutlineSideLines measures from.
host::Point3d& EvenConnectReference() { return WiringDrag().evenConnectReference; }

}  // namespace tarvo::wiring

int GetSevnFlag(host::ObjectId part) { return IsEvenConnectPart(part); }

bool GetEquipmentSideLines(host::ObjectId equipment, double routeAngleDeg,
                           tarvo::wiring::OutlineSides& sides)
{
    const auto placement = PlacementOf(equipment);
    if (!placement)
        return false;
    if (GetSevnFlag(equipment) != 0)
        return GetOutlineSideLines(equipment, routeAngleDeg, sides);
    // Turn the part so that the route runs along an axis: up to the end of the route's quadrant.
    const double x = KXComn_AngleAptitude(routeAngleDeg);
    // With x at 30 the part turns by 60 and the route ends up along Y; at 120 it also turns by 60
    // but ends up along X. An x of exactly 90 belongs to the next quadrant and turns by 90.
    const double quadrantEnd = x < 90 ? 90 : x < 180 ? 180 : x < 270 ? 270 : 360;
    const double turnRad = RadiansOf(quadrantEnd - x);
    const host::Point3d& p = placement->position;
    host::Extents3d box;
    (void)KxComn_getBlockRefGeomExtents(equipment, box, TurnAbout(p, turnRad), 2);
    // Without usable extents the box shrinks to the drawing origin, and the function still returns
    // true with sides filled in.
    if (!box.IsValid())
        box = host::Extents3d(host::Point3d::kOrigin, host::Point3d::kOrigin);
    // These are the quadrants that end at 180 and 360; the test has to stay in step with
    // quadrantEnd above.
    const bool alongX = (x >= 90 && x < 180) || x >= 270;
    // The box was measured on the turned part, so the corners are turned back by the same angle.
    // The insertion point is the centre of both turns and does not move, which is why p serves in
    // either frame.
    sides = SidesOfCorners(StripCorners(box, p, alongX, kSegmentFoot), TurnAbout(p, -turnRad));
    return true;
}

void GetRoundOutlineSideLines(double routeAngleDeg, const host::Point3d& insertion,
                              const host::Extents3d& box, tarvo::wiring::OutlineSides& sides)
{
    // The strip is built with its long sides along X and then turned by the route angle plus 90,
    // which puts them across the route: for a route at 0 they stand vertical.
    const double turnDeg = KXComn_AngleAptitude(routeAngleDeg + 90.0);
    sides = SidesOfCorners(StripCorners(box, insertion, false, kLineFoot),
                           TurnAbout(insertion, RadiansOf(turnDeg)));
}

bool FindNearestOutlineElement(host::ObjectId equipment, const host::Point3d& point,
                               tarvo::wiring::OutlineElement& element)
{
    const auto placement = PlacementOf(equipment);
    if (!placement)
        return false;
    const host::Point3d& p = placement->position;
    // The frame of the reference turned to rotation 0 about its insertion point.
    const host::Matrix3d unturn = TurnAbout(p, -placement->rotationRad);
    // Applied right to left: definition coordinates go to the world first, then the reference's
    // rotation is taken out. The point is moved by the same unturn below, so both are compared in
    // one frame.
    const host::Matrix3d toFrame = unturn * placement->toWorld;
    const host::Point3d c = unturn.Apply(point);
    host::ObjectIdList ids;
    {
        auto definition = host::OpenForRead<host::BlockRecord>(placement->definition);
        // An unreadable definition leaves element as the caller passed it, so a fresh one still
        // has index -1.
        if (!definition)
            return true;
        // The ids are copied out so that the definition is no longer held when its entities are
        // opened.
        ids = definition->EntityIds();
    }
    double best = std::numeric_limits<double>::infinity();
    int index = 0;
    for (const host::ObjectId id : ids) {
        auto entity = host::OpenForRead<host::Entity>(id);
        if (!entity || !OnHideLayer(*entity))
            continue;
        double distance = -1;
        std::wstring kind;
        host::Extents3d box;
        if (const auto* line = host::Cast<host::Line>(entity.get())) {
            const auto s = line->StartPoint(), e = line->EndPoint();
            if (!s || !e)
                continue;
            const host::Point3d a = toFrame.Apply(*s), b = toFrame.Apply(*e);
            host::Point3d foot;
            distance = ::PerpendicularDistance(a, b, c, foot, kSegmentFoot);
            kind = L"Line";
            box = host::Extents3d(a, a);
            box.AddPoint(b);
        } else if (const auto* round = host::Cast<host::CircularCurve>(entity.get())) {
            const host::Point3d centre = toFrame.Apply(round->Center());
            // The radius comes in definition units and has to be scaled like the centre before it
            // is compared with distances in the turned frame.
            const double radius = round->Radius() * toFrame.ScaleFactor();
            distance = DistanceToCircle(centre, radius, c);
            kind = host::Cast<host::Circle>(entity.get()) != nullptr ? L"Circle" : L"Arc";
            // The box is flat, running along the horizontal diameter, so its centre line passes
            // through the centre of the circle; GetRoundOutlineSideLines builds its strip on that.
            box = host::Extents3d({centre.x - radius, centre.y, centre.z},
                                  {centre.x + radius, centre.y, centre.z});
        } else {
            continue;
        }
        // A line without a foot gives a negative distance and cannot win, yet it still takes an
        // index below. Entities skipped by continue take none.
        if (distance >= 0 && distance < best) {
            best = distance;
            element.index = index;
            element.kind = kind;
            element.box = box;
        }
        ++index;
    }
    return true;
}

bool GetOutlineSideLines(host::ObjectId equipment, double routeAngleDeg,
                         tarvo::wiring::OutlineSides& sides)
{
    const auto placement = PlacementOf(equipment);
    if (!placement)
        return false;
    const host::Point3d& p = placement->position;
    const double r = placement->rotationRad;
    const double x = KXComn_AngleAptitude(routeAngleDeg);
    tarvo::wiring::OutlineElement element;
    (void)FindNearestOutlineElement(equipment, tarvo::wiring::EvenConnectReference(), element);
    if (element.kind == L"Circle" || element.kind == L"Arc") {
        GetRoundOutlineSideLines(x, p, element.box, sides);
        return true;
    }
    // A line element, or none: the strip of its box (the drawing origin when there is none).
    const host::Extents3d box = element.index >= 0
                                    ? element.box
                                    : host::Extents3d(host::Point3d::kOrigin, host::Point3d::kOrigin);
    // The route angle is taken relative to the part, because the element's box lies in the frame
    // where the part has rotation 0.
    const double rel = KXComn_AngleAptitude(KxComn_C4O5I(x - r * 180.0 / std::numbers::pi));
    const bool acrossY = (rel >= 90 && rel < 180) || rel >= 270;
    const double x0 = box.Min().x, y0 = box.Min().y, x1 = box.Max().x, y1 = box.Max().y;
    Corners corners;
    // The corners start in pairs on the box's centre line, a strip of no width: horizontal for a
    // rel of 120, vertical for a rel of 30.
    if (acrossY) {
        const double cy = (y0 + y1) / 2;
        corners = {{{x0, cy, 0}, {x0, cy, 0}, {x1, cy, 0}, {x1, cy, 0}}};
    } else {
        const double cx = (x0 + x1) / 2;
        corners = {{{cx, y0, 0}, {cx, y1, 0}, {cx, y1, 0}, {cx, y0, 0}}};
    }
    // Each corner moves out only if the strip's corner is nearer to the insertion point. For a
    // line from (0, 0) to (10, 0), insertion point (5, 2) and acrossY, the strip reaches y -2.5
    // and 2.5; the upper corners move to 2.5, the lower ones stay at 0. The sides thus run from
    // the outline to 0.5 beyond the insertion point.
    const Corners candidates = StripCorners(box, p, !acrossY, kLineFoot);
    for (int k = 0; k < 4; ++k)
        if (candidates[k].DistanceTo(p) < corners[k].DistanceTo(p))
            corners[k] = candidates[k];
    // Turning by the part's rotation undoes the unturning in FindNearestOutlineElement and brings
    // the corners back to the world.
    sides = SidesOfCorners(corners, TurnAbout(p, r));
    return true;
}
