// The steel members: the layer of a steel kind from the route-layer table, the two creators by
// role through the host's structural member (style, type, axis, justification, roll, owner),
// the member style names of the support template and the steel record's line.
#include "AddIn/Steel3D/members.h"

#include "AddIn/Steel3D/member_styles.h"
#include "AddIn/Steel3D/tests/steel_test_support.h"

#include "host/db/aec_member_styles.h"
#include "host/db/color.h"
#include "host/db/entities/aec_member.h"
#include "host/db/layer_record.h"
#include "host/db/material.h"
#include "host/db/symbol_table.h"

#include <gtest/gtest.h>

namespace steel3d::test {
namespace {

// Start of the route keys in the table below; a steel kind is looked up as this folder plus a
// backslash and the kind's name.
constexpr wchar_t kCatalogueFolder[] = L"C:\\kx\\Parts\\経路\\鋼材";

// Sets up a route-layer table, the main settings that name it, and one distinct steel per tower
// role, so that a wrong role or a wrong row shows up as a different layer or style.
class SteelMembersTest : public SteelTest {
protected:
    void SetUp() override
    {
        SteelTest::SetUp();
        const fs::path table = Folder() / "経路画層.lay";
        const std::wstring folder = kCatalogueFolder;
        // Columns are layer, colour index, red, green, blue, a spare one and the route key. The
        // rows cover the lookup's edge cases: one too short, two with the same key for 丸鋼, and one
        // keyed with a half-width lower-case "l形鋼". That last row matches the kind "L形鋼" but not
        // the full-width "Ｌ形鋼", because letter case is ignored and character width is not.
        WriteFile(table,
                  L"経路画層テーブル\r\n画層|色|赤|緑|青|予備|経路|\r\n"
                  L"SHORT|1|2|3\r\n"  // fewer than 7 columns: never matches
                  L"_KX_鋼材|8|128|128|128||" +
                      folder +
                      L"|\r\n"
                      L"_KX_鋼材_丸鋼|9|192|192|192||" +
                      folder +
                      L"\\丸鋼|\r\n"
                      L"_KX_L|41|0|0|0||" +
                      folder +
                      L"\\l形鋼|\r\n"
                      L"_KX_丸鋼_二|3|0|0|0||" +
                      folder +
                      L"\\丸鋼|\r\n"
                      L"_KX_H|5|0|0|0||" +
                      folder + L"\\Ｈ形鋼|\r\n");
        WriteMainSettings(L"経路画層=" + Text(table) + L"\r\n区切り記号=|\r\n");
        SteelState& state = Steel3D_State();
        // Set directly instead of through the settings, which are empty when the main plug-in is
        // not loaded.
        state.catalogueFolder = folder;
        state.supportTemplate = Text(fs::path(KX_SAMPLE_DATA_DIR) / "System" / "Custom" /
                                     "ダクトサポート" / "ｻﾎﾟｰﾄﾃﾝﾌﾟﾚｰﾄ.dwg");
        // The two creators number the roles differently. For vertical members 1 is side, 2 is cage
        // and 3 is a fixed L50x50x6; for horizontal ones 1 is side, 2 is support and 3 is
        // handrailSupport.
        state.side = {L"丸鋼", L"RBφ16"};
        state.cage = {L"パイプ", L"25A"};
        state.support = {L"平鋼", L"FB50x6"};
        state.handrailSupport = {L"Ｌ形鋼", L"L50x50x6"};
    }
};

struct MemberCase {
    const char* what;
    // Chooses the creator under test, and with it the expected type code and the meaning of the
    // role number.
    bool vertical;
    // The role number given to the creator, not the steel kind that names a catalogue folder.
    int kind;
    const wchar_t* layer;
    const wchar_t* style;
    int justification;
    host::Point3d start;
    host::Point3d end;
};

TEST_F(SteelMembersTest, EachRoleMakesAMemberOnItsKindsLayerWithItsStyleAndJustification)
{
    // Pipe and flat bar have no row of their own, so they fall back to the row of the catalogue
    // folder. The two L50x50x6 cases end on different layers: the post's kind is spelt with a
    // half-width L and finds _KX_L, while the stage beam's full-width spelling finds only the
    // folder's row.
    const MemberCase cases[] = {
        {"a ladder rail of round bar takes the round bar row",
         true,
         1,
         L"_KX_鋼材_丸鋼",
         L"RBφ16",
         5,
         {100, 200, 1000},
         {100, 200, 1500}},
        {"a cage bar of pipe takes the catalogue folder's row",
         true,
         2,
         L"_KX_鋼材",
         L"25A",
         5,
         {100, 200, 1000},
         {100, 200, 1500}},
        {"a handrail post is always L50x50x6 of kind L形鋼, keyed caselessly",
         true,
         3,
         L"_KX_L",
         L"L50x50x6",
         0,
         {100, 200, 1000},
         {100, 200, 1500}},
        {"another role has no kind and the default style",
         true,
         7,
         L"_KX_鋼材",
         host::kAecDefaultMemberStyle,
         5,
         {100, 200, 1000},
         {100, 200, 1500}},
        {"a level rail", false, 1, L"_KX_鋼材_丸鋼", L"RBφ16", 5, {0, 0, 800}, {600, 0, 800}},
        {"a rung of flat bar", false, 2, L"_KX_鋼材", L"FB50x6", 5, {0, 0, 800}, {600, 0, 800}},
        {"a stage beam of the handrail supports' steel",
         false,
         3,
         L"_KX_鋼材",
         L"L50x50x6",
         7,
         {0, 0, 800},
         {600, 0, 800}},
    };
    for (const MemberCase& c : cases) {
        SCOPED_TRACE(c.what);
        // The z of the points passed in must not count. The vertical member starts at level 1000
        // instead of 77 and ends 500 higher, at 1500; the horizontal one has both ends at 800
        // instead of 5 and 9.
        const host::ObjectId id =
            c.vertical
                ? Steel3D_CreateVerticalMember(c.kind, {100, 200, 77}, 0.25, 1000, 500, nullptr)
                : Steel3D_CreateHorizontalMember(c.kind, {0, 0, 5}, {600, 0, 9}, 0.25, 800,
                                                 nullptr);
        auto member = host::OpenForRead<host::AecStructuralMember>(id);
        ASSERT_TRUE(member);
        EXPECT_EQ(member->OwnerId(), Db().ModelSpaceId());
        EXPECT_EQ(member->Layer(), c.layer);
        // 256 is by layer: the creators leave the row's colour to the layer and set none on the
        // member.
        EXPECT_EQ(member->ColorIndex(), 256);
        EXPECT_EQ(member->StyleName(), c.style);
        EXPECT_TRUE(member->SectionFromStyle());
        EXPECT_EQ(member->TypeCode(), c.vertical ? 1 : 0);
        EXPECT_EQ(member->Justification(), c.justification);
        EXPECT_EQ(member->RollRad(), 0.25);
        ExpectSamePoint(member->Start(), c.start);
        ExpectSamePoint(member->End(), c.end);
        // The style has to be in the working drawing by now, since creating the member copies it
        // from the support template when it is missing.
        EXPECT_FALSE(host::FindAecMemberStyle(Db(), c.style).status() == host::Status::KeyNotFound);
    }
    // The first table row of a key wins, and a new layer takes its row's colour.
    auto table = host::OpenForRead<host::LayerTable>(Db().LayerTableId());
    // Two rows share the 丸鋼 key. Colour 9 comes from the first; the second would have given 3, and
    // its layer must not even be created.
    auto roundBar = host::OpenForRead<host::LayerRecord>(*table->GetId(L"_KX_鋼材_丸鋼"));
    EXPECT_EQ(roundBar->GetColor().Index(), 9);
    EXPECT_FALSE(table->Has(L"_KX_丸鋼_二"));
    // The styles came from the support template with the material they name.
    auto style = host::OpenForRead<host::AecMemberStyle>(*host::FindAecMemberStyle(Db(), L"25A"));
    EXPECT_EQ(style->Width(), 34.0);
    auto material = host::OpenForRead<host::Material>(style->MaterialId());
    ASSERT_TRUE(material);
    EXPECT_EQ(material->MaterialName(), L"鋼材");
    EXPECT_EQ(material->GetDatabase(), &Db());
}

TEST_F(SteelMembersTest, AVerticalMemberOfLengthZeroHasEqualEndsAndGoesToTheOwnerGiven)
{
    host::ObjectId block;
    {
        auto blocks = host::OpenForWrite<host::BlockTable>(Db().BlockTableId());
        block = *blocks->Add(std::make_unique<host::BlockRecord>(L"TOWER"));
    }
    host::ObjectId id;
    {
        // The block stays open for write during the call, because the member is appended to it
        // directly. The scope then closes it before the member is opened for read.
        auto owner = host::OpenForWrite<host::BlockRecord>(block);
        id = Steel3D_CreateVerticalMember(1, {5, 6, 0}, 0.0, 300, 0, &*owner);
    }
    auto member = host::OpenForRead<host::AecStructuralMember>(id);
    ASSERT_TRUE(member);
    EXPECT_EQ(member->OwnerId(), block);
    // The level 300 replaces the point's z of 0, and a length of 0 puts the end on the same point
    // instead of making the call fail.
    ExpectSamePoint(member->Start(), host::Point3d(5, 6, 300));
    ExpectSamePoint(member->End(), member->Start());
}

// The second case names a table file that this test never writes, so the lookup has to cope with a
// file it cannot read just as with no name at all.
TEST_F(SteelMembersTest, WithoutATableRowTheMemberGoesOnLayer3DMastWithTheCallersColour)
{
    const struct {
        const char* what;
        std::wstring mainLines;
    } cases[] = {
        {"no table named", L""},
        {"no row for the key", L"経路画層=" + Text(Folder() / "nothing.lay") + L"\r\n"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        WriteMainSettings(c.mainLines);
        // Both outputs start with known values to show how they differ on a miss: the layer name
        // is emptied, while the colour keeps the caller's index 4.
        std::wstring layer = L"old";
        host::Color color = host::Color::FromIndex(4);
        EXPECT_EQ(Steel3D_FindRouteLayer(L"C:\\kx\\Parts\\経路\\鋼材\\丸鋼", layer, color), -1);
        EXPECT_EQ(layer, L"");
        EXPECT_EQ(color.Index(), 4);
        const host::ObjectId id = Steel3D_CreateVerticalMember(2, {}, 0.0, 0, 100, nullptr);
        auto member = host::OpenForRead<host::AecStructuralMember>(id);
        ASSERT_TRUE(member);
        EXPECT_EQ(member->Layer(), L"3DMast");
    }
}

// A row matches when its key is the start of the path, ignoring letter case. The first path begins
// with both the 鋼材 key and the longer 鋼材\丸鋼 key, and the longer one decides. A path shorter than
// every key, such as the parent folder 経路, matches nothing and answers -1.
TEST_F(SteelMembersTest, TheLongestMatchingKeyWinsWithoutRegardToCase)
{
    std::wstring layer;
    host::Color color;
    EXPECT_EQ(Steel3D_FindRouteLayer(L"c:\\KX\\parts\\経路\\鋼材\\丸鋼\\16", layer, color), 0);
    EXPECT_EQ(layer, L"_KX_鋼材_丸鋼");
    EXPECT_EQ(color.Index(), 9);
    EXPECT_EQ(Steel3D_FindRouteLayer(L"C:\\kx\\Parts\\経路\\鋼材\\パイプ", layer, color), 0);
    EXPECT_EQ(layer, L"_KX_鋼材");
    EXPECT_EQ(Steel3D_FindRouteLayer(L"C:\\kx\\Parts\\経路", layer, color), -1);
    // A kind with a row of its own takes it; a kind without one, the steel folder's row.
    EXPECT_EQ(Steel3D_FindRouteLayer(std::wstring(kCatalogueFolder) + L"\\Ｈ形鋼", layer, color),
              0);
    EXPECT_EQ(layer, L"_KX_H");
    EXPECT_EQ(color.Index(), 5);
    EXPECT_EQ(Steel3D_FindRouteLayer(std::wstring(kCatalogueFolder) + L"\\平鋼", layer, color), 0);
    EXPECT_EQ(layer, L"_KX_鋼材");
    EXPECT_EQ(color.Index(), 8);
}

// Here the row's colour is set on the member itself, for example 5 for Ｈ形鋼, unlike the creators
// above, whose members stay by layer.
TEST_F(SteelMembersTest, TheRouteLayerOfAKindGivesTheMemberItsLayerAndColour)
{
    const struct {
        const char* what;
        const wchar_t* kind;
        const wchar_t* layer;
        int colorIndex;  // 256: by layer
    } cases[] = {
        {"a kind with its own row", L"Ｈ形鋼", L"_KX_H", 5},
        {"a kind without one takes the steel folder's", L"平鋼", L"_KX_鋼材", 8},
        {"no kind: the steel folder's", L"", L"_KX_鋼材", 8},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // An empty style name is enough, as only the layer and the colour matter. The member is
        // not yet in a drawing, so the route layer can be applied before it is appended.
        auto member = Steel_NewMember(L"", 0, {}, {1000, 0, 0}, 5, 0.0);
        ASSERT_NE(member, nullptr);
        (void)member->SetLayer(L"0");
        Steel_ApplyRouteLayer(*member, c.kind);
        EXPECT_EQ(member->Layer(), c.layer);
        EXPECT_EQ(member->ColorIndex(), c.colorIndex);
    }
    auto table = host::OpenForRead<host::LayerTable>(Db().LayerTableId());
    EXPECT_TRUE(table->Has(L"_KX_H")) << "the row's layer is made";

    // Moving the catalogue folder changes every key that is built from it, so even Ｈ形鋼, which has
    // its own row, no longer matches.
    Steel3D_State().catalogueFolder = L"D:\\other";
    auto member = Steel_NewMember(L"", 0, {}, {1000, 0, 0}, 5, 0.0);
    (void)member->SetLayer(L"0");
    (void)member->SetColorIndex(3);
    // On a miss the layer "0" stays, but the colour 3 set just before is still replaced by 256.
    // The creators differ here: they put the member on 3DMast.
    Steel_ApplyRouteLayer(*member, L"Ｈ形鋼");
    EXPECT_EQ(member->Layer(), L"0") << "no row: the layer kept";
    EXPECT_EQ(member->ColorIndex(), 256) << "no row: by layer";
}

TEST_F(SteelMembersTest, ANewMemberIsMadeOutsideTheDrawingWithItsStyleOrTheDefaultOne)
{
    // The only style added to the working drawing. The case "l-40" then shows that a name
    // differing just in letter case falls back to the default style.
    ASSERT_TRUE(host::EnsureAecMemberStyle(Db(), L"L-40"));
    const struct {
        const char* what;
        const wchar_t* style;
        const wchar_t* taken;
        int justification;
        int justificationTaken;
    } cases[] = {
        {"a style the drawing has", L"L-40", L"L-40", 2, 2},
        {"the exact name only", L"l-40", host::kAecDefaultMemberStyle, 9, 9},
        // Nothing is copied here, though the support template has the style.
        {"a style the drawing lacks", L"25A", host::kAecDefaultMemberStyle, 12, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        auto member = Steel_NewMember(c.style, 1, {1, 2, 3}, {1, 2, 900}, c.justification, 0.5);
        ASSERT_NE(member, nullptr);
        // Nothing has been appended yet, so the caller still owns the member and has to add it to
        // a block.
        EXPECT_FALSE(member->IsDatabaseResident());
        EXPECT_EQ(member->StyleName(), c.taken);
        EXPECT_TRUE(member->SectionFromStyle());
        EXPECT_EQ(member->TypeCode(), 1);
        EXPECT_EQ(member->Justification(), c.justificationTaken);
        EXPECT_EQ(member->RollRad(), 0.5);
        ExpectSamePoint(member->Start(), {1, 2, 3});
        ExpectSamePoint(member->End(), {1, 2, 900});
    }
    // Steel_NewMember only looks styles up, so one that is still in the template has to be brought
    // in beforehand with Steel3D_EnsureMemberStyle.
    EXPECT_EQ(host::FindAecMemberStyle(Db(), L"25A").status(), host::Status::KeyNotFound);
    auto space = host::OpenForRead<host::BlockRecord>(Db().ModelSpaceId());
    EXPECT_TRUE(space->EntityIds().empty()) << "the caller appends the member";
}

// A code outside 1 to 9 is not clamped to the nearest valid one: 10 becomes 0, not 9, and -3
// becomes 0 as well.
TEST_F(SteelMembersTest, JustificationsOneToNinePassAndOthersBecomeZero)
{
    host::AecStructuralMember member;
    for (const auto& [code, passed] :
         std::vector<std::pair<int, int>>{{1, 1}, {5, 5}, {9, 9}, {0, 0}, {10, 0}, {-3, 0}}) {
        SCOPED_TRACE(code);
        Steel3D_SetMemberJustification(member, code);
        EXPECT_EQ(member.Justification(), passed);
    }
}

TEST_F(SteelMembersTest, TheSupportTemplatesStyleNamesAreReadIntoTheModulesList)
{
    EXPECT_TRUE(Steel3D_ReadMemberStyles());
    host::StringList names = {L"mine"};
    // The names are appended to the caller's list, so "mine" stays in front, followed by the
    // template's styles in the order read.
    Steel3D_CopyMemberStyles(names);
    EXPECT_EQ(names, (host::StringList{L"mine", L"RBφ16", L"RBφ19", L"FB50x6", L"25A", L"50A",
                                       L"L50x50x6", L"H-150x75x5x7", L"C-100x50x5x7.5", L"C100x50",
                                       L"φ12", L"100x50x3.2", L"60x3.2", L"L-50x50x6",
                                       L"L-40x40x5", L"M10", L"M12"}));
    Steel3D_State().supportTemplate = Text(Folder() / "none.dwg");
    EXPECT_FALSE(Steel3D_ReadMemberStyles());
}

// The field count needed depends on the kind. Kind 4 needs 33 fields and writes 0 to 30, an empty
// place for field 31, then field 32, which gives "...|30||32". The other kinds need 31 and end
// with a separator, as in "...|30|"; a further field is dropped.
TEST_F(SteelMembersTest, TheSteelRecordLineJoinsItsFieldsByKind)
{
    // Each field's text is its own index, so the joined line shows which fields were taken and
    // which were left out.
    auto fields = [](int count) {
        host::StringList list;
        for (int i = 0; i < count; ++i)
            list.push_back(std::to_wstring(i));
        return list;
    };
    std::wstring thirtyOne;  // "0|1|...|30"
    for (int i = 0; i <= 30; ++i)
        thirtyOne += (i > 0 ? L"|" : L"") + std::to_wstring(i);
    const struct {
        const char* what;
        int kind;
        int count;
        std::wstring text;
    } cases[] = {
        {"a bent hoop half of 32 fields", 4, 32, L""},
        {"a bent hoop half of 33: field 31 left out", 4, 33, thirtyOne + L"||32"},
        {"any other piece of 31 fields", 1, 31, thirtyOne + L"|"},
        {"any other piece of 32 fields: the first 31", 2, 32, thirtyOne + L"|"},
        {"too few", 1, 30, L""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // A stale text shows that too few fields empty the output instead of leaving it as it was.
        std::wstring text = L"old";
        Steel3D_JoinSteelRecord(c.kind, text, fields(c.count));
        EXPECT_EQ(text, c.text);
    }
}

}  // namespace
}  // namespace steel3d::test
