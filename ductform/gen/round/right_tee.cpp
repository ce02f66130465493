// LJD450 and LJD450y: the round tee whose branch leaves the main at a right angle, drawn in the
// side view (types 1, 2), along the branch (3, 4) and along the main (5, 6); the second with the
// branch turned 45 degrees about the main's axis, so that the side views show it shortened with
// elliptic end sections and the view along the main shows it at 225 degrees.
#include "ductform/gen/frame.h"
#include "ductform/gen/generators.h"
#include "ductform/gen/round/detail/tee.h"
#include "ductform/gen/round/detail/tee_parts.h"
#include "ductform/model/library_state.h"

#include <algorithm>
#include <cmath>

namespace {
namespace right_tee {

using ductform::kMeanConnection;
using ductform::kMeanHiding;
using ductform::kMeanOutline;
using ductform::gen::FinishGroup;
using ductform::gen::GroupPool;
using ductform::gen::JoinPresent;
using ductform::gen::TypeRelation;
using namespace ductform::gen::round::tee;

struct Sizes {
    double b, m, v, w, cb, c1, c2;
};

// A collar end across the main at the level y (sign: the side it stands out to): the closed
// rectangle of the collar, or the end line alone.
KXGroup* EndBand(const wchar_t* name, double m, double y, double collar, double sign)
{
    const double far = y + sign * collar;
    if (collar > 0.0)
        return Path(name, {{m, far}, {m, y}, {-m, y}, {-m, far}, {m, far}});
    return Path(name, {{m, y}, {-m, y}});
}

// The same end in the hiding outline: the collar open towards the duct, or the end line.
KXGroup* EndOutline(const wchar_t* name, double m, double y, double collar, double sign)
{
    const double far = y + sign * collar;
    if (collar > 0.0)
        return Path(name, {{-m, y}, {-m, far}, {m, far}, {m, y}});
    return Path(name, {{m, y}, {-m, y}});
}

// The result: drawing, then the rest in the given order, as far as each was made.
KXGroup* Result(GroupPool& groups, std::initializer_list<KXGroup*> parts)
{
    return JoinPresent(groups, parts);
}

// Side view of the plain tee: main along y, branch towards -x; type 2 is mirrored in the x axis.
KXGroup* PlainSide(const Sizes& z, std::uint32_t type)
{
    GroupPool g;
    const double m = z.m, b = z.b;
    const double xe = -(m + z.v);
    const double xf = xe - z.cb;
    const double ye = b + z.w;
    KXGroup* n1 = g.Keep(z.cb > 0.0 ? Path(L"N1", {{xf, b}, {xe, b}, {xe, -b}, {xf, -b}, {xf, b}})
                                    : Path(L"N1", {{xe, b}, {xe, -b}}));
    KXGroup* n2 = g.Keep(EndBand(L"N2", m, -ye, z.c1, -1.0));
    KXGroup* n3 = g.Keep(EndBand(L"N3", m, ye, z.c2, 1.0));
    const std::initializer_list<Seg> walls{{{xe, b}, {-m, b}},
                                           {{-m, b}, {-m, ye}},
                                           {{xe, -b}, {-m, -b}},
                                           {{-m, -b}, {-m, -ye}},
                                           {{m, -ye}, {m, ye}}};
    KXGroup* n4 = g.Keep(Segments(L"N4", walls));
    KXGroup* n5 = g.Keep(Path(L"N5", {{-m, b}, {b - m, 0.0}, {-m, -b}}));
    KXGroup* drawing = g.Keep(JoinPresent(g, {n1, n2, n3, n4, n5}));

    KXGroup* o1 = g.Keep(z.cb > 0.0 ? Path(L"N1", {{xe, b}, {xf, b}, {xf, -b}, {xe, -b}})
                                    : Path(L"N1", {{xe, b}, {xe, -b}}));
    KXGroup* o2 = g.Keep(EndOutline(L"N2", m, -ye, z.c1, -1.0));
    KXGroup* o3 = g.Keep(EndOutline(L"N3", m, ye, z.c2, 1.0));
    KXGroup* o4 = g.Keep(Segments(L"N4", walls));
    KXGroup* hiding = g.Keep(JoinPresent(g, {o1, o2, o3, o4}));
    Xy p1{xf, 0.0}, p2{0.0, -(ye + z.c1)}, p3{0.0, ye + z.c2};
    if (type == 2) {
        FinishGroup(TypeRelation::MirrorX, drawing);
        FinishGroup(TypeRelation::MirrorX, hiding);
        p2.y = -p2.y;
        p3.y = -p3.y;
    }
    drawing = Stamped(g, {drawing}, kMeanOutline, L"R", L"N");
    hiding = Stamped(g, {hiding}, kMeanHiding, L"R", L"N");
    KXGroup* points = g.Keep(ConnectionList({p1, p2, p3}));
    return Result(g, {drawing, hiding, points});
}

// View along the branch: main along x, the branch a circle (dashed behind the main in type 3,
// solid in type 4, which is mirrored in the y axis).
KXGroup* PlainAlongBranch(const Sizes& z, std::uint32_t type)
{
    GroupPool g;
    const double m = z.m;
    const double xe = z.b + z.w;
    const double f1 = xe + z.c1;
    const double f2 = xe + z.c2;
    auto ends = [&](bool outline) {
        KXGroup* e1 = nullptr;
        KXGroup* e2 = nullptr;
        if (z.c1 > 0.0)
            e1 = outline ? Path(L"N1", {{-xe, m}, {-f1, m}, {-f1, -m}, {-xe, -m}})
                         : Path(L"N1", {{-xe, m}, {-f1, m}, {-f1, -m}, {-xe, -m}, {-xe, m}});
        else
            e1 = Path(L"N1", {{-xe, m}, {-xe, -m}});
        if (z.c2 > 0.0)
            e2 = outline ? Path(L"N2", {{xe, m}, {f2, m}, {f2, -m}, {xe, -m}})
                         : Path(L"N2", {{xe, m}, {f2, m}, {f2, -m}, {xe, -m}, {xe, m}});
        else
            e2 = Path(L"N2", {{xe, m}, {xe, -m}});
        g.Keep(e1);
        g.Keep(e2);
        KXGroup* walls = g.Keep(Segments(L"N3", {{{-xe, m}, {xe, m}}, {{-xe, -m}, {xe, -m}}}));
        return g.Keep(JoinPresent(g, {e1, e2, walls}));
    };
    KXGroup* lines = ends(false);
    KXGroup* circle = g.Keep(CircleGroup(0.0, 0.0, z.b));
    KXGroup* drawing = nullptr;
    if (type == 3) {
        lines = Stamped(g, {lines}, kMeanOutline, L"R", L"M");
        KXSetLineType(circle, L"D");
        KXSetLineWidth(circle, L"M");
        drawing = Stamped(g, {lines, circle}, kMeanOutline);
    } else {
        drawing = Stamped(g, {lines, circle}, kMeanOutline, L"R", L"M");
    }
    KXGroup* hiding = Stamped(g, {ends(true)}, kMeanHiding, L"R", L"M");
    Xy p2{-f1, 0.0}, p3{f2, 0.0};
    if (type == 4) {
        FinishGroup(TypeRelation::MirrorY, drawing);
        FinishGroup(TypeRelation::MirrorY, hiding);
        p2.x = -p2.x;
        p3.x = -p3.x;
    }
    KXGroup* points = g.Keep(ConnectionList({{0.0, 0.0}, p2, p3}));
    return Result(g, {drawing, hiding, points});
}

// The outline of the branch seen along the main: the far end line at xf, the walls y = +-b to
// the circle and the long arc round the main (clockwise from (-p, b) to (-p, -b)).
KXGroup* MouthOutline(const wchar_t* name, double m, double b, double xf)
{
    GroupPool g;
    const double p = std::sqrt(std::max(0.0, m * m - b * b));
    const double a1 = std::atan2(b, -p) / kRadPerDeg;
    KXGroup* top = g.Keep(Segments(name, {{{xf, b}, {-p, b}}}));
    KXGroup* arc = g.Keep(ArcGroup(nullptr, 0.0, 0.0, m, a1, -2.0 * a1));
    KXGroup* rest = g.Keep(Segments(name, {{{-p, -b}, {xf, -b}}, {{xf, -b}, {xf, b}}}));
    if (top == nullptr || arc == nullptr || rest == nullptr)
        return nullptr;
    ductform::SetRunningName(*arc, name, 1);
    ductform::SetRunningName(*rest, name, 2);
    ductform::SetRunningName(*rest->next, name, 3);
    return JoinPresent(g, {top, arc, rest});
}

// View along the main: the main a circle, the branch towards -x; type 6 mirrored in the y axis.
KXGroup* PlainAlongMain(const Sizes& z, std::uint32_t type)
{
    GroupPool g;
    const double m = z.m, b = z.b;
    const double xe = -(m + z.v);
    const double xf = xe - z.cb;
    const double p = std::sqrt(std::max(0.0, m * m - b * b));
    const double a1 = std::atan2(b, -p) / kRadPerDeg;
    KXGroup* n1 = g.Keep(MouthOutline(L"N1", m, b, xf));
    KXGroup* joint = z.cb > 0.0 ? g.Keep(Path(L"N2", {{xe, b}, {xe, -b}})) : nullptr;
    // The junction inside the branch mouth: the short arc through 180 degrees.
    KXGroup* mouth =
        g.Keep(ArcGroup(z.cb > 0.0 ? L"N3" : L"N2", 0.0, 0.0, m, a1, 360.0 - 2.0 * a1));
    KXGroup* drawing = Stamped(g, {n1, joint, mouth}, kMeanOutline);
    KXGroup* hiding = Stamped(g, {g.Keep(MouthOutline(L"N1", m, b, xf))}, kMeanHiding);
    Xy p1{xf, 0.0};
    if (type == 6) {
        FinishGroup(TypeRelation::MirrorY, drawing);
        FinishGroup(TypeRelation::MirrorY, hiding);
        p1.x = -p1.x;
    }
    KXGroup* points = g.Keep(ConnectionList({p1, {0.0, 0.0}, {0.0, 0.0}}));
    return Result(g, {drawing, hiding, points});
}

// The turned branch, seen in the side views: its lines behind (type 1) or in front of (type 2)
// the main, with end sections drawn as ellipses of semi-axes b across and C b along the branch.
struct Turned {
    Sizes z;
    double s, e, f, p, q;
};

Turned TurnedOf(const Sizes& z)
{
    const double s = std::sqrt(std::max(0.0, z.m * z.m - z.b * z.b));
    return {z, s, (z.m + z.v) * kC, (z.m + z.v + z.cb) * kC, (z.b + s) * kC, (z.m + z.b - s) * kC};
}

// The hiding outline of the side views: the branch's band with its far half ellipse, united with
// the main's walls and ends (walls named wallName, end 1 at y = endSign (b + W)).
KXGroup* TurnedSideHiding(GroupPool& g, const Turned& t, const wchar_t* wallName,
                          const wchar_t* end1Name, const wchar_t* end2Name, double end1Sign,
                          double c1, double c2)
{
    const Sizes& z = t.z;
    const double m = z.m, b = z.b;
    const double ye = b + z.w;
    KXGroup* band = g.Keep(Path(L"N1", {{-t.f, b}, {0.0, b}, {0.0, -b}, {-t.f, -b}}));
    KXGroup* far = g.Keep(EllipsePolyline(L"Nel", -t.f, 0.0, kC * b, b, 90.0, 270.0));
    KXGroup* branch = g.Keep(ChainedCopy(g.Keep(JoinPresent(g, {band, far}))));
    KXGroup* walls = g.Keep(Segments(wallName, {{{-m, -ye}, {-m, ye}}, {{m, -ye}, {m, ye}}}));
    KXGroup* e1 = g.Keep(EndOutline(end1Name, m, end1Sign * ye, c1, end1Sign));
    KXGroup* e2 = g.Keep(EndOutline(end2Name, m, -end1Sign * ye, c2, -end1Sign));
    KXGroup* main = g.Keep(ChainedCopy(g.Keep(JoinPresent(g, {walls, e1, e2}))));
    KXGroup* mainOut = g.Keep(Clipped(branch, main, 1));
    KXGroup* branchOut = g.Keep(Clipped(main, branch, 1));
    KXGroup* both = g.Keep(JoinPresent(g, {mainOut, branchOut}));
    KXGroup* hiding = g.Keep(ChainedCopy(both));
    if (hiding != nullptr)
        KXSetMean(hiding, kMeanHiding);
    return hiding;
}

// How a side view of the turned tee is finished: turned about the origin, and with the
// connection points given instead of its own.
struct Finish {
    double turnDeg = 0.0;
    const Xy* points = nullptr;
};

KXGroup* FinishedPoints(GroupPool& g, const Finish& finish, Xy p1, Xy p2, Xy p3)
{
    if (finish.points != nullptr)
        return g.Keep(ConnectionList({finish.points[0], finish.points[1], finish.points[2]}));
    return g.Keep(ConnectionList({p1, p2, p3}));
}

// Side view with the branch behind the main (end 1 below).
KXGroup* TurnedBehind(const Sizes& z, bool alongX, const Finish& finish)
{
    GroupPool g;
    const Turned t = TurnedOf(z);
    const double m = z.m, b = z.b;
    const double ye = b + z.w;
    KXGroup* branch = nullptr;
    if (z.cb > 0.0) {
        KXGroup* edges = g.Keep(Segments(alongX ? L"N1" : L"Nk1", {{{-t.e, b}, {0.0, b}},
                                                                   {{-t.e, -b}, {0.0, -b}},
                                                                   {{-t.f, b}, {-t.e, b}},
                                                                   {{-t.f, -b}, {-t.e, -b}}}));
        KXGroup* joint = g.Keep(EllipseGroup(-t.e, 0.0, kC * b, b, Half::MinusX));
        KXGroup* far = g.Keep(EllipseGroup(-t.f, 0.0, kC * b, b, Half::MinusX));
        branch = g.Keep(JoinPresent(g, {edges, joint, far}));
    } else {
        KXGroup* edges = g.Keep(Segments(L"N1", {{{-t.e, b}, {0.0, b}}, {{-t.e, -b}, {0.0, -b}}}));
        KXGroup* far = g.Keep(EllipseGroup(-t.e, 0.0, kC * b, b, Half::MinusX));
        branch = g.Keep(JoinPresent(g, {edges, far}));
    }
    KXGroup* main = g.Keep(Path(L"Nhh", {{-m, -ye}, {m, -ye}, {m, ye}, {-m, ye}, {-m, -ye}}));
    KXGroup* shown = g.Keep(Clipped(main, branch, 1));
    KXGroup* n2 = g.Keep(EndBand(L"N2", m, -ye, z.c1, -1.0));
    KXGroup* n3 = g.Keep(EndBand(L"N3", m, ye, z.c2, 1.0));
    KXGroup* n4 =
        g.Keep(Segments(L"Nk4", {{{-m, b}, {-m, ye}}, {{-m, -b}, {-m, -ye}}, {{m, -ye}, {m, ye}}}));
    // The wall across the branch mouth: where the branch's lower wall meets the main's circle
    // below the axis, the wall shows the ends of the mouth and the half ellipse of its edge.
    KXGroup* mouth = nullptr;
    if ((t.s - b) * kC < 0.0) {
        KXGroup* stubs =
            g.Keep(Segments(L"N2", {{{-m, b}, {-m, 0.75 * b}}, {{-m, -b}, {-m, -0.75 * b}}}));
        KXGroup* edge = g.Keep(EllipseGroup(-m, 0.0, m - t.p, 0.75 * b, Half::PlusX));
        mouth = g.Keep(JoinPresent(g, {stubs, edge}));
    } else {
        mouth = g.Keep(Path(L"Nkx", {{-m, b}, {-m, -b}}));
    }
    KXGroup* drawing = Stamped(g, {shown, n2, n3, n4, mouth}, kMeanOutline);
    // Without a collar an end line keeps the name of the plain end.
    KXGroup* hiding = TurnedSideHiding(g, t, L"N3", z.c1 > 0.0 ? L"Nk2" : L"NK2",
                                       z.c2 > 0.0 ? L"Nk3" : L"NK3", -1.0, z.c1, z.c2);
    Turn(drawing, finish.turnDeg);
    Turn(hiding, finish.turnDeg);
    KXGroup* points = FinishedPoints(g, finish, {-t.f, 0.0}, {0.0, -(ye + z.c1)}, {0.0, ye + z.c2});
    return Result(g, {drawing, hiding, points});
}

// Side view with the branch in front of the main (end 1 above).
KXGroup* TurnedInFront(const Sizes& z, const wchar_t* wallName, const Finish& finish)
{
    GroupPool g;
    const Turned t = TurnedOf(z);
    const double m = z.m, b = z.b;
    const double ye = b + z.w;
    const double xm = -m * kC;
    // The region the branch covers: its band with the junction's half ellipse, united with the
    // far end's ellipse.
    KXGroup* band = g.Keep(Path(L"N1", {{xm, b}, {-t.f, b}, {-t.f, -b}, {xm, -b}}));
    KXGroup* junction = g.Keep(EllipsePolyline(L"Nel", xm, 0.0, t.q, b, -90.0, 90.0));
    KXGroup* bandOutline = g.Keep(ChainedCopy(g.Keep(JoinPresent(g, {band, junction}))));
    KXGroup* end = g.Keep(EllipsePolyline(L"Nel", -t.f, 0.0, kC * b, b, 0.0, 360.0));
    KXGroup* endOutline = g.Keep(ChainedCopy(end));
    KXGroup* endOut = g.Keep(Clipped(bandOutline, endOutline, 1));
    KXGroup* bandOut = g.Keep(Clipped(endOutline, bandOutline, 1));
    KXGroup* region = g.Keep(ChainedCopy(g.Keep(JoinPresent(g, {endOut, bandOut}))));

    KXGroup* walls = g.Keep(Segments(L"N1", {{{-m, ye}, {-m, -ye}}, {{m, ye}, {m, -ye}}}));
    KXGroup* e2 = g.Keep(EndBand(L"Nk2", m, -ye, z.c2, -1.0));
    KXGroup* e1 = g.Keep(EndBand(L"Nk3", m, ye, z.c1, 1.0));
    KXGroup* mainLines = g.Keep(JoinPresent(g, {walls, e2, e1}));
    KXGroup* shown = g.Keep(Clipped(region, mainLines, 1));

    KXGroup* collar = nullptr;
    if (z.cb > 0.0) {
        KXGroup* edges =
            g.Keep(Segments(L"N1", {{{-t.f, b}, {-t.e, b}}, {{-t.f, -b}, {-t.e, -b}}}));
        KXGroup* far = g.Keep(EllipseGroup(-t.f, 0.0, kC * b, b, Half::PlusX));
        collar = g.Keep(JoinPresent(g, {edges, far}));
    } else {
        collar = g.Keep(EllipseGroup(-t.e, 0.0, kC * b, b, Half::Full));
    }
    KXGroup* edges = g.Keep(Segments(L"N2", {{{xm, b}, {-t.e, b}}, {{xm, -b}, {-t.e, -b}}}));
    KXGroup* mouth = g.Keep(EllipseGroup(xm, 0.0, std::min(b, t.q), b, Half::PlusX));
    KXGroup* drawing = Stamped(g, {shown, collar, edges, mouth}, kMeanOutline);
    KXGroup* hiding = TurnedSideHiding(g, t, wallName, L"Nk3", L"Nk2", 1.0, z.c1, z.c2);
    Turn(drawing, finish.turnDeg);
    Turn(hiding, finish.turnDeg);
    KXGroup* points = FinishedPoints(g, finish, {-t.f, 0.0}, {0.0, ye + z.c1}, {0.0, -(ye + z.c2)});
    return Result(g, {drawing, hiding, points});
}

// View along the main with the turned branch towards 225 degrees; type 6 mirrored in the y axis.
KXGroup* TurnedAlongMain(const Sizes& z, std::uint32_t type)
{
    GroupPool g;
    const Turned t = TurnedOf(z);
    const double m = z.m, b = z.b;
    // Along the branch (225 degrees) and across it (135 degrees, the upper-left wall's side).
    const Xy u{-kC, -kC};
    const Xy w{-kC, kC};
    auto at = [&](double across, double along) {
        return Xy{across * w.x + along * u.x, across * w.y + along * u.y};
    };
    const double reach = m + z.v;
    const double far = reach + z.cb;
    const Xy j1 = at(b, t.s);
    const Xy j2 = at(-b, t.s);
    const double a1 = std::atan2(j1.y, j1.x) / kRadPerDeg;
    const double a2 = std::atan2(j2.y, j2.x) / kRadPerDeg;
    // The angle from J1 to J2 counter-clockwise: the mouth's short arc through 225 degrees.
    double mouthSweep = a2 - a1;
    if (mouthSweep < 0.0)
        mouthSweep += 360.0;
    auto outline = [&](const wchar_t* name) -> KXGroup* {
        GroupPool parts;
        KXGroup* top = parts.Keep(Segments(name, {{at(b, far), j1}}));
        KXGroup* arc = parts.Keep(ArcGroup(nullptr, 0.0, 0.0, m, a1, mouthSweep - 360.0));
        KXGroup* rest = parts.Keep(Segments(name, {{j2, at(-b, far)}, {at(-b, far), at(b, far)}}));
        if (top == nullptr || arc == nullptr || rest == nullptr)
            return nullptr;
        ductform::SetRunningName(*arc, name, 1);
        ductform::SetRunningName(*rest, name, 2);
        ductform::SetRunningName(*rest->next, name, 3);
        return JoinPresent(parts, {top, arc, rest});
    };
    KXGroup* n1 = g.Keep(outline(L"N1"));
    KXGroup* joint =
        z.cb > 0.0 ? g.Keep(Segments(L"N2", {{at(b, reach), at(-b, reach)}})) : nullptr;
    KXGroup* mouth = g.Keep(ArcGroup(z.cb > 0.0 ? L"N3" : L"N2", 0.0, 0.0, m, a1, mouthSweep));
    KXGroup* drawing = Stamped(g, {n1, joint, mouth}, kMeanOutline);
    KXGroup* hiding = Stamped(g, {g.Keep(outline(L"N10"))}, kMeanHiding);
    Xy p1 = at(0.0, far);
    if (type == 6) {
        FinishGroup(TypeRelation::MirrorY, drawing);
        FinishGroup(TypeRelation::MirrorY, hiding);
        p1.x = -p1.x;
    }
    KXGroup* points = g.Keep(ConnectionList({p1, {0.0, 0.0}, {0.0, 0.0}}));
    return Result(g, {drawing, hiding, points});
}

// Types 3 and 4 of the turned tee: the side views with the collars of the main ends exchanged,
// turned by +90 degrees, with their own connection points.
KXGroup* TurnedAlongBranch(const Sizes& z, std::uint32_t type)
{
    const Sizes swapped{z.b, z.m, z.v, z.w, z.cb, z.c2, z.c1};
    const double f = (z.m + z.v + z.cb) * kC;
    const double ye = z.b + z.w;
    const Xy points[3] = {{0.0, -f},
                          type == 3 ? Xy{ye + z.c2, 0.0} : Xy{ye + z.c1, 0.0},
                          type == 3 ? Xy{-(ye + z.c1), 0.0} : Xy{-(ye + z.c2), 0.0}};
    const Finish finish{90.0, points};
    return type == 3 ? TurnedBehind(swapped, true, finish) : TurnedInFront(swapped, L"N1", finish);
}

bool Checked(const ductform::gen::round::RightTeeVariant& variant, std::uint32_t type,
             const std::array<double, ductform::gen::kMaxRecordLength>& f, Sizes& z)
{
    const bool alongBranch = !variant.branchTurned && (type == 3 || type == 4);
    // The view along the branch draws no branch length, and takes no default for it.
    const double v = !alongBranch && f[2] == -99999.0 ? f[3] : f[2];
    if (f[0] <= 0.0 || f[1] <= 0.0 || v <= 0.0 || f[3] <= 0.0 || f[4] < 0.0 || f[5] < 0.0 ||
        f[6] < 0.0 || f[1] != f[7])
        return false;
    if (variant.branchTurned && (f[9] != 90.0 || f[10] != 90.0))
        return false;
    if (!alongBranch && f[0] > f[1])
        return false;
    z = Sizes{f[0] / 2.0, f[1] / 2.0, v, f[3], f[4], f[5], f[6]};
    return true;
}

}  // namespace right_tee
}  // namespace

namespace ductform::gen::round {

std::int32_t DrawRightTee(const RightTeeVariant& variant, std::uint32_t type, const double* record,
                          KXGroup** out) noexcept
{
    const FrameRow* row = FindFrameRow(variant.code);
    std::array<double, kMaxRecordLength> f{};
    if (row == nullptr || !EnterFrame(*row, type, record, out, f))
        return -1;
    right_tee::Sizes z{};
    if (!right_tee::Checked(variant, type, f, z))
        return -1;
    KXGroup* list = nullptr;
    if (!variant.branchTurned) {
        if (type <= 2)
            list = right_tee::PlainSide(z, type);
        else if (type <= 4)
            list = right_tee::PlainAlongBranch(z, type);
        else
            list = right_tee::PlainAlongMain(z, type);
    } else {
        if (type == 1)
            list = right_tee::TurnedBehind(z, false, {});
        else if (type == 2)
            list = right_tee::TurnedInFront(z, L"N2", {});
        else if (type <= 4)
            list = right_tee::TurnedAlongBranch(z, type);
        else
            list = right_tee::TurnedAlongMain(z, type);
    }
    return LeaveFrame(list, out);
}

}  // namespace ductform::gen::round

std::int32_t LJD450(std::uint32_t type, const double* record, KXGroup** result) noexcept
{
    return ductform::gen::round::DrawRightTee(ductform::gen::round::kPlainRightTee, type, record,
                                              result);
}

std::int32_t LJD450y(std::uint32_t type, const double* record, KXGroup** result) noexcept
{
    return ductform::gen::round::DrawRightTee(ductform::gen::round::kTurnedRightTee, type, record,
                                              result);
}
