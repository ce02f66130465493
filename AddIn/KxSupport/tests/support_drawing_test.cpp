// One support's 3D members drawn on a route built in test code, through the real Tarvo.arx, with
// the styles copied from the shipped duct template, and the member list on its symbol.
#include "AddIn/KxSupport/draw/support_drawing.h"

#include "AddIn/KxSupport/app/support_mode.h"
#include "AddIn/KxSupport/defs/definition_files.h"
#include "AddIn/KxSupport/members/member_creation.h"
#include "AddIn/KxSupport/members/member_sizes.h"
#include "AddIn/Steel3D/member_styles.h"
#include "AddIn/shared/tests/frame_fixture.h"
#include "hostutil/xdata.h"
#include "kxcomn/data/tests/route_drawing_builder.h"

#include "host/db/aec_member_styles.h"
#include "host/db/entities/aec_member.h"
#include "host/db/open.h"

#include <fstream>

namespace {

using namespace kxsupport;
namespace fs = std::filesystem;

// Fixture that gives each test an empty drawing with Tarvo.arx loaded and a private copy of the
// template DXF under the fixture's folder. Definition files are not copied: Sample reads them
// straight from the source tree.
class SupportDrawing : public kxaddin_test::FrameFixture {
protected:
    void SetUp() override
    {
        FrameFixture::SetUp();
        // Mode, mode texts and the non-standard flag are set through free functions and so live
        // outside the fixture object. Setting them here keeps a test from inheriting what an
        // earlier one left behind.
        SetSupportMode(kDuctMode);
        RefreshModeTexts();
        SetNonStandardSupport(false);
        const fs::path folder =
            Folder() / "drive-c" / "kx" / "System" / "Custom" / fs::u8path("ダクトサポート");
        fs::create_directories(folder);
        // The path is kept because one test overwrites this copy with a broken file; the source
        // tree's template is never written to.
        m_template = folder / fs::u8path("ｻﾎﾟｰﾄﾃﾝﾌﾟﾚｰﾄ.dxf");
        fs::copy_file(fs::path(KX_SOURCE_ROOT) / "data" / "System" / "Custom" /
                          fs::u8path("ダクトサポート") / fs::u8path("ｻﾎﾟｰﾄﾃﾝﾌﾟﾚｰﾄ.dxf"),
                      m_template);
        // The builder is given the working database by reference, so it can be made only after the
        // base set-up has provided one.
        m_builder.emplace(*host::WorkingDatabase());
        LoadTarvo();
    }
    void TearDown() override
    {
        // The builder works on the host's database, so it is destroyed before the base class tears
        // the host down.
        m_builder.reset();
        FrameFixture::TearDown();
    }
    // A straight piece 1000 long from the origin along +y, of link kind 2. The attributes alone
    // decide whether it has a usable size.
    host::ObjectId Route(std::vector<std::pair<std::wstring, std::wstring>> attributes)
    {
        return m_builder->PartAt(L"RT-001", {0, 0, 0}, {{0, 0, 0}, {0, 1000, 0}}, 2,
                                 std::move(attributes));
    }
    // A ceiling support (direction 1) whose roles pick from the member set: the main role of the
    // ceiling and upper specs gives slot 1, L50x50x6, and the secondary role of the lower spec
    // gives slot 3, C-100x50x5x7.5. Side and diagonal specs name no member, so three members are
    // drawn, not five.
    static SupportDefinition Definition()
    {
        SupportDefinition definition;
        definition.direction = 1;
        MemberSet set;
        set.members = {L"RBφ16", L"L50x50x6", L"", L"C-100x50x5x7.5", L""};
        // Read back in the first test as the lower member's rotation of 90 degrees; the ceiling
        // and upper members have no override.
        set.overrides[kLowerSpec][0] = L"90";
        definition.memberSets.push_back(set);
        for (const auto& [name, value] :
             {std::pair{L"W", L"0"}, {L"H", L"0"}, {L"M", L"1500"}, {L"CA", L"30"}, {L"CB", L"20"}})
            definition.parameters.push_back({.name = name, .value = value});
        definition.specs[kCeilingSpec].role = L"主材";
        definition.specs[kLowerSpec].role = L"副材";
        definition.specs[kUpperSpec].role = L"主材";
        return definition;
    }
    // The call's result is dropped, so a symbol without the data is noticed through the list's
    // length. Callers therefore assert the size before they index into it.
    static host::StringList Steel(host::ObjectId symbol)
    {
        host::StringList items;
        (void)ApiComn_extractAttributesArrayID(symbol, L"KX_STEEL", &items, false);
        return items;
    }

    // A definition file of the shipped duct folder.
    static SupportDefinition Sample(const char* file)
    {
        SupportDefinition definition;
        // EXPECT rather than ASSERT, because ASSERT needs a function returning void. After a
        // failed read the test goes on with whatever the definition holds, which is why callers
        // assert its direction next.
        EXPECT_TRUE(
            ReadDefinitionFile(host::PathToText(fs::path(KX_SOURCE_ROOT) / "data" / "System" /
                                                "Custom" / fs::u8path("ダクトサポート") / file),
                               definition));
        return definition;
    }

    // Optional because the fixture object is constructed before SetUp, when there is no drawing to
    // build on yet.
    std::optional<kxcomn_test::RouteDrawingBuilder> m_builder;
    fs::path m_template;
};

TEST_F(SupportDrawing, ACeilingSupportGetsItsMembersStylesAndMemberList)
{
    const host::ObjectId route =
        Route({{L"S016", L"KAKU"}, {L"S121", L"400"}, {L"S122", L"200"}, {L"S401", L"2500"}});
    // A plain piece plays the symbol: the drawing call writes the member list to the id it is
    // given, and Steel reads it from there. Tests that pass an empty id check the members alone.
    const host::ObjectId symbol = m_builder->Piece(L"SYMBOL", {0, 0, 0}, {1, 0, 0}, 2);
    PlacementRecord placement;
    placement.points[PlacementRecord::kDirection] = {0, 1000, 0};
    MemberIds created;
    ASSERT_TRUE(DrawHorizontal3D(route, Definition(), placement, created, symbol));
    ASSERT_EQ(created.size(), 3u) << "ceiling, lower and upper";
    // Listed in drawing order: ceiling, lower, upper. The first and last agree because both specs
    // carry the same role.
    const wchar_t* styles[] = {L"L50x50x6", L"C-100x50x5x7.5", L"L50x50x6"};
    for (size_t i = 0; i < created.size(); ++i) {
        auto member = host::OpenForRead<host::AecStructuralMember>(created[i]);
        ASSERT_TRUE(member);
        EXPECT_EQ(member->StyleName(), styles[i]) << "copied from the template";
        EXPECT_EQ(member->Layer(), kSupportMemberLayer);
    }
    double rotation = 0.0;
    ASSERT_TRUE(MemberRotation(created[1], rotation));
    EXPECT_NEAR(rotation, 90.0, 1e-9) << "the set's override of the lower member";
    auto upper = host::OpenForRead<host::AecStructuralMember>(created[2]);
    ASSERT_TRUE(upper);
    // The bound is the route's S401 of 2500 plus its height of 200, so the upper member has to lie
    // above 2700.
    EXPECT_GT(upper->Start().z, 2700.0) << "over the duct's top";
    const host::StringList steel = Steel(symbol);
    ASSERT_EQ(steel.size(), 3u);
    // Entries follow the order of the created members, so index 1 is the lower one. Searching with
    // the bars included makes the text fill a whole field instead of matching part of a longer
    // one.
    EXPECT_NE(steel[1].find(L"|下部材|"), std::wstring::npos) << host::ToUtf8(steel[1]);
}

// The shipped wall support B01 facing +x with the wall on its right (-y): its ceiling and lower
// members and its knee brace across the route, cut at the wall end, in the member list on its
// symbol.
TEST_F(SupportDrawing, TheSampleWallSupportGetsItsKneeBraceCutAtTheWall)
{
    const host::ObjectId route =
        Route({{L"S016", L"KAKU"}, {L"S121", L"400"}, {L"S122", L"200"}, {L"S401", L"2500"}});
    const host::ObjectId symbol = m_builder->Piece(L"SYMBOL", {0, 0, 0}, {1, 0, 0}, 2);
    SupportDefinition definition = Sample("B01.dat");
    // Stops early if the file no longer describes a wall support, since the wall point and the
    // member order below make sense just for that kind.
    ASSERT_EQ(definition.direction, 2);
    PlacementRecord placement;
    placement.points[PlacementRecord::kDirection] = {1000, 0, 0};
    // Facing +x puts -y on the right, so this wall lies 1000 to the right. The brace then starts
    // at a negative y and rises in y towards the duct.
    placement.points[PlacementRecord::kWallPoint] = {0, -1000, 0};
    MemberIds created;
    ASSERT_TRUE(DrawHorizontal3D(route, definition, placement, created, symbol));
    ASSERT_EQ(created.size(), 3u) << "ceiling, lower and the knee brace";
    auto brace = host::OpenForRead<host::AecStructuralMember>(created[2]);
    ASSERT_TRUE(brace);
    EXPECT_LT(brace->Start().y, 0.0) << "from the wall on the right";
    EXPECT_GT(brace->End().y, brace->Start().y) << "towards the duct";
    ASSERT_TRUE(brace->StartCut());
    // The cut plane is parallel to the wall with its normal pointing at the duct, (0, 1, 0). The
    // same vector comes back as text in field 12 of the member list, while field 13 stays empty
    // because the far end has no cut.
    EXPECT_EQ(brace->StartCut()->normal.y, 1.0);
    EXPECT_FALSE(brace->EndCut()) << "B01 asks for no cut at the far end";
    const host::StringList steel = Steel(symbol);
    ASSERT_EQ(steel.size(), 3u);
    // Index 2 is the brace, in step with created[2]. Field 16 holds the kind of member, the same
    // slot that the builder sequence test reads from its records.
    const host::StringList fields = host::Split(steel[2], L"|");
    ASSERT_EQ(fields.size(), 32u);
    EXPECT_EQ(fields[12], L"0,1,0") << "the wall cut as extra vector A";
    EXPECT_EQ(fields[13], L"");
    EXPECT_EQ(fields[16], L"斜部材");
}

// The shipped vertical-duct support V01 (catalogue type VD-01) given braces on both sides: they
// start T under the frame height at the wall.
TEST_F(SupportDrawing, TheSampleVerticalSupportBracesUpFromUnderTheFrame)
{
    // One connect mark instead of two ends, and no S401: the piece has no run, and the height
    // comes from the definition's floorHeight.
    const host::ObjectId riser = m_builder->Place(
        {.name = L"RT-001",
         .connectMarks = {{0, 0, 0}},
         .linkKind = 2,
         .attributes = {{L"S016", L"KAKU"}, {L"S121", L"400"}, {L"S122", L"200"}}});
    SupportDefinition definition = Sample("V01.dat");
    ASSERT_EQ(definition.direction, 4);
    definition.floorHeight = 1200.0;
    // Each brace starts T below the frame: 1200 - 100 = 1100, the exact z checked for both. Their
    // far ends lie above 1200, so they pass the frame height on the way.
    definition.parameters.push_back({.name = L"T", .value = L"100"});
    // Naming a member on both sides gives two braces; together with the lower member that makes
    // three.
    definition.specs[kDiagonalSpec].rightMember = L"斜材";
    definition.specs[kDiagonalSpec].leftMember = L"斜材";
    PlacementRecord placement;
    placement.points[PlacementRecord::kWallPoint] = {1000, 0, 0};
    MemberIds created;
    ASSERT_TRUE(DrawVertical3D(riser, definition, placement, created, {}));
    ASSERT_EQ(created.size(), 3u) << "the lower member and two braces";
    // Index 0 is the lower member and is skipped. The wall is at x = 1000, so a brace running from
    // it has the larger x at its start.
    for (size_t i : {1u, 2u}) {
        auto brace = host::OpenForRead<host::AecStructuralMember>(created[i]);
        ASSERT_TRUE(brace);
        EXPECT_EQ(brace->Start().z, 1100.0) << i;
        EXPECT_GT(brace->End().z, 1200.0) << i;
        EXPECT_GT(brace->Start().x, brace->End().x) << "from the wall" << i;
    }
}

TEST_F(SupportDrawing, AnUnreadableTemplateLeavesTheDefaultStyleAndTheDrawingGoesOn)
{
    // The file still exists and opens but holds no valid drawing, so this is the path where
    // reading fails, not the one where the file is absent.
    std::ofstream(m_template, std::ios::trunc) << "0\nSECTION\n2\nBROKEN\n";
    const host::ObjectId route =
        Route({{L"S016", L"KAKU"}, {L"S121", L"400"}, {L"S122", L"200"}, {L"S401", L"2500"}});
    PlacementRecord placement;
    placement.points[PlacementRecord::kDirection] = {0, 1000, 0};
    // The transcript is shared by the whole process; clearing it ties the message found below to
    // this drawing call.
    host::Transcript::Get().Clear();
    MemberIds created;
    // A template failure is reported but not returned: the call still succeeds with three members,
    // which carry the host's default style.
    ASSERT_TRUE(DrawHorizontal3D(route, Definition(), placement, created, {}));
    ASSERT_EQ(created.size(), 3u);
    for (host::ObjectId id : created)
        EXPECT_EQ(host::OpenForRead<host::AecStructuralMember>(id)->StyleName(),
                  host::kAecDefaultMemberStyle);
    EXPECT_NE(host::Transcript::Get().Text().find(L"ERROR:Unable to read a template file("),
              std::wstring::npos);
}

// Has the parameter list of a MemberBuilder so that it can take a builder's place in the sequence.
// It leaves both output lists alone, so the counts afterwards come from the real builders.
bool FailsWithoutMembers(host::ObjectId, SupportDefinition, const PlacementRecord&, MemberIds&,
                         MemberRecord, MemberList&)
{
    return false;
}

// The horizontal driver's sequence with its lower builder failing: the upper, side and diagonal
// builders still run, in their order.
TEST_F(SupportDrawing, ABuilderThatFailsDoesNotStopTheNextOne)
{
    SupportDefinition definition = Definition();
    // RunBuilders gets a null route here, so the duct size cannot be read from a piece and is set
    // by hand.
    definition.routeWidth = 400.0;
    definition.routeHeight = 200.0;
    // One side only for each of the two specs, so the side and diagonal builders add a single
    // member apiece.
    definition.specs[kSideSpec].rightMember = L"吊り棒";
    definition.specs[kDiagonalSpec].rightMember = L"斜材";
    PlacementRecord placement;
    placement.points[PlacementRecord::kDirection] = {0, 1000, 0};
    // A copy, so that swapping an entry does not disturb the sequence the driver itself uses.
    std::vector<MemberBuilder> builders(HorizontalBuilders().begin(), HorizontalBuilders().end());
    ASSERT_EQ(builders.size(), 5u);
    // Guards the index: if the order of the builders changes, the test stops here instead of
    // replacing some other builder.
    ASSERT_EQ(builders[1], &BuildLower);
    builders[1] = &FailsWithoutMembers;
    MemberIds created;
    MemberList members;
    RunBuilders(builders, {}, definition, placement, created, MemberRecord{}, members);
    // Five builders less the failing one leave four, and the texts run ceiling, upper, side,
    // diagonal with no gap where the lower member would be.
    ASSERT_EQ(members.size(), 4u);
    EXPECT_EQ(created.size(), 4u);
    const wchar_t* texts[] = {L"天井部材", L"上部材", L"側部材", L"斜部材"};
    for (size_t i = 0; i < std::size(texts); ++i)
        EXPECT_EQ(members[i].slots[16], texts[i]) << i;
}

// The piece has a shape but neither S121 nor S122. Both drivers must refuse it before creating
// anything, so the id list stays empty.
TEST_F(SupportDrawing, ARouteWithoutASizeDrawsNothing)
{
    const host::ObjectId route = Route({{L"S016", L"KAKU"}});
    MemberIds created;
    EXPECT_FALSE(DrawHorizontal3D(route, Definition(), {}, created, {}));
    EXPECT_FALSE(DrawVertical3D(route, Definition(), {}, created, {}));
    EXPECT_TRUE(created.empty());
}

TEST_F(SupportDrawing, AVerticalSupportDrawsOnTheOutlineAtTheFloorHeight)
{
    const host::ObjectId riser = m_builder->Place(
        {.name = L"RT-001",
         .connectMarks = {{0, 0, 0}},
         .linkKind = 2,
         .attributes = {{L"S016", L"KAKU"}, {L"S121", L"400"}, {L"S122", L"200"}}});
    SupportDefinition definition = Definition();
    // Turns the shared ceiling definition into a vertical support. Its ceiling spec is still
    // filled in but yields no member, so created[0] is the lower one.
    definition.direction = 4;
    definition.floorHeight = 1200.0;
    PlacementRecord placement;
    placement.points[PlacementRecord::kWallPoint] = {1000, 0, 0};
    MemberIds created;
    ASSERT_TRUE(DrawVertical3D(riser, definition, placement, created, {}));
    ASSERT_EQ(created.size(), 2u) << "lower and upper; a vertical support has no ceiling member";
    auto lower = host::OpenForRead<host::AecStructuralMember>(created[0]);
    ASSERT_TRUE(lower);
    // The duct is 200 deep along x, so its faces are at -100 and +100. With the wall at +1000 the
    // lower member starts beyond the -100 face.
    EXPECT_LT(lower->Start().x, -100.0) << "outside the face away from the wall";
    EXPECT_EQ(lower->Start().z, 1200.0);
}

}  // namespace
