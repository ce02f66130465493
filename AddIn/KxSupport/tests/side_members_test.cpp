// The side member builders on definitions and placements made in test code: each case's members
// read back from the drawing against its golden row.
#include "AddIn/KxSupport/tests/builder_cases.h"

namespace kxsupport::test {

// The golden rows of the side members of ceiling, wall and floor supports.
std::vector<Case> SideCases()
{
    // Facing +y, so each member is turned by its spec angle less 90. Mode 3 clearances: a hanging
    // rod keeps 200 + CB = 220 on the right and 200 + CA = 230 on the left.
    auto rods = [](SupportDefinition& d) { d.specs[kSideSpec] = Spec(L"", L"吊り棒", L"吊り棒"); };
    return {
        {"M 1500 with L 0 and CD 50",
         &BuildSide,
         [](SupportDefinition& d, PlacementRecord&) {
             SetParameter(d, L"L", L"0");
             SetParameter(d, L"CD", L"50");
             d.specs[kSideSpec] = Spec(L"", L"吊り棒");
         },
         {{{220, 0, 3950}, {220, 0, 2450}, L"φ12", -90}}},
        {"L 300 disregards M: from H + L + N over E to the lower member less CD",
         &BuildSide,
         [rods](SupportDefinition& d, PlacementRecord&) {
             SetParameter(d, L"N", L"25");
             SetParameter(d, L"CD", L"50");
             rods(d);
             d.specs[kLowerSpec] = Spec(L"主材");
         },
         // 2500 + 200 + 300 + 25 down to 2500 - 60 - 50.
         {{{220, 0, 3025}, {220, 0, 2390}, L"φ12", -90},
          {{-230, 0, 3025}, {-230, 0, 2390}, L"φ12", -90}}},
        {"CD 1/2 scales each side's ceiling and lower member",
         &BuildSide,
         [rods](SupportDefinition& d, PlacementRecord&) {
             SetParameter(d, L"L", L"0");
             SetParameter(d, L"CD", L"1/2");
             rods(d);
             d.specs[kCeilingSpec] = Spec(L"主材");
             d.specs[kCeilingSpec].leftRotation = 90;  // the left side measures its width 50
             d.specs[kLowerSpec] = Spec(L"副材");
         },
         {{{220, 0, 4000 - 30}, {220, 0, 2500 - 20}, L"φ12", -90},
          {{-230, 0, 4000 - 25}, {-230, 0, 2500 - 20}, L"φ12", -90}}},
        {"secondary members on both sides turn the extensions round",
         &BuildSide,
         [](SupportDefinition& d, PlacementRecord&) {
             SetParameter(d, L"L", L"0");
             SetParameter(d, L"CD", L"50");
             d.specs[kSideSpec] = Spec(L"", L"副材", L"副材");
         },
         // Clearances by half the channel's depth 40: 200 + 20 + CB, 200 + 20 + CA.
         {{{240, 0, 4050}, {240, 0, 2550}, L"[100x40", -90},
          {{-250, 0, 4050}, {-250, 0, 2550}, L"[100x40", -90}}},
        {"a floor support without an upper member ends CD over E",
         &BuildSide,
         [](SupportDefinition& d, PlacementRecord&) {
             d.direction = 3;
             SetParameter(d, L"CD", L"50");
             d.specs[kSideSpec] = Spec(L"", L"主材");
         },
         // A right member alone: 200 + 60 / 2 + CA.
         {{{260, 0, 2550}, {260, 0, 2200}, L"L50x60", -90}}},
        {"an A01P runner of C100x50 lowers the top by 100",
         &BuildSide,
         [](SupportDefinition& d, PlacementRecord&) {
             d.catalogueType = L"A01P";
             d.memberSets[0].members[2] = L"C100x50";
             d.specs[kSideSpec] = Spec(L"", L"吊り棒");
         },
         {{{220, 0, 3000 - 100}, {220, 0, 2500}, L"φ12", -90}}},
        {"a left member alone takes LA",
         &BuildSide,
         [](SupportDefinition& d, PlacementRecord&) {
             SetParameter(d, L"LA", L"500");
             d.specs[kSideSpec] = Spec(L"", L"", L"吊り棒");
         },
         {{{-230, 0, 3200}, {-230, 0, 2500}, L"φ12", -90}}},
        {"the turn is the spec's less the route's direction",
         &BuildSide,
         [](SupportDefinition& d, PlacementRecord& p) {
             p.points[PlacementRecord::kDirection] = {0, -1000, 0};  // 270 degrees: right is -x
             SetParameter(d, L"L", L"0");
             d.specs[kSideSpec] = Spec(L"", L"吊り棒");
             d.specs[kSideSpec].rightRotation = 45;
         },
         {{{-220, 0, 4000}, {-220, 0, 2500}, L"φ12", 45 - 270}}},
        {"a secondary member moves forward between a main lower and a secondary upper member",
         &BuildSide,
         [](SupportDefinition& d, PlacementRecord&) {
             d.specs[kSideSpec] = Spec(L"", L"副材");
             d.specs[kLowerSpec] = Spec(L"主材");
             d.specs[kUpperSpec] = Spec(L"副材");
         },
         // Forward by half the main member's width 50 and half its own 100; from the upper
         // member's depth 40 over the duct to the lower member's 60 under it. Clearance
         // 200 + 40 / 2 + CA.
         {{{250, 75, 2740}, {250, 75, 2440}, L"[100x40", -90}}},
        {"a back member for each piece",
         &BuildSide,
         [](SupportDefinition& d, PlacementRecord&) {
             SetParameter(d, L"L", L"0");
             d.specs[kSideSpec] = Spec(L"", L"吊り棒");
             d.specs[kSideSpec].addBackMember = 1;
         },
         {{{220, 0, 4000}, {220, 0, 2500}, L"φ12", -90},
          {{220, 0, 4000}, {220, 0, 2500}, L"φ12", -90, true}}},
    };
}

// The golden rows of the side members of vertical-duct supports.
std::vector<Case> VerticalSideCases()
{
    // The face lines run from the wall at x 400 to x -100, at y 200 (right) and -200 (left).
    return {
        {"on a main lower member, past the far face by its width",
         &BuildVerticalSide,
         [](SupportDefinition& d, PlacementRecord&) {
             d.direction = 4;
             d.specs[kSideSpec] = Spec(L"", L"主材", L"主材");
             d.specs[kLowerSpec] = Spec(L"主材");
         },
         // Out by half the width 50, raised by half its depth and half the lower member's.
         {{{400, 225, 1260}, {-150, 225, 1260}, L"L50x60", 0},
          {{400, -225, 1260}, {-150, -225, 1260}, L"L50x60", 0}}},
        {"on a main upper member, past the far face by CC",
         &BuildVerticalSide,
         [](SupportDefinition& d, PlacementRecord&) {
             d.direction = 4;
             SetParameter(d, L"CC", L"10");
             d.specs[kSideSpec] = Spec(L"", L"副材");
             d.specs[kUpperSpec] = Spec(L"主材");
         },
         {{{400, 250, 1250}, {-110, 250, 1250}, L"[100x40", 0}}},
        {"a left member alone at the frame height",
         &BuildVerticalSide,
         [](SupportDefinition& d, PlacementRecord&) {
             d.direction = 4;
             d.specs[kSideSpec] = Spec(L"", L"", L"吊り棒");
             d.specs[kSideSpec].leftRotation = 30;
         },
         {{{400, -206, 1200}, {-100, -206, 1200}, L"φ12", 30}}},
    };
}

}  // namespace kxsupport::test

namespace {

using namespace kxsupport;
using namespace kxsupport::test;

TEST_F(MemberBuilders, SideMembersFollowTheirGoldenRows)
{
    for (const Case& c : SideCases())
        Run(c, FacingUp(), CeilingSupport());
}

TEST_F(MemberBuilders, VerticalSideMembersFollowTheirGoldenRows)
{
    for (const Case& c : VerticalSideCases())
        Run(c, RiserOutline(), CeilingSupport());
}

}  // namespace
