// One placed handrail read back from the drawing: the members each set of legs, spacing and
// heights gives, the KX_STEEL line of every member in their order, the top rails reaching half a
// post beyond the end posts, the block left out when the reference fails, and the parameters
// written to 手摺作図 after the placement.
#include "AddIn/3DRail/model/rail_generation.h"

#include "AddIn/3DRail/app/rail_state.h"
#include "AddIn/3DRail/model/rail_layout.h"
#include "AddIn/3DRail/tests/python_check.h"
#include "AddIn/Steel3D/tests/steel_test_support.h"
#include "hostutil/xdata.h"

#include "host/db/entities/aec_member.h"
#include "host/dxf/dxf_file.h"

#include <gtest/gtest.h>

namespace rail {
namespace {

using steel3d::test::SteelTest;
namespace fs = std::filesystem;

// Generates whole handrails with GenerateHandrail and reads the result back from the block, the
// attached text lines and the settings file. SetUp gives the steel, Place sets the six sizes in
// the shared Rail() parameters, places one handrail and sorts its members into posts and rails.
// Handrails placed within one test stay in the same drawing, which the check with the outside
// reader relies on.
class RailGenerationTest : public SteelTest {
protected:
    void SetUp() override
    {
        SteelTest::SetUp();
        ResetRail();
        steel3d::SteelState& steel = steel3d::Steel3D_State();
        steel.catalogueFolder = L"C:\\kx\\Parts\\経路\\鋼材";
        steel.supportTemplate = Text(fs::path(KX_TEST_DATA_DIR) / "System" / "Custom" /
                                     "ダクトサポート" / "ｻﾎﾟｰﾄﾃﾝﾌﾟﾚｰﾄ.dwg");
        steel.configIni = Text(SystemFolder() / "KxConfig.ini");
        // Only the steel is set here; the sizes come with each Place. The support's kind keeps its
        // value from ResetRail, which the written section later shows as 丸鋼.
        RailParams& p = Rail().params;
        p.handrailKindName = kPipeKind;
        p.handrailKind = 1;
        p.handrailMember = L"32A";
        p.supportMember = L"φ13";
        Rail().catalogues.pipeNames = {L"32A"};
        Rail().catalogues.pipeDiameters = {L"42.7"};
    }
    void TearDown() override
    {
        // Rail() outlives the fixture, so the parameters and catalogues must be emptied or they
        // would reach the next test.
        ResetRail();
        SteelTest::TearDown();
    }
    // The members in block order: postX and postY keep the sequence in which the posts were made,
    // and topRails holds just the rails at full height. The counts stay 0 when the reference can't
    // be opened, so callers check the reference first.
    struct Placed {
        host::ObjectId reference;
        int posts = 0, rails = 0;
        std::vector<std::pair<host::Point3d, host::Point3d>> topRails;
        std::vector<double> postX, postY;
        host::StringList lines;
    };
    // The sizes come in the order left, middle, right, spacing, upper height, lower height. The
    // point's 77 differs from the placement height 1200 on purpose of the check: the reference
    // must take the latter.
    Placed Place(double l, double m, double r, double s, double u, double d)
    {
        RailParams& p = Rail().params;
        p.leftWidthMm = l;
        p.middleWidthMm = m;
        p.rightWidthMm = r;
        p.postSpacingMm = s;
        p.upperHeightMm = u;
        p.lowerHeightMm = d;
        Placed placed;
        placed.reference =
            GenerateHandrail({5000, 3000, 77}, 0.5, {1200, L"1200", L"5200", false, L"1F"});
        auto reference = host::OpenForRead<host::BlockReference>(placed.reference);
        if (!reference)
            return placed;
        EXPECT_EQ(reference->Position().z, 1200) << "the placement height, not the point's";
        EXPECT_DOUBLE_EQ(reference->RotationRad(), 0.5);
        auto block = host::OpenForRead<host::BlockRecord>(reference->BlockRecordId());
        // The members are read in the block's own coordinates: their heights start from the
        // block's base, not from 1200, and the rotation of 0.5 does not show in them.
        for (const host::ObjectId& id : block->EntityIds()) {
            auto member = host::OpenForRead<host::AecStructuralMember>(id);
            if (!member)
                continue;
            if (member->TypeCode() == 1) {
                ++placed.posts;
                placed.postX.push_back(member->Start().x);
                placed.postY.push_back(member->Start().y);
                EXPECT_EQ(member->End().z, u + d);
            } else {
                ++placed.rails;
                // Middle rails lie at another height; they count as rails but are not kept here.
                if (member->Start().z == u + d)
                    placed.topRails.emplace_back(member->Start(), member->End());
            }
        }
        (void)ApiComn_extractAttributesArrayID(placed.reference, L"KX_STEEL", &placed.lines, false);
        return placed;
    }
};

TEST_F(RailGenerationTest, EachShapeGivesItsPostsAndRails)
{
    struct Case {
        const char* what;
        double l, m, r, s, u, d;
        int posts, rails;
    };
    // A run of n joined legs has n + 1 corner posts, and each leg one top rail plus, with a lower
    // height, one middle rail. For 1500, 3000, 1500 at spacing 1000 that is 4 corners and 1 + 2 +
    // 1 intermediates, so 8 posts, and 3 x 2 = 6 rails.
    const Case cases[] = {
        {"the left leg only", 1000, 0, 0, 0, 900, 300, 2, 2},
        {"no lower height: no middle rails", 1000, 2000, 1000, 0, 1100, 0, 4, 3},
        {"no spacing: no intermediate posts", 1000, 2000, 1000, 0, 900, 300, 4, 6},
        {"W = 2S: one post at S", 0, 2000, 0, 1000, 900, 0, 3, 1},
        {"W = 2.5S: posts at S and 2S", 0, 2500, 0, 1000, 900, 0, 4, 1},
        {"W = S: none", 0, 1000, 0, 1000, 900, 0, 2, 1},
        {"W below S: none", 0, 800, 0, 1000, 900, 0, 2, 1},
        {"three legs: corners once, intermediates, three of each rail", 1500, 3000, 1500, 1000, 900,
         300, 4 + 1 + 2 + 1, 6},
        {"no height: an empty block", 1000, 2000, 1000, 1000, 0, 0, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const Placed placed = Place(c.l, c.m, c.r, c.s, c.u, c.d);
        // Holds for the last case too: without heights the block is empty, yet it is still placed.
        ASSERT_FALSE(placed.reference.IsNull());
        EXPECT_EQ(placed.posts, c.posts);
        EXPECT_EQ(placed.rails, c.rails);
        EXPECT_EQ(placed.lines.size(), static_cast<std::size_t>(c.posts + c.rails))
            << "one line per member";
    }
    // The same counts as another reader finds them in the saved drawing.
    const fs::path drawing = Folder() / "handrails.dxf";
    // Written once after the loop, so the file holds the references of all cases in the order they
    // were placed, and the expected text can be built by walking the cases again.
    ASSERT_TRUE(host::dxf::Write(Db(), drawing));
    std::string expected;
    // Members and lines must agree, so both halves are the same sum: the first case gives 4/4, the
    // three-leg case 14/14 and the empty block 0/0.
    for (const Case& c : cases)
        expected +=
            std::to_string(c.posts + c.rails) + "/" + std::to_string(c.posts + c.rails) + "\n";
    EXPECT_EQ(test::HandrailsByEzdxf(Folder(), drawing), expected);
}

TEST_F(RailGenerationTest, TheLeftLegsTopRailReachesHalfAPostBeyondItsEnds)
{
    const Placed placed = Place(1000, 0, 0, 0, 900, 300);
    // Stops here if the rail is missing, since the lines below index into the list.
    ASSERT_EQ(placed.topRails.size(), 1u);
    // φ13 posts: from (0, L + 13/2) to (0, -13/2).
    EXPECT_DOUBLE_EQ(placed.topRails[0].first.y, 1006.5);
    EXPECT_DOUBLE_EQ(placed.topRails[0].second.y, -6.5);
    ASSERT_EQ(placed.lines.size(), 4u);
    EXPECT_EQ(placed.lines[0],
              L"||1200|1200||ROD|13|0,1000,0|0,1000,1200|13|||||||||||||||||||0.0|||")
        << "the left corner's post first";
    // Index 2 because both posts come before the rails. The overhang is half the 13 of the post,
    // not half the 42.7 of the pipe. The line carries the number from the name, 32, and the
    // catalogue diameter, 42.7, in separate fields.
    EXPECT_EQ(placed.lines[2],
              L"||1200|1200||ROD|32|0,1006.5,1200|0,-6.5,1200|42.7|||||||||||||||||||0.0|||");
}

TEST_F(RailGenerationTest, IntermediatePostsStandFromTheRightCornerTowardsTheLeft)
{
    const Placed placed = Place(0, 2500, 0, 1000, 900, 0);
    // The two corners come first, then 2500 - 1000 = 1500 and 1500 - 1000 = 500. The remaining 500
    // is shorter than the spacing, so no further post follows.
    EXPECT_EQ(placed.postX, (std::vector<double>{0, 2500, 1500, 500}));
    ASSERT_EQ(placed.topRails.size(), 1u);
    EXPECT_DOUBLE_EQ(placed.topRails[0].first.x, -6.5);
    EXPECT_DOUBLE_EQ(placed.topRails[0].second.x, 2506.5);
}

TEST(RailLayout, CountsTheIntermediatePostsOfALeg)
{
    struct Case {
        double leg, spacing;
        int posts;
    };
    // A post that would fall on the far corner is not counted: 2000 at 1000 gives 1 and 3000 gives
    // 2, while 2500 gives 2 because its second post stands clear of the corner. A spacing of 0
    // gives none.
    const Case cases[] = {{2000, 1000, 1}, {2500, 1000, 2}, {1000, 1000, 0}, {900, 1000, 0},
                          {3000, 0, 0},    {0, 1000, 0},    {3000, 1000, 2}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.leg) + " / " + std::to_string(c.spacing));
        EXPECT_EQ(IntermediatePostCount(c.leg, c.spacing), c.posts);
    }
}

TEST_F(RailGenerationTest, AfterEachPlacedHandrailTheSectionHoldsTheParameters)
{
    // The settings file as the system keeps it: CP932 text, which the write keeps.
    WriteConfig(L"[環境設定]\r\n");
    (void)Place(1500, 3000, 1500, 1000, 900, 300);
    // The sizes are written with two decimals. The order is that of the sorted keys, not of the
    // file, so this check does not fix the sequence of writing.
    EXPECT_EQ(test::RailSectionByConfigParser(Folder(), SystemFolder() / "KxConfig.ini"),
              "中手摺幅=3000.00\n右手摺幅=1500.00\n左手摺幅=1500.00\n手摺上高=900.00\n"
              "手摺下高=300.00\n手摺中間幅=1000.00\n手摺鋼材メンバー名=32A\n手摺鋼材種類=パイプ\n"
              "支持鋼材メンバー名=φ13\n支持鋼材種類=丸鋼\n");
}

TEST_F(RailGenerationTest, OnlyTheCustomerVariantListsTheHandrailAsAStandOnItsFloor)
{
    // Both rounds place the same handrail, so the KX_ATTR list can depend only on the customer
    // name.
    for (const auto& [name, listed] : {std::pair{L"rvm", false}, {L"RVM", true}}) {
        SCOPED_TRACE(host::ToUtf8(name));
        WriteMainSettings(std::wstring(L"[CUSTOM]\r\nCUSTOMNAME=") + name + L"\r\n");
        const Placed placed = Place(1000, 0, 0, 0, 900, 0);
        ASSERT_FALSE(placed.reference.IsNull());
        host::StringList attributes;
        (void)ApiComn_extractAttributesArrayID(placed.reference, L"KX_ATTR", &attributes, false);
        if (!listed) {
            EXPECT_TRUE(attributes.empty());
            continue;
        }
        // Guards the fixed indexes below. In the lines checked after the first, the fifth field
        // repeats the line's index, and the floor 1F comes from the placement data that Place
        // hands over.
        ASSERT_EQ(attributes.size(), 21u);
        EXPECT_EQ(attributes[0], L"20|架台|1.00|");
        EXPECT_EQ(attributes[3], L"KKND|110|1|1|3|1|");
        EXPECT_EQ(attributes[4], L"KKN2|手摺|1|1|4|1|");
        EXPECT_EQ(attributes[5], L"SFLN|1F|1|1|5|1|");
        EXPECT_EQ(attributes[20], L"KS04||1|1|20|1|");
    }
}

TEST_F(RailGenerationTest, WithoutADrawingNothingIsPlacedOrWritten)
{
    // A width and a height are set so that an empty result can't be put down to missing sizes.
    Rail().params.leftWidthMm = 1000;
    Rail().params.upperHeightMm = 900;
    // No working drawing: neither the block nor its reference can be made.
    steel3d::Steel3D_State().configIni = Text(Folder() / "untouched.ini");
    // Must come after the fixture has opened its drawing. The settings path was pointed to a file
    // that does not exist yet, so its mere existence would prove a write.
    host::DocumentManager::Get().CloseAll();
    const host::ObjectId id = GenerateHandrail({0, 0, 0}, 0, {});
    EXPECT_TRUE(id.IsNull());
    EXPECT_FALSE(fs::exists(Folder() / "untouched.ini")) << "the parameters are not written";
}

}  // namespace
}  // namespace rail
