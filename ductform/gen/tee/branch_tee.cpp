// LJD140: the rectangular one-sided branch tee. In plan the inlet width is divided into the
// branch share and the straight share; the branch's inner wall is an arc from the inlet's side
// wall, its outer wall a circle touching the dividing line and the branch's outer edge, and a
// straight wall leads from that circle to the straight outlet. The end views are shared with
// LJD14A.
#include "ductform/gen/tee/detail/branch_tee.h"
#include "ductform/gen/tee/detail/tee_kit.h"

#include "ductform/gen/generators.h"
#include "ductform/model/groups.h"

#include <cmath>
#include <numbers>

namespace ductform::gen::tee {

// Builds the plan from the construction lines of MakePlanLines, going round the tee: inlet, inner
// arc, branch end, outer wall, crotch, straight outlet. The outlines whose names end in rr,
// together with N22, become the hiding mask; the others become the drawing. Sizes or crossings
// that cannot be used end the call with null, and only a complete plan is joined with its three
// connection points.
KXGroup* WedgeTeePlan(std::uint32_t type, const BranchTeeSizes& z)
{
    if (z.W1 <= 0.0 || z.W2 < 0.0 || z.W3 < 0.0 || z.h <= 0.0 || z.L3 <= 0.0 || z.A2 <= 0.0 ||
        z.A2 > 90.0)
        return nullptr;
    // With both weights set, the branch share o is not tested here but only before the connection
    // points. Weights of -1 and 3 on a W1 of 400 give o = -200 and s = 600, which passes
    // StartBranchTee and is refused at that later test.
    if ((z.splitFromField && z.o <= 0.0) || z.k <= 0.0)
        return nullptr;

    ItemPool items;
    GroupPool groups;
    TeeKit t(items, groups);
    const double dRad = z.dDeg * std::numbers::pi / 180.0;
    const double halfA2 = z.A2 / 2.0 * std::numbers::pi / 180.0;

    const PlanLines p = MakePlanLines(t, z);

    // The draw style is library state that applies to whatever is made next, so each switch to IN
    // for a single outline has to be followed by a switch back to M.
    KXSetDrawStyle(L"R", L"IN");
    KXGroup* n101 = t.Outline(L"N101", p.inletTop, p.inletInner, p.inletBottom);
    KXSetDrawStyle(L"R", L"M");
    KXGroup* n1 =
        t.Outline(L"N1", p.inletFlangeTop, p.inletFace, t.End(p.inletFlangeBottom), p.inletFace,
                  p.inletTop, t.End(p.collarEnd), p.inletFace, p.inletBottom, p.collarEnd);
    KXGroup* n1rr =
        t.Outline(L"N1rr", p.collarEnd, p.inletTop, t.End(p.inletFace), p.inletTop, p.inletFace,
                  t.End(p.inletBottom), p.inletFace, p.inletBottom, p.collarEnd);
    KXGroup* n2 = t.Outline(L"N2", p.collarEnd, t.Options(p.c1, L"/A(CW)"), t.Options(p.lb, L"/A"));
    KXGroup* n22 = t.Outline(L"N22", p.collarEnd, t.Options(p.c1, L"(CW)"), p.lb);
    KXSetDrawStyle(L"R", L"IN");
    KXGroup* n103 = t.Outline(L"N103", p.innerEdge, p.branchInner, p.outerEdge);
    KXSetDrawStyle(L"R", L"M");
    KXGroup* n3 = t.Outline(L"N3", p.innerFlangeEdge, p.endFace, t.End(p.outerFlangeEdge), p.lb,
                            p.innerEdge, t.End(p.endFace), p.lb, p.outerEdge, p.endFace);
    KXGroup* n3rr = t.Outline(L"N3rr", p.lb, p.innerEdge, t.End(p.endFace), p.innerEdge, p.endFace,
                              t.End(p.outerEdge), p.endFace, p.outerEdge, p.lb);
    // The coordinates of these corners are read directly further down, so a crossing that could
    // not be made has to end the call here.
    if (p.q1 == nullptr || p.q2 == nullptr || p.q3 == nullptr)
        return nullptr;

    // The branch's outer wall: a circle touching the p.dividing line and the branch's outer edge.
    const bool narrowBranch = z.W2 <= z.o;
    double r = 0.0;
    KXEntity* c2 = nullptr;
    KXEntity* tPoint = nullptr;
    KXEntity* uPoint = nullptr;
    // W2 <= o means the circle meets the outer edge at or above the lb line, so its centre can
    // stand on the collar line and a straight piece of outer edge is left. In the other case the
    // centre stands on lb and the straight piece left over lies on the dividing line.
    if (narrowBranch) {
        // Follows from setting the centre's distance to the outer edge equal to r. At 90 degrees
        // the tangent terms drop out and r = h + W2: h = 100 and W2 = 200 give 300.
        r = ((z.h + z.W2) / std::cos(dRad) - (z.o + z.h) * std::tan(dRad)) / std::tan(halfA2);
        // The negated comparison also refuses NaN, which a plain r <= 0 would let through.
        if (!(r > 0.0) || !std::isfinite(r))
            return nullptr;
        c2 = t.Circle(t.Cross(t.Offset(p.dividing, r, L"B"), p.collarEnd), r);
        tPoint = t.Cross(p.collarEnd, c2, L"A");
        uPoint = t.Cross(p.outerEdge, c2, L"R");
    } else {
        // The same condition solved for a centre on lb, now with the distance to the dividing line
        // equal to r. At 90 degrees r = o + h, so o = 150 and h = 100 give 250.
        r = ((z.o + z.h) - std::sin(dRad) * (z.h + z.W2)) / std::cos(dRad) / std::tan(halfA2);
        if (!(r > 0.0) || !std::isfinite(r))
            return nullptr;
        c2 = t.Circle(t.Cross(t.Offset(p.outerEdge, r, L"L"), p.lb), r);
        tPoint = t.Cross(p.dividing, c2, L"A");
        uPoint = t.Cross(p.lb, c2, L"R");
    }
    if (c2 == nullptr || tPoint == nullptr || uPoint == nullptr)
        return nullptr;
    // Called for its effect on the shared circle, which N4 uses below; the option is set anew
    // before N4rr.
    t.Options(c2, L"/R(CW)");
    const double q1y = p.q1->value[1];
    const double q2y = p.q2->value[1];
    const bool dividingAbove = q2y > q1y;
    KXEntity* vPoint = nullptr;
    // vPoint is where the bottom line of the straight outlet meets the branch's outer wall: on the
    // circle above uPoint, on the straight outer edge below it, or at uPoint itself when the
    // heights are equal. It stays null when the dividing line is not above the outlet's bottom.
    if (dividingAbove) {
        if (q1y > uPoint->value[1])
            vPoint = t.Cross(p.straightBottom, c2, L"R");
        else if (uPoint->value[1] > q1y)
            vPoint = t.Cross(p.straightBottom, p.outerEdge);
        else
            vPoint = t.Keep(KXCopyEntity(uPoint));
        if (vPoint == nullptr)
            return nullptr;
    }

    KXGroup* n4 = narrowBranch ? t.Outline(L"N4", p.collarEnd, c2, p.outerEdge, p.q3)
                               : t.Outline(L"N4", p.collarEnd, p.dividing, c2, p.q3);
    // The crotch line, from the branch's outer wall to the straight outlet's collar.
    KXEntity* crotch = nullptr;
    KXGroup* n5 = nullptr;
    KXGroup* n5rr = nullptr;
    if (dividingAbove && p.q1->value[0] > p.q3->value[0]) {
        KXEntity* kPoint = nullptr;
        // Without two weights the crotch is the tangent from q1 to the circle. With both it starts
        // from the point where the dividing line touches the circle, and kPoint is where that line
        // leaves the circle again.
        if (z.QW2 == 0.0 || z.QW3 == 0.0) {
            crotch = t.Tangent(p.q1, c2, L"A");
            kPoint = t.Cross(crotch, c2);
        } else {
            KXEntity* wPoint = t.Cross(p.dividing, c2, L"R");
            crotch = t.Through(p.q1, wPoint);
            kPoint = t.Cross(crotch, c2, L"R");
        }
        n5 = t.Outline(L"N5", kPoint, p.q1);
        n5rr = t.Outline(L"N5rr", kPoint, p.q1);
        t.Options(c2, L"/B(CW)");
    } else {
        // Here N5 runs from the circle's touching point on the dividing line, while the mask's
        // N5rr starts where the same line crosses the circle on its right.
        n5 = t.Outline(L"N5", tPoint, p.q1);
        crotch = t.Through(tPoint, p.q1);
        KXEntity* kPoint = t.Cross(crotch, c2, L"R");
        n5rr = t.Outline(L"N5rr", kPoint, p.q1);
        t.Options(c2, L"/R(CW)");
    }
    // The outer wall must meet the outlet's bottom line no further along than the collar corner
    // q1. The first operand also guards vPoint, which is set only in that case.
    if (dividingAbove && vPoint->value[0] > p.q1->value[0])
        return nullptr;
    t.Options(c2, L"(CW)");
    KXGroup* n4rr = narrowBranch ? t.Outline(L"N4rr", crotch, c2, p.outerEdge, p.q3)
                                 : t.Outline(L"N4rr", crotch, c2, p.q3);

    KXEntity* topStart = t.Cross(p.inletTop, p.collarEnd);
    KXEntity* topEnd = t.Cross(p.outletCollar, p.straightTop);
    KXGroup* n6 = t.Outline(L"N6", topStart, topEnd);
    KXSetDrawStyle(L"R", L"IN");
    KXGroup* n107 = t.Outline(L"N107", p.straightTop, p.outletInner, p.straightBottom);
    KXSetDrawStyle(L"R", L"M");
    KXGroup* n7 = t.Outline(L"N7", p.straightFlangeTop, p.outletFace, t.End(p.straightFlangeBottom),
                            p.outletCollar, p.straightTop, t.End(p.outletFace), p.outletCollar,
                            p.straightBottom, p.outletFace);
    KXGroup* n7rr = t.Outline(L"N7rr", p.outletCollar, p.straightBottom, p.outletFace,
                              p.straightTop, p.outletCollar);
    KXGroup* n6rr = t.Outline(L"N6rr", topEnd, topStart);
    // The dividing line shows inside the inlet collar only if some collar is left behind the
    // flange: l1 = 50 with f1 = 30 leaves 20, while l1 = f1 leaves nothing to draw.
    KXGroup* n8 = z.l1 > z.f1 ? t.Outline(L"N8", p.collarEnd, p.dividing, p.inletInner) : nullptr;

    KXGroup* drawing = JoinMade(groups, {n1, n101, n2, n3, n103, n4, n5, n6, n7, n107, n8},
                                kMeanOutline);
    KXGroup* mask = JoinMade(groups, {n1rr, n22, n3rr, n4rr, n5rr, n7rr, n6rr}, kMeanHiding);
    if (drawing == nullptr || mask == nullptr)
        return nullptr;
    KXSetGroupStyle(mask, -1, L"R", L"IN");
    if (type == 2) {
        FinishGroup(TypeRelation::MirrorX, drawing);
        FinishGroup(TypeRelation::MirrorX, mask);
    }

    // Connection points: the check that catches a branch share the weights make non-positive.
    if (z.k <= 0.0 || z.o <= 0.0)
        return nullptr;
    // The centre line lies half of W2 from the inner edge, so its crossing with the end face is
    // the middle of the branch opening.
    KXEntity* branchCentre = t.Offset(p.innerEdge, z.W2 / 2.0, L"R");
    KXEntity* branchEnd = t.Cross(p.endFace, branchCentre);
    if (branchEnd == nullptr)
        return nullptr;
    double bx = branchEnd->value[0];
    double by = branchEnd->value[1];
    double ox = z.xOut;
    double oy = z.S3;
    if (type == 2) {
        FinishPoint(TypeRelation::MirrorX, bx, by);
        FinishPoint(TypeRelation::MirrorX, ox, oy);
    }
    KXSetDrawStyle(L"R", L"IN");
    // The inlet point has y = 0 and takes no part in the mirroring that type 2 applies to the
    // other two.
    KXGroup* points = t.Keep(KXNewGroup(t.Point(z.xIn, 0.0)));
    if (points == nullptr)
        return nullptr;
    KXGrpAppendEntity(points, t.Point(bx, by));
    KXGrpAppendEntity(points, t.Point(ox, oy));
    KXSetMean(points, kMeanConnection);
    KXSetDrawStyle(L"R", L"M");
    return JoinPresent(groups, {drawing, mask, points});
}

}  // namespace ductform::gen::tee

// The record is const in the signature, yet one that carries the default split marker gets the
// computed split stored in it, so it must be in writable memory.
extern "C" DUCTFORM_API std::int32_t LJD140(std::uint32_t type, const double* record,
                                            KXGroup** result) noexcept
{
    return ductform::gen::tee::DrawBranchTee(ductform::gen::tee::BranchTeeCode::Wedge, type,
                                             record, result);
}
