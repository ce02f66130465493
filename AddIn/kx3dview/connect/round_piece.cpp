// The straight-piece connector's round pieces between bends: their ends at the neighbouring
// elbows' stored end offsets or the programmed elbows' tangent points, or on the neighbours'
// connection points.
#include "AddIn/kx3dview/parts/connect_points.h"

#include "AddIn/kx3dview/connect/connect_steps.h"
#include "AddIn/kx3dview/parts/part_record.h"
#include "AddIn/kx3dview/records/placement_records.h"

#include "host/geom/lines.h"
#include "host/geom/matrix.h"

#include <cmath>
#include <numbers>
#include <vector>

namespace kx3d {

using namespace connect_steps;

namespace {

// Finds the two end points of a round piece and hands them to applyPiece as a start point, length,
// plan angle and slope. connectRoundPiece loads the neighbours, picks a base point per end, and
// adds an offset that comes from stored numbers or from elbowOffset. An end that gets no offset
// but has a connected handle is snapped by moveOntoNeighbour instead. The ends pass through m_ends
// and the neighbours through m_neighbours, so loadNeighbour has to succeed for an end before
// elbowOffset dereferences its entry.
constexpr double kRoundDegree = std::numbers::pi / 180.0;

// A neighbour's KX_RCONNECT3D as numbers (an element that is no number reads 0).
std::vector<double> StoredElbowEndOffsets(host::ObjectId neighbour)
{
    // Elements that are not numbers still take a place, because connectRoundPiece accepts the list
    // only when it has exactly six values.
    std::vector<double> values;
    for (const std::wstring& text : ReadPlacementRecord(neighbour, L"KX_RCONNECT3D"))
        values.push_back(RecordNumber(text).value_or(0.0));
    return values;
}

bool IsTiltedNeighbour(const Ckx2dparts& part)
{
    return std::fabs(part.attributeNumber(L"$3SA")) > 0.1 ||
           std::fabs(part.attributeNumber(L"$3UA")) > 0.1;
}

// The bend angle of an elbow in degrees: A2R when it has at least 12 parameters, else A2.
double ElbowSpaceBendDegrees(const Ckx2dparts& elbow)
{
    return elbow.parameters.size() >= 12 ? FittingNumber(elbow, L"A2R")
                                         : FittingNumber(elbow, L"A2");
}

}  // namespace

// Works in the elbow's own axes, before its rotation. q is the end used for a level run and s the
// one for a run whose height differs by more than 0.5. It returns false for a bend of 0.1 degrees
// or less, and the end is then left to moveOntoNeighbour.
bool CpipeConnect::elbowOffset(int end, double dz, host::Point3d& offset) const
{
    const Ckx2dparts& elbow = *m_neighbours[end];
    const int vsNo = static_cast<int>(FittingNumber(elbow, L"VsNo"));
    const double r = FittingNumber(elbow, L"R2");
    const double a = FittingNumber(elbow, L"A2") * kRoundDegree;
    const double uDegrees = FittingNumber(elbow, L"UA");
    const double u = uDegrees * kRoundDegree;
    const double ar = ElbowSpaceBendDegrees(elbow) * kRoundDegree;
    if (ElbowSpaceBendDegrees(elbow) <= 0.1)
        return false;
    const bool rises = std::fabs(dz) > 0.5;
    // Tangent length from the corner to where the bend starts: R2 = 100 and a 60 degree bend give
    // t = 57.7.
    const double t = r * std::tan(ar / 2);
    host::Point3d q(vsNo == 6 ? t : -t, 0, 0);
    host::Point3d s(0, 0, 0);
    if (vsNo == 5 || vsNo == 6) {
        s = host::Point3d(t * std::cos(ar), 0, 0);
    } else {
        // The foot of the perpendicular from the corner onto the line through (-t, -r) is the far
        // tangent point when the plan and space angles agree. With r = 100 and both angles 60, the
        // foot is (28.9, -50), at distance t = 57.7 from the corner.
        const host::Point3d on(-t, -r, 0);
        const host::Point3d foot =
            host::ClosestPointOnLine(host::Point3d::kOrigin, on,
                                     on + host::Vector3d(std::sin(a), std::cos(a), 0));
        // The space angle fixes x and the plan direction towards the foot fixes y. At 90 degrees
        // the foot lies straight below the corner, parallel to the line at x, so the branches
        // after the intersection cover the case without a meeting point.
        const double x = t * std::cos(ar);
        const auto meet = host::IntersectLines2d(host::Point3d::kOrigin, foot, {x, 0, 0},
                                                 {x, 1, 0}, true);
        if (meet)
            s = host::Point3d(meet->x, meet->y, 0);
        else if (end == 0)
            (rises ? s : q) = foot;
        else if (rises)
            s = host::Point3d(-std::fabs(std::cos(u)) * t, 0, 0);
    }
    if (uDegrees < -0.01 || vsNo == 2 || vsNo == 5)
        s.y = -s.y;
    // Together with the positive t in q, this mirrors the vsNo 6 elbow along x.
    if (vsNo == 6)
        s.x = -s.x;
    offset = rises ? host::Point3d(s.x, s.y, 0) : q;
    if (end == 0 && elbow.parameters.size() == 11 && rises && std::fabs(s.y) < 0.01 &&
        std::fabs(u) > 0.01)
        offset.y = std::cos(u) * t;
    return true;
}

bool CpipeConnect::moveOntoNeighbour(int end, double height, bool /*equipmentOnly*/)
{
    if (!loadNeighbour(end) || m_neighbours[end] == nullptr)
        return false;
    Ckx2dparts& neighbour = *m_neighbours[end];
    host::Point3d& point = m_ends[end];
    if (neighbour.isEquipmentPart()) {
        CpipeConnect::_cptlist points(neighbour, neighbour.pipeTableFile());
        return points.snapToConnectPoint(point, height);
    }
    // dispatch runs on a local copy, not on the entry in m_neighbours. If it fails, the end falls
    // back to the neighbour's own position, which still counts as success.
    Ckx2dparts prepared = neighbour;
    if (!prepared.dispatch()) {
        point = neighbour.position;
        return true;
    }
    CpipeConnect::_cptlist points(prepared, prepared.pipeTableFile());
    if (!points.snapToConnectPoint(point, height))
        return false;
    // A piece with an offset direction keeps its own height. A vertical one is left out, since
    // giving an end the piece's height would change its length.
    if (m_piece->offsetDirection != 0 && !samePlanPosition(m_ends[0], m_ends[1]))
        point.z = m_piece->position.z;
    return true;
}

bool CpipeConnect::connectRoundPiece()
{
    const host::Point3d c[2] = {m_piece->connections[0].worldPoint,
                                m_piece->connections[1].worldPoint};
    const bool hasHandle[2] = {!m_piece->connections[0].connectedHandle.empty(),
                               !m_piece->connections[1].connectedHandle.empty()};
    const double s401 = m_piece->attributeNumber(L"S401");
    std::vector<double> stored[2];
    bool tilted[2] = {false, false};
    double dz = c[1].z - c[0].z;
    // The handle test comes first so that loadNeighbour is not called for an unconnected end.
    const bool loaded[2] = {hasHandle[0] && loadNeighbour(0) && m_neighbours[0] != nullptr,
                            hasHandle[1] && loadNeighbour(1) && m_neighbours[1] != nullptr};
    for (int end = 0; end < 2; ++end) {
        if (!loaded[end])
            continue;
        stored[end] = StoredElbowEndOffsets(m_neighbours[end]->objectId());
        tilted[end] = IsTiltedNeighbour(*m_neighbours[end]);
    }

    // The base points the offsets are taken from.
    host::Point3d base[2] = {c[0], c[1]};
    for (int end = 0; end < 2; ++end) {
        if (!loaded[end])
            continue;
        const Ckx2dparts& n = *m_neighbours[end];
        if (!n.parameters.empty()) {
            base[end] = n.position;
        } else if (hasHandle[1 - end]) {
            if (tilted[end]) {
                base[end] = n.position;
            } else {
                // Mirrors the other end's height about S401: with S401 = 3000 and the other end at
                // 2900, this base lies at 3100.
                base[end].z = 2 * s401 - c[1 - end].z;
                dz = end == 0 ? c[1].z - base[0].z : c[1].z - base[1].z;
            }
        }
    }
    const double l = base[0].DistanceTo(base[1]);
    m_ends = {c[0], c[1]};
    bool adjusted[2] = {false, false};
    for (int end = 0; end < 2; ++end) {
        if (!loaded[end])
            continue;
        const Ckx2dparts& n = *m_neighbours[end];
        const double tangent =
            FittingNumber(n, L"R2") * std::tan(ElbowSpaceBendDegrees(n) * kRoundDegree / 2);
        host::Point3d offset;
        bool have = false;
        // Six numbers are two x, y, z triples, the first for a level run and the second for a
        // sloping one. The 0.5 limit matches the one in elbowOffset, so both sources switch at the
        // same height difference.
        if (stored[end].size() == 6) {
            const std::size_t first = std::fabs(dz) <= 0.5 ? 0 : 3;
            offset = host::Point3d(stored[end][first], stored[end][first + 1],
                                   stored[end][first + 2]);
            have = true;
        } else if (n.parameters.size() >= 11 && n.parameter(L"複線PG").starts_with(L"LJD420")) {
            have = elbowOffset(end, dz, offset);
        }
        // l divides the height correction below, so bases that nearly coincide must not get past
        // this line.
        if (!have || l <= 0.5)
            continue;
        offset = host::Matrix3d::Rotation(n.rotation, host::Vector3d(0, 0, 1)) * offset;
        // Moves the end along the slope by the tangent length: tangent 100, dz 200 and l 1000
        // raise end 0 by 20 and lower end 1 by 20. The offset's own z is not used.
        const double z = end == 0 ? c[0].z + tangent * dz / l : c[1].z - tangent * dz / l;
        m_ends[end] = host::Point3d(base[end].x + offset.x, base[end].y + offset.y, z);
        adjusted[end] = true;
    }

    if (!(adjusted[0] && adjusted[1])) {
        if (!hasHandle[0] && !hasHandle[1]) {
            if (!samePlanPosition(c[0], c[1]))
                return true;
            if (!riserEnds())
                return false;
            // Starting from the lower end lets the fixed slope of -pi/2 stand for straight up, the
            // same sign as the general case at the end.
            const bool rising = m_ends[1].z >= m_ends[0].z;
            applyPiece(rising ? m_ends[0] : m_ends[1], m_ends[0].DistanceTo(m_ends[1]), 0.0,
                       -std::numbers::pi / 2, false);
            return true;
        }
        for (int end = 0; end < 2; ++end) {
            if (adjusted[end] || !hasHandle[end])
                continue;
            // m_ends may already hold an adjusted or snapped first end, so the second end's height
            // depends on this order.
            const double height = samePlanPosition(m_ends[0], m_ends[1])
                                      ? (m_ends[0].z + m_ends[1].z) / 2
                                      : m_piece->position.z;
            if (!moveOntoNeighbour(end, height, false))
                return false;
        }
        // A tiny plan gap would give a vertical piece a meaningless plan angle: a gap of (0.02,
        // 0.03) would turn it by about 56 degrees.
        if (std::hypot(m_ends[1].x - m_ends[0].x, m_ends[1].y - m_ends[0].y) <= 0.05) {
            m_ends[1].x = m_ends[0].x;
            m_ends[1].y = m_ends[0].y;
        }
    }
    const host::Vector3d d = m_ends[1] - m_ends[0];
    const double plan = PlanLength(d);
    // The slope is negative for a rising piece: d = (500, 0, 500) gives length 707.1, plan angle 0
    // and slope -45 degrees.
    applyPiece(m_ends[0], d.Length(), plan > 0 ? std::atan2(d.y, d.x) : 0.0,
               -std::atan2(d.z, plan), false);
    return true;
}

}  // namespace kx3d
