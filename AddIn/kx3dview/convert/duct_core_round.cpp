// The round member of the duct route conversion core, for round duct pieces that meet a
// transition or a round reducer: both end points are worked out from the fitting's slope, offset
// and sizes, without the neighbour-rotation correction of the rectangular member.
#include "AddIn/kx3dview/parts/part_record.h"

#include "AddIn/kx3dview/convert/duct_core_steps.h"

#include "host/base/numbers.h"

#include <cmath>

namespace kx3d {

// Settles the height and plan position of both ends from the neighbours' parameters, then leaves
// the placement to Finish. Ends that coincide in plan return true before Finish runs. Handles of
// round or unloadable neighbours are cleared in connections and stay cleared after the call.
bool Ckx2dparts::convMaruDuctSlope()
{
    using namespace duct_core;
    duct_core::Start start;
    if (!CommonStart(*this, false, start))
        return false;
    CommonHeights(*this, start);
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
        // The flag is set before the test that may drop the neighbour, so a listed code counts
        // even when its end is then treated as free.
        if ((loaded || neighbour.isRectangularDuct()) &&
            IsOneOf(neighbour.parameter(L"複線PG"), {L"LJD111", L"LJD410", L"LJD411"}))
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
        } else if (i == 1 && IsOneOf(code, {L"LJD410", L"LJD411"})) {
            f[1].transition = true;
            f[1].offset = f[1].z2;
        }
        ReadElbow(neighbour, L"LJD420", f[i]);
    }
    // Without a listed fitting and with equal heights the piece is level: both ends go to the
    // part's own height and no slope is worked out.
    if (!found && end0.worldPoint.z == end1.worldPoint.z) {
        end0.worldPoint.z = position.z;
        end1.worldPoint.z = position.z;
        return Finish(*this);
    }

    const host::Point3d C0 = end0.worldPoint, C1 = end1.worldPoint;
    host::Point3d A = end0.connectedHandle.empty() ? end0.worldPoint : end0.connectedWorldPoint;
    host::Point3d B = end1.connectedHandle.empty() ? end1.worldPoint : end1.connectedWorldPoint;
    // A free end becomes its own connected point, which makes the distance in r0 or r1 zero, so
    // the end keeps its height.
    if (end0.connectedHandle.empty()) {
        end0.worldPoint.z = A.z;
        end0.connectedWorldPoint = A;
    }
    if (end1.connectedHandle.empty()) {
        end1.worldPoint.z = B.z;
        end1.connectedWorldPoint = B;
    }
    const bool s402 = attributeNumber(L"S402") != 0;

    // The slope comes from end 1's transition first, then end 0's, then the line from A to B; a
    // vertical elbow at end 0 overrides them. With A.z 0, B.z 100 and a plan distance of 1000,
    // tan(p0) is 0.1, so an end 50 from its connected point gets r0 = 5.
    double p0 = f[1].transition ? Rad(f[1].as)
                : f[0].transition ? Rad(f[0].as)
                                  : std::atan2(B.z - A.z, PlanDistance(A, B));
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
        // With h1 300 and d2 200, an offset of 50 gives ds 200 and one of -50 gives 400. For a
        // sloped fitting ds stays 0, so its terms below drop out.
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
        // For a = 0 and kind 1, h1 300, d2 200 and offset -80 give ds 400 and halfStep 50, so z is
        // g.z + 200 - 130 = g.z + 70.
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

    // Seen from end 1 the slope runs the other way, hence the turned signs; the elbow's pitch
    // counts here only when both ends have an elbow.
    double p1 = f[1].transition ? -Rad(f[1].as)
                : f[0].transition ? -Rad(f[0].as)
                                  : std::atan2(A.z - B.z, PlanDistance(A, B));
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
        // theta points from end 1 to end 0, so with a = 0 and l2 400 the end moves 200 toward end
        // 0 and keeps its height.
        const double d = e.l2 / 2 * std::cos(a) - e.z2 / 2 * std::sin(a);
        p.x += d * std::cos(theta);
        p.y += d * std::sin(theta);
        end1.worldPoint = p;
    } else {
        end1.worldPoint.z = end1.connectedWorldPoint.z + r1;
    }
    return Finish(*this);
}

}  // namespace kx3d
