/*
 * Prepares a duct piece's sizes and end heights for a route conversion and turns its two finished
 * end points into a placement. CommonStart has to come first: it refuses a part with fewer than
 * two connections, which CommonHeights and Finish index without a check. Between those two, a
 * conversion fills an EndFitting per end from the neighbour's parameters and moves the worldPoints
 * that Finish reads. Results go into the part itself, the Start record and the shared insulation
 * allowance.
 */
#include "AddIn/kx3dview/convert/duct_core_steps.h"

#include "AddIn/kx3dview/app/mode_state.h"
#include "AddIn/kx3dview/convert/conversion_state.h"
#include "AddIn/kx3dview/convert/conversion_support.h"
#include "AddIn/kx3dview/parts/part_record.h"
#include "AddIn/kx3dview/settings/env3d.h"

#include "host/base/numbers.h"
#include "host/geom/tolerance.h"

#include <cmath>

namespace kx3d::duct_core {

double Rad(double degrees)
{
    return degrees * kPi / 180.0;
}

double PlanAngle(const host::Point3d& from, const host::Point3d& to)
{
    // A tiny negative dy on a line toward negative x would give -pi instead of pi, so such noise
    // is flattened to zero first.
    double dy = to.y - from.y;
    if (std::abs(dy) < kTiny)
        dy = 0;
    return std::atan2(dy, to.x - from.x);
}

double PlanDistance(const host::Point3d& a, const host::Point3d& b)
{
    return std::hypot(b.x - a.x, b.y - a.y);
}

double Number(const Ckx2dparts& part, const wchar_t* key)
{
    return host::WtoF(part.parameter(key));
}

void ReadFittingNumbers(const Ckx2dparts& n, EndFitting& f)
{
    f.phi = Rad(Number(n, L"複線角度"));
    f.reve = host::WtoI(n.parameter(L"REVE"));
    f.vsNo = host::WtoI(n.parameter(L"VsNo"));
    f.as = Number(n, L"AS");
    f.a = Rad(f.as);
    f.h1 = Number(n, L"H1");
    f.h2 = Number(n, L"H2");
    f.d1 = Number(n, L"D1");
    f.d2 = Number(n, L"D2");
    f.l2 = Number(n, L"L2");
    f.z2 = Number(n, L"Z2");
    f.s2 = Number(n, L"S2");
    f.s4 = Number(n, L"S4");
    f.big = std::abs(f.as) > 0.5;
}

void ReadElbow(const Ckx2dparts& n, const wchar_t* elbowCode, EndFitting& f)
{
    const int vsNo = host::WtoI(n.parameter(L"VsNo"));
    if (!host::EqualCaseless(n.parameter(L"複線PG"), elbowCode) || (vsNo != 5 && vsNo != 6))
        return;
    f.elbow = true;
    f.elbowH1 = Number(n, L"H1");
    f.elbowW1 = Number(n, L"W1");
    f.elbowW2 = Number(n, L"W2");
    // View 5 climbs and view 6 drops: an A2 of 45 gives a pitch of 45 or -45. Other views have
    // already returned with elbow still false.
    f.pitch = vsNo == 5 ? Number(n, L"A2") : -Number(n, L"A2");
}

bool CommonStart(Ckx2dparts& part, bool rectangular, Start& out)
{
    const Cenv3d& env = Env();
    const std::wstring* rule = rectangular ? env.rectangular.matchName(part.attributes)
                                           : env.circular.matchName(part.attributes);
    if (rule == nullptr || part.connections.size() < 2)
        return false;
    // From here on a refusal leaves traces: the shape name, and for a bad height also W1 and the
    // shared allowance, are already written when false is returned.
    part.shapeName = *rule;
    const std::wstring widthText = part.attribute(rectangular ? env.ductWidth : env.rParam);
    if (widthText.empty() ||
        !SizeIsNumber(part, rectangular ? env.ductWidth : env.rParam, widthText))
        return false;
    const double w = host::WtoF(widthText);
    const double allowance = DuctInsulationAllowance(part);
    InsulationAllowance() = allowance;
    const bool pass = ModeState().insulationPass != 0;
    // Outside the insulation pass the attribute's own text is kept unformatted. In the pass, a
    // width of 300 with an allowance of 50 becomes 350.
    part.shapeParameters[L"W1"] = pass ? NumberText(w + allowance) : widthText;
    out.width = pass ? w + allowance : w;
    if (rectangular) {
        const std::wstring heightText = part.attribute(env.ductHeight);
        if (heightText.empty() || !SizeIsNumber(part, env.ductHeight, heightText))
            return false;
        const double h = host::WtoF(heightText);
        part.shapeParameters[L"H1"] = pass ? NumberText(h + allowance) : heightText;
        out.height = pass ? h + allowance : h;
    }
    return true;
}

void CommonHeights(Ckx2dparts& part, Start& out)
{
    for (int i = 0; i < 2; ++i) {
        const double rise = part.connectionHeightOffset(i);
        // Both points rise by the same amount, so the height difference between an end and its
        // connected point is unchanged.
        part.connections[static_cast<std::size_t>(i)].worldPoint.z += rise;
        part.connections[static_cast<std::size_t>(i)].connectedWorldPoint.z += rise;
    }
    const host::Point3d& p0 = part.connections[0].worldPoint;
    const host::Point3d& p1 = part.connections[1].worldPoint;
    out.ends = PlanDistance(p0, p1) > host::GetTolerance().equalPoint;
    if (!out.ends)
        return;
    // This must follow the rise above: a free end drops its offset and takes the piece's height,
    // while its connectedWorldPoint keeps the rise.
    for (int i = 0; i < 2; ++i)
        if (part.connections[static_cast<std::size_t>(i)].connectedHandle.empty())
            part.connections[static_cast<std::size_t>(i)].worldPoint.z = part.position.z;
}

bool Finish(Ckx2dparts& part)
{
    const host::Point3d p0 = part.connections[0].worldPoint;
    const host::Point3d p1 = part.connections[1].worldPoint;
    // The piece starts at end 0 and points to end 1. For v = (300, 0, 400) the rotation is 0, the
    // length 500 and the tilt about -53 degrees, negative for a rising piece.
    const host::Vector3d v = p1 - p0;
    double length = v.Length();
    part.position = p0;
    part.rotation = std::atan2(v.y, v.x);
    part.tilt = -std::atan2(v.z, std::hypot(v.x, v.y));
    part.trimLength(length);
    part.shapeParameters[L"L1"] = NumberText(length);
    return true;
}

bool IsOneOf(const std::wstring& code, std::initializer_list<const wchar_t*> codes)
{
    for (const wchar_t* c : codes)
        if (host::EqualCaseless(code, c))
            return true;
    return false;
}

}  // namespace kx3d::duct_core
