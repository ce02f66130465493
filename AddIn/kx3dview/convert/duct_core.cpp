// The duct route conversion core: a straight duct piece becomes a box (rectangular) or a
// cylinder (round) between two 3D end points. Beside a reducer, a transition or a vertical
// elbow the end points are worked out from the fitting's slope, offset and sizes.
#include "AddIn/kx3dview/parts/part_record.h"

#include "AddIn/kx3dview/app/mode_state.h"
#include "AddIn/kx3dview/convert/conversion_state.h"
#include "AddIn/kx3dview/convert/conversion_support.h"
#include "AddIn/kx3dview/parts/part_points.h"
#include "AddIn/kx3dview/settings/env3d.h"

#include "host/base/numbers.h"
#include "host/db/entities/block_reference.h"
#include "host/geom/tolerance.h"
#include "kxcomn/data/layer_names.h"

#include <algorithm>
#include <cmath>

namespace kx3d {

namespace {

constexpr double kDuctPi = 3.141592653589793;
constexpr double kTiny = 1e-10;

double Rad(double degrees)
{
    return degrees * kDuctPi / 180.0;
}

// atan2 of the plan difference, a y difference below 1e-10 taken as 0.
double PlanAngle(const host::Point3d& from, const host::Point3d& to)
{
    double dy = to.y - from.y;
    if (std::abs(dy) < kTiny)
        dy = 0;
    return std::atan2(dy, to.x - from.x);
}

double DuctPlanDistance(const host::Point3d& a, const host::Point3d& b)
{
    return std::hypot(b.x - a.x, b.y - a.y);
}

double Number(const Ckx2dparts& part, const wchar_t* key)
{
    return host::WtoF(part.parameter(key));
}

// What a neighbouring fitting tells an end of the piece.
struct EndFitting {
    bool transition = false;
    int kind = 0;      // k: 0 reducer, 1 rectangular-to-round, 2 round reducer, 3 LJD411
    double offset = 0; // Z
    double phi = 0, as = 0, a = 0;
    int reve = 0, vsNo = 0;
    double h1 = 0, h2 = 0, d1 = 0, d2 = 0, l2 = 0, z2 = 0, s2 = 0, s4 = 0;
    bool big = false;
    bool elbow = false;
    double elbowH1 = 0, elbowW1 = 0, elbowW2 = 0, pitch = 0;  // pitch in degrees
};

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
    f.pitch = vsNo == 5 ? Number(n, L"A2") : -Number(n, L"A2");
}

struct HeightChoice {
    double hs = 0, zp = 0, s = 0;
};

HeightChoice StartEndChoice(const EndFitting& f, double a)
{
    const double z0 = f.offset;
    const int k = f.kind;
    const bool level = a == 0;
    if (z0 > 0) {
        if (k == 3 && level)
            return {f.h2, 2 * z0, f.s2};
        if ((k == 0 || k == 1) && level)
            return {0, 0, k == 0 ? f.s2 : 0};
        if (!level)
            return {std::min(f.h1, f.h2), z0, (k == 0 || k == 3) ? f.s2 : 0};
        return {};
    }
    if (z0 < 0) {
        if (k == 0)
            return level ? HeightChoice{0, 0, f.s2} : HeightChoice{f.h2, z0, f.s2};
        if (k == 1)
            return level ? HeightChoice{0, 0, 0} : HeightChoice{f.h1, z0, 0};
        if (k == 3) {
            if (!level)
                return {f.h2, z0, f.s2};
            if (f.h2 < f.d1)
                return {0, z0, f.s2};
            if (std::abs(f.d1 - f.h2) / 2 == std::abs(z0))
                return {f.d1, 0, f.s2};
            if (f.h2 == f.d1)
                return {f.d1, 2 * z0, f.s2};
            return {f.d1, 2 * z0 + f.h2 - f.d1, f.s2};
        }
        return {};
    }
    if (k == 0)
        return level ? HeightChoice{0, 0, f.s2} : HeightChoice{f.h2, 0, f.s2};
    if (k == 1)
        return level ? HeightChoice{0, 0, 0} : HeightChoice{f.h1, 0, 0};
    if (k == 3)
        return {f.h2, 0, f.s2};
    return {};
}

HeightChoice FinishEndChoice(const EndFitting& f, double a)
{
    const bool level = a == 0;
    switch (f.kind) {
    case 0: return level ? HeightChoice{0, 0, f.s2} : HeightChoice{f.h2, f.offset, f.s2};
    case 1: return level ? HeightChoice{0, 0, 0} : HeightChoice{f.h1, f.offset, 0};
    case 3: return {f.h1, f.offset, 0};
    default: return {};
    }
}

// The base point of a transition end: its connected point, moved back by S4 and turned by the
// end's direction when the fitting is level and has an S4.
host::Point3d TransitionBase(const Ckx2dparts::ConnectInfo& c, const EndFitting& f, double theta)
{
    host::Point3d g = c.connectedWorldPoint;
    if (std::abs(f.as) < 0.01 && std::abs(f.s4) > 0.01) {
        const host::Point3d centre = g;
        g.y -= f.s4;
        g = host::Matrix3d::Rotation(theta, host::Vector3d(0, 0, 1), centre) * g;
    }
    return g;
}

}  // namespace

namespace duct_core {

// Steps shared by both members, up to the choice of placement. False for a refused part.
struct Start {
    double width = 0, height = 0;  // working sizes
    bool ends = false;             // false: the ends coincide in plan (done)
};

}  // namespace duct_core

static bool DuctCoreStart(Ckx2dparts& part, bool rectangular, duct_core::Start& out)
{
    const Cenv3d& env = Env();
    const std::wstring* rule = rectangular ? env.rectangular.matchName(part.attributes)
                                           : env.circular.matchName(part.attributes);
    if (rule == nullptr || part.connections.size() < 2)
        return false;
    part.shapeName = *rule;
    const std::wstring widthText = part.attribute(rectangular ? env.ductWidth : env.rParam);
    if (widthText.empty() ||
        !SizeIsNumber(part, rectangular ? env.ductWidth : env.rParam, widthText))
        return false;
    const double w = host::WtoF(widthText);
    const double allowance = DuctInsulationAllowance(part);
    InsulationAllowance() = allowance;
    const bool pass = ModeState().insulationPass != 0;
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

static void DuctCoreHeights(Ckx2dparts& part, duct_core::Start& out)
{
    for (int i = 0; i < 2; ++i) {
        const double rise = part.connectionHeightOffset(i);
        part.connections[static_cast<std::size_t>(i)].worldPoint.z += rise;
        part.connections[static_cast<std::size_t>(i)].connectedWorldPoint.z += rise;
    }
    const host::Point3d& p0 = part.connections[0].worldPoint;
    const host::Point3d& p1 = part.connections[1].worldPoint;
    out.ends = DuctPlanDistance(p0, p1) > host::GetTolerance().equalPoint;
    if (!out.ends)
        return;
    for (int i = 0; i < 2; ++i)
        if (part.connections[static_cast<std::size_t>(i)].connectedHandle.empty())
            part.connections[static_cast<std::size_t>(i)].worldPoint.z = part.position.z;
}

static bool DuctCoreFinish(Ckx2dparts& part)
{
    const host::Point3d p0 = part.connections[0].worldPoint;
    const host::Point3d p1 = part.connections[1].worldPoint;
    const host::Vector3d v = p1 - p0;
    double length = v.Length();
    part.position = p0;
    part.rotation = std::atan2(v.y, v.x);
    part.tilt = -std::atan2(v.z, std::hypot(v.x, v.y));
    part.trimLength(length);
    part.shapeParameters[L"L1"] = NumberText(length);
    return true;
}

static bool IsTransitionCode(const std::wstring& code, std::initializer_list<const wchar_t*> codes)
{
    for (const wchar_t* c : codes)
        if (host::EqualCaseless(code, c))
            return true;
    return false;
}

bool Ckx2dparts::convKakuDuct()
{
    duct_core::Start start;
    if (!DuctCoreStart(*this, true, start))
        return false;
    const bool endTransition = neighbourIsOtherDuctPiece(0) || neighbourIsOtherDuctPiece(1);
    DuctCoreHeights(*this, start);
    if (!start.ends)
        return true;

    // 11. A transition at end 0, else at end 1.
    bool transitionFound = false;
    for (int i = 0; i < 2 && !transitionFound; ++i) {
        const std::wstring& handle = connections[static_cast<std::size_t>(i)].connectedHandle;
        if (handle.empty())
            continue;
        Ckx2dparts neighbour(database, handle);
        if (neighbour.load() || neighbour.isRectangularDuct())
            transitionFound = IsTransitionCode(neighbour.parameter(L"複線PG"),
                                               {L"LJD110", L"LJD111", L"LJD411"});
    }
    const bool t = transitionFound && !hasRotate3d();
    ConnectInfo& end0 = connections[0];
    ConnectInfo& end1 = connections[1];
    if ((endTransition || end0.worldPoint.z == end1.worldPoint.z) && !t) {
        end0.worldPoint.z = position.z;
        end1.worldPoint.z = position.z;
        return DuctCoreFinish(*this);
    }

    // The aligned placement.
    const Cenv3d& env = Env();
    const double H = start.height, W = start.width;
    const host::Point3d C0 = end0.worldPoint, C1 = end1.worldPoint;
    std::vector<host::Point3d> q;
    if (auto reference = openReference())
        q = PartPointsOnLayer(*reference, KXLENGTH_LAYER);
    if (q.size() < 2)
        q = {C0, C1};
    host::Point3d A = end0.connectedHandle.empty() ? end0.worldPoint : end0.connectedWorldPoint;
    host::Point3d B = end1.connectedHandle.empty() ? end1.worldPoint : end1.connectedWorldPoint;

    EndFitting f[2];
    for (int i = 0; i < 2; ++i) {
        ConnectInfo& c = connections[static_cast<std::size_t>(i)];
        if (c.connectedHandle.empty())
            continue;
        Ckx2dparts neighbour(database, c.connectedHandle);
        if (!neighbour.load() || neighbour.isRoundPart()) {
            c.connectedHandle.clear();
            continue;
        }
        if (neighbour.attribute(env.ductName).find(L"制気口") != std::wstring::npos)
            (i == 0 ? A : B).z -= H / 2;
        std::wstring code = neighbour.parameter(L"複線PG");
        ReadFittingNumbers(neighbour, f[i]);
        if (i == 1 && neighbour.isRouteEndPiece()) {
            code.clear();
            f[i].l2 = 0;
        }
        if (host::EqualCaseless(code, L"LJD110")) {
            f[i].transition = true;
            f[i].kind = 0;
            f[i].offset = f[i].z2;
        } else if (host::EqualCaseless(code, L"LJD111")) {
            f[i].transition = true;
            f[i].kind = 1;
            f[i].offset = -f[i].z2;
        } else if (host::EqualCaseless(code, L"LJD411")) {
            f[i].transition = true;
            f[i].kind = 3;
            f[i].offset = -f[i].z2;
        }
        ReadElbow(neighbour, L"LJD120", f[i]);
    }

    // 6. Free ends mirror the connected one about the part's height.
    if (end0.connectedHandle.empty()) {
        A.x = q[0].x;
        A.y = q[0].y;
        if (!end1.connectedHandle.empty()) {
            const double d = A.z - B.z;
            A.z += d;
            end0.worldPoint.z += d;
        }
        q[0].z = end0.worldPoint.z;
        end0.connectedWorldPoint = q[0];
    }
    if (end1.connectedHandle.empty()) {
        if (f[0].kind == 3 && f[0].as == 0) {
            q[1].z = end1.worldPoint.z;
        } else {
            B.x = q[1].x;
            B.y = q[1].y;
            if (!end0.connectedHandle.empty()) {
                const double d = B.z - A.z;
                B.z += d;
                end1.worldPoint.z += d;
            }
            q[1].z = end1.worldPoint.z;
        }
        end1.connectedWorldPoint = q[1];
    }

    const bool anyBig = f[0].big || f[1].big;
    const bool s402 = attributeNumber(L"S402") != 0;
    const auto sectionSize = [&](const EndFitting& e) {
        if (!e.elbow)
            return H;
        return std::abs(W - e.elbowH1) < 0.5 && std::abs(H - e.elbowW1) < 0.5 ? e.elbowW2
                                                                               : e.elbowW1;
    };
    const auto plainEnd = [&](const ConnectInfo& c, const EndFitting& e, double pitch,
                              double run, double theta, bool sizeAlways) {
        host::Point3d p = c.worldPoint;
        if (!sizeAlways && !s402) {
            p.z = c.connectedWorldPoint.z;
            return p;
        }
        p.z = c.connectedWorldPoint.z + sectionSize(e) / 2 + run;
        p.x += H / 2 * std::sin(pitch) * std::cos(theta);
        p.y += H / 2 * std::sin(pitch) * std::sin(theta);
        p.z -= H / 2 * std::cos(pitch);
        return p;
    };

    // 7-10. End 0.
    double p0 = f[1].transition ? Rad(f[1].as)
                : f[0].transition ? Rad(f[0].as)
                                  : std::atan2(B.z - A.z, DuctPlanDistance(A, B));
    if (f[0].elbow)
        p0 = Rad(f[0].pitch);
    const double r0 = std::tan(p0) * end0.worldPoint.DistanceTo(end0.connectedWorldPoint);
    const double theta0 = f[0].transition ? PlanAngle(C0, C1)
                          : f[1].transition ? PlanAngle(A, C1)
                                            : PlanAngle(A, B);
    const host::Point3d aAtSeven = A, bAtSeven = B;
    host::Point3d P;
    if (f[0].transition) {
        const EndFitting& e = f[0];
        const double a = std::abs(e.a) < kTiny ? 0 : e.a;
        const double th = std::abs(theta0) < kTiny ? 0 : theta0;
        const host::Point3d g = TransitionBase(end0, e, th);
        const HeightChoice hc = StartEndChoice(e, a);
        const double c = std::cos(a), n = std::sin(a);
        double z = g.z - hc.hs / 2 * c + e.l2 / 2 * n - hc.zp / 2 * c;
        if (e.reve != 0 && (hc.zp < 0 || e.h1 > e.h2))
            z = g.z - hc.hs / 2 * c + e.l2 / 2 * n + hc.zp / 2 * c;
        const double dPlus = hc.zp / 2 * n + hc.hs / 2 * n + e.l2 / 2 * c;
        const double dMinus = hc.hs / 2 * n - hc.zp / 2 * n + e.l2 / 2 * c;
        const host::Vector3d along(std::cos(th), std::sin(th), 0), side(-std::sin(th), std::cos(th), 0);
        host::Point3d plan = g;
        if (e.reve == 1) {
            if (hc.zp < 0)
                plan = g + along * dMinus + side * hc.s;
            else if (a != 0)
                plan = g + along * (e.h1 > e.h2 ? dMinus : dPlus) + side * hc.s;
            else
                plan = g + along * dPlus;
        } else {
            plan = g + along * dPlus;
            if (e.kind == 3)
                plan = a != 0 ? plan + side * hc.s : plan + host::Vector3d(0, hc.s * std::cos(th), 0);
            else if (a == 0 && std::abs(th - e.phi) < kTiny)
                plan = plan + host::Vector3d(0, hc.s * std::cos(th), 0);
        }
        P = host::Point3d(plan.x, plan.y, z);
    } else {
        P = plainEnd(end0, f[0], p0, r0, theta0, false);
    }
    host::Point3d turned;
    const bool rotated0 = rotateByNeighbour(end0.connectedHandle, turned, 0, end0.worldPoint, P);
    if (rotated0)
        P = turned;
    if (!f[0].transition || anyBig || rotated0)
        end0.worldPoint = P;

    // 11-14. End 1.
    double p1 = f[1].transition ? -Rad(f[1].as)
                : f[0].transition ? -Rad(f[0].as)
                                  : std::atan2(aAtSeven.z - bAtSeven.z, DuctPlanDistance(aAtSeven, bAtSeven));
    if (f[1].elbow && (f[0].elbow || hasRotate3d()))
        p1 = Rad(f[1].pitch);
    const double r1 = std::tan(p1) * end1.worldPoint.DistanceTo(end1.connectedWorldPoint);
    const double theta1 = f[1].transition ? PlanAngle(C1, C0)
                          : f[0].transition ? PlanAngle(B, C0)
                                            : PlanAngle(B, A);
    if (f[1].transition) {
        const EndFitting& e = f[1];
        const double a = std::abs(e.a) < kTiny ? 0 : e.a;
        const double th = std::abs(theta1) < kTiny ? 0 : theta1;
        const host::Point3d g = TransitionBase(end1, e, th);
        const HeightChoice hc = FinishEndChoice(e, a);
        const double c = std::cos(a), n = std::sin(a);
        const double z = e.reve == 0 ? g.z - hc.hs / 2 * c - e.l2 / 2 * n + hc.zp / 2 * c
                                     : g.z - hc.hs / 2 * c - e.l2 / 2 * n - hc.zp / 2 * c;
        const double d = e.reve == 0 ? e.l2 / 2 * c - hc.hs / 2 * n + hc.zp / 2 * n
                                     : e.l2 / 2 * c - hc.zp / 2 * n - hc.hs / 2 * n;
        host::Point3d plan = g + host::Vector3d(std::cos(th), std::sin(th), 0) * d;
        const double sx = -std::sin(th) * hc.s, sy = std::cos(th) * hc.s;
        const bool alongFitting = std::abs(th - e.phi) < kTiny;
        if (e.reve == 0 && a != 0) {
            plan.x += sx;
            plan.y += sy;
        } else if (e.reve == 0) {
            if (alongFitting) {
                plan.x += sx;
                if (std::abs(std::sin(th)) < kTiny)
                    plan.y += sy;
            }
        } else if (a == 0) {
            if (std::sin(th) != 0)
                plan.x += sx;
            if (alongFitting)
                plan.y += sy;
        }
        P = host::Point3d(plan.x, plan.y, z);
    } else {
        P = plainEnd(end1, f[1], p1, r1, theta1, true);
    }
    const bool rotated1 = rotateByNeighbour(end1.connectedHandle, turned, 1, end1.worldPoint, P);
    if (rotated1)
        P = turned;
    if (!f[1].transition || anyBig || rotated1)
        end1.worldPoint = P;
    return DuctCoreFinish(*this);
}

bool Ckx2dparts::convMaruDuctSlope()
{
    duct_core::Start start;
    if (!DuctCoreStart(*this, false, start))
        return false;
    DuctCoreHeights(*this, start);
    if (!start.ends)
        return true;
    ConnectInfo& end0 = connections[0];
    ConnectInfo& end1 = connections[1];

    EndFitting f[2];
    bool found = false;
    for (int i = 0; i < 2; ++i) {
        ConnectInfo& c = connections[static_cast<std::size_t>(i)];
        if (c.connectedHandle.empty())
            continue;
        Ckx2dparts neighbour(database, c.connectedHandle);
        const bool loaded = neighbour.load();
        if ((loaded || neighbour.isRectangularDuct()) &&
            IsTransitionCode(neighbour.parameter(L"複線PG"), {L"LJD111", L"LJD410", L"LJD411"}))
            found = true;
        if (!loaded || neighbour.isRoundPart()) {
            c.connectedHandle.clear();
            continue;
        }
        const std::wstring code = neighbour.parameter(L"複線PG");
        ReadFittingNumbers(neighbour, f[i]);
        if (i == 0 && host::EqualCaseless(code, L"LJD111")) {
            f[0].transition = true;
            f[0].kind = 1;
            f[0].offset = -f[0].z2;
        } else if (i == 0 && host::EqualCaseless(code, L"LJD410")) {
            f[0].transition = true;
            f[0].kind = 2;
            f[0].offset = f[0].z2;
        } else if (i == 1 && IsTransitionCode(code, {L"LJD410", L"LJD411"})) {
            f[1].transition = true;
            f[1].offset = f[1].z2;
        }
        ReadElbow(neighbour, L"LJD420", f[i]);
    }
    if (!found && end0.worldPoint.z == end1.worldPoint.z) {
        end0.worldPoint.z = position.z;
        end1.worldPoint.z = position.z;
        return DuctCoreFinish(*this);
    }

    const host::Point3d C0 = end0.worldPoint, C1 = end1.worldPoint;
    host::Point3d A = end0.connectedHandle.empty() ? end0.worldPoint : end0.connectedWorldPoint;
    host::Point3d B = end1.connectedHandle.empty() ? end1.worldPoint : end1.connectedWorldPoint;
    if (end0.connectedHandle.empty()) {
        end0.worldPoint.z = A.z;
        end0.connectedWorldPoint = A;
    }
    if (end1.connectedHandle.empty()) {
        end1.worldPoint.z = B.z;
        end1.connectedWorldPoint = B;
    }
    const bool s402 = attributeNumber(L"S402") != 0;

    double p0 = f[1].transition ? Rad(f[1].as)
                : f[0].transition ? Rad(f[0].as)
                                  : std::atan2(B.z - A.z, DuctPlanDistance(A, B));
    if (f[0].elbow)
        p0 = Rad(f[0].pitch);
    const double r0 = std::tan(p0) * end0.worldPoint.DistanceTo(end0.connectedWorldPoint);
    if (f[0].transition) {
        const EndFitting& e = f[0];
        const double theta = PlanAngle(C0, C1);
        const double a = e.a;
        host::Point3d g = end0.connectedWorldPoint;
        if (std::abs(e.as) < 0.01 && (e.vsNo == 1 || e.vsNo == 2) &&
            (std::abs(e.s4) > 0.01 || std::abs(e.s2) > 0.01 || std::abs(e.offset) > 0.01)) {
            g.x += e.l2 / 2;
            g.y += e.vsNo == 1 ? e.s2 + e.s4 : -(e.s2 + e.s4);
            g = host::Matrix3d::Rotation(theta, host::Vector3d(0, 0, 1), end0.connectedWorldPoint) * g;
        }
        double ds = 0;
        if (a == 0) {
            if (e.offset == 0)
                ds = e.h1;
            else if ((e.offset > 0 && e.d2 < e.h1) || (e.offset < 0 && e.d2 >= e.h1))
                ds = e.d2;
            else
                ds = 2 * e.h1 - e.d2;
        }
        double z = g.z + ds / 2;
        const double halfStep = std::abs(e.h1 - e.d2) / 2;
        if (a != 0)
            z = g.z - ds / 2 * std::cos(a) + e.l2 / 2 * std::sin(a) - e.offset / 2 * std::cos(a);
        else if (e.kind == 1 && halfStep != std::abs(e.offset) && e.offset != 0)
            z = e.offset < 0 ? g.z + ds / 2 - (std::abs(e.offset) + halfStep)
                             : g.z + ds / 2 + (std::abs(e.offset) + halfStep);
        host::Point3d plan = g;
        if (std::abs(z - B.z) > 0.1) {
            const double d = e.l2 / 2 * std::cos(a) + e.offset / 2 * std::sin(a) - ds / 2 * std::sin(a);
            plan = g + host::Vector3d(std::cos(theta), std::sin(theta), 0) * d +
                   host::Vector3d(-std::sin(theta), std::cos(theta), 0) * e.s2;
        }
        end0.worldPoint = host::Point3d(plan.x, plan.y, z);
    } else {
        end0.worldPoint.z = end0.connectedWorldPoint.z + (s402 ? r0 : 0.0);
    }

    double p1 = f[1].transition ? -Rad(f[1].as)
                : f[0].transition ? -Rad(f[0].as)
                                  : std::atan2(A.z - B.z, DuctPlanDistance(A, B));
    if (f[1].elbow && f[0].elbow)
        p1 = Rad(f[1].pitch);
    const double r1 = std::tan(p1) * end1.worldPoint.DistanceTo(end1.connectedWorldPoint);
    if (f[1].transition) {
        const EndFitting& e = f[1];
        const double theta = PlanAngle(C1, C0);
        const double a = e.a;
        host::Point3d p = end1.connectedWorldPoint;
        if (a != 0)
            p.z = p.z - e.l2 / 2 * std::sin(a) - e.z2 / 2 * std::cos(a);
        const double d = e.l2 / 2 * std::cos(a) - e.z2 / 2 * std::sin(a);
        p.x += d * std::cos(theta);
        p.y += d * std::sin(theta);
        end1.worldPoint = p;
    } else {
        end1.worldPoint.z = end1.connectedWorldPoint.z + r1;
    }
    return DuctCoreFinish(*this);
}

}  // namespace kx3d
