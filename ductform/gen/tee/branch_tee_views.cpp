// The end views of LJD140 and LJD14A (types 3 and 4): the inlet's end lines, the branch seen
// along the run (the bend-arc section at 90 degrees, the face-on section below) and the straight
// outlet's end view, assembled by the three-part view. Type 4 looks from the inlet's side: the
// twin builders, mirrored, with the inlet in front.
#include "ductform/gen/tee/detail/branch_tee.h"
#include "ductform/gen/tee/detail/part_builders.h"
#include "ductform/gen/tee/detail/tee_kit.h"
#include "ductform/gen/tee/detail/three_part_view.h"
#include "ductform/model/groups.h"

#include <cmath>
#include <numbers>

namespace ductform::gen::tee {
namespace {

// dDeg is 90 - A2, so this is 0 for a square branch and 0.5 at A2 = 60.
double SinD(const BranchTeeSizes& z)
{
    return std::sin(z.dDeg * std::numbers::pi / 180.0);
}

double CosD(const BranchTeeSizes& z)
{
    return std::cos(z.dDeg * std::numbers::pi / 180.0);
}

// The branch's face-on width and reach for the slanted section.
double FaceWidth(const BranchTeeSizes& z)
{
    // The end face is tilted by dDeg, so only this part of W2 shows from the end: 200 wide at A2 =
    // 60 shows as 100, and a square branch as 0.
    return z.W2 * SinD(z);
}

// Distance from the inlet's side to the nearer corner of the branch's end face. With h = 100, W2 =
// 100, l2 = 50 and A2 = 60 it is 100 - 50 - 50 + 43.3 = 43.3.
double FaceReach(const BranchTeeSizes& z)
{
    return z.h - z.h * std::cos(z.A2 * std::numbers::pi / 180.0) - FaceWidth(z) +
           z.l2 * CosD(z);
}

// The branch's end face seen along the run: its reach beyond the inlet's collar and its width.
double SideReach(const BranchTeeSizes& z)
{
    // Measured from the collar's end at x = -k, which is why SideBranchMove subtracts k to get
    // back to the plan's origin.
    return z.h * CosD(z) + z.l2 * SinD(z);
}
double SideWidth(const BranchTeeSizes& z)
{
    return z.W2 * CosD(z);
}

BuilderArgs StubArgs(const BranchTeeSizes& z)
{
    return {z.H1, z.f1};
}
std::array<double, 2> StubMove(const BranchTeeSizes& z)
{
    return {z.xIn, 0.0};
}
BuilderArgs SideBranchArgs(const BranchTeeSizes& z)
{
    return {z.H1, z.H2, z.Z2, z.f2, SideReach(z), SideWidth(z), z.f2 * CosD(z)};
}
std::array<double, 2> SideBranchMove(const BranchTeeSizes& z)
{
    // Half the projected width is added to reach the middle of the end face, the same x that the
    // side views use for the branch's connection point.
    return {SideReach(z) - z.k + SideWidth(z) / 2.0, z.Z2};
}
BuilderArgs RunArgs(const BranchTeeSizes& z)
{
    return {z.H1, z.H3, z.Z3, z.L3 - z.f1, z.l3, z.f3, 0.0};
}
std::array<double, 2> RunMove(const BranchTeeSizes& z)
{
    return {z.xOut, z.Z3};
}

BuilderArgs InletArgs(const BranchTeeSizes& z)
{
    return {z.W1, z.H1, z.f1};
}
BuilderArgs SquareBranchArgs(const BranchTeeSizes& z)
{
    return {z.H2, z.H1, z.Z2, z.h + z.l2, z.o, z.f2};
}
std::array<double, 2> SquareBranchMove(const BranchTeeSizes& z)
{
    // With a square branch the end face lies flat at depth h + l2 below the inlet's side, so no
    // projection is needed.
    return {-(z.W1 / 2.0 + z.h + z.l2), z.Z2};
}
BuilderArgs SlantedBranchArgs(const BranchTeeSizes& z)
{
    return {z.H2, z.H1, z.Z2, z.f2, FaceWidth(z), FaceReach(z), z.o, z.f2 * SinD(z)};
}
std::array<double, 2> SlantedBranchMove(const BranchTeeSizes& z)
{
    // Continues the FaceReach example: with W1 = 400 the face is centred at -(200 + 43.3 + 25) =
    // -268.3.
    return {-(z.W1 / 2.0 + FaceReach(z) + FaceWidth(z) / 2.0), z.Z2};
}
BuilderArgs OutletArgs(const BranchTeeSizes& z)
{
    // The seventh value is how far the outlet's centre S3 lies from the centre of the straight
    // share. With W1 = 400, o = 100 and s = 300 that share is centred at 50, so S3 = 50 gives 0.
    return {z.H3, z.H1, z.Z3, z.o, z.s, z.W3, z.W1 / 2.0 + z.S3 - z.o - z.s / 2.0, z.f3};
}
std::array<double, 2> OutletMove(const BranchTeeSizes& z)
{
    return {z.S3, z.Z3};
}

using Choice = BuilderChoice<BranchTeeSizes>;
// For each type and angle exactly one row fits each part: Square and Slanted rows complement each
// other, and the other rows take any angle. A new type needs a row for all three parts, as well as
// entries in the clip orders and mask rules.
constexpr Choice kBuilderChoices[] = {
    {3, AngleCase::Any, ViewPart::Inlet, &BuildEndLines, &InletArgs, nullptr, false},
    {3, AngleCase::Square, ViewPart::Branch, &BuildArmSection, &SquareBranchArgs, &SquareBranchMove,
     false},
    {3, AngleCase::Slanted, ViewPart::Branch, &BuildArmSectionClipped, &SlantedBranchArgs,
     &SlantedBranchMove, false},
    {3, AngleCase::Any, ViewPart::Run, &BuildArmFlange, &OutletArgs, &OutletMove, false},
    {4, AngleCase::Any, ViewPart::Inlet, &BuildEndLines, &InletArgs, nullptr, false},
    {4, AngleCase::Square, ViewPart::Branch, &BuildArmSection2, &SquareBranchArgs,
     &SquareBranchMove, true},
    {4, AngleCase::Slanted, ViewPart::Branch, &BuildArmSectionClipped2, &SlantedBranchArgs,
     &SlantedBranchMove, true},
    {4, AngleCase::Any, ViewPart::Run, &BuildArmFlangeLap, &OutletArgs, &OutletMove, true},
    {5, AngleCase::Any, ViewPart::Inlet, &BuildFlangeStub, &StubArgs, &StubMove, false},
    {5, AngleCase::Any, ViewPart::Branch, &BuildOutletSection, &SideBranchArgs, &SideBranchMove,
     false},
    {5, AngleCase::Any, ViewPart::Run, &BuildTaperSide, &RunArgs, &RunMove, false},
    {6, AngleCase::Any, ViewPart::Inlet, &BuildFlangeStub, &StubArgs, &StubMove, true},
    {6, AngleCase::Any, ViewPart::Branch, &BuildOutletSectionClipped, &SideBranchArgs,
     &SideBranchMove, true},
    {6, AngleCase::Any, ViewPart::Run, &BuildTaperSide, &RunArgs, &RunMove, true},
};

constexpr std::uint8_t kInlet = Bit(ViewPart::Inlet);
constexpr std::uint8_t kBranch = Bit(ViewPart::Branch);
constexpr std::uint8_t kRun = Bit(ViewPart::Run);

// Type 3 has the straight outlet in front, type 4 the inlet; type 5 cuts the run against the
// branch, type 6 the branch against the run.
constexpr ClipOrder kClipOrders[] = {
    {3, {{{ViewPart::Inlet, kBranch | kRun}, {ViewPart::Branch, kRun}, {ViewPart::Run, 0}}}},
    {4, {{{ViewPart::Run, kBranch | kInlet}, {ViewPart::Branch, kInlet}, {ViewPart::Inlet, 0}}}},
    {5, {{{ViewPart::Inlet, 0}, {ViewPart::Run, kBranch}, {ViewPart::Branch, 0}}}},
    {6, {{{ViewPart::Inlet, 0}, {ViewPart::Branch, kRun}, {ViewPart::Run, 0}}}},
};

constexpr MaskRule kSideViewMask{
    5,
    6,
    {{{ViewPart::Inlet, ViewPart::Branch, 0.02, ViewPart::Run, 0.02},
      {ViewPart::Branch, ViewPart::Inlet, 0.02, ViewPart::Run, 0.02},
      {ViewPart::Run, ViewPart::Inlet, 0.02, ViewPart::Branch, -0.02}}}};

constexpr MaskRule kEndViewMask{
    3,
    4,
    {{{ViewPart::Inlet, ViewPart::Branch, 0.02, ViewPart::Run, 0.02},
      {ViewPart::Branch, ViewPart::Inlet, -0.02, ViewPart::Run, 0.02},
      {ViewPart::Run, ViewPart::Inlet, -0.02, ViewPart::Branch, 0.02}}}};

}  // namespace

// The angle test is an exact comparison, so 89.9 degrees already takes the slanted rows.
bool PlaceBranchTeeViewParts(std::uint32_t type, const BranchTeeSizes& z, GroupPool& groups,
                             PlacedParts& placed)
{
    return PlaceParts<BranchTeeSizes>(kBuilderChoices, type, z.A2 == 90.0, z, groups, placed);
}

// Draws types 3 and 4 as end views and 5 and 6 as side views. The parts are placed, the dividing
// line is added to the inlet, and only then are the visible lines and the mask worked out, so both
// passes see the complete inlet.
KXGroup* BranchTeeEndView(std::uint32_t type, const BranchTeeSizes& z)
{
    if (type < 3 || type > 6)
        return nullptr;
    const bool wedge = z.code == BranchTeeCode::Wedge;
    const bool endView = type <= 4;
    const bool widthsBad = wedge ? (z.W2 < 0.0 || z.W3 < 0.0) : (z.W2 <= 0.0 || z.W3 <= 0.0);
    if (z.W1 <= 0.0 || widthsBad || z.H1 <= 0.0 || z.H2 <= 0.0 || z.H3 <= 0.0 || z.h <= 0.0 ||
        z.A2 <= 0.0 || z.A2 > 90.0)
        return nullptr;
    // Weighted splits of LJD140 are exempt from this test; LJD14A is held to it in every case.
    if (endView && (wedge ? z.splitFromField : true) && z.o <= 0.0)
        return nullptr;
    // Only the side views show the run's length, so the end views do not ask for L3.
    if (!endView && z.L3 <= 0.0)
        return nullptr;

    ItemPool items;
    GroupPool groups;
    TeeKit t(items, groups);
    KXGroup* n50 = nullptr;
    // Type 4 is mirrored, and since o + s = W1 measuring s from the left gives the mirrored
    // position. With W1 = 400 and o = 150 the line is at -50 in type 3 and at 50 in type 4.
    if (endView) {
        // The dividing line between the two shares, across the inlet.
        const double divide = type == 3 ? -z.W1 / 2.0 + z.o : -z.W1 / 2.0 + z.s;
        KXSetDrawStyle(type == 4 && wedge ? L"D" : L"R", L"M");
        n50 = t.Outline(L"N50", t.Y(z.H1 / 2.0), t.X(divide), t.Y(-z.H1 / 2.0));
        // Puts the normal style back before the parts are built, or the D style of type 4 would
        // carry over to them.
        KXSetDrawStyle(L"R", L"M");
    }

    PlacedParts placed;
    if (!PlaceBranchTeeViewParts(type, z, groups, placed))
        return nullptr;
    // The dividing line is drawn with the inlet.
    if (n50 != nullptr) {
        auto& inlet = placed.drawn[static_cast<std::size_t>(ViewPart::Inlet)];
        if (inlet == nullptr) {
            inlet = n50;
        } else {
            // The line becomes part of the inlet's group, so the pool has to give it up before the
            // join and not hold it a second time.
            groups.Release({n50});
            KXJoinGroups(inlet, n50);
        }
    }
    // The clip orders are indexed by type - 3, so their rows must stay in type order from 3 to 6.
    KXGroup* visible = VisiblePass(placed, kClipOrders[type - 3], groups);
    // LJD14A chains the silhouette in every view, LJD140 in the end views.
    KXGroup* mask = MaskPass(placed, endView ? kEndViewMask : kSideViewMask, endView || !wedge,
                             groups);

    std::array<std::array<double, 2>, 3> points{};
    if (endView) {
        // Matches the branch's placement: at 90 degrees it reduces to the x of SquareBranchMove,
        // and below that it equals SlantedBranchMove. A change to either move has to be repeated
        // here, or the connection point leaves the drawn opening.
        double bx = -(z.W1 / 2.0 + z.h - (z.h + z.W2 / 2.0) * SinD(z) + z.l2 * CosD(z));
        double by = z.Z2;
        double ox = z.S3;
        double oy = z.Z3;
        // The inlet's point is the origin, so only the other two need mirroring.
        if (type == 4) {
            FinishPoint(TypeRelation::MirrorY, bx, by);
            FinishPoint(TypeRelation::MirrorY, ox, oy);
        }
        points = {{{0.0, 0.0}, {bx, by}, {ox, oy}}};
    } else {
        // These repeat the positions of StubMove, SideBranchMove and RunMove and have to stay in
        // step with them.
        points = {{{z.xIn, 0.0},
                   {(z.h + z.W2 / 2.0) * CosD(z) - z.k + z.l2 * SinD(z), z.Z2},
                   {z.xOut, z.Z3}}};
        // Unlike in the end views, the inlet's point lies off the origin at xIn, so all three
        // points are mirrored.
        if (type == 6) {
            for (auto& p : points)
                FinishPoint(TypeRelation::MirrorY, p[0], p[1]);
        }
    }
    KXGroup* connections = PointGroups(points, items, groups);
    // Missing visible lines or connection points refuse the view; a missing mask does not.
    if (visible == nullptr || connections == nullptr)
        return nullptr;
    return JoinPresent(groups, {visible, mask, connections});
}

}  // namespace ductform::gen::tee
