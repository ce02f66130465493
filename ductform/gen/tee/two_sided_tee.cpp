// LJD151: the rectangular tee with a branch on each side of the main duct. The main duct ends
// inside the fitting; branch 2 leaves towards -y on the y axis, branch 3 towards +y at x = S3, each
// turning out of the main duct through a rounded corner on the inlet side, and a straight back
// wall joins their outer sides. This file holds the record's entry, the plan (types 1 and 2) and
// the end views (types 3 and 4); the side views are in two_sided_tee_views.cpp.
#include "ductform/gen/arms/view_builders.h"
#include "ductform/gen/frame.h"
#include "ductform/gen/generators.h"
#include "ductform/gen/tee/detail/three_part_view.h"
#include "ductform/gen/tee/detail/two_sided_tee.h"
#include "ductform/model/groups.h"
#include "ductform/model/library_state.h"

#include <array>
#include <cmath>

namespace ductform::gen::tee::two_sided {
namespace {

// The plan's two rounded corners and the piece of main edge between their starts, as the plan
// and its masking outline both use them.
struct PlanCorners {
    KXGroup* n6 = nullptr;
    KXGroup* n7 = nullptr;
    KXGroup* n11 = nullptr;
};

PlanCorners Corners(ItemPool& items, GroupPool& groups, const TeeSizes& z, double k2, double k3)
{
    const double w1 = z.w1(), w2 = z.w2(), w3 = z.w3();
    PlanCorners c;
    // Branch 2's corner: counter-clockwise from its side down to the main duct's B edge.
    ArmTrace six(items);
    six.To({-w2, -w1 - z.R2}).Arc({k2, -w1 - z.R2}, z.R2, false).To({k2, -w1});
    c.n6 = groups.Keep(six.Make(L"N6"));
    // Branch 3's corner: counter-clockwise from the main duct's A edge up to its side.
    ArmTrace seven(items);
    seven.To({k3, w1}).Arc({k3, w1 + z.R3}, z.R3, false).To({z.S3 - w3, w1 + z.R3});
    c.n7 = groups.Keep(seven.Make(L"N7"));
    // The main edge between the two corner starts: along A when branch 3's starts further
    // right, along B when branch 2's does; none when they start at the same x.
    if (k3 > k2)
        c.n11 = Runs(items, groups, L"N11", {{{k2, w1}, {k3, w1}}});
    else if (k2 > k3)
        c.n11 = Runs(items, groups, L"N11", {{{k3, -w1}, {k2, -w1}}});
    return c;
}

// Types 1 and 2, built as type 1 (branch 2 towards -y); type 2 is its mirror in the x axis.
KXGroup* Plan(std::uint32_t type, const TeeSizes& z)
{
    ItemPool items;
    GroupPool groups;
    const double w1 = z.w1(), w2 = z.w2(), w3 = z.w3();
    const double k2 = -w2 - z.R2;
    const double k3 = z.S3 - w3 - z.R3;
    // The main collar is measured from the corner that starts first from the inlet.
    const double kl = k3 > k2 ? k2 : k3;
    const double xE = kl - z.L1;
    const double y2 = -w1 - z.R2;
    const double yE2 = y2 - z.L2;
    const double y3 = w1 + z.R3;
    const double yE3 = y3 + z.L3;
    const double x3L = z.S3 - w3, x3R = z.S3 + w3;

    // The corners take the style the caller left, as the end and branch outlines do.
    const PlanCorners corners = Corners(items, groups, z, k2, k3);
    KXGroup* maskCorners[3] = {groups.Keep(KXCopyGroup(corners.n6)),
                               groups.Keep(KXCopyGroup(corners.n7)),
                               corners.n11 != nullptr ? groups.Keep(KXCopyGroup(corners.n11))
                                                      : nullptr};

    KXGroup* n1 = Runs(items, groups, L"N1",
                       {{{xE, w1 + z.F1}, {xE, -w1 - z.F1}}, {{xE, w1}, {kl, w1}},
                        {{xE, -w1}, {kl, -w1}}});
    KXGroup* n2 = Runs(items, groups, L"N2",
                       {{{-w2 - z.F2, yE2}, {w2 + z.F2, yE2}}, {{-w2, yE2}, {-w2, y2}},
                        {{w2, yE2}, {w2, y2}}});
    KXGroup* n3 = Runs(items, groups, L"N3",
                       {{{x3L - z.F3, yE3}, {x3R + z.F3, yE3}}, {{x3L, yE3}, {x3L, y3}},
                        {{x3R, yE3}, {x3R, y3}}});
    KXSetDrawStyle(L"R", L"IN");
    KXGroup* n101 = Runs(items, groups, L"N101", {{{xE + z.F1, w1}, {xE + z.F1, -w1}}});
    KXGroup* n102 = Runs(items, groups, L"N102", {{{-w2, yE2 + z.F2}, {w2, yE2 + z.F2}}});
    KXGroup* n103 = Runs(items, groups, L"N103", {{{x3L, yE3 - z.F3}, {x3R, yE3 - z.F3}}});
    KXSetDrawStyle(L"R", L"M");
    KXGroup* n4 = Runs(items, groups, L"N4", {{{x3R, y3}, {w2, y2}}});
    KXGroup* drawing = JoinMade(groups,
                                {n1, n101, n2, n102, n3, n103, n4, corners.n6, corners.n7,
                                 corners.n11},
                                kMeanOutline);

    // The masking outline: the body without flanges and joint lines, chained.
    KXGroup* m1 = Runs(items, groups, L"N1",
                       {{{xE, w1}, {xE, -w1}}, {{xE, w1}, {kl, w1}}, {{xE, -w1}, {kl, -w1}}});
    KXGroup* m2 = Runs(items, groups, L"N2",
                       {{{w2, yE2}, {-w2, yE2}}, {{-w2, yE2}, {-w2, y2}}, {{w2, yE2}, {w2, y2}}});
    KXGroup* m3 = Runs(items, groups, L"N3",
                       {{{x3R, yE3}, {x3L, yE3}}, {{x3L, yE3}, {x3L, y3}},
                        {{x3R, yE3}, {x3R, y3}}});
    KXGroup* m4 = Runs(items, groups, L"N4", {{{x3R, y3}, {w2, y2}}});
    KXGroup* pieces =
        groups.Keep(JoinPresent(groups, {m1, m2, m3, m4, maskCorners[0], maskCorners[1],
                                         maskCorners[2]}));
    KXGroup* mask = pieces != nullptr ? groups.Keep(KXChainGroup(pieces)) : nullptr;
    if (drawing == nullptr)
        return nullptr;
    if (mask != nullptr)
        KXSetMean(mask, kMeanHiding);

    KXGroup* points = groups.Keep(KXNewGroup(NewXY(items, xE, 0.0)));
    if (points == nullptr)
        return nullptr;
    KXGrpAppendEntity(points, NewXY(items, 0.0, yE2));
    KXGrpAppendEntity(points, NewXY(items, z.S3, yE3));
    KXSetMean(points, kMeanConnection);
    KXGroup* list = JoinPresent(groups, {drawing, mask, points});
    if (type == 2)
        FinishGroup(TypeRelation::MirrorX, list);
    return list;
}

// The side of the point against the segment from a to b, as the floor and roof steps ask it:
// the segment is record 1 of a table of two, the tolerance 0.05.
int SideOf(ArmXy a, ArmXy b, ArmXy p, ItemPool& items)
{
    const double table[10] = {0, 0, 0, 0, 0, 0, a.x, a.y, b.x, b.y};
    int side = 0;
    KXSideOfLine(table, 2, 1.0, NewXY(items, p.x, p.y), &side, 0.05);
    return side;
}

// The corners of an end view, in type 3's frame (branch 2 towards -x).
struct EndCorners {
    double t1, d1, t1f, d1f, v1l, v1r, v1lf, v1rf;
    double t2, d2, t2f, d2f, t3, d3, t3f, d3f;
    double j2, e2, e2f, j3, e3, e3f;
    ArmXy a2T, a2B, a3T, a3B, cTL, cBL, cBR, cTR;
};

EndCorners EndCornersOf(const TeeSizes& z)
{
    EndCorners c{};
    c.t1 = z.h1();
    c.d1 = -z.h1();
    c.t1f = c.t1 + z.F1;
    c.d1f = c.d1 - z.F1;
    c.v1l = -z.w1();
    c.v1r = z.w1();
    // The main flange's sides stand out by branch 2's flange size, its top and bottom by F1.
    c.v1lf = c.v1l - z.F2;
    c.v1rf = c.v1r + z.F2;
    c.t2 = z.Z2 + z.h2();
    c.d2 = z.Z2 - z.h2();
    c.t2f = c.t2 + z.F2;
    c.d2f = c.d2 - z.F2;
    c.t3 = z.Z3 + z.h3();
    c.d3 = z.Z3 - z.h3();
    c.t3f = c.t3 + z.F3;
    c.d3f = c.d3 - z.F3;
    c.j2 = -(z.w1() + z.R2);
    c.e2 = c.j2 - z.L2;
    c.e2f = c.e2 + z.F2;
    c.j3 = z.w1() + z.R3;
    c.e3 = c.j3 + z.L3;
    c.e3f = c.e3 - z.F3;
    c.a2T = {c.j2, c.t2};
    c.a2B = {c.j2, c.d2};
    c.a3T = {c.j3, c.t3};
    c.a3B = {c.j3, c.d3};
    c.cTL = {c.v1l, c.t1};
    c.cBL = {c.v1l, c.d1};
    c.cBR = {c.v1r, c.d1};
    c.cTR = {c.v1r, c.t1};
    return c;
}

// The crossing of the segment a-b's line with the horizontal y = level (a and b at different
// heights; a when they are level).
ArmXy AtHeight(ArmXy a, ArmXy b, double level)
{
    if (b.y == a.y)
        return a;
    const double t = (level - a.y) / (b.y - a.y);
    return {a.x + t * (b.x - a.x), level};
}

// Types 3 and 4, built as type 3 (seen from behind the back wall); type 4 is mirrored in the y
// axis and has the main duct's end in front.
KXGroup* EndView(std::uint32_t type, const TeeSizes& z)
{
    ItemPool items;
    GroupPool groups;
    const EndCorners c = EndCornersOf(z);
    KXSetDrawStyle(L"R", L"M");
    KXGroup* n1 = Runs(items, groups, L"N1a", {{{c.v1l, c.t1}, {c.v1r, c.t1}}});
    KXGroup* n1b = Runs(items, groups, L"N1b",
                        {{{c.v1l, c.d1}, {c.v1r, c.d1}}, {{c.v1lf, c.t1f}, {c.v1rf, c.t1f}}});
    KXGroup* n1c = Runs(items, groups, L"N1c",
                        {{{c.v1lf, c.d1f}, {c.v1rf, c.d1f}}, {{c.v1l, c.t1}, {c.v1l, c.d1}}});
    KXGroup* n1d = Runs(items, groups, L"N1d",
                        {{{c.v1r, c.t1}, {c.v1r, c.d1}}, {{c.v1lf, c.t1f}, {c.v1lf, c.d1f}},
                         {{c.v1rf, c.t1f}, {c.v1rf, c.d1f}}});
    KXGroup* n2 = Runs(items, groups, L"N2",
                       {{{c.e2, c.t2f}, {c.e2, c.d2f}}, {{c.j2, c.t2}, {c.e2, c.t2}},
                        {{c.j2, c.d2}, {c.e2, c.d2}}});
    KXGroup* n3 = Runs(items, groups, L"N3",
                       {{{c.e3, c.t3f}, {c.e3, c.d3f}}, {{c.j3, c.t3}, {c.e3, c.t3}},
                        {{c.j3, c.d3}, {c.e3, c.d3}}});
    KXSetDrawStyle(L"R", L"IN");
    KXGroup* n102 = Runs(items, groups, L"N102", {{{c.e2f, c.t2}, {c.e2f, c.d2}}});
    KXGroup* n103 = Runs(items, groups, L"N103", {{{c.e3f, c.t3}, {c.e3f, c.d3}}});
    KXSetDrawStyle(L"R", L"M");
    KXGroup* n4 = Runs(items, groups, L"N4", {{c.a3B, c.a2B}, {c.a3T, c.a2T}});
    KXGroup* n5 = Runs(items, groups, L"N5a", {{c.a3T, c.cTR}, {c.a2T, c.cTL}});
    KXGroup* n5b = Runs(items, groups, L"N5b", {{c.a2B, c.cBL}, {c.a3B, c.cBR}});
    n1 = JoinPresent(groups, {n1, n1b, n1c, n1d});
    n2 = JoinPresent(groups, {n2, n102});
    n3 = JoinPresent(groups, {n3, n103});
    n5 = JoinPresent(groups, {n5, n5b});
    groups.Keep(n1);
    groups.Keep(n2);
    groups.Keep(n3);
    groups.Keep(n5);

    const auto clip = [&](std::initializer_list<KXGroup**> targets,
                          const std::vector<ArmXy>& corners) {
        const KXGroup* outline = Closed(items, groups, L"Nryo", corners);
        for (KXGroup** g : targets)
            Dash(groups, *g, outline);
    };
    if (type == 3) {
        clip({&n5, &n1}, {c.a2T, c.a2B, c.a3B, c.a3T});
        // The floor face: a quadrilateral when both branch bottoms stand on one side of the
        // main duct's, else the triangle on the side of the main duct's far corner.
        if ((c.a2B.y > c.cBL.y && c.cBR.y < c.a3B.y) || (c.a2B.y < c.cBL.y && c.a3B.y < c.cBR.y)) {
            clip({&n5, &n1}, {c.a2B, c.cBL, c.cBR, c.a3B});
        } else if (SideOf(c.a2B, c.a3B, c.cBR, items) != 0) {
            clip({&n5, &n1}, {c.cBR, c.cBL, c.a2B});
        }
        if ((c.a2T.y > c.cTL.y && c.cTR.y < c.a3T.y) || (c.a2T.y < c.cTL.y && c.a3T.y < c.cTR.y)) {
            clip({&n5, &n1}, {c.a2T, c.cTL, c.cTR, c.a3T});
        } else {
            const int s1 = SideOf(c.a2T, c.a3T, c.cTL, items);
            const int s2 = SideOf(c.a2T, c.a3T, c.cTR, items);
            if (s1 != 0 && s2 != 0 && s1 == s2) {
                clip({&n5, &n1}, {c.a2T, c.cTL, c.cTR, c.a3T});
            } else if (s1 != 0 && s2 != 0) {
                // The roof crosses the main duct's top: a triangle on each side of the crossing.
                const ArmXy g = AtHeight(c.a2T, c.a3T, c.t1);
                clip({&n5, &n1}, {c.a2T, c.cTL, g});
                clip({&n5, &n1}, {c.a3T, g, c.cTR});
            } else if (s1 == 0 && s2 != 0) {
                clip({&n5, &n1}, {c.cTR, c.cTL, c.a3T});
            } else if (s2 == 0 && s1 != 0) {
                clip({&n5, &n1}, {c.cTR, c.cTL, c.a2T});
            }
        }
        clip({&n1}, {c.a2T, c.a2B, c.cBL, c.cTL});
        clip({&n1}, {c.a3B, c.a3T, c.cTR, c.cBR});
    } else {
        clip({&n4, &n5}, {{c.v1lf, c.t1f}, {c.v1lf, c.d1f}, {c.v1rf, c.d1f}, {c.v1rf, c.t1f}});
        clip({&n4}, {c.a2T, c.a2B, c.cBL, c.cTL});
        clip({&n4}, {c.a3B, c.a3T, c.cTR, c.cBR});
    }
    KXGroup* drawing = JoinMade(groups, {n1, n2, n3, n4, n5}, kMeanOutline);

    // The masking outline: the boundary of the union of the flange's rectangle, the branch
    // collars and the body between them (the faces from the collars' starts to the main duct's
    // corners, and the quadrilateral of the collars' starts).
    const KXGroup* parts[] = {
        Closed(items, groups, L"N1", {{c.v1lf, c.t1f}, {c.v1lf, c.d1f}, {c.v1rf, c.d1f},
                                      {c.v1rf, c.t1f}}),
        Closed(items, groups, L"N2", {{c.e2, c.t2}, {c.e2, c.d2}, c.a2B, c.a2T}),
        Closed(items, groups, L"N3", {{c.e3, c.t3}, {c.e3, c.d3}, c.a3B, c.a3T}),
        Closed(items, groups, L"N6", {c.a2B, c.a3B, c.a3T, c.a2T}),
        Closed(items, groups, L"N7", {c.a2B, c.cBL, c.cBR, c.a3B, c.a3T, c.cTR, c.cTL, c.a2T}),
    };
    KXGroup* mask = UnionBoundary(parts, groups);
    if (drawing == nullptr)
        return nullptr;
    if (mask != nullptr)
        KXSetMean(mask, kMeanHiding);
    const std::array<std::array<double, 2>, 3> at{{{0.0, 0.0}, {c.e2, z.Z2}, {c.e3, z.Z3}}};
    KXGroup* points = PointGroups(at, items, groups);
    if (points == nullptr)
        return nullptr;
    KXGroup* list = JoinPresent(groups, {drawing, mask, points});
    if (type == 4)
        FinishGroup(TypeRelation::MirrorY, list);
    return list;
}

}  // namespace
}  // namespace ductform::gen::tee::two_sided

extern "C" DUCTFORM_API std::int32_t LJD151(std::uint32_t type, const double* record,
                                            KXGroup** result) noexcept
{
    namespace g = ductform::gen;
    namespace ts = ductform::gen::tee::two_sided;
    const g::FrameRow* row = g::FindFrameRow("LJD151");
    std::array<double, g::kMaxRecordLength> v{};
    if (row == nullptr || !g::EnterFrame(*row, type, record, result, v))
        return -1;
    const ts::TeeSizes z = ts::SizesOf(v);
    // Only the widths are tested: heights, radii, collars and flanges of 0 or below draw
    // degenerate pieces.
    if (z.W1 <= 0.0 || z.W2 <= 0.0 || z.W3 <= 0.0)
        return -1;
    try {
        KXGroup* list = type <= 2   ? ts::Plan(type, z)
                         : type <= 4 ? ts::EndView(type, z)
                                     : ts::SideView(type, z);
        return g::LeaveFrame(list, result);
    } catch (...) {
        *result = nullptr;
        return -1;
    }
}
