// Cable-rack pieces that change height: the placement and size parameters of risers and sloped
// racks, worked out from their connection points, their attributes and the 3D settings, and the
// 3D definition chosen from the rack part's definition table.
#include "AddIn/kx3dview/convert/conversion_support.h"
#include "AddIn/kx3dview/parts/part_params.h"
#include "AddIn/kx3dview/parts/part_record.h"
#include "AddIn/kx3dview/settings/env3d.h"
#include "AddIn/kx3dview/tables/splitter.h"

#include "host/base/numbers.h"
#include "host/geom/tolerance.h"

#include <cmath>
#include <numbers>

namespace kx3d {

namespace {

// Fills a rack piece's record in one pass led by prepareRackPiece: the version from the link
// fields, then the geometry, then the shape name from the definition file. Geometry comes from the
// connection points if it can, with pieces whose two ends coincide in plan handed to the vertical
// route, and otherwise from the sizes in "SSP1". The methods write position, rotation, tilt and
// parameters straight into the record, so after a false return it may be partly filled and must
// not be taken as a finished piece. Angles are kept in radians, except the slope in link field 6
// and "TH".
constexpr double kDefaultRackBendRadius = 58.5;

// A setting that reads as 0 means the default. The vertical route takes the radius off at both
// ends, so with 58.5 a riser between two partners must span more than 117.
double RackBendRadius()
{
    const double r = host::WtoF(Env().cablerackR);
    return r == 0.0 ? kDefaultRackBendRadius : r;
}

double RackPlanDistance(const host::Point3d& a, const host::Point3d& b)
{
    return std::hypot(b.x - a.x, b.y - a.y);
}

// An exact comparison without wrapping: 90.5 is a slope, 360 is level, while -90 or 450 would
// count as sloped.
bool IsLevelRackAngle(double degrees)
{
    for (const double level : {0.0, 90.0, 180.0, 270.0, 360.0})
        if (degrees == level)
            return true;
    return false;
}

// One end connected to its partner point q, the other end free: both ends shifted so that the
// rack's bottom meets the partner; freeZ is the free end's height.
void PlaceRackFromOneEnd(host::Point3d& connected, host::Point3d& free, const host::Point3d& q,
                     double freeZ, double distanceToPartner, double h)
{
    // Half the rack height is laid off square to the slope, which shifts both ends alike. With q
    // at height 1000, the free end 1000 away in plan at 2000, h 100 and no distance to the
    // partner, the slope is 45 degrees: both ends move 35.36 in plan and rise by 50 - 35.36 =
    // 14.64. On a level run both shifts are 0.
    const double e = q.z;
    const double alpha = std::atan2(free.y - q.y, free.x - q.x);
    const double phi = std::atan2(freeZ - e, RackPlanDistance(q, free));
    const double s = std::sin(phi) * h / 2.0;
    const double o = h / 2.0 + std::tan(phi) * distanceToPartner - std::cos(phi) * h / 2.0;
    connected = {connected.x + std::cos(alpha) * s, connected.y + std::sin(alpha) * s, e + o};
    free = {free.x + std::cos(alpha) * s, free.y + std::sin(alpha) * s, freeZ + o};
}

}  // namespace

bool Ckx2dparts::isSizedRackPiece() const
{
    double w = 0.0, h = 0.0;
    return !linkFields.empty() && host::WtoI(linkFields.front()) == 4 &&
           getAttrNumber(Env().ductWidth, w) && getAttrNumber(Env().ductHeight, h);
}

// Accepts only a whole number from 1 to 6 in link field 2; anything else leaves the record's
// version as it was.
bool Ckx2dparts::takeLinkVersion()
{
    if (linkFields.size() < 3)
        return false;
    const auto v = host::ParseIntStrict(linkFields[2]);
    if (!v || *v < 1 || *v > 6)
        return false;
    version = *v;
    versionGiven = true;
    return true;
}

bool Ckx2dparts::readRackDefinition()
{
    if (linkFields.size() < 2)
        return false;
    const Cenv3d& env = Env();
    // The rack route writes no 2D-name attribute on its pieces: a piece without one is named by
    // its fitting code, link field 3 (the code the rack engine reads as its "複線PG:").
    std::wstring name2d;
    if (!getAttrText(env.parts2d, name2d) || name2d.empty())
        name2d = linkFields.size() > 3 ? linkFields[3] : std::wstring();
    // The name becomes part of a file path below, so it is checked first, whether it came from the
    // attribute or the link field.
    if (name2d.empty() || !IsSafeRelativeName(name2d))
        return false;
    const wchar_t* folder = linkFields[1] == L"0" ? L"親桁/" : L"子桁/";
    const auto lines = ReadRawLines(env.cablerackdir + folder + name2d + L".csv");
    if (!lines)
        return false;
    for (const std::wstring& raw : *lines) {
        const std::wstring line = host::Trim(raw);
        if (line.empty() || line.front() == L'#')
            continue;
        // The first line that is neither blank nor a "#" comment decides. If it names no 3D part
        // file the look-up fails, and later lines are not tried.
        if (!has3DPartFile(line))
            return false;
        shapeName = line;
        return true;
    }
    return false;
}

bool Ckx2dparts::rackSizeFromAttributes()
{
    std::wstring ssp1;
    if (!getAttrText(L"SSP1", ssp1))
        return false;
    host::StringList fields;
    // Repeated spaces give empty fields, which are dropped so that "300 100  200 100" still counts
    // as four numbers.
    for (const std::wstring& field : SplitTrimmed(ssp1, L' '))
        if (!field.empty())
            fields.push_back(field);
    double numbers[4];
    if (fields.size() != 4)
        return false;
    // All four are parsed before a parameter is set, so a bad "SSP1" leaves the parameters
    // untouched.
    for (std::size_t i = 0; i < 4; ++i)
        if (!parseNumber(fields[i], numbers[i]))
            return false;
    double th = 0.0;
    if (!getAttrNumber(L"SSP2", th))
        th = 90.0;
    setParamNumber(L"W1", numbers[0]);
    setParamNumber(L"H1", numbers[1]);
    setParamNumber(L"W2", numbers[2]);
    setParamNumber(L"H2", numbers[3]);
    setParamNumber(L"TH", th);
    return true;
}

bool Ckx2dparts::rackGeometryFromConnections()
{
    const Cenv3d& env = Env();
    double w = 0.0, h = 0.0;
    if (!getAttrNumber(env.ductWidth, w) || !getAttrNumber(env.ductHeight, h) || connections.size() < 2)
        return false;
    // Copies, taken before free ends are given the piece's height: the tests for a height of about
    // 0 further down need the height the connection came with.
    const host::Point3d p0 = connections[0].worldPoint;
    const host::Point3d p1 = connections[1].worldPoint;
    // Ends that coincide in plan have no direction to take a rotation from, so they leave before W
    // and H are set here; the vertical route sets its own.
    const double tol = host::GetTolerance().equalPoint;
    if (std::fabs(p0.x - p1.x) <= tol && std::fabs(p0.y - p1.y) <= tol)
        return verticalRackFromConnections();
    setParamNumber(L"W", w);
    setParamNumber(L"H", h);

    const double u = position.z;
    ConnectInfo& end0 = connections[0];
    ConnectInfo& end1 = connections[1];
    const bool connected0 = !end0.connectedHandle.empty();
    const bool connected1 = !end1.connectedHandle.empty();
    if (!connected0)
        end0.worldPoint.z = u;
    if (!connected1)
        end1.worldPoint.z = u;

    const double theta = linkFields.size() >= 7 ? host::WtoF(linkFields[6]) : 0.0;
    if (linkFields.size() < 7 || IsLevelRackAngle(theta)) {
        end0.worldPoint.z = u;
        end1.worldPoint.z = u;
    } else if (connected0 && connected1) {
        // End 0 is placed first, from the line between the two partners. End 1 is then placed from
        // the line running back from its partner to the new end 0, so the two steps cannot be
        // swapped or both taken from the old points.
        const host::Point3d q0 = end0.connectedWorldPoint;
        const host::Point3d q1 = end1.connectedWorldPoint;
        const double d0 = p0.DistanceTo(q0);
        const double d1 = p1.DistanceTo(q1);
        const double alpha = std::atan2(q1.y - q0.y, q1.x - q0.x);
        const double phi = std::atan2(q1.z - q0.z, RackPlanDistance(q0, q1));
        const host::Point3d new0{p0.x + std::cos(alpha) * std::sin(phi) * h / 2.0,
                                 p0.y + std::sin(alpha) * std::sin(phi) * h / 2.0,
                                 q0.z + h / 2.0 + std::tan(phi) * d0 - std::cos(phi) * h / 2.0};
        const double alpha1 = std::atan2(new0.y - q1.y, new0.x - q1.x);
        const double phi1 = std::atan2(new0.z - q1.z, RackPlanDistance(q1, new0));
        end0.worldPoint = new0;
        end1.worldPoint = {p1.x + std::cos(alpha1) * std::sin(phi1) * h / 2.0,
                           p1.y + std::sin(alpha1) * std::sin(phi1) * h / 2.0,
                           q1.z + h / 2.0 + std::tan(phi1) * d1 - std::cos(phi1) * h / 2.0};
    } else if (connected0) {
        const host::Point3d q0 = end0.connectedWorldPoint;
        const double e = q0.z;
        double z1 = p1.z;
        // A height of about 0 means none was given, and one is derived from the slope angle. With
        // q0 at x 0, the position at x 200 and p1 at x 1000, t is 1000 - 200 = 800; at 45 degrees
        // the end lies 800 above the partner if the piece is higher than it, otherwise 800 below.
        // With no plan run in x or y the height stays.
        if (std::fabs(z1) <= 0.0001) {
            double t = 0.0;
            bool derived = true;
            if (std::fabs(p1.x - q0.x) > 0.00001)
                t = std::fabs(p1.x - q0.x) - std::fabs(q0.x - position.x);
            else if (std::fabs(p1.y - q0.y) > 0.00001)
                t = std::fabs(p1.y - q0.y) - std::fabs(q0.y - position.y);
            else
                derived = false;
            const double rise = t * std::tan(theta * std::numbers::pi / 180.0);
            if (derived)
                z1 = u > e ? e + rise : e - rise;
        }
        host::Point3d a = p0, b = p1;
        PlaceRackFromOneEnd(a, b, q0, z1, p0.DistanceTo(q0), h);
        end0.worldPoint = a;
        end1.worldPoint = b;
    } else if (connected1) {
        // The mirror of the end-0 case: end 1 meets its partner as end 0 would.
        const host::Point3d q1 = end1.connectedWorldPoint;
        double z0 = p0.z;
        if (std::fabs(z0) <= 0.0001)
            z0 = u <= q1.z ? 2.0 * q1.z - u : q1.z - 2.0 * (u - q1.z);
        host::Point3d a = p1, b = p0;
        PlaceRackFromOneEnd(a, b, q1, z0, p1.DistanceTo(q1), h);
        end1.worldPoint = a;
        end0.worldPoint = b;
    }

    // Every sloped or level case ends here. With neither end connected both heights are the
    // piece's own, so it comes out level.
    const host::Point3d& e0 = end0.worldPoint;
    const host::Point3d& e1 = end1.worldPoint;
    position = e0;
    rotation = std::atan2(e1.y - e0.y, e1.x - e0.x);
    // Negative because a positive turn about Y lowers the x direction. Ends at (0,0,0) and
    // (300,0,400) give a tilt of -53.13 degrees and L 500.
    tilt = -std::atan2(e1.z - e0.z, RackPlanDistance(e0, e1));
    setParamNumber(L"L", e0.DistanceTo(e1));
    return true;
}

bool Ckx2dparts::verticalRackFromConnections()
{
    if (connections.size() < 2 || database == nullptr)
        return false;
    const Cenv3d& env = Env();
    const double r = RackBendRadius();
    Ckx2dparts partner0(database, connections[0].connectedHandle);
    Ckx2dparts partner1(database, connections[1].connectedHandle);
    const bool read0 = !connections[0].connectedHandle.empty() && partner0.load();
    const bool read1 = !connections[1].connectedHandle.empty() && partner1.load();
    double w = 0.0, h = 0.0;
    if (read0 && read1) {
        const double z0 = partner0.position.z;
        const double z1 = partner1.position.z;
        const double span = std::fabs(z1 - z0);
        // There must be something left between the two bends: heights 0 and 1000 with radius 58.5
        // give L 883.
        if (span <= 2.0 * r || !getAttrNumber(env.ductWidth, w) || !getAttrNumber(env.ductHeight, h))
            return false;
        const double alpha = partner0.rotation;
        setParamNumber(L"W", w);
        setParamNumber(L"H", h);
        setParamNumber(L"L", span - 2.0 * r);
        position.x += std::cos(alpha) * h / 2.0;
        position.y += std::sin(alpha) * h / 2.0;
        // The straight part starts above the lower bend: with the lower partner at 0, radius 58.5
        // and h 100, z is 108.5.
        position.z = r + std::min(z0, z1) + h / 2.0;
        rotation = alpha;
        colour = partner0.colour;
    } else {
        const double bottom = env.vertPipeBottomHeight;
        double span = floorHeight() - bottom;
        if (span <= 2.0 * r)
            return false;
        double z = 0.0;
        const bool hasZ = getAttrNumber(env.z, z);
        double len = 0.0;
        if (!getAttrNumber(env.length, len))
            len = 0.0;
        double zlow = bottom;
        // The sign of the length tells which way the riser runs from its height. With z 3000, a
        // length of 1000 starts at 3000, and -1000 starts at 2000 with a span of 1000. Without a
        // length, a given z is the top and the bottom setting the start.
        if (len > 0) {
            zlow = z;
            span = len;
        } else if (len < 0) {
            zlow = z + len;
            span = -len;
        } else if (hasZ) {
            span = z - bottom;
        }
        if (!getAttrNumber(env.ductWidth, w) || !getAttrNumber(env.ductHeight, h))
            return false;
        setParamNumber(L"W", w);
        setParamNumber(L"H", h);
        setParamNumber(L"L", span - 2.0 * r);
        position.x += h / 2.0;
        position.z = zlow;
        rotation -= std::numbers::pi / 2.0;
        // One added turn keeps the angle from going negative after the quarter turn: 0 becomes 270
        // degrees.
        if (rotation < 0)
            rotation += 2.0 * std::numbers::pi;
        if (read0)
            colour = partner0.colour;
        else if (read1)
            colour = partner1.colour;
    }
    // A tilt of -90 degrees points the part's x axis straight up. Version 1 replaces the one from
    // the link fields, so takeLinkVersion has to run before this.
    tilt = -std::numbers::pi / 2.0;
    version = 1;
    shown = false;
    return true;
}

bool Ckx2dparts::prepareRackPiece(bool& endType)
{
    if (linkFields.empty() || host::WtoI(linkFields.front()) != 4 || !takeLinkVersion())
        return false;
    // The order matters: "SSP1" is tried only when the connections give no geometry, and it sets
    // sizes without touching position or rotation.
    if (!rackGeometryFromConnections() && !rackSizeFromAttributes())
        return false;
    if (!readRackDefinition())
        return false;
    // Written only on success; after a false return the caller's value is unchanged.
    endType = linkFields.size() > 3 && (linkFields[3] == L"LRDF0" || linkFields[3] == L"LRDF1");
    return true;
}

}  // namespace kx3d
