// Side views of an elbow arm with bend arcs, the corner fillets and the four-corner section
// outline (arm_sections.h).
#include "ductform/gen/arms/arm_sections.h"

#include "ductform/gen/detail/arm_trace.h"
#include "ductform/gen/detail/bent_arm.h"
#include "ductform/gen/detail/generator_support.h"
#include "ductform/kernel/construction_items.h"
#include "ductform/kernel/group_operations.h"
#include "ductform/model/groups.h"
#include "ductform/model/library_state.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <initializer_list>
#include <utility>
#include <vector>

namespace {
namespace armsection {

using ductform::gen::AppendBend;
using ductform::gen::ArmCorner;
using ductform::gen::ArmOutlineOf;
using ductform::gen::ArmPoint;
using ductform::gen::ArmVLine;
using ductform::gen::BendCrossY;
using ductform::gen::BendPathRun;
using ductform::gen::Edge;
using ductform::gen::ItemPool;
using ductform::gen::JoinArmGroups;
using Bend = ductform::gen::ArmBend;
using Arm = ductform::gen::BentArm;

// The bend path from the flange face (or from the collar's end) along the near edge and through
// the bend's arc to the far corner.
KXGroup* BendPath(const wchar_t* name, const Bend& b, bool isTop, KXEntity* from,
                  KXEntity* farCorner, const wchar_t* sense)
{
    // The sense is set on the circle object itself, which Silhouette later uses too, so it has to
    // be set right before the outline that relies on it. A bend may come without a circle, hence
    // the guard.
    if (b.circle != nullptr)
        KXSetArcOptions(b.circle, sense);
    return ArmOutlineOf(name, BendPathRun(from, b, isTop, farCorner, ArmCorner::Arc, nullptr));
}

// The extension lines of the section variant mode ("Nm7", "Nm8"); none in mode 0 or 4.
void Extensions(Arm& arm, bool second, KXGroup*& nm7, KXGroup*& nm8)
{
    const ductform::LibraryState& state = ductform::State();
    // Both extension lines are measured back from the far end at d + e. With d = 10, e = 4 and
    // sectionLength1 = 3 the first one stands at x1 = 11.
    const double xe = arm.d + arm.e;
    const double x1 = xe - state.sectionLength1;
    const double x2 = xe - state.sectionLength2;
    KXEntity* lx1 = ArmVLine(arm.items, x1);
    KXEntity* lx2 = ArmVLine(arm.items, x2);
    const auto onBend = [&](const Bend& bend, bool isTop) -> KXEntity* {
        if (bend.radius > state.sectionLength1) {
            // The upper crossing where the top narrows or the bottom widens.
            const bool upper = isTop == (bend.edge == Edge::Narrowing);
            return ArmPoint(arm.items, x1, BendCrossY(bend, x1, upper));
        }
        return ArmPoint(arm.items, x1, isTop ? arm.a / 2.0 : -arm.a / 2.0);
    };
    // k1 and k2 are the ends of the line at x1 on the top and bottom edges. A bend with a radius
    // above sectionLength1 is crossed on its arc; otherwise the end lies at the near section's
    // height, +a/2 or -a/2.
    KXEntity* k1 = onBend(arm.top, true);
    KXEntity* k2 = onBend(arm.bottom, false);
    // The items are made before the mode is looked at. If one is missing, nm7 and nm8 keep the
    // nulls Build gave them and the view goes without extension lines.
    if (!lx1 || !lx2 || !k1 || !k2)
        return;
    const auto style = [&](bool solid) {
        if (solid)
            KXSetDrawStyle(L"R", L"M");
        else
            KXSetDrawStyle(L"D", L"N");
    };
    // The two views swap styles: what mode 1 draws solid in the first view is dashed in the
    // second, and the reverse. Mode 2 gives the solid style to the other line of the pair, and
    // mode 3 draws Nm7 alone.
    switch (state.sectionMode) {
        case 1:
            style(!second);
            nm7 = KXMakeOutline(L"Nm7", k1, k2, nullptr);
            style(second);
            nm8 = KXMakeOutline(L"Nm8", arm.l12, lx2, arm.l34, nullptr);
            break;
        case 2:
            style(second);
            nm7 = KXMakeOutline(L"Nm7", arm.t1, lx1, arm.b1, nullptr);
            style(!second);
            // The far section begins at x = d, so the pair of lines that bounds Nm8 depends on
            // which side of d it falls. With d = 10 and e = 4, a sectionLength2 of 3 gives x2 = 11
            // and takes tt2 and bb2; a length of 6 gives x2 = 8 and takes l12 and l34.
            if (x2 > arm.d)
                nm8 = KXMakeOutline(L"Nm8", arm.tt2, lx2, arm.bb2, nullptr);
            else
                nm8 = KXMakeOutline(L"Nm8", arm.l12, lx2, arm.l34, nullptr);
            break;
        case 3:
            style(!second);
            nm7 = KXMakeOutline(L"Nm7", k1, k2, nullptr);
            break;
        default:
            break;
    }
}

// The silhouette "nf2", clockwise from the flange face's top corner.
KXGroup* Silhouette(Arm& arm, bool second, int flag)
{
    KXSetDrawStyle(L"R", L"M");
    const Bend& t = arm.top;
    const Bend& b = arm.bottom;
    // The silhouette is walked clockwise, while BendPath left "(CCW)" on the circle of a widening
    // top or a narrowing bottom. Resetting both here means this must run after Nm3 and Nm5 are
    // built.
    if (t.circle)
        KXSetArcOptions(t.circle, L"(CW)");
    if (b.circle)
        KXSetArcOptions(b.circle, L"(CW)");
    std::vector<KXEntity*> run{arm.s0};
    switch (t.edge) {
        case Edge::Narrowing:
            AppendBend(run, t, ArmCorner::Arc, nullptr);
            break;
        case Edge::Level:
            run.push_back(arm.p5);
            break;
        case Edge::Widening:
            // With both edges widening and flag 0 the far section is skipped: the run becomes s0,
            // p1, p2, p4, p3, b0, s0.
            if (second && b.edge == Edge::Widening) {
                run.insert(run.end(), {arm.p1, arm.p2});
                if (flag != 0)
                    run.insert(run.end(), {arm.p2, arm.p5, arm.p6});
            } else {
                run.insert(run.end(), {arm.p1, arm.p2, arm.p5});
            }
            break;
    }
    // The bottom is walked from the far end back to the flange, the opposite direction to Nm5.
    switch (b.edge) {
        case Edge::Narrowing:
            AppendBend(run, b, ArmCorner::Arc, nullptr, true);
            break;
        case Edge::Level:
            run.push_back(arm.p6);
            break;
        case Edge::Widening:
            // p6 is left out when the far section is skipped, and is not added again when the top
            // branch with a non-zero flag has already ended on it.
            if (!(second && t.edge == Edge::Widening && flag == 0) && run.back() != arm.p6)
                run.push_back(arm.p6);
            run.insert(run.end(), {arm.p4, arm.p3});
            break;
    }
    run.insert(run.end(), {arm.b0, arm.s0});
    return ArmOutlineOf(L"nf2", run);
}

// Builds both groups in locals and hands them over at the end. The result is 0 even when nothing
// could be drawn, so a caller has to look at the stored pointers to notice failure.
int Build(bool second, double a, double b, double c, double d, double e, double f, int flag,
          KXGroup** out1, KXGroup** out2)
{
    KXGroup* lines = nullptr;
    KXGroup* outline = nullptr;
    {
        // The braces end the arm's lifetime before the results are handed out; lines and outline
        // are declared outside so that they outlive it.
        Arm arm(a, b, c, d, e, f);
        if (arm.made) {
            const Bend& top = arm.top;
            const Bend& bottom = arm.bottom;
            const bool topWide = top.edge == Edge::Widening;
            const bool bottomWide = bottom.edge == Edge::Widening;
            // The draw style is shared library state that the next outline picks up, so it is set
            // anew ahead of each group that needs a different one.
            KXSetDrawStyle(L"R", L"M");
            KXGroup* nm1 = KXMakeOutline(L"Nm1", arm.flangeTop, arm.flangeBottom, nullptr);
            KXSetDrawStyle(L"R", L"IN");
            KXGroup* nm2 = KXMakeOutline(L"Nm2", arm.p1, arm.p3, nullptr);

            // Top: the bend path, then the transition edge.
            ductform::gen::SetBendPathStyle(second, top.edge);
            // The path runs towards +x, so a narrowing top bends down, which is clockwise, and a
            // widening top bends up, counter-clockwise. The bottom path below uses the opposite
            // senses.
            KXGroup* nm3 = BendPath(L"Nm3", top, true, second && topWide ? arm.p1 : arm.s0, arm.p5,
                                    topWide ? L"(CCW)" : L"(CW)");
            ductform::gen::SetTransitionStyle(second, top.edge);
            KXGroup* nm4 = ductform::gen::TransitionEdge(L"Nm4", arm, true, second);

            // Bottom, mirrored.
            ductform::gen::SetBendPathStyle(second, bottom.edge);
            KXGroup* nm5 = BendPath(L"Nm5", bottom, false, second && bottomWide ? arm.p3 : arm.b0,
                                    arm.p6, bottomWide ? L"(CW)" : L"(CCW)");
            ductform::gen::SetTransitionStyle(second, bottom.edge);
            KXGroup* nm6 = ductform::gen::TransitionEdge(L"Nm6", arm, false, second);

            KXGroup* nm7 = nullptr;
            KXGroup* nm8 = nullptr;
            Extensions(arm, second, nm7, nm8);
            // nm7 and nm8 are still null here unless the variant mode drew them; mode 3 fills only
            // nm7.
            lines = JoinArmGroups({nm1, nm2, nm3, nm4, nm5, nm6, nm7, nm8});
            outline = Silhouette(arm, second, flag);
        }
    }
    KXSetDrawStyle(L"R", L"M");
    // A result the caller does not ask for is freed here, as nobody else holds it. What *out1 held
    // before is overwritten without being freed.
    if (out1 != nullptr)
        *out1 = lines;
    else
        KXFreeGroupAll(&lines);
    if (out2 != nullptr)
        *out2 = outline;
    else
        KXFreeGroupAll(&outline);
    return 0;
}

// Worked case below: A = (0, 10), B = (8, 2), x = 1 gives start (1, 10), end (8, 3), radius 7 and
// centre (1, 3). The centre is level with end, but the circle passes through end only when A and B
// are as far apart in x as in y, here 8 each.
void CornerFillet(const KXEntity* A, const KXEntity* B, double x, bool below, KXEntity** start,
                  KXEntity** end, KXEntity** circle, double* radius)
{
    // Nothing is stored in this case, so callers should initialise their outputs beforehand.
    if (A == nullptr || B == nullptr)
        return;
    KXEntity* s = KXMakePoint(KXMakeLength(A->value[0] + x), KXMakeLength(A->value[1]), nullptr);
    KXEntity* t = KXMakePoint(KXMakeLength(B->value[0]),
                              KXMakeLength(B->value[1] + (below ? x : -x)), nullptr);
    double r = below ? A->value[1] - B->value[1] - x : B->value[1] - A->value[1] - x;
    if (start != nullptr)
        *start = s;
    else
        KXFreeEntity(&s);
    if (end != nullptr)
        *end = t;
    else
        KXFreeEntity(&t);
    if (r > 0.0 && s != nullptr) {
        // Through start, touching the horizontal line there: the centre straight below or above.
        KXEntity* centre = KXMakePoint(KXMakeLength(s->value[0]),
                                       KXMakeLength(s->value[1] + (below ? -r : r)), nullptr);
        KXEntity* c = KXMakeCircle(centre, KXMakeLength(r), nullptr);
        KXFreeEntity(&centre);
        if (circle != nullptr)
            *circle = c;
        else
            KXFreeEntity(&c);
    } else {
        // A corner too small for the inset reports 0: heights 10 and 9.5 with x = 1 would give
        // -0.5.
        r = 0.0;
    }
    if (radius != nullptr)
        *radius = r;
}

}  // namespace armsection
}  // namespace

int KXMakeArmSection(double a, double b, double c, double d, double e, double f, KXGroup** out1,
                     KXGroup** out2, int) noexcept
{
    // The 0 stands in for the unnamed last argument; Silhouette consults flag only for the second
    // view.
    return armsection::Build(false, a, b, c, d, e, f, 0, out1, out2);
}

int KXMakeArmSection2(double a, double b, double c, double d, double e, double f, KXGroup** out1,
                      KXGroup** out2, int flag) noexcept
{
    return armsection::Build(true, a, b, c, d, e, f, flag, out1, out2);
}

void KXMakeCornerFilletBelow(const KXEntity* A, const KXEntity* B, double x, KXEntity** start,
                             KXEntity** end, KXEntity** circle, double* radius) noexcept
{
    armsection::CornerFillet(A, B, x, true, start, end, circle, radius);
}

// Mirror of the Below form, for B higher than A: A.y = 2, B.y = 10 and x = 1 put end and centre at
// y = 9, with radius 7.
void KXMakeCornerFilletAbove(const KXEntity* A, const KXEntity* B, double x, KXEntity** start,
                             KXEntity** end, KXEntity** circle, double* radius) noexcept
{
    armsection::CornerFillet(A, B, x, false, start, end, circle, radius);
}

// For a = 20, b = 5, c = 10, d = 6, e = 2 the corners are (-5, 5), (15, 5), (15, -1) and (-5, -5).
// With a = -20 the first end moves to x = 5 and the second to x = -15, so the same corner order
// runs counter-clockwise.
int KXMakeQuadSection(double a, double b, double c, double d, double e, KXGroup** first,
                      KXGroup** second) noexcept
{
    using ductform::gen::ArmPoint;
    using ductform::gen::ItemPool;
    KXGroup* drawn = nullptr;
    KXGroup* inner = nullptr;
    {
        ItemPool items;
        // The first end on the left of the y axis when the piece runs to the right.
        const double x1 = a > 0.0 ? -b : b;
        const double x2 = x1 + a;
        KXEntity* p1 = ArmPoint(items, x1, c / 2.0);
        KXEntity* p2 = ArmPoint(items, x2, e + d / 2.0);
        KXEntity* p3 = ArmPoint(items, x2, e - d / 2.0);
        KXEntity* p4 = ArmPoint(items, x1, -c / 2.0);
        if (p1 && p2 && p3 && p4) {
            KXSetDrawStyle(L"R", L"M");
            // Repeating p1 closes the outline, and the nullptr ends the argument list.
            drawn = KXMakeOutline(L"Nm1", p1, p2, p3, p4, p1, nullptr);
            KXSetDrawStyle(L"R", L"IN");
            // A second, separate group rather than a shared pointer, so each result can be kept or
            // freed without touching the other.
            inner = KXMakeOutline(L"Nm1", p1, p2, p3, p4, p1, nullptr);
        }
    }
    // Set outside the block so that the style left behind is the same when a corner could not be
    // made.
    KXSetDrawStyle(L"R", L"IN");
    if (first != nullptr)
        *first = drawn;
    else
        KXFreeGroupAll(&drawn);
    if (second != nullptr)
        *second = inner;
    else
        KXFreeGroupAll(&inner);
    return 0;
}
