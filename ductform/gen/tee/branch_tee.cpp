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

KXGroup* WedgeTeePlan(std::uint32_t type, const BranchTeeSizes& z)
{
    if (z.W1 <= 0.0 || z.W2 < 0.0 || z.W3 < 0.0 || z.h <= 0.0 || z.L3 <= 0.0 || z.A2 <= 0.0 ||
        z.A2 > 90.0)
        return nullptr;
    if ((z.splitFromField && z.o <= 0.0) || z.k <= 0.0)
        return nullptr;

    ItemPool items;
    GroupPool groups;
    TeeKit t(items, groups);
    const double dRad = z.dDeg * std::numbers::pi / 180.0;
    const double halfA2 = z.A2 / 2.0 * std::numbers::pi / 180.0;
    const double w = z.W1 / 2.0;

    KXEntity* inletFace = t.X(z.xIn);
    KXEntity* inletInner = t.X(z.xIn + z.f1);
    KXEntity* collarEnd = t.X(-z.k);
    KXEntity* outletFace = t.X(z.xOut);
    KXEntity* outletInner = t.X(z.xOut - z.f3);
    KXEntity* outletCollar = t.X(z.xOut - z.l3);
    KXEntity* inletTop = t.Y(w);
    KXEntity* inletBottom = t.Y(-w);
    KXEntity* inletFlangeTop = t.Y(w + z.f1);
    KXEntity* inletFlangeBottom = t.Y(-(w + z.f1));
    KXEntity* dividing = t.Y(-w + z.o);
    KXEntity* pc = t.Point(-z.k, -(w + z.h));
    KXEntity* lb = t.At(pc, z.dDeg);
    KXEntity* endFace = t.Offset(lb, z.l2, L"B");
    KXEntity* branchInner = t.Offset(endFace, z.f2, L"A");
    KXEntity* normal = t.Normal(pc, lb);
    KXEntity* innerEdge = t.Offset(normal, z.h, L"R");
    KXEntity* innerFlangeEdge = t.Offset(innerEdge, z.f2, L"L");
    KXEntity* outerEdge = t.Offset(innerEdge, z.W2, L"R");
    KXEntity* outerFlangeEdge = t.Offset(outerEdge, z.f2, L"R");
    KXEntity* c1 = t.Circle(pc, z.h);
    KXEntity* straightTop = t.Y(z.S3 + z.W3 / 2.0);
    KXEntity* straightBottom = t.Y(z.S3 - z.W3 / 2.0);
    KXEntity* straightFlangeTop = t.Y(z.S3 + z.W3 / 2.0 + z.f3);
    KXEntity* straightFlangeBottom = t.Y(z.S3 - z.W3 / 2.0 - z.f3);
    KXEntity* q1 = t.Cross(outletCollar, straightBottom);
    KXEntity* q2 = t.Cross(dividing, collarEnd);
    KXEntity* q3 = t.Cross(lb, outerEdge);

    KXSetDrawStyle(L"R", L"IN");
    KXGroup* n101 = t.Outline(L"N101", inletTop, inletInner, inletBottom);
    KXSetDrawStyle(L"R", L"M");
    KXGroup* n1 = t.Outline(L"N1", inletFlangeTop, inletFace, t.End(inletFlangeBottom), inletFace,
                            inletTop, t.End(collarEnd), inletFace, inletBottom, collarEnd);
    KXGroup* n1rr = t.Outline(L"N1rr", collarEnd, inletTop, t.End(inletFace), inletTop, inletFace,
                              t.End(inletBottom), inletFace, inletBottom, collarEnd);
    KXGroup* n2 = t.Outline(L"N2", collarEnd, t.Options(c1, L"/A(CW)"), t.Options(lb, L"/A"));
    KXGroup* n22 = t.Outline(L"N22", collarEnd, t.Options(c1, L"(CW)"), lb);
    KXSetDrawStyle(L"R", L"IN");
    KXGroup* n103 = t.Outline(L"N103", innerEdge, branchInner, outerEdge);
    KXSetDrawStyle(L"R", L"M");
    KXGroup* n3 = t.Outline(L"N3", innerFlangeEdge, endFace, t.End(outerFlangeEdge), lb,
                            innerEdge, t.End(endFace), lb, outerEdge, endFace);
    KXGroup* n3rr = t.Outline(L"N3rr", lb, innerEdge, t.End(endFace), innerEdge, endFace,
                              t.End(outerEdge), endFace, outerEdge, lb);
    if (q1 == nullptr || q2 == nullptr || q3 == nullptr)
        return nullptr;

    // The branch's outer wall: a circle touching the dividing line and the branch's outer edge.
    const bool narrowBranch = z.W2 <= z.o;
    double r = 0.0;
    KXEntity* c2 = nullptr;
    KXEntity* tPoint = nullptr;
    KXEntity* uPoint = nullptr;
    if (narrowBranch) {
        r = ((z.h + z.W2) / std::cos(dRad) - (z.o + z.h) * std::tan(dRad)) / std::tan(halfA2);
        if (!(r > 0.0) || !std::isfinite(r))
            return nullptr;
        c2 = t.Circle(t.Cross(t.Offset(dividing, r, L"B"), collarEnd), r);
        tPoint = t.Cross(collarEnd, c2, L"A");
        uPoint = t.Cross(outerEdge, c2, L"R");
    } else {
        r = ((z.o + z.h) - std::sin(dRad) * (z.h + z.W2)) / std::cos(dRad) / std::tan(halfA2);
        if (!(r > 0.0) || !std::isfinite(r))
            return nullptr;
        c2 = t.Circle(t.Cross(t.Offset(outerEdge, r, L"L"), lb), r);
        tPoint = t.Cross(dividing, c2, L"A");
        uPoint = t.Cross(lb, c2, L"R");
    }
    if (c2 == nullptr || tPoint == nullptr || uPoint == nullptr)
        return nullptr;
    t.Options(c2, L"/R(CW)");
    const double q1y = q1->value[1];
    const double q2y = q2->value[1];
    const bool dividingAbove = q2y > q1y;
    KXEntity* vPoint = nullptr;
    if (dividingAbove) {
        if (q1y > uPoint->value[1])
            vPoint = t.Cross(straightBottom, c2, L"R");
        else if (uPoint->value[1] > q1y)
            vPoint = t.Cross(straightBottom, outerEdge);
        else
            vPoint = t.Keep(KXCopyEntity(uPoint));
        if (vPoint == nullptr)
            return nullptr;
    }

    KXGroup* n4 = narrowBranch ? t.Outline(L"N4", collarEnd, c2, outerEdge, q3)
                               : t.Outline(L"N4", collarEnd, dividing, c2, q3);
    // The crotch line, from the branch's outer wall to the straight outlet's collar.
    KXEntity* crotch = nullptr;
    KXGroup* n5 = nullptr;
    KXGroup* n5rr = nullptr;
    if (dividingAbove && q1->value[0] > q3->value[0]) {
        KXEntity* kPoint = nullptr;
        if (z.QW2 == 0.0 || z.QW3 == 0.0) {
            crotch = t.Tangent(q1, c2, L"A");
            kPoint = t.Cross(crotch, c2);
        } else {
            KXEntity* wPoint = t.Cross(dividing, c2, L"R");
            crotch = t.Through(q1, wPoint);
            kPoint = t.Cross(crotch, c2, L"R");
        }
        n5 = t.Outline(L"N5", kPoint, q1);
        n5rr = t.Outline(L"N5rr", kPoint, q1);
        t.Options(c2, L"/B(CW)");
    } else {
        n5 = t.Outline(L"N5", tPoint, q1);
        crotch = t.Through(tPoint, q1);
        KXEntity* kPoint = t.Cross(crotch, c2, L"R");
        n5rr = t.Outline(L"N5rr", kPoint, q1);
        t.Options(c2, L"/R(CW)");
    }
    if (dividingAbove && vPoint->value[0] > q1->value[0])
        return nullptr;
    t.Options(c2, L"(CW)");
    KXGroup* n4rr = narrowBranch ? t.Outline(L"N4rr", crotch, c2, outerEdge, q3)
                                 : t.Outline(L"N4rr", crotch, c2, q3);

    KXEntity* topStart = t.Cross(inletTop, collarEnd);
    KXEntity* topEnd = t.Cross(outletCollar, straightTop);
    KXGroup* n6 = t.Outline(L"N6", topStart, topEnd);
    KXSetDrawStyle(L"R", L"IN");
    KXGroup* n107 = t.Outline(L"N107", straightTop, outletInner, straightBottom);
    KXSetDrawStyle(L"R", L"M");
    KXGroup* n7 = t.Outline(L"N7", straightFlangeTop, outletFace, t.End(straightFlangeBottom),
                            outletCollar, straightTop, t.End(outletFace), outletCollar,
                            straightBottom, outletFace);
    KXGroup* n7rr = t.Outline(L"N7rr", outletCollar, straightBottom, outletFace, straightTop,
                              outletCollar);
    KXGroup* n6rr = t.Outline(L"N6rr", topEnd, topStart);
    KXGroup* n8 = z.l1 > z.f1 ? t.Outline(L"N8", collarEnd, dividing, inletInner) : nullptr;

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
    KXEntity* branchCentre = t.Offset(innerEdge, z.W2 / 2.0, L"R");
    KXEntity* branchEnd = t.Cross(endFace, branchCentre);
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

extern "C" DUCTFORM_API std::int32_t LJD140(std::uint32_t type, const double* record,
                                            KXGroup** result) noexcept
{
    return ductform::gen::tee::DrawBranchTee(ductform::gen::tee::BranchTeeCode::Wedge, type,
                                             record, result);
}
