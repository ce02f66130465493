// LJD14A: the rectangular one-sided branch tee whose straight channel follows a smooth S-bend of
// arcs and common tangents from the inlet to the straight outlet; the wall between the branch and
// the channel is made of the branch's outer arc, a tangent and the bend. Record, checks and end
// views are those of LJD140.
#include "ductform/gen/tee/detail/branch_tee.h"
#include "ductform/gen/tee/detail/tee_kit.h"

#include "ductform/gen/generators.h"
#include "ductform/model/groups.h"

#include <cmath>
#include <numbers>

namespace ductform::gen::tee {
namespace {

// Two circles of a bend touch when their centres lie the sum of their radii apart; the distance
// comes from coordinates worked out along different paths, so it is compared within a tolerance.
bool Touch(double distance, double sum)
{
    // The tolerance scales with the project unit. With a factor of 1, radii of 300 and 50 and
    // centres 350.00000005 apart count as touching, while a gap of 0.001 does not and gets a
    // tangent line between the arcs.
    return std::fabs(distance - sum) <= 1e-7 * ProjectFactor();
}

// Reads the plan coordinates straight from both entities without a null test, so callers rule out
// missing centres first, either directly or through the circles built on them.
double Distance(const KXEntity* a, const KXEntity* b)
{
    return std::hypot(a->value[0] - b->value[0], a->value[1] - b->value[1]);
}

}  // namespace

// Builds the plan in the orientation of type 1 and mirrors the finished groups for type 2. Each
// stretch of wall is made for the drawing, and those on the silhouette again under an rr name for
// the mask. A null result means the sizes were refused or a needed construction failed; no partial
// plan is returned.
KXGroup* SBendTeePlan(std::uint32_t type, const BranchTeeSizes& z)
{
    if (z.W1 <= 0.0 || z.W2 <= 0.0 || z.W3 <= 0.0 || z.h <= 0.0 || z.L3 <= 0.0 || z.A2 <= 0.0 ||
        z.A2 > 90.0 || z.o <= 0.0 || z.k <= 0.0)
        return nullptr;
    // A square branch narrower than its share has no outer circle (its radius would divide by
    // tan 0): refused before anything is built.
    const bool narrowBranch = z.W2 <= z.o;
    if (narrowBranch && z.A2 == 90.0)
        return nullptr;

    ItemPool items;
    GroupPool groups;
    TeeKit t(items, groups);
    const double dRad = z.dDeg * std::numbers::pi / 180.0;
    // Half the branch's turn in radians. An arc that joins two lines touches both at r * tan(half
    // the turn) from their corner, so dividing that length by this tangent gives the radius.
    const double halfA2 = z.A2 / 2.0 * std::numbers::pi / 180.0;
    const double s = z.s;

    const PlanLines p = MakePlanLines(t, z);
    // The bend's centres are placed on this line and on outletCollar2. A centre straight above or
    // below the point where a level wall ends makes the arc leave that wall without a kink, so
    // moving either line moves the start or end of the whole S-bend.
    KXEntity* collarEnd2 = t.Offset(p.inletFace, z.l1, L"R");
    KXEntity* outletCollar2 = t.Keep(KXCopyEntity(p.outletCollar));
    KXEntity* pb = t.Cross(p.inletBottom, p.collarEnd);
    KXEntity* pcEnd = t.Cross(p.innerEdge, p.lb);
    KXEntity* pi = t.Cross(p.inletTop, p.inletFace);
    KXEntity* po = t.Cross(p.straightTop, p.outletFace);
    KXEntity* di = t.Cross(p.dividing, p.inletFace);
    KXEntity* dOut = t.Cross(p.straightBottom, p.outletFace);
    // These points are read through value[] further down, so they are tested here, once, before
    // any outline is built.
    if (p.q1 == nullptr || p.q2 == nullptr || p.q3 == nullptr || pi == nullptr || po == nullptr ||
        di == nullptr || dOut == nullptr)
        return nullptr;

    // The draw style is set for the outlines that follow and stays until the next call. Each
    // outline therefore has to stay between its own pair of style calls; moving one across a call
    // changes how it is drawn.
    KXSetDrawStyle(L"R", L"IN");
    KXGroup* n101 = t.Outline(L"N101", p.inletTop, p.inletInner, p.inletBottom);
    KXSetDrawStyle(L"R", L"M");
    KXGroup* n1 =
        t.Outline(L"N1", p.inletFlangeTop, p.inletFace, t.End(p.inletFlangeBottom), p.inletFace,
                  p.inletTop, t.End(collarEnd2), p.inletFace, p.inletBottom, pb);
    KXGroup* n1rr = t.Outline(L"N1rr", collarEnd2, p.inletTop, t.End(p.inletFace), p.inletTop,
                              p.inletFace, t.End(p.inletBottom), p.inletFace, p.inletBottom, pb);
    KXGroup* n2 = t.Outline(L"N2", pb, t.Options(p.c1, L"/A(CW)"), pcEnd);
    // The inner bend belongs to both the drawing and the mask, and each of these is joined into
    // its own group, so the mask gets its own copy.
    KXGroup* n2rr = n2 != nullptr ? t.Keep(KXCopyGroup(n2)) : nullptr;
    KXSetDrawStyle(L"R", L"IN");
    KXGroup* n103 = t.Outline(L"N103", p.innerEdge, p.branchInner, p.outerEdge);
    KXSetDrawStyle(L"R", L"M");
    KXGroup* n3 = t.Outline(L"N3", p.innerFlangeEdge, p.endFace, t.End(p.outerFlangeEdge), pcEnd,
                            p.innerEdge, t.End(p.endFace), p.q3, p.outerEdge, p.endFace);
    KXGroup* n3rr = t.Outline(L"N3rr", pcEnd, p.innerEdge, t.End(p.endFace), p.innerEdge, p.endFace,
                              t.End(p.outerEdge), p.endFace, p.outerEdge, p.q3);

    // The branch's outer wall.
    double r = 0.0;
    // Filled by both cases below and used after them: c0 is the centre for the last clearance
    // test, c2 the circle of the outer wall, and uPoint the place where that wall's arc ends.
    KXEntity* c0 = nullptr;
    KXEntity* c2 = nullptr;
    KXEntity* uPoint = nullptr;
    KXGroup* n4 = nullptr;
    // The two cases differ in where the straight run lies. A narrow branch starts its arc at the
    // collar and then runs straight along the outer edge to q3; a wider one first runs along the
    // dividing line, and its arc ends at q3 itself. Equal widths count as narrow.
    if (narrowBranch) {
        r = ((z.h + z.W2) / std::cos(dRad) - (z.o + z.h) / std::tan(dRad)) / std::tan(halfA2);
        // Written as a negated comparison so that a NaN radius is refused too; r <= 0.0 would let
        // it through. The second test stops an infinite radius.
        if (!(r > 0.0) || !std::isfinite(r))
            return nullptr;
        c0 = t.Cross(t.Offset(p.dividing, r, L"B"), p.collarEnd);
        // This library call is made directly and not through the kit, so its two lines are tested
        // here first.
        c2 = p.dividing != nullptr && p.outerEdge != nullptr
                 ? t.Keep(KXMakeCircleTan2L(p.dividing, p.outerEdge, r, L"B", L"L"))
                 : nullptr;
        KXEntity* tPoint = t.Cross(p.collarEnd, c2, L"A");
        n4 = t.Outline(L"N4", tPoint, t.Options(c2, L"(CW)"), p.outerEdge, p.q3);
        uPoint = t.Cross(p.outerEdge, c2, L"R");
    } else {
        // The numerator is the length along the outer edge from the bend's end line to the corner
        // with the dividing line. With dDeg = 0, A2 = 90, o = 100, h = 50 and W2 = 200 it is 150 -
        // 0 = 150, and tan 45 = 1 gives r = 150, which is o + h.
        r = ((z.o + z.h) - std::sin(dRad) * (z.h + z.W2)) / std::cos(dRad) / std::tan(halfA2);
        if (!(r > 0.0) || !std::isfinite(r))
            return nullptr;
        c0 = t.Cross(t.Offset(p.outerEdge, r, L"L"), p.lb);
        c2 = t.Options(t.Circle(c0, r), L"/R(CW)");
        n4 = t.Outline(L"N4", p.collarEnd, p.dividing, c2, p.q3);
        uPoint = t.Cross(p.lb, c2, L"R");
    }
    if (c0 == nullptr || c2 == nullptr || uPoint == nullptr || n4 == nullptr)
        return nullptr;
    KXSetGroupStyle(n4, -1, L"R", L"M");
    const double q1y = p.q1->value[1];
    // Needed only where the dividing line lies above the bottom of the outlet. The branch's outer
    // wall then comes down through the level of the outlet's bottom wall, and vPoint is that
    // crossing: on the arc if the level is above the arc's end, on the straight outer edge if
    // below, or the arc's end itself.
    if (p.q2->value[1] > q1y) {
        KXEntity* vPoint = nullptr;
        if (q1y > uPoint->value[1])
            vPoint = t.Cross(p.straightBottom, c2, L"R");
        else if (uPoint->value[1] > q1y)
            vPoint = t.Cross(p.straightBottom, p.outerEdge);
        else
            vPoint = uPoint;
        // A crossing to the right of q1 would leave the channel's bottom wall no room before the
        // outlet, so the sizes are refused.
        if (vPoint == nullptr || vPoint->value[0] > p.q1->value[0])
            return nullptr;
    }

    // The top wall of the straight channel.
    KXGroup* n6 = nullptr;
    KXGroup* n6rr = nullptr;
    // The top and bottom walls are judged separately, since s and W3 may differ. With the inlet's
    // top at 300, the outlet's top at 250 and both bottoms at 100, the top wall bends down while
    // the bottom wall stays straight.
    if (pi->value[1] != po->value[1]) {
        const bool down = pi->value[1] > po->value[1];
        KXEntity* ca = down ? t.Cross(t.Offset(p.dividing, s / 2.0, L"B"), collarEnd2)
                            : t.Cross(t.Offset(p.inletTop, s / 2.0, L"A"), collarEnd2);
        KXEntity* cb = down ? t.Cross(t.Offset(p.straightTop, z.W3 / 2.0, L"A"), outletCollar2)
                            : t.Cross(t.Offset(p.straightBottom, z.W3 / 2.0, L"B"), outletCollar2);
        // Each bend turns about one centre for both walls, with half the channel's width as the
        // inner radius and one and a half widths as the outer, so the width holds round the arc.
        // For s = 200 falling, the top wall's first arc has radius 300; for W3 = 100 its second
        // has 50.
        const double ra = down ? 1.5 * s : s / 2.0;
        const double rb = down ? z.W3 / 2.0 : 1.5 * z.W3;
        KXEntity* circleA = t.Circle(ca, ra);
        KXEntity* circleB = t.Circle(cb, rb);
        if (circleA == nullptr || circleB == nullptr)
            return nullptr;
        const double apart = Distance(ca, cb);
        // Overlapping circles have no tangent that crosses between them, so no S-shaped wall
        // exists. With radii of 300 and 50 the centres must be at least 350 apart; a shortfall
        // within the tolerance counts as touching.
        if (apart < ra + rb && !Touch(apart, ra + rb))
            return nullptr;
        const wchar_t* senseA = down ? L"(CW)" : L"(CCW)";
        const wchar_t* senseB = down ? L"(CCW)" : L"(CW)";
        if (Touch(apart, ra + rb)) {
            // Touching circles join at their one common point. The walls start and end on the
            // lines the circles touch rather than at points: an outline leaves out the arc of a
            // circle that stands between a point and a second circle.
            for (KXGroup** g : {&n6, &n6rr})
                *g = t.Outline(g == &n6 ? L"N6" : L"N6rr", collarEnd2, p.inletTop,
                               t.Options(circleA, senseA), t.Options(circleB, senseB),
                               p.straightTop, outletCollar2);
        } else {
            // The wall passes over one circle and under the other, so the tangent must take
            // opposite sides of the two. A falling wall goes over the first circle and under the
            // second, a rising one the other way round; the arc senses above swap with it.
            KXEntity* x = t.Keep(down ? KXMakeLineTan2C(circleA, circleB, L"A", L"B")
                                      : KXMakeLineTan2C(circleA, circleB, L"B", L"A"));
            if (x == nullptr)
                return nullptr;
            for (KXGroup** g : {&n6, &n6rr})
                *g = t.Outline(g == &n6 ? L"N6" : L"N6rr", collarEnd2, p.inletTop,
                               t.Options(circleA, senseA), x, t.Options(circleB, senseB),
                               p.straightTop, outletCollar2);
        }
    } else {
        n6 = t.Outline(L"N6", collarEnd2, p.inletTop, outletCollar2);
        n6rr = t.Outline(L"N6rr", collarEnd2, p.inletTop, outletCollar2);
    }

    // The bottom wall of the straight channel and the mask's piece of the branch's outer wall.
    KXGroup* n5 = nullptr;
    KXGroup* n5rr = nullptr;
    KXGroup* n4rr = nullptr;
    const double diy = di->value[1];
    const double doy = dOut->value[1];
    // A rising channel turns away from the branch at the collar, so no part of the branch's outer
    // wall is shared with it and the mask takes that wall whole, as a copy of n4.
    if (diy < doy) {
        KXEntity* ca = t.Cross(t.Offset(p.inletTop, s / 2.0, L"A"), collarEnd2);
        KXEntity* cb = t.Cross(t.Offset(p.straightBottom, z.W3 / 2.0, L"B"), outletCollar2);
        const double ra = 1.5 * s;
        const double rb = z.W3 / 2.0;
        KXEntity* circleA = t.Circle(ca, ra);
        KXEntity* circleB = t.Circle(cb, rb);
        if (circleA == nullptr || circleB == nullptr)
            return nullptr;
        const double apart = Distance(ca, cb);
        const bool touch = Touch(apart, ra + rb);
        if (apart < ra + rb && !touch)
            return nullptr;
        if (touch) {
            n5 = t.Outline(L"N5", p.inletInner, p.dividing, t.Options(circleA, L"(CCW)"),
                           t.Options(circleB, L"(CW)"), p.q1);
            // From Q2 along the p.dividing line (no length) rather than from the point Q2, whose
            // outline would leave out the arc of Ca.
            n5rr = t.Outline(L"N5rr", collarEnd2, p.dividing, t.Options(circleA, L"(CCW)"),
                             t.Options(circleB, L"(CW)"), p.q1);
        } else {
            KXEntity* x = t.Keep(KXMakeLineTan2C(circleA, circleB, L"B", L"A"));
            if (x == nullptr)
                return nullptr;
            n5 = t.Outline(L"N5", p.inletInner, p.dividing, t.Options(circleA, L"(CCW)"), x,
                           t.Options(circleB, L"(CW)"), p.q1);
            n5rr = t.Outline(L"N5rr", p.inletInner, p.dividing, t.Options(circleA, L"(CCW)"), x,
                             t.Options(circleB, L"(CW)"), p.q1);
        }
        n4rr = t.Keep(KXCopyGroup(n4));
    } else if (diy == doy) {
        // With a level bottom wall the branch and the channel part where the outer circle touches
        // the dividing line. Both mask pieces start there, because the stretch before it lies
        // inside the silhouette and would leave a stray spur in the mask.
        KXEntity* kPoint = t.Cross(p.dividing, c2, L"R");
        n5 = t.Outline(L"N5", p.inletInner, p.dividing, p.q1);
        n5rr = t.Outline(L"N5rr", kPoint, p.q1);
        n4rr = narrowBranch ? t.Outline(L"N4rr", kPoint, t.Options(c2, L"(CW)"), p.outerEdge, p.q3)
                            : t.Outline(L"N4rr", kPoint, t.Options(c2, L"(CW)"), p.q3);
    } else {
        KXEntity* ca = t.Cross(t.Offset(p.dividing, s / 2.0, L"B"), collarEnd2);
        KXEntity* cb = t.Cross(t.Offset(p.straightTop, z.W3 / 2.0, L"A"), outletCollar2);
        // In a falling channel the bottom wall's first arc is the branch's own circle c2, so no
        // circle is built about ca. The centre and this radius serve only the spacing test, which
        // is why ca itself is tested for null below.
        const double ra = s / 2.0;
        const double rb = 1.5 * z.W3;
        KXEntity* circleB = t.Circle(cb, rb);
        if (ca == nullptr || circleB == nullptr)
            return nullptr;
        const double apart = Distance(ca, cb);
        const bool touch = Touch(apart, ra + rb);
        if (apart < ra + rb && !touch)
            return nullptr;
        KXEntity* k2 = nullptr;
        if (touch) {
            k2 = t.Cross(c2, circleB, L"B");
            n5 = t.Outline(L"N5", p.inletInner, p.dividing, t.Options(c2, L"/R(CW)"),
                           t.Options(circleB, L"/B(CCW)"), p.q1);
            n5rr = t.Outline(L"N5rr", k2, t.Options(circleB, L"(CCW)"), p.q1);
        } else {
            KXEntity* x = t.Keep(KXMakeLineTan2C(c2, circleB, L"A", L"B"));
            // The point where the bottom wall leaves the branch's arc. The drawing's wall runs
            // from the collar through it, while the mask's two pieces start at it and go separate
            // ways, one to the outlet and one to the branch.
            k2 = t.Cross(x, c2, L"R");
            n5 = t.Outline(L"N5", p.inletInner, p.dividing, t.Options(c2, L"(CW)"), x,
                           t.Options(circleB, L"(CCW)"), p.q1);
            n5rr = t.Outline(L"N5rr", k2, x, t.Options(circleB, L"(CCW)"), p.q1);
        }
        n4rr = t.Outline(L"N4rr", k2, t.Options(c2, L"(CW)"), p.q3);
        // The branch's outer circle may not reach into the bend.
        if (r + rb > Distance(c0, cb))
            return nullptr;
    }

    KXSetDrawStyle(L"R", L"IN");
    KXGroup* n107 = t.Outline(L"N107", p.straightTop, p.outletInner, p.straightBottom);
    KXSetDrawStyle(L"R", L"M");
    KXGroup* n7 = t.Outline(L"N7", p.straightFlangeTop, p.outletFace, t.End(p.straightFlangeBottom),
                            p.outletCollar, p.straightTop, t.End(p.outletFace), p.outletCollar,
                            p.straightBottom, p.outletFace);
    KXGroup* n7rr = t.Outline(L"N7rr", p.outletCollar, p.straightBottom, p.outletFace,
                              p.straightTop, p.outletCollar);
    // Stays null unless the collar is longer than f1: l1 = 50 with f1 = 30 draws the line, l1 = 30
    // does not.
    KXGroup* n8 = z.l1 > z.f1 ? t.Outline(L"N8", p.collarEnd, p.dividing, p.inletInner) : nullptr;

    // The walls that start on a line a circle touches begin with a piece of no length.
    KXGroup* drawing = JoinPresent(groups, {n1, n101, n2, n3, n103, n4, n5, n6, n7, n107, n8});
    drawing = groups.Keep(DropEmptyPieces(drawing));
    // The pieces are listed in the order they follow round the silhouette: inlet, inner bend,
    // branch end, outer wall, channel bottom, outlet, and the top wall back to the inlet.
    KXGroup* mask = JoinPresent(groups, {n1rr, n2rr, n3rr, n4rr, n5rr, n7rr, n6rr});
    mask = groups.Keep(DropEmptyPieces(mask));
    if (drawing == nullptr || mask == nullptr)
        return nullptr;
    KXSetMean(drawing, kMeanOutline);
    KXSetMean(mask, kMeanHiding);
    // Both groups must be mirrored together, or the mask would no longer cover the drawing it
    // belongs to.
    if (type == 2) {
        FinishGroup(TypeRelation::MirrorX, drawing);
        FinishGroup(TypeRelation::MirrorX, mask);
    }

    // Half the branch's width in from its inner edge is its centre line; where that meets the end
    // face is the middle of the branch's opening.
    KXEntity* branchCentre = t.Offset(p.innerEdge, z.W2 / 2.0, L"R");
    KXEntity* branchEnd = t.Cross(p.endFace, branchCentre);
    if (branchEnd == nullptr)
        return nullptr;
    double bx = branchEnd->value[0];
    double by = branchEnd->value[1];
    double ox = z.xOut;
    double oy = z.S3;
    // The connection points are computed apart from the groups mirrored above, so they need the
    // same mirroring to stay on the openings. The inlet's point, at height 0, is placed alike for
    // both types.
    if (type == 2) {
        FinishPoint(TypeRelation::MirrorX, bx, by);
        FinishPoint(TypeRelation::MirrorX, ox, oy);
    }
    KXSetDrawStyle(L"R", L"M");
    KXGroup* points = t.Keep(KXNewGroup(t.Point(z.xIn, 0.0)));
    if (points == nullptr)
        return nullptr;
    // The points are appended in a fixed order: inlet, branch, straight outlet.
    KXGrpAppendEntity(points, t.Point(bx, by));
    KXGrpAppendEntity(points, t.Point(ox, oy));
    KXSetMean(points, kMeanConnection);
    return JoinPresent(groups, {drawing, mask, points});
}

}  // namespace ductform::gen::tee

// Only names the variant and hands the record on to the shared routine. Being noexcept, it ends
// the program if an exception gets this far, so none can unwind into a C caller.
extern "C" DUCTFORM_API std::int32_t LJD14A(std::uint32_t type, const double* record,
                                            KXGroup** result) noexcept
{
    return ductform::gen::tee::DrawBranchTee(ductform::gen::tee::BranchTeeCode::SBend, type,
                                             record, result);
}
