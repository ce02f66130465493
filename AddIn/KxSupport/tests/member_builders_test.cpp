// The ceiling, upper and lower member builders on definitions and placements made in test code:
// each case's members read back from the drawing against its golden row.
#include "AddIn/KxSupport/draw/support_drawing.h"
#include "AddIn/KxSupport/geom/plan_geometry.h"
#include "AddIn/KxSupport/route/member_list_writer.h"
#include "AddIn/KxSupport/tests/builder_cases.h"

namespace kxsupport::test {

// The golden rows of the ceiling member.
std::vector<Case> CeilingCases()
{
    // Mode 1 clearances with hanging rods at the sides: right 200 + CE + CB = 227, left
    // 200 + CE + CA = 237. L50x60 measures 60, [100x40 40, φ12 12.
    return {
        {"M 0 takes L + H as the ceiling level",
         &BuildCeiling,
         [](SupportDefinition& d, PlacementRecord&) {
             // The level is 2500 + L 300 + H 200 = 3000, and the member hangs half its 60 under
             // it, at 2970.
             SetParameter(d, L"M", L"0");
             d.specs[kCeilingSpec] = Spec(L"主材");
         },
         {{{227, 0, 2970}, {-237, 0, 2970}, L"L50x60", 0}}},
        {"two pieces, lb 0 and la 500",
         &BuildCeiling,
         [](SupportDefinition& d, PlacementRecord&) {
             // With LB 0 the right piece stays at the level of M, 4000 - 30. LA 500 brings the
             // left one down to 2700 + 500 - 50 = 3150, where 50 is half the channel's 100 once it
             // is turned by 90.
             SetParameter(d, L"LA", L"500");
             // The arguments of Spec are the general, the right and the left role. Each piece
             // reaches CE 7 to both sides of its rod line, 220 on the right and -230 on the left,
             // so it is 14 long.
             d.specs[kCeilingSpec] = Spec(L"", L"主材", L"副材");
             d.specs[kCeilingSpec].leftRotation = 90;
         },
         {{{227, 0, 3970}, {213, 0, 3970}, L"L50x60", 0},
          {{-223, 0, 3180 - 30}, {-237, 0, 3180 - 30}, L"[100x40", 90}}},
        {"a01p lies under the ceiling level",
         &BuildCeiling,
         [](SupportDefinition& d, PlacementRecord&) {
             // A side member that is not a rod would put the ceiling member over the level, as the
             // next case shows. This catalogue type keeps it under: 4000 - 30 instead of 4000 +
             // 30.
             d.catalogueType = L"a01p";
             d.specs[kSideSpec] = Spec(L"副材");
             d.specs[kCeilingSpec] = Spec(L"主材");
         },
         {{{227, 0, 3970}, {-237, 0, 3970}, L"L50x60", 0}}},
        {"the same above it without a01p",
         &BuildCeiling,
         [](SupportDefinition& d, PlacementRecord&) {
             d.specs[kSideSpec] = Spec(L"副材");
             d.specs[kCeilingSpec] = Spec(L"主材");
             // The turn is passed on to the member but does not change its offset, which is still
             // half of 60.
             d.specs[kCeilingSpec].rotation = 270;
         },
         {{{227, 0, 4030}, {-237, 0, 4030}, L"L50x60", 270}}},
        {"a rod and a main member at the sides put it above",
         &BuildCeiling,
         [](SupportDefinition& d, PlacementRecord&) {
             // One side that is not a rod is enough to lay the member on top, at 4000 + 30.
             d.specs[kSideSpec] = Spec(L"", L"吊り棒", L"主材");
             d.specs[kCeilingSpec] = Spec(L"主材");
         },
         // Main members at the sides: right 200 + 60, left 200 + 12.
         {{{260, 0, 4030}, {-212, 0, 4030}, L"L50x60", 0}}},
        {"ce over half the clearance runs through the origin",
         &BuildCeiling,
         [](SupportDefinition& d, PlacementRecord&) {
             // The start is 200 + CE 200 + CB 20 = 420, and the piece runs 2 x CE = 400 inwards
             // from there, to 20.
             SetParameter(d, L"CE", L"200");
             d.specs[kCeilingSpec] = Spec(L"", L"主材");
         },
         {{{420, 0, 3970}, {20, 0, 3970}, L"L50x60", 0}}},
        {"a mirror flag reflects it across its start",
         &BuildCeiling,
         [](SupportDefinition& d, PlacementRecord&) {
             d.specs[kCeilingSpec] = Spec(L"主材");
             // The member is 227 + 237 = 464 long. Reflected in the plane through its start, it
             // runs the other way, to 227 + 464 = 691.
             d.specs[kCeilingSpec].mirror = 1;
         },
         {{{227, 0, 3970}, {691, 0, 3970}, L"L50x60", 0, true}}},
        {"a left member only",
         &BuildCeiling,
         [](SupportDefinition& d, PlacementRecord&) {
             // The missing right piece does not shift the left one, which keeps its place around
             // -230 and hangs half of its 40 under 4000.
             d.specs[kCeilingSpec] = Spec(L"", L"", L"副材");
         },
         {{{-223, 0, 3980}, {-237, 0, 3980}, L"[100x40", 0}}},
    };
}

// The golden rows of the upper and lower members of ceiling supports.
std::vector<Case> UpperLowerCases()
{
    // Mode 2 with a main member framed: right 200 + CB = 220, left 200 + CA = 230.
    return {
        {"a lower secondary member under a main one moves backward",
         &BuildLower,
         [](SupportDefinition& d, PlacementRecord&) {
             // The member hangs under the duct's lower level, so its centre is at 2500 - 40 / 2 =
             // 2480.
             d.specs[kLowerSpec] = Spec(L"副材");
             d.specs[kUpperSpec] = Spec(L"主材");
         },
         // |size(lower, 1, swapped) 100 - size(upper, 2, swapped) 50| / 2 = 25.
         {{{220, -25, 2480}, {-230, -25, 2480}, L"[100x40", 0}}},
        {"the main upper member over it stays",
         &BuildUpper,
         [](SupportDefinition& d, PlacementRecord&) {
             // This is the same pair seen from the upper member: only the secondary one gives way,
             // so the main one stays at y 0. It rests on 2700, with its centre 30 higher.
             d.specs[kLowerSpec] = Spec(L"副材");
             d.specs[kUpperSpec] = Spec(L"主材");
         },
         {{{220, 0, 2730}, {-230, 0, 2730}, L"L50x60", 0}}},
        {"an upper secondary member over a main one moves forward",
         &BuildUpper,
         [](SupportDefinition& d, PlacementRecord&) {
             // With the roles exchanged the upper member is the one to move, by the same 25 but
             // forward.
             d.specs[kLowerSpec] = Spec(L"主材");
             d.specs[kUpperSpec] = Spec(L"副材");
         },
         {{{220, 25, 2720}, {-230, 25, 2720}, L"[100x40", 0}}},
        {"an upper secondary member alone moves back by half its size",
         &BuildUpper,
         [](SupportDefinition& d, PlacementRecord&) { d.specs[kUpperSpec] = Spec(L"副材"); },
         // Nothing framed: right 200 + CB = 220, left 200 + CA = 230; half of 100 backward.
         {{{220, -50, 2720}, {-230, -50, 2720}, L"[100x40", 0}}},
        {"a back member mirrored across the support's plane",
         &BuildLower,
         [](SupportDefinition& d, PlacementRecord&) {
             d.specs[kLowerSpec] = Spec(L"主材");
             // Both pieces lie at y 0, in the plane of the mirror, so their points are equal and
             // only the mirrored flag tells them apart.
             d.specs[kLowerSpec].addBackMember = 1;
             d.specs[kLowerSpec].rotation = 90;
         },
         {{{220, 0, 2470}, {-230, 0, 2470}, L"L50x60", 90},
          {{220, 0, 2470}, {-230, 0, 2470}, L"L50x60", 90, true}}},
        {"a blank upper member with a main right member builds nothing",
         &BuildUpper,
         [](SupportDefinition& d, PlacementRecord&) { d.specs[kUpperSpec] = Spec(L"", L"主材"); },
         {}},
    };
}

// The golden rows of the upper and lower members of vertical-duct supports.
std::vector<Case> VerticalCases()
{
    // Lower face from point 7 (-100, 200) to 8 (-100, -200), out to -x; the side's main member
    // runs past each corner by its swapped size 50 less CC.
    auto lowerChannel = [](double rotation, const wchar_t* cc) {
        // Rotation and cc are captured by value because the returned function runs after this call
        // has ended. The cc pointer stays good since the callers pass literals.
        return [rotation, cc](SupportDefinition& d, PlacementRecord&) {
            d.direction = 4;
            // The corners are at y 200 and -200, so the ends lie at 200 + 50 - CC: 250 for CC 0
            // and 170 for CC 80, which is inside the corners.
            SetParameter(d, L"CC", cc);
            d.specs[kSideSpec] = Spec(L"主材");
            d.specs[kLowerSpec] = Spec(L"副材");
            // The turn decides which of the channel's 100 and 40 points outwards. At 180 it goes
            // out by 20 and up by 30 + 50, to x -120 and z 1280; at 90 it goes out by 50 and up by
            // 30 + 20, to x -150 and z 1250.
            d.specs[kLowerSpec].rotation = rotation;
        };
    };
    return {
        {"a flat channel at 180",
         &BuildVerticalLower,
         lowerChannel(180, L"0"),
         {{{-120, 250, 1280}, {-120, -250, 1280}, L"[100x40", 180}}},
        {"a standing channel at 90",
         &BuildVerticalLower,
         lowerChannel(90, L"0"),
         {{{-150, 250, 1250}, {-150, -250, 1250}, L"[100x40", 90}}},
        {"CC over the side's size stops short of the corners",
         &BuildVerticalLower,
         lowerChannel(180, L"80"),
         {{{-120, 170, 1280}, {-120, -170, 1280}, L"[100x40", 180}}},
        {"the upper member on the wall face",
         &BuildVerticalUpper,
         [](SupportDefinition& d, PlacementRecord&) {
             d.direction = 4;
             d.specs[kSideSpec] = Spec(L"主材");
             d.specs[kUpperSpec] = Spec(L"主材");
         },
         // Out to +x by half the swapped 50; raised by 30 + 30.
         {{{125, 250, 1260}, {125, -250, 1260}, L"L50x60", 0}}},
        {"the set's turn for the first member only",
         &BuildVerticalLower,
         [](SupportDefinition& d, PlacementRecord&) {
             d.direction = 4;
             d.specs[kLowerSpec] = Spec(L"主材");
             d.specs[kLowerSpec].addBackMember = 1;
             // Slot 0 is the set's rotation, held as text. It replaces the spec's turn on the
             // first member, while the back member keeps 0 and lands at z -1200, reflected through
             // height 0.
             d.memberSets[0].overrides[kLowerSpec][0] = L"90";
         },
         // Hanging rods at the sides: no raise, a run of 12 past the corners; offset half of 50.
         {{{-125, 212, 1200}, {-125, -212, 1200}, L"L50x60", 90},
          {{-125, 212, -1200}, {-125, -212, -1200}, L"L50x60", 0, true}}},
    };
}

}  // namespace kxsupport::test

namespace {

using namespace kxsupport;
using namespace kxsupport::test;

TEST_F(MemberBuilders, CeilingMembersFollowTheirGoldenRows)
{
    // Definition and placement are made anew for each case, because a case's set-up changes them
    // in place and would otherwise leak into the next one.
    for (const Case& c : CeilingCases())
        Run(c, FacingUp(), CeilingSupport());
}

TEST_F(MemberBuilders, UpperAndLowerMembersFollowTheirGoldenRows)
{
    for (const Case& c : UpperLowerCases())
        Run(c, FacingUp(), CeilingSupport());
}

TEST_F(MemberBuilders, VerticalUpperAndLowerMembersFollowTheirGoldenRows)
{
    // The vertical builders need the corner points of the riser's outline, such as 7 and 8.
    for (const Case& c : VerticalCases())
        Run(c, RiserOutline(), CeilingSupport());
}

TEST_F(MemberBuilders, ABackMemberNamesItsFirstMemberAndThePlane)
{
    SupportDefinition definition = CeilingSupport();
    definition.specs[kUpperSpec] = Spec(L"主材");
    definition.specs[kUpperSpec].addBackMember = 1;
    PlacementRecord placement = FacingUp();
    // A direction along x makes the mirror plane easy to recognise: its normal has to follow this
    // point.
    placement.points[PlacementRecord::kDirection] = {1000, 0, 0};  // facing +x
    MemberIds created;
    MemberList members;
    // Success and the number of members are asserted because the checks below index both lists.
    ASSERT_TRUE(BuildUpper({}, definition, placement, created, MemberRecord{}, members));
    ASSERT_EQ(members.size(), 2u);
    EXPECT_EQ(members[0].slots[kSlotBackMember], L"1") << "the spec's back-member flag";
    EXPECT_EQ(members[0].slots[29], L"");
    EXPECT_EQ(members[1].slots[kSlotBackMember], L"2");
    // The back member points to its first member by handle, and the first has nothing in this
    // slot. The number in kSlotBackMember tells the two apart, 1 for the first and 2 for the back
    // one.
    EXPECT_EQ(members[1].slots[29], HandleText(created[0]));
    // The list holds the plane with a normal of length 1, while the drawn member below keeps the
    // full vector of 1000. A reader must not expect the two to be equal.
    EXPECT_EQ(members[1].slots[kSlotPlaneCoefficients], L"1,0,0,0");
    EXPECT_EQ(members[1].slots[16], L"上部材");
    EXPECT_FALSE(host::OpenForRead<host::AecStructuralMember>(created[0])->IsMirrored());
    auto back = host::OpenForRead<host::AecStructuralMember>(created[1]);
    ASSERT_TRUE(back);
    EXPECT_TRUE(back->IsMirrored());
    EXPECT_EQ(back->MirrorPlane().normal.x, 1000.0) << "from the origin to the direction point";
}

TEST_F(MemberBuilders, BlankSpecsBuildNothingAndAFailedCreationStopsTheBuilder)
{
    SupportDefinition blank = CeilingSupport();
    // CeilingSupport comes with side members, so these have to be cleared before the definition is
    // really blank.
    blank.specs[kSideSpec] = {};
    MemberIds created;
    MemberList members;
    // Having nothing to build is a success. All builders share the same two lists, so a piece left
    // by any one of them would show in the checks after the loop.
    for (auto builders : {HorizontalBuilders(), VerticalBuilders()})
        for (MemberBuilder builder : builders)
            EXPECT_TRUE(builder(m_route, blank, FacingUp(), created, MemberRecord{}, members));
    EXPECT_TRUE(created.empty());
    EXPECT_TRUE(members.empty());

    SupportDefinition lower = CeilingSupport();
    lower.specs[kLowerSpec] = Spec(L"主材");
    // With the document closed there is no drawing to put the member in, so the builder has to
    // return false and must not add an id.
    host::DocumentManager::Get().CloseAll();
    EXPECT_FALSE(BuildLower({}, lower, FacingUp(), created, MemberRecord{}, members));
    EXPECT_TRUE(created.empty());
}

}  // namespace
