// LJDF7B and LJDF7C: the cross of a cable rack, two opposite arms of one width along x and two of
// a second width along y, every corner between neighbouring arms rounded by concentric fillets
// (300u on the outer rail line, 320u on the inner). LJDF7B draws the rails; LJDF7C adds the rungs,
// the x arms' inner rail lines carried through the crossing and a rail line across each y arm's
// mouth. Types 1 and 2 are the plan, 3 and 4 look along the x arms, 5 and 6 along the y arms; the
// cross is symmetric, so each pair draws the same lines.
#include "ductform/gen/generators.h"
#include "ductform/gen/rack/branch_kit.h"
#include "ductform/gen/rack/rack_kit.h"
#include "ductform/gen/rack/rack_trace.h"
#include "ductform/model/groups.h"

#include <array>
#include <cmath>
#include <cstddef>
#include <vector>

namespace {
namespace cross {

using ductform::kMeanHiding;
using ductform::kMeanOutline;
using ductform::gen::FinishGroup;
using ductform::gen::GroupPool;
using ductform::gen::ItemPool;
using ductform::gen::TypeRelation;
namespace rk = ductform::gen::rack;
using rk::ArcCcw;
using rk::ArcCw;
using rk::Then;
using rk::V;

// The plan's measures: p and q the half widths of the x and y arms, the x arms' ends at ±xEnd
// (450u beyond the y arms' faces), the y arms' at ±yEnd (470u beyond the x arms' faces), the
// corner centres at (±cx, ±cy).
struct Plan {
    double u, p, q, rail, xEnd, yEnd, cx, cy, outer, inner;
};
Plan PlanOf(const rk::BranchSizes& s, double xArmWidth)
{
    const double u = s.u;
    const double p = xArmWidth / 2.0;
    const double q = s.slot[2] / 2.0;
    return {u,
            p,
            q,
            rk::kRailWidth * u,
            q + 450.0 * u,
            p + 470.0 * u,
            q + rk::kFilletOuter * u,
            p + rk::kFilletOuter * u,
            rk::kFilletOuter * u,
            rk::kFilletInner * u};
}

// A copy of the list mirrored in the axis, or null.
KXGroup* MirroredCopy(GroupPool& groups, const KXGroup* list, TypeRelation relation)
{
    KXGroup* copy = groups.Keep(list != nullptr ? KXCopyGroup(list) : nullptr);
    FinishGroup(relation, copy);
    return copy != nullptr ? copy->head : nullptr;
}

// The closed outline of the plan, traced from the top of the north-east corner's y arm face
// (LJDF7B) or from the west end's upper corner (LJDF7C).
KXGroup* PlanOutline(ItemPool& items, const Plan& a, bool fromWest)
{
    // Once round from the top of the north-east corner's y arm face; the west end's upper corner
    // is step 15.
    const std::array<rk::ChainStep, 20> loop{V(a.q, a.yEnd),
                                             V(a.q, a.cy),
                                             ArcCcw(a.cx, a.cy, a.outer),
                                             V(a.cx, a.p),
                                             V(a.xEnd, a.p),
                                             V(a.xEnd, -a.p),
                                             V(a.cx, -a.p),
                                             ArcCcw(a.cx, -a.cy, a.outer),
                                             V(a.q, -a.cy),
                                             V(a.q, -a.yEnd),
                                             V(-a.q, -a.yEnd),
                                             V(-a.q, -a.cy),
                                             ArcCcw(-a.cx, -a.cy, a.outer),
                                             V(-a.cx, -a.p),
                                             V(-a.xEnd, -a.p),
                                             V(-a.xEnd, a.p),
                                             V(-a.cx, a.p),
                                             ArcCcw(-a.cx, a.cy, a.outer),
                                             V(-a.q, a.cy),
                                             V(-a.q, a.yEnd)};
    const std::size_t start = fromWest ? 15 : 0;
    std::array<rk::ChainStep, loop.size() + 1> steps{};
    for (std::size_t i = 0; i < steps.size(); ++i)
        steps[i] = loop[(start + i) % loop.size()];
    return rk::Chain(items, L"N1", steps);
}

// LJDF7B: the north-east corner's outer and inner rail lines, then that pair mirrored into the
// south-east, south-west and north-west corners.
KXGroup* RailCorners(ItemPool& items, GroupPool& groups, const Plan& a)
{
    KXGroup* n11 = groups.Keep(rk::Chain(
        items, L"N11",
        {V(a.q, a.yEnd), V(a.q, a.cy), ArcCcw(a.cx, a.cy, a.outer), V(a.cx, a.p), V(a.xEnd, a.p)}));
    KXGroup* n12 = groups.Keep(
        rk::Chain(items, L"N12",
                  {V(a.q - a.rail, a.yEnd), V(a.q - a.rail, a.cy), ArcCcw(a.cx, a.cy, a.inner),
                   V(a.cx, a.p - a.rail), V(a.xEnd, a.p - a.rail)}));
    if (n11 == nullptr || n12 == nullptr)
        return nullptr;
    KXGroup* ne = groups.Keep(ductform::gen::JoinPresent(groups, {n11, n12}));
    KXGroup* se = MirroredCopy(groups, ne, TypeRelation::MirrorX);
    KXGroup* sw = MirroredCopy(groups, se, TypeRelation::MirrorY);
    KXGroup* nw = MirroredCopy(groups, ne, TypeRelation::MirrorY);
    if (se == nullptr || sw == nullptr || nw == nullptr)
        return nullptr;
    return ductform::gen::JoinPresent(groups, {ne, se, sw, nw});
}

// LJDF7C's middle rungs between the x arms' inner rail lines, the clear width the y arm's.
KXGroup* MiddleRungs(ItemPool& items, GroupPool& groups, const Plan& a, double yArmWidth)
{
    return rk::MiddleRungs(items, groups, a.u, yArmWidth, a.p - a.rail, 130.0 * a.u + a.q,
                           {L"N12", L"N120", L"N13", L"N130"});
}

// LJDF7C's plan groups, all in the style "R"/"M" set on entry.
KXGroup* RungPlanLines(ItemPool& items, GroupPool& groups, const Plan& a, double yArmWidth)
{
    const double s1 = std::sqrt(320.0 * 320.0 - 300.0 * 300.0) * a.u;
    const double s2 = std::sqrt(320.0 * 320.0 - 260.0 * 260.0) * a.u;
    const double r = a.rail;
    KXGroup* n1 = groups.Keep(
        rk::Chain(items, L"N1",
                  {V(-a.xEnd, a.p), V(-a.cx, a.p), ArcCcw(-a.cx, a.cy, a.outer), V(-a.q, a.cy),
                   V(-a.q, a.yEnd), Then(), V(-a.xEnd, a.p - r), V(-a.cx, a.p - r),
                   ArcCcw(-a.cx, a.cy, a.inner), V(-(a.q - r), a.cy), V(-(a.q - r), a.yEnd)}));
    KXGroup* n2 = groups.Keep(
        rk::Chain(items, L"N2",
                  {V(a.xEnd, a.p), V(a.cx, a.p), ArcCw(a.cx, a.cy, a.outer), V(a.q, a.cy),
                   V(a.q, a.yEnd), Then(), V(a.xEnd, a.p - r), V(a.cx, a.p - r),
                   ArcCw(a.cx, a.cy, a.inner), V(a.q - r, a.cy), V(a.q - r, a.yEnd)}));
    KXGroup* n3 = groups.Keep(
        rk::Chain(items, L"N3",
                  {V(a.xEnd, -a.p), V(a.cx, -a.p), ArcCcw(a.cx, -a.cy, a.outer), V(a.q, -a.cy),
                   V(a.q, -a.yEnd), Then(), V(a.xEnd, -(a.p - r)), V(a.cx, -(a.p - r)),
                   ArcCcw(a.cx, -a.cy, a.inner), V(a.q - r, -a.cy), V(a.q - r, -a.yEnd)}));
    KXGroup* n4 = groups.Keep(
        rk::Chain(items, L"N4",
                  {V(-a.xEnd, -a.p), V(-a.cx, -a.p), ArcCw(-a.cx, -a.cy, a.outer), V(-a.q, -a.cy),
                   V(-a.q, -a.yEnd), Then(), V(-a.xEnd, -(a.p - r)), V(-a.cx, -(a.p - r)),
                   ArcCw(-a.cx, -a.cy, a.inner), V(-(a.q - r), -a.cy), V(-(a.q - r), -a.yEnd)}));
    const double mouth = a.cx - s1;
    KXGroup* n7 = groups.Keep(rk::Chain(items, L"N7", {V(-mouth, a.p), V(mouth, a.p)}));
    KXGroup* n8 = groups.Keep(rk::Chain(items, L"N8", {V(-mouth, -a.p), V(mouth, -a.p)}));
    // The second line across each y arm's mouth, 40u beyond the first, between the 320u circles,
    // is traced as the one-sided branch traces its own but is not part of the cross's picture.
    const double second = a.cx - s2;
    KXGroup* n77 =
        rk::Chain(items, L"N77", {V(-second, a.p + 40.0 * a.u), V(second, a.p + 40.0 * a.u)});
    KXGroup* n88 =
        rk::Chain(items, L"N88", {V(-second, -(a.p + 40.0 * a.u)), V(second, -(a.p + 40.0 * a.u))});
    KXFreeGroupAll(&n77);
    KXFreeGroupAll(&n88);
    auto endRungAndRail = [&](const wchar_t* name, double side) {
        return groups.Keep(rk::Chain(
            items, name,
            {V(-(a.q - r), side * (a.p + 300.0 * a.u)), V(a.q - r, side * (a.p + 300.0 * a.u)),
             Then(), V(-(a.q - r), side * (a.p + 340.0 * a.u)),
             V(a.q - r, side * (a.p + 340.0 * a.u)), Then(), V(-a.xEnd, side * (a.p - r)),
             V(a.xEnd, side * (a.p - r))}));
    };
    KXGroup* n777 = endRungAndRail(L"N777", 1.0);
    KXGroup* n888 = endRungAndRail(L"N888", -1.0);
    const double reach = a.p - r;
    KXGroup* n9 = groups.Keep(rk::LinePair(items, L"N9", true, -(a.q + 320.0 * a.u),
                                           -(a.q + 280.0 * a.u), reach, -reach));
    KXGroup* n10 = groups.Keep(
        rk::LinePair(items, L"N10", true, a.q + 280.0 * a.u, a.q + 320.0 * a.u, reach, -reach));
    KXGroup* middle = groups.Keep(MiddleRungs(items, groups, a, yArmWidth));
    for (KXGroup* made : {n1, n2, n3, n4, n7, n777, n8, n888, n9, n10, middle}) {
        if (made == nullptr)
            return nullptr;
    }
    return ductform::gen::JoinPresent(groups,
                                      {n1, n2, n3, n4, n7, n777, n8, n888, n9, n10, middle});
}

KXGroup* PlanView(const rk::BranchSizes& s, std::uint32_t type, bool rungs)
{
    ItemPool items;
    GroupPool groups;
    // LJDF7B takes the x arms' width from slot 4, LJDF7C from slot 0; the checks make them equal.
    const Plan a = PlanOf(s, rungs ? s.slot[0] : s.slot[4]);
    KXGroup* visible = nullptr;
    if (rungs) {
        visible = groups.Keep(RungPlanLines(items, groups, a, s.slot[2]));
    } else {
        KXSetDrawStyle(L"R", L"W");
        visible = groups.Keep(RailCorners(items, groups, a));
    }
    if (visible == nullptr)
        return nullptr;
    KXSetMean(visible, kMeanOutline);
    KXSetDrawStyle(L"R", L"M");
    KXGroup* outline = groups.Keep(PlanOutline(items, a, rungs));
    // LJDF7B's type 2 names the y arms' ends the other way round.
    const double second = !rungs && type == 2 ? 1.0 : -1.0;
    return rk::CloseView(
        items, groups, visible, outline,
        {{-a.xEnd, 0.0}, {0.0, second * a.yEnd}, {a.xEnd, 0.0}, {0.0, -second * a.yEnd}});
}

// The list and a copy of it mirrored in the y axis, joined; null when either is missing.
KXGroup* WithMirror(GroupPool& groups, KXGroup* half)
{
    KXGroup* other = MirroredCopy(groups, half, TypeRelation::MirrorY);
    if (half == nullptr || other == nullptr)
        return nullptr;
    return ductform::gen::JoinPresent(groups, {half, other});
}

// Types 3 and 4: an x arm end-on between its rails, the y arms from the side.
KXGroup* AlongTheXArms(const rk::BranchSizes& s, std::uint32_t type, bool rungs)
{
    ItemPool items;
    GroupPool groups;
    const double u = s.u;
    const double p = s.slot[0] / 2.0;
    const double h = s.slot[7] / 2.0;
    const double r = rk::kRailWidth * u;
    const double end = p + 470.0 * u;
    const double lower = -h + rk::kPlateLower * u;
    const double upper = -h + rk::kPlateUpper * u;
    KXSetDrawStyle(L"R", L"W");
    KXGroup* n11 = groups.Keep(
        rk::Chain(items, L"N11", {V(0.0, upper), V(p - r, upper), V(p - r, lower), V(0.0, lower)}));
    KXGroup* n12 =
        groups.Keep(rk::Chain(items, L"N12", {V(end, -h), V(p - r, -h), V(p - r, h), V(end, h)}));
    KXGroup* n13 =
        rungs
            ? groups.Keep(
                  rk::Chain(items, L"N13", {V(p, h), V(p + r, h), V(p + r, -h), V(p, -h), V(p, h)}))
            : groups.Keep(rk::Chain(items, L"N13", {V(p, h), V(p + r, h), V(p + r, -h), V(p, -h)}));
    KXGroup* visible =
        groups.Keep(WithMirror(groups, groups.Keep(rk::JoinUpToNull(groups, {n11, n12, n13}))));
    KXSetDrawStyle(L"R", L"M");
    KXGroup* outline = groups.Keep(
        rk::Chain(items, L"N1",
                  {V(end, -h), V(p - r, -h), V(p - r, lower), V(-(p - r), lower), V(-(p - r), -h),
                   V(-end, -h), V(-end, h), V(-(p - r), h), V(-(p - r), upper), V(p - r, upper),
                   V(p - r, h), V(end, h), V(end, -h)}));
    if (n11 == nullptr || n12 == nullptr || n13 == nullptr || visible == nullptr ||
        outline == nullptr)
        return nullptr;
    KXSetMean(visible, kMeanOutline);
    const double far = type == 3 ? -end : end;
    return rk::CloseView(items, groups, visible, outline,
                         {{0.0, 0.0}, {far, 0.0}, {0.0, 0.0}, {-far, 0.0}});
}

// Types 5 and 6: a y arm end-on between its rails, the x arms from the side; the two codes differ
// only in two group names.
KXGroup* AlongTheYArms(const rk::BranchSizes& s, std::uint32_t type, bool rungs)
{
    ItemPool items;
    GroupPool groups;
    const double u = s.u;
    const double q = s.slot[2] / 2.0;
    const double h = s.slot[1] / 2.0;
    const double r = rk::kRailWidth * u;
    const double end = q + 450.0 * u;
    KXSetDrawStyle(L"R", L"W");
    KXGroup* plate = groups.Keep(
        rk::Chain(items, L"N11",
                  {V(0.0, -h + rk::kPlateLower * u), V(q - r, -h + rk::kPlateLower * u),
                   V(q - r, -h + rk::kPlateUpper * u), V(0.0, -h + rk::kPlateUpper * u)}));
    KXGroup* side = groups.Keep(rk::Chain(items, rungs ? L"N12" : L"N11",
                                          {V(end, h), V(q - r, h), V(q - r, -h), V(end, -h)}));
    KXGroup* face = groups.Keep(rk::Chain(items, L"N13", {V(q, h), V(q, -h)}));
    KXGroup* top = groups.Keep(rk::Chain(items, L"N14", {V(0.0, h), V(q - r, h)}));
    KXGroup* bottom =
        groups.Keep(rk::Chain(items, rungs ? L"N14" : L"N15", {V(0.0, -h), V(q - r, -h)}));
    KXGroup* visible = groups.Keep(WithMirror(
        groups, groups.Keep(rk::JoinUpToNull(groups, {plate, side, face, top, bottom}))));
    KXSetDrawStyle(L"R", L"M");
    KXGroup* outline = groups.Keep(
        rk::Chain(items, L"N1", {V(end, -h), V(-end, -h), V(-end, h), V(end, h), V(end, -h)}));
    if (plate == nullptr || side == nullptr || face == nullptr || top == nullptr ||
        bottom == nullptr || visible == nullptr || outline == nullptr)
        return nullptr;
    KXSetMean(visible, kMeanOutline);
    const double first = type == 5 ? -end : end;
    return rk::CloseView(items, groups, visible, outline,
                         {{first, 0.0}, {0.0, 0.0}, {-first, 0.0}, {0.0, 0.0}});
}

KXGroup* Build(const rk::BranchSizes& s, std::uint32_t type, bool rungs)
{
    if (type <= 2)
        return PlanView(s, type, rungs);
    if (type <= 4)
        return AlongTheXArms(s, type, rungs);
    return AlongTheYArms(s, type, rungs);
}

constexpr rk::BranchVariant kSideRails{"LJDF7B", rk::BranchChecks::CrossRails, false, &Build};
constexpr rk::BranchVariant kRungs{"LJDF7C", rk::BranchChecks::CrossSizes, true, &Build};

}  // namespace cross
}  // namespace

std::int32_t LJDF7B(std::uint32_t type, const double* record, KXGroup** result) noexcept
{
    return ductform::gen::rack::GenerateBranch(cross::kSideRails, type, record, result);
}

std::int32_t LJDF7C(std::uint32_t type, const double* record, KXGroup** result) noexcept
{
    return ductform::gen::rack::GenerateBranch(cross::kRungs, type, record, result);
}
