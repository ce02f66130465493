// View number, insertion point, angle and height of an imported fitting. Kind 0 reads the
// basic view table of the two vectors; the other kinds find the legs of the fitting, classify
// them and then place the fitting by the placement case of its view number.
#include "AddIn/KXIfc/rebuild/fitting_placement.h"

#include "AddIn/KXIfc/rebuild/rebuild_geometry.h"
#include "kxcomn/data/numeric_helpers.h"
#include "kxcomn/data/points_angles.h"

#include <cmath>

namespace kxifc {

namespace {

// Works out how a fitting stands in the drawing from up to three points and two direction vectors.
// GetFittingPlacement picks a routine by kind; most read the points into Legs, choose a view
// number from the slopes and the relative plan angle of main and sub, then derive insertion point,
// height and angle. For elbows and branches ClassifyLegs gives the view and PlaceByCase does the
// rest. Slope tests go through Snapped, so near-zero components count as zero in all of them. Some
// kinds also write main and sub back to the caller.
constexpr double kPlacementPi = 3.14159265358979323846;
constexpr double kNoInsertionPoint = 0.001;  // a basis point closer to P1 is no insertion point

// Takes its argument by value, so the caller's vector keeps its exact components. The comparisons
// with 0.0 further down rely on this snapping.
host::Point3d Snapped(host::Point3d v)
{
    SnapSmallComponents(v, 0.01);
    return v;
}

// A zero vector is level, yet it has no plan part and is not vertical, so tests that need a usable
// level direction ask HasPlanPart as well.
bool IsLevel(const host::Point3d& v) { return Snapped(v).z == 0.0; }
bool HasPlanPart(const host::Point3d& v)
{
    const host::Point3d s = Snapped(v);
    return s.x != 0.0 || s.y != 0.0;
}
bool IsVertical(const host::Point3d& v) { return !HasPlanPart(v) && !IsLevel(v); }
host::Point3d PlanOf(const host::Point3d& p) { return {p.x, p.y, 0.0}; }
// Both ends are excluded. An angle of exactly 180 therefore lies in neither half in ClassifyLegs,
// nor does 0.
bool Between(double r, double low, double high) { return r > low && r < high; }

// The relative angle of sub to main in plan, the vertical components ignored.
double RelativeAngle(const host::Point3d& sub, const host::Point3d& main)
{
    // PlanOf comes first because PlanDirection returns 0 for a vector that still has a vertical
    // part. Directions of 120 for sub and 30 for main give 90.
    return KXComn_AngleAptitude(PlanDirection(PlanOf(sub)) - PlanDirection(PlanOf(main)));
}

// In plan, where the line through first along main meets the line through second drawn at
// angleDeg to it, measured from the reversed main; first when the lines do not meet.
host::Point3d CornerPoint(const host::Point3d& first, const host::Point3d& second,
                          const host::Point3d& main, double angleDeg)
{
    const double mx = main.x, my = main.y;
    const double turn = angleDeg * kPlacementPi / 180.0;
    // The reversed main turned by the angle. At 90 and -90 this is the same line, so the sign
    // matters just for other angles.
    const double dx = -mx * std::cos(turn) + my * std::sin(turn);
    const double dy = -mx * std::sin(turn) - my * std::cos(turn);
    const double denominator = mx * dy - my * dx;
    // The denominator is minus the squared plan length of main times the sine of the angle. It
    // vanishes for a vertical main and for angles of 0 or 180, where the division would fail.
    if (std::fabs(denominator) < 1e-12)
        return PlanOf(first);
    const double ex = second.x - first.x, ey = second.y - first.y;
    // With first (0, 0), second (100, 50), main (1, 0) and 90 degrees, t is 100 and the corner is
    // (100, 0).
    const double t = (ex * dy - ey * dx) / denominator;
    return {first.x + mx * t, first.y + my * t, 0.0};
}

// Lets a short point list pass: a missing point becomes a default one instead of an access past
// the end.
host::Point3d PlacementPointAt(const std::vector<host::Point3d>& points, std::size_t index)
{
    return index < points.size() ? points[index] : host::Point3d{};
}

// Kind 0 and the straight-through case: the basic view table.
FittingPlacement BasicView(const host::Point3d& main, const host::Point3d& sub)
{
    // Sets view and angle alone; insertion and height keep their defaults.
    FittingPlacement placed;
    const bool mainLevel = IsLevel(main);
    const bool subLevel = IsLevel(sub);
    if (mainLevel && subLevel) {
        // View numbers depend on the kind. Below 180 this gives 1, where PlaceStraight and
        // ClassifyLegs give 2 for two level legs.
        placed.view = RelativeAngle(sub, main) < 180.0 ? 1 : 2;
        placed.angle = PlanDirection(main);
    } else if (subLevel) {
        placed.view = Snapped(main).z > 0.0 ? 3 : 4;
        placed.angle = KXComn_AngleAptitude(PlanDirection(sub) - 90.0);
    } else if (mainLevel) {
        // A level main at direction 90 gives view 6 and angle 270 when sub rises, and view 5 and
        // angle 90 when it falls.
        const bool rises = Snapped(sub).z > 0.0;
        placed.view = rises ? 6 : 5;
        placed.angle = KXComn_AngleAptitude(PlanDirection(main) + (rises ? 180.0 : 0.0));
    } else {
        placed.view = 1;
    }
    return placed;
}

struct Legs {
    host::Point3d p0, p1, p2;
    double z = 0.0;  // distance P0-P1, 0 when below kNoInsertionPoint
};

Legs ReadLegs(const std::vector<host::Point3d>& points)
{
    Legs legs{PlacementPointAt(points, 0), PlacementPointAt(points, 1), PlacementPointAt(points, 2)};
    legs.z = legs.p0.DistanceTo(legs.p1);
    // From here on z serves as a flag: 0 means that P0 is no separate insertion point and the
    // placement may compute one.
    if (legs.z < kNoInsertionPoint)
        legs.z = 0.0;
    return legs;
}

// The final classification of elbows and branches (a: vertical part of main, b: of sub).
int ClassifyLegs(const host::Point3d& main, const host::Point3d& sub, double r, bool straight,
                 std::optional<double> fittingAngle)
{
    const double a = Snapped(main).z;
    const double b = Snapped(sub).z;
    // The comparison is exact, so 89.9 counts as another angle, while a missing angle counts as
    // the usual 90.
    const bool otherAngle = fittingAngle && *fittingAngle != 90.0;
    const bool usualAngle = !otherAngle;
    const bool upperHalf = Between(r, 180.0, 360.0);
    const bool lowerHalf = Between(r, 0.0, 180.0);
    if (a == 0.0 && b == 0.0 && (upperHalf || straight))
        return 1;
    if (a == 0.0 && b == 0.0 && lowerHalf)
        return 2;
    // Main rises and sub does not fall. The next block mirrors it for a falling main, with views
    // 3, 13, 15 and 6 becoming 4, 16, 14 and 5.
    if (a > 0.0 && b >= 0.0) {
        if (IsVertical(main) || otherAngle)
            return 3;
        if (HasPlanPart(sub) && usualAngle) {
            // Two sloped legs in the same vertical sense have no view, and 0 tells the caller to
            // skip PlaceByCase.
            if (b != 0.0)
                return 0;
            if (upperHalf)
                return 13;
            if (lowerHalf)
                return 15;
        }
        // Reached when sub is vertical or when r is exactly 0 or 180.
        return 6;
    }
    if (a < 0.0 && b <= 0.0) {
        if (IsVertical(main) || otherAngle)
            return 4;
        if (HasPlanPart(sub) && usualAngle) {
            if (b != 0.0)
                return 0;
            if (upperHalf)
                return 16;
            if (lowerHalf)
                return 14;
        }
        return 5;
    }
    // Sub rises while main is level or falls. A vertical sub or an angle other than 90 goes
    // straight to 5.
    if (a <= 0.0 && b > 0.0) {
        if (HasPlanPart(sub) && usualAngle) {
            if (IsVertical(main))
                return 4;
            if (upperHalf)
                return 7;
            if (lowerHalf)
                return 11;
            if (a != 0.0)
                return 4;
        }
        return 5;
    }
    // Sub falls while main is level or rises. The final 3 is left for a vertical main, or a sloped
    // one with r at 0 or 180.
    if (a >= 0.0 && b < 0.0) {
        if (IsVertical(sub) || otherAngle)
            return 6;
        if (HasPlanPart(main) && usualAngle) {
            if (upperHalf)
                return 12;
            if (lowerHalf)
                return 8;
            if (a == 0.0)
                return 6;
        }
        return 3;
    }
    // The blocks above cover each other pairing of signs, so just two level legs with r at 0 or
    // 180 that are not straight get here.
    return 0;
}

struct CaseOffsets {
    int view;
    double first;
    double second;
};

// First offset: added to the angle from the reference point to the insertion point; second:
// added to the plan direction of the level leg (views 7 to 16).
constexpr CaseOffsets kCaseOffsets[] = {
    {7, 0, 180}, {8, 0, 180}, {11, 0, 0},  {12, 180, 180},
    {13, 0, 90}, {14, 0, 180}, {15, -90, 0}, {16, -90, 180},
};

// Places an elbow or branch of a classified view number.
void PlaceByCase(int kind, const Legs& legs, const host::Point3d& main, const host::Point3d& sub,
                 bool straight, std::optional<double> fittingAngle, FittingPlacement& placed)
{
    const int view = placed.view;
    const double givenAngle = fittingAngle.value_or(90.0);
    // A bent level fitting takes the computed corner even when P0 is separate. A straight one
    // keeps P0 if it is separate and otherwise takes the midpoint: P1 (0, 0) and P2 (200, 0) give
    // (100, 0).
    if (view == 1 || view == 2) {
        if (!straight)
            placed.insertion =
                CornerPoint(legs.p1, legs.p2, main, view == 1 ? -givenAngle : givenAngle);
        else if (legs.z == 0.0)
            placed.insertion = {(legs.p1.x + legs.p2.x) / 2, (legs.p1.y + legs.p2.y) / 2, 0.0};
        placed.height = legs.p1.z;
        placed.angle = KXComn_AngleAptitude(RootComn_Get2PointAngle(placed.insertion, legs.p1));
        return;
    }
    const bool mainLevel = IsLevel(main);
    // The reference point lies on the level leg: P1 on the main leg, else P2.
    const host::Point3d& reference = mainLevel ? legs.p1 : legs.p2;
    // A separate P0, stored by the caller beforehand, is kept. The given angle shapes the corner
    // for views above 6; views 3 to 6 use a right angle.
    if (legs.z == 0.0)
        placed.insertion = CornerPoint(legs.p1, legs.p2, main, view > 6 ? givenAngle : 90.0);
    placed.height = reference.z;
    // Needs the final insertion point, so it must stay below the corner computation.
    const double fromReference = RootComn_Get2PointAngle(placed.insertion, reference);
    double angle = 0.0;
    // For views 3 to 6 the elbow and branch kind takes the angle from the main vector, with views
    // 5 and 6 doing so just for a level main; otherwise it comes from the reference and insertion
    // points.
    switch (view) {
    case 3:
        angle = kind == kPlaceElbowOrBranch ? VectorAngleToXAxis(main) + 180.0 : fromReference;
        break;
    case 4:
        angle = kind == kPlaceElbowOrBranch ? VectorAngleToXAxis(main)
                                            : RootComn_Get2PointAngle(reference, placed.insertion);
        break;
    case 5:
        angle = kind == kPlaceElbowOrBranch && mainLevel ? VectorAngleToXAxis(main)
                                                         : fromReference + (mainLevel ? 0 : 180);
        break;
    case 6:
        angle = kind == kPlaceElbowOrBranch && mainLevel ? VectorAngleToXAxis(main) + 180.0
                                                         : fromReference + (mainLevel ? 180 : 0);
        break;
    default:
        // Each view above 6 that ClassifyLegs returns has a row; a new one without a row would get
        // angle 0. For view 13 with sub at direction 30 the angle is 30 + 90 = 120.
        for (const CaseOffsets& offsets : kCaseOffsets)
            if (offsets.view == view)
                angle = PlanDirection(mainLevel ? main : sub) + offsets.second;
        break;
    }
    placed.angle = KXComn_AngleAptitude(angle);
}

FittingPlacement PlaceElbowOrBranch(int kind, const Legs& legs, const host::Point3d& main,
                                    const host::Point3d& sub, std::optional<double> fittingAngle)
{
    FittingPlacement placed;
    if (legs.z != 0.0)
        placed.insertion = legs.p0;
    double r = RelativeAngle(sub, main);
    // With an explicit 90 the side is judged from the corner to P2 instead of from sub. P1 (0, 0),
    // P2 (100, 50) and main (1, 0) give the corner (100, 0), the leg (0, 50) and so r = 90. A P2
    // that lies on the corner has no direction, and r stays.
    if (fittingAngle && *fittingAngle == 90.0 && HasPlanPart(main)) {
        const host::Point3d corner = CornerPoint(legs.p1, legs.p2, main, 90.0);
        const host::Point3d secondLeg = PlanOf(legs.p2) - corner.AsVector();
        if (HasPlanPart(secondLeg) && RelativeAngle(secondLeg, main) != r)
            r = RelativeAngle(secondLeg, main);
    }
    // P1 and P2 must differ in plan before their angle means anything; the small tolerance absorbs
    // rounding in the angle.
    const bool straight =
        HasPlanPart(PlanOf(legs.p2) - legs.p1.AsVector()) &&
        std::fabs(KXComn_AngleAptitude(RootComn_Get2PointAngle(legs.p2, legs.p1)) -
                  PlanDirection(main)) < 1e-9;
    const host::Point3d m = Snapped(main), s = Snapped(sub);
    // Compares components, not directions: (1, 0, 0) and (2, 0, 0) are parallel but go on to
    // ClassifyLegs. A sloped run gets its height here, and its view keeps the default.
    if (m.x == s.x && m.y == s.y && m.z == s.z) {  // runs straight through
        if (IsVertical(m))
            placed.view = m.z > 0.0 ? 3 : 4;
        else if (m.z == 0.0) {
            placed.view = 1;
            placed.angle = KXComn_AngleAptitude(RootComn_Get2PointAngle(legs.p2, legs.p1));
        }
        placed.height = legs.p1.z;
        return placed;
    }
    placed.view = ClassifyLegs(main, sub, r, straight, fittingAngle);
    if (placed.view != 0)
        PlaceByCase(kind, legs, main, sub, straight, fittingAngle, placed);
    return placed;
}

FittingPlacement PlaceStraight(const Legs& legs, const host::Point3d& main, const host::Point3d& sub)
{
    FittingPlacement placed;
    placed.insertion = legs.p0;
    placed.height = legs.p0.z;
    const double mainUp = Snapped(main).z;
    // A vertical main returns before the shift at the end, so the insertion stays on P0.
    if (IsVertical(main)) {
        placed.view = mainUp > 0.0 ? 3 : 4;
        placed.angle = KXComn_AngleAptitude(VectorAngleToXAxis(sub) + (mainUp > 0.0 ? 180.0 : 0.0));
        return placed;
    }
    if (IsVertical(sub)) {
        const bool rises = Snapped(sub).z > 0.0;
        placed.view = rises ? 5 : 6;
        placed.angle = KXComn_AngleAptitude(VectorAngleToXAxis(main) + (rises ? 0.0 : 180.0));
    } else if (IsLevel(main) && HasPlanPart(main)) {
        const double r = RelativeAngle(sub, main);
        if (IsLevel(sub))
            placed.view = r >= 180.0 ? 1 : 2;
        else
            placed.view = Snapped(sub).z < 0.0 ? 2 : 1;
        placed.angle = PlanDirection(main);
    } else {
        // A sloped main without a vertical sub, or a zero main, gives up P0 and the height as well
        // and returns a default placement.
        return FittingPlacement{};
    }
    // Moved along main (back for view 6) by half of P2's projection on the main line, in plan.
    const host::Point3d planMain = PlanOf(main);
    const double length = std::hypot(planMain.x, planMain.y);
    // Main may be zero here when sub is vertical, and the shift divides by this length. A
    // projection of 200 moves the point by 100.
    if (length > 0.0) {
        const double half = ProjectedLength(PlanOf(legs.p0), PlanOf(legs.p2), planMain) / 2.0;
        const double sign = placed.view == 6 ? -1.0 : 1.0;
        placed.insertion.x += sign * planMain.x / length * half;
        placed.insertion.y += sign * planMain.y / length * half;
    }
    return placed;
}

FittingPlacement PlaceFlexibleBend(const Legs& legs, host::Point3d& main, host::Point3d& sub)
{
    // Overwrites the caller's vectors with the legs P1 to P0 and P0 to P2; what was passed in is
    // not used.
    main = legs.p0 - legs.p1.AsVector();
    sub = legs.p2 - legs.p0.AsVector();
    const double turn = KXComn_AngleAptitude(
        RoundToThousandth(RootComn_Get2PointAngle(legs.p2, legs.p0)) -
        RoundToThousandth(RootComn_Get2PointAngle(legs.p0, legs.p1)));
    const host::Vector3d m{main.x, main.y, main.z}, s{sub.x, sub.y, sub.z};
    // Rounded so that the exact comparisons with 90.0 below can succeed. This is the angle in
    // space, while turn is measured in plan.
    const double bend = RoundToThousandth(m.AngleTo(s) * 180.0 / kPlacementPi);
    FittingPlacement placed;
    placed.insertion = legs.p0;
    placed.height = legs.p0.z;
    const double mainUp = Snapped(main).z, subUp = Snapped(sub).z;
    const bool quarter = Between(turn, 45.0, 135.0);
    const bool ahead = turn <= 225.0 || turn >= 315.0;
    if (mainUp != 0.0 && subUp == 0.0) {
        const double angle = VectorAngleToXAxis(sub);
        if (mainUp > 0.0) {
            // The tests run in order, so a right bend wins over the turn. Otherwise a turn of 90
            // gives 15, 0 gives 6 and 270 gives 13; the limits 45, 135, 225 and 315 all count as
            // ahead.
            placed.view = bend == 90.0 ? 3 : quarter ? 15 : ahead ? 6 : 13;
            placed.angle = angle + (placed.view == 15 ? 180.0 : placed.view == 13 ? 90.0 : 0.0);
        } else {
            placed.view = bend == 90.0 ? 4 : quarter ? 7 : ahead ? 5 : 11;
            placed.angle = angle + (bend == 90.0 ? 0.0 : 180.0);
        }
    } else if (mainUp == 0.0 && subUp != 0.0) {
        const double angle = VectorAngleToXAxis(main);
        if (subUp > 0.0) {
            placed.view = bend == 90.0 ? 5 : quarter ? 11 : ahead ? 5 : 7;
            placed.angle = angle;
        } else {
            placed.view = bend == 90.0 ? 6 : quarter ? 13 : ahead ? 6 : 15;
            placed.angle = angle + (bend == 90.0 ? 0.0 : placed.view == 13 ? 90.0 : 180.0);
        }
    } else if (mainUp == 0.0 && subUp == 0.0 && HasPlanPart(main)) {
        placed.view = RelativeAngle(sub, main) >= 180.0 ? 1 : 2;
        placed.angle = PlanDirection(main);
    } else {
        // Left for two sloped legs, or two level ones whose main has no plan part. The recomputed
        // vectors go along without a fitting angle, so 90 applies.
        return PlaceElbowOrBranch(kPlaceElbowOrBranch, legs, main, sub, std::nullopt);
    }
    placed.angle = KXComn_AngleAptitude(placed.angle);
    return placed;
}

// Kind 1 with a main vector and a separate insertion point.
FittingPlacement PlacePartAtBasis(const Legs& legs, const host::Point3d& main,
                                  const host::Point3d& sub)
{
    FittingPlacement placed;
    placed.insertion = legs.p0;
    placed.height = legs.p0.z;
    if (IsVertical(main)) {
        placed.view = Snapped(main).z > 0.0 ? 3 : 4;
        placed.angle = KXComn_AngleAptitude(PlanDirection(sub) - 90.0);
    } else if (!IsLevel(main)) {
        // A sloped main gets no view, but the insertion point and height from P0 are still
        // returned.
        placed.view = 0;
    } else if (IsLevel(sub) && Snapped(sub).x != 0.0 && Snapped(sub).y != 0.0) {
        placed.view = RelativeAngle(sub, main) < 180.0 ? 6 : 5;
        placed.angle = PlanDirection(main);
    } else if (IsVertical(sub)) {
        placed.view = Snapped(sub).z > 0.0 ? 1 : 2;
        placed.angle = PlanDirection(main);
    } else {
        placed.view = 1;
    }
    return placed;
}

}  // namespace

// Any vertical part left after snapping makes the result 0, even for a slope with a clear plan
// direction. Flatten the vector first, as RelativeAngle does, when the plan direction of a slope
// is wanted.
double PlanDirection(const host::Point3d& v)
{
    const host::Point3d s = Snapped(v);
    return s.z != 0.0 ? 0.0 : KXComn_AngleAptitude(PlanAngleOfVector(s));
}

FittingPlacement GetFittingPlacement(int kind, const std::vector<host::Point3d>& points,
                                     host::Point3d& main, host::Point3d& sub,
                                     std::optional<double> fittingAngle)
{
    switch (kind) {
    case kPlaceEquipment:
        return BasicView(main, sub);
    case kPlacePart: {
        const Legs legs = ReadLegs(points);
        // Kept in a variable because main is overwritten below, and the later test must still know
        // whether the caller gave one.
        const bool hasMain = main.x != 0.0 || main.y != 0.0 || main.z != 0.0;
        if (hasMain && legs.z != 0.0)
            return PlacePartAtBasis(legs, main, sub);
        if (!hasMain) {
            main = legs.p0 - legs.p1.AsVector();
            sub = legs.p2 - legs.p0.AsVector();
            // Vectors taken from points are snapped with 2.0 instead of 0.01. The caller gets
            // these snapped vectors back.
            SnapSmallComponents(main, 2.0);
            SnapSmallComponents(sub, 2.0);
        }
        FittingPlacement placed = PlaceElbowOrBranch(kind, legs, main, sub, fittingAngle);
        if (!hasMain) {
            // The rise of a sloped leg, from the turn at the basis point.
            const double turn = KXComn_AngleAptitude(RootComn_Get2PointAngle(legs.p2, legs.p0) -
                                                     RootComn_Get2PointAngle(legs.p0, legs.p1));
            // Runs after the placement because it receives that result's elbow member, and just
            // for vectors derived from the points.
            RiseAngleOfFitting(turn, main, sub, placed.elbow);
        }
        return placed;
    }
    case kPlaceElbowOrBranch:
        return PlaceElbowOrBranch(kind, ReadLegs(points), main, sub, fittingAngle);
    case kPlaceStraight:
        return PlaceStraight(ReadLegs(points), main, sub);
    case kPlaceFlexibleBend:
        return PlaceFlexibleBend(ReadLegs(points), main, sub);
    default:
        return FittingPlacement{};
    }
}

}  // namespace kxifc
