// LJDF50 and LJDF5A: the two-sided branch of a cable rack, a straight run along y with a branch of
// the same width leaving it towards -x, both inner corners rounded by concentric fillets (300u on
// the outer rail line, 320u on the inner). LJDF50 draws the rails; LJDF5A adds the rungs of the
// run and the branch and the rail lines across the branch's mouth. Types 1 and 2 are the plan and
// its mirror image, 3 and 4 a view across the run (the branch away from or towards the viewer),
// 5 and 6 a view along the run and its mirror image.
#include "ductform/gen/generators.h"
#include "ductform/gen/rack/branch_kit.h"
#include "ductform/gen/rack/rack_kit.h"
#include "ductform/gen/rack/rack_trace.h"
#include "ductform/model/groups.h"

#include <cmath>
#include <vector>

namespace {
namespace two_sided_branch {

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

// The plan's measures: a and d the half widths of branch and run, the run's ends at ±runEnd, the
// branch's end at x = -branchEnd, the fillet centres at (cx, ±cy).
struct Plan {
    double u, a, d, rail, runEnd, branchEnd, cx, cy;
};
Plan PlanOf(const rk::BranchSizes& s)
{
    const double u = s.u;
    const double a = s.slot[0] / 2.0;
    const double d = s.slot[2] / 2.0;
    return {u,
            a,
            d,
            rk::kRailWidth * u,
            450.0 * u + a,
            450.0 * u + d,
            -d - rk::kFilletOuter * u,
            a + rk::kFilletOuter * u};
}

// The rungs of the run on one side (+1 above the branch, -1 below), each two lines between the
// inner rail lines, joined in order from the centre out: rung 0 at 150u, then every 300u while the
// branch's half width passes the one before by more than nothing.
KXGroup* RunRungs(ItemPool& items, GroupPool& groups, const Plan& p, double side)
{
    std::vector<KXGroup*> rungs;
    const double half = rk::kRungHalfWidth * p.u;
    for (int k = 0; k < rk::kMaxRungs; ++k) {
        if (k >= 1 && !(p.a + 450.0 * p.u - rk::kRungPitch * p.u * (k - 1) > 450.0 * p.u))
            break;
        const double y = side * (rk::kFirstRung * p.u + rk::kRungPitch * p.u * k);
        const wchar_t* name =
            side > 0 ? (k == 0 ? L"N911" : L"N9110") : (k == 0 ? L"N921" : L"N9210");
        KXGroup* rung = groups.Keep(
            rk::LinePair(items, name, false, y + half, y - half, -p.d + p.rail, p.d - p.rail));
        if (rung == nullptr)
            return nullptr;
        rungs.push_back(rung);
    }
    KXGroup* joined = ductform::gen::JoinOwned(rungs);
    groups.Release(rungs);
    return groups.Keep(joined);
}

// The closed band of the upper rail round its fillet, mirrored for the lower one.
KXGroup* RailBand(ItemPool& items, const wchar_t* name, const Plan& p, bool lower)
{
    KXGroup* band =
        rk::Chain(items, name,
                  {V(-p.d, p.runEnd), V(-p.d, p.cy), ArcCw(p.cx, p.cy, rk::kFilletOuter * p.u),
                   V(p.cx, p.a), V(-p.branchEnd, p.a), V(-p.branchEnd, p.a - p.rail),
                   V(p.cx, p.a - p.rail), ArcCcw(p.cx, p.cy, rk::kFilletInner * p.u),
                   V(-p.d + p.rail, p.cy), V(-p.d + p.rail, p.runEnd), V(-p.d, p.runEnd)});
    if (lower)
        FinishGroup(TypeRelation::MirrorX, band);
    return band;
}

// The rung representation's lines after the rails: the lines across the branch's mouth, the
// branch's rung and the run's rungs, which the rail bands clip.
KXGroup* RungLines(ItemPool& items, GroupPool& groups, const Plan& p)
{
    const double s1 = std::sqrt(320.0 * 320.0 - 300.0 * 300.0) * p.u;
    const double s2 = std::sqrt(320.0 * 320.0 - 260.0 * 260.0) * p.u;
    const double s3 = std::sqrt(320.0 * 320.0 - 20.0 * 20.0) * p.u;
    KXGroup* n50 =
        groups.Keep(rk::Chain(items, L"N50", {V(-p.d + p.rail, p.cy), V(-p.d + p.rail, -p.cy)}));
    KXGroup* n5 = groups.Keep(
        rk::Chain(items, L"N5",
                  {V(-p.d, p.cy - s1), V(-p.d, -(p.cy - s1)), Then(),
                   V(-p.d - 40.0 * p.u, p.cy - s2), V(-p.d - 40.0 * p.u, -(p.cy - s2))}));
    KXGroup* n6 = groups.Keep(
        rk::Chain(items, L"N6",
                  {V(-p.d - 280.0 * p.u, p.cy - s3), V(-p.d - 280.0 * p.u, -(p.cy - s3)), Then(),
                   V(-p.d - 320.0 * p.u, p.a - p.rail), V(-p.d - 320.0 * p.u, -p.a + p.rail)}));
    KXGroup* upper = RunRungs(items, groups, p, 1.0);
    KXGroup* lower = RunRungs(items, groups, p, -1.0);
    KXGroup* n93 = groups.Keep(RailBand(items, L"N93", p, false));
    KXGroup* n94 = groups.Keep(RailBand(items, L"N94", p, true));
    if (n50 == nullptr || n5 == nullptr || n6 == nullptr || upper == nullptr || lower == nullptr ||
        n93 == nullptr || n94 == nullptr)
        return nullptr;
    KXGroup* upperCut = groups.Keep(rk::KeepOutside(n93, upper));
    KXGroup* lowerCut = groups.Keep(rk::KeepOutside(n94, lower));
    return ductform::gen::JoinPresent(groups, {n50, n5, n6, upperCut, lowerCut});
}

KXGroup* PlanView(const rk::BranchSizes& s, std::uint32_t type, bool rungs)
{
    ItemPool items;
    GroupPool groups;
    const Plan p = PlanOf(s);
    const double outer = rk::kFilletOuter * p.u;
    const double inner = rk::kFilletInner * p.u;
    KXSetDrawStyle(L"R", L"W");
    KXGroup* n1 = groups.Keep(rk::Chain(items, L"N1",
                                        {V(p.d, p.runEnd), V(p.d, -p.runEnd), Then(),
                                         V(p.d - p.rail, p.runEnd), V(p.d - p.rail, -p.runEnd)}));
    KXGroup* n2 = groups.Keep(rk::Chain(
        items, L"N2",
        {V(-p.d, p.runEnd), V(-p.d, p.cy), ArcCw(p.cx, p.cy, outer), V(p.cx, p.a),
         V(-p.branchEnd, p.a), Then(), V(-p.d + p.rail, p.runEnd), V(-p.d + p.rail, p.cy),
         ArcCw(p.cx, p.cy, inner), V(p.cx, p.a - p.rail), V(-p.branchEnd, p.a - p.rail)}));
    KXGroup* n3 = groups.Keep(rk::Chain(
        items, L"N3",
        {V(-p.d, -p.runEnd), V(-p.d, -p.cy), ArcCcw(p.cx, -p.cy, outer), V(p.cx, -p.a),
         V(-p.branchEnd, -p.a), Then(), V(-p.d + p.rail, -p.runEnd), V(-p.d + p.rail, -p.cy),
         ArcCcw(p.cx, -p.cy, inner), V(p.cx, -(p.a - p.rail)), V(-p.branchEnd, -(p.a - p.rail))}));
    KXGroup* extra = rungs ? groups.Keep(RungLines(items, groups, p)) : nullptr;
    if (n1 == nullptr || n2 == nullptr || n3 == nullptr || (rungs && extra == nullptr))
        return nullptr;
    KXGroup* visible = ductform::gen::JoinMade(groups, {n1, n2, n3, extra}, kMeanOutline);
    KXSetDrawStyle(L"R", L"M");
    KXGroup* outline = groups.Keep(
        rk::Chain(items, L"N1",
                  {V(p.d, p.runEnd), V(p.d, -p.runEnd), V(-p.d, -p.runEnd), V(-p.d, -p.cy),
                   ArcCcw(p.cx, -p.cy, outer), V(p.cx, -p.a), V(-p.branchEnd, -p.a),
                   V(-p.branchEnd, p.a), V(p.cx, p.a), ArcCcw(p.cx, p.cy, outer), V(-p.d, p.cy),
                   V(-p.d, p.runEnd), V(p.d, p.runEnd)}));
    const double side = type == 2 ? -1.0 : 1.0;
    return rk::CloseView(items, groups, visible, outline,
                         {{-p.branchEnd, 0.0}, {0.0, -side * p.runEnd}, {0.0, side * p.runEnd}},
                         type == 2 ? std::optional(TypeRelation::MirrorX) : std::nullopt);
}

// Types 3 and 4: the run from the side, the branch's opening between x = -a and a behind it
// (type 3, dashed) or in front of it (type 4).
KXGroup* AcrossTheRun(const rk::BranchSizes& s, std::uint32_t type)
{
    ItemPool items;
    GroupPool groups;
    const double u = s.u;
    const double a = s.slot[0] / 2.0;
    const double h = s.slot[3] / 2.0;
    const double end = 450.0 * u + a;
    const double rail = rk::kRailWidth * u;
    const double plate1 = -h + rk::kPlateLower * u;
    const double plate2 = -h + rk::kPlateUpper * u;
    KXGroup* visible = nullptr;
    if (type == 3) {
        KXSetDrawStyle(L"R", L"W");
        KXGroup* n1 = groups.Keep(rk::LinePair(items, L"N1", false, h, -h, -end, end));
        KXSetDrawStyle(L"D", L"N");
        KXGroup* n2 = groups.Keep(rk::LinePair(items, L"N2", true, -a, -a + rail, h, -h));
        KXGroup* n3 = groups.Keep(rk::LinePair(items, L"N3", true, a, a - rail, h, -h));
        KXGroup* n4 =
            groups.Keep(rk::LinePair(items, L"N4", false, plate1, plate2, -a + rail, a - rail));
        visible = rk::JoinStamped(groups, {n1, n2, n3, n4}, kMeanOutline);
    } else {
        KXSetDrawStyle(L"R", L"W");
        KXGroup* n1 = groups.Keep(rk::Chain(items, L"N1",
                                            {V(-end, h), V(-a + rail, h), V(-a + rail, -h),
                                             V(-end, -h), Then(), V(-a, h), V(-a, -h)}));
        KXGroup* n2 = groups.Keep(rk::Chain(
            items, L"N2",
            {V(end, h), V(a - rail, h), V(a - rail, -h), V(end, -h), Then(), V(a, h), V(a, -h)}));
        KXGroup* n3 =
            groups.Keep(rk::LinePair(items, L"N3", false, plate1, plate2, -a + rail, a - rail));
        visible = rk::JoinStamped(groups, {n1, n2, n3}, kMeanOutline);
    }
    KXSetDrawStyle(L"R", L"M");
    KXGroup* outline = groups.Keep(rk::Rectangle(items, L"N10", -end, -h, end, h));
    const double far = type == 3 ? end : -end;
    return rk::CloseView(items, groups, visible, outline, {{0.0, 0.0}, {-far, 0.0}, {far, 0.0}});
}

// Types 5 and 6: along the run, the branch from the side towards -x (type 6 mirrored).
KXGroup* AlongTheRun(const rk::BranchSizes& s, std::uint32_t type)
{
    ItemPool items;
    GroupPool groups;
    const double u = s.u;
    const double d = s.slot[2] / 2.0;
    const double h = s.slot[1] / 2.0;
    const double end = 450.0 * u + d;
    const double rail = rk::kRailWidth * u;
    KXSetDrawStyle(L"R", L"W");
    KXGroup* n1a = groups.Keep(
        rk::Chain(items, L"N1a", {V(-end, h), V(-d + rail, h), V(-d + rail, -h), V(-end, -h)}));
    KXGroup* n1b = groups.Keep(rk::Chain(items, L"N1b", {V(-d, h), V(-d, -h)}));
    KXGroup* n2 = groups.Keep(rk::LinePair(items, L"N2", false, -h + rk::kPlateLower * u,
                                           -h + rk::kPlateUpper * u, -d + rail, d - rail));
    KXGroup* n3 = groups.Keep(rk::Chain(
        items, L"N3", {V(d - rail, h), V(d, h), V(d, -h), V(d - rail, -h), V(d - rail, h)}));
    KXGroup* visible = rk::JoinStamped(groups, {n1a, n1b, n2, n3}, kMeanOutline);
    KXSetDrawStyle(L"R", L"M");
    KXGroup* outline = groups.Keep(rk::Rectangle(items, L"N1", -end, -h, d, h));
    const double side = type == 6 ? -1.0 : 1.0;
    return rk::CloseView(items, groups, visible, outline,
                         {{-side * end, 0.0}, {0.0, 0.0}, {0.0, 0.0}},
                         type == 6 ? std::optional(TypeRelation::MirrorY) : std::nullopt);
}

KXGroup* Build(const rk::BranchSizes& s, std::uint32_t type, bool rungs)
{
    if (type <= 2)
        return PlanView(s, type, rungs);
    if (type <= 4)
        return AcrossTheRun(s, type);
    return AlongTheRun(s, type);
}

constexpr rk::BranchVariant kSideRails{"LJDF50", rk::BranchChecks::EqualArms, false, &Build};
constexpr rk::BranchVariant kRungs{"LJDF5A", rk::BranchChecks::EqualArms, true, &Build};

}  // namespace two_sided_branch
}  // namespace

std::int32_t LJDF50(std::uint32_t type, const double* record, KXGroup** result) noexcept
{
    return ductform::gen::rack::GenerateBranch(two_sided_branch::kSideRails, type, record, result);
}

std::int32_t LJDF5A(std::uint32_t type, const double* record, KXGroup** result) noexcept
{
    return ductform::gen::rack::GenerateBranch(two_sided_branch::kRungs, type, record, result);
}
