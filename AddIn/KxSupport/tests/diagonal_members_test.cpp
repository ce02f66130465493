// The brace builders on definitions and placements made in test code: each case's members read
// back from the drawing, with the planes their ends are cut at, against its golden row.
#include "AddIn/KxSupport/tests/builder_cases.h"

#include "host/ui/transcript.h"

namespace kxsupport::test {

namespace {

const host::Vector3d kAcrossCut{0, 1, 0};
const host::Vector3d kLevelCut{0, 0, -1};

// A wall support facing +x (right is -y), with the wall at the given point.
void WallFacingX(SupportDefinition& d, PlacementRecord& p, Point3d wall)
{
    d.direction = 2;
    p.points[PlacementRecord::kDirection] = {1000, 0, 0};
    p.points[PlacementRecord::kWallPoint] = wall;
}

}  // namespace

// The golden rows of the braces of ceiling, wall and floor supports.
std::vector<Case> DiagonalCases()
{
    return {
        {"a knee brace to a wall on the right, T 50 taken under the lower member",
         &BuildDiagonal,
         [](SupportDefinition& d, PlacementRecord& p) {
             WallFacingX(d, p, {0, -1000, 0});
             SetParameter(d, L"T", L"50");
             SetParameter(d, L"CD", L"30");
             d.specs[kLowerSpec] = Spec(L"主材");
             d.specs[kDiagonalSpec] = Spec(L"斜材");
         },
         // Wall side 200 + L, far side 200 + the rod 12 + CB less CB; both back by half the main
         // member's width 50 and half the brace's 40. Wall end 2500 - 60 / 2 - 50, far end
         // 2500 - CD, brought back towards the wall by 40 / sin(slope) / 2 = 204.130..., the slope
         // taken from the wall end's lower edge 20.0967 under it.
         {{{-45, -500, 2420},
           {-45, 212 - 204.1300928626467, 2470},
           L"L40x40",
           0,
           false,
           kAcrossCut}}},
        {"a knee brace to a wall on the line is to the left, with both ends cut",
         &BuildDiagonal,
         [](SupportDefinition& d, PlacementRecord& p) {
             WallFacingX(d, p, {2000, 0, 0});
             d.specs[kLowerSpec] = Spec(L"主材");
             d.specs[kDiagonalSpec] = Spec(L"斜材");
             d.specs[kDiagonalSpec].endCut = 1;
         },
         // No wall clearance: 200 either side, the far (right) one less CB. The far end at E,
         // the wall end at 2470, brought back by 152.788... (edge 20.1736 under the wall end).
         {{{-45, -180 + 152.78879145618214, 2500},
           {-45, 200, 2470},
           L"L40x40",
           0,
           false,
           kLevelCut,
           kAcrossCut}}},
        {"a knee brace without a style or a lower member lies level and keeps its far end",
         &BuildDiagonal,
         [](SupportDefinition& d, PlacementRecord& p) {
             WallFacingX(d, p, {0, -1000, 0});
             d.memberSets[0].members[4] = L"";
             d.specs[kDiagonalSpec] = Spec(L"斜材");
         },
         // Sizes 0: no shift, no edge drop, both ends at E; a level brace has no slant to take
         // back, so its far end stays at 200 + 12 + CB less CB.
         {{{0, -500, 2500}, {0, 212, 2500}, host::kAecDefaultMemberStyle, 0, false, kAcrossCut}}},
        {"plan braces with T 0 from a wall on the right",
         &BuildDiagonal,
         [](SupportDefinition& d, PlacementRecord& p) {
             WallFacingX(d, p, {0, -1000, 0});
             d.specs[kUpperSpec] = Spec(L"主材");
             d.specs[kLowerSpec] = Spec(L"副材");
             d.specs[kDiagonalSpec] = Spec(L"", L"斜材", L"斜材");
         },
         // The upper member's wall clearances: 200 + L on the wall side, 200 + 12 + CB less 10
         // on the far side. The far end forward by (k + 10)(s1 / 2) / (L + W) + k / 2.
         {{{0, -500, 2500 + 200 + 60 + 20},
           {70.0 * 20 / 700 + 30, 222, 2780},
           L"L40x40",
           0,
           false,
           host::Vector3d{0, 722, 0}},
          {{0, -500, 2500 - 40 - 20},
           {50.0 * 20 / 700 + 20, 222, 2440},
           L"L40x40",
           0,
           false,
           host::Vector3d{0, 722, 0}}}},
        {"ceiling braces with M 0, LB 0 and L 400 from H + L + N over E to the lower member",
         &BuildDiagonal,
         [](SupportDefinition& d, PlacementRecord&) {
             SetParameter(d, L"M", L"0");
             SetParameter(d, L"L", L"400");
             SetParameter(d, L"N", L"25");
             d.specs[kLowerSpec] = Spec(L"主材");
             d.specs[kDiagonalSpec] = Spec(L"", L"斜材", L"斜材");
             d.specs[kDiagonalSpec].leftRotation = 90;
         },
         // Mode 4 by the side rods: 200 + 12 + CB and 200 + 12 + CA, out by half the brace's
         // width; the bottom forward by 12 / 2 + 22 x (40 / 2) / (L + H).
         {{{252, 0, 3125}, {252, 6 + 22.0 * 20 / 600, 2440}, L"L40x40", 0, false, kLevelCut},
          {{-262, 0, 3125}, {-262, 6 + 22.0 * 20 / 600, 2440}, L"L40x40", 90, false, kLevelCut}}},
        {"CD 1/2 with M 2000 takes half the ceiling member off the top, T 30 back",
         &BuildDiagonal,
         [](SupportDefinition& d, PlacementRecord&) {
             SetParameter(d, L"M", L"2000");
             SetParameter(d, L"CD", L"1/2");
             SetParameter(d, L"T", L"30");
             d.specs[kCeilingSpec] = Spec(L"主材");
             d.specs[kLowerSpec] = Spec(L"副材");
             d.specs[kDiagonalSpec] = Spec(L"", L"斜材");
             d.specs[kDiagonalSpec].endCut = 1;
         },
         {{{252, -30, 2500 + 2000 - 30},
           {252, 6 + 22.0 * 50 / 500, 2500 - 20},
           L"L40x40",
           0,
           false,
           kLevelCut,
           kAcrossCut}}},
        {"a floor brace goes back and is cut level at the floor",
         &BuildDiagonal,
         [](SupportDefinition& d, PlacementRecord&) {
             d.direction = 3;
             SetParameter(d, L"M", L"0");
             SetParameter(d, L"T", L"30");
             d.specs[kUpperSpec] = Spec(L"主材");
             d.specs[kDiagonalSpec] = Spec(L"", L"斜材");
         },
         // From the upper member's 60 over the duct to L under E.
         {{{252, 6 + 22.0 * 50 / 500, 2760},
           {252, -30, 2200},
           L"L40x40",
           0,
           false,
           std::nullopt,
           kLevelCut}}},
    };
}

// The golden rows of the braces of vertical-duct supports.
std::vector<Case> VerticalDiagonalCases()
{
    // Side main members 50 across: out by 20 + 50, on to the far face and past it by the lower
    // member's width 50; k = (60 + 10)(40 / 2 + T) / (L + W).
    auto framed = [](const wchar_t* catalogue, const wchar_t* t) {
        return [catalogue, t](SupportDefinition& d, PlacementRecord&) {
            d.direction = 4;
            d.catalogueType = catalogue;
            SetParameter(d, L"T", t);
            d.specs[kSideSpec] = Spec(L"", L"主材", L"主材");
            d.specs[kLowerSpec] = Spec(L"主材");
            d.specs[kDiagonalSpec] = Spec(L"", L"斜材");
            d.specs[kDiagonalSpec].endCut = 1;
        };
    };
    const host::Vector3d alongWall{1, 0, 0};
    const host::Vector3d up{0, 0, 1};
    return {
        {"T 100 starts above the frame and ends k + 30 under it",
         &BuildVerticalDiagonal,
         framed(L"V-1", L"100"),
         {{{400, 270, 1300}, {-150, 270, 1200 - 12 - 30}, L"L40x40", 0, false, alongWall, up}}},
        {"vd-2 braces the other way up",
         &BuildVerticalDiagonal,
         framed(L"vd-2", L"100"),
         {{{400, 270, 1100}, {-150, 270, 1200 + 12 + 30}, L"L40x40", 0, false, alongWall, up}}},
        {"T 0 starts at the frame height",
         &BuildVerticalDiagonal,
         framed(L"", L"0"),
         {{{400, 270, 1200}, {-150, 270, 1200 - 2 - 30}, L"L40x40", 0, false, alongWall, up}}},
        {"the set's left turn 90 turns the right brace",
         &BuildVerticalDiagonal,
         [](SupportDefinition& d, PlacementRecord&) {
             d.direction = 4;
             d.memberSets[0].overrides[kDiagonalSpec][2] = L"90";
             d.specs[kDiagonalSpec] = Spec(L"", L"斜材", L"斜材");
             d.specs[kDiagonalSpec].rightRotation = 45;
         },
         // Side rods 12: out by 20 + 12, k = 22 x 20 / 700.
         {{{400, 232, 1200},
           {-100, 232, 1200 - 22.0 * 20 / 700 - 6},
           L"L40x40",
           90,
           false,
           alongWall},
          {{400, -232, 1200},
           {-100, -232, 1200 - 22.0 * 20 / 700 - 6},
           L"L40x40",
           0,
           false,
           alongWall}}},
        {"a channel at 180 is offset by half its depth",
         &BuildVerticalDiagonal,
         [](SupportDefinition& d, PlacementRecord&) {
             d.direction = 4;
             d.specs[kDiagonalSpec] = Spec(L"", L"副材");
             d.specs[kDiagonalSpec].rotation = 180;
         },
         {{{400, 232, 1200},
           {-100, 232, 1200 - 22.0 * 20 / 700 - 6},
           L"[100x40",
           180,
           false,
           alongWall}}},
    };
}

}  // namespace kxsupport::test

namespace {

using namespace kxsupport;
using namespace kxsupport::test;

TEST_F(MemberBuilders, BracesFollowTheirGoldenRows)
{
    for (const Case& c : DiagonalCases())
        Run(c, FacingUp(), CeilingSupport());
}

TEST_F(MemberBuilders, VerticalBracesFollowTheirGoldenRows)
{
    for (const Case& c : VerticalDiagonalCases())
        Run(c, RiserOutline(), CeilingSupport());
}

TEST_F(MemberBuilders, AKneeBraceWithoutTheRoutesEndsBuildsNothing)
{
    SupportDefinition definition = CeilingSupport();
    PlacementRecord placement = FacingUp();
    WallFacingX(definition, placement, {0, -1000, 0});
    definition.specs[kDiagonalSpec] = Spec(L"斜材");
    MemberIds created;
    MemberList members;
    EXPECT_FALSE(BuildDiagonal({}, definition, placement, created, MemberRecord{}, members));
    EXPECT_TRUE(created.empty());
    EXPECT_TRUE(members.empty());
}

// With no drawing to make the layer in, the first piece fails and the second is not tried: the
// layer's failure is reported once.
TEST_F(MemberBuilders, AFailedFirstPieceStopsTheBuilderBeforeTheSecond)
{
    const struct {
        const char* name;
        MemberBuilder builder;
        size_t spec;
        MemberSpec members;
        int direction;
    } cases[] = {
        {"side", &BuildSide, kSideSpec, Spec(L"", L"吊り棒", L"吊り棒"), 1},
        {"plan braces", &BuildDiagonal, kDiagonalSpec, Spec(L"", L"斜材", L"斜材"), 2},
        {"ceiling braces", &BuildDiagonal, kDiagonalSpec, Spec(L"", L"斜材", L"斜材"), 1},
        {"vertical side", &BuildVerticalSide, kSideSpec, Spec(L"", L"主材", L"主材"), 4},
        {"vertical braces", &BuildVerticalDiagonal, kDiagonalSpec, Spec(L"", L"斜材", L"斜材"), 4},
    };
    host::DocumentManager::Get().CloseAll();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        SupportDefinition definition = CeilingSupport();
        definition.direction = c.direction;
        definition.specs[c.spec] = c.members;
        host::Transcript::Get().Clear();
        MemberIds created;
        MemberList members;
        EXPECT_FALSE(c.builder({}, definition, RiserOutline(), created, MemberRecord{}, members));
        EXPECT_TRUE(created.empty());
        const std::wstring text = host::Transcript::Get().Text();
        const std::wstring message = L"画層(KX_DUCTSUPPORT3D)の作成に失敗しました。";
        const size_t first = text.find(message);
        EXPECT_NE(first, std::wstring::npos) << host::ToUtf8(text);
        EXPECT_EQ(text.find(message, first + 1), std::wstring::npos) << host::ToUtf8(text);
    }
}

}  // namespace
