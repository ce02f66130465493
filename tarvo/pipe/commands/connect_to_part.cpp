// The automatic bends to a second part: the refusals, the port directions and sizes at both
// ends, one or two bends, the reducer vertex and the hand-over to the running drag.
#include "tarvo/pipe/commands/connect_to_part.h"

#include "tarvo/common/settings_access.h"
#include "tarvo/duct/core/dialog_controls.h"
#include "tarvo/pipe/commands/auto_route_ends.h"
#include "tarvo/pipe/commands/outline_port_direction.h"
#include "tarvo/pipe/commands/two_part_geometry.h"
#include "tarvo/common/routines/pipe_common.h"
#include "tarvo/pipe/engine/fittings/part_drawings.h"
#include "tarvo/pipe/engine/part_kinds.h"
#include "tarvo/pipe/palette/pipe_view.h"
#include "tarvo/pipe/palette/pipe_view_ids.h"
#include "tarvo/common/section/section_control.h"

#include "hostutil/drag/drag.h"
#include "hostutil/xdata_core.h"
#include "kxcomn/data/attribute_data.h"
#include "kxcomn/data/layer_names.h"
#include "kxcomn/data/route/connect_points.h"
#include "kxcomn/data/route/part_properties.h"
#include "kxcomn/data/route/route_connection_queries.h"
#include "kxcomn/data/route/route_line_blocks.h"

#include "host/base/format.h"
#include "host/base/numbers.h"
#include "host/base/paths.h"
#include "host/base/text.h"
#include "host/db/entities/block_reference.h"
#include "host/db/entities/line.h"
#include "host/db/open.h"
#include "host/editor/document_manager.h"
#include "host/geom/angles.h"
#include "host/ui/key_state.h"

#include <cmath>
#include <filesystem>
#include <numbers>
#include <optional>
#include <vector>

namespace {

namespace ids = tarvo::pipe::pipe_view;
namespace ctl = tarvo::duct::controls;

// Part kinds as PipeComn_GetPartKind reports them. AutoReadEnds branches on these numbers, and
// AutoKindsAccepted lets only equipment, piece and symbol through.
constexpr int kAutoEquipment = 0;
constexpr int kAutoPiece = 1;
constexpr int kAutoElbow = 2;
constexpr int kAutoTee = 3;
constexpr int kAutoSymbol = 8;
// A plan distance in AutoSame and AutoOnSegment, but AutoEndOnPiece also uses it as a tolerance in
// degrees.
constexpr double kAutoPointTolerance = 0.1;
// Probes of this length are passed to AutoMeet as extended lines, so the length only fixes a
// direction and does not limit the reach.
constexpr double kAutoProbeLength = 1000.0;
constexpr double kAutoPickRuleDeg = 11.25;
constexpr double kAutoAxisDeg = 0.2;
constexpr double kAutoTail = 300.0;

double AutoRad(double degrees)
{
    return degrees * std::numbers::pi / 180.0;
}

// The plan direction in degrees, reduced below 360 once.
double AutoDeg(double radians)
{
    double degrees = radians * 180.0 / std::numbers::pi;
    if (degrees < 0)
        degrees += 360.0;
    // Also catches a tiny negative angle, which the addition above can round to exactly 360. An
    // input more than one turn out of range stays out of range: 800 degrees gives 440.
    if (degrees >= 360.0)
        degrees -= 360.0;
    return degrees;
}

double AutoDirection(const host::Point3d& from, const host::Point3d& to)
{
    // Plan only, heights are ignored. Two equal points give 0, so callers that need a real
    // direction test AutoSame first.
    return std::atan2(to.y - from.y, to.x - from.x);
}

bool AutoWithinAxis(double radians, double limitDeg)
{
    return std::fmod(AutoDeg(radians) + 90.0, 90.0) < limitDeg;
}

bool AutoSame(const host::Point3d& a, const host::Point3d& b)
{
    return std::hypot(a.x - b.x, a.y - b.y) <= kAutoPointTolerance;
}

host::Point3d AutoAlong(const host::Point3d& from, double radians, double length)
{
    return {from.x + length * std::cos(radians), from.y + length * std::sin(radians), from.z};
}

// Where a0-a1 meets b0-b1 in plan; each segment reaches beyond its ends only when extended.
std::optional<host::Point3d> AutoMeet(const host::Point3d& a0, const host::Point3d& a1,
                                      bool extendA, const host::Point3d& b0,
                                      const host::Point3d& b1, bool extendB)
{
    // Solves a0 + t*(a1-a0) = b0 + u*(b1-b0); t and u between 0 and 1 lie within their segments.
    // For (0,0)-(10,0) and (5,-5)-(5,5) the denominator is 100, t and u are both 0.5 and the
    // result is (5,0). The height is taken from a0, so callers must set their own where it
    // matters.
    const double dx1 = a1.x - a0.x, dy1 = a1.y - a0.y, dx2 = b1.x - b0.x, dy2 = b1.y - b0.y;
    const double denominator = dx1 * dy2 - dy1 * dx2;
    // Parallel lines and a segment of zero length both end here, even when the lines lie on top of
    // each other. AutoBends relies on this to tell a one-bend route from a two-bend one.
    if (std::fabs(denominator) < 1e-9)
        return std::nullopt;
    const double t = ((b0.x - a0.x) * dy2 - (b0.y - a0.y) * dx2) / denominator;
    const double u = ((b0.x - a0.x) * dy1 - (b0.y - a0.y) * dx1) / denominator;
    constexpr double kEdge = 1e-9;
    if ((!extendA && (t < -kEdge || t > 1 + kEdge)) || (!extendB && (u < -kEdge || u > 1 + kEdge)))
        return std::nullopt;
    return host::Point3d{a0.x + t * dx1, a0.y + t * dy1, a0.z};
}

bool AutoOnSegment(const host::Point3d& p, const host::Point3d& a, const host::Point3d& b)
{
    // Compares the way through p with the direct way, so the tolerance limits the detour and not
    // the sideways distance. Beside the middle of a 1000 long segment, a point 5 off makes a
    // detour of only 0.05 and still counts as on it.
    return std::fabs(std::hypot(p.x - a.x, p.y - a.y) + std::hypot(p.x - b.x, p.y - b.y) -
                     std::hypot(a.x - b.x, a.y - b.y)) < kAutoPointTolerance;
}

// FGTP or CTYP, with "-" counting as empty.
std::wstring AutoFlangeValue(host::ObjectId part, const wchar_t* name)
{
    const std::wstring value = tarvo::pipe::PartAttribute(part, name);
    return value == L"-" ? std::wstring() : value;
}

double AutoRotation(host::ObjectId part)
{
    const auto reference = host::OpenForRead<host::BlockReference>(part);
    return reference ? reference->RotationRad() : 0.0;
}

host::Point3d AutoOrigin(host::ObjectId part)
{
    host::Point3d origin;
    (void)RootComn_GetOriginPoint(part, origin);
    return origin;
}

struct AutoPort {
    host::Point3d point;
    int number = 1;
};

AutoPort AutoNearPort(host::ObjectId part, const host::Point3d& near)
{
    AutoPort port;
    host::ObjectId id = part;
    host::Point3d at = near;
    // Preset to the pick, so a lookup that sets nothing leaves the picked point and port number 1.
    port.point = near;
    (void)KxComn_GetNearConnectPoint(id, at, port.point, &port.number);
    return port;
}

// The number of parts joined to the route piece at any of its ends, or at one point.
std::size_t AutoJoinedCount(host::ObjectId piece)
{
    host::ObjectIdList joined;
    (void)RuleComn_getGroupRootIDs(piece, joined, 0, 0);
    return joined.size();
}

std::size_t AutoJoinedAt(host::ObjectId piece, const host::Point3d& at)
{
    host::ObjectIdList joined;
    (void)RuleComn_getGroupRootIDs(at, piece, joined, 0, 0);
    return joined.size();
}

// The free connection point RuleComn_isRootParts gives; none when every point is joined.
std::optional<host::Point3d> AutoFreePort(host::ObjectId part)
{
    host::Point3d free;
    if (RuleComn_isRootParts(part, 0, &free, nullptr, 0, nullptr, nullptr, nullptr) <= 0)
        return std::nullopt;
    return free;
}

std::wstring AutoField(const std::wstring& text, std::size_t index, const wchar_t* separator)
{
    const host::StringList fields = host::Split(text, separator);
    // A missing field reads as empty, the same as a field that is present but blank.
    return index < fields.size() ? fields[index] : std::wstring();
}

std::wstring AutoLinkView(host::ObjectId part)
{
    const auto link = hostutil::XDataStrings(part, kxcomn::kLinkApp);
    return link && !link->empty() ? AutoField(link->front(), 5, L"|") : std::wstring();
}

bool AutoTabHeld()
{
    // The high bit means the key is down; the low bit is a toggle state and must be masked off.
    return (host::KeyState(host::kVirtualKeyTab) & 0x8000) != 0;
}

std::wstring AutoSizeSpec(const std::wstring& a, const std::wstring& b)
{
    // The first size stands on both sides of the second: 100 and 50 give "100x50x100", the form
    // CPipeView_IsYBranchCase splits again.
    return host::Format(L"%sx%sx%s", a.c_str(), b.c_str(), a.c_str());
}

// Which pairs of parts may be joined: pieces without flange values only with "2R+2R" ON, and only
// equipment, route pieces and route symbols where any flange value is set or any part is not
// equipment.
bool AutoKindsAccepted(int first, int second, host::ObjectId a, host::ObjectId b)
{
    // True only when all four values are empty; one value on either part is enough to open the
    // wider rule below. Equipment with a route piece is therefore refused without any flange value
    // and accepted with one.
    const bool noFlanges = AutoFlangeValue(a, L"FGTP").empty() &&
                           AutoFlangeValue(a, L"CTYP").empty() &&
                           AutoFlangeValue(b, L"FGTP").empty() &&
                           AutoFlangeValue(b, L"CTYP").empty();
    const bool bothEquipment = first == kAutoEquipment && second == kAutoEquipment;
    if (noFlanges && !bothEquipment &&
        !(tarvo::BeginsWith(tarvo::ReadOption(L"2R+2R"), L"ON") && first == kAutoPiece &&
          second == kAutoPiece))
        return false;
    const auto joinable = [](int kind) {
        return kind == kAutoEquipment || kind == kAutoPiece || kind == kAutoSymbol;
    };
    return (noFlanges && bothEquipment) || (joinable(first) && joinable(second));
}

// What the connection works out before the bends.
struct AutoEnds {
    // Kinds of the first and second part. x can change after the kind check: AutoEndPortRecord
    // turns it into equipment for some flanged parts, and the later rules go by the new value.
    int w = 0, x = 0;
    host::Point3d v;  // the drag line's start
    double thetaL = 0;
    // The plan points at which the route leaves the first part and reaches the second.
    host::Point3d m, o;
    // Port number at the second part; it selects the SPP record that AutoEndPortRecord reads.
    int k = 1;
    // Directions out of m and out of o, in radians and not reduced to one turn. baseAlpha keeps
    // alpha as it was before the axis rules, for the temporary line.
    double alpha = 0, beta = 0, baseAlpha = 0;
    wchar_t startCode = L'D', endCode = L'D';
    // Sizes as text. AutoReadEnds may copy one over the other, and AutoBends adds a reducer
    // whenever they still differ.
    std::wstring size1, size2;
    double startHeight = 0, endHeight = 0;
    bool noFreePort = false;
    host::Point3d pieceStart, pieceEnd;  // the first part's ends when it is a route piece
};

// A route piece as the second part: where the route meets it and the direction it leaves in.
void AutoEndOnPiece(AutoEnds& ends, host::ObjectId second, const host::Point3d& secondPoint)
{
    host::Point3d p, q;
    (void)RuleComn_rootPoint(second, p, q, false);
    // Two pieces drawn in opposite directions are brought to the same sense, so that beta does not
    // depend on which way the second was drawn. With directions 0 and 180 the difference is 180
    // and the ends are swapped.
    if (ends.w == kAutoPiece) {
        const double a = AutoDirection(ends.pieceStart, ends.pieceEnd);
        const double b = AutoDirection(p, q);
        if (std::fabs(std::fabs(AutoDeg(a) - AutoDeg(b)) - 180.0) < kAutoPointTolerance)
            std::swap(p, q);
    }
    host::Point3d f = ends.o;
    const bool pNearer = std::hypot(p.x - f.x, p.y - f.y) <= std::hypot(q.x - f.x, q.y - f.y);
    host::Point3d e = pNearer ? p : q;
    host::Point3d g = pNearer ? q : p;
    const std::size_t atE = AutoJoinedAt(second, e), atG = AutoJoinedAt(second, g);
    const bool freeEnd = atE == 0 || atG == 0;
    // From here f is the free end, the nearer one if both are free, and g the opposite end. With
    // both ends joined, f keeps the port point and freeEnd keeps it from being used.
    if (atE > 0 && atG == 0) {
        f = g;
        g = e;
    } else if (atE == 0) {
        f = e;
    }
    // The default is a branch: the route ends at the pick and meets the piece at a right angle.
    // The cases below move the end or turn the direction.
    ends.o = secondPoint;
    ends.beta = AutoDirection(p, q) + std::numbers::pi / 2;
    const host::Point3d probeEnd = AutoAlong(ends.m, ends.alpha, kAutoProbeLength);
    if (const auto hit = AutoMeet(ends.m, probeEnd, true, p, q, false)) {
        double off = std::fabs(AutoDeg(AutoDirection(ends.m, secondPoint)) -
                               AutoDeg(AutoDirection(ends.m, *hit)));
        // The angles are compared round the circle: 359 and 2 degrees differ by 357, which becomes
        // 3.
        if (off > 180.0)
            off = 360.0 - off;
        // A pick far off the probe's direction ends the route at the pick.
        if (off <= kAutoPickRuleDeg)
            ends.o = *hit;
    } else if (freeEnd) {
        // The probe misses the piece but meets its extension. The route then joins the free end in
        // line with the piece, so beta loses the quarter turn set above.
        if (const auto meet = AutoMeet(ends.m, probeEnd, true, p, q, true);
            meet && !AutoOnSegment(g, *meet, f)) {
            ends.o = f;
            ends.beta = AutoDirection(p, q);
        }
    }
    // Rounds to a ten-thousandth of a degree, so 89.99996 becomes 90 and the direction is free of
    // small noise when AutoBends tests for parallel lines.
    ends.beta = AutoRad(std::round(AutoDeg(ends.beta) * 10000.0) / 10000.0);
}

// The size, the height and the code of the second part's port from its port record.
void AutoEndPortRecord(AutoEnds& ends, host::ObjectId second, const CPipeView& palette)
{
    // A fallback only; a port record with at least seven fields replaces it with its own size.
    ends.size2 = AutoField(tarvo::pipe::PartAttribute(second, L"SSP1"), 0, L"x");
    const std::wstring record = CPipeView_GetPortRecord(second, host::Format(L"SPP%d", ends.k));
    const bool flanged = !AutoFlangeValue(second, L"FGTP").empty();
    if (record.empty() || record == L"-") {
        const std::wstring view = AutoLinkView(second);
        // Without a record, a flanged part seen in view 03 or 04 is treated as equipment with an E
        // port, three sizes above or below its height. Size 100 gives +300 for 03 and -300 for 04.
        if ((view == L"03" || view == L"04") && flanged) {
            ends.endCode = L'E';
            ends.endHeight += (view == L"03" ? 3.0 : -3.0) * host::WtoF(ends.size2);
            ends.x = kAutoEquipment;
        }
        return;
    }
    const host::StringList fields = host::Split(record, L",");
    // A short record is ignored as a whole: the size from SSP1, the height and code D all stay.
    if (fields.size() < 7)
        return;
    ends.size2 = fields[4];
    const double offset = host::WtoF(fields[5]);
    ends.endHeight += offset;
    ends.endCode = fields[6].empty() ? L'\0' : fields[6][0];
    if (ends.endCode != L'E')
        return;
    // The extra three sizes follow the sign of the offset: offset -150 at size 100 lowers the end
    // by 450 in total. With no flange value and no offset, the end takes the palette's height, so
    // the route stays level.
    if (flanged || !AutoFlangeValue(second, L"CTYP").empty())
        ends.endHeight += (offset < 0 ? -3.0 : 3.0) * host::WtoF(ends.size2);
    else if (offset == 0)
        ends.endHeight = host::WtoF(palette.m_strHeight);
}

// The axis rule of one end: the ends nearly in line across the axis.
bool AutoNearlyInLine(const AutoEnds& ends)
{
    // Measures the smaller of the two plan offsets against 2.5 start sizes. At size 100 the limit
    // is 250: ends 3000 by 200 apart are nearly in line, 3000 by 300 are not.
    const double across = 2.5 * host::WtoF(ends.size1);
    const double k = std::fabs(ends.m.y - ends.o.y), j = std::fabs(ends.m.x - ends.o.x);
    return (k < j && k < across) || (k >= j && j < across);
}

// The ends, their directions, sizes and heights; 0, or the refusal.
int AutoReadEnds(CPipeView& palette, host::ObjectId first, host::ObjectId second,
                 const host::Point3d& firstPoint, const host::Point3d& secondPoint,
                 const host::Line& band, int finish, AutoEnds& ends)
{
    // The steps below depend on their order. The start point and direction come first because
    // AutoEndOnPiece probes along them, the port number must be known before the end size is read,
    // and the axis rules need the end code that comes with that size.
    ends.v = band.Start();
    ends.thetaL = AutoDirection(band.Start(), band.End());
    const double phiL = std::fmod(AutoDeg(ends.thetaL), 90.0);
    ends.w = PipeComn_GetPartKind(first);
    ends.x = PipeComn_GetPartKind(second);
    if (!AutoKindsAccepted(ends.w, ends.x, first, second))
        return kConnectToPartRefused;
    // Holding Tab makes a route piece count as joined on both sides in the two size rules below.
    const bool tab = AutoTabHeld();
    const host::Point3d u = AutoOrigin(first), v = AutoOrigin(second);
    ends.m = AutoNearPort(first, firstPoint).point;
    const AutoPort end = AutoNearPort(second, secondPoint);
    ends.o = end.point;
    ends.k = end.number;
    ends.alpha = AutoRotation(first);
    ends.beta = AutoRotation(second);
    ends.size1 = palette.m_strSize;
    ends.startHeight = host::WtoF(palette.m_strHeight);

    // The start direction.
    if (ends.w == kAutoPiece) {
        (void)RuleComn_rootPoint(first, ends.pieceStart, ends.pieceEnd, false);
        ends.alpha = AutoDirection(ends.pieceStart, ends.pieceEnd);
        // A drag that starts at neither end of the piece branches off it, so the route begins at
        // the drag point and leaves across the piece.
        if (!AutoSame(ends.v, ends.pieceStart) && !AutoSame(ends.v, ends.pieceEnd)) {
            ends.m = ends.v;
            ends.alpha += std::numbers::pi / 2;
        }
    } else if (ends.w == kAutoElbow) {
        if (const auto free = AutoFreePort(first)) {
            ends.m = *free;
            ends.alpha = AutoDirection(u, ends.m);
        } else {
            ends.m = u;
            ends.noFreePort = true;
        }
    } else {
        if (ends.w == kAutoEquipment && ctl::Selection(palette.Item(ids::kRiserList)) > 0)
            ends.startCode = L'E';
        // A port on the part's own origin gives no direction from the origin, so the block's
        // rotation stays in use.
        if (!AutoSame(ends.m, u)) {
            ends.alpha = AutoDirection(u, ends.m);
            (void)CPipeView_GetOutlinePortDirection(&palette, first, ends.m, ends.alpha);
        }
    }
    ends.baseAlpha = ends.alpha;

    // The end direction and point.
    if (ends.x == kAutoPiece) {
        AutoEndOnPiece(ends, second, secondPoint);
    } else if (ends.x == kAutoElbow) {
        const auto free = AutoFreePort(second);
        if (!free)
            return kConnectToPartRefused;
        if (!AutoSame(*free, ends.o))
            ends.k = ends.k == 1 ? 2 : 1;
        ends.o = *free;
        ends.beta = AutoDirection(v, ends.o);
    } else {
        if (!AutoSame(ends.o, v)) {
            ends.beta = AutoDirection(v, ends.o);
            (void)CPipeView_GetOutlinePortDirection(&palette, second, ends.o, ends.beta);
        }
        // For a drag less than 3 degrees past an axis, measures how far the end port lies sideways
        // of the drag line. At size 100 an offset of 200 is below the limit of 250 and is refused.
        if (phiL < 3 && ends.w == kAutoPiece) {
            const auto meet = AutoMeet(
                ends.v, AutoAlong(ends.v, ends.thetaL + std::numbers::pi / 2, kAutoProbeLength),
                true, ends.o, AutoAlong(ends.o, ends.thetaL, kAutoProbeLength), true);
            if (meet && 2.5 * host::WtoF(ends.size1) > std::hypot(ends.v.x - meet->x,
                                                                 ends.v.y - meet->y))
                return kConnectToPartRefused;
        }
    }

    // The end height and size.
    ends.endHeight = host::WtoF(tarvo::pipe::PartAttribute(second, L"S401"));
    if (ends.x == kAutoPiece) {
        ends.size2 = tarvo::pipe::PartAttribute(second, L"S120");
        // A piece with both sides taken receives the route as a branch. If a Y part fits the angle
        // it is refused; otherwise the end takes the start size, so AutoBends places no reducer.
        if (tab || AutoJoinedCount(second) == 2) {
            host::Point3d p, q;
            (void)RuleComn_rootPoint(second, p, q, false);
            if (CPipeView_IsYBranchCase(palette, AutoSizeSpec(ends.size2, ends.size1), p, q,
                                        AutoDeg(AutoDirection(ends.v, secondPoint))))
                return kConnectToPartRefused;
            ends.size2 = ends.size1;
        }
    } else if (ends.x == kAutoElbow || ends.x == kAutoTee) {
        const std::wstring size =
            AutoField(tarvo::pipe::PartAttribute(second, L"SSP1"),
                      static_cast<std::size_t>(ends.k - 1), L"x");
        if (!size.empty())
            ends.size2 = size;
    } else {
        AutoEndPortRecord(ends, second, palette);
    }
    // The same test seen from the first piece. It has to run before the next statement, which
    // overwrites size1 and would leave nothing to compare.
    if (ends.w == kAutoPiece && ends.x == kAutoEquipment && AutoJoinedCount(first) == 2 &&
        CPipeView_IsYBranchCase(palette, AutoSizeSpec(ends.size1, ends.size2), ends.pieceStart,
                                ends.pieceEnd, AutoDeg(AutoDirection(ends.v, secondPoint))))
        return kConnectToPartRefused;
    // The route starts in the end's size, so no reducer is needed. From here on AutoNearlyInLine
    // also measures with the new size.
    if (ends.w == kAutoPiece && ends.x != kAutoPiece && (tab || AutoJoinedCount(first) == 2))
        ends.size1 = ends.size2;

    // A first part without a free port leaves toward the end along one of its two ports.
    if (ends.noFreePort && ends.endCode != L'E') {
        std::vector<host::Point3d> points;
        host::ObjectId id = first;
        (void)KxComn_GetConnectPoint(id, points, KXCONECT_LAYER.c_str(), nullptr);
        if (points.size() == 2) {
            const double r = std::hypot(ends.m.x - ends.o.x, ends.m.y - ends.o.y);
            const host::Point3d c0 = points[0], c1 = points[1];
            const auto toward = [&](const host::Point3d& c) {
                return AutoAlong(c, AutoDirection(c, ends.m), r);
            };
            const host::Point3d endProbe = AutoAlong(ends.o, ends.beta, r);
            if (AutoMeet(c0, toward(c0), false, ends.o, endProbe, false))
                ends.alpha = AutoDirection(c0, ends.m);
            else if (AutoMeet(c1, toward(c1), false, ends.o, endProbe, false))
                ends.alpha = AutoDirection(c1, ends.m);
            else if (!AutoMeet(c0, toward(c0), true, ends.o, endProbe, true))
                ends.alpha = AutoDirection(c0, ends.m);
            else
                ends.alpha = AutoDirection(c1, ends.m);
        }
    }

    // The axis rules.
    bool startMarked = false, endMarked = false;
    if (ends.w == kAutoEquipment && AutoWithinAxis(ends.alpha, kAutoAxisDeg)) {
        startMarked = AutoNearlyInLine(ends);
        if (startMarked && ends.x == kAutoPiece)
            return kConnectToPartRefused;
        // An E start gives up its own direction and lies along beta, facing the other way when the
        // end is E too or the start is ahead of it. Alpha and beta are then parallel, which leads
        // AutoBends to two bends. The mark is cleared so that the rule for two marked ends leaves
        // beta alone.
        if (ends.startCode == L'E') {
            ends.alpha = ends.x != kAutoPiece && (ends.endCode == L'E' ||
                                                  PipeComn_IsAhead(ends.beta, ends.o, ends.m))
                             ? ends.beta + std::numbers::pi
                             : ends.beta;
            startMarked = false;
        }
    }
    if (ends.x == kAutoEquipment && AutoWithinAxis(ends.beta, kAutoAxisDeg)) {
        endMarked = AutoNearlyInLine(ends);
        if (endMarked && ends.w == kAutoPiece)
            return kConnectToPartRefused;
        // Mirrors the start rule but sees alpha as already changed. With both codes E and beta 0,
        // alpha became 180 degrees and beta becomes 360, which is the same direction as before.
        if (ends.endCode == L'E') {
            ends.beta = ends.w != kAutoPiece && (ends.startCode == L'E' ||
                                                 PipeComn_IsAhead(ends.alpha, ends.m, ends.o))
                            ? ends.alpha + std::numbers::pi
                            : ends.alpha;
            endMarked = false;
        }
    }
    // Both ends are on an axis and nearly in line; making them parallel forces the two-bend form
    // in AutoBends.
    if (startMarked && endMarked)
        ends.beta = ends.alpha;
    // A temporary line drops the results of the axis rules. Its end direction is square to the
    // start, so AutoBends finds a single bend as long as the two points differ.
    if (finish == 0) {
        ends.alpha = ends.baseAlpha + (ends.startCode == L'E' ? std::numbers::pi / 2 : 0.0);
        ends.beta = ends.alpha + std::numbers::pi / 2;
    }
    return 0;
}

// The vertices with their sizes, the connection result and the bend points.
int AutoBends(CPipeView& palette, const AutoEnds& ends, int finish,
              tarvo::pipe::AutoRouteVertices& route)
{
    // Only the directions matter, as both lines are extended below. With both points equal the
    // length is 0, no lines can meet and the result is kConnectToPartNoBend.
    const double length = std::hypot(ends.m.x - ends.o.x, ends.m.y - ends.o.y);
    const host::Point3d a1 = AutoAlong(ends.m, ends.alpha, length);
    const host::Point3d b1 = AutoAlong(ends.o, ends.beta, length);
    const auto at = [](host::Point3d p, double z) { return host::Point3d{p.x, p.y, z}; };
    // Both lines reach in both directions, so the bend may lie behind a port.
    // CPipeView_FixReverseEnds deals with such ends afterwards.
    if (const auto bend = AutoMeet(ends.m, a1, true, ends.o, b1, true)) {
        palette.m_nConnectionKind = ends.w == kAutoPiece ? 1 : 2;
        palette.m_bendPoints[0] = ends.v;
        palette.m_bendPoints[1] = *bend;
        route.points.push_back(at(*bend, ends.startHeight));
        route.sizes.push_back(ends.size1);
    } else {
        // The directions are parallel, so a cross leg joins them, by default halfway. From (0,0)
        // heading 0 to (1000,400) heading 180 degrees, the middle is (500,200) and the bends fall
        // at (500,0) and (500,400).
        host::Point3d middle{(ends.m.x + ends.o.x) / 2, (ends.m.y + ends.o.y) / 2, ends.m.z};
        if (PipeComn_NeedsCrank(ends.alpha, ends.beta, ends.m, ends.o,
                                ends.w == kAutoPiece || ends.x == kAutoPiece)) {
            // The cross leg moves from the halfway point to five of the larger size out of the
            // start port: sizes 100 and 50 give 500. If the end lies ahead, the leg is placed
            // level with the point that far out of the end port instead.
            const double d =
                5.0 * std::max(host::WtoF(ends.size1), host::WtoF(ends.size2));
            host::Point3d g1 = AutoAlong(ends.m, ends.alpha, d);
            const host::Point3d g2 = AutoAlong(ends.o, ends.beta, d);
            if (PipeComn_IsAhead(ends.alpha, ends.m, ends.o))
                if (const auto meet = AutoMeet(
                        ends.m, g1, true, g2,
                        AutoAlong(g2, ends.alpha + std::numbers::pi / 2, kAutoProbeLength), true))
                    g1 = *meet;
            middle = {g1.x, g1.y, ends.m.z};
        }
        auto s1 = AutoMeet(ends.m, a1, true, middle,
                           AutoAlong(middle, ends.alpha + std::numbers::pi / 2, kAutoProbeLength),
                           true);
        auto s2 = AutoMeet(ends.o, b1, true, middle,
                           AutoAlong(middle, ends.beta + std::numbers::pi / 2, kAutoProbeLength),
                           true);
        // Nothing has been written to the palette or the route in this branch yet, so the caller
        // only has to clear the connection kind.
        if (!s1 || !s2)
            return kConnectToPartNoBend;
        // Two E ports in line share one plan point for both vertices, which then differ only in
        // height.
        if (ends.startCode == L'E' && ends.endCode == L'E' &&
            PipeComn_IsAxisAligned(ends.m, ends.o))
            s1 = s2 = middle;
        palette.m_nConnectionKind = 1;
        palette.m_bendPoints[0] = *s1;
        palette.m_bendPoints[1] = *s2;
        route.points.push_back(at(*s1, ends.startHeight));
        route.points.push_back(at(*s2, ends.endHeight));
        route.sizes.push_back(ends.size1);
        route.sizes.push_back(ends.size1);
    }
    // Compared as text, so two spellings of the same number count as a size change.
    if (ends.size1 != ends.size2) {
        const host::Point3d last = route.points.back();
        host::Point3d r = AutoAlong(ends.o, AutoDirection(ends.o, last), kAutoTail);
        // On a last leg shorter than 300 the point falls beyond the bend. With a leg of 200 it
        // lies 100 past it, the detour is 200, and the reducer goes to a midpoint instead.
        if (!AutoOnSegment(r, ends.o, last))
            r = PipeComn_IsAxisAligned(ends.m, ends.o)
                    ? host::Point3d{(ends.m.x + ends.o.x) / 2, (ends.m.y + ends.o.y) / 2, 0}
                    : host::Point3d{(last.x + ends.o.x) / 2, (last.y + ends.o.y) / 2, 0};
        // Read before the push, so it is the index of the vertex added next. That vertex still has
        // the start size; only the end vertex carries the new one.
        route.reducer = static_cast<int>(route.points.size());
        route.points.push_back(at(r, ends.endHeight));
        route.sizes.push_back(ends.size1);
    }
    route.points.push_back(at(ends.o, ends.endHeight));
    route.sizes.push_back(ends.size2);
    (void)finish;
    return 0;
}

}  // namespace

// Runs AutoReadEnds, AutoBends, the height pick and the routing round in turn on one route, then
// hands its points to the drag. Returns a refusal code from the first two steps, or 0. A section
// drawing, or the same part given twice, also returns 0 but queues no points.
int CPipeView_ConnectToPart(CPipeView& palette, host::ObjectId first, host::ObjectId second,
                            const host::Point3d& firstPoint, const host::Point3d& secondPoint,
                            const host::Line& band, int finish)
{
    CPipeView::ContinuationRecord& record = palette.m_continuation;
    // Reset before any check, so a refusal does not leave the data of an earlier connection
    // behind.
    CPipeView_ResetContinuationRecord(record);
    palette.m_nConnectionKind = 0;
    if (CSecCtrl::GetDocumentRole(host::DocumentManager::Get().Current()) ==
            CSecCtrl::kSectionDrawingRole ||
        first == second)
        return 0;
    AutoEnds ends;
    if (const int refused =
            AutoReadEnds(palette, first, second, firstPoint, secondPoint, band, finish, ends))
        return refused;
    record.endAfterReplay = finish == 1;
    tarvo::pipe::AutoRouteVertices route;
    if (const int status = AutoBends(palette, ends, finish, route)) {
        palette.m_nConnectionKind = 0;
        return status;
    }
    record.startPortCode = std::wstring(1, ends.startCode);
    record.endPortCode = std::wstring(1, ends.endCode);
    record.startBore = ends.size1;
    record.endBore = ends.size2;
    record.savedTcbMode = 1;
    record.points[1] = ends.o;
    // The end part is recorded only together with endAfterReplay, when the drag is to finish at
    // it.
    if (finish == 1)
        record.endPart = second;
    tarvo::pipe::AutoRouteTurn turn;
    turn.firstKind = ends.w;
    turn.secondKind = ends.x;
    turn.first = first;
    turn.second = second;
    turn.alpha = ends.alpha;
    turn.beta = ends.beta;
    turn.startCode = ends.startCode;
    turn.endCode = ends.endCode;
    turn.secondIsTemporary = finish == 0;
    // The pick works on the reducer index and the heights as AutoBends left them, so it comes
    // before the ends are routed round.
    CPipeView_PickLevelSpot(palette, route, ends.v, ends.startHeight, ends.endHeight, ends.w,
                            ends.x);
    CPipeView_FixReverseEnds(palette, route, ends.m, turn);
    // Copied only now because both calls above may change the route. Each bore must belong to the
    // point queued at the same position below.
    record.vertexBores = route.sizes;
    for (const host::Point3d& point : route.points)
        CDrag::AddAuto(point, {});
    CDrag::notifyFunc(&CPipeView_ReplayAutoPoint, nullptr, nullptr, nullptr);
    return 0;
}

// Tells whether a branch at this angle would be made with a Y part that exists as a drawing. The
// angle alone is not enough, and sizes must have the three-part form of AutoSizeSpec for the
// fallback to apply.
bool CPipeView_IsYBranchCase(CPipeView& palette, const std::wstring& sizes,
                             const host::Point3d& run1, const host::Point3d& run2,
                             double referenceDeg)
{
    const double x = AutoDeg(AutoDirection(run1, run2));
    // Folds the angle between run and reference into a quarter turn and accepts less than 22.5
    // degrees either side of 45. A difference of 40 or 130 folds to 40 and passes; 80 is 35 away
    // and fails.
    if (std::fabs(std::fmod(std::fabs(x - referenceDeg) + 90.0, 90.0) - 45.0) >= 22.5)
        return false;
    if (CPipeView_TeePartExists(palette, sizes))
        return true;
    const host::StringList fields = host::Split(sizes, L"x");
    // For a reduced branch the full-size part will do: "100x50x100" falls back to "100x100x100".
    // Equal sizes skip this, since the same name was looked up just above.
    return fields.size() == 3 && fields[0] != fields[1] &&
           CPipeView_TeePartExists(palette, host::Format(L"%sx%sx%s", fields[0].c_str(),
                                                         fields[0].c_str(), fields[0].c_str()));
}

bool CPipeView_TeePartExists(CPipeView& palette, const std::wstring& sizes)
{
    // The palette's size picks the folder, not the sizes argument. A size equal to the boundary
    // counts as large, and an empty boundary always selects the lower folder.
    const bool large = !palette.m_strJointBoundary.empty() &&
                       host::WtoI(palette.m_strSize) >= host::WtoI(palette.m_strJointBoundary);
    const std::wstring folder = tarvo::ReadSetting(L"環境設定", L"経路部品索引") + L"\\" +
                                (large ? palette.m_strJointAbove : palette.m_strJointBelow) +
                                L"\\";
    const bool realSize = ctl::IsChecked(palette.Item(ids::kRealSizeCheck));
    std::wstring stem;
    (void)PipeComn_FindPartDrawing(&palette, folder + L"Y.csv", realSize, nullptr, 0, stem,
                                   nullptr, {}, nullptr);
    // The lookup's return value is dropped, so an empty stem is the only sign that no drawing
    // matched.
    if (stem.empty())
        return false;
    std::error_code error;
    // The drawing name is the stem, the sizes and a fixed ending, as in stem100x50x100-01.dxf.
    // With the error_code form, a path that can't be examined counts as no part instead of
    // throwing.
    return std::filesystem::is_regular_file(host::PathArg(stem + sizes + L"-01.dxf").Resolve(), error);
}
