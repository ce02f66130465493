// The preview pieces of the arc wiring between two equipment parts.
#include "tarvo/wiring/equipment_arc_wire_preview.h"

#include "tarvo/wiring/equipment_wire_preview.h"
#include "tarvo/wiring/wiring_commit_geometry.h"
#include "tarvo/wiring/wiring_item_groups.h"
#include "tarvo/wiring/wiring_support.h"

#include "kxcomn/data/esg_geometry.h"
#include "kxcomn/data/route/route_geometry_rules.h"

#include "host/base/format.h"
#include "host/db/entities/arc.h"
#include "host/db/entities/line.h"
#include "host/geom/angles.h"

#include <algorithm>
#include <cmath>
#include <optional>

namespace tarvo::wiring {
namespace {

namespace esg = kxcomn::esg;

// In degrees, unlike the lengths below.
constexpr double kArcWireInLine = 0.5;
constexpr double kArcWireLegProbe = 1000.0;
constexpr double kArcWireLegGap = 0.2;
constexpr double kArcWireEndOnLine = 0.5;
constexpr double kArcWireEndOnLeg = 0.1;
constexpr double kArcWireRadiusSlack = 0.001;
constexpr double kArcWireNoRadius = 1e-9;

// The records of one arc-wire piece.
struct ArcWireRecords {
    // Other functions fill this struct by position, so swapping two of these flags would still
    // compile and write the wrong records.
    bool size = false;
    bool firstEquipment = false;
    bool secondEquipment = false;
    std::optional<host::Point3d> core1, core2;
    bool arcOfWire = false;  // $PAW
};




// The arc itself is flat, so the caller supplies the height. Leg ends are computed through this
// function from the same angles the arc is drawn with, which makes lines and arc meet.
host::Point3d ArcWireArcPoint(const esg::Arcs& arc, double degrees, double z)
{
    const double radians = host::DegToRad(degrees);
    return {arc.center.x + arc.radius * std::cos(radians),
            arc.center.y + arc.radius * std::sin(radians), z};
}

// The fillet of the radius at the corner b of the lines a-b and b-c (on the side of the middle of
// a and c), its angles taken to the nearest whole degree; none for a radius of 0 or below, a
// failed fillet or an arc whose ends leave the lines.
std::optional<esg::Arcs> ArcWireFillet(const host::Point3d& a, const host::Point3d& b,
                                       const host::Point3d& c, double radius)
{
    if (radius <= 0)
        return std::nullopt;
    esg::Line first{{a.x, a.y}, {b.x, b.y}};
    esg::Line second{{b.x, b.y}, {c.x, c.y}};
    // The middle of a and c lies inside the corner, so it picks the one of the possible fillets
    // that rounds the corner off.
    esg::Point side{(a.x + c.x) / 2, (a.y + c.y) / 2};
    esg::Arcs arc{};
    esg::Line firstTrimmed{}, secondTrimmed{};
    if (Esg_fillet_l2l(&side, &first, &second, radius, &arc, &firstTrimmed, &secondTrimmed) != 0)
        return std::nullopt;
    // Each end of the arc has to lie on at least one of the two lines; one stray end is enough to
    // drop the fillet. The test uses the exact angles, before they are rounded.
    for (const double angle : {arc.startAngle, arc.endAngle}) {
        const host::Point3d end = ArcWireArcPoint(arc, angle, b.z);
        esg::Point at{end.x, end.y};
        if (Esg_check_onPnt(&first, &at, kArcWireEndOnLine) == 0 &&
            Esg_check_onPnt(&second, &at, kArcWireEndOnLine) == 0)
            return std::nullopt;
    }
    // Rounding moves an end by at most half a degree. At a tangent point that is mostly along the
    // leg: with radius 100 about 0.87 along it and 0.004 off it. Callers must take leg ends from
    // these rounded angles, or gaps would open.
    arc.startAngle = std::round(arc.startAngle);
    arc.endAngle = std::round(arc.endAngle);
    return arc;
}

// Collects the pieces in the order they are added and writes the records on each before storing
// it. First and second equipment mean those of the ends given to the constructor, which may be
// swapped against the caller's.
class ArcWirePieces {
public:
    ArcWirePieces(const ArcWireEnds& ends, bool noRecords) : m_ends(ends), m_noRecords(noRecords) {}

    void Line(const host::Point3d& from, const host::Point3d& to, const ArcWireRecords& records)
    {
        auto line = std::make_unique<host::Line>(from, to);
        Write(*line, records);
        m_pieces.push_back(std::move(line));
    }
    void Arc(const esg::Arcs& arc, double z, const ArcWireRecords& records)
    {
        const auto radians = [](double degrees) {
            // Lifts a negative angle by one turn, so -90 becomes 270; angles from 0 up pass
            // unchanged.
            return WiringDegToRad(degrees < 0 ? degrees + 360 : degrees);
        };
        auto piece = std::make_unique<host::Arc>(host::Point3d(arc.center.x, arc.center.y, z),
                                                 host::Vector3d(0, 0, 1), arc.radius,
                                                 radians(arc.startAngle), radians(arc.endAngle));
        Write(*piece, records);
        m_pieces.push_back(std::move(piece));
    }
    // Hands over ownership and leaves the list empty, so it is called last.
    std::vector<std::unique_ptr<host::Entity>> Take() { return std::move(m_pieces); }

private:
    void Write(host::Entity& piece, const ArcWireRecords& records)
    {
        // The results are dropped on purpose of the cast: a record that fails to be written does
        // not keep the piece out of the list. The records-off switch is passed along with each
        // call, not tested here.
        if (records.size)
            (void)SetWiringItemXData(m_noRecords, piece, L"E_SIZE", kSizeNoteText);
        if (records.firstEquipment)
            (void)SetWiringItemXData(m_noRecords, piece, L"E_KIKI1",
                                     WiringEquipmentIdText(m_ends.firstId));
        if (records.secondEquipment)
            (void)SetWiringItemXData(m_noRecords, piece, L"E_KIKI2",
                                     WiringEquipmentIdText(m_ends.secondId));
        // Only x and y are stored, joined by a bar; the height is lost.
        if (records.core1)
            (void)SetWiringItemXData(m_noRecords, piece, L"E_SHIN1",
                                     host::Format(L"%lf|%lf", records.core1->x, records.core1->y));
        if (records.core2)
            (void)SetWiringItemXData(m_noRecords, piece, L"E_SHIN2",
                                     host::Format(L"%lf|%lf", records.core2->x, records.core2->y));
        if (records.arcOfWire)
            (void)SetWiringItemXData(m_noRecords, piece, L"$PAW", L"1");
        (void)SetWiringItemXData(m_noRecords, piece, L"E_GROUP", L"0");
    }

    // Held by value because BuildArcWirePieces passes a temporary for the swapped ends; a
    // reference would dangle after the constructor.
    ArcWireEnds m_ends;
    bool m_noRecords;
    std::vector<std::unique_ptr<host::Entity>> m_pieces;
};

// The pieces of the arc wire through the corners p0 (at the list's first equipment) to p3 (at
// its second): legs crossing give two lines; else the bends at p1 and p2 joined into one arc.
void AddArcWireCorners(ArcWirePieces& list, const host::Point3d& p0, const host::Point3d& p1,
                       const host::Point3d& p2, const host::Point3d& p3, double radius)
{
    const ArcWireRecords atP0{false, true, false, {}, {}, false};
    const ArcWireRecords atP3{false, false, true, {}, {}, false};
    // The crossing must lie on both legs themselves, not on their extensions; otherwise the
    // corners still get their bends.
    if (const auto crossing = CrossingOfLines(p0, p1, p2, p3);
        crossing && IsPointOnSegment(p0, p1, *crossing) && IsPointOnSegment(p2, p3, *crossing)) {
        list.Line(p0, *crossing, atP0);
        ArcWireRecords last = atP3;
        // There is no middle piece here, so the last line carries the size record. In the
        // three-line fallback the middle line carries it, and in the bent form no piece does.
        last.size = true;
        list.Line(*crossing, p3, last);
        return;
    }
    const std::optional<esg::Arcs> firstBend = ArcWireFillet(p0, p1, p2, radius);
    const std::optional<esg::Arcs> secondBend = ArcWireFillet(p1, p2, p3, radius);
    // One failed bend gives up both, since the single arc needs an angle from each.
    if (!firstBend || !secondBend) {
        list.Line(p0, p1, atP0);
        list.Line(p1, p2, {true, true, true, {}, {}, false});
        list.Line(p2, p3, atP3);
        return;
    }
    // For corners (0,0), (0,80), (100,80), (100,0) and radius 50, both bends centre on (50,30).
    // The first runs from 90 to 180 degrees and the second from 0 to 90, so the legs stop at
    // (0,30) and (100,30).
    const host::Point3d firstEnd = ArcWireArcPoint(*firstBend, firstBend->endAngle, p1.z);
    const host::Point3d secondStart = ArcWireArcPoint(*secondBend, secondBend->startAngle, p2.z);
    ArcWireRecords leg = atP0;
    leg.core1 = p0;
    leg.core2 = p1;
    list.Line(p0, firstEnd, leg);
    // One arc from the second bend's start to the first bend's end; its core point lies at its
    // middle angle.
    esg::Arcs joined = *firstBend;
    // Centre and radius stay those of the first bend. This relies on both bends sharing a centre,
    // which holds when the legs are parallel and the radius is half the gap between them.
    joined.startAngle = secondBend->startAngle;
    const double g = secondBend->startAngle;
    const double h = firstBend->endAngle;
    // When the arc passes through 0 degrees the plain mean falls on the opposite side, hence the
    // half turn: 0 to 180 gives 90, while 270 to 90 gives 180 - 180 = 0. A negative result is fine
    // for the sine and cosine.
    const double middle = (g + h) / 2.0 - (g >= h ? 180.0 : 0.0);
    list.Arc(joined, p1.z,
             {false, true, true, ArcWireArcPoint(joined, middle, p1.z), {}, true});
    ArcWireRecords back = atP3;
    back.core1 = p2;
    back.core2 = p3;
    list.Line(secondStart, p3, back);
}

}  // namespace

int ArcWiringModeFor(double directionDeg)
{
    // A direction of 90.3 leaves 0.3 and gives the arc; 45 leaves 45 and 89.8 leaves 89.8, so both
    // give the L shape.
    return std::fmod(directionDeg + 90.0, 90.0) < kArcWireInLine ? 2 : 3;
}

std::vector<std::unique_ptr<host::Entity>> BuildLShapedWirePieces(const ArcWireEnds& ends,
                                                                  const host::Point3d& cursor,
                                                                  bool noRecords)
{
    ArcWirePieces list(ends, noRecords);
    const host::Point3d& p0 = ends.first;
    const host::Point3d& p2 = ends.second;
    // The height term counts only when the second point is strictly higher; equal heights add
    // nothing.
    const int side = (p2.y > p0.y ? 1 : 0) + RuleComn_isSide(p0, p2, cursor);
    const double firstLeg = side == 2 ? 0.0 : 90.0;
    // From (0,0) to (100,50) with the first leg along x, the lines y = 0 and x = 100 meet at
    // (100,0). With the first leg along y they meet at (0,50).
    const std::optional<host::Point3d> corner =
        CrossingOfLines(p0, WirePointAt(p0, firstLeg, kArcWireLegProbe), p2,
                        WirePointAt(p2, firstLeg + 90.0, kArcWireLegProbe));
    // Nothing has been added yet, so the caller gets an empty list.
    if (!corner)
        return list.Take();
    const host::Point3d x = *corner;
    // At a right angle the bend uses up its radius on each leg, so the gap leaves a short straight
    // rest on the shorter one: legs of 100 and 50 give radius 49.8.
    const double radius = std::min(x.DistanceTo(p0), x.DistanceTo(p2)) - kArcWireLegGap;
    // A leg of exactly 0.2 leaves no radius, whatever the rounding of the crossing.
    const std::optional<esg::Arcs> bend =
        radius > kArcWireNoRadius ? ArcWireFillet(p0, x, p2, radius) : std::nullopt;
    if (!bend) {
        list.Line(p0, x, {false, true, false, {}, {}, false});
        // The zero-length line holds the middle place, so the result is leg, middle, leg with or
        // without a bend.
        list.Line(x, x, {true, true, true, {}, {}, false});
        list.Line(x, p2, {false, false, true, {}, {}, false});
        return list.Take();
    }
    const host::Point3d endPoint = ArcWireArcPoint(*bend, bend->endAngle, x.z);
    const host::Point3d startPoint = ArcWireArcPoint(*bend, bend->startAngle, x.z);
    esg::Line firstLegLine{{p0.x, p0.y}, {x.x, x.y}};
    esg::Point endAt{endPoint.x, endPoint.y};
    // The arc runs from start to end angle, and its end may fall on either leg. For (0,0),
    // (100,0), (100,50) it ends at (100,49.8) on the second leg, so the list starts at the second
    // point and the equipment flags swap with it.
    const bool endOnFirst = Esg_check_onPnt(&firstLegLine, &endAt, kArcWireEndOnLeg) != 0;
    const host::Point3d& from = endOnFirst ? p0 : p2;
    const host::Point3d& to = endOnFirst ? p2 : p0;
    list.Line(from, endPoint, {false, endOnFirst, !endOnFirst, from, x, false});
    // The core point here is the corner, not a point on the arc as in AddArcWireCorners.
    list.Arc(*bend, x.z, {false, true, true, x, {}, true});
    list.Line(startPoint, to, {false, !endOnFirst, endOnFirst, x, to, false});
    return list.Take();
}

ArcWireBase ArcWireBaseFor(const ArcWireEnds& ends, double bendAngle, const host::Point3d& cursor)
{
    const double alpha = WireDirectionDeg(ends.first, ends.second);
    const double side = SignedDistanceAtPaletteAngle(bendAngle, ends.first, ends.second, cursor);
    // A cursor exactly on the line counts as the positive side. The remainder keeps the angle
    // below a full turn: 300 + 90 becomes 30.
    return {WiringMidPoint(ends.first, ends.second),
            std::fmod(alpha + (side >= 0 ? 90.0 : 270.0), 360.0)};
}

std::vector<std::unique_ptr<host::Entity>> BuildArcWirePieces(const ArcWireEnds& ends,
                                                              double bendAngle,
                                                              const host::Point3d& cursor,
                                                              bool noRecords)
{
    const host::Point3d& j = ends.first;
    const host::Point3d& l = ends.second;
    // Coinciding points have no direction between them, so there is no wire.
    if (j.DistanceTo(l) <= 0)
        return {};
    const double alpha = WireDirectionDeg(j, l);
    const double side = SignedDistanceAtPaletteAngle(bendAngle, j, l, cursor);
    const auto [middle, towards] = ArcWireBaseFor(ends, bendAngle, cursor);
    const double toCursor = WireDirectionDeg(middle, cursor);
    // The turn away from the perpendicular, measured the opposite way on the negative side because
    // that wire is built mirrored. With alpha 0, a cursor at 70 degrees gives -20, then 340, and
    // legs at 430, that is 70. A cursor at 250 gives 20 and legs at 110, which mirror back to 250.
    double q = side >= 0 ? toCursor - towards : towards - toCursor;
    if (q < 0)
        q += 360.0;
    // The sign tells the side of the parts and the magnitude is the leg length, so the sign has to
    // survive until the mirroring below.
    double o = SignedDistanceAtPaletteAngle(bendAngle + q, j, l, cursor);
    const double legDirection = alpha + q + 90.0;
    host::Point3d bend1 = WirePointAt(j, legDirection, std::fabs(o));
    host::Point3d bend2 = WirePointAt(l, legDirection, std::fabs(o));
    // The radius half the way across the legs; the legs lengthen by how far that is from half
    // the distance between the parts.
    double radius = j.DistanceTo(l) / 2.0;
    // Slanted legs lie closer together than the parts. With parts 100 apart and legs 30 degrees
    // off the perpendicular, the gap is 86.6, the radius 43.3 and the slack 6.7.
    if (const auto across = CrossingOfLines(bend1, WirePointAt(bend1, legDirection + 90.0, 100),
                                            l, bend2)) {
        radius = bend1.DistanceTo(*across) / 2.0;
        const double slack = std::fabs(radius - j.DistanceTo(l) / 2.0);
        if (slack > kArcWireRadiusSlack) {
            // Adds the slack away from zero, so the legs grow on either side: 80 becomes 86.7 and
            // -80 becomes -86.7.
            o += o < 0 ? -slack : slack;
            bend1 = WirePointAt(j, legDirection, std::fabs(o));
            bend2 = WirePointAt(l, legDirection, std::fabs(o));
        }
    }
    if (o < 0) {
        // Below the parts the wire runs the other way, from the second part to the first.
        ArcWirePieces list({l, j, ends.secondId, ends.firstId}, noRecords);
        // Mirroring reverses the turning sense, and running from l to j restores it.
        // AddArcWireCorners needs this, as it expects the first bend's end and the second bend's
        // start on the legs.
        AddArcWireCorners(list, l, WireMirroredAbout(j, l, bend2), WireMirroredAbout(j, l, bend1), j,
                          radius);
        return list.Take();
    }
    ArcWirePieces list(ends, noRecords);
    AddArcWireCorners(list, j, bend1, bend2, l, radius);
    return list.Take();
}

}  // namespace tarvo::wiring
