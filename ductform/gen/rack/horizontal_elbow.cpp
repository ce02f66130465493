// LJDF20 and LJDF2A: the horizontal elbow of a ladder-type cable rack, a bend in plan through up
// to 90 degrees about an inner radius of 300 units with a straight run of 150 units at each end.
// LJDF20 draws the side rails; LJDF2A adds three rungs on the bend, takes the first leg's width
// from the second, refuses angles outside (0, 90] and non-positive widths, and draws its plan in
// the style the caller left. Types 1 and 2 are the plan and its mirror image; 3 and 4 look along
// the first leg from either end, 5 and 6 across it from either side of the bend, with what stands
// behind drawn dashed.
#include "ductform/gen/frame.h"
#include "ductform/gen/generators.h"
#include "ductform/gen/rack/rack_kit.h"
#include "ductform/gen/rack/rack_lines.h"
#include "ductform/geom/outline_clipping.h"
#include "ductform/model/groups.h"
#include "ductform/model/library_state.h"

#include <cmath>
#include <numbers>

namespace {
namespace horizontal_elbow {

using ductform::kMeanHiding;
using ductform::kMeanOutline;
using ductform::gen::FinishGroup;
using ductform::gen::FinishPoint;
using ductform::gen::GroupPool;
using ductform::gen::ItemPool;
using ductform::gen::JoinMade;
using ductform::gen::TypeRelation;
namespace rk = ductform::gen::rack;
using rk::AtX;
using rk::AtY;
using rk::Look;
using rk::Trace;
using rk::With;

constexpr double kRadPerDeg = std::numbers::pi / 180.0;

// What the rung representation changes: the rungs on the bend, the first leg's width taken from
// the second, the checks of signs and angle, the outline's name and the style left alone.
struct Variant {
    bool rungs = false;
    const wchar_t* outlineName = L"N1";
};
constexpr Variant kSideRails{false, L"N1"};
constexpr Variant kRungs{true, L"O1"};

struct Sizes {
    double w1 = 0.0, h1 = 0.0, w2 = 0.0, h2 = 0.0;
    double angleDeg = 0.0;
    double u = 1.0;
    // Exactly 90 degrees is built from axis-parallel lines.
    bool Right() const { return angleDeg == 90.0; }
};

// The bend's derived values: t = tan(θ/2), K = 300u + W1/2, the reach d = 150u + t·K of each open
// end from the legs' crossing, and the bend centre C.
struct Bend {
    double sinA = 0.0, cosA = 0.0, t = 0.0;
    double reach = 0.0;
    double cx = 0.0, cy = 0.0;
    double end1 = 0.0;  // x of the first leg's open end
};

Bend BendOf(const Sizes& s)
{
    Bend b;
    const double rad = s.angleDeg * kRadPerDeg;
    b.sinA = std::sin(rad);
    b.cosA = std::cos(rad);
    b.t = std::tan(rad / 2.0);
    const double k = rk::kFilletOuter * s.u + s.w1 / 2.0;
    b.reach = 150.0 * s.u + b.t * k;
    if (s.Right()) {
        b.cx = -(rk::kFilletOuter * s.u + s.w2 / 2.0);
        b.cy = -k;
        b.end1 = -(450.0 * s.u + s.w2 / 2.0);
    } else {
        b.cx = -b.t * k;
        b.cy = -k;
        b.end1 = -b.reach;
    }
    return b;
}

// The construction lines and circles of the plan. A point of the second leg is [s, q] = s·e + q·n
// with e = (cos θ, -sin θ) along it and n = (sin θ, cos θ) its outer normal.
struct PlanItems {
    KXEntity *e1 = nullptr, *e2 = nullptr, *ro = nullptr;
    KXEntity *u1 = nullptr, *d1 = nullptr, *u1r = nullptr, *d1r = nullptr;
    KXEntity *u2 = nullptr, *d2 = nullptr, *u2r = nullptr, *d2r = nullptr;
    KXEntity *co = nullptr, *ci = nullptr, *cor = nullptr, *cir = nullptr;
    bool Complete() const
    {
        for (const KXEntity* item :
             {e1, e2, ro, u1, d1, u1r, d1r, u2, d2, u2r, d2r, co, ci, cor, cir}) {
            if (item == nullptr)
                return false;
        }
        return true;
    }
};

// The line q = offset along the second leg.
KXEntity* SecondLegLine(ItemPool& items, const Sizes& s, const Bend& b, double offset)
{
    if (s.Right())
        return rk::XLine(items, offset);
    return rk::LineAt(items, offset * b.sinA, offset * b.cosA, -s.angleDeg);
}

PlanItems MakePlanItems(ItemPool& items, const Sizes& s, const Bend& b, const Variant& v)
{
    const double rail = rk::kRailWidth * s.u;
    const double h = (v.rungs ? s.w2 : s.w1) / 2.0;
    PlanItems p;
    p.e1 = rk::XLine(items, b.end1);
    if (s.Right()) {
        p.e2 = rk::YLine(items, -(450.0 * s.u + s.w1 / 2.0));
        p.ro = rk::YLine(items, b.cy);
    } else {
        p.e2 = rk::LineAt(items, b.reach * b.cosA, -b.reach * b.sinA, 90.0 - s.angleDeg);
        p.ro = rk::LineAt(items, b.cx, b.cy, 90.0 - s.angleDeg);
    }
    p.u1 = rk::YLine(items, h);
    p.d1 = rk::YLine(items, -h);
    p.u1r = rk::YLine(items, h - rail);
    p.d1r = rk::YLine(items, -(h - rail));
    p.u2 = SecondLegLine(items, s, b, s.w2 / 2.0);
    p.d2 = SecondLegLine(items, s, b, -s.w2 / 2.0);
    p.u2r = SecondLegLine(items, s, b, s.w2 / 2.0 - rail);
    p.d2r = SecondLegLine(items, s, b, -(s.w2 / 2.0 - rail));
    const rk::FilletPair inner = rk::ConcentricFillets(items, b.cx, b.cy, s.u);
    p.ci = inner.face;
    p.cir = inner.inner;
    p.co = ductform::gen::NewCircleAt(items, b.cx, b.cy, rk::kFilletOuter * s.u + s.w2);
    p.cor = ductform::gen::NewCircleAt(items, b.cx, b.cy, rk::kFilletOuter * s.u + s.w2 - rail);
    return p;
}

// The six rung lines on the bend, 20u either side of the radius lines at its start, its middle
// and its end, each its own group.
KXGroup* BendRungs(ItemPool& items, GroupPool& groups, const Sizes& s, const Bend& b,
                   const PlanItems& p)
{
    const double half = rk::kRungHalfWidth * s.u;
    // Radius lines at the angle phi through C moved by half towards the bend's start (+) or end.
    auto moved = [&](double phiDeg, double by) {
        const double phi = phiDeg * kRadPerDeg;
        return rk::LineAt(items, b.cx - by * std::sin(phi), b.cy + by * std::cos(phi), phiDeg);
    };
    const double middle = 90.0 - s.angleDeg / 2.0;
    KXEntity* n15 = s.Right() ? rk::YLine(items, b.cy + half) : moved(90.0 - s.angleDeg, half);
    KXEntity* n16 = s.Right() ? rk::YLine(items, b.cy - half) : moved(90.0 - s.angleDeg, -half);
    KXGroup* rungs[] = {
        groups.Keep(Trace(L"N11", {p.u1r, rk::XLine(items, b.cx - half), p.d1r})),
        groups.Keep(
            Trace(L"N12", {p.cor, With(rk::XLine(items, b.cx + half), L"/A"), With(p.cir, L"/A")})),
        groups.Keep(Trace(L"N13", {p.cor, With(moved(middle, half), L"/R"), With(p.cir, L"/R")})),
        groups.Keep(Trace(L"N14", {p.cor, With(moved(middle, -half), L"/R"), With(p.cir, L"/R")})),
        groups.Keep(Trace(L"N15", {p.cor, With(n15, L"/R"), With(p.cir, L"/R")})),
        groups.Keep(Trace(L"N16", {p.d2r, n16, p.u2r})),
    };
    for (KXGroup* rung : rungs) {
        if (rung == nullptr)
            return nullptr;
    }
    return ductform::gen::JoinPresent(groups,
                                      {rungs[0], rungs[1], rungs[2], rungs[3], rungs[4], rungs[5]});
}

KXGroup* Plan(const Sizes& s, std::uint32_t type, const Variant& v)
{
    ItemPool items;
    GroupPool groups;
    const Bend b = BendOf(s);
    const PlanItems p = MakePlanItems(items, s, b, v);
    if (!p.Complete())
        return nullptr;
    KXGroup* rungs = nullptr;
    if (v.rungs) {
        rungs = groups.Keep(BendRungs(items, groups, s, b, p));
        if (rungs == nullptr)
            return nullptr;
    } else {
        KXSetDrawStyle(L"R", L"W");
    }
    KXGroup* n1 = groups.Keep(Trace(L"N1", {p.e1, p.u1, With(p.co, L"(CW)"), p.u2, p.e2}));
    KXGroup* n2 = groups.Keep(Trace(L"N2", {p.e1, p.d1, With(p.ci, L"(CW)"), p.d2, p.e2}));
    KXGroup* n3 = groups.Keep(Trace(L"N3", {p.e1, p.u1r, With(p.cor, L"(CW)"), p.u2r, p.e2}));
    KXGroup* n4 = groups.Keep(Trace(L"N4", {p.e1, p.d1r, With(p.cir, L"(CW)"), p.d2r, p.e2}));
    if (n1 == nullptr || n2 == nullptr || n3 == nullptr || n4 == nullptr)
        return nullptr;
    KXGroup* visible = JoinMade(groups, {rungs, n1, n2, n3, n4}, kMeanOutline);
    if (!v.rungs)
        KXSetDrawStyle(L"R", L"M");
    // The outline is traced through items of its own: tracing used up the circles' senses.
    const PlanItems o = MakePlanItems(items, s, b, v);
    KXGroup* outline =
        o.Complete()
            ? groups.Keep(Trace(v.outlineName, {o.e1, o.u1, With(o.co, L"(CW)"), o.u2, o.e2, o.d2,
                                                With(o.ci, L"(CCW)"), o.d1, o.e1, o.u1}))
            : nullptr;
    double x2 = s.Right() ? 0.0 : b.reach * b.cosA;
    double y2 = s.Right() ? -(450.0 * s.u + s.w1 / 2.0) : -b.reach * b.sinA;
    return rk::CloseTwoPointView(items, groups, visible, outline, {b.end1, 0.0, x2, y2},
                                 type == 2 ? std::optional(TypeRelation::MirrorX) : std::nullopt);
}

// The lines across a view: its top and bottom and the band in which the rungs are seen.
struct Heights {
    double top, bottom, band1, band2;
};
Heights HeightsOf(double h, double u)
{
    return {h / 2.0, -h / 2.0, -h / 2.0 + rk::kPlateUpper * u, -h / 2.0 + rk::kPlateLower * u};
}

// The cut of target at the silhouette, what lies inside it dashed, followed by after.
KXGroup* BehindThenInFront(GroupPool& groups, const KXGroup* silhouette, const KXGroup* target,
                           KXGroup* after)
{
    KXGroup* cut = nullptr;
    (void)KXCLPC(0.0, 0, 0, 0, silhouette, target, &cut, nullptr);
    groups.Keep(cut);
    return ductform::gen::JoinPresent(groups, {cut, after});
}

// Types 3 and 4 below 90 degrees: the second leg's open end and the outer rail seen from beyond
// the bend (list Nm), the first leg's section and the inner rail beyond it (list Nw); the list
// seen from the other side is cut at the near list's silhouette.
KXGroup* AlongFirstLegAtAnAngle(const Sizes& s, std::uint32_t type)
{
    ItemPool items;
    GroupPool groups;
    const Bend b = BendOf(s);
    const Heights y = HeightsOf(s.h2, s.u);
    const double rail = rk::kRailWidth * s.u;
    const double xR = s.w1 / 2.0, xL = -s.w1 / 2.0, xRi = s.w1 / 2.0 - rail, xLi = -xRi;
    // The projected distance of the second leg's open end, and its corners and rail faces.
    const double g = (b.t * (rk::kFilletOuter * s.u + s.w2 / 2.0) + 150.0 * s.u) * b.sinA;
    const double xA = -(g + b.cosA * s.w2 / 2.0);
    const double xAi = xA + rail * b.cosA;
    const double xB = -(g - b.cosA * s.w2 / 2.0);
    const double xBi = xB - rail * b.cosA;
    const bool threeSided = xLi > xBi;
    const double window = threeSided ? xAi : xLi;
    KXSetDrawStyle(L"R", L"W");
    rk::ViewGroups nm(items, groups);
    nm.Add(L"Nm1", Look::AsLeft, {AtY(y.top), AtX(xB), AtY(y.bottom)});
    nm.Add(L"Nm2", Look::AsLeft, {AtY(y.top), AtX(xAi), AtY(y.bottom)});
    nm.Add(L"Nm3", Look::AsLeft, {AtX(xAi), AtY(y.band1), AtX(xBi)});
    nm.Add(L"Nm4", Look::AsLeft, {AtX(xAi), AtY(y.band2), AtX(xBi)});
    nm.Add(L"Nm5", Look::AsLeft,
           {AtX(xR), AtY(y.top), AtX(xBi), AtY(y.bottom), AtX(xR), AtY(y.top)});
    if (threeSided)
        nm.Add(L"Nm6", Look::AsLeft, {AtX(xAi), AtY(y.top), AtX(xA), AtY(y.bottom), AtX(xAi)});
    else
        nm.Add(L"Nm6", Look::AsLeft,
               {AtX(xA), AtY(y.top), AtX(xLi), AtY(y.bottom), AtX(xA), AtY(y.top)});
    KXGroup* nmList = nm.Joined(kMeanOutline);
    // Its outline, less the open window between the end's rails above and below the rungs.
    KXGroup* nmSilhouette = groups.Keep(rk::TraceAxes(
        items, L"Nm90",
        {AtX(xR), AtY(y.top), AtX(xBi), AtY(y.band1), AtX(window), AtY(y.top), AtX(xA),
         AtY(y.bottom), AtX(window), AtY(y.band2), AtX(xBi), AtY(y.bottom), AtX(xR), AtY(y.top)}));
    rk::ViewGroups nw(items, groups);
    nw.Add(L"Nw1", Look::AsLeft,
           {AtX(xR), AtY(y.top), AtX(xRi), AtY(y.bottom), AtX(xR), AtY(y.top)});
    nw.Add(L"Nw2", Look::AsLeft,
           {AtX(xL), AtY(y.top), AtX(xLi), AtY(y.bottom), AtX(xL), AtY(y.top)});
    nw.Add(L"Nw3", Look::AsLeft, {AtX(xLi), AtY(y.band1), AtX(xRi)});
    nw.Add(L"Nw4", Look::AsLeft, {AtX(xLi), AtY(y.band2), AtX(xRi)});
    nw.Add(L"Nw5", Look::AsLeft, {AtX(xL), AtY(y.top), AtX(xA), AtY(y.bottom), AtX(xL)});
    KXGroup* nwList = nw.Joined(kMeanOutline);
    KXGroup* nwSilhouette = groups.Keep(rk::TraceAxes(
        items, L"Nw90",
        {AtX(xR), AtY(y.top), AtX(xRi), AtY(y.band1), AtX(xLi), AtY(y.top), AtX(xA), AtY(y.bottom),
         AtX(xLi), AtY(y.band2), AtX(xRi), AtY(y.bottom), AtX(xR), AtY(y.top)}));
    if (nmList == nullptr || nwList == nullptr || nmSilhouette == nullptr ||
        nwSilhouette == nullptr)
        return nullptr;
    KXGroup* visible = type == 3 ? BehindThenInFront(groups, nmSilhouette, nwList, nmList)
                                 : BehindThenInFront(groups, nwSilhouette, nmList, nwList);
    groups.Keep(visible);
    KXGroup* outline = groups.Keep(rk::TraceAxes(
        items, L"N1", {AtY(y.top), AtX(xA), AtY(y.bottom), AtX(xR), AtY(y.top), AtX(xA)}));
    if (visible == nullptr || outline == nullptr)
        return nullptr;
    KXSetMean(visible, kMeanOutline);
    return rk::CloseTwoPointView(items, groups, visible, outline, {0.0, 0.0, xA, 0.0},
                                 type == 4 ? std::optional(TypeRelation::MirrorY) : std::nullopt);
}

// The finish every other view shares: the lines stamped 1, then in "R"/"M" the closed outline
// from x0 to x1 stamped 2, then the two connection points; types 4 and 6 mirrored in the y axis.
KXGroup* FinishView(ItemPool& items, GroupPool& groups, rk::ViewGroups& lines, const Heights& y,
                    double x0, double x1, bool mirror, std::array<double, 4> points)
{
    KXGroup* visible = lines.Joined(kMeanOutline);
    KXSetDrawStyle(L"R", L"M");
    KXGroup* outline = groups.Keep(rk::TraceAxes(
        items, L"N1", {AtY(y.top), AtX(x0), AtY(y.bottom), AtX(x1), AtY(y.top), AtX(x0)}));
    if (mirror)
        FinishPoint(TypeRelation::MirrorY, points[0], points[1]);
    return rk::CloseTwoPointView(items, groups, visible, outline, points,
                                 mirror ? std::optional(TypeRelation::MirrorY) : std::nullopt);
}

// Types 3 and 4 at exactly 90 degrees: the second leg's open end stands edge-on.
KXGroup* AlongFirstLegAtRightAngle(const Sizes& s, std::uint32_t type)
{
    ItemPool items;
    GroupPool groups;
    const Heights y = HeightsOf(s.h2, s.u);
    const double rail = rk::kRailWidth * s.u;
    const double xR = s.w1 / 2.0, xL = -xR, xRi = xR - rail, xLi = -xRi;
    const double xE = -(450.0 * s.u + s.w1 / 2.0);
    rk::ViewGroups v(items, groups);
    if (type == 3) {
        v.Add(L"N1", Look::Front, {AtX(xE), AtY(y.top), AtX(xR), AtY(y.bottom), AtX(xE)});
        v.Add(L"N2", Look::Hidden, {AtY(y.top), AtX(xRi), AtY(y.bottom)});
        v.Add(L"N3", Look::Hidden, {AtY(y.top), AtX(xL), AtY(y.bottom)});
        v.Add(L"N4", Look::Hidden, {AtY(y.top), AtX(xLi), AtY(y.bottom)});
        v.Add(L"N5", Look::Hidden, {AtX(xLi), AtY(y.band1), AtX(xRi)});
        v.Add(L"N6", Look::Hidden, {AtX(xLi), AtY(y.band2), AtX(xRi)});
    } else {
        v.Add(L"N1", Look::Front, {AtX(xE), AtY(y.top), AtX(xLi), AtY(y.bottom), AtX(xE)});
        v.Add(L"N2", Look::Front,
              {AtY(y.top), AtX(xRi), AtY(y.bottom), AtX(xR), AtY(y.top), AtX(xRi)});
        v.Add(L"N3", Look::Front, {AtY(y.top), AtX(xL), AtY(y.bottom)});
        v.Add(L"N4", Look::Front, {AtX(xLi), AtY(y.band1), AtX(xRi)});
        v.Add(L"N5", Look::Front, {AtX(xLi), AtY(y.band2), AtX(xRi)});
    }
    return FinishView(items, groups, v, y, xE, xR, type == 4, {0.0, 0.0, xE, 0.0});
}

// Types 5 and 6 below 90 degrees: the second leg's open end seen at a slant past the first leg.
KXGroup* AcrossFirstLegAtAnAngle(const Sizes& s, std::uint32_t type)
{
    ItemPool items;
    GroupPool groups;
    const Bend b = BendOf(s);
    const Heights y = HeightsOf(s.h1, s.u);
    const double rail = rk::kRailWidth * s.u;
    const double reach = 150.0 * s.u + b.t * (rk::kFilletOuter * s.u + s.w2 / 2.0);
    const double xE = -reach;
    const double xG = reach * b.cosA;
    const double xP = xG + b.sinA * s.w2 / 2.0, xQ = xG - b.sinA * s.w2 / 2.0;
    const double xPi = xP - rail * b.sinA, xQi = xQ + rail * b.sinA;
    rk::ViewGroups v(items, groups);
    if (type == 5) {
        // In the style the call found (LJDF20 set "R"/"M" on entry).
        v.Add(L"N10", Look::AsLeft, {AtX(xE), AtY(y.top), AtX(xQi), AtY(y.bottom), AtX(xE)});
        v.Add(L"N11", Look::AsLeft, {AtY(y.top), AtX(xQ), AtY(y.bottom)});
        v.Add(L"N12", Look::AsLeft,
              {AtX(xP), AtY(y.top), AtX(xPi), AtY(y.bottom), AtX(xP), AtY(y.top)});
        v.Add(L"N13", Look::AsLeft, {AtX(xPi), AtY(y.band1), AtX(xQi)});
        v.Add(L"N14", Look::AsLeft, {AtX(xPi), AtY(y.band2), AtX(xQi)});
    } else {
        v.Add(L"N20", Look::Front, {AtX(xE), AtY(y.top), AtX(xP), AtY(y.bottom), AtX(xE)});
        v.Add(L"N21", Look::Hidden, {AtY(y.top), AtX(xPi), AtY(y.bottom)});
        v.Add(L"N22", Look::Hidden, {AtY(y.top), AtX(xQ), AtY(y.bottom)});
        v.Add(L"N23", Look::Hidden, {AtY(y.top), AtX(xQi), AtY(y.bottom)});
        v.Add(L"N24", Look::Hidden, {AtX(xPi), AtY(y.band1), AtX(xQi)});
        v.Add(L"N25", Look::Hidden, {AtX(xPi), AtY(y.band2), AtX(xQi)});
    }
    return FinishView(items, groups, v, y, xP, xE, type == 6, {xE, 0.0, xG, 0.0});
}

// Types 5 and 6 at exactly 90 degrees: the second leg seen end-on, the first leg edge-on.
KXGroup* AcrossFirstLegAtRightAngle(const Sizes& s, std::uint32_t type)
{
    ItemPool items;
    GroupPool groups;
    const Heights y = HeightsOf(s.h1, s.u);
    const double rail = rk::kRailWidth * s.u;
    const double xR = s.w2 / 2.0, xL = -xR, xRi = xR - rail, xLi = -xRi;
    const double xE = -(450.0 * s.u + s.w2 / 2.0);
    rk::ViewGroups v(items, groups);
    if (type == 5) {
        v.Add(L"N1", Look::Front, {AtX(xE), AtY(y.top), AtX(xLi), AtY(y.bottom), AtX(xE)});
        v.Add(L"N2", Look::Front, {AtY(y.top), AtX(xL), AtY(y.bottom)});
        v.Add(L"N3", Look::Front,
              {AtX(xR), AtY(y.top), AtX(xRi), AtY(y.bottom), AtX(xR), AtY(y.top)});
        v.Add(L"N4", Look::Front, {AtX(xLi), AtY(y.band1), AtX(xRi)});
        v.Add(L"N5", Look::Front, {AtX(xLi), AtY(y.band2), AtX(xRi)});
    } else {
        v.Add(L"N1", Look::Front, {AtX(xE), AtY(y.top), AtX(xR), AtY(y.bottom), AtX(xE)});
        v.Add(L"N2", Look::Hidden, {AtY(y.top), AtX(xRi), AtY(y.bottom)});
        v.Add(L"N3", Look::Hidden, {AtY(y.top), AtX(xL), AtY(y.bottom)});
        v.Add(L"N4", Look::Hidden, {AtY(y.top), AtX(xLi), AtY(y.bottom)});
        v.Add(L"N5", Look::Hidden, {AtX(xLi), AtY(y.band1), AtX(xRi)});
        v.Add(L"N6", Look::Hidden, {AtX(xLi), AtY(y.band2), AtX(xRi)});
    }
    return FinishView(items, groups, v, y, xE, xR, type == 6, {xE, 0.0, 0.0, 0.0});
}

KXGroup* Build(const Sizes& s, std::uint32_t type, const Variant& v)
{
    if (type <= 2)
        return Plan(s, type, v);
    if (type <= 4)
        return s.Right() ? AlongFirstLegAtRightAngle(s, type) : AlongFirstLegAtAnAngle(s, type);
    return s.Right() ? AcrossFirstLegAtRightAngle(s, type) : AcrossFirstLegAtAnAngle(s, type);
}

// Whether the sizes are refused: a non-finite value, a size above the limit, and in the rung
// representation a width not above 0 or an angle outside (0, 90].
bool SizesRefused(const ductform::gen::FrameRow& row, const Variant& v, const double* record)
{
    for (int i = 0; i < row.recordLength; ++i) {
        if ((row.Reads(i) && !std::isfinite(record[i])) ||
            (row.Guards(i) && record[i] > ductform::gen::SizeLimit()))
            return true;
    }
    return v.rungs &&
           (record[0] <= 0.0 || record[2] <= 0.0 || record[4] <= 0.0 || record[4] > 90.0);
}

// Sizes are checked before the type: a refused size clears *out whatever the type, while a type
// not drawn leaves it as the caller set it.
std::int32_t Generate(const char* code, const Variant& v, std::uint32_t type, const double* record,
                      KXGroup** out) noexcept
{
    const ductform::gen::FrameRow& row = *ductform::gen::FindFrameRow(code);
    if (out != nullptr && record != nullptr && SizesRefused(row, v, record)) {
        *out = nullptr;
        if (!v.rungs)
            KXSetDrawStyle(L"R", L"M");
        return -1;
    }
    std::array<double, ductform::gen::kMaxRecordLength> f{};
    if (!ductform::gen::EnterFrame(row, type, record, out, f))
        return -1;
    const Sizes s{f[0], f[1], f[2], f[3], f[4], ductform::ProjectFactor()};
    return ductform::gen::LeaveFrame(Build(s, type, v), out);
}

}  // namespace horizontal_elbow
}  // namespace

std::int32_t LJDF20(std::uint32_t type, const double* record, KXGroup** result) noexcept
{
    return horizontal_elbow::Generate("LJDF20", horizontal_elbow::kSideRails, type, record, result);
}

std::int32_t LJDF2A(std::uint32_t type, const double* record, KXGroup** result) noexcept
{
    return horizontal_elbow::Generate("LJDF2A", horizontal_elbow::kRungs, type, record, result);
}
