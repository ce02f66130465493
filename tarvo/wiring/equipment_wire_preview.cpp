// The preview pieces of the equipment drag of the standard-equipment wiring.
#include "tarvo/wiring/equipment_wire_preview.h"

#include "tarvo/wiring/equipment_arc_wire_preview.h"
#include "tarvo/wiring/wiring_item_groups.h"
#include "tarvo/wiring/wiring_support.h"

#include "kxcomn/data/esg_geometry.h"

#include "host/base/format.h"
#include "host/db/entities/arc.h"
#include "host/db/entities/line.h"
#include "host/db/entities/polyline.h"

#include <cmath>
#include <cstddef>
#include <numbers>

namespace tarvo::wiring {
namespace {

namespace esg = kxcomn::esg;

constexpr double kWireFilletEndTolerance = 0.5;

// The records of one piece; each is written as the one text of its application.
struct WirePieceRecords {
    // Written on every piece as E_GROUP, so the lines and arcs of one wire share a number; the
    // other records are written only when set.
    int wire = 0;
    // Set on one piece of each wire: the middle line, the second of two crossing legs, or the
    // single direct line.
    bool size = false;
    std::optional<host::ObjectId> first;
    std::optional<host::ObjectId> second;
    // The core points are the corners before filleting, so a trimmed line still records the full
    // leg it was cut from.
    std::optional<host::Point3d> core1;
    std::optional<host::Point3d> core2;
};

std::wstring WireCorePointText(const host::Point3d& p)
{
    // Only x and y are recorded; z is dropped.
    return host::Format(L"%lf|%lf", p.x, p.y);
}

void WriteWirePieceRecords(host::Entity& piece, const WirePieceRecords& records, bool noRecords)
{
    if (records.size)
        (void)SetWiringItemXData(noRecords, piece, L"E_SIZE", kSizeNoteText);
    if (records.first)
        (void)SetWiringItemXData(noRecords, piece, L"E_KIKI1",
                                 WiringEquipmentIdText(*records.first));
    if (records.second)
        (void)SetWiringItemXData(noRecords, piece, L"E_KIKI2",
                                 WiringEquipmentIdText(*records.second));
    if (records.core1)
        (void)SetWiringItemXData(noRecords, piece, L"E_SHIN1", WireCorePointText(*records.core1));
    if (records.core2)
        (void)SetWiringItemXData(noRecords, piece, L"E_SHIN2", WireCorePointText(*records.core2));
    (void)SetWiringItemXData(noRecords, piece, L"E_GROUP", host::Format(L"%d", records.wire));
}




std::optional<host::Point3d> WireLegsCross(const host::Point3d& p0, const host::Point3d& p1,
                                           const host::Point3d& p2, const host::Point3d& p3)
{
    const double d1x = p1.x - p0.x, d1y = p1.y - p0.y;
    const double d2x = p3.x - p2.x, d2y = p3.y - p2.y;
    const double denominator = d1x * d2y - d1y * d2x;
    // Parallel legs, such as those of a square bend, have no single crossing, and dividing by a
    // denominator near zero would give useless values.
    if (std::fabs(denominator) < 1e-12)
        return std::nullopt;
    const double s = ((p2.x - p0.x) * d2y - (p2.y - p0.y) * d2x) / denominator;
    const double u = ((p2.x - p0.x) * d1y - (p2.y - p0.y) * d1x) / denominator;
    // The limits themselves count as a crossing: when both bends fall on one point, s is 1 and u
    // is 0, and the wire becomes two lines without a middle piece.
    if (s < 0 || s > 1 || u < 0 || u > 1)
        return std::nullopt;
    return host::Point3d(p0.x + s * d1x, p0.y + s * d1y, p0.z);
}

// A bend arc at its whole-degree angles, with the two points where it meets its lines.
struct WireBendArc {
    esg::Arcs arc{};
    host::Point3d nearPrevious;  // on the line from the previous corner
    host::Point3d nearNext;      // on the line to the next corner
};

host::Point3d WireArcPointAt(const esg::Arcs& arc, double degrees, double z)
{
    const double radians = degrees * std::numbers::pi / 180.0;
    return {arc.center.x + arc.radius * std::cos(radians),
            arc.center.y + arc.radius * std::sin(radians), z};
}

// The fillet of radius at corner between the lines from previous and to next, on the side of
// the corner's inside; none for radius 0, a failed fillet or an arc whose ends leave the lines.
std::optional<WireBendArc> WireFilletAtCorner(const host::Point3d& previous, const host::Point3d& corner,
                                      const host::Point3d& next, double radius)
{
    if (radius <= 0)
        return std::nullopt;
    esg::Line first{{previous.x, previous.y}, {corner.x, corner.y}};
    esg::Line second{{corner.x, corner.y}, {next.x, next.y}};
    // The midpoint between the outer ends lies inside the angle at the corner and tells the fillet
    // on which side its arc belongs.
    esg::Point side{(previous.x + next.x) / 2, (previous.y + next.y) / 2};
    esg::Arcs arc{};
    esg::Line firstTrimmed{};
    esg::Line secondTrimmed{};
    if (Esg_fillet_l2l(&side, &first, &second, radius, &arc, &firstTrimmed, &secondTrimmed) != 0)
        return std::nullopt;
    // Both arc ends must lie on at least one of the legs. At a right angle, radius 5 uses up 5 of
    // each leg, so a leg of length 3 gets no bend.
    for (const double angle : {arc.startAngle, arc.endAngle}) {
        const host::Point3d end = WireArcPointAt(arc, angle, corner.z);
        esg::Point at{end.x, end.y};
        if (Esg_check_onPnt(&first, &at, kWireFilletEndTolerance) == 0 &&
            Esg_check_onPnt(&second, &at, kWireFilletEndTolerance) == 0)
            return std::nullopt;
    }
    // Rounding comes after the check, and the meeting points are then taken from the rounded
    // angles. The lines therefore end exactly on the drawn arc: an end at 44.6 degrees is drawn
    // and joined at 45.
    arc.startAngle = std::round(arc.startAngle);
    arc.endAngle = std::round(arc.endAngle);
    WireBendArc bend{arc, WireArcPointAt(arc, arc.startAngle, corner.z),
                 WireArcPointAt(arc, arc.endAngle, corner.z)};
    // The start of the arc can belong to either leg, so the two points are ordered by their
    // distance from the previous corner.
    if (bend.nearPrevious.DistanceTo(previous) > bend.nearNext.DistanceTo(previous))
        std::swap(bend.nearPrevious, bend.nearNext);
    return bend;
}

// first belongs to the p0 end and second to the p3 end; a caller that reverses the points has to
// swap the ids as well.
struct EquipmentWireEnds {
    host::ObjectId first;
    host::ObjectId second;
    int wire = 0;
};

// Owns the pieces until Take hands them over. Records are written before a piece is stored, so the
// pieces keep the order in which they were added.
class WirePieceList {
public:
    explicit WirePieceList(bool noRecords) : m_noRecords(noRecords) {}

    void AddLine(const host::Point3d& from, const host::Point3d& to, const WirePieceRecords& records)
    {
        auto line = std::make_unique<host::Line>(from, to);
        WriteWirePieceRecords(*line, records, m_noRecords);
        m_pieces.push_back(std::move(line));
    }
    void AddArc(const esg::Arcs& arc, double z, const WirePieceRecords& records)
    {
        // A negative angle is raised by one full turn before conversion, so -90 becomes 270.
        auto piece = std::make_unique<host::Arc>(
            host::Point3d(arc.center.x, arc.center.y, z), host::Vector3d(0, 0, 1), arc.radius,
            WiringDegToRad(arc.startAngle < 0 ? arc.startAngle + 360 : arc.startAngle),
            WiringDegToRad(arc.endAngle < 0 ? arc.endAngle + 360 : arc.endAngle));
        WriteWirePieceRecords(*piece, records, m_noRecords);
        m_pieces.push_back(std::move(piece));
    }
    // Moves the pieces out, so it is meant as the last call on the list.
    std::vector<std::unique_ptr<host::Entity>> Take() { return std::move(m_pieces); }

private:
    bool m_noRecords;
    std::vector<std::unique_ptr<host::Entity>> m_pieces;
};

// The pieces of a wire through the corner points p0 (at the first equipment) to p3 (at the
// second): the legs crossing give two lines; else bends at p1 and p2 where they fit.
void AddEquipmentTwoBendPieces(WirePieceList& list, const host::Point3d& p0, const host::Point3d& p1,
                      const host::Point3d& p2, const host::Point3d& p3, const EquipmentWireEnds& ends,
                      double radius)
{
    const int wire = ends.wire;
    // When the legs cross before reaching their bends, the middle leg is left out and both legs
    // stop at the crossing. There are no bends then, so no core points are recorded.
    if (const auto crossing = WireLegsCross(p0, p1, p2, p3)) {
        list.AddLine(p0, *crossing, {wire, false, ends.first, {}, {}, {}});
        list.AddLine(*crossing, p3, {wire, true, {}, ends.second, {}, {}});
        return;
    }
    const std::optional<WireBendArc> firstBend = WireFilletAtCorner(p0, p1, p2, radius);
    const std::optional<WireBendArc> secondBend = WireFilletAtCorner(p1, p2, p3, radius);
    if (!firstBend && !secondBend) {
        list.AddLine(p0, p1, {wire, false, ends.first, {}, {}, {}});
        list.AddLine(p1, p2, {wire, true, ends.first, ends.second, {}, {}});
        list.AddLine(p2, p3, {wire, false, {}, ends.second, {}, {}});
        return;
    }
    // A bend that does not fit falls back to its corner: both of its points become p1 or p2, the
    // adjoining lines meet there and no arc is added. One corner can therefore be round while the
    // other stays sharp.
    const host::Point3d a = firstBend ? firstBend->nearPrevious : p1;
    const host::Point3d b = firstBend ? firstBend->nearNext : p1;
    const host::Point3d c = secondBend ? secondBend->nearPrevious : p2;
    const host::Point3d d = secondBend ? secondBend->nearNext : p2;
    list.AddLine(p0, a, {wire, false, ends.first, {}, p0, p1});
    if (firstBend)
        list.AddArc(firstBend->arc, p1.z, {wire, false, ends.first, {}, p1, {}});
    // The middle line names both equipment parts, since it belongs to neither end; the pieces on
    // either side name only the part they lead to.
    list.AddLine(b, c, {wire, true, ends.first, ends.second, p1, p2});
    if (secondBend)
        list.AddArc(secondBend->arc, p2.z, {wire, false, {}, ends.second, p2, {}});
    list.AddLine(d, p3, {wire, false, {}, ends.second, p2, p3});
}

// Free mode: the signed distance at end (J or L) along the bend direction (degrees; turned to
// the cursor's side where needed) to where the line through the cursor along the row axis
// crosses it.
double FreeModeDistance(const host::Point3d& end, double& direction, const host::Point3d& cursor,
                        int rowAngle)
{
    // The point 500 along the direction only fixes the line to measure on; it does not limit the
    // distance.
    double distance =
        SignedDistanceAtAngle(end, WirePointAt(end, direction, 500), cursor, rowAngle);
    if (distance >= 0)
        return distance;
    // A negative distance means that the cursor's line crosses behind end. The direction is then
    // mirrored about the row axis through end, so with axis 0 a leg rising at 45 falls at the same
    // slope instead, and the distance is measured again.
    const host::Point3d mirrored = WireMirroredAbout(end, WirePointAt(end, rowAngle, 100),
                                                     WirePointAt(end, direction, 500));
    direction = WireDirectionDeg(end, mirrored);
    distance = SignedDistanceAtAngle(end, WirePointAt(end, direction, 500), cursor, rowAngle);
    if (distance < 0)
        direction += 180;
    return distance;
}

}  // namespace

bool EquipmentWiringRows::Update(double direction,
                                 const std::vector<std::optional<host::Point3d>>& points,
                                 const EquipmentRowMode& mode)
{
    // Only the direction is compared. New points or a new mode with the same direction keep the
    // old rows unless Clear is called first.
    if (direction == m_lastDirection)
        return false;
    m_lastDirection = direction;
    m_rows = BuildEquipmentRows(points, direction, mode, m_used);
    // Counts actual collections; Clear does not set it back.
    ++m_collections;
    return true;
}

void EquipmentWiringRows::Clear()
{
    m_rows.clear();
    m_used.clear();
    // EquipmentDirections gives values from 0 up to 360, so -1 matches none of them and the next
    // Update collects again.
    m_lastDirection = -1;
}

std::unique_ptr<host::Entity> EquipmentRowBaseLine(const std::vector<EquipmentRow>& rows)
{
    // Only the first row gets a base line, drawn straight from its first point to its last without
    // following the points between.
    if (rows.empty() || rows.front().points.size() < 2)
        return nullptr;
    const host::Point3d& first = rows.front().points.front();
    const host::Point3d& last = rows.front().points.back();
    auto line = std::make_unique<host::Polyline>();
    (void)line->AddVertexAt(0, host::Point2d(first.x, first.y));
    (void)line->AddVertexAt(1, host::Point2d(last.x, last.y));
    (void)line->SetColorIndex(1);
    return line;
}

std::vector<std::unique_ptr<host::Entity>> BuildEquipmentWirePieces(
    const std::vector<EquipmentRow>& rows, const host::ObjectIdList& ids,
    const EquipmentWireSettings& settings, const host::Point3d& cursor,
    const NearConnectPoint& nearConnect)
{
    // These modes wire a single pair: the first two points of the first row. Further points and
    // rows are ignored.
    if (settings.mode == 2 || settings.mode == 3) {
        if (rows.empty() || rows.front().points.size() < 2)
            return {};
        const EquipmentRow& row = rows.front();
        const auto idAt = [&](std::size_t at) {
            const auto item = static_cast<std::size_t>(row.items[at]);
            // An index beyond the ids gives an empty id instead of reading past the end of the
            // list.
            return item < ids.size() ? ids[item] : host::ObjectId();
        };
        const ArcWireEnds ends{row.points[0], row.points[1], idAt(0), idAt(1)};
        return settings.mode == 3
                   ? BuildLShapedWirePieces(ends, cursor, settings.noRecords)
                   : BuildArcWirePieces(ends, settings.angle, cursor, settings.noRecords);
    }
    WirePieceList list(settings.noRecords);
    const bool direct = settings.bendShape == kDirectWire;
    const bool twoBends = settings.bendShape == kTwoBends45 || settings.bendShape == kTwoBends60 ||
                          settings.bendShape == kTwoBends90;
    // Any other bend shape gives an empty list, as do missing rows.
    if (rows.empty() || (!direct && !twoBends))
        return list.Take();
    const EquipmentRow& firstRow = rows.front();
    // The distance is measured once, on the first row, and used for every wire outside free mode,
    // so all of them bend equally far and to the same side. Free mode measures each wire end
    // separately below.
    const double o = SignedDistanceAtPaletteAngle(settings.angle, firstRow.points.front(),
                                                  firstRow.points.back(), cursor);
    const double t = o;
    int wire = 0;
    for (const EquipmentRow& row : rows) {
        // A row of n points gives n - 1 wires, and the wire number runs on from row to row: after
        // a row of three, which uses 0 and 1, the next row starts at 2.
        for (std::size_t a = 0; a + 1 < row.points.size(); ++a, ++wire) {
            const auto idOf = [&](std::size_t at) {
                const auto item = static_cast<std::size_t>(row.items[at]);
                return item < ids.size() ? ids[item] : host::ObjectId();
            };
            const host::ObjectId first = idOf(a);
            const host::ObjectId second = idOf(a + 1);
            host::Point3d j = row.points[a];
            host::Point3d l = row.points[a + 1];
            const double alpha =
                settings.freeMode ? static_cast<double>(settings.rowAngle) : WireDirectionDeg(j, l);
            // The line runs between the row points, while the recorded core points come from
            // nearConnect for each part.
            if (direct) {
                list.AddLine(j, l, {wire, true, first, second, nearConnect(first, j),
                                    nearConnect(second, l)});
                continue;
            }
            // Square legs of neighbouring wires would fall on each other at a shared part, so both
            // move off it along the row. With points at x 0, 10 and 20 and offset 1, the wires run
            // from 0 to 9 and from 11 to 20; the outer ends of the row stay in place.
            if (settings.bendShape == kTwoBends90) {
                if (a != 0)
                    j = WirePointAt(j, alpha, settings.offset);
                if (a + 2 != row.points.size())
                    l = WirePointAt(l, alpha + 180.0, settings.offset);
            }
            if (settings.freeMode) {
                // The two legs lean towards each other about the row axis: angle 60 gives 60 and
                // 120 for axis 0, and 150 and 210 for axis 90.
                double f = settings.angle + settings.rowAngle;
                double g = 180.0 - settings.angle + settings.rowAngle;
                // f and g are passed by reference and may come back mirrored, so the bend points
                // must be computed after these calls.
                double wireO = FreeModeDistance(j, f, cursor, settings.rowAngle);
                double wireT = FreeModeDistance(l, g, cursor, settings.rowAngle);
                const host::Point3d reachJ = WirePointAt(j, f, wireO);
                const host::Point3d reachL = WirePointAt(l, g, wireT);
                // If the first bend has passed the second along the row axis, both distances drop
                // to 0 and the bends fall back onto j and l.
                if ((settings.rowAngle == 0 && reachJ.x > reachL.x) ||
                    (settings.rowAngle == 90 && reachL.y < reachJ.y))
                    wireO = wireT = 0;
                const host::Point3d bend1 = WirePointAt(j, f, wireO);
                const host::Point3d bend2 = WirePointAt(l, g, wireT);
                if (wireO < 0)
                    AddEquipmentTwoBendPieces(list, l, bend2, bend1, j, {second, first, wire},
                                              settings.radius);
                else
                    AddEquipmentTwoBendPieces(list, j, bend1, bend2, l, {first, second, wire},
                                              settings.radius);
                continue;
            }
            // Bends are first placed with the unsigned distance on the left of the line from j to
            // l. For j (0, 0), l (10, 0), angle 45 and a distance of 2.83 they are about (2, 2)
            // and (8, 2).
            host::Point3d bend1 = WirePointAt(j, alpha + settings.angle, std::fabs(o));
            host::Point3d bend2 = WirePointAt(l, alpha + 180.0 - settings.angle, std::fabs(t));
            // A negative distance puts the cursor on the other side, so the bends are mirrored to
            // (2, -2) and (8, -2). The wire is then built from l back to j with the ids swapped
            // along with the points; E_KIKI1 names the part at l.
            if (o < 0) {
                bend1 = WireMirroredAbout(j, l, bend1);
                bend2 = WireMirroredAbout(j, l, bend2);
                AddEquipmentTwoBendPieces(list, l, bend2, bend1, j, {second, first, wire},
                                 settings.radius);
            } else {
                AddEquipmentTwoBendPieces(list, j, bend1, bend2, l, {first, second, wire},
                                 settings.radius);
            }
        }
    }
    return list.Take();
}

}  // namespace tarvo::wiring
