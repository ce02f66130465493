// The straight elbow arm builders (arm_sections.h): an end seen face-on with two flange widths,
// and the arms whose near and far sections are joined by straight sloping edges, for elbows
// without a bend length.
#include "ductform/gen/arms/arm_sections.h"
#include "ductform/gen/detail/arm_trace.h"
#include "ductform/kernel/construction_items.h"
#include "ductform/kernel/group_operations.h"
#include "ductform/model/groups.h"

#include <vector>

namespace {
namespace straightarm {

using ductform::gen::ArmPolyline;
using ductform::gen::ArmTrace;
using ductform::gen::ArmXy;
using ductform::gen::BottomEdge;
using ductform::gen::ClipInPlace;
using ductform::gen::Edge;
using ductform::gen::ItemPool;
using ductform::gen::JoinArmGroups;
using ductform::gen::StoreArmResult;
using ductform::gen::TopEdge;

// The flange line at x = 0, the collar's end at x = collar and the collar's top and bottom: four
// chains of one group.
KXGroup* FlangeAndCollar(ItemPool& items, const wchar_t* name, double a, double collar)
{
    // One size serves twice here: collar is both the collar's length along x and the flange's
    // overhang above and below. With a = 400 and collar = 30 the flange line runs from y = 230 to
    // -230, while the collar's end at x = 30 spans 200 to -200. End() lifts the pen between the
    // pieces; without it the next To would draw a connecting line.
    ArmTrace trace(items);
    trace.To({0.0, a / 2.0 + collar}).To({0.0, -a / 2.0 - collar}).End();
    trace.To({collar, a / 2.0}).To({collar, -a / 2.0}).End();
    trace.To({0.0, a / 2.0}).To({collar, a / 2.0}).End();
    trace.To({0.0, -a / 2.0}).To({collar, -a / 2.0});
    return trace.Make(name);
}

// The closed outline of the collar and the polyline around the far end, chained into one run.
KXGroup* ChainedOutline(ItemPool& items, const wchar_t* collarName, const wchar_t* farName,
                        double a, double collar, const std::vector<ArmXy>& around)
{
    // This run is left open at x = collar. It begins and ends exactly where the run around the far
    // end must begin and end, so together the two close into one loop.
    KXGroup* collarRun =
        ArmPolyline(items, collarName,
                    {{collar, a / 2.0}, {0.0, a / 2.0}, {0.0, -a / 2.0}, {collar, -a / 2.0}});
    ArmTrace trace(items);
    // The points must lead from (collar, a / 2) round the far end to (collar, -a / 2). Other end
    // points would leave gaps against the collar run.
    for (const ArmXy& p : around)
        trace.To(p);
    KXGroup* farRun = trace.Make(farName);
    KXGroup* joined = JoinArmGroups({collarRun, farRun});
    if (joined == nullptr)
        return nullptr;
    // Joining only puts both runs in one group; chaining links them where their ends meet. The
    // joined group is released afterwards, and the caller gets just the head of the chain result,
    // or null when there is none.
    KXGroup* chained = KXChainGroup(joined);
    KXFreeGroupAll(&joined);
    return chained != nullptr ? chained->head : nullptr;
}

// The rectangle with the given half sizes about the origin, top side first, clockwise.
void Rectangle(ArmTrace& trace, double halfW, double halfH)
{
    // The first corner is repeated to close the shape, but the chain is not ended, so a caller
    // adding a second rectangle to the same trace must call End() in between.
    trace.To({-halfW, halfH}).To({halfW, halfH}).To({halfW, -halfH}).To({-halfW, -halfH});
    trace.To({-halfW, halfH});
}

// Draws an arm whose near section stands at the collar's end x = f and whose far end stands at x =
// d + e, moved down by c. The first variant cuts the edges p1-p2 and p3-p4 where other faces of
// the arm cover them; the second leaves all the lines whole. The outline is built the same way in
// both.
int FamilyA(bool second, double a, double b, double c, double d, double e, double f, KXGroup** out1,
            KXGroup** out2)
{
    KXGroup* lines = nullptr;
    KXGroup* outline = nullptr;
    {
        ItemPool items;
        // With a = 400, b = 300 and c = 20 the far end spans t2 = 130 to b2 = -170. The middle
        // points then lie at (200 + 130) / 2 = 165 and (-200 - 170) / 2 = -185, so p7 stands above
        // the far top corner and p8 below the far bottom one.
        const double t2 = b / 2.0 - c, b2 = -b / 2.0 - c, xe = d + e;
        const ArmXy p1{f, a / 2.0}, p2{d, t2}, p3{f, -a / 2.0}, p4{d, b2}, p5{xe, t2}, p6{xe, b2};
        // The far end's middle points, halfway between the near and the far edge lines.
        const ArmXy p7{xe, (a / 2.0 + t2) / 2.0}, p8{xe, (-a / 2.0 + b2) / 2.0};
        // The first variant sets no style at this point, so its lines take the one in force when
        // the function is called.
        if (second)
            KXSetDrawStyle(L"R", L"M");
        KXGroup* nm1 = FlangeAndCollar(items, L"Nm1", a, f);
        // After the slope to the middle point this run turns along the far end to its corner. nm3
        // does the same below and nm6 spans p7 to p8, so the three together draw the whole far end
        // line.
        KXGroup* nm2 = ArmPolyline(items, L"Nm2", {p1, p7, p5});
        KXGroup* nm3 = ArmPolyline(items, L"Nm3", {p3, p8, p6});
        KXGroup* nm4 = ArmPolyline(items, L"Nm4", {p1, p2});
        KXGroup* nm5 = ArmPolyline(items, L"Nm5", {p3, p4});
        KXGroup* nm6 = ArmPolyline(items, L"Nm6", {p7, p8});
        if (!second) {
            // nr1 is the face between the two slopes to the middle points, nr2 the transition
            // above it and nr3 the one below. They serve only as cutting shapes and never reach
            // the output.
            KXGroup* nr1 = ArmPolyline(items, L"Nr1", {p1, p3, p8, p7, p1});
            KXGroup* nr2 = ArmPolyline(items, L"Nr2", {p1, p7, p5, p2, p1});
            KXGroup* nr3 = ArmPolyline(items, L"Nr3", {p3, p8, p6, p4, p3});
            // A narrowing top edge dives below the slope p1-p7 and so into nr1. With a = 400, t2 =
            // 130, f = 30, d = 100 and d + e = 300, the slope is at about y = 191 at x = 100, but
            // p2 is at 130.
            ClipInPlace(nm4, nr1, 0);
            ClipInPlace(nm5, nr1, 0);
            // The bottom edge can enter the upper transition only when the top widens and the arm
            // is offset far upwards. With a = 400, b = 100 and c = -400, p4 is at 350, above p7 at
            // 325 and below p2 at 450.
            if (p2.y > p1.y)
                ClipInPlace(nm5, nr2, 0);
            if (p4.y > p3.y)
                ClipInPlace(nm4, nr3, 0);
            // The loop frees through a copy of each pointer, so nr1 to nr3 keep their old values
            // and must not be used after this.
            for (KXGroup* g : {nr1, nr2, nr3})
                KXFreeGroupAll(&g);
        }
        lines = JoinArmGroups({nm1, nm2, nm3, nm4, nm5, nm6});
        KXSetDrawStyle(L"R", L"M");
        std::vector<ArmXy> around{p1};
        // Each edge takes its outermost path. A narrowing top goes by p7, which lies outside the
        // direct edge to p2; a widening one goes by p2; a level one needs no point between p1 and
        // p5. The bottom follows the same rule with p8 and p4.
        const Edge top = TopEdge(p1.y, p5.y);
        const Edge bottom = BottomEdge(p3.y, p6.y);
        if (top != Edge::Level)
            around.push_back(top == Edge::Narrowing ? p7 : p2);
        around.insert(around.end(), {p5, p6});
        if (bottom != Edge::Level)
            around.push_back(bottom == Edge::Narrowing ? p8 : p4);
        around.push_back(p3);
        outline = ChainedOutline(items, L"Nm7", L"Nr4", a, f, around);
    }
    // The drawing style is shared state that outlives the call. This family leaves R, M behind and
    // family B leaves R, W, while family C sets none itself.
    KXSetDrawStyle(L"R", L"M");
    StoreArmResult(out1, lines);
    StoreArmResult(out2, outline);
    return 0;
}

// Family B's points, by their names.
struct FaceOnArm {
    double a, b, c, d, e, f, g, h, t2, b2, xg;
    ArmXy q1, q2, q3, q4, q5, q6, q7, q8, q9, q10;
    FaceOnArm(double a_, double b_, double c_, double d_, double e_, double f_, double g_,
              double h_)
        : a(a_),
          b(b_),
          c(c_),
          d(d_),
          e(e_),
          f(f_),
          g(g_),
          h(h_),
          t2(b_ / 2.0 - c_),
          b2(-b_ / 2.0 - c_),
          xg(e_ / 2.0 + f_ + g_)
    {
        // q1, q7, q8 and q3 are the corners of the end face, centred on the origin; the other
        // points lie to its right. With e = 200, f = 50 and g = 100 the edges from q1 and q3 end
        // at x = 150 and the far end stands at x = 250.
        q1 = {-e / 2.0, a / 2.0};
        q2 = {e / 2.0 + f, t2};
        q3 = {-e / 2.0, -a / 2.0};
        q4 = {e / 2.0 + f, b2};
        q5 = {xg, t2};
        q6 = {xg, b2};
        q7 = {e / 2.0, a / 2.0};
        q8 = {e / 2.0, -a / 2.0};
        q9 = {xg, (a / 2.0 + t2) / 2.0};
        q10 = {xg, (-a / 2.0 + b2) / 2.0};
    }
    // The arm's closed outline by its two edges.
    std::vector<ArmXy> ArmOutline() const
    {
        // Each list runs from the lower left along the bottom, up the far end and back along the
        // top, repeating its first point to close. A narrowing edge goes by the face's right
        // corner and the middle point (q8, q10 or q9, q7), a widening one by q4 or q2, and a level
        // one goes straight across.
        const Edge top = TopEdge(q1.y, q5.y);
        const Edge bottom = BottomEdge(q3.y, q6.y);
        using E = Edge;
        if (top == E::Narrowing && bottom == E::Narrowing)
            return {q3, q8, q10, q6, q5, q9, q7, q1, q3};
        if (top == E::Narrowing && bottom == E::Level)
            return {q3, q6, q5, q9, q7, q1, q3};
        // The narrowing and level bottoms have already returned, so this case is the widening
        // bottom. The later tests on the top alone rely on the same order and must stay behind the
        // tests on both edges.
        if (top == E::Narrowing)
            return {q4, q6, q10, q5, q9, q7, q1, q3, q4};
        if (top == E::Level && bottom == E::Narrowing)
            return {q3, q8, q10, q6, q5, q1, q3};
        if (top == E::Level && bottom == E::Level)
            return {q3, q6, q5, q1, q3};
        if (top == E::Level)
            return {q3, q4, q6, q10, q5, q1, q3};
        if (bottom == E::Narrowing)
            return {q3, q8, q10, q6, q9, q5, q2, q1, q3};
        if (bottom == E::Level)
            return {q3, q6, q5, q2, q1, q3};
        return {q3, q4, q6, q5, q2, q1, q3};
    }
};

// The run closes only if the list repeats its first point, as the lists from ArmOutline do.
KXGroup* Polyline(ItemPool& items, const wchar_t* name, const std::vector<ArmXy>& run)
{
    ArmTrace trace(items);
    for (const ArmXy& p : run)
        trace.To(p);
    return trace.Make(name);
}

// Each call builds a new group. h is the margin at the left and right and d the one at the top and
// bottom: e = 200, h = 20, a = 400 and d = 30 give a rectangle 240 wide and 460 high.
KXGroup* FlangeRectangle(ItemPool& items, const wchar_t* name, const FaceOnArm& arm)
{
    ArmTrace trace(items);
    Rectangle(trace, arm.e / 2.0 + arm.h, arm.a / 2.0 + arm.d);
    return trace.Make(name);
}

// The silhouette of flange and arm: the flange rectangle and the arm's outline joined, cut at
// the flange rectangle alone and then at the arm's outline alone, the rest chained.
KXGroup* FlangeAndArmSilhouette(ItemPool& items, const FaceOnArm& arm, const wchar_t* flangeName,
                                const wchar_t* armName)
{
    KXGroup* flange = FlangeRectangle(items, flangeName, arm);
    KXGroup* body = Polyline(items, armName, arm.ArmOutline());
    // The first pair goes into the joined group that is cut, so the cutting shapes have to be
    // separate copies with the same geometry.
    KXGroup* flangeAlone = FlangeRectangle(items, flangeName, arm);
    KXGroup* bodyAlone = Polyline(items, armName, arm.ArmOutline());
    KXGroup* both = JoinArmGroups({flange, body});
    KXGroup* chained = nullptr;
    if (flangeAlone != nullptr && bodyAlone != nullptr && both != nullptr) {
        ClipInPlace(both, flangeAlone, 1);
        ClipInPlace(both, bodyAlone, 1);
        // The pointer is tested again because the cuts work on it in place and may leave nothing
        // to chain.
        if (both != nullptr) {
            chained = KXChainGroup(both);
            chained = chained != nullptr ? chained->head : nullptr;
        }
    }
    for (KXGroup* g : {both, flangeAlone, bodyAlone})
        KXFreeGroupAll(&g);
    return chained;
}

// Draws an arm leaving a flange that is seen face-on. The first variant keeps the flange whole and
// cuts the arm behind it; the second keeps the arm's front edges whole and cuts the flange and the
// arm's far edges.
int FamilyB(bool second, double a, double b, double c, double d, double e, double f, double g,
            double h, KXGroup** out1, KXGroup** out2)
{
    KXGroup* lines = nullptr;
    KXGroup* outline = nullptr;
    {
        ItemPool items;
        const FaceOnArm arm(a, b, c, d, e, f, g, h);
        KXSetDrawStyle(L"R", L"W");
        ArmTrace rects(items);
        Rectangle(rects, e / 2.0, a / 2.0);
        // Without this End() a line would join the opening's last corner to the flange's first
        // one.
        rects.End();
        Rectangle(rects, e / 2.0 + h, a / 2.0 + d);
        KXGroup* nm1 = rects.Make(L"Nm1");
        KXGroup* nm2 = ArmPolyline(items, L"Nm2", {arm.q7, arm.q9, arm.q5});
        KXGroup* nm3 = ArmPolyline(items, L"Nm3", {arm.q8, arm.q10, arm.q6});
        KXGroup* nm4 = ArmPolyline(items, L"Nm4", {arm.q1, arm.q2});
        KXGroup* nm5 = ArmPolyline(items, L"Nm5", {arm.q3, arm.q4});
        KXGroup* nm6 = ArmPolyline(items, L"Nm6", {arm.q9, arm.q10});
        const auto& q = arm;
        if (!second) {
            // The flange reaches h beyond the face, so the arm's edges emerge only past it. With e
            // = 200 and h = 20, the edge from q7 starts at x = 100 but is covered up to x = 120.
            KXGroup* nr1 = FlangeRectangle(items, L"Nr1", arm);
            KXGroup* nr2 = ArmPolyline(items, L"Nr2", {q.q7, q.q8, q.q10, q.q9, q.q7});
            KXGroup* nr3 = ArmPolyline(items, L"Nr3", {q.q1, q.q7, q.q9, q.q5, q.q2, q.q1});
            KXGroup* nr4 = ArmPolyline(items, L"Nr4", {q.q3, q.q8, q.q10, q.q6, q.q4, q.q3});
            // What lies behind the flange, and the transition edges inside the tapering body,
            // are hidden.
            for (KXGroup** group : {&nm2, &nm3, &nm4, &nm5})
                ClipInPlace(*group, nr1, 0);
            ClipInPlace(nm4, nr2, 0);
            ClipInPlace(nm5, nr2, 0);
            if (q.q2.y > q.q1.y)
                ClipInPlace(nm5, nr3, 0);
            // This mirrors the test above for an arm offset far downwards. With a = 400, b = 100
            // and c = 400 the top edge ends at q2 = -350, between q10 at -325 and q4 at -450, and
            // so runs into the lower transition.
            if (q.q3.y > q.q4.y)
                ClipInPlace(nm4, nr4, 0);
            for (KXGroup* scratch : {nr1, nr2, nr3, nr4})
                KXFreeGroupAll(&scratch);
        } else {
            // nr1 is the arm's front face, and nr2 and nr3 are the transitions above and below it.
            // The rectangles are cut by all three, since any part of the arm may cover them; nm4
            // and nm5 border the front face and stay uncut.
            KXGroup* nr1 = ArmPolyline(items, L"Nr1", {q.q2, q.q1, q.q3, q.q4, q.q2});
            KXGroup* nr2 = ArmPolyline(items, L"Nr2", {q.q1, q.q7, q.q9, q.q5, q.q2, q.q1});
            KXGroup* nr3 = ArmPolyline(items, L"Nr3", {q.q3, q.q8, q.q10, q.q6, q.q4, q.q3});
            // The arm in front of the flange hides the rectangles and its own far edges.
            ClipInPlace(nm1, nr1, 0);
            ClipInPlace(nm2, nr1, 0);
            ClipInPlace(nm3, nr1, 0);
            ClipInPlace(nm1, nr2, 0);
            ClipInPlace(nm1, nr3, 0);
            if (q.q2.y > q.q1.y)
                ClipInPlace(nm2, nr2, 0);
            if (q.q3.y > q.q4.y)
                ClipInPlace(nm3, nr3, 0);
            for (KXGroup* scratch : {nr1, nr2, nr3})
                KXFreeGroupAll(&scratch);
        }
        lines = JoinArmGroups({nm1, nm2, nm3, nm4, nm5, nm6});
        // Both variants get the same silhouette; only the group names differ.
        outline = second ? FlangeAndArmSilhouette(items, arm, L"Nr5", L"Nr4")
                         : FlangeAndArmSilhouette(items, arm, L"Nr1", L"Nr5");
    }
    KXSetDrawStyle(L"R", L"W");
    StoreArmResult(out1, lines);
    StoreArmResult(out2, outline);
    return 0;
}

// Draws an arm whose rear edges first run level from the collar to x = e and only then slope to
// the far end at x = e + f, with nm6 as the fold line between the two parts. With a = 400, b =
// 300, c = 20, e = 150 and f = 100 the top goes from 200 at x = 150 down to 130 at x = 250. The
// second flag decides whether the direct edges r1-r3 and r2-r5 are cut or stay whole in front.
int FamilyC(bool second, double a, double b, double c, double d, double e, double f, double g,
            KXGroup** out1, KXGroup** out2)
{
    KXGroup* lines = nullptr;
    KXGroup* outline = nullptr;
    {
        ItemPool items;
        const double t2 = b / 2.0 - c, b2 = -b / 2.0 - c, xf = e + f;
        const ArmXy r1{g, a / 2.0}, r2{g, -a / 2.0}, r3{d, t2}, r4{xf, t2}, r5{d, b2}, r6{xf, b2},
            r7{e, a / 2.0}, r8{e, -a / 2.0};
        KXGroup* nm1 = FlangeAndCollar(items, L"nm1", a, g);
        KXGroup* nm2 = ArmPolyline(items, L"nm2", {r1, r7, r4});
        KXGroup* nm3 = ArmPolyline(items, L"nm3", {r2, r8, r6});
        KXGroup* nm4 = ArmPolyline(items, L"nm4", {r1, r3});
        KXGroup* nm5 = ArmPolyline(items, L"nm5", {r2, r5});
        KXGroup* nm6 = ArmPolyline(items, L"nm6", {r7, r8});
        if (!second) {
            KXGroup* nr1 = ArmPolyline(items, L"nr1", {r1, r2, r8, r6, r4, r7, r1});
            KXGroup* nr2 = ArmPolyline(items, L"nr2", {r2, r8, r4, r3, r1, r2});
            KXGroup* nr3 = ArmPolyline(items, L"nr3", {r2, r8, r6, r5, r2});
            ClipInPlace(nm4, nr1, 0);
            ClipInPlace(nm5, nr1, 0);
            if (r3.y > r1.y) {
                // A widening top stays a whole solid edge.
                ClipInPlace(nm5, nr2, 0);
                // The redraw discards the cut made with nr1 above. It has to come before the test
                // below, whose cut with nr3 still applies to the new edge.
                KXFreeGroupAll(&nm4);
                nm4 = ArmPolyline(items, L"nm4", {r1, r3});
            }
            if (r2.y > r5.y)
                ClipInPlace(nm4, nr3, 0);
            for (KXGroup* scratch : {nr1, nr2, nr3})
                KXFreeGroupAll(&scratch);
        } else {
            KXGroup* nr1 = ArmPolyline(items, L"nr1", {r1, r2, r5, r3, r1});
            KXGroup* nr2 = ArmPolyline(items, L"nr2", {r1, r7, r4, r3, r1});
            KXGroup* nr3 = ArmPolyline(items, L"nr3", {r2, r8, r6, r5, r2});
            // The loop goes over the addresses so that each cut acts on nm2, nm3 and nm6
            // themselves, which are joined later, and not on copies. The fold line is included
            // because it lies behind the front face when e is less than d.
            for (KXGroup** group : {&nm2, &nm3, &nm6})
                ClipInPlace(*group, nr1, 0);
            if (r3.y > r1.y) {
                ClipInPlace(nm3, nr2, 0);
                ClipInPlace(nm6, nr2, 0);
            }
            if (r2.y > r5.y) {
                ClipInPlace(nm3, nr3, 0);
                ClipInPlace(nm6, nr3, 0);
            }
            // This test and the one before exclude each other, and a level bottom meets neither.
            // With a = 400 and b = 300, c = 80 puts r5 at -230 (widening), c = 50 at -200 (level)
            // and c = 20 at -170 (narrowing).
            if (r5.y > r2.y) {
                ClipInPlace(nm2, nr3, 0);
                ClipInPlace(nm6, nr3, 0);
            }
            for (KXGroup* scratch : {nr1, nr2, nr3})
                KXFreeGroupAll(&scratch);
        }
        lines = JoinArmGroups({nm1, nm2, nm3, nm4, nm5, nm6});
        std::vector<ArmXy> around{r1};
        const Edge top = TopEdge(r1.y, r4.y);
        const Edge bottom = BottomEdge(r2.y, r6.y);
        // A narrowing edge follows the level part to the fold at r7 or r8 before sloping, while a
        // widening one goes by r3 or r5. The list starts at r1 and ends at r2, the open ends of
        // the collar run.
        if (top != Edge::Level)
            around.push_back(top == Edge::Narrowing ? r7 : r3);
        around.insert(around.end(), {r4, r6});
        if (bottom != Edge::Level)
            around.push_back(bottom == Edge::Narrowing ? r8 : r5);
        around.push_back(r2);
        outline = ChainedOutline(items, L"nr4", L"nr5", a, g, around);
    }
    StoreArmResult(out1, lines);
    StoreArmResult(out2, outline);
    return 0;
}

}  // namespace straightarm
}  // namespace

// Gives the opening with its flange as lines and the flange's rectangle alone as outline. The
// margins come in the opposite order to the sizes: fy belongs to the height h and fx to the width
// w.
int KXMakeEndFace(double w, double h, double fy, double fx, KXGroup** out1, KXGroup** out2) noexcept
{
    using namespace straightarm;
    KXGroup* lines = nullptr;
    KXGroup* outline = nullptr;
    {
        ItemPool items;
        KXSetDrawStyle(L"R", L"W");
        ArmTrace opening(items), flange(items), silhouette(items);
        Rectangle(opening, w / 2.0, h / 2.0);
        Rectangle(flange, w / 2.0 + fx, h / 2.0 + fy);
        lines = JoinArmGroups({opening.Make(L"nm1"), flange.Make(L"nm2")});
        // The flange's rectangle is traced a second time because the outline needs its own group,
        // in style M instead of W.
        KXSetDrawStyle(L"R", L"M");
        Rectangle(silhouette, w / 2.0 + fx, h / 2.0 + fy);
        outline = silhouette.Make(L"nf2");
    }
    KXSetDrawStyle(L"R", L"M");
    StoreArmResult(out1, lines);
    StoreArmResult(out2, outline);
    return 0;
}

// The collar's length is f here, and the far end stands at d + e.
int KXMakeArmSectionStraight(double a, double b, double c, double d, double e, double f,
                             KXGroup** out1, KXGroup** out2) noexcept
{
    return straightarm::FamilyA(false, a, b, c, d, e, f, out1, out2);
}

int KXMakeArmSection2Straight(double a, double b, double c, double d, double e, double f,
                              KXGroup** out1, KXGroup** out2) noexcept
{
    return straightarm::FamilyA(true, a, b, c, d, e, f, out1, out2);
}

// The arm lies behind the flange in this variant.
int KXMakeArmSectionClippedStraight(double a, double b, double c, double d, double e, double f,
                                    double g, double h, KXGroup** out1, KXGroup** out2) noexcept
{
    return straightarm::FamilyB(false, a, b, c, d, e, f, g, h, out1, out2);
}

// The arm lies in front of the flange in this variant.
int KXMakeArmSectionClipped2Straight(double a, double b, double c, double d, double e, double f,
                                     double g, double h, KXGroup** out1, KXGroup** out2) noexcept
{
    return straightarm::FamilyB(true, a, b, c, d, e, f, g, h, out1, out2);
}

// The collar's length is the last size, g, and the far end stands at e + f, so the arguments do
// not match those of KXMakeArmSectionStraight position by position.
int KXMakeArmSectionStraightRun(double a, double b, double c, double d, double e, double f,
                                double g, KXGroup** out1, KXGroup** out2) noexcept
{
    return straightarm::FamilyC(false, a, b, c, d, e, f, g, out1, out2);
}

int KXMakeArmSection2StraightRun(double a, double b, double c, double d, double e, double f,
                                 double g, KXGroup** out1, KXGroup** out2) noexcept
{
    return straightarm::FamilyC(true, a, b, c, d, e, f, g, out1, out2);
}
