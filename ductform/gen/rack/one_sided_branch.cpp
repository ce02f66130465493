// LJDF60 and LJDF6A: the one-sided branch of a cable rack, a straight run along x with a branch of
// its own width leaving it towards -y, both inner corners rounded by concentric fillets (300u on
// the outer rail line, 320u on the inner) and the run's rail opened where the branch joins. LJDF60
// draws the rails; LJDF6A adds the rungs, the run's inner rail line carried across the branch's
// mouth and two lines across the mouth. Types 1 and 2 are the plan and its mirror image, 3 and 4
// look along the run (the branch to the left or the right), 5 and 6 along the branch (from its
// side, or from behind the run with the branch dashed).
#include "ductform/gen/generators.h"
#include "ductform/gen/rack/branch_kit.h"
#include "ductform/gen/rack/rack_kit.h"
#include "ductform/gen/rack/rack_trace.h"
#include "ductform/model/groups.h"

#include <cmath>
#include <vector>

namespace {
namespace one_sided_branch {

using ductform::kMeanHiding;
using ductform::kMeanOutline;
using ductform::gen::GroupPool;
using ductform::gen::ItemPool;
using ductform::gen::TypeRelation;
namespace rk = ductform::gen::rack;
using rk::ArcCcw;
using rk::ArcCw;
using rk::Then;
using rk::V;

// The plan's measures: b and e the distances from the run's and the branch's centre lines to
// their rails' inner faces, the run's ends at ±runEnd (450u beyond the branch's outer faces), the
// branch's end at y = -branchEnd (470u beyond the run's outer face), the fillet centres at
// (±cx, -cy).
struct Plan {
    double u, b, e, rail, runEnd, branchEnd, cx, cy, outer, inner;
};
Plan PlanOf(const rk::BranchSizes& s)
{
    const double u = s.u;
    const double b = (s.slot[0] - 40.0 * u) / 2.0;
    const double e = (s.slot[2] - 40.0 * u) / 2.0;
    return {u,
            b,
            e,
            rk::kRailWidth * u,
            470.0 * u + e,
            490.0 * u + b,
            320.0 * u + e,
            320.0 * u + b,
            rk::kFilletOuter * u,
            rk::kFilletInner * u};
}

// LJDF6A's middle rungs between the run's inner rail lines, the clear width the branch's.
KXGroup* MiddleRungs(ItemPool& items, GroupPool& groups, const Plan& a)
{
    return rk::MiddleRungs(items, groups, a.u, 2.0 * a.e, a.b, 170.0 * a.u + a.e,
                           {L"N911", L"N9110", L"N921", L"N9210"});
}

// LJDF60's rails: both run rails' lines (the far one whole), the near one opened at the branch
// and turned down each side of it round the fillets.
KXGroup* RailLines(ItemPool& items, GroupPool& groups, const Plan& a)
{
    const double r = a.rail;
    KXGroup* n1 = groups.Keep(rk::Chain(items, L"N1", {V(-a.runEnd, a.b), V(a.runEnd, a.b)}));
    KXGroup* n1000 =
        groups.Keep(rk::Chain(items, L"N1000", {V(-a.runEnd, a.b + r), V(a.runEnd, a.b + r)}));
    KXGroup* n2 = groups.Keep(rk::Chain(
        items, L"N2",
        {V(-a.runEnd, -a.b), V(-a.cx, -a.b), ArcCw(-a.cx, -a.cy, a.inner), V(-a.e, -a.cy),
         V(-a.e, -a.branchEnd), Then(), V(-a.runEnd, -(a.b + r)), V(-a.cx, -(a.b + r)),
         ArcCw(-a.cx, -a.cy, a.outer), V(-(a.e + r), -a.cy), V(-(a.e + r), -a.branchEnd)}));
    KXGroup* n3 = groups.Keep(
        rk::Chain(items, L"N3",
                  {V(a.runEnd, -a.b), V(a.cx, -a.b), ArcCcw(a.cx, -a.cy, a.inner), V(a.e, -a.cy),
                   V(a.e, -a.branchEnd), Then(), V(a.runEnd, -(a.b + r)), V(a.cx, -(a.b + r)),
                   ArcCcw(a.cx, -a.cy, a.outer), V(a.e + r, -a.cy), V(a.e + r, -a.branchEnd)}));
    if (n1 == nullptr || n1000 == nullptr || n2 == nullptr || n3 == nullptr)
        return nullptr;
    return ductform::gen::JoinPresent(groups, {n1, n1000, n2, n3});
}

// LJDF6A's plan groups in order: rails, mouth lines, the branch's and the run ends' rungs, the
// middle rungs.
KXGroup* RungPlanLines(ItemPool& items, GroupPool& groups, const Plan& a)
{
    const double u = a.u;
    const double r = a.rail;
    const double s1 = std::sqrt(320.0 * 320.0 - 300.0 * 300.0) * u;
    const double s2 = std::sqrt(320.0 * 320.0 - 260.0 * 260.0) * u;
    KXGroup* n1 =
        groups.Keep(rk::Chain(items, L"N1", {V(-a.runEnd, a.b + r), V(a.runEnd, a.b + r)}));
    KXGroup* n1000 =
        groups.Keep(rk::LinePair(items, L"N1000", false, a.b, -a.b, -a.runEnd, a.runEnd));
    KXGroup* n2 = groups.Keep(
        rk::Chain(items, L"N2",
                  {V(-a.runEnd, -(a.b + r)), V(-a.cx, -(a.b + r)), ArcCw(-a.cx, -a.cy, a.outer),
                   V(-(a.e + r), -a.cy), V(-(a.e + r), -a.branchEnd), Then(), V(-a.cx, -a.b),
                   ArcCw(-a.cx, -a.cy, a.inner), V(-a.e, -a.cy), V(-a.e, -a.branchEnd)}));
    KXGroup* n3 = groups.Keep(
        rk::Chain(items, L"N3",
                  {V(a.runEnd, -(a.b + r)), V(a.cx, -(a.b + r)), ArcCcw(a.cx, -a.cy, a.outer),
                   V(a.e + r, -a.cy), V(a.e + r, -a.branchEnd), Then(), V(a.cx, -a.b),
                   ArcCcw(a.cx, -a.cy, a.inner), V(a.e, -a.cy), V(a.e, -a.branchEnd)}));
    // The mouth lines end on the 320u circles, each at its own reach.
    KXGroup* n5 = groups.Keep(
        rk::Chain(items, L"N5",
                  {V(-(a.cx - s1), -(a.b + r)), V(a.cx - s1, -(a.b + r)), Then(),
                   V(-(a.cx - s2), -(a.b + 60.0 * u)), V(a.cx - s2, -(a.b + 60.0 * u))}));
    KXGroup* n6 =
        groups.Keep(rk::LinePair(items, L"N6", false, -a.cy, -(a.b + 360.0 * u), -a.e, a.e));
    KXGroup* n7 = groups.Keep(
        rk::LinePair(items, L"N7", true, -(340.0 * u + a.e), -(300.0 * u + a.e), a.b, -a.b));
    KXGroup* n8 =
        groups.Keep(rk::LinePair(items, L"N8", true, 300.0 * u + a.e, 340.0 * u + a.e, a.b, -a.b));
    KXGroup* middle = groups.Keep(MiddleRungs(items, groups, a));
    for (KXGroup* made : {n1, n1000, n2, n3, n5, n6, n7, n8, middle}) {
        if (made == nullptr)
            return nullptr;
    }
    return ductform::gen::JoinPresent(groups, {n1, n1000, n2, n3, n5, n6, n7, n8, middle});
}

KXGroup* PlanView(const rk::BranchSizes& s, std::uint32_t type, bool rungs)
{
    ItemPool items;
    GroupPool groups;
    const Plan a = PlanOf(s);
    const double r = a.rail;
    KXSetDrawStyle(L"R", L"W");
    KXGroup* visible =
        groups.Keep(rungs ? RungPlanLines(items, groups, a) : RailLines(items, groups, a));
    KXSetDrawStyle(L"R", L"M");
    KXGroup* outline = groups.Keep(rk::Chain(
        items, L"N1",
        {V(-a.runEnd, a.b + r), V(a.runEnd, a.b + r), V(a.runEnd, -(a.b + r)), V(a.cx, -(a.b + r)),
         ArcCcw(a.cx, -a.cy, a.outer), V(a.e + r, -a.cy), V(a.e + r, -a.branchEnd),
         V(-(a.e + r), -a.branchEnd), V(-(a.e + r), -a.cy), ArcCcw(-a.cx, -a.cy, a.outer),
         V(-a.cx, -(a.b + r)), V(-a.runEnd, -(a.b + r)), V(-a.runEnd, a.b + r)}));
    if (visible == nullptr)
        return nullptr;
    KXSetMean(visible, kMeanOutline);
    const double side = type == 2 ? -1.0 : 1.0;
    return rk::CloseView(items, groups, visible, outline,
                         {{-a.runEnd, 0.0}, {0.0, -side * a.branchEnd}, {a.runEnd, 0.0}},
                         type == 2 ? std::optional(TypeRelation::MirrorX) : std::nullopt);
}

// Types 3 and 4: the run end-on, the branch from the side to the left (type 4 mirrored).
KXGroup* AlongTheRun(const rk::BranchSizes& s, std::uint32_t type)
{
    ItemPool items;
    GroupPool groups;
    const double u = s.u;
    const double b = (s.slot[0] - 40.0 * u) / 2.0;
    const double h = s.slot[3] / 2.0;
    const double r = rk::kRailWidth * u;
    const double end = 490.0 * u + b;
    KXSetDrawStyle(L"R", L"W");
    KXGroup* n1a =
        groups.Keep(rk::Chain(items, L"N1a", {V(-end, h), V(-b, h), V(-b, -h), V(-end, -h)}));
    KXGroup* n1b = groups.Keep(rk::LinePair(items, L"N1b", true, -(b + r), -(b + 2.0 * r), h, -h));
    KXGroup* n2 = groups.Keep(rk::LinePair(items, L"N2", false, -h + rk::kPlateLower * u,
                                           -h + rk::kPlateUpper * u, -b, b));
    KXGroup* n3 = groups.Keep(
        rk::Chain(items, L"N3", {V(b + r, h), V(b, h), V(b, -h), V(b + r, -h), V(b + r, h)}));
    KXGroup* visible = rk::JoinStamped(groups, {n1a, n1b, n2, n3}, kMeanOutline);
    KXSetDrawStyle(L"R", L"M");
    KXGroup* outline = groups.Keep(
        rk::Chain(items, L"N1", {V(-end, h), V(b + r, h), V(b + r, -h), V(-end, -h), V(-end, h)}));
    const double side = type == 4 ? -1.0 : 1.0;
    return rk::CloseView(items, groups, visible, outline,
                         {{0.0, 0.0}, {-side * end, 0.0}, {0.0, 0.0}},
                         type == 4 ? std::optional(TypeRelation::MirrorY) : std::nullopt);
}

// Types 5 and 6: the branch end-on, the run from the side; type 6 from behind the run.
KXGroup* AlongTheBranch(const rk::BranchSizes& s, std::uint32_t type)
{
    ItemPool items;
    GroupPool groups;
    const double u = s.u;
    const double e = (s.slot[2] - 40.0 * u) / 2.0;
    const double h = s.slot[1] / 2.0;
    const double r = rk::kRailWidth * u;
    const double end = 470.0 * u + e;
    const double lower = -h + rk::kPlateLower * u;
    const double upper = -h + rk::kPlateUpper * u;
    KXSetDrawStyle(L"R", L"W");
    KXGroup* visible = nullptr;
    if (type == 5) {
        KXGroup* n1 = groups.Keep(rk::Chain(items, L"N1",
                                            {V(-end, h), V(end, h), Then(), V(-e, h), V(-e, -h),
                                             Then(), V(-(e + r), h), V(-(e + r), -h)}));
        KXGroup* n2 = groups.Keep(rk::Chain(items, L"N2",
                                            {V(-end, -h), V(end, -h), Then(), V(e, h), V(e, -h),
                                             Then(), V(e + r, h), V(e + r, -h)}));
        KXGroup* n3 = groups.Keep(rk::LinePair(items, L"N3", false, lower, upper, -e, e));
        visible = rk::JoinStamped(groups, {n1, n2, n3}, kMeanOutline);
    } else {
        KXGroup* n1 = groups.Keep(rk::LinePair(items, L"N1", false, h, -h, -end, end));
        KXSetDrawStyle(L"D", L"N");
        KXGroup* n2 = groups.Keep(rk::LinePair(items, L"N2", true, -e, -(e + r), h, -h));
        KXGroup* n3 = groups.Keep(rk::LinePair(items, L"N3", true, e, e + r, h, -h));
        KXGroup* n4 = groups.Keep(rk::LinePair(items, L"N4", false, lower, upper, -e, e));
        visible = rk::JoinStamped(groups, {n1, n2, n3, n4}, kMeanOutline);
    }
    KXSetDrawStyle(L"R", L"M");
    KXGroup* outline = groups.Keep(
        rk::Chain(items, L"N10", {V(-end, h), V(end, h), V(end, -h), V(-end, -h), V(-end, h)}));
    const double first = type == 5 ? -end : end;
    return rk::CloseView(items, groups, visible, outline,
                         {{first, 0.0}, {0.0, 0.0}, {-first, 0.0}});
}

KXGroup* Build(const rk::BranchSizes& s, std::uint32_t type, bool rungs)
{
    if (type <= 2)
        return PlanView(s, type, rungs);
    if (type <= 4)
        return AlongTheRun(s, type);
    return AlongTheBranch(s, type);
}

constexpr rk::BranchVariant kSideRails{"LJDF60", rk::BranchChecks::ClearWidths, false, &Build};
constexpr rk::BranchVariant kRungs{"LJDF6A", rk::BranchChecks::ClearWidths, true, &Build};

}  // namespace one_sided_branch
}  // namespace

std::int32_t LJDF60(std::uint32_t type, const double* record, KXGroup** result) noexcept
{
    return ductform::gen::rack::GenerateBranch(one_sided_branch::kSideRails, type, record, result);
}

std::int32_t LJDF6A(std::uint32_t type, const double* record, KXGroup** result) noexcept
{
    return ductform::gen::rack::GenerateBranch(one_sided_branch::kRungs, type, record, result);
}
