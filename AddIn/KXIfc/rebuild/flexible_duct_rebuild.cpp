// The flexible-duct rebuild: the route's points walked, each interior point a bend between its
// legs, the chain grouped, its straight pieces fitted to their bends and their models made.
#include "AddIn/KXIfc/rebuild/flexible_duct_rebuild.h"

#include "AddIn/KXIfc/rebuild/duct_fitting_rebuild.h"
#include "AddIn/KXIfc/rebuild/fitting_parameters.h"
#include "AddIn/KXIfc/rebuild/fitting_placement.h"
#include "AddIn/KXIfc/rebuild/height_matching.h"
#include "AddIn/KXIfc/rebuild/main_plugin_bindings.h"
#include "AddIn/KXIfc/rebuild/route_piece_bindings.h"
#include "AddIn/KXIfc/rebuild/straight_piece_fitting.h"
#include "AddIn/KXIfc/values/piece_data.h"
#include "AddIn/KXIfc/values/property_list_readers.h"
#include "kxcomn/data/route/route_groups.h"

#include <cmath>
#include <vector>

namespace kxifc {

namespace {

constexpr double kFlexPi = 3.14159265358979323846;
constexpr int kFlexiblePattern = 17001;

double FlexPlanDirectionDegrees(const host::Point3d& v)
{
    return std::atan2(v.y, v.x) * 180.0 / kFlexPi;
}

// The counter-clockwise turn from u to w in plan, in [0, 360).
double FlexPlanTurn(const host::Point3d& u, const host::Point3d& w)
{
    double turn = FlexPlanDirectionDegrees(w) - FlexPlanDirectionDegrees(u);
    while (turn < 0.0)
        turn += 360.0;
    while (turn >= 360.0)
        turn -= 360.0;
    // A turn a rounding hair short of a full circle is none.
    return std::fabs(turn - 360.0) < 1e-9 ? 0.0 : turn;
}

bool IsLevelLeg(const host::Point3d& v) { return std::fabs(v.z) < 1e-9; }

host::Point3d LegBetween(const host::Point3d& a, const host::Point3d& b)
{
    return {a.x - b.x, a.y - b.y, a.z - b.z};
}

std::vector<double> FlexibleParameterValues(int pattern, int use, const host::StringList& list)
{
    host::StringList texts;
    ExtractFittingParameterList(pattern, use, list, texts);
    std::vector<double> values;
    ReadFittingParameters(pattern, texts, values);
    return values;
}

// A position past the end reads as 0, so a short parameter list means no given bend angle and the
// whole chain is built.
double FlexValueAt(const std::vector<double>& values, std::size_t i)
{
    return i < values.size() ? values[i] : 0.0;
}

// The chain's pieces after they are made: grouped, straight pieces fitted to the pieces made
// before and after them, risers between two pieces given their height and rise, hidden lines
// and 3D models made.
void FinishFlexibleChain(const host::ObjectIdList& pieces)
{
    host::ObjectId group;
    (void)RootComn_CreateNewGroup(L"*", pieces, group, false);
    // Runs from front to back in chain order. A riser therefore reads the S401 that a riser just
    // before it has already been given, but the following piece's S401 as it stands before that
    // piece's own turn.
    for (std::size_t i = 0; i < pieces.size(); ++i) {
        const host::ObjectId piece = pieces[i];
        const bool hasPrevious = i > 0;
        const bool hasNext = i + 1 < pieces.size();
        const int kind = PieceKind(piece);
        if (kind == 1) {
            host::ObjectIdList neighbours;
            if (hasPrevious)
                neighbours.push_back(pieces[i - 1]);
            if (hasNext)
                neighbours.push_back(pieces[i + 1]);
            (void)FitStraightPieceToNeighbours(piece, neighbours);
        } else if (kind == 7 && hasPrevious && hasNext) {
            // A riser at either end of the chain keeps its own height and rise: it has no
            // neighbour on that side to measure from.
            const double start = AttrNumber(pieces[i - 1], L"S401");
            (void)SetAttributeValue(piece, L"S401", NumberText(start));
            (void)SetAttributeValue(piece, L"S304",
                                    NumberText(AttrNumber(pieces[i + 1], L"S401") - start));
        }
    }
    for (const host::ObjectId piece : pieces)
        if (RouteKind(piece) > 0)
            AutoHidePiece(piece);
    MakePieceModels(pieces, 2, true);
}

}  // namespace

FlexibleBendCode FlexibleBendCodeOf(double bendAngle, int view)
{
    struct Variant {
        int view;
        const wchar_t* code;
        int passed;
    };
    // Views above 6 are split over two codes, each with its own numbering: view 12 becomes LJD421X
    // with 6, view 15 becomes LJD421Y with 3.
    static const Variant kVariants[] = {{7, L"LJD421X", 1},  {8, L"LJD421X", 2},
                                        {11, L"LJD421X", 5}, {12, L"LJD421X", 6},
                                        {13, L"LJD421Y", 1}, {14, L"LJD421Y", 2},
                                        {15, L"LJD421Y", 3}, {16, L"LJD421Y", 4}};
    // Tested before the table, so a 45 degree bend keeps its view number even above 6.
    // FlexibleBendAngle returns 90 for those views, so in the rebuild that pairing can only come
    // from an angle given in the parameters.
    if (bendAngle == 45.0)
        return {L"LJD421_45", view};
    if (view > 6)
        for (const Variant& v : kVariants)
            if (v.view == view)
                return {v.code, v.passed};
    return {L"LJD421_90", view};
}

double FlexibleBendAngle(const host::Point3d& u, const host::Point3d& w, int view)
{
    double angle = 0.0;
    if (view == 1 || view == 2) {
        angle = FlexPlanTurn(u, w);
        if (angle >= 180.0)
            angle = 360.0 - angle;
    } else if (view > 6) {
        angle = 90.0;
    } else {
        const double lengths = std::sqrt(u.x * u.x + u.y * u.y + u.z * u.z) *
                               std::sqrt(w.x * w.x + w.y * w.y + w.z * w.z);
        // A leg of no length has no direction; the cosine of 1 then gives angle 0 instead of a
        // division by zero.
        const double cosine =
            lengths > 0.0 ? (u.x * w.x + u.y * w.y + u.z * w.z) / lengths : 1.0;
        angle = std::acos(std::fmax(-1.0, std::fmin(1.0, cosine))) * 180.0 / kFlexPi;
    }
    // 135 becomes 45, while exactly 90 stays. The branches above yield at most 180, so one
    // subtraction is enough and the limit of four is not reached.
    for (int i = 0; i < 4 && angle > 90.0; ++i)
        angle -= 90.0;
    return angle;
}

host::Point3d StraightenedNextPoint(const host::Point3d& previous, const host::Point3d& bend,
                                    host::Point3d next)
{
    const host::Point3d in = LegBetween(bend, previous), out = LegBetween(next, bend);
    const double turn = FlexPlanTurn(in, out);
    const double inPlan = std::hypot(in.x, in.y);
    // Two level legs keep even a slight kink. The last condition keeps out a vertical incoming
    // leg, which has no plan line to move onto and would divide by zero.
    if (!(IsLevelLeg(in) && IsLevelLeg(out)) && turn != 0.0 && (turn > 350.0 || turn <= 10.0) &&
        inPlan > 0.0) {
        // The plan length and z of next are kept. From previous (0, 0, 0) and bend (1000, 0, 0), a
        // next of (2000, 100, 200) turns by about 5.7 degrees and moves to about (2005, 0, 200).
        const double distance = std::hypot(out.x, out.y);
        next.x = bend.x + in.x / inPlan * distance;
        next.y = bend.y + in.y / inPlan * distance;
    }
    // Snapping applies to level legs too, axis by axis, so a leg 0.6 off an axis runs parallel to
    // it afterwards. A next point within 1 on all three axes falls onto the bend.
    if (std::fabs(next.x - bend.x) <= 1.0)
        next.x = bend.x;
    if (std::fabs(next.y - bend.y) <= 1.0)
        next.y = bend.y;
    if (std::fabs(next.z - bend.z) <= 1.0)
        next.z = bend.z;
    return next;
}

// Works in one of two ways. Without a given angle it lays straight pieces and bends in turn and
// finishes them as a chain; with one it makes bends only, from the point, angle, view and rotation
// in the parameters.
host::ObjectId RebuildFlexibleDuct(int pattern, int use, const host::StringList& list)
{
    if (pattern == 0)
        pattern = ReadPatternCode(list, use);
    if (pattern <= 0)
        pattern = kFlexiblePattern;
    CommonPlacementPoints placement;
    (void)ReadCommonPlacementPoints(list, placement);
    std::vector<host::Point3d> route{placement.connect[0]};
    std::vector<host::Point3d> cp;
    (void)ReadFlexibleConnectPoints(list, cp);
    route.insert(route.end(), cp.begin(), cp.end());
    route.push_back(placement.connect[1]);

    const std::vector<double> values = FlexibleParameterValues(pattern, use, list);
    const double size = FlexValueAt(values, 0);
    const std::wstring flag = FlexValueAt(values, 12) == 1.0 ? L"2" : L"1";
    const double givenAngle = FlexValueAt(values, 16);
    const bool angleGiven = givenAngle != 0.0;
    const std::wstring useText = std::to_wstring(use);
    const host::Point3d heightPoint = placement.connect[0];
    const std::vector<double> sizeValues{size};

    host::ObjectIdList pieces;
    host::ObjectId lastBend;
    // Pieces that could not be made are dropped here, so the chain holds no null ids and a
    // neighbour in it is the nearest piece that exists.
    const auto keep = [&](host::ObjectId id) {
        if (!id.IsNull())
            pieces.push_back(id);
        return id;
    };
    // The first leg is laid before the loop, which then adds a bend and the leg after it: a route
    // A, B, C gives AB, the bend at B, then BC. FinishFlexibleChain depends on this order to find
    // neighbours.
    if (!angleGiven)
        keep(RebuildRoundDuctPiece(0, 1, flag, route[0], route[1], sizeValues, heightPoint,
                                   useText));
    host::Point3d previous = route[0];
    for (std::size_t k = 1; k + 1 < route.size(); ++k) {
        host::Point3d bend = route[k];
        host::Point3d next = route[k + 1];
        if (angleGiven) {
            next = route[k];
            bend = {FlexValueAt(values, 13), FlexValueAt(values, 14), FlexValueAt(values, 15)};
        }
        next = StraightenedNextPoint(previous, bend, next);
        // The placement takes these by reference and may replace them, so the bend angle below is
        // computed from freshly built legs.
        host::Point3d in = LegBetween(bend, previous), out = LegBetween(next, bend);
        const FittingPlacement placed =
            GetFittingPlacement(kPlaceFlexibleBend, {bend, previous, next}, in, out);
        int view = placed.view;
        double angle = placed.angle;
        double bendAngle = FlexibleBendAngle(LegBetween(bend, previous), LegBetween(next, bend), view);
        if (angleGiven) {
            bendAngle = givenAngle;
            view = static_cast<int>(FlexValueAt(values, 17));
            angle = FlexValueAt(values, 18);
        }
        // View 0 means that no placement case fits: no bend is made, and the two legs follow each
        // other directly in the chain.
        if (view != 0) {
            const FlexibleBendCode code = FlexibleBendCodeOf(bendAngle, view);
            DuctFittingOrder order;
            order.code = code.code;
            order.use = useText;
            order.view = std::to_wstring(code.view);
            order.insertion = bend;
            order.angle = angle;
            order.values = {size, size, bendAngle, size, 0.01};
            order.flag = flag;
            const host::ObjectId made = keep(MakeDuctFitting(order));
            if (!made.IsNull())
                lastBend = made;
        }
        if (!angleGiven) {
            keep(RebuildRoundDuctPiece(0, 1, flag, bend, next, sizeValues, heightPoint,
                                       useText));
            // The straightened point is the next bend; this bend the next step's previous point.
            route[k + 1] = next;
            previous = bend;
        }
    }
    // The last bend that was made, or the null id when none was; FinishFlexibleChain is not run in
    // this case.
    if (angleGiven)
        return lastBend;
    if (route.size() == 2)
        return pieces.empty() ? host::ObjectId{} : pieces.front();
    FinishFlexibleChain(pieces);
    return {};
}

}  // namespace kxifc
