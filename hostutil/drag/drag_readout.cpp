// The lock settings a caller presets, the angle conversions and the two readouts that cut a
// point to whole steps and describe it.
#include "hostutil/drag/drag.h"
#include "hostutil/drag/drag_angles.h"
#include "hostutil/drag/drag_entity.h"

#include "host/base/format.h"
#include "host/editor/sysvars.h"
#include "host/geom/angles.h"

#include <cmath>
#include <numbers>

namespace {

using hostutil::drag::kDegPerRad;
using hostutil::drag::WrapDegrees;

double DirectionDeg(const host::Point3d& from, const host::Point3d& to)
{
    return host::AngleOf(from, to) * kDegPerRad;  // 0 to 360
}

host::Point3d MoveBy(const host::Point3d& p, const host::Vector3d& unit, double length)
{
    return host::Point3d(p.x + unit.x * length, p.y + unit.y * length, p.z + unit.z * length);
}

host::Vector3d UnitTowards(const host::Point3d& from, const host::Point3d& to)
{
    return host::Vector3d(to.x - from.x, to.y - from.y, to.z - from.z).Normal();
}

}  // namespace

void CDrag::DistEnabled(int on, double snapAngle, int dispMode, double delta, double distance,
                        int distContinue, const host::FontSpec* font, int showText)
{
    m_distEnabled = on;
    if (on == 0)
        return;
    m_dispMode = dispMode;
    m_deltaX = delta;
    m_deltaY = delta;
    m_distance = distance;
    if (snapAngle != 0.0) {
        m_snapAngle = snapAngle;
        m_lockOn = 1;
    }
    m_distContinue = distContinue;
    if (font != nullptr)
        m_pDispFont = *font;
    m_showText = showText;
}

void CDrag::SetDispFont(const host::FontSpec& font)
{
    m_pDispFont = font;
}

void CDrag::SetDelta(double x, double y)
{
    m_deltaX = x;
    m_deltaY = y;
}

void CDrag::SetSnapAngle(double angle, const host::Point3d* point)
{
    if (angle == 0.0)
        return;
    m_snapAngle = angle;
    m_lockOn = 1;
    if (point != nullptr)
        m_basePoint = *point;
}

void CDrag::SetBaseAngle(double degrees)
{
    m_baseAngle = degrees;
    (void)host::SetVarReal(L"ANGBASE", convToRadian(degrees));
}

void CDrag::SetBasePoint(const host::Point3d& point)
{
    m_basePoint = point;
    m_lockOn = 1;
    m_distContinue = 1;
    m_hasBasePoint = 1;
    (void)host::SetVarPoint(L"LASTPOINT", point);
}

void CDrag::lineOption(const host::Point3d& p1, const host::Point3d& p2)
{
    m_guidePoint1 = p1;
    m_guidePoint2 = p2;
    m_lockKind = 3;
    m_dispMode = 1;
    (void)host::SetVarPoint(L"LASTPOINT",
                            host::Point3d((p1.x + p2.x) / 2, (p1.y + p2.y) / 2, (p1.z + p2.z) / 2));
}

double CDrag::convToAngle(double radians)
{
    const double degrees = radians * kDegPerRad;
    return degrees >= 360.0 ? degrees - 360.0 : degrees;
}

double CDrag::convToRadian(double degrees)
{
    return (degrees >= 360.0 ? degrees - 360.0 : degrees) / kDegPerRad;
}

// Distance readout: the point cut back along the angle to a whole number of distance steps.
void CDrag::SetTooltip(host::Point3d& out, const host::Point3d& from, const host::Point3d& to,
                       double angle)
{
    out = to;
    const double length = from.DistanceTo(to);
    if (m_distance != 0.0 && length != 0.0) {
        const double back = std::fmod(length, m_distance);
        const double a = angle / kDegPerRad;
        out.x -= back * std::cos(a);
        out.y -= back * std::sin(a);
    }
    out.z = from.z;
    m_readout =
        host::Format(L"(%.2lf < %.2lfﾟ)", from.DistanceTo(out), WrapDegrees(angle - m_baseAngle));
}

// Coordinate readout: offsets along the base angle (X) and at right angles to it (Y), each cut
// back to a whole number of its step. The signs follow the turned frame of the base angle.
void CDrag::SetTooltip(host::Point3d& out, const host::Point3d& from, const host::Point3d& to)
{
    const double base = m_baseAngle / kDegPerRad;
    const host::Vector3d axis(std::cos(base), std::sin(base), 0.0);
    const host::Point3d f(from.x, from.y, from.z);
    const host::Point3d t(to.x, to.y, from.z);
    const double along = (t.x - f.x) * axis.x + (t.y - f.y) * axis.y;
    host::Point3d x = MoveBy(f, axis, along);
    out = t;
    const double fromX = f.DistanceTo(x);
    if (fromX != 0.0 && m_deltaX != 0.0) {
        const double back = std::fmod(fromX, m_deltaX);
        const host::Vector3d towardsFrom = UnitTowards(x, f);
        x = MoveBy(x, towardsFrom, back);
        out = MoveBy(out, towardsFrom, back);
    }
    const double xOut = x.DistanceTo(out);
    if (xOut != 0.0 && m_deltaY != 0.0)
        out = MoveBy(out, UnitTowards(out, x), std::fmod(xOut, m_deltaY));
    double first = f.DistanceTo(x);
    if (first != 0.0) {
        const double rel = WrapDegrees(DirectionDeg(f, x) - m_baseAngle);
        if (rel > 90.0 && rel < 270.0)
            first = -first;
    }
    double second = x.DistanceTo(out);
    if (second != 0.0 && WrapDegrees(DirectionDeg(x, out) - m_baseAngle) >= 180.0)
        second = -second;
    m_readout = host::Format(L"(%.2lf, %.2lf)", first, second);
}
