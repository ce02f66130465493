// Turning a new fitting block into place between route pieces.
#include "tarvo/pipe/edit/part_orientation.h"

#include "tarvo/pipe/engine/fitting_placements.h"

#include "kxcomn/data/route/route_geometry_rules.h"

#include "host/db/entities/block_reference.h"
#include "host/geom/angles.h"
#include "host/geom/matrix.h"

#include <cmath>

namespace {

// Brings a new fitting symbol into line with the route by a chain of turns and mirrors in the
// drawing plane. Each step works on the result of the one before, so their order matters: the
// symbol is turned to the route's direction first and mirrored across that line last. The side and
// distance tests read the route points, not the symbol.
const host::Vector3d kOrientZAxis{0, 0, 1};

void TurnPartAbout(host::BlockReference& entity, double radians, const host::Point3d& base)
{
    (void)entity.TransformBy(host::Matrix3d::Rotation(radians, kOrientZAxis, base));
}

void MirrorPartAbout(host::BlockReference& entity, const host::Point3d& a, const host::Point3d& b)
{
    (void)entity.TransformBy(host::Matrix3d::Mirroring(a, b));
}

}  // namespace

namespace tarvo::pipe {

void OrientElbowPart(const CPipeRoot&, bool mirrorFirst, host::BlockReference& entity,
                     const host::Point3d& base, std::vector<host::Point3d> points)
{
    if (points.size() < 4)
        return;
    const host::Point3d& p0 = points[0];
    const host::Point3d& p1 = points[1];
    const host::Point3d& p3 = points[3];
    const double run = host::AngleOf(p0, p1);
    if (mirrorFirst) {
        PipeComn_MirrorSymbolBlock(entity);
        TurnPartAbout(entity, host::kPi, base);
    } else {
        const double normal = run + host::kPi / 2;
        const host::Point3d c = base + host::Vector3d(std::cos(normal), std::sin(normal), 0) * 100;
        // Both choices flip the symbol vertically, but only the half turn also reverses it along
        // the run: an offset of (10, 5) from base becomes (10, -5) or (-10, -5).
        if (RuleComn_isSide(base, c, p3) == 1)
            MirrorPartAbout(entity, base, base + host::Vector3d(1, 0, 0));
        else
            TurnPartAbout(entity, host::kPi, base);
    }
    TurnPartAbout(entity, run, base);
    // This mirror keeps the run's direction but shifts the symbol when base lies off the run line,
    // so the position is set again afterwards.
    if (RuleComn_isSide(p0, p1, p3) == 1)
        MirrorPartAbout(entity, p0, p1);
    (void)entity.SetPosition(base);
}

void OrientPartByFourPoints(const CPipeRoot&, bool turn270, host::BlockReference& entity,
                            const host::Point3d& base, std::vector<host::Point3d> points)
{
    if (points.size() < 4)
        return;
    const host::Point3d p0 = points[0], p1 = points[1], p2 = points[2], p3 = points[3];
    const double a = p0.DistanceTo(p2);
    const double b = p0.DistanceTo(p3);
    const double d = p1.DistanceTo(p2);
    const double e = p1.DistanceTo(p3);
    host::Point3d q[4];
    // The closest pair becomes q1 and q2. With p0 (0,0), p1 (100,0), p2 (-10,200) and p3 (-10,10),
    // b is smallest at about 14, so the order is p2, p3, p0, p1 and q0->q1 points straight down.
    if (e < a && e < b && e < d)
        q[0] = p0, q[1] = p1, q[2] = p3, q[3] = p2;
    else if (d < a && d < b)
        q[0] = p0, q[1] = p1, q[2] = p2, q[3] = p3;
    else if (b < a)
        q[0] = p2, q[1] = p3, q[2] = p0, q[3] = p1;
    else
        q[0] = p3, q[1] = p2, q[2] = p0, q[3] = p1;
    PipeComn_MirrorSymbolBlock(entity);
    TurnPartAbout(entity, host::DegToRad(turn270 ? 270.0 : 225.0), base);
    TurnPartAbout(entity, host::AngleOf(q[0], q[1]), base);
    if (RuleComn_isSide(q[0], q[1], q[3]) == 1)
        MirrorPartAbout(entity, q[0], q[1]);
}

}  // namespace tarvo::pipe
