// The handrail's posts and rails as structural members: their ends, the reverse flag, the style
// of the role's member (the default one for an empty name), the route layer or "3DRAIL", the
// render material of their colour, and the size handed back (a listed pipe's diameter).
#include "AddIn/3DRail/members/rail_members.h"

#include "AddIn/3DRail/app/rail_state.h"
#include "AddIn/Steel3D/tests/steel_test_support.h"

#include "host/db/aec_member_styles.h"
#include "host/db/entities/aec_member.h"
#include "host/db/layer_record.h"
#include "host/db/material.h"
#include "host/db/symbol_table.h"

#include <gtest/gtest.h>

namespace rail {
namespace {

using steel3d::test::ExpectSamePoint;
using steel3d::test::SteelTest;
namespace fs = std::filesystem;

// Makes single posts and rails with Rail_MakePost and Rail_MakeRail and reads each back from the
// drawing by its id. Beyond their arguments these take the steel from Rail(), the folder and
// template from Steel3D_State(), and the layer from a table file named in the main settings, so a
// test changes these before it makes a member. Role 0 uses the handrail's kind and member, role 1
// the support's. This folder is also the key under which the layer table is searched.
constexpr wchar_t kSteelFolder[] = L"C:\\kx\\Parts\\経路\\鋼材";

class RailMembersTest : public SteelTest {
protected:
    void SetUp() override
    {
        SteelTest::SetUp();
        ResetRail();
        steel3d::SteelState& steel = steel3d::Steel3D_State();
        steel.catalogueFolder = kSteelFolder;
        steel.supportTemplate = Text(fs::path(KX_TEST_DATA_DIR) / "System" / "Custom" /
                                     "ダクトサポート" / "ｻﾎﾟｰﾄﾃﾝﾌﾟﾚｰﾄ.dwg");
        // Written before any member is made, so a test that wants another table has to write it
        // again.
        WriteRouteLayers(true);
        RailParams& params = Rail().params;
        params.handrailKindName = kPipeKind;
        params.handrailMember = L"32A";
        params.supportKindName = kRoundBarKind;
        params.supportMember = L"φ13";
        Rail().catalogues.pipeNames = {L"32A", L"40A"};
        Rail().catalogues.pipeDiameters = {L"42.7", L"48.6"};
    }
    void TearDown() override
    {
        ResetRail();
        SteelTest::TearDown();
    }
    // The route-layer table: with the steel rows, one for the folder itself and one for the round
    // bar; without them, only a row of another folder.
    void WriteRouteLayers(bool withSteelRows)
    {
        const fs::path table = Folder() / "経路画層.lay";
        const std::wstring folder = kSteelFolder;
        // A row gives the layer name, its colour number, the red, green and blue parts, a spare
        // column and the folder it applies to. The first row belongs to the pipe folder and so
        // matches no steel member.
        std::wstring text =
            L"経路画層テーブル\r\n画層|色|赤|緑|青|予備|経路|\r\n"
            L"_KX_配管|4|0|255|255||C:\\kx\\Parts\\経路\\配管|\r\n";
        // The round bar's row has the steel folder with the kind appended as its key. The two rows
        // differ in layer and colour, so a test can tell which one was found.
        if (withSteelRows)
            text += L"_KX_鋼材|8|128|128|128||" + folder + L"|\r\n_KX_丸鋼|1|255|0|0||" + folder +
                    L"\\丸鋼|\r\n";
        WriteFile(table, text);
        WriteMainSettings(L"経路画層=" + Text(table) + L"\r\n");
    }
    // Starts with values no successful call is expected to return, so a size of 0 or an empty text
    // proves that the function set it.
    struct Made {
        host::ObjectId id;
        double size = -1;
        std::wstring sizeText = L"unset";
    };
    Made Post(int role, const host::Point3d& at, double foot, double length, int transparency = 0)
    {
        Made made;
        Rail_MakePost(made.id, role, at, 0.0, foot, length, transparency, made.size, made.sizeText,
                      nullptr);
        return made;
    }
    // Both ends lie at height 99 while 1200 is passed as the rail's height, so the results show
    // which of the two counts.
    Made RailOf(int role, double reverse, int transparency = 0)
    {
        Made made;
        Rail_MakeRail(made.id, role, {0, 0, 99}, {1000, 0, 99}, reverse, 1200, transparency,
                      made.size, made.sizeText, nullptr);
        return made;
    }
    // Gives a null id for a member without a material and also for one that can't be opened.
    host::ObjectId MaterialOf(host::ObjectId id)
    {
        auto member = host::OpenForRead<host::AecStructuralMember>(id);
        return member ? member->MaterialId() : host::ObjectId{};
    }
};

TEST_F(RailMembersTest, ARailRunsFromEndToStartOnlyWhenTheReverseFlagIsAboveOneHalf)
{
    // The size of the flag decides, not its sign: -0.6 reverses the rail like 1.0. Exactly 0.5
    // still runs from start to end.
    const struct {
        double reverse;
        host::Point3d start, end;
    } cases[] = {
        {1.0, {1000, 0, 1200}, {0, 0, 1200}},
        {-0.6, {1000, 0, 1200}, {0, 0, 1200}},
        {0.4, {0, 0, 1200}, {1000, 0, 1200}},
        {0.5, {0, 0, 1200}, {1000, 0, 1200}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.reverse);
        const Made made = RailOf(1, c.reverse);
        auto member = host::OpenForRead<host::AecStructuralMember>(made.id);
        ASSERT_TRUE(member);
        ExpectSamePoint(member->Start(), c.start);
        ExpectSamePoint(member->End(), c.end);
        EXPECT_EQ(member->TypeCode(), 0);
        EXPECT_EQ(member->Justification(), 5);
    }
}

TEST_F(RailMembersTest, APostStandsOnItsFootHeightWhateverTheBasePointsHeight)
{
    // The base point gives only x and y. Its height 7 is dropped: the post runs from foot 0 to 0 +
    // 900.
    const Made made = Post(1, {100, 50, 7}, 0, 900);
    auto member = host::OpenForRead<host::AecStructuralMember>(made.id);
    ASSERT_TRUE(member);
    ExpectSamePoint(member->Start(), {100, 50, 0});
    ExpectSamePoint(member->End(), {100, 50, 900});
    EXPECT_EQ(member->TypeCode(), 1);
    EXPECT_EQ(member->StyleName(), L"φ13") << "copied from the support template";
    EXPECT_EQ(made.size, 13);
    EXPECT_EQ(made.sizeText, L"13");
}

TEST_F(RailMembersTest, AnEmptyNameTakesTheDefaultStyleTheFoldersLayerAndNoSize)
{
    // Without a name there is neither a style to look up nor a number to read, so the size comes
    // back as 0 with an empty text.
    Rail().params.supportMember.clear();
    const Made made = Post(1, {0, 0, 0}, 0, 900);
    auto member = host::OpenForRead<host::AecStructuralMember>(made.id);
    ASSERT_TRUE(member);
    auto standard = host::AecDefaultMemberStyle(Db());
    ASSERT_TRUE(standard);
    auto style = host::OpenForRead<host::AecMemberStyle>(*standard);
    ASSERT_TRUE(style);
    EXPECT_EQ(member->StyleName(), style->RecordName());
    EXPECT_EQ(member->Layer(), L"_KX_鋼材") << "the key is the steel folder itself";
    EXPECT_EQ(made.size, 0);
    EXPECT_EQ(made.sizeText, L"");
}

TEST_F(RailMembersTest, WithoutATableRowTheMemberLiesOn3DRAILColouredByLayer)
{
    // Replaces the table from SetUp with one that has no steel row; the template and the member
    // name stay valid, so only the layer falls back.
    WriteRouteLayers(false);
    const Made made = Post(1, {0, 0, 0}, 0, 900);
    auto member = host::OpenForRead<host::AecStructuralMember>(made.id);
    ASSERT_TRUE(member);
    EXPECT_EQ(member->Layer(), L"3DRAIL");
    EXPECT_EQ(member->ColorIndex(), 256);
}

TEST_F(RailMembersTest, AFoundLayerIsMadeWithTheRowsColourAndAnExistingOneKeepsItsOwn)
{
    Made made = Post(1, {0, 0, 0}, 0, 900);
    {
        auto member = host::OpenForRead<host::AecStructuralMember>(made.id);
        ASSERT_TRUE(member);
        EXPECT_EQ(member->Layer(), L"_KX_丸鋼");
        EXPECT_EQ(member->ColorIndex(), 256);
    }
    // Opens the layer anew on each call, so it reports the colour stored in the drawing at that
    // moment.
    const auto layerColor = [&]() {
        auto table = host::OpenForRead<host::LayerTable>(Db().LayerTableId());
        auto id = table->GetId(L"_KX_丸鋼");
        auto layer = host::OpenForRead<host::LayerRecord>(*id);
        return layer->GetColor().Index();
    };
    EXPECT_EQ(layerColor(), 1);
    {
        // The block ends the opened table and layer before the next post is made, which needs the
        // same layer again.
        auto table = host::OpenForRead<host::LayerTable>(Db().LayerTableId());
        auto layer = host::OpenForWrite<host::LayerRecord>(*table->GetId(L"_KX_丸鋼"));
        ASSERT_TRUE(layer);
        (void)layer->SetColor(host::Color::FromIndex(3));
    }
    // The row still says colour 1, so a 3 afterwards shows that the table's colour is used only
    // when the layer is made.
    made = Post(1, {10, 0, 0}, 0, 900);
    EXPECT_EQ(layerColor(), 3) << "an existing layer keeps its colour";
}

TEST_F(RailMembersTest, TheMaterialIsNamedByTheColourMadeOnceAndOnlyWithTheSwitchOn)
{
    // The transparency is given here too, so it is the switch alone that keeps the material away.
    const Made plain = Post(1, {0, 0, 0}, 0, 900, 35);
    EXPECT_TRUE(MaterialOf(plain.id).IsNull()) << "switch off: no material";
    Rail().memberMaterials = true;
    const Made first = Post(1, {0, 0, 0}, 0, 900, 35);
    // The material is found by its colour name, so the 80 of this post has no effect on it.
    const Made second = Post(1, {10, 0, 0}, 0, 900, 80);
    const host::ObjectId material = MaterialOf(first.id);
    ASSERT_FALSE(material.IsNull());
    EXPECT_EQ(MaterialOf(second.id), material) << "the same colour reuses it";
    auto opened = host::OpenForRead<host::Material>(material);
    ASSERT_TRUE(opened);
    // The name joins the red, green and blue parts with three digits each: 255, 000, 000. The
    // opacity below is 1 - 35/100 = 0.65; had the second post changed it, it would be 0.20.
    EXPECT_EQ(opened->MaterialName(), L"mat255000000") << "colour 1 of the round bar's row";
    EXPECT_DOUBLE_EQ(opened->Opacity(), 0.65) << "transparency 35 of the first use";
}

TEST_F(RailMembersTest, APipeTakesItsCatalogueDiameterAndARoundBarTheNumberInItsName)
{
    struct Case {
        const char* what;
        const wchar_t* kind;
        const wchar_t* member;
        double size;
        const wchar_t* sizeText;
    };
    // 32A stands first in pipeNames and takes the first diameter, 42.7. 25A is in neither list
    // position, so the 25 of its name remains, and the round bar never goes through the pipe list.
    const Case cases[] = {
        {"a listed pipe", kPipeKind, L"32A", 42.7, L"42.7"},
        {"a pipe not listed keeps its name's number", kPipeKind, L"25A", 25, L"25"},
        {"a round bar", kRoundBarKind, L"φ16", 16, L"16"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Rail().params.handrailKindName = c.kind;
        Rail().params.handrailMember = c.member;
        const Made made = RailOf(0, 0);
        EXPECT_FALSE(made.id.IsNull());
        EXPECT_DOUBLE_EQ(made.size, c.size);
        EXPECT_EQ(made.sizeText, c.sizeText);
    }
}

TEST(RailSizeFromName, TakesTheFirstNumberOfTheName)
{
    struct Case {
        const wchar_t* name;
        const wchar_t* digits;
        double value;
    };
    // The number may have decimals and ends at the first other character, so FB-9.5x4 gives 9.5
    // and not the 4. The hyphen before it is not read as a sign.
    const Case cases[] = {{L"φ13", L"13", 13},
                          {L"FB-9.5x4", L"9.5", 9.5},
                          {L"RB", L"", 0},
                          {L"", L"", 0},
                          {L"32A", L"32", 32}};
    for (const Case& c : cases) {
        SCOPED_TRACE(host::ToUtf8(c.name));
        // Starts with a text so that the names without a number show that the output is emptied
        // and not just left alone.
        std::wstring digits = L"old";
        EXPECT_EQ(Rail_SizeFromName(c.name, digits), c.value);
        EXPECT_EQ(digits, c.digits);
    }
}

}  // namespace
}  // namespace rail
