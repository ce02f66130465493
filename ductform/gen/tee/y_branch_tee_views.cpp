// The end and side views of LJD150 (types 3 to 6), assembled by the three-part view: the inlet,
// branch 2 as the branch part and branch 3 as the run part. Seen along the inlet (types 3 and 4)
// each branch is an arm section beside the inlet's end lines, the bend-arc builders for a square
// branch and the face-on ones for a slanted one; seen from the side (types 5 and 6) each branch
// is a port end-on with the inlet sweeping into it, the one behind clipped by the one in front.
#include "ductform/gen/tee/detail/part_builders.h"
#include "ductform/gen/tee/detail/tee_kit.h"
#include "ductform/gen/tee/detail/three_part_view.h"
#include "ductform/gen/tee/detail/y_branch_tee.h"
#include "ductform/model/groups.h"

#include <cmath>
#include <numbers>

namespace ductform::gen::tee {
namespace y_branch_views {

constexpr double kRad = std::numbers::pi / 180.0;

// A branch's values in the views.
struct Branch {
    double W, H, Z, A, L, F, q, s;
};

Branch Branch2(const YBranchSizes& z)
{
    return {z.W2, z.H2, z.Z2, z.A2, z.L2, z.F2, z.q2, z.s2};
}
Branch Branch3(const YBranchSizes& z)
{
    return {z.W3, z.H3, z.Z3, z.A3, z.L3, z.F3, z.q3, z.s3};
}

// Seen along the inlet: the branch's width across the view (0 for a square branch) and its
// reach past the inlet's side beyond that width.
double Across(const Branch& b)
{
    return b.A == 90.0 ? 0.0 : b.W * std::cos(b.A * kRad);
}
double Reach(const Branch& b)
{
    if (b.A == 90.0)
        return b.q + b.L;
    return b.L * std::sin(b.A * kRad) + b.q * (1.0 - std::cos(b.A * kRad)) - Across(b);
}
// Where the branch's section is moved to, before any mirror.
std::array<double, 2> EndViewMove(const YBranchSizes& z, const Branch& b)
{
    return {-(Reach(b) + z.W1 / 2.0 + Across(b) / 2.0), b.Z};
}

BuilderArgs SquareArgs(const YBranchSizes& z, const Branch& b)
{
    return {b.H, z.H1, b.Z, b.q + b.L, b.s, b.F};
}
BuilderArgs SlantedArgs(const YBranchSizes& z, const Branch& b)
{
    return {b.H, z.H1, b.Z, b.F, Across(b), Reach(b), b.s, b.F * std::cos(b.A * kRad)};
}

// Seen from the side: the leading branch's junction, and each branch's reach from it.
double LeadJunction(const YBranchSizes& z)
{
    return z.Branch3Leads() ? z.j3 : z.j2;
}
double Reach2(const YBranchSizes& z)
{
    const double base = z.q2 * std::sin(z.A2 * kRad) + z.L2 * std::cos(z.A2 * kRad);
    return z.Branch3Leads() ? base + (z.j3 - z.S3 - z.j2) : base;
}
double Reach3(const YBranchSizes& z)
{
    const double base = z.q3 * std::sin(z.A3 * kRad) + z.L3 * std::cos(z.A3 * kRad);
    return z.Branch3Leads() ? base : base + (z.j2 + z.S3 - z.j3);
}
// Every part of the side views moves by S3 along the inlet when branch 3 leads.
double SideShift(const YBranchSizes& z)
{
    return z.Branch3Leads() ? z.S3 : 0.0;
}
double SideWidth(const Branch& b)
{
    return b.W * std::sin(b.A * kRad);
}
BuilderArgs SideArgs(const YBranchSizes& z, const Branch& b, double reach)
{
    return {z.H1, b.H, b.Z, b.F, reach + z.L1 - z.F1, SideWidth(b), b.F * std::sin(b.A * kRad)};
}
double SideX(const YBranchSizes& z, const Branch& b, double reach)
{
    return reach - LeadJunction(z) + SideWidth(b) / 2.0;
}

BuilderArgs InletArgs(const YBranchSizes& z)
{
    return {z.W1, z.H1, z.F1};
}
BuilderArgs Square2(const YBranchSizes& z)
{
    return SquareArgs(z, Branch2(z));
}
BuilderArgs Square3(const YBranchSizes& z)
{
    return SquareArgs(z, Branch3(z));
}
BuilderArgs Slanted2(const YBranchSizes& z)
{
    return SlantedArgs(z, Branch2(z));
}
BuilderArgs Slanted3(const YBranchSizes& z)
{
    return SlantedArgs(z, Branch3(z));
}
std::array<double, 2> EndMove2(const YBranchSizes& z)
{
    return EndViewMove(z, Branch2(z));
}
std::array<double, 2> EndMove3(const YBranchSizes& z)
{
    return EndViewMove(z, Branch3(z));
}
BuilderArgs StubArgs(const YBranchSizes& z)
{
    return {z.H1, z.F1};
}
std::array<double, 2> StubMove(const YBranchSizes& z)
{
    return {-LeadJunction(z) - z.L1 + SideShift(z), 0.0};
}
BuilderArgs Side2(const YBranchSizes& z)
{
    return SideArgs(z, Branch2(z), Reach2(z));
}
BuilderArgs Side3(const YBranchSizes& z)
{
    return SideArgs(z, Branch3(z), Reach3(z));
}
std::array<double, 2> SideMove2(const YBranchSizes& z)
{
    return {SideX(z, Branch2(z), Reach2(z)) + SideShift(z), z.Z2};
}
std::array<double, 2> SideMove3(const YBranchSizes& z)
{
    return {SideX(z, Branch3(z), Reach3(z)) + SideShift(z), z.Z3};
}

using Choice = BuilderChoice<YBranchSizes>;
constexpr Choice kYBranchChoices[] = {
    {3, AngleCase::Any, ViewPart::Inlet, &BuildEndLines, &InletArgs, nullptr, false},
    {3, AngleCase::Square, ViewPart::Branch, &BuildSquareArmSection, &Square2, &EndMove2, false},
    {3, AngleCase::Slanted, ViewPart::Branch, &BuildArmSectionClipped, &Slanted2, &EndMove2, false},
    {3, AngleCase::Square, ViewPart::Run, &BuildSquareArmSection, &Square3, &EndMove3, true},
    {3, AngleCase::Slanted, ViewPart::Run, &BuildArmSectionClipped, &Slanted3, &EndMove3, true},
    {4, AngleCase::Any, ViewPart::Inlet, &BuildEndLines, &InletArgs, nullptr, false},
    {4, AngleCase::Square, ViewPart::Branch, &BuildSquareArmSection2, &Square2, &EndMove2, true},
    {4, AngleCase::Slanted, ViewPart::Branch, &BuildArmSectionClipped2, &Slanted2, &EndMove2, true},
    {4, AngleCase::Square, ViewPart::Run, &BuildSquareArmSection2, &Square3, &EndMove3, false},
    {4, AngleCase::Slanted, ViewPart::Run, &BuildArmSectionClipped2, &Slanted3, &EndMove3, false},
    {5, AngleCase::Any, ViewPart::Inlet, &BuildFlangeStub, &StubArgs, &StubMove, false},
    {5, AngleCase::Any, ViewPart::Branch, &BuildOutletSection, &Side2, &SideMove2, false},
    {5, AngleCase::Any, ViewPart::Run, &BuildOutletSectionClipped, &Side3, &SideMove3, false},
    {6, AngleCase::Any, ViewPart::Inlet, &BuildFlangeStub, &StubArgs, &StubMove, true},
    {6, AngleCase::Any, ViewPart::Branch, &BuildOutletSectionClipped, &Side2, &SideMove2, true},
    {6, AngleCase::Any, ViewPart::Run, &BuildOutletSection, &Side3, &SideMove3, true},
};

constexpr std::uint8_t kInletBit = Bit(ViewPart::Inlet);
constexpr std::uint8_t kBranch2Bit = Bit(ViewPart::Branch);
constexpr std::uint8_t kBranch3Bit = Bit(ViewPart::Run);

// Type 3 looks at the branches' ends, both in front of the inlet; type 4 at the inlet's end, in
// front of both branches; type 5 has branch 2 in front of branch 3, type 6 branch 3 in front.
constexpr ClipOrder kYBranchClipOrders[] = {
    {3, {{{ViewPart::Inlet, kBranch2Bit | kBranch3Bit}, {ViewPart::Branch, 0}, {ViewPart::Run, 0}}}},
    {4, {{{ViewPart::Branch, kInletBit}, {ViewPart::Run, kInletBit}, {ViewPart::Inlet, 0}}}},
    {5, {{{ViewPart::Inlet, 0}, {ViewPart::Run, kBranch2Bit}, {ViewPart::Branch, 0}}}},
    {6, {{{ViewPart::Inlet, 0}, {ViewPart::Branch, kBranch3Bit}, {ViewPart::Run, 0}}}},
};

// The end views' mask; type 4's first cut shrinks the inlet's outline instead where branch 2 does
// not stand above the inlet's lower half-difference of heights.
MaskRule EndMask(std::uint32_t type, const YBranchSizes& z)
{
    double first = 0.02;
    if (type == 4 && !(z.Z2 >= 0.0 && z.Z2 >= std::fabs(z.H1 - z.H2) / 2.0))
        first = -0.02;
    return MaskRule{3,
                    4,
                    {{{ViewPart::Inlet, ViewPart::Branch, first, ViewPart::Run, 0.02},
                      {ViewPart::Branch, ViewPart::Inlet, -0.02, ViewPart::Run, 0.02},
                      {ViewPart::Run, ViewPart::Inlet, -0.02, ViewPart::Branch, 0.02}}},
                    false};
}

// The side views' candidates; type 5 stops at the first that leaves no piece (no mask at all when
// the inlet's own leaves none), type 6 joins every one that leaves a piece.
MaskRule SideViewMask(std::uint32_t type)
{
    return MaskRule{5,
                    6,
                    {{{ViewPart::Inlet, ViewPart::Branch, 0.02, ViewPart::Run, 0.02},
                      {ViewPart::Branch, ViewPart::Inlet, 0.02, ViewPart::Run, 0.02},
                      {ViewPart::Run, ViewPart::Inlet, 0.02, ViewPart::Branch, -0.02}}},
                    type == 5};
}

KXGroup* View(std::uint32_t type, const YBranchSizes& z)
{
    if (type < 3 || type > 6)
        return nullptr;
    const bool endView = type <= 4;
    if (z.W1 <= 0.0 || z.W2 <= 0.0 || z.W3 <= 0.0 || z.H1 <= 0.0 || z.H2 <= 0.0 ||
        z.H3 <= 0.0 || z.q2 <= 0.0 || z.q3 <= 0.0)
        return nullptr;
    if (z.A2 <= 0.0 || z.A2 > 90.0 || z.A3 <= 0.0 || z.A3 > 90.0)
        return nullptr;
    if (!z.customer) {
        if (z.F1 <= 0.0 || z.F2 <= 0.0 || z.F3 <= 0.0)
            return nullptr;
        if (z.F2 > z.L2 || z.F3 > z.L3 || (!endView && z.F1 > z.L1))
            return nullptr;
    }
    const bool weighted = z.QW2 != 0.0 && z.QW3 != 0.0;
    if ((!endView || !weighted) && z.s2 <= 0.0)
        return nullptr;

    ItemPool items;
    GroupPool groups;
    TeeKit t(items, groups);
    KXGroup* n50 = nullptr;
    if (endView) {
        // The dividing line across the inlet's end.
        KXSetDrawStyle(L"R", L"M");
        const double divide = -z.W1 / 2.0 + (type == 3 ? z.s2 : z.s3);
        n50 = t.Outline(L"N50", t.Y(z.H1 / 2.0), t.X(divide), t.Y(-z.H1 / 2.0));
        if (n50 == nullptr)
            return nullptr;
    }

    PlacedParts placed;
    if (!PlaceYBranchViewParts(type, z, groups, placed))
        return nullptr;
    KXGroup* visible = VisiblePass(placed, kYBranchClipOrders[type - 3], groups);
    if (visible == nullptr)
        return nullptr;
    if (n50 != nullptr) {
        KXSetMean(n50, kMeanOutline);
        groups.Release({n50});
        KXJoinGroups(visible, n50);
    }
    KXGroup* mask = endView ? MaskPass(placed, EndMask(type, z), true, groups)
                            : MaskPass(placed, SideViewMask(type), false, groups);

    std::array<std::array<double, 2>, 3> points{};
    if (endView) {
        const std::array<double, 2> at2 = EndMove2(z);
        const std::array<double, 2> at3 = EndMove3(z);
        // Type 3 has branch 2 at -x, type 4 at +x.
        const double side = type == 3 ? 1.0 : -1.0;
        points = {{{0.0, 0.0}, {side * at2[0], at2[1]}, {-side * at3[0], at3[1]}}};
    } else {
        const double shift = SideShift(z);
        points = {{{-LeadJunction(z) - z.L1 + shift, 0.0},
                   {SideX(z, Branch2(z), Reach2(z)) + shift, z.Z2},
                   {SideX(z, Branch3(z), Reach3(z)) + shift, z.Z3}}};
        if (type == 6) {
            for (auto& p : points)
                FinishPoint(TypeRelation::MirrorY, p[0], p[1]);
        }
    }
    KXGroup* connections = PointGroups(points, items, groups);
    if (connections == nullptr)
        return nullptr;
    return JoinPresent(groups, {visible, mask, connections});
}

}  // namespace y_branch_views

bool PlaceYBranchViewParts(std::uint32_t type, const YBranchSizes& z, GroupPool& groups,
                           PlacedParts& placed)
{
    return PlaceParts<YBranchSizes>(y_branch_views::kYBranchChoices, type,
                                    {false, z.A2 == 90.0, z.A3 == 90.0}, z, groups, placed);
}

MaskRule YBranchEndViewMask(std::uint32_t type, const YBranchSizes& z)
{
    return y_branch_views::EndMask(type, z);
}

KXGroup* YBranchView(std::uint32_t type, const YBranchSizes& z)
{
    return y_branch_views::View(type, z);
}

}  // namespace ductform::gen::tee
