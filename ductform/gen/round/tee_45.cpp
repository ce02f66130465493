// The round tee LJD440 with its branch at 45 degrees: the tee's own plane (types 1, 2), the view
// along the main (3, 4) and the views across the main with the branch pointing at the viewer
// (5) or away (6), where the branch is a band whose end sections are ellipses. The customer
// variant measures the main's reach from the main's centre and the branch's from the main's axis.
#include "ductform/gen/frame.h"
#include "ductform/gen/round/detail/tee.h"
#include "ductform/gen/round/detail/tee_parts.h"

#include <climits>
#include <cmath>
#include <vector>

namespace {
namespace tee45 {

using ductform::kMeanConnection;
using ductform::kMeanHiding;
using ductform::kMeanOutline;
using ductform::gen::FinishGroup;
using ductform::gen::GroupPool;
using ductform::gen::JoinPresent;
using ductform::gen::TypeRelation;
using ductform::gen::round::TeeSizes;
using namespace ductform::gen::round::tee;

struct Derived {
    double b, n, f, o, p;
};

Derived DerivedOf(const TeeSizes& z)
{
    const double b = z.d1 / 2.0;
    const double n = z.d2 / 2.0;
    return {b, n, kC * z.d2, kC * z.ll2, (n + z.ll2 + z.l2) * kC + b};
}

// Where the line through a in the direction (ux, uy) meets the line through c in (vx, vy).
Xy Crossing(Xy a, double ux, double uy, Xy c, double vx, double vy)
{
    const double det = ux * vy - uy * vx;
    const double t = ((c.x - a.x) * vy - (c.y - a.y) * vx) / det;
    return {a.x + t * ux, a.y + t * uy};
}

// The tee in its own plane: the main along x, the branch leaving the wall y = -B downwards at
// -45 degrees through the point (B, -B) of its axis; type 2 mirrored in the x axis.
KXGroup* OwnPlane(const TeeSizes& z, std::uint32_t type, bool customer)
{
    GroupPool g;
    const Derived d = DerivedOf(z);
    const double b = d.b;
    const double x1j = customer ? -(d.f + z.l1) : b - d.f - z.l1;
    const double x2j = customer ? d.f + z.l1 : b + d.f + z.l1;
    const double x1 = x1j - z.ll1;
    const double x2 = x2j + z.ll3;
    const Xy ju{b - d.f, -b};
    const Xy jd{b + d.f, -b};
    // Along the branch (-45 degrees); the cross line through Jd runs square to it, and a wall
    // point's distance beyond that line is its distance along the branch from there.
    const double ux = kC, uy = -kC;
    auto onWall = [&](Xy j, double reach) {
        const double t = reach - ((j.x - jd.x) * ux + (j.y - jd.y) * uy);
        return Xy{j.x + t * ux, j.y + t * uy};
    };
    const Xy wu1 = onWall(ju, z.l2);
    const Xy wd1 = onWall(jd, z.l2);
    const Xy wu2 = onWall(ju, z.l2 + z.ll2);
    const Xy wd2 = onWall(jd, z.l2 + z.ll2);
    const double c155 = std::cos(155.0 * kRadPerDeg);
    const double s155 = std::sin(155.0 * kRadPerDeg);
    const Xy apex = Crossing(ju, kC, kC, jd, c155, s155);
    const double along = z.l2 + z.ll2 + (jd.x * ux + jd.y * uy);
    Xy branch{along * ux, along * uy};

    auto body = [&] {
        return Path(L"N1", {ju, {x1, -b}, {x1, b}, {x2, b}, {x2, -b}, jd, wd2, wu2, ju});
    };
    KXGroup* n1 = g.Keep(body());
    KXGroup* n4 = g.Keep(Path(L"N4", {ju, apex, jd}));
    KXGroup* n2 = z.ll1 != 0.0 ? g.Keep(Path(L"N2", {{x1j, b}, {x1j, -b}})) : nullptr;
    KXGroup* n3 = z.ll3 != 0.0 ? g.Keep(Path(L"N3", {{x2j, b}, {x2j, -b}})) : nullptr;
    KXGroup* n5 = z.ll2 != 0.0 ? g.Keep(Path(L"N5", {wu1, wd1})) : nullptr;
    KXGroup* drawing = g.Keep(JoinPresent(g, {n1, n4, n2, n3, n5}));
    KXGroup* hiding = g.Keep(ChainedCopy(g.Keep(body())));
    if (type == 2) {
        FinishGroup(TypeRelation::MirrorX, drawing);
        FinishGroup(TypeRelation::MirrorX, hiding);
        branch.y = -branch.y;
    }
    drawing = Stamped(g, {drawing}, kMeanOutline, L"R", L"N");
    hiding = Stamped(g, {hiding}, kMeanHiding, L"R", L"N");
    KXGroup* points = g.Keep(ConnectionList({{x1, 0.0}, branch, {x2, 0.0}}));
    return JoinPresent(g, {drawing, points, hiding});
}

// The 18 segments through the 19 points of the +x half of the branch ellipse about (cx, 0).
KXGroup* HalfEllipseChords(const wchar_t* name, double cx, double n)
{
    std::vector<Seg> segs;
    Xy previous{cx, -n};
    for (int t = -80; t <= 90; t += 10) {
        const Xy next{cx + n * kC * std::cos(t * kRadPerDeg), n * std::sin(t * kRadPerDeg)};
        segs.push_back({previous, next});
        previous = next;
    }
    return Segments(name, segs);
}

// Looking along the main: the main a circle, the branch towards -x (type 3) or +x (type 4)
// between y = +-N, its sections ellipses shortened by C along x. Null when the branch reach's
// whole-number cut does not fit an int.
KXGroup* AlongMain(const TeeSizes& z, std::uint32_t type, bool customer)
{
    GroupPool g;
    const Derived d = DerivedOf(z);
    const double b = d.b, n = d.n;
    const double root = std::sqrt(b * b - n * n);
    const double xj = type == 3 ? -root : root;
    double xe = d.p;
    if (type == 3 && customer) {
        xe = -d.p;
    } else if (type == 3) {
        // The reach past the mouth is cut to whole units towards zero, as the duct engine sizes
        // it; a reach beyond the int range cannot be cut and is refused.
        const std::optional<int> cut = ductform::gen::CountFromDouble(d.p - root, INT_MAX);
        if (!cut)
            return nullptr;
        xe = xj - *cut;
    }
    const double xk = type == 3 ? xe + d.o : xe - d.o;
    KXGroup* circle = g.Keep(CircleGroup(0.0, 0.0, b));
    KXGroup* n2 = g.Keep(Path(L"N2", {{xj, n}, {xe, n}}));
    KXGroup* n3 = g.Keep(Path(L"N3", {{xj, -n}, {xe, -n}}));
    KXGroup* joint = z.ll2 != 0.0 ? g.Keep(EllipseGroup(xk, 0.0, n * kC, n, Half::PlusX)) : nullptr;
    KXGroup* end = g.Keep(EllipseGroup(xe, 0.0, n * kC, n, type == 3 ? Half::Full : Half::PlusX));
    KXGroup* drawing = type == 3 ? Stamped(g, {circle, n2, n3, joint, end}, kMeanOutline)
                                 : Stamped(g, {circle, n2, n3, end, joint}, kMeanOutline);
    KXGroup* points = g.Keep(customer ? ConnectionList({{0.0, 0.0}, {xe, 0.0}, {0.0, 0.0}})
                                      : ConnectionList({{0.0, 0.0}, {0.0, 0.0}, {xe, 0.0}}));

    // The main's arc clockwise from J+ to J- through angle 0: the long way round in type 3, the
    // short way across the branch mouth in type 4.
    const double a1 = std::atan2(n, xj) / kRadPerDeg;
    KXGroup* top = g.Keep(Segments(L"N1", {{{xe, n}, {xj, n}}}));
    KXGroup* arc = g.Keep(ArcGroup(nullptr, 0.0, 0.0, b, a1, -2.0 * a1));
    KXGroup* bottom = g.Keep(Segments(L"N1", {{{xj, -n}, {xe, -n}}}));
    if (arc != nullptr)
        ductform::SetRunningName(*arc, L"N1", 1);
    if (bottom != nullptr)
        ductform::SetRunningName(*bottom, L"N1", 2);
    KXGroup* chords = g.Keep(HalfEllipseChords(type == 3 ? L"N2" : L"N4", type == 3 ? xk : xe, n));
    KXGroup* parts = g.Keep(JoinPresent(g, {top, arc, bottom, chords}));
    KXGroup* hiding = g.Keep(ChainedCopy(parts));
    if (hiding != nullptr)
        KXSetMean(hiding, kMeanHiding);
    return JoinPresent(g, {drawing, points, hiding});
}

// The branch's outline seen across the main: from (e, N) through q1 and q2 to (e, -N), then on
// round the end ellipse on the far side through t = -80, ..., 90 degrees back to (e, N), in two
// named runs ("Na" to t = 0, "Nb" from there).
KXGroup* BranchOutline(double e, double n, Xy q1, Xy q2)
{
    GroupPool g;
    auto at = [&](int t) {
        return Xy{e + n * kC * std::cos(t * kRadPerDeg), n * std::sin(t * kRadPerDeg)};
    };
    std::vector<Seg> a{{{e, n}, q1}, {q1, q2}, {q2, {e, -n}}};
    for (int t = -80; t <= 0; t += 10)
        a.push_back({at(t - 10), at(t)});
    std::vector<Seg> rest;
    for (int t = 10; t <= 90; t += 10)
        rest.push_back({at(t - 10), at(t)});
    KXGroup* na = g.Keep(Segments(L"Na", a));
    KXGroup* nb = g.Keep(Segments(L"Nb", rest));
    if (na == nullptr || nb == nullptr)
        return nullptr;
    return JoinPresent(g, {na, nb});
}

// Across the main, the branch pointing at the viewer (type 5) or away from the viewer (type 6).
KXGroup* AcrossMain(const TeeSizes& z, std::uint32_t type, bool customer)
{
    GroupPool g;
    const Derived d = DerivedOf(z);
    const double b = d.b, n = d.n;
    const bool front = type == 5;
    const double sign = front ? 1.0 : -1.0;
    const double x1j = -sign * (d.f + z.l1);
    const double x1 = x1j - sign * z.ll1;
    const double x2j = sign * (d.f + z.l1);
    const double x2 = x2j + sign * z.ll3;
    const double s = customer ? sign * (z.d1 - d.f) / 2.0 : -sign * d.f / 2.0;
    const double e =
        customer ? sign * ((n + z.l2) * kC + b) : sign * (n + z.l1 + (front ? z.ll3 : z.ll1)) * kC;
    const double k = e - sign * d.o;
    const double ea = n * kC;  // the end ellipse's semi-axis along x
    const double dx = customer ? 0.0 : sign * b;
    auto moved = [&](KXGroup* group) {
        if (group != nullptr && dx != 0.0)
            KXMoveGroup(1, group, dx, 0.0);
        return group;
    };
    auto mainRing = [&] {
        return front ? Path(L"N1", {{x2, b}, {x1, b}, {x1, -b}, {x2, -b}, {x2, b}})
                     : Path(L"N1", {{x2, -b}, {x1, -b}, {x1, b}, {x2, b}, {x2, -b}});
    };
    KXGroup* drawing = nullptr;
    KXGroup* hiding = nullptr;
    if (front) {
        KXGroup* ns1 = g.Keep(Path(L"Ns1", {{x2, b}, {x1, b}, {x1, -b}, {x2, -b}}));
        KXGroup* nsc = g.Keep(Path(L"Nsc", {{x2, b}, {x2, -b}}));
        KXGroup* n2 = z.ll1 != 0.0 ? g.Keep(Path(L"N2", {{x1j, b}, {x1j, -b}})) : nullptr;
        KXGroup* n3 = z.ll3 != 0.0 ? g.Keep(Path(L"N3", {{x2j, b}, {x2j, -b}})) : nullptr;
        KXGroup* main = g.Keep(JoinPresent(g, {ns1, n2}));
        KXGroup* end2 = g.Keep(JoinPresent(g, {nsc, n3}));
        KXGroup* n4 = g.Keep(Path(L"N4", {{s, n}, {e, n}}));
        KXGroup* n5 = g.Keep(Path(L"N5", {{s, -n}, {e, -n}}));
        KXGroup* start = g.Keep(EllipseGroup(s, 0.0, ea, n, Half::MinusX));
        KXGroup* end = g.Keep(EllipseGroup(e, 0.0, ea, n, Half::Full));
        KXGroup* joint = z.ll2 != 0.0 ? g.Keep(EllipseGroup(k, 0.0, ea, n, Half::MinusX)) : nullptr;
        // In the standard variant the outline's near corners sit on the main's wall, clear of
        // the end-2 lines, which the clip then keeps whole.
        const Xy q1 = customer ? Xy{s, n} : Xy{-d.f, -b};
        const Xy q2 = customer ? Xy{s, -n} : Xy{d.f, -b};
        KXGroup* branch = g.Keep(BranchOutline(e, n, q1, q2));
        KXGroup* end2Shown = g.Keep(Clipped(branch, end2, 1));
        drawing = Stamped(g, {n4, n5, start, end, joint, end2Shown, main}, kMeanOutline);

        KXGroup* ring = g.Keep(mainRing());
        KXGroup* outline = nullptr;
        if (x2 >= e + ea) {
            outline = ring;
        } else {
            KXGroup* branchOut = g.Keep(Clipped(ring, branch, 1));
            KXGroup* mainPart = nullptr;
            if (e >= x2) {
                mainPart =
                    g.Keep(Path(L"N3", {{x2, n}, {x2, b}, {x1, b}, {x1, -b}, {x2, -b}, {x2, -n}}));
            } else {
                KXGroup* ellipse = g.Keep(EllipseGroup(e, 0.0, ea, n, Half::Full));
                mainPart = g.Keep(Clipped(ellipse, ring, 1));
            }
            outline = g.Keep(JoinPresent(g, {mainPart, branchOut}));
        }
        hiding = g.Keep(ChainedCopy(outline));
    } else {
        KXGroup* ring = g.Keep(mainRing());
        KXGroup* copy = g.Keep(mainRing());
        KXGroup* n2 = z.ll3 != 0.0 ? g.Keep(Path(L"N2", {{x2j, b}, {x2j, -b}})) : nullptr;
        KXGroup* n3 = z.ll1 != 0.0 ? g.Keep(Path(L"N3", {{x1j, b}, {x1j, -b}})) : nullptr;
        KXGroup* main = g.Keep(JoinPresent(g, {copy, n2, n3}));
        KXGroup* n4 = g.Keep(Path(L"N4", {{s, n}, {e, n}}));
        KXGroup* n5 = g.Keep(Path(L"N5", {{s, -n}, {e, -n}}));
        KXGroup* start = g.Keep(EllipseGroup(s, 0.0, ea, n, Half::PlusX));
        KXGroup* end = g.Keep(EllipseGroup(e, 0.0, ea, n, Half::MinusX));
        KXGroup* joint = z.ll2 != 0.0 ? g.Keep(EllipseGroup(k, 0.0, ea, n, Half::MinusX)) : nullptr;
        KXGroup* branch = g.Keep(JoinPresent(g, {n4, n5, start, end, joint}));
        // Behind the main, what the main covers is dashed.
        KXGroup* branchShown = g.Keep(Clipped(ring, branch, 0, 1));
        drawing = Stamped(g, {main, branchShown}, kMeanOutline);

        KXGroup* outline = nullptr;
        if (x2 <= e - ea) {
            outline = ring;
        } else {
            auto at = [&](int t) {
                return Xy{e + ea * std::cos(t * kRadPerDeg), n * std::sin(t * kRadPerDeg)};
            };
            std::vector<Seg> band{{{e, -n}, {s, -n}}, {{s, -n}, {s, n}}, {{s, n}, {e, n}}};
            for (int t = 100; t <= 270; t += 10)
                band.push_back({at(t - 10), at(t)});
            KXGroup* bandOutline = g.Keep(Segments(L"N2", band));
            KXGroup* branchOut = g.Keep(Clipped(ring, bandOutline, 1));
            KXGroup* mainPart = nullptr;
            if (e <= x2) {
                mainPart =
                    g.Keep(Path(L"N4", {{x2, -n}, {x2, -b}, {x1, -b}, {x1, b}, {x2, b}, {x2, n}}));
            } else {
                std::vector<Seg> cap;
                for (int t = 100; t <= 270; t += 10)
                    cap.push_back({at(t - 10), at(t)});
                cap.push_back({at(270), at(90)});
                KXGroup* capOutline = g.Keep(Segments(L"N2", cap));
                mainPart = g.Keep(Clipped(capOutline, ring, 1));
            }
            outline = g.Keep(JoinPresent(g, {mainPart, branchOut}));
        }
        hiding = g.Keep(ChainedCopy(outline));
    }
    moved(drawing);
    moved(hiding);
    if (hiding != nullptr)
        KXSetMean(hiding, kMeanHiding);
    KXGroup* points = g.Keep(ConnectionList({{x1 + dx, 0.0}, {e + dx, 0.0}, {x2 + dx, 0.0}}));
    return JoinPresent(g, {drawing, points, hiding});
}

}  // namespace tee45
}  // namespace

namespace ductform::gen::round {

KXGroup* FortyFiveTee(const TeeSizes& z, std::uint32_t type, bool customer) noexcept
{
    if (type <= 2)
        return tee45::OwnPlane(z, type, customer);
    if (type <= 4)
        return tee45::AlongMain(z, type, customer);
    return tee45::AcrossMain(z, type, customer);
}

}  // namespace ductform::gen::round
