/*
 * Sets a terminal's 3D reference against its connected duct and writes the result back to the plan
 * part. PlaceAirTerminal drives the work: it corrects the plan position, tilts the reference about
 * the stored axis and then sets the height, each step starting from the position the one before
 * left. The version parameter and the rectangular or round shape choose the formulas. The bend
 * record and the attributes come last because they are worked out from the final transform.
 * Missing duct data and size parameters count as zero and do not stop the placement.
 */
#include "AddIn/kx3dview/build/air_terminal.h"

#include "AddIn/kx3dview/build/placement_inputs.h"
#include "AddIn/kx3dview/context/part_context.h"
#include "AddIn/kx3dview/context/record_routines.h"
#include "AddIn/kx3dview/parts/part_record.h"
#include "AddIn/kx3dview/settings/env3d.h"

#include "hostutil/xdata_core.h"

#include "host/db/entities/block_reference.h"
#include "host/geom/lines.h"
#include "host/geom/matrix.h"

#include <algorithm>
#include <cmath>
#include <cwchar>
#include <numbers>

namespace kx3d {

namespace {

constexpr double kTerminalPi = std::numbers::pi;
constexpr double kTerminalToRadians = kTerminalPi / 180.0;

// Z is ignored, so a reference's position can be compared with points built at height 0.
double TerminalPlanDistance(const host::Point3d& a, const host::Point3d& b)
{
    return std::hypot(a.x - b.x, a.y - b.y);
}

double TerminalParameter(const Ckx2dparts& part, const wchar_t* key)
{
    return RecordNumber(part.parameter(key)).value_or(0.0);
}

// What the terminal's duct gives: its height, its elevation attributes and its plan angle.
struct TerminalDuctData {
    double height = 0.0;
    std::wstring sfln, seld;
    double seldNumber = 0.0;
    double angle = 0.0;
};

TerminalDuctData ReadTerminalDuct(host::Database* db, const std::wstring& handle)
{
    TerminalDuctData duct;
    Ckx2dparts part(db, handle);
    if (handle.empty() || part.objectId().IsNull() || !part.load())
        return duct;
    duct.height = part.attributeNumber(L"S122");
    duct.sfln = part.attribute(L"SFLN");
    duct.seld = part.attribute(L"SELD");
    duct.seldNumber = part.attributeNumber(L"SELD");
    // The angle runs from the first connection to the second, so their order matters; it stays 0
    // unless there are exactly two.
    if (part.connections.size() == 2) {
        const host::Point3d& a = part.connections[0].worldPoint;
        const host::Point3d& b = part.connections[1].worldPoint;
        duct.angle = std::atan2(b.y - a.y, b.x - a.x);
    }
    return duct;
}

// Replaces the value of the element "<id>|..." or appends the given element.
void SetOrAppendAttribute(host::StringList& attr, const std::wstring& id, const std::wstring& value,
                 const wchar_t* appended)
{
    const std::wstring prefix = id + L"|";
    // Starts at 1 because element 0 is the record's head, not an attribute.
    for (std::size_t i = 1; i < attr.size(); ++i) {
        if (!attr[i].starts_with(prefix))
            continue;
        // Only the value is exchanged and the fields behind it stay: "SELV|2.5|6|1|99|1|" with "3"
        // becomes "SELV|3|6|1|99|1|".
        const std::size_t end = attr[i].find(L'|', prefix.size());
        attr[i] = prefix + value + (end == std::wstring::npos ? L"|" : attr[i].substr(end));
        return;
    }
    wchar_t text[512];
    std::swprintf(text, 512, appended, value.c_str());
    attr.push_back(text);
}

}  // namespace

// For a unit axis, k is the axis direction turned a quarter counterclockwise, and sx and sy are
// the signs of its cosine and sine. Axis (0.6, -0.8) gives asin(0.6), about 36.9 degrees, with
// signs 1 and 1. A component under 0.01 counts as zero, and its sign becomes 0 on the other axis.
// The clamps keep rounding just past 1 from making acos or asin return NaN.
TerminalDirection TerminalDirectionOf(const host::Vector3d& v)
{
    if (std::fabs(v.x) < 0.01)
        return {std::acos(std::clamp(-v.y, -1.0, 1.0)), v.y < 0 ? 1 : -1, 0};
    if (std::fabs(v.y) < 0.01)
        return {std::asin(std::clamp(v.x, -1.0, 1.0)), 0, v.x > 0 ? 1 : -1};
    if (v.x > 0 && v.y < 0)
        return {std::asin(std::clamp(v.x, -1.0, 1.0)), 1, 1};
    if (v.x > 0)
        return {std::acos(std::clamp(v.x, -1.0, 1.0)) + kTerminalPi / 2, -1, 1};
    if (v.y > 0)
        return {std::asin(std::clamp(-v.x, -1.0, 1.0)) + kTerminalPi, -1, -1};
    return {std::acos(std::clamp(-v.x, -1.0, 1.0)) + 3 * kTerminalPi / 2, 1, -1};
}

std::array<host::Point3d, 5> BendPoints(const host::Point3d& l, double bendDegrees, double k,
                                        double w)
{
    const double a2 = bendDegrees * kTerminalToRadians;
    // Both bend ends lie d from the vertex. With 90 degrees, k 100, w 50 and the vertex at the
    // origin, d is 100, the ends are (-100, 0) and (0, -100), and the side points are (-100, 25)
    // and (25, -100).
    const double d = std::tan(a2 / 2) * k;
    const host::Point3d p0 = l;
    const host::Point3d p1 = p0 - host::Vector3d(d, 0, 0);
    const host::Point3d p2 = p0 + host::Vector3d(d * std::cos(a2), -d * std::sin(a2), 0);
    const host::Point3d p3 = p1 + host::Vector3d(0, w / 2, 0);
    const host::Point3d p4 = p2 + host::Vector3d(w / 2 * std::sin(a2), w / 2 * std::cos(a2), 0);
    return {p0, p1, p2, p3, p4};
}

std::wstring ElevationText(double value)
{
    wchar_t text[64];
    std::swprintf(text, 64, L"%.8f", value);
    std::wstring out = text;
    // The fixed format always has a decimal point, so stripping zeros cannot eat into the whole
    // part: "100.00000000" ends as "100", "2.50000000" as "2.5".
    while (!out.empty() && out.back() == L'0')
        out.pop_back();
    if (!out.empty() && out.back() == L'.')
        out.pop_back();
    // A tiny negative value rounds to "-0.00000000" and would otherwise be stored as "-0".
    return out == L"-0" ? L"0" : out;
}

host::StringList WithElevationAttributes(host::StringList attr, const std::wstring& selv,
                                         const std::wstring& sfln, const std::wstring& seld)
{
    // An empty record needs its head first, since the attribute search skips element 0.
    if (attr.empty())
        attr.push_back(L"0|||");
    SetOrAppendAttribute(attr, L"SELV", selv, L"SELV|%ls|6|1|99|1|");
    SetOrAppendAttribute(attr, L"SFLN", sfln, L"SFLN|%ls|2|1|99|1|");
    SetOrAppendAttribute(attr, L"SELD", seld, L"SELD|%ls|6|1|99|1|");
    return attr;
}

void PlaceAirTerminal(C3dPartContext& context, const Ckx2dparts& terminal,
                      const PlanPartRecords& records, const TerminalRotation& rotation,
                      host::BlockReference& reference)
{
    // Dereferenced unchecked: the caller must come here only when planConnect is set.
    const PlanConnectDuct& connect = *records.planConnect;
    std::wstring shape = terminal.attribute(L"S016");
    if (shape.empty())
        shape = terminal.attribute(L"S041");
    const bool rectangular = shape == L"KAKU";
    const TerminalDuctData duct = ReadTerminalDuct(context.database, connect.ductHandle);
    const Cenv3d& env = Env();
    // A terminal without a version parameter counts as version 0 (the oldest rules).
    const int version = env.ductVersion.empty()
                            ? 0
                            : static_cast<int>(RecordNumber(terminal.parameter(env.ductVersion)).value_or(0));
    // How far the stored connection angle differs from the duct's present plan angle; without a
    // stored angle there is no correction. With rotate2d 0.5 and e 0.2 the position below turns by
    // 0.1 radians.
    const double e = records.connect3dAngle ? *records.connect3dAngle - duct.angle : 0.0;
    const double w1 = TerminalParameter(terminal, L"W1"), h1 = TerminalParameter(terminal, L"H1");
    const double r2 = TerminalParameter(terminal, L"R2"), d1 = TerminalParameter(terminal, L"D1");
    const double a = rotation.angle;
    const host::Vector3d& v = rotation.axis;
    const host::Point3d& b = rotation.base;
    const host::Point3d& b0 = rotation.storedBase;
    const host::Vector3d up(0, 0, 1);

    // Steps 1 to 6: the position corrected onto the bend.
    if (records.rotate2d)
        (void)reference.SetPosition(host::Matrix3d::Rotation(*records.rotate2d - 2 * e, up, b0) *
                                    reference.Position());
    const double h = duct.height / 2;
    const double t = std::tan(a / 2) * h;
    const host::Point3d p = reference.Position();
    double y = b0.y, x = b0.x;
    // The base is shifted by u to one side. A positive angle takes the candidate nearer the
    // terminal, any other angle the farther one: with b.y 0, u 5 and the terminal at y 20 (same
    // x), that is 5 or -5. A negligible axis component leaves the stored base's coordinate.
    if (std::fabs(v.x) > 0.01) {
        const double u = std::fabs(t * v.x);
        const double minus = TerminalPlanDistance(p, {b.x, b.y - u, 0});
        const double plus = TerminalPlanDistance(p, {b.x, b.y + u, 0});
        y = a > 0 ? (minus <= plus ? b.y - u : b.y + u) : (plus <= minus ? b.y - u : b.y + u);
    }
    if (std::fabs(v.y) > 0.01) {
        const double u = std::fabs(t * v.y);
        const double toPlus = TerminalPlanDistance(p, {b.x + u, b.y, 0});
        const double toMinus = TerminalPlanDistance(p, {b.x - u, b.y, 0});
        x = a > 0 ? (toMinus > toPlus ? b.x + u : b.x - u) : (toPlus > toMinus ? b.x + u : b.x - u);
    }
    const TerminalDirection dir = TerminalDirectionOf(v);
    const host::Point3d start(x, y, 0);
    const host::Point3d along = start + host::Vector3d(std::cos(dir.k), std::sin(dir.k), 0) * 1000;
    const host::Point3d flat(p.x, p.y, 0);
    const host::Point3d across =
        flat + host::Vector3d(std::cos(dir.k + kTerminalPi / 2), std::sin(dir.k + kTerminalPi / 2), 0) * 1000;
    host::Point3d corrected = p;
    // The meeting point is the foot of the terminal on the line through the shifted base, s away
    // from it. The tilt stretches that distance to s / cos(a), and the difference is added: s 100
    // at 60 degrees moves the terminal by 100. Without a meeting point the position stays as it
    // was.
    if (const auto meet = host::IntersectLines2d(start, along, flat, across, true)) {
        const double s = TerminalPlanDistance(start, *meet);
        const double r = s / std::cos(a) - s;
        corrected = p + host::Vector3d(std::fabs(std::cos(dir.k) * r) * dir.sx,
                                       std::fabs(std::sin(dir.k) * r) * dir.sy, 0);
    }

    // Steps 7 to 10: the turn about the rotation point.
    host::Point3d turnAt;
    // With the flag set, the corrected position is not used and the turn is about the stored base
    // in plan; otherwise the terminal first moves to the corrected point at the stored base's
    // height.
    if (records.terminalFlag != 0) {
        turnAt = host::Point3d(b0.x, b0.y, rectangular || version >= 3 ? h + b0.z : p.z);
    } else {
        (void)reference.SetPosition({corrected.x, corrected.y, b0.z});
        turnAt = !rectangular || version >= 3 ? host::Point3d(x, y, b0.z) : b;
    }
    const host::Matrix3d m = host::Matrix3d::Rotation(a, v, turnAt);
    // Below version 3 the plan turn goes into the reference's own rotation before the tilt, with
    // the sign reversed for version 2. From version 3 on it follows the tilt, about the stored Z
    // direction through the new position.
    if (records.rotate2d && version < 3)
        (void)reference.SetRotationRad(reference.RotationRad() +
                                       (version == 2 ? -*records.rotate2d : *records.rotate2d));
    // A slope record suppresses both the tilt and the later plan turn, but not the rotation added
    // just above.
    if (records.slope3d.empty()) {
        (void)reference.TransformBy(m);
        if (records.rotate2d && version >= 3)
            (void)reference.TransformBy(host::Matrix3d::Rotation(
                *records.rotate2d, records.zDirection.value_or(up), reference.Position()));
    }

    // Step 11: the height below the duct.
    if (records.terminalFlag == 0) {
        const host::Point3d now = reference.Position();
        const double q = std::tan(connect.bendAngle * kTerminalToRadians / 2);
        const double g = rectangular ? q * (w1 / 2 + r2) : q * r2;
        double z = now.z;
        if (version == 3 || version == 6)
            z = now.z + (g + duct.height) / std::cos(a);
        else if (version >= 3)
            z = now.z - g / std::cos(a);
        else {
            // With duct height 300, h1 200 and adjustment 10, a round terminal gets 310, a
            // rectangular one 510 in version 2 and 110 in the older versions; half of it is
            // applied, divided by cos(a).
            const double lift = !rectangular ? connect.adjustment + duct.height
                                : version != 2 ? duct.height - h1 + connect.adjustment
                                               : duct.height + h1 + connect.adjustment;
            z = now.z + (lift / 2) / std::cos(a);
        }
        (void)reference.SetPosition({now.x, now.y, z});
        // The pivot is the reference's own position, so this turn leaves the height just set
        // unchanged.
        if (version < 3 && std::fabs(connect.rotation) > 0.1)
            (void)reference.TransformBy(
                host::Matrix3d::Rotation(connect.rotation, v, reference.Position()));
    }

    // The bend coordinates, in block coordinates and back.
    const host::Matrix3d placed = reference.BlockTransform();
    const auto inverse = placed.Inverse();
    const double worldZ = reference.Position().z;
    if (inverse && records.found) {
        // BendPoints works in the block's XY plane, so the position is taken into block
        // coordinates and the five points are brought back with the same transform before they are
        // stored.
        host::Point3d l = *inverse * reference.Position();
        double w = d1, k = r2;  // a round terminal's sideways size is its diameter
        if (rectangular) {
            l.z += h1 / 2;
            w = version >= 3 ? h1 : w1;
            k = w / 2 + r2;
        }
        std::array<host::Point3d, 5> bend = BendPoints(l, connect.bendAngle, k, w);
        for (host::Point3d& point : bend)
            point = placed * point;
        (void)SetRecordOnObject(records.id, kNf3dCoordApp,
                                Nf3dCoordRecord(connect.ductHandle, bend), false);
    }

    // The elevation attributes from the duct.
    if (!records.found)
        return;
    // The existing record is read first so that its other attributes survive. SELV is the final
    // height plus the duct's SELD: 2500 and 100.5 give "2600.5". With an unreadable duct, SELV is
    // the bare height and the other two are written empty.
    host::StringList attr = WithElevationAttributes(ReadPlacementRecord(records.id, L"KX_ATTR"), ElevationText(worldZ + duct.seldNumber),
                                   duct.sfln, duct.seld);
    (void)hostutil::WriteXDataStrings(records.id, L"KX_ATTR", attr);
}

}  // namespace kx3d
