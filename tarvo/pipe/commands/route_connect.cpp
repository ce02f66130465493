// The route connection between two heights: ordering the routes, the meeting of their lines,
// the joint points and angles, the connecting piece and its two joint elbows, and the rebuild of
// the routes at the elbows.
#include "tarvo/pipe/commands/route_connect.h"

#include "tarvo/pipe/commands/joint_elbow.h"
#include "tarvo/pipe/commands/route_connect_finish.h"
#include "tarvo/common/routines/material_table.h"
#include "tarvo/common/routines/pipe_common.h"
#include "tarvo/common/routines/pipe_root.h"
#include "tarvo/pipe/common/route_mark_piece.h"
#include "tarvo/pipe/engine/pipe_palette_reads.h"
#include "tarvo/pipe/engine/route_makers.h"

#include "tarvo/common/hide/auto_hide.h"
#include "tarvo/common/hide/hide_model.h"
#include "tarvo/common/resources.h"
#include "tarvo/common/settings_access.h"
#include "tarvo/common/change_queue_3d.h"
#include "tarvo/common/section/section_control.h"

#include "hostutil/xdata_core.h"
#include "kxcomn/data/attribute_data.h"
#include "kxcomn/data/route_block_display.h"
#include "kxcomn/data/route/link_kinds.h"
#include "kxcomn/data/route/part_groups.h"
#include "kxcomn/data/route/part_properties.h"
#include "kxcomn/data/route/route_connection_queries.h"
#include "kxcomn/data/route/route_geometry_rules.h"
#include "kxcomn/data/route/route_line_blocks.h"
#include "kxcomn/data/route/route_replacement.h"
#include "kxcomn/data/route/route_upkeep.h"
#include "kxcomn/data/settings.h"

#include "host/base/format.h"
#include "host/base/numbers.h"
#include "host/base/text.h"
#include "host/db/entity.h"
#include "host/db/open.h"
#include "host/editor/document_manager.h"
#include "host/geom/angles.h"
#include "host/ui/dialogs.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>

namespace {

constexpr wchar_t kConnectNotPossible[] = L"接続する事ができません。";
constexpr wchar_t kConnectOccupied[] = L"既に部品が接続されています、接続することができません。";
constexpr wchar_t kConnectLowFailed[] = L"低い継手の作成に失敗しました。";
constexpr wchar_t kConnectHighFailed[] = L"高い継手の作成に失敗しました。";
constexpr wchar_t kConnectRadiusTooSmall[] = L"内Ｒを%d以上に設定してください";
// Slack on a sum of distances in OnSegment, not a sideways distance. At the middle of a segment
// 1000 long, a point 7 off the line adds about 0.098 to the sum and still counts as on it.
constexpr double kConnectPointTolerance = 0.1;
// The change kinds of the 3D view: a new part, a changed one whose model is replaced.
constexpr int kConnectAdded3D = 0;
constexpr int kConnectChanged3D = 2;

void ConnectWarning(const std::wstring& text)
{
    (void)host::ShowMessageBox({}, text, tarvo::LoadText(tarvo::res::kCaption),
                               host::MessageBoxButtons::Ok, host::MessageBoxIcon::Warning);
}

// Wraps a negative angle once, so -90 comes back as 270. FoldJointBends relies on this range: the
// difference of two such directions lies between 0 and 360.
double ConnectDegrees(const host::Point3d& from, const host::Point3d& to)
{
    double degrees = host::AngleOf(from, to) * 180.0 / std::numbers::pi;
    if (degrees < 0)
        degrees += 360.0;
    return degrees;
}

double ConnectRadians(double degrees)
{
    return degrees * std::numbers::pi / 180.0;
}

// Takes off one turn at most, which is enough for its callers: they pass a rounded direction of up
// to 360, or one with 180 added. 360 becomes 0 and 540 becomes 180.
double BelowFullTurn(double degrees)
{
    return degrees >= 360.0 ? degrees - 360.0 : degrees;
}

double ConnectNumber(host::ObjectId part, const wchar_t* id)
{
    return host::WtoF(tarvo::pipe::PartAttribute(part, id));
}

// $P40 of the route, looked up in its material's route table when 0.
double OuterDiameter(host::ObjectId route)
{
    const double own = ConnectNumber(route, L"$P40");
    // The route's own value wins. Otherwise diameter starts at 0, and that comes back when the
    // table read writes nothing, since its result is not looked at.
    if (own != 0.0)
        return own;
    std::wstring drawing;
    double diameter = 0.0;
    (void)PipeComn_ReadMaterialTable(drawing, diameter, tarvo::pipe::PartAttribute(route, L"S040"),
                                     tarvo::pipe::PartAttribute(route, L"S120"), nullptr, nullptr);
    return diameter;
}

std::wstring PaletteRadiusText()
{
    const tarvo::pipe::PipePaletteReads* reads = tarvo::pipe::PaletteReads();
    CPipeView* palette = reads != nullptr ? reads->LivePalette() : nullptr;
    // reads is dereferenced only behind the palette test: a palette that is not null implies that
    // reads is not null either.
    return palette != nullptr ? reads->RadiusText(*palette) : std::wstring();
}

// Whether the palette draws heights from the project's floors (its floor-level button is
// enabled): the connecting piece then carries its floor-relative height too.
bool PaletteFloorLevels()
{
    const tarvo::pipe::PipePaletteReads* reads = tarvo::pipe::PaletteReads();
    CPipeView* palette = reads != nullptr ? reads->LivePalette() : nullptr;
    return palette != nullptr && reads->RecordValues(*palette).elevationRows;
}

struct RouteEnds {
    host::Point3d first, second;
};

// Gives the ends as copies. ConnectRoutes moves them freely in its meeting step without changing
// the drawn route, and gives up when a route yields no ends.
std::optional<RouteEnds> EndsOf(host::ObjectId route)
{
    RouteEnds ends;
    if (RuleComn_rootPoint(route, ends.first, ends.second, false) != 0)
        return std::nullopt;
    return ends;
}

// Where the line through a in direction (degrees) meets the line c-d (both extended).
std::optional<host::Point3d> LinesMeet(const host::Point3d& a, const host::Point3d& b,
                                       const host::Point3d& c, const host::Point3d& d)
{
    // Works in plan only: z is ignored and the result has z 0. Each line is given by two points,
    // whose spacing does not matter because t runs freely beyond 0 to 1. For a line from (0,0) to
    // (1000,0) and one from (500,-100) to (500,100), the denominator is 200000 and t is 0.5, so
    // they meet at (500,0).
    const double dx1 = b.x - a.x, dy1 = b.y - a.y, dx2 = d.x - c.x, dy2 = d.y - c.y;
    const double denominator = dx1 * dy2 - dy1 * dx2;
    // The denominator is the cross product of both directions and vanishes for parallel lines. The
    // callers take the empty result as "no meeting point", and the division below needs this test.
    if (std::fabs(denominator) < 1e-9)
        return std::nullopt;
    const double t = ((c.x - a.x) * dy2 - (c.y - a.y) * dx2) / denominator;
    return host::Point3d{a.x + t * dx1, a.y + t * dy1, 0.0};
}

bool OnSegment(const host::Point3d& p, const RouteEnds& ends)
{
    // A point on the segment splits its length in two, so the two distances add up to it; off the
    // segment the sum is larger.
    const double length = ends.first.DistanceTo(ends.second);
    return std::fabs(p.DistanceTo(ends.first) + p.DistanceTo(ends.second) - length) <
           kConnectPointTolerance;
}

// The end of the ends nearer to point.
host::Point3d& NearerEnd(RouteEnds& ends, const host::Point3d& point)
{
    // Returns a reference into ends, so callers can move the end through it, or compare its
    // address to tell which end it is. A tie goes to the first end.
    return ends.first.DistanceTo(point) <= ends.second.DistanceTo(point) ? ends.first
                                                                          : ends.second;
}

// Whether a part other than the route touches its end at point.
bool EndOccupied(host::ObjectId route, const host::Point3d& point)
{
    host::ObjectIdList touching;
    (void)RuleComn_getGroupRootIDs(point, route, touching, 0, kxcomn::route::kPipeRouteKind);
    // The list may hold the route itself, so finding something at the point is not enough: another
    // id must be there.
    return std::any_of(touching.begin(), touching.end(),
                       [&](host::ObjectId id) { return id != route; });
}

// The elevation angle in degrees of a joint at from, seen toward to after turning the plan by
// -turnDeg about from: the rise over the spread in y, or in x when y hardly spreads.
double ElevationAngle(const host::Point3d& from, const host::Point3d& to, double turnDeg,
                      double lowHeight, double highHeight)
{
    // Turning by -turnDeg lays the route's own direction on the x axis, so y becomes the offset
    // across the route. With turnDeg 90 and a target 300 in x and 400 in y, x is 400 and y is
    // -300; the spread is 300, and a rise of 300 gives 45 degrees.
    const double turn = ConnectRadians(-turnDeg);
    const double dx = to.x - from.x, dy = to.y - from.y;
    const double x = dx * std::cos(turn) - dy * std::sin(turn);
    const double y = dx * std::sin(turn) + dy * std::cos(turn);
    // Up to 0.5 across counts as straight on, and the distance along the route is used instead;
    // dividing the rise by so small an offset would give nearly 90 degrees. atan2 also copes with
    // a spread of 0.
    const double spread = std::fabs(y) > 0.5 ? std::fabs(y) : std::fabs(x);
    return std::atan2(highHeight - lowHeight, spread) * 180.0 / std::numbers::pi;
}

// Everything of a connection made so far, erased again when a part of it fails.
void EraseConnection(const host::ObjectIdList& parts)
{
    // Null ids are expected: ConnectRoutes lists a joint even when its maker left the id null.
    for (const host::ObjectId id : parts)
        if (!id.IsNull())
            (void)RuleComn_eraseAll(id);
}

bool IsVisible(host::ObjectId id)
{
    // An entity that cannot be opened counts as invisible, and its route then gets no joint.
    auto entity = host::OpenForRead<host::Entity>(id);
    return entity && entity->IsVisible();
}

// Sets the value of the attribute in the part's KX_ATTR, appending it when missing.
void SetConnectAttribute(host::ObjectId part, const wchar_t* id, const std::wstring& value)
{
    // Reads all rows, changes or adds one, and writes the whole list back, so the other attributes
    // survive. A part without the record starts from an empty list.
    host::StringList rows =
        hostutil::XDataStrings(part, kxcomn::kAttributeApp).value_or(host::StringList{});
    CAttributeData attributes;
    // A result other than 0 means the id was not set in a row, so a new one is added: S401 with
    // 2500.00 becomes "S401|2500.00|6|1|99|1|".
    if (attributes.SetAtAtt(&rows, std::wstring(id) + L"|", value) != 0)
        rows.push_back(host::Format(L"%s|%s|6|1|99|1|", id, value));
    (void)hostutil::WriteXDataStrings(part, kxcomn::kAttributeApp, rows);
}

// The route rebuilt to end at the joint; the rebuilt id replaces the old one. The connecting
// piece is rebuilt the same way at each joint.
void RebuildAtJoint(host::ObjectId& route, host::ObjectId joint)
{
    // When the replacement fails or makes nothing, route keeps its old id and the caller carries
    // on with the part as it was.
    host::ObjectIdList made;
    if (RuleComn_rootReplace(&PipeComn_ReplaceMaker, route, joint, made, nullptr,
                             kxcomn::route::kPipeRouteKind, false, true, true) == 0 &&
        !made.empty())
        route = made.front();
}

// Low and high follow the order of the arguments, lower route first, not the z of the points. The
// points are copies, so later changes to the ends do not reach them.
struct ConnectionGeometry {
    host::Point3d low, high, lowFar, highFar;  // P1, P2 and the other ends
};

// The pair of ends, one of each route, nearest each other (ties to the later pair).
ConnectionGeometry NearestEnds(const RouteEnds& a, const RouteEnds& b)
{
    const std::array<std::pair<const host::Point3d*, const host::Point3d*>, 4> pairs{
        {{&a.first, &b.first}, {&a.first, &b.second}, {&a.second, &b.first},
         {&a.second, &b.second}}};
    std::size_t best = 0;
    // -1 marks that no pair has been taken yet, so the first one is accepted whatever its
    // distance.
    double bestDistance = -1;
    for (std::size_t i = 0; i < pairs.size(); ++i) {
        const double distance = pairs[i].first->DistanceTo(*pairs[i].second);
        if (bestDistance < 0 || distance <= bestDistance) {
            bestDistance = distance;
            best = i;
        }
    }
    ConnectionGeometry geometry;
    geometry.low = *pairs[best].first;
    geometry.high = *pairs[best].second;
    // The far end is found by address, not by coordinates, so a route whose two ends coincide is
    // still split into a near and a far one.
    geometry.lowFar = &a.first == pairs[best].first ? a.second : a.first;
    geometry.highFar = &b.first == pairs[best].second ? b.second : b.first;
    return geometry;
}

}  // namespace

namespace tarvo::pipe {

double RouteConnectTolerance(const std::wstring& option)
{
    const std::size_t at = option.find(L",TOL=");
    // The 5 is the length of ",TOL=". The comma belongs to the key, so TOL= at the very start of
    // the text is not found: ",NOPARALLEL,TOL=0.1" gives 0.1, "TOL=0.1" gives 0.05.
    return at == std::wstring::npos ? 0.05 : host::WtoF(option.substr(at + 5));
}

JointBends FoldJointBends(double rawLow, double rawHigh)
{
    JointBends bends;
    // The low bend must be settled first because the high one may fall back on it. Raw 300 and 45
    // give 60 and 45; raw 135 and 45 give 45 and 45; raw 350 and 170 give 10 and 10, the second
    // taken from the folded first.
    bends.low = rawLow > 270 ? 360 - rawLow : rawLow > 90 ? rawHigh : rawLow;
    bends.high = rawHigh > 270 ? 360 - rawHigh : rawHigh > 90 ? bends.low : rawHigh;
    return bends;
}

double TrueJointBend(double planDeg, double planLength, double rise)
{
    const double plan = ConnectRadians(planDeg);
    // Splits the piece into its part along the route and its part across it; the rise joins the
    // latter at a right angle. For a plan bend of 45, length 1000 and rise 1000, along and across
    // are 707.1, the root is 1224.7, the ratio 1.732 and the true bend 60 degrees.
    const double along = std::cos(plan) * planLength;
    // Near a plan bend of 90 there is almost nothing along the route, and the quotient below would
    // divide by about zero.
    if (std::fabs(along) < 0.01)
        return 90.0;
    const double across = std::sin(plan) * planLength;
    return std::atan(std::sqrt(across * across + rise * rise) / along) * 180.0 / std::numbers::pi;
}

}  // namespace tarvo::pipe

double PipeComn_RoundDeg4(double angleDeg)
{
    // Rounds by way of text. The small addition lifts values that fell just short: 89.99999
    // becomes 90. It can also turn 359.99999 into 360, which is why directions go through
    // BelowFullTurn before they are used as rotations.
    return host::WtoF(host::Format(L"%.4lf", angleDeg + 0.00001));
}

namespace {

// The engine; rebuilt (may be null) gets the routes' ids afterwards in the order given.
int ConnectRoutes(int mode, int endAlignment, int overlap, int rMode,
                  const std::vector<host::Point3d>& pickPoints,
                  const host::ObjectIdList& pickOrder, const host::ObjectIdList& routes,
                  host::ObjectIdList* made, host::ObjectId* holder, host::ObjectIdList* rebuilt)
{
    // Anything but two routes ends here silently, which also covers a pick that was ended early.
    if (routes.size() != 2 || pickOrder.size() != 2)
        return -1;
    host::ObjectId routeA = routes[0], routeB = routes[1];
    double heightA = ConnectNumber(routeA, L"S401"), heightB = ConnectNumber(routeB, L"S401");
    if (heightA == heightB)
        return -1;
    // From here on A is the lower route and B the upper one. The joints, the views and the sign of
    // the rise depend on it, while the caller's order is restored only for rebuilt.
    if (heightA > heightB) {
        std::swap(routeA, routeB);
        std::swap(heightA, heightB);
    }
    // Kept because routeA gets a new id when it is rebuilt; the last step compares this one with
    // the caller's list.
    const host::ObjectId routeBeforeA = routeA;
    // The first picked route, lower or upper, gives the connection its size and diameter.
    const host::ObjectId firstPicked = pickOrder[0];
    const double radius = host::WtoF(PaletteRadiusText());
    const double diameter = OuterDiameter(firstPicked);
    const double upperDiameter = OuterDiameter(routeB);
    // The bend's radius must exceed half the outer diameter. The message names the next whole
    // number: with 114.3 the half is 57.15, so 57 is refused and 58 is asked for.
    if (radius <= diameter / 2) {
        ConnectWarning(host::Format(kConnectRadiusTooSmall, static_cast<int>(diameter / 2 + 1)));
        return -1;
    }
    const std::wstring reference = tarvo::pipe::PartAttribute(routeB, L"$TCB");
    const bool heightReferenced = reference == L"TOP" || reference == L"BOP";
    // Shifts the upper height so that the top or bottom of the connection's diameter lines up with
    // that of the upper route. With an upper diameter of 100 and a connection diameter of 60, TOP
    // adds 20: the upper top lies 50 above its centre, and 20 plus 30 reaches it. BOP takes off
    // 20.
    if (reference == L"TOP")
        heightB += upperDiameter / 2 - diameter / 2;
    else if (reference == L"BOP")
        heightB += -upperDiameter / 2 + diameter / 2;

    const std::wstring size = tarvo::pipe::PartAttribute(firstPicked, L"S120");
    auto endsA = EndsOf(routeA);
    auto endsB = EndsOf(routeB);
    if (!endsA || !endsB)
        return -1;
    const double nearest = std::min({endsA->first.DistanceTo(endsB->first),
                                     endsA->first.DistanceTo(endsB->second),
                                     endsA->second.DistanceTo(endsB->first),
                                     endsA->second.DistanceTo(endsB->second)});
    // Ends less than three sizes apart count as close, so below 300 for size 100. This switches R
    // mode off, lifts the refusal of routes in one line below, and later changes how the joints
    // are drawn.
    const bool close = nearest < 3 * host::WtoF(size);
    if (close)
        rMode = 0;

    // The meeting step: the other route's line brought to meet the first picked one's end.
    if (rMode == 0 || overlap != 0 || endAlignment != 0) {
        const bool firstIsA = firstPicked == routeA;
        // References into endsA and endsB: what is written to other below is what NearestEnds sees
        // afterwards.
        RouteEnds& picked = firstIsA ? *endsA : *endsB;
        RouteEnds& other = firstIsA ? *endsB : *endsA;
        const host::ObjectId otherRoute = firstIsA ? routeB : routeA;
        const double toFirst = ConnectDegrees(picked.first, other.first) + 0.001;
        const double toSecond = ConnectDegrees(picked.first, other.second) + 0.001;
        // Both ends of the other route seen in the same direction means that it lies in line with
        // the picked route's first end, to one side of it. The 0.001 added to both angles cancels
        // out here.
        if (std::fabs(toFirst - toSecond) < 0.1 && !close) {
            ConnectWarning(kConnectNotPossible);
            return -1;
        }
        const host::Point3d pickAt = pickPoints.empty() ? picked.first : pickPoints[0];
        const host::Point3d from = NearerEnd(picked, pickAt);
        // The line square to the picked route through its chosen end. The 1000 only fixes a second
        // point, as LinesMeet extends the line anyway.
        const double across = ConnectRadians(ConnectDegrees(picked.first, picked.second) + 90.0);
        const host::Point3d toward{from.x + 1000 * std::cos(across),
                                   from.y + 1000 * std::sin(across), 0.0};
        // No meeting point here means that the square line is parallel to the other route, so the
        // routes stand at right angles; the branch below then crosses the routes themselves.
        if (const auto meet = LinesMeet(from, toward, other.first, other.second)) {
            host::Point3d& near = NearerEnd(other, *meet);
            host::Point3d& far = &near == &other.first ? other.second : other.first;
            // Must be asked before near is moved, while it still names the drawn end. Only mode 0
            // refuses an occupied end.
            if (mode == 0 && EndOccupied(otherRoute, near)) {
                ConnectWarning(kConnectOccupied);
                return -1;
            }
            // The direction is taken before near moves. Pushing far out by 10000 makes it an
            // unlikely choice for NearestEnds and keeps the route's line; only the local copy is
            // stretched.
            const double out = ConnectRadians(ConnectDegrees(near, far));
            far = {far.x + 10000 * std::cos(out), far.y + 10000 * std::sin(out), 0.0};
            near = *meet;
        } else if (const auto cross =
                       LinesMeet(endsA->first, endsA->second, endsB->first, endsB->second)) {
            host::ObjectId moved;
            host::Point3d* end = nullptr;
            // A route that contains the crossing has its nearer end moved there. If neither
            // contains it, only rMode 0 goes on, extending the route whose end is closer: with A
            // 200 away and B 500, A is extended, and a tie also takes A. Otherwise end stays null
            // and nothing moves.
            if (OnSegment(*cross, *endsA)) {
                end = &NearerEnd(*endsA, *cross);
                moved = routeA;
            } else if (OnSegment(*cross, *endsB)) {
                end = &NearerEnd(*endsB, *cross);
                moved = routeB;
            } else if (rMode == 0) {
                host::Point3d& a = NearerEnd(*endsA, *cross);
                host::Point3d& b = NearerEnd(*endsB, *cross);
                const bool takeA = a.DistanceTo(*cross) <= b.DistanceTo(*cross);
                end = takeA ? &a : &b;
                moved = takeA ? routeA : routeB;
            }
            if (end != nullptr) {
                if (mode == 0 && EndOccupied(moved, *end)) {
                    ConnectWarning(kConnectOccupied);
                    return -1;
                }
                *end = *cross;
            }
        }
    }

    // Needs the moved ends, so it follows the meeting step. The test below then covers the end
    // that was not moved, and the moved one at its new place.
    const ConnectionGeometry at = NearestEnds(*endsA, *endsB);
    if (mode == 0 && (EndOccupied(routeA, at.low) || EndOccupied(routeB, at.high))) {
        ConnectWarning(kConnectOccupied);
        return -1;
    }

    // The connection itself: the piece and both joints, made before anything else changes.
    host::ObjectIdList madeParts;
    host::ObjectId piece = holder != nullptr ? *holder : host::ObjectId();
    // Decides who owns the piece. One handed in through holder is not listed in madeParts, so a
    // failed joint does not erase it, and its heights are left as they are.
    const bool ownPiece = piece.IsNull();
    if (ownPiece) {
        const std::wstring lowHeight = host::Format(L"%.2lf", heightA);
        if (PipeComn_MakeRouteMarkPiece(firstPicked, {at.low, at.high}, &piece, size.c_str(),
                                        lowHeight.c_str()) != 0 ||
            piece.IsNull()) {
            ConnectWarning(kConnectNotPossible);
            return -1;
        }
        madeParts.push_back(piece);
    }
    const int doubleLine = CPipeRoot().IsRootSD(routeA);

    // t1 and t2 look along the piece from either end; u and v run along each route towards its
    // joint. Equal directions mean the piece continues the route. With the lower route running to
    // (1000,0) along x and the upper one starting at (1000,500) along x, t1 is 90, u 0, t2 270 and
    // v 180, so both bends are 90.
    const double t1 = PipeComn_RoundDeg4(ConnectDegrees(at.low, at.high));
    double u = PipeComn_RoundDeg4(ConnectDegrees(at.lowFar, at.low));
    const double v = PipeComn_RoundDeg4(ConnectDegrees(at.highFar, at.high));
    const double t2 = PipeComn_RoundDeg4(ConnectDegrees(at.high, at.low));
    tarvo::pipe::JointBends bends = tarvo::pipe::FoldJointBends(std::fabs(t1 - u),
                                                                std::fabs(t2 - v));

    int lowView = RuleComn_isSide(at.low, at.high, at.lowFar) == 1 ? 7 : 11;
    int highView = 12;
    double highRotation = v + 180.0;
    // The segment test excludes the case where the piece runs straight on into the upper route;
    // the side found for points in one line must not change the view or the rotation.
    if (RuleComn_isSide(at.low, at.high, at.highFar) == 1 &&
        !OnSegment(at.high, RouteEnds{at.low, at.highFar})) {
        highView = 8;
        highRotation = v;
    }
    const double planLength = at.low.DistanceTo(at.high);
    const double rise = heightB - heightA;
    // A length of 0 must be kept out, as the slope divides by it. The piece was made at the lower
    // height and now gets the middle one: heights 2000 and 2600 over 1000 give S401 2300.00 and
    // S402 0.6.
    if (ownPiece && planLength > 0) {
        SetConnectAttribute(piece, L"S401", host::Format(L"%.2lf", heightA + rise / 2));
        SetConnectAttribute(piece, L"S402", host::Format(L"%.15g", rise / planLength));
        if (PaletteFloorLevels())
            SetConnectAttribute(piece, L"SELV",
                                host::Format(L"%.2lf", heightA + rise / 2 +
                                                           ConnectNumber(routeA, L"SELD")));
    }
    const double lowElevation = ElevationAngle(at.low, at.high, u, heightA, heightB);
    const double highElevation = ElevationAngle(at.high, at.low, v, heightA, heightB);

    const double tolerance = tarvo::pipe::RouteConnectTolerance(tarvo::ReadOption(L"RCONNECT"));
    // Has to follow the folding: a raw difference of 359.97 folds to 0.03, which is below the
    // default 0.05 and becomes 0.
    if (std::fabs(bends.low) < tolerance)
        bends.low = 0;
    if (std::fabs(bends.high) < tolerance)
        bends.high = 0;
    // No bend in plan leaves only the one in height, so the elevation angle takes the place of the
    // plan bend. Views 5 and 6 record this, and bendOf below relies on them to tell which kind of
    // angle it has.
    if (bends.low == 0) {
        lowView = 5;
        bends.low = lowElevation;
    }
    if (bends.high == 0) {
        highView = 6;
        bends.high = highElevation;
    }
    u = BelowFullTurn(u);
    highRotation = BelowFullTurn(highRotation);

    // Gives the plan and the true bend of a joint. For views 5 and 6 the angle is already the true
    // one and the plan bend is 0; otherwise the rise is worked into the plan bend.
    const auto bendOf = [&](int view, double bend, double& planBend, double& trueBend) {
        if (view == 5 || view == 6) {
            planBend = 0;
            trueBend = bend;
        } else {
            planBend = bend;
            trueBend = tarvo::pipe::TrueJointBend(bend, planLength, rise);
        }
    };
    double lowPlan = 0, lowTrue = 0, highPlan = 0, highTrue = 0;
    bendOf(lowView, bends.low, lowPlan, lowTrue);
    bendOf(highView, bends.high, highPlan, highTrue);

    int lowDrawn = lowView, highDrawn = highView;
    double highTurn = 0;
    // Only when both joints bend in plan and the ends are close are they drawn with views 5 and 6;
    // lowView and highView still go to the maker. View 8 carries a rotation half a turn from view
    // 12's, so it is turned round here and the 180 is passed on.
    if (lowView > 6 && highView > 6 && close) {
        lowDrawn = 5;
        highDrawn = 6;
        if (highView == 8) {
            highRotation = BelowFullTurn(highRotation + 180.0);
            highTurn = 180;
        }
    }

    host::ObjectId lowJoint, highJoint;
    // An invisible route gets no joint and its id stays null, which is no failure; the steps below
    // test for it. A failed joint is listed as well, in case its maker already set the id.
    if (IsVisible(routeA) &&
        PipeComn_MakeJointElbow(routeA, lowJoint, at.low, lowView, lowDrawn, 0, radius, diameter,
                                diameter, u, lowPlan, lowTrue, lowElevation, doubleLine, rMode,
                                firstPicked, nullptr) != 0) {
        madeParts.push_back(lowJoint);
        EraseConnection(madeParts);
        ConnectWarning(kConnectLowFailed);
        return -1;
    }
    madeParts.push_back(lowJoint);
    // A failure here also takes the low joint and an own piece away; the routes have not been
    // rebuilt yet. The elevation is negated because this joint looks down the piece.
    if (IsVisible(routeB) &&
        PipeComn_MakeJointElbow(routeA, highJoint, at.high, highView, highDrawn, highTurn, radius,
                                diameter, diameter, highRotation, highPlan, highTrue,
                                -highElevation, doubleLine, rMode, firstPicked, &routeB) != 0) {
        madeParts.push_back(highJoint);
        EraseConnection(madeParts);
        ConnectWarning(kConnectHighFailed);
        return -1;
    }
    madeParts.push_back(highJoint);
    // The joint follows the height corrected for TOP or BOP, not the upper route's own S401.
    if (heightReferenced && !highJoint.IsNull()) {
        SetConnectAttribute(highJoint, L"S401", host::Format(L"%.2lf", heightB));
    }

    // One route group of the piece and both routes' groups; the routes and the piece rebuilt to
    // end at the joints, which join the group.
    host::ObjectIdList groups;
    for (const host::ObjectId route : {routeA, routeB}) {
        const host::ObjectId group = RuleComn_getGroupID(route, kxcomn::route::kPipeRouteKind);
        if (!group.IsNull())
            groups.push_back(group);
    }
    host::ObjectIdList members{piece, routeA, routeB};
    (void)RootComn_MakeGroup(members, groups);
    // The 3D view takes the whole connection in one refresh when updates resume; the rebuilt
    // parts are not cut one by one, the hidden lines of the connection follow at the end.
    KxceComn_Suspend3D(1, false);
    // The switch is remembered and put back after the rebuilds. No return may come between, nor
    // before the 3D updates are resumed further down.
    const bool hideSwitch = tarvo::IsHideSwitchOn();
    tarvo::SetHideSwitch(false);
    if (!lowJoint.IsNull()) {
        RebuildAtJoint(routeA, lowJoint);
        KxceComn_Draw3D(routeA, kConnectChanged3D, 0);
        // The piece is rebuilt once for each joint, and the second time starts from the id that
        // the first one returned.
        RebuildAtJoint(piece, lowJoint);
    }
    if (!highJoint.IsNull()) {
        RebuildAtJoint(routeB, highJoint);
        KxceComn_Draw3D(routeB, kConnectChanged3D, 0);
        RebuildAtJoint(piece, highJoint);
    }
    tarvo::SetHideSwitch(hideSwitch);
    host::ObjectIdList joints;
    for (const host::ObjectId joint : {lowJoint, highJoint})
        if (!joint.IsNull())
            joints.push_back(joint);
    // Asked anew from the piece, whose id may have changed in the rebuilds, so that the joints
    // enter the group it is in now.
    const host::ObjectId group = RuleComn_getGroupID(piece, kxcomn::route::kPipeRouteKind);
    host::ObjectIdList joinGroups;
    if (!group.IsNull())
        joinGroups.push_back(group);
    joints.push_back(piece);
    (void)RootComn_MakeGroup(joints, joinGroups);
    std::wstring layer, linetype;
    int lineWeight = 0, colour = 0;
    if (RootComn_GetRootLineInfo(routeA, nullptr, layer, linetype, lineWeight, colour) == 0) {
        KxComn_ExChangeProperties(piece, layer.c_str(), linetype.c_str(), lineWeight, colour, 0,
                                  0);
        // A joint drawn double-line is drawn solid in the route line weight, like every
        // double-line part; a single-line joint follows the lower route.
        for (const host::ObjectId joint : {lowJoint, highJoint}) {
            if (joint.IsNull())
                continue;
            if (CPipeRoot().IsRootSD(joint) == 1)
                KxComn_ExChangeProperties(joint, layer.c_str(), L"CONTINUOUS",
                                          static_cast<int>(gblComn_lineWeight), colour, 0, 0);
            else
                KxComn_ExChangeProperties(joint, layer.c_str(), linetype.c_str(), lineWeight,
                                          colour, 0, 0);
        }
    }
    // Done only after the rebuilds and the line properties, so the 3D view gets the final ids and
    // not those of pieces replaced on the way.
    for (const host::ObjectId part : {piece, lowJoint, highJoint})
        if (!part.IsNull())
            KxceComn_Draw3D(part, kConnectAdded3D, 0);
    KxceComn_Suspend3D(0, false);
    tarvo::pipe::HideConnectionLines(lowJoint, piece, highJoint, close);
    if (mode != 1) {
        // The run is listed from the lower to the upper route. The ids of the routes and the piece
        // are read back, because made, holder and rebuilt report them below.
        tarvo::pipe::ConnectedRun run{routeA, lowJoint, piece, highJoint, routeB};
        tarvo::pipe::MatchConnectedSize(size, run);
        routeA = run.lowRoute;
        routeB = run.highRoute;
        piece = run.piece;
        // Holds when exactly one joint exists, that is, when one of the two routes was invisible.
        if (close && lowJoint.IsNull() != highJoint.IsNull())
            (void)KxceComn_AutoHideEntity(lowJoint.IsNull() ? highJoint : lowJoint);
    }
    if (made != nullptr) {
        made->push_back(piece);
        for (const host::ObjectId joint : {lowJoint, highJoint})
            if (!joint.IsNull())
                made->push_back(joint);
    }
    // The piece has been rebuilt since, so the caller's old id is replaced.
    if (holder != nullptr)
        *holder = piece;
    if (rebuilt != nullptr)
        *rebuilt = routes[0] == routeBeforeA ? host::ObjectIdList{routeA, routeB}
                                             : host::ObjectIdList{routeB, routeA};
    return 0;
}

}  // namespace

int PipeComn_RouteConnect(int mode, int endAlignment, int overlap, int rMode,
                          const std::vector<host::Point3d>& pickPoints,
                          const host::ObjectIdList& pickOrder, const host::ObjectIdList& routes,
                          host::ObjectIdList* made, host::ObjectId* holder)
{
    // The new route ids are not handed out here, so the ids the caller passed in may be outdated
    // after a success.
    return ConnectRoutes(mode, endAlignment, overlap, rMode, pickPoints, pickOrder, routes, made,
                         holder, nullptr);
}

int PipeComn_RouteConnectWhileDrawing(int mode, int rMode, host::ObjectId& first,
                                      host::ObjectId& second, host::ObjectIdList* made)
{
    if (CSecCtrl::GetDocumentRole(host::DocumentManager::Get().Current()) ==
        CSecCtrl::kSectionDrawingRole)
        return -1;
    // The same list serves as pick order, so first gives the size and diameter. It is a copy, and
    // first and second change only after a success.
    const host::ObjectIdList routes{first, second};
    host::ObjectIdList rebuilt;
    const int result =
        ConnectRoutes(mode, 0, 0, rMode, {}, routes, routes, made, nullptr, &rebuilt);
    if (result == 0 && rebuilt.size() == 2) {
        first = rebuilt[0];
        second = rebuilt[1];
    }
    return result;
}
