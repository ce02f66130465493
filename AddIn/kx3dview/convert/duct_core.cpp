// The rectangular member of the duct route conversion core: a straight rectangular duct piece
// becomes a box between two 3D end points; beside a reducer, a transition or a vertical elbow
// the end points are worked out from the fitting's slope, offset and sizes.
#include "AddIn/kx3dview/parts/part_record.h"

#include "AddIn/kx3dview/convert/duct_core_steps.h"
#include "AddIn/kx3dview/parts/part_points.h"
#include "AddIn/kx3dview/settings/env3d.h"

#include "host/base/numbers.h"
#include "host/db/entities/block_reference.h"
#include "kxcomn/data/layer_names.h"

#include <algorithm>
#include <cmath>

namespace kx3d {

namespace duct_core {
namespace {

// What a transition contributes to an end point: hs and zp are halved and enter both the height
// and the distance along the duct, s shifts the point sideways.
struct HeightChoice {
    double hs = 0, zp = 0, s = 0;
};

// Picks the values for end 0 by the sign of the offset, the fitting's kind and whether a is zero.
// The test against zero is exact, so the caller first sets angles below kTiny to 0.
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
            // For kind 3 with a negative offset, h2 500 and d1 400: an offset of -30 reaches the
            // last line and gives zp = -60 + 500 - 400 = 40, while -50 makes half the difference
            // equal to the offset and gives 0.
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

// End 1 does not depend on the sign of the offset. Kind 3 takes h1 here, where end 0 mostly takes
// h2 or d1, and has no sideways shift.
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
        // The step goes along -y and is then turned about the connected point, so it always lies
        // to the right of theta: with s4 at 100, theta 0 moves the point 100 along -y and theta 90
        // degrees moves it 100 along +x.
        g.y -= f.s4;
        g = host::Matrix3d::Rotation(theta, host::Vector3d(0, 0, 1), centre) * g;
    }
    return g;
}

}  // namespace
}  // namespace duct_core

// Settles level pieces early at the part's own height. For the rest it reads both neighbours,
// completes free ends, then works out end 0 and end 1 in turn. End 1 uses the copies C0 and C1 and
// the points A and B, so the new place of end 0 does not affect it.
bool Ckx2dparts::convKakuDuct()
{
    using namespace duct_core;
    duct_core::Start start;
    if (!CommonStart(*this, true, start))
        return false;
    const bool endTransition = neighbourIsOtherDuctPiece(0) || neighbourIsOtherDuctPiece(1);
    CommonHeights(*this, start);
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
            transitionFound = IsOneOf(neighbour.parameter(L"複線PG"),
                                               {L"LJD110", L"LJD111", L"LJD411"});
    }
    // A part with a 3D rotation is not treated as standing beside a transition.
    const bool t = transitionFound && !hasRotate3d();
    ConnectInfo& end0 = connections[0];
    ConnectInfo& end1 = connections[1];
    // Only a piece beside a transition, or one whose ends differ in height and have no other duct
    // piece next to them, goes on past this point.
    if ((endTransition || end0.worldPoint.z == end1.worldPoint.z) && !t) {
        end0.worldPoint.z = position.z;
        end1.worldPoint.z = position.z;
        return Finish(*this);
    }

    // The aligned placement.
    const Cenv3d& env = Env();
    const double H = start.height, W = start.width;
    // Copies taken before the ends move; the plan directions below are measured from them.
    const host::Point3d C0 = end0.worldPoint, C1 = end1.worldPoint;
    std::vector<host::Point3d> q;
    if (auto reference = openReference())
        q = PartPointsOnLayer(*reference, KXLENGTH_LAYER);
    // Both indexes of q are used for free ends, so fewer than two points on the length layer are
    // replaced by the part's own ends.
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
            // Clearing the handle turns this into a free end for all the steps below.
            c.connectedHandle.clear();
            continue;
        }
        // Only the working point A or B is lowered by half the duct's height; the stored connected
        // point keeps its height.
        if (neighbour.attribute(env.ductName).find(L"制気口") != std::wstring::npos)
            (i == 0 ? A : B).z -= H / 2;
        std::wstring code = neighbour.parameter(L"複線PG");
        ReadFittingNumbers(neighbour, f[i]);
        if (i == 1 && neighbour.isRouteEndPiece()) {
            // With the code emptied, a route end piece at end 1 matches none of the transition
            // codes below.
            code.clear();
            f[i].l2 = 0;
        }
        if (host::EqualCaseless(code, L"LJD110")) {
            f[i].transition = true;
            f[i].kind = 0;
            // The offset takes z2 as it stands for kind 0 and with its sign turned for kinds 1 and
            // 3; StartEndChoice branches on that sign.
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
            // The difference is added once more at the free end: with A at 3000 and B at 2900, d
            // is 100 and A rises to 3100, while B stays. With both ends free no height changes.
            const double d = A.z - B.z;
            A.z += d;
            end0.worldPoint.z += d;
        }
        q[0].z = end0.worldPoint.z;
        // A free end gets a connected point of its own, because plainEnd and the distances for r0
        // and r1 read it whether or not there is a neighbour.
        end0.connectedWorldPoint = q[0];
    }
    if (end1.connectedHandle.empty()) {
        // Beside a level kind 3 fitting the free end keeps its height and B is not mirrored.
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
        // An elbow whose H1 and W1 equal the duct's width and height, within 0.5, gives its W2;
        // any other elbow gives W1. Without an elbow it is the duct's own height.
        return std::abs(W - e.elbowH1) < 0.5 && std::abs(H - e.elbowW1) < 0.5 ? e.elbowW2
                                                                               : e.elbowW1;
    };
    const auto plainEnd = [&](const ConnectInfo& c, const EndFitting& e, double pitch,
                              double run, double theta, bool sizeAlways) {
        host::Point3d p = c.worldPoint;
        // End 0 of a part without S402 takes just the connected height. End 1 passes sizeAlways
        // and goes through the full sum.
        if (!sizeAlways && !s402) {
            p.z = c.connectedWorldPoint.z;
            return p;
        }
        // For a level end without an elbow or run the two halves cancel and the connected height
        // remains. With an elbow size of 500 and a duct height of 300 the end comes out 250 - 150
        // = 100 higher.
        p.z = c.connectedWorldPoint.z + sectionSize(e) / 2 + run;
        p.x += H / 2 * std::sin(pitch) * std::cos(theta);
        p.y += H / 2 * std::sin(pitch) * std::sin(theta);
        p.z -= H / 2 * std::cos(pitch);
        return p;
    };

    // 7-10. End 0.
    double p0 = f[1].transition ? Rad(f[1].as)
                : f[0].transition ? Rad(f[0].as)
                                  : std::atan2(B.z - A.z, PlanDistance(A, B));
    // At end 0 an elbow's pitch replaces any other choice. End 1 below asks in addition for an
    // elbow at end 0 or a 3D rotation.
    if (f[0].elbow)
        p0 = Rad(f[0].pitch);
    // The rise over the distance between the end and its connected point, so it has to be taken
    // before the end is moved.
    const double r0 = std::tan(p0) * end0.worldPoint.DistanceTo(end0.connectedWorldPoint);
    const double theta0 = f[0].transition ? PlanAngle(C0, C1)
                          : f[1].transition ? PlanAngle(A, C1)
                                            : PlanAngle(A, B);
    const host::Point3d aAtSeven = A, bAtSeven = B;
    host::Point3d P;
    if (f[0].transition) {
        const EndFitting& e = f[0];
        // Tiny angles become exactly 0, since the level cases here and in StartEndChoice compare
        // with 0.
        const double a = std::abs(e.a) < kTiny ? 0 : e.a;
        const double th = std::abs(theta0) < kTiny ? 0 : theta0;
        const host::Point3d g = TransitionBase(end0, e, th);
        const HeightChoice hc = StartEndChoice(e, a);
        const double c = std::cos(a), n = std::sin(a);
        // For a level end the sine terms vanish: hs 400 and zp 100 put the end 200 + 50 = 250
        // below the base point.
        double z = g.z - hc.hs / 2 * c + e.l2 / 2 * n - hc.zp / 2 * c;
        if (e.reve != 0 && (hc.zp < 0 || e.h1 > e.h2))
            z = g.z - hc.hs / 2 * c + e.l2 / 2 * n + hc.zp / 2 * c;
        // The two distances differ only in the sign of the zp term, so for a level end both are l2
        // / 2.
        const double dPlus = hc.zp / 2 * n + hc.hs / 2 * n + e.l2 / 2 * c;
        const double dMinus = hc.hs / 2 * n - hc.zp / 2 * n + e.l2 / 2 * c;
        // Unit vectors in plan: along points from this end towards the other, side is a quarter
        // turn to its left.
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
    // At a transition the computed point is used only when a neighbour has big set or the rotation
    // applied; otherwise the end stays where it was.
    if (!f[0].transition || anyBig || rotated0)
        end0.worldPoint = P;

    // 11-14. End 1.
    double p1 = f[1].transition ? -Rad(f[1].as)
                : f[0].transition ? -Rad(f[0].as)
                                  : std::atan2(aAtSeven.z - bAtSeven.z, PlanDistance(aAtSeven, bAtSeven));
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
        // The l2 term is subtracted here and added at end 0, again because of the opposite
        // direction. Level with hs 300 and zp -50, the end lies 150 + 25 = 175 below the base
        // point when reve is 0, and 150 - 25 = 125 below it otherwise.
        const double z = e.reve == 0 ? g.z - hc.hs / 2 * c - e.l2 / 2 * n + hc.zp / 2 * c
                                     : g.z - hc.hs / 2 * c - e.l2 / 2 * n - hc.zp / 2 * c;
        // Measured from end 1 towards end 0; a level end moves by l2 / 2 in both cases.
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
    // The same rule as for end 0, with this end's own transition and rotation.
    if (!f[1].transition || anyBig || rotated1)
        end1.worldPoint = P;
    return Finish(*this);
}

}  // namespace kx3d
