// The views of LJD170 (types 3 to 6): the main duct, both branches and the outlet, each drawn by
// a shared builder and assembled as a three-part view with a second branch. The end views look
// along the main axis (type 4 from the outlet's side, the branches' twin builders mirrored); the
// side views look across it from branch 2's side (type 5) and from branch 4's (type 6, mirrored).
// Only positions follow the setback that holds: nothing is exchanged here.
#include "ductform/gen/tee/detail/cross.h"
#include "ductform/gen/tee/detail/part_builders.h"
#include "ductform/gen/tee/detail/tee_kit.h"
#include "ductform/gen/tee/detail/three_part_view.h"
#include "ductform/model/groups.h"
#include "ductform/model/library_state.h"

#include <cmath>
#include <numbers>
#include <utility>

namespace ductform::gen::tee {
namespace {

double CrossSin(double angleDeg)
{
    return std::sin(angleDeg * std::numbers::pi / 180.0);
}
double CrossCos(double angleDeg)
{
    return std::cos(angleDeg * std::numbers::pi / 180.0);
}

// A branch seen along the main axis: the square section's length, and the face-on reach k and
// width of a slanted one.
double SquareLength(const CrossBranch& b)
{
    return b.arm + b.inner;
}
double FaceOnWidth(const CrossBranch& b)
{
    return CrossCos(b.A) * b.W;
}
double FaceOnReach(const CrossBranch& b)
{
    const double c = CrossCos(b.A);
    return b.inner - b.inner * c - c * b.W + CrossSin(b.A) * b.arm;
}
BuilderArgs SquareArgs(const CrossSizes& z, const CrossBranch& b)
{
    return {b.H, z.H1, b.Z, SquareLength(b), b.share, b.flange};
}
std::array<double, 2> SquareMove(const CrossSizes& z, const CrossBranch& b)
{
    return {-(z.W1 / 2.0 + SquareLength(b)), b.Z};
}
BuilderArgs SlantedArgs(const CrossSizes& z, const CrossBranch& b)
{
    return {b.H,
            z.H1,
            b.Z,
            b.flange,
            FaceOnWidth(b),
            FaceOnReach(b),
            b.share,
            CrossCos(b.A) * b.flange};
}
std::array<double, 2> SlantedMove(const CrossSizes& z, const CrossBranch& b)
{
    return {-(z.W1 / 2.0 + FaceOnReach(b) + FaceOnWidth(b) / 2.0), b.Z};
}

BuilderArgs MainArgs(const CrossSizes& z)
{
    return {z.W1, z.H1, z.F1};
}
// A branch's entry in the table: one of the functions above, taken of branch 2 or branch 4.
template <auto of, CrossBranch CrossSizes::*branch>
auto OfCrossBranch(const CrossSizes& z)
{
    return of(z, z.*branch);
}
double MiddleShare(const CrossSizes& z)
{
    return z.W1 - z.b2.share - z.b4.share;
}
BuilderArgs OutletEndArgs(const CrossSizes& z)
{
    return {
        z.H3, z.H1, z.Z3, z.b2.share, MiddleShare(z), z.W3, z.S3 - (z.b2.share - z.b4.share) / 2.0,
        z.F3};
}
// Seen from the far side the flange passed is the main duct's, as for its end lines.
BuilderArgs OutletEndLapArgs(const CrossSizes& z)
{
    return {
        z.H3, z.H1, z.Z3, z.b4.share, MiddleShare(z), z.W3, z.S3 - (z.b2.share - z.b4.share) / 2.0,
        z.F1};
}
std::array<double, 2> OutletEndMove(const CrossSizes& z)
{
    return {z.S3, z.Z3};
}

BuilderArgs MainStubArgs(const CrossSizes& z)
{
    return {z.H1, z.F1};
}
std::array<double, 2> MainStubMove(const CrossSizes& z)
{
    return {-z.a - z.LL1, 0.0};
}
// A branch's port seen across the main axis: the run's length behind it grows by what the
// setback that holds adds to the branch's own.
BuilderArgs PortArgs2(const CrossSizes& z)
{
    const double s = CrossSin(z.b2.A);
    return {z.H1,       z.b2.H,         z.b2.Z, z.b2.flange, z.b2.inner * s + z.a - z.a2,
            z.b2.W * s, z.b2.flange * s};
}
std::array<double, 2> PortMove2(const CrossSizes& z)
{
    return {(z.b2.inner + z.b2.W / 2.0) * CrossSin(z.b2.A) - z.a2, z.b2.Z};
}
BuilderArgs PortArgs4(const CrossSizes& z)
{
    const double s = CrossSin(z.b4.A);
    return {z.H1,       z.b4.H,         z.b4.Z, z.b4.flange, z.b4.inner * s + z.S4 + z.a - z.a4,
            z.b4.W * s, z.b4.flange * s};
}
std::array<double, 2> PortMove4(const CrossSizes& z)
{
    return {z.S4 + (z.b4.inner + z.b4.W / 2.0) * CrossSin(z.b4.A) - z.a4, z.b4.Z};
}
BuilderArgs TaperArgs(const CrossSizes& z)
{
    return {z.H1, z.H3, z.Z3, z.L3, z.LL3, z.F3, z.LL1};
}
std::array<double, 2> TaperMove(const CrossSizes& z)
{
    return {z.L3 - z.a - z.LL1, z.Z3};
}

constexpr ViewPart kMain = ViewPart::Inlet;
constexpr ViewPart kBranch2 = ViewPart::Branch;
constexpr ViewPart kOutlet = ViewPart::Run;
constexpr ViewPart kBranch4 = ViewPart::SecondBranch;

using CrossChoice = BuilderChoice<CrossSizes>;
constexpr CrossChoice kCrossBuilderChoices[] = {
    {3, AngleCase::Any, kMain, &BuildEndLines, &MainArgs, nullptr, false},
    {3, AngleCase::Square, kBranch2, &BuildArmSection, &OfCrossBranch<SquareArgs, &CrossSizes::b2>,
     &OfCrossBranch<SquareMove, &CrossSizes::b2>, false},
    {3, AngleCase::Slanted, kBranch2, &BuildArmSectionClipped,
     &OfCrossBranch<SlantedArgs, &CrossSizes::b2>, &OfCrossBranch<SlantedMove, &CrossSizes::b2>,
     false},
    {3, AngleCase::Square, kBranch4, &BuildArmSection, &OfCrossBranch<SquareArgs, &CrossSizes::b4>,
     &OfCrossBranch<SquareMove, &CrossSizes::b4>, true},
    {3, AngleCase::Slanted, kBranch4, &BuildArmSectionClipped,
     &OfCrossBranch<SlantedArgs, &CrossSizes::b4>, &OfCrossBranch<SlantedMove, &CrossSizes::b4>,
     true},
    {3, AngleCase::Any, kOutlet, &BuildArmFlange, &OutletEndArgs, &OutletEndMove, false},
    {4, AngleCase::Any, kMain, &BuildEndLines, &MainArgs, nullptr, false},
    {4, AngleCase::Square, kBranch2, &BuildArmSection2, &OfCrossBranch<SquareArgs, &CrossSizes::b2>,
     &OfCrossBranch<SquareMove, &CrossSizes::b2>, true},
    {4, AngleCase::Slanted, kBranch2, &BuildArmSectionClipped2,
     &OfCrossBranch<SlantedArgs, &CrossSizes::b2>, &OfCrossBranch<SlantedMove, &CrossSizes::b2>,
     true},
    {4, AngleCase::Square, kBranch4, &BuildArmSection2, &OfCrossBranch<SquareArgs, &CrossSizes::b4>,
     &OfCrossBranch<SquareMove, &CrossSizes::b4>, false},
    {4, AngleCase::Slanted, kBranch4, &BuildArmSectionClipped2,
     &OfCrossBranch<SlantedArgs, &CrossSizes::b4>, &OfCrossBranch<SlantedMove, &CrossSizes::b4>,
     false},
    {4, AngleCase::Any, kOutlet, &BuildArmFlangeLap, &OutletEndLapArgs, &OutletEndMove, true},
    {5, AngleCase::Any, kMain, &BuildFlangeStub, &MainStubArgs, &MainStubMove, false},
    {5, AngleCase::Any, kBranch2, &BuildOutletSection, &PortArgs2, &PortMove2, false},
    {5, AngleCase::Any, kBranch4, &BuildOutletSectionClipped, &PortArgs4, &PortMove4, false},
    {5, AngleCase::Any, kOutlet, &BuildTaperSide, &TaperArgs, &TaperMove, false},
    {6, AngleCase::Any, kMain, &BuildFlangeStub, &MainStubArgs, &MainStubMove, true},
    {6, AngleCase::Any, kBranch2, &BuildOutletSectionClipped, &PortArgs2, &PortMove2, true},
    {6, AngleCase::Any, kBranch4, &BuildOutletSection, &PortArgs4, &PortMove4, true},
    {6, AngleCase::Any, kOutlet, &BuildTaperSide, &TaperArgs, &TaperMove, true},
};

constexpr std::uint8_t kMainBit = Bit(kMain);
constexpr std::uint8_t kBranch2Bit = Bit(kBranch2);
constexpr std::uint8_t kOutletBit = Bit(kOutlet);
constexpr std::uint8_t kBranch4Bit = Bit(kBranch4);

// Type 3 has the outlet in front of everything and the branches in front of the main duct;
// type 4 the main duct in front, then the branches; type 5 branch 2 in front, then the outlet;
// type 6 branch 4 in front, then the outlet.
constexpr ClipOrder kCrossClipOrders[] = {
    {3,
     {{{kMain, kBranch2Bit | kBranch4Bit | kOutletBit},
       {kBranch2, kOutletBit},
       {kBranch4, kOutletBit},
       {kOutlet, 0}}}},
    {4,
     {{{kOutlet, kBranch2Bit | kBranch4Bit | kMainBit},
       {kBranch2, kMainBit},
       {kBranch4, kMainBit},
       {kMain, 0}}}},
    {5,
     {{{kBranch4, kOutletBit | kBranch2Bit}, {kOutlet, kBranch2Bit}, {kMain, 0}, {kBranch2, 0}}}},
    {6,
     {{{kMain, 0}, {kBranch2, kOutletBit | kBranch4Bit}, {kOutlet, kBranch4Bit}, {kBranch4, 0}}}},
};

// Each outline kept outside the three others; the main duct's outline is shrunk in the end
// views, where the branches and the outlet end on its edges.
constexpr MaskRule kCrossEndViewMask{3,
                                     4,
                                     {{{kMain, kBranch2, 0.02, kBranch4, 0.02, kOutlet, 0.02},
                                       {kBranch2, kMain, -0.02, kBranch4, 0.02, kOutlet, 0.02},
                                       {kBranch4, kMain, -0.02, kBranch2, 0.02, kOutlet, 0.02},
                                       {kOutlet, kMain, -0.02, kBranch2, 0.02, kBranch4, 0.02}}}};
constexpr MaskRule kCrossSideViewMask{5,
                                      6,
                                      {{{kMain, kBranch2, -0.02, kBranch4, 0.02, kOutlet, -0.02},
                                        {kBranch2, kMain, 0.02, kBranch4, 0.02, kOutlet, -0.02},
                                        {kBranch4, kMain, 0.02, kBranch2, -0.02, kOutlet, -0.02},
                                        {kOutlet, kMain, 0.02, kBranch2, -0.02, kBranch4, 0.02}}}};

// The distance of a branch's end centre from the main axis in the end views.
double EndReach(const CrossSizes& z, const CrossBranch& b)
{
    return z.W1 / 2.0 + b.inner - (b.inner + b.W / 2.0) * CrossCos(b.A) + b.arm * CrossSin(b.A);
}

// A branch's end centre along the main axis in the side views.
double SideEnd(const CrossBranch& b, double crossing, double setback)
{
    return crossing + (b.inner + b.W / 2.0) * CrossSin(b.A) + b.arm * CrossCos(b.A) - setback;
}

}  // namespace

bool PlaceCrossViewParts(std::uint32_t type, const CrossSizes& z, GroupPool& groups,
                         PlacedParts& placed)
{
    return PlaceParts<CrossSizes>(kCrossBuilderChoices, type,
                                  {false, z.b2.A == 90.0, false, z.b4.A == 90.0}, z, groups, placed,
                                  kMaxViewParts);
}

KXGroup* CrossView(std::uint32_t type, const CrossSizes& z)
{
    if (type < 3 || type > 6)
        return nullptr;
    for (double size :
         {z.W1, z.H1, z.b2.W, z.b2.H, z.W3, z.H3, z.b4.W, z.b4.H, z.b2.inner, z.b4.inner}) {
        if (!(size > 0.0))
            return nullptr;
    }
    if (!(z.b2.A > 0.0 && z.b2.A <= 90.0) || !(z.b4.A > 0.0 && z.b4.A <= 90.0))
        return nullptr;
    if (!CrossFlangesFitArms(z))
        return nullptr;
    if (!(z.b2.share > 0.0) || !(z.b4.share > 0.0) || z.b2.share + z.b4.share >= z.W1)
        return nullptr;

    ItemPool items;
    GroupPool groups;
    TeeKit t(items, groups);
    const bool endView = type <= 4;
    KXGroup* dividers = nullptr;
    if (endView) {
        // The dividers between the shares, across the main duct: hidden behind it from the
        // outlet's side.
        const double left = type == 3 ? -z.W1 / 2.0 + z.b2.share : -z.W1 / 2.0 + z.b4.share;
        const double right = type == 3 ? z.W1 / 2.0 - z.b4.share : z.W1 / 2.0 - z.b2.share;
        KXSetDrawStyle(type == 4 ? L"D" : L"R", L"M");
        KXGroup* n50 = t.Outline(L"N50", t.Y(z.H1 / 2.0), t.X(left), t.Y(-z.H1 / 2.0));
        KXGroup* n51 = t.Outline(L"N51", t.Y(z.H1 / 2.0), t.X(right), t.Y(-z.H1 / 2.0));
        KXSetDrawStyle(L"R", L"M");
        dividers = JoinPresent(groups, {n50, n51});
        groups.Keep(dividers);
    }

    PlacedParts placed;
    if (!PlaceCrossViewParts(type, z, groups, placed))
        return nullptr;
    // The dividers are drawn with the main duct.
    if (dividers != nullptr) {
        auto& main = placed.drawn[static_cast<std::size_t>(kMain)];
        if (main == nullptr) {
            main = dividers;
        } else {
            groups.Release({dividers});
            KXJoinGroups(main, dividers);
        }
    }
    KXGroup* visible = VisiblePass(placed, kCrossClipOrders[type - 3], groups);
    KXGroup* mask =
        MaskPass(placed, endView ? kCrossEndViewMask : kCrossSideViewMask, true, groups);

    std::array<std::array<double, 2>, 4> points{};
    if (endView) {
        const double side = type == 3 ? 1.0 : -1.0;
        points = {{{0.0, 0.0},
                   {-side * EndReach(z, z.b2), z.b2.Z},
                   {side * z.S3, z.Z3},
                   {side * EndReach(z, z.b4), z.b4.Z}}};
    } else {
        points = {{{-z.a - z.LL1, 0.0},
                   {SideEnd(z.b2, 0.0, z.a2), z.b2.Z},
                   {z.L3 - z.a - z.LL1, z.Z3},
                   {SideEnd(z.b4, z.S4, z.a4), z.b4.Z}}};
        if (type == 6) {
            for (auto& p : points)
                p[0] = -p[0];
        }
    }
    KXGroup* connections = PointGroups(points, items, groups);
    if (visible == nullptr || connections == nullptr)
        return nullptr;
    return JoinPresent(groups, {visible, mask, connections});
}

}  // namespace ductform::gen::tee
