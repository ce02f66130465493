// The program-drawn double-line break marks and their oriented variants.
#include "tarvo/routeedit/hidden/break_mark_placement.h"

#include "tarvo/common/plugin_settings.h"
#include "tarvo/common/settings_access.h"
#include "tarvo/common/routines/pipe_common.h"
#include "tarvo/routeedit/edit/rebuild/end_hide_marks.h"
#include "tarvo/routeedit/hidden/break_mark_symbols.h"
#include "tarvo/routeedit/hidden/hide_marks.h"

#include "hostutil/commands.h"
#include "kxcomn/data/route/route_geometry_rules.h"
#include "kxcomn/data/route/route_line_blocks.h"

#include "host/base/text.h"
#include "host/db/coded_value.h"
#include "host/db/entities/block_reference.h"
#include "host/db/entities/line.h"
#include "host/db/open.h"
#include "host/editor/selection.h"
#include "host/geom/angles.h"

#include <cmath>
#include <memory>
#include <utility>

namespace {

// Works out where a double-line break mark goes, how wide it is, how it is turned and which symbol
// it takes, then inserts it. PlanDoubleBreakMark only computes, PlaceDoubleBreakMark inserts, and
// SecondBreakMarkPoint derives the partner's position from the first plan, so a plan must exist
// before either is called. Two program entries build on these steps: one takes a pair of points
// with a reference, the other a list of hide points. The route-edit engine reaches the former
// through the drawer registered at the end. Angles are held in degrees and converted to radians
// only for trigonometry and insertion.
constexpr double kBreakSamePointReach = 1.0;
constexpr double kBreakLineEndReach = 2.0;
constexpr int kBreakRoutePiece = 1;
constexpr int kSelectionOk = 5100;

// A direction that comes out as a full turn counts as 0, so that 0 and 360 do not compare as
// different angles.
double BreakDegrees(const host::Point3d& a, const host::Point3d& b)
{
    const double degrees = host::RadToDeg(host::AngleOf(a, b));
    return degrees >= 360.0 ? degrees - 360.0 : degrees;
}

// z is left out, so points at different heights are compared by their place in plan alone.
double BreakPlanDistance(const host::Point3d& a, const host::Point3d& b)
{
    return std::hypot(a.x - b.x, a.y - b.y);
}

bool BreakQmToolOn()
{
    return tarvo::Contains(tarvo::ReadOption(L"QMTOOL"), L"ON");
}

// The route piece's direction from its first to its second end, in degrees; nullopt without ends.
std::optional<double> BreakRouteDirection(host::ObjectId route)
{
    host::Point3d start, end;
    if (RuleComn_rootPoint(route, start, end, false) != 0)
        return std::nullopt;
    return BreakDegrees(start, end);
}

}  // namespace

int BreakMark_PickEntity(const host::Point3d& point, host::ObjectId& id)
{
    // Cleared before anything can fail, since several callers drop the return code and only test
    // the id for null.
    id = host::ObjectId{};
    const double at[3] = {point.x, point.y, point.z};
    host::SelectionSetName name{};
    if (ApiComn_acedSSGet(L":E", at, nullptr, nullptr, &name, 0) != kSelectionOk)
        return -1;
    const host::SelectionSet set(name);
    const host::ObjectIdList ids = set.Ids();
    if (ids.empty())
        return -2;
    // The front entity is only the default; a route piece further down the list replaces it. The
    // id can therefore belong to something that is not a route piece, and callers have to check.
    id = ids.front();
    for (const host::ObjectId candidate : ids)
        if (PipeComn_PgetPartsType(candidate) == kBreakRoutePiece) {
            id = candidate;
            break;
        }
    return 0;
}

host::Point3d BreakMarkReferencePoint(host::ObjectId route, const host::Point3d& first)
{
    host::Point3d start, end;
    if (RuleComn_rootPoint(route, start, end, false) != 0)
        return first;
    // The farther end wins, and a tie goes to start. With ends (0,0) and (100,0) and first at
    // (10,0) the distances are 10 and 90, so the reference is (100,0).
    host::Point3d reference =
        BreakPlanDistance(start, first) >= BreakPlanDistance(end, first) ? start : end;
    auto piece = host::OpenForRead<host::BlockReference>(route);
    if (!piece)
        return reference;
    // The exploded parts are temporary entities owned by this vector; they are only measured, not
    // added to the drawing, and go away on return.
    std::vector<std::unique_ptr<host::Entity>> parts;
    (void)piece->Explode(parts);
    // Starts at the reach and shrinks with each match, so only line ends strictly closer than 2
    // units count and the closest one wins.
    double nearest = kBreakLineEndReach;
    for (const std::unique_ptr<host::Entity>& part : parts) {
        const auto* line = dynamic_cast<const host::Line*>(part.get());
        if (!line || host::StartsWithCaseless(line->Layer(), L"_KX_"))
            continue;
        const double toStart = BreakPlanDistance(line->Start(), first);
        const double toEnd = BreakPlanDistance(line->End(), first);
        // A line starting 0.5 from first and ending 80 away makes its far end the reference, after
        // which only an end closer than 0.5 can replace it. A line with both ends equally far
        // matches neither branch.
        if (toStart < nearest && toStart < toEnd) {
            nearest = toStart;
            reference = line->End();
        } else if (toEnd < nearest && toEnd < toStart) {
            nearest = toEnd;
            reference = line->Start();
        }
    }
    return reference;
}

DoubleBreakMark PlanDoubleBreakMark(const std::wstring& folder, const std::wstring& symbol,
                                    const host::Point3d& first, const host::Point3d& second,
                                    host::ObjectId route,
                                    const std::optional<host::Point3d>& reference)
{
    DoubleBreakMark mark;
    const host::Point3d middle = BreakMark_MidPoint(first, second);
    mark.at = {middle.x, middle.y, 0.0};
    mark.width = BreakPlanDistance(first, second);
    // Not reduced to a full turn. For (0,0) to (0,50) the direction is 90, so the mark sits at
    // (0,25) with width 50 and rotation 180.
    mark.rotationDeg = BreakDegrees(first, second) + 90.0;
    mark.symbol = symbol;
    // The plan is already complete here for a plain mark; what follows only refines D marks on
    // route pieces.
    if (!BreakQmToolOn() || symbol != L"D" || PipeComn_PgetPartsType(route) != kBreakRoutePiece)
        return mark;
    const std::optional<double> direction = BreakRouteDirection(route);
    if (!direction)
        return mark;
    // Folded below 180 so that a piece gets the same rotation whichever end it starts from: 270
    // and 90 both give 90.
    mark.rotationDeg = *direction >= 180.0 ? *direction - 180.0 : *direction;
    const host::Point3d towards = reference ? *reference : BreakMarkReferencePoint(route, first);
    const int side = RuleComn_isSide(first, second, towards);
    // The angle from the mark's rotation to first-to-second. fmod keeps the sign of its first
    // operand, hence the added turn below: 90 - 135 gives -45, then 315.
    double turn = std::fmod(BreakDegrees(first, second) - mark.rotationDeg, 360.0);
    if (turn < 0.0)
        turn += 360.0;
    // With turn 90, side 2 gives DB and any other side DD; with turn 270, side 1 gives DA and any
    // other side DC.
    const wchar_t* variant =
        turn < 180.0 ? (side == 2 ? L"DB" : L"DD") : (side == 1 ? L"DA" : L"DC");
    // Without a drawing for the variant the symbol stays D, but the oriented rotation set above is
    // kept.
    if (HasBreakMarkSymbol(folder, variant))
        mark.symbol = variant;
    return mark;
}

std::optional<host::Point3d> SecondBreakMarkPoint(const DoubleBreakMark& mark,
                                                  const host::Point3d& first,
                                                  const host::Point3d& second,
                                                  const host::Point3d& third)
{
    // third + t·u meets at + s·v.
    const double ux = second.x - first.x, uy = second.y - first.y;
    const double vx = std::cos(host::DegToRad(mark.rotationDeg));
    const double vy = std::sin(host::DegToRad(mark.rotationDeg));
    const double cross = ux * vy - uy * vx;
    // cross nears zero as the directions become parallel. The tolerance grows with the span from
    // first to second, as cross itself does, v being of unit length.
    if (std::fabs(cross) < 1e-12 * std::max(1.0, std::hypot(ux, uy)))
        return std::nullopt;
    const double dx = mark.at.x - third.x, dy = mark.at.y - third.y;
    // Example: first (0,0), second (0,50), mark at (0,25) with rotation 180, third (80,10). u is
    // (0,50), v is (-1,0), cross 50 and t 0.3, which gives (80,25), level with the first mark.
    const double t = (dx * vy - dy * vx) / cross;
    return host::Point3d{third.x + t * ux, third.y + t * uy, 0.0};
}

bool PlaceDoubleBreakMark(const std::wstring& folder, const DoubleBreakMark& mark,
                          host::ObjectId route, double extraRotationDeg,
                          std::optional<host::Point3d> at)
{
    const double stretch = mark.symbol == L"Z" ? mark.width : 0.0;
    // at replaces only the position; symbol, width and base rotation stay those of the plan, which
    // is how one plan serves both marks of a pair.
    return PlaceBreakSymbol(folder, mark.symbol, stretch, at ? *at : mark.at,
                            host::DegToRad(mark.rotationDeg + extraRotationDeg), mark.width,
                            route) == BreakSymbolPlacing::Placed;
}

int BreakMark_DrawBetweenPoints(const host::Point3d& first, const host::Point3d& second,
                                const host::Point3d& reference, host::ObjectId route)
{
    const std::wstring folder = BreakMarkSymbolFolder();
    if (folder.empty())
        return -1;
    if (IsSingleLineRoutePiece(route) || BreakPlanDistance(first, second) < kBreakSamePointReach)
        return 0;
    const std::wstring symbol = DoubleLineBreakSymbol(route, false, L"D");
    (void)PlaceDoubleBreakMark(folder,
                               PlanDoubleBreakMark(folder, symbol, first, second, route, reference),
                               route);
    return 0;
}

void BreakMark_DrawAtHidePoints(const std::vector<host::Point3d>& points, host::ObjectId route)
{
    const bool qmTool = BreakQmToolOn();
    if (!qmTool && tarvo::GetHideMarkType() == tarvo::kNoHideMark)
        return;
    if (points.size() < 4)
        return;
    host::Point3d first = points[0];
    // At least four points are present by now, so both indexes are in range: four points read up
    // to element 2, five or more up to element 4.
    host::Point3d second = points.size() == 4 ? points[2] : points[4];
    std::optional<host::Point3d> third;
    if (points.size() == 8)
        third = points[6];
    // The route is the given one, else what lies at the first point, else at the second.
    host::ObjectId target = route;
    if (target.IsNull())
        (void)BreakMark_PickEntity(first, target);
    if (target.IsNull())
        (void)BreakMark_PickEntity(second, target);
    if (target.IsNull() || IsSingleLineRoutePiece(target))
        return;
    const std::optional<double> direction = BreakRouteDirection(target);
    if (points.size() == 4 && direction) {
        // Both angles lie within one turn, so the three ranges cover either sense of the cut.
        // Against a route at 0, cuts at 10, 170 and 350 count as running along it, while one at 90
        // goes on.
        const double difference = std::fabs(*direction - BreakDegrees(second, first));
        if (difference < 45.0 || (difference >= 135.0 && difference <= 225.0) ||
            difference >= 315.0)
            return;  // the cut runs along the route
    }
    const std::wstring symbol = DoubleLineBreakSymbol(target, true, L"D");
    // A list of 16 gets a second mark only when the setting and link kind "4" both hold. Apart
    // from that only a list of 8 has a third point.
    if (points.size() == 16 && tarvo::Settings().ormundCustomer &&
        BreakRouteLinkKind(target) == L"4")
        third = points[6];
    if (BreakPlanDistance(first, second) < kBreakSamePointReach)
        return;
    const std::wstring folder = BreakMarkSymbolFolder();
    if (folder.empty())
        return;
    // The mark faces the piece's own direction: the points are exchanged when first-to-second
    // plus a quarter turn is not it.
    if (direction && std::fabs(*direction - std::fmod(BreakDegrees(first, second) + 90.0, 360.0)) >
                         0.01)
        std::swap(first, second);
    // Planned after the exchange, because rotation and side depend on which point is first. For a
    // route at 0 and a cut from (0,0) to (0,50), 90 + 90 is 180, so the points swap; then 270 + 90
    // wraps to 0 and matches.
    const DoubleBreakMark mark =
        PlanDoubleBreakMark(folder, symbol, first, second, target, std::nullopt);
    if (!PlaceDoubleBreakMark(folder, mark, target) || !third)
        return;
    if (const auto at = SecondBreakMarkPoint(mark, first, second, *third))
        (void)PlaceDoubleBreakMark(folder, mark, target, 180.0, at);
}

namespace {

// Fits the drawing function to the engine's callback type, which returns nothing, so the status is
// dropped here.
void DrawRouteEditBreakMark(const host::Point3d& x, const host::Point3d& y,
                            const host::Point3d& z, host::ObjectId part)
{
    (void)BreakMark_DrawBetweenPoints(x, y, z, part);
}

}  // namespace

void tarvo::InstallBreakMarkDrawing()
{
    routeedit::SetBreakMarkDrawer(&DrawRouteEditBreakMark);
}
