// Hand-drawn contents of the flexible-duct hopper, joint, offset and transition symbols.
#include "tarvo/flexduct/symbols/flex_straight_drawings.h"

#include "kxcomn/data/layer_names.h"
#include "tarvo/flexduct/kduct/kduct_state.h"
#include "tarvo/duct/symbols/symbol_entities.h"
#include "tarvo/flexduct/symbols/flex_symbol_appends.h"

#include "host/db/block_record.h"
#include "host/db/entities/circle.h"
#include "host/db/entities/line.h"
#include "host/db/entities/point_entity.h"

#include <initializer_list>
#include <utility>

namespace {

using host::Point3d;
using tarvo::duct::AppendByBlock;
using tarvo::flexduct::AppendConnectPointFine;

// An equilateral triangle of side 160: its height 80 x sqrt(3), half of it, and the height less
// the 75 of an end-barred hopper's half length.
constexpr double kTriangleHeight = 138.564064606;
constexpr double kHalfHeight = 69.282032303;
constexpr double kBarredBase = 63.564064606;
constexpr double kBarredHalf = 75.0;

// Turns every point about the origin by the direction, when it is not 0.
void TurnAll(std::initializer_list<Point3d*> points, double directionDeg)
{
    if (directionDeg == 0.0)
        return;
    for (Point3d* p : points)
        *p = tarvo::duct::TurnedPoint(p->x, p->y, directionDeg);
}

void ByBlockLine(host::BlockRecord& block, const Point3d& p, const Point3d& q)
{
    AppendByBlock(block, std::make_unique<host::Line>(p, q));
}

void AppendHiddenFineLine(host::BlockRecord& block, const Point3d& p, const Point3d& q)
{
    tarvo::duct::AppendHiddenFine(block, std::make_unique<host::Line>(p, q));
}

}  // namespace

int KDuctCore_DrawHopperSymbol(host::BlockRecord& block, int smallerEnd, double directionDeg,
                               int kind, Point3d& c1, Point3d& c2)
{
    (void)block.SetOrigin(Point3d());
    const bool barred = kind == 1 || kind == 2;
    // Along +x for the smaller end 1, mirrored for 0.
    const double sign = smallerEnd == 1 ? 1.0 : -1.0;
    const double baseX = sign * (barred ? kBarredBase : kHalfHeight);
    const double apexX = -sign * (barred ? kBarredHalf : kHalfHeight);
    const double barX = sign * kBarredHalf;
    Point3d upper(baseX, 80.0, 0), lower(baseX, -80.0, 0), apex(apexX, 0, 0),
        baseCentre(baseX, 0, 0), barCentre(barX, 0, 0), barTop(barX, 60.0, 0),
        barBottom(barX, -60.0, 0);
    TurnAll({&upper, &lower, &apex, &baseCentre, &barCentre, &barTop, &barBottom}, directionDeg);
    // Connection point 1 at the smaller end (the base or the bar), 2 at the apex.
    c1 = barred ? barCentre : baseCentre;
    c2 = apex;
    ByBlockLine(block, upper, lower);
    ByBlockLine(block, upper, apex);
    ByBlockLine(block, lower, apex);
    if (barred) {
        ByBlockLine(block, baseCentre, barCentre);
        ByBlockLine(block, barTop, barBottom);
    }
    // The point at negative x (before the turn) first.
    if (smallerEnd == 1) {
        tarvo::duct::AppendConnectPoint(block, c2);
        tarvo::duct::AppendConnectPoint(block, c1);
    } else {
        tarvo::duct::AppendConnectPoint(block, c1);
        tarvo::duct::AppendConnectPoint(block, c2);
    }
    return 0;
}

int KDuctCore_DrawRouteJointSymbol(host::BlockRecord& block, int bySize, double directionDeg,
                                   int drawingKind, Point3d& c1, Point3d& c2)
{
    (void)block.SetOrigin(Point3d());
    const double size = bySize != 0 ? tarvo::duct::flex::KDuctEngine().shown.diameter : 10.0;
    const double h = size / 2.0;
    Point3d a(-15, h, 0), b(-15, 0, 0), c(-15, -h, 0), d(15, h, 0), e(15, 0, 0), f(15, -h, 0),
        g(0, h, 0), k(0, -h, 0);
    // With the size switch the reference is turned instead.
    if (bySize == 0)
        TurnAll({&a, &b, &c, &d, &e, &f, &g, &k}, directionDeg);
    if (drawingKind == 1 || drawingKind == 2 || drawingKind == 5 || drawingKind == 6) {
        c1 = b;
        c2 = e;
        ByBlockLine(block, g, k);
        ByBlockLine(block, a, d);
        ByBlockLine(block, c, f);
        ByBlockLine(block, b, e);
        AppendHiddenFineLine(block, a, d);
        AppendHiddenFineLine(block, c, f);
        AppendHiddenFineLine(block, a, c);
        AppendHiddenFineLine(block, d, f);
    } else {
        c1 = c2 = Point3d();
        AppendByBlock(block,
                      std::make_unique<host::Circle>(Point3d(), host::Vector3d::kZAxis, 0.0));
        tarvo::duct::AppendHiddenFine(
            block, std::make_unique<host::Circle>(Point3d(), host::Vector3d::kZAxis, 0.0));
    }
    AppendConnectPointFine(block, c1);
    AppendConnectPointFine(block, c2);
    return 0;
}

int KDuctCore_DrawOffsetSymbol(host::BlockRecord& block, int sideValue, double directionDeg,
                               int mode, Point3d& c1, Point3d& c2)
{
    (void)block.SetOrigin(Point3d());
    const double l = sideValue == 0 && (mode == 1 || mode == 2) ? 75.0 : -75.0;
    Point3d s(l, 0, 0), t(150 + l, 0, 0), u(l, 60, 0), v(l, -60, 0), w(150, -60, 0);
    TurnAll({&s, &t, &u, &v, &w}, directionDeg);
    c1 = s;
    c2 = t;
    ByBlockLine(block, s, t);
    ByBlockLine(block, u, v);
    ByBlockLine(block, u, w);
    tarvo::duct::AppendConnectPoint(block, s);
    tarvo::duct::AppendConnectPoint(block, t);
    return 0;
}

int KDuctCore_DrawTransitionSymbol(host::BlockRecord& block, int kind, double directionDeg,
                                   Point3d& c1, Point3d& c2)
{
    (void)block.SetOrigin(Point3d());
    const bool known = kind >= 0 && kind <= 3;
    Point3d p(-100, 100, 0), q(-100, 0, 0), r(-100, -100, 0), x(100, 50, 0), y(100, 0, 0),
        z(100, -50, 0);
    if (!known)
        p = r = x = y = z = q;
    TurnAll({&p, &q, &r, &x, &y, &z}, directionDeg);
    c1 = q;
    c2 = y;
    ByBlockLine(block, p, r);
    ByBlockLine(block, p, x);
    ByBlockLine(block, r, z);
    ByBlockLine(block, x, z);
    if (kind == 0 || kind == 2) {
        ByBlockLine(block, q, x);
        ByBlockLine(block, q, z);
    } else if (kind == 1 || kind == 3) {
        ByBlockLine(block, y, p);
        ByBlockLine(block, y, r);
    }
    tarvo::duct::AppendConnectPoint(block, q);
    tarvo::duct::AppendConnectPoint(block, y);
    return 0;
}
