// The stage builders in one table: solids by height, outline and sweep; members by steel, layer,
// direction and materials; and the two edits of a member drawn already (end offsets and a plane
// cut), each case checked on what model space holds afterwards.
#include "AddIn/Steel3D/stage/member_edits.h"
#include "AddIn/Steel3D/stage/stage_materials.h"
#include "AddIn/Steel3D/stage/stage_members.h"
#include "AddIn/Steel3D/stage/stage_solids.h"
#include "AddIn/Steel3D/tests/steel_test_support.h"

#include "host/db/dictionary.h"
#include "host/db/entities/aec_member.h"
#include "host/db/entities/opaque_entity.h"
#include "host/db/entities/polyline3d.h"
#include "host/db/material.h"
#include "host/ui/aci_colors.h"
#include "host/ui/transcript.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

namespace steel3d::test {
namespace {

// Runs each stage builder on an emptied model space and judges it by what is left there. A case
// carries its settings, a function that builds and a function that checks; the loop applies the
// settings, notes the materials present, builds, gathers the contents and passes them to the
// check. The builders take their steels, catalogue folder and material switch from Steel3D_State,
// and their layers from a route table that the fixture writes. Two further tests measure a
// member's body after its end offsets and plane cuts.
constexpr wchar_t kStageCatalogueFolder[] = L"C:\\kx\\Parts\\経路\\鋼材";
constexpr wchar_t kStageRegionLine[] = L"リージョンが生成出来ません。";

// What model space holds after a case.
struct StageContents {
    // The pointers own nothing: the objects belong to model space. Checks use the position in the
    // list, which follows the order of the space's entity ids.
    std::vector<const host::AecStructuralMember*> members;
    std::vector<const host::Solid3d*> solids;
    // Polylines are counted so that a case can show that no outline stays behind in the drawing.
    std::size_t polylines = 0;
    std::vector<std::wstring> newMaterials;  // colour-named materials the case added
};

// Goes from palette index to RGB to name, so index 1, pure red, gives mat255000000.
std::wstring MaterialOfIndex(int index)
{
    const host::Rgb rgb = host::AciToRgb(index);
    return Steel3D_StageMaterialName(rgb.r, rgb.g, rgb.b);
}

// Supplies the steels and the table that pairs a catalogue path with a layer. A kind is joined to
// the catalogue folder, so 丸鋼 leads to the row ending in \丸鋼 and to the layer _KX_丸鋼.
class StageBuildersTest : public SteelTest {
protected:
    void SetUp() override
    {
        SteelTest::SetUp();
        const std::wstring folder = kStageCatalogueFolder;
        // A row holds layer, colour index, red, green, blue, a spare field and the path. The rows
        // for 丸鋼 and パイプ share one colour, which the case of the shared material relies on. The
        // first row has the bare folder as its path and catches members without a name.
        WriteFile(Folder() / "経路画層.lay",
                  L"経路画層テーブル\r\n画層|色|赤|緑|青|予備|経路|\r\n"
                  L"_KX_鋼材|8|128|128|128||" +
                      folder +
                      L"|\r\n"
                      L"_KX_丸鋼|1|255|0|0||" +
                      folder +
                      L"\\丸鋼|\r\n"
                      L"_KX_パイプ|1|255|0|0||" +
                      folder +
                      L"\\パイプ|\r\n"
                      L"_KX_H|3|0|255|0||" +
                      folder + L"\\Ｈ形鋼|\r\n");
        UseRouteTable(true);
        SteelState& state = Steel3D_State();
        // This must be the same folder the table's paths begin with, or no row would match and the
        // expected layers would not be found.
        state.catalogueFolder = folder;
        state.supportTemplate = Text(fs::path(KX_SAMPLE_DATA_DIR) / "System" / "Custom" /
                                     "ダクトサポート" / "ｻﾎﾟｰﾄﾃﾝﾌﾟﾚｰﾄ.dwg");
        // Each pair is a steel kind followed by a member name. The kind selects the route-table
        // row, and the name becomes the member's style.
        state.stageColumn = {L"Ｈ形鋼", L"H-150x75x5x7"};
        state.stageBeam = {L"Ｈ形鋼", L"H-150x75x5x7"};
        state.stageRail = {L"丸鋼", L"RBφ19"};
        state.stagePost = {L"パイプ", L"25A"};
        host::Transcript::Get().Clear();
    }
    void UseRouteTable(bool use)
    {
        // False writes empty main settings, so the builders find no route table although the file
        // itself still exists.
        WriteMainSettings(
            use ? L"経路画層=" + Text(Folder() / "経路画層.lay") + L"\r\n区切り記号=|\r\n" : L"");
    }
    StageContents Contents()
    {
        StageContents contents;
        auto space = host::OpenForRead<host::BlockRecord>(Db().ModelSpaceId());
        for (const host::ObjectId& id : space->EntityIds()) {
            const host::DbObject* object = host::OpenForRead<host::DbObject>(id).get();
            if (const auto* member = host::Cast<host::AecStructuralMember>(object))
                contents.members.push_back(member);
            else if (const auto* solid = host::Cast<host::Solid3d>(object))
                contents.solids.push_back(solid);
            else if (host::Cast<host::Polyline3d>(object) != nullptr)
                ++contents.polylines;
        }
        return contents;
    }
    // An empty result means that no material is set, while "?" means that an id is set but opens
    // nothing, so a failing check tells the two apart.
    std::wstring MaterialName(const host::Entity& entity)
    {
        if (entity.MaterialId().IsNull())
            return {};
        auto material = host::OpenForRead<host::Material>(entity.MaterialId());
        return material ? material->MaterialName() : L"?";
    }
    // Gathers names by their "mat" prefix. The caller takes this list before and after a build and
    // compares them, because materials made by earlier cases stay in the drawing.
    std::vector<std::wstring> StageMaterials()
    {
        std::vector<std::wstring> names;
        auto dictionary = host::MaterialDictionaryId(Db());
        if (!dictionary)
            return names;
        // rfind with start position 0 can match only at the very beginning, which makes it a
        // prefix test.
        for (const auto& [name, id] : host::OpenForRead<host::Dictionary>(*dictionary)->Entries())
            if (name.rfind(L"mat", 0) == 0)
                names.push_back(name);
        return names;
    }
    // Erases the entities but not the materials or layers, which live outside model space and
    // carry over to the next case.
    void EraseModelSpace()
    {
        auto space = host::OpenForWrite<host::BlockRecord>(Db().ModelSpaceId());
        for (const host::ObjectId& id : space->EntityIds())
            (void)host::OpenForWrite<host::DbObject>(id)->Erase();
    }
    // A post and a column without member names, then a member of any steel without one.
    static int BuildWithEmptyNames()
    {
        // These two entries are not put back afterwards, so a case that needs a named post or
        // column steel has to stand before the cases that call this.
        Steel3D_State().stagePost = {L"パイプ", L""};
        Steel3D_State().stageColumn = {L"Ｈ形鋼", L""};
        host::ObjectId id;
        // The three results are added, so 0 is expected when each builder returns 0.
        return Steel3D_MakeHandrailPost({0, 0, 0}, 0, 0, 1000, 0) +
               Steel3D_MakeStageColumn({0, 0, 0}, 0, 0, 1000, 0) +
               Steel3D_MakeRolledMember({0, 0, 0}, {0, 1000, 0}, 0, 0, L"丸鋼", L"", id);
    }
    // The height 77 is neither 0 nor a base height used by a case. It shows which builder moves
    // the outline to its base height and which one keeps it where it lies.
    static std::vector<host::Point3d> Square(double size)
    {
        return {{0, 0, 77}, {size, 0, 77}, {size, size, 77}, {0, size, 77}};
    }
};

// Zero padding keeps names distinct: without it the colours 1, 23, 4 and 12, 3, 4 would both end
// in 1234.
TEST(StageMaterialNames, AreTheThreeComponentsInThreeDigitsEach)
{
    struct Case {
        int r, g, b;
        const wchar_t* name;
    };
    const Case cases[] = {
        {255, 0, 0, L"mat255000000"}, {7, 80, 128, L"mat007080128"}, {0, 0, 0, L"mat000000000"}};
    for (const Case& c : cases)
        EXPECT_EQ(Steel3D_StageMaterialName(c.r, c.g, c.b), c.name);
    const host::Rgb red = host::AciToRgb(1);
    EXPECT_EQ(Steel3D_StageMaterialName(red.r, red.g, red.b), L"mat255000000")
        << "index 1 is pure red";
}

// build is stored, not run, while the table is filled, so it acts on the settings applied just
// before its own case. result is its return value, and check then sees what was drawn.
struct StageBuilderCase {
    const char* what;
    int memberMaterials;
    bool routeTable;
    std::function<int()> build;
    int result;
    std::function<void(const StageContents&)> check;
};

// A structural member of the steel the handrail rails take, from (0, 0, 0) to (1000, 0, 1000).
host::ObjectId SlantedMember(double reverse = 0)
{
    // x equals z all along this member, so a level plane at z 600 meets its axis at (600, 0, 600).
    // The cut cases rest on that.
    host::ObjectId id;
    EXPECT_EQ(Steel3D_MakeMember({0, 0, 0}, {1000, 0, 1000}, reverse, 0, L"丸鋼", L"RBφ16", id), 0);
    return id;
}

// Makes an object that is not a member, for the calls that must refuse one. It goes straight into
// the working database without a stage builder, and a failed append gives a null id.
host::ObjectId StageBox()
{
    auto space = host::OpenForWrite<host::BlockRecord>(host::WorkingDatabase()->ModelSpaceId());
    auto id =
        space->AppendEntity(std::make_unique<host::Solid3d>(*host::SolidModel::Box(10, 10, 10)));
    return id ? *id : host::ObjectId{};
}

// Compares the axis as stored. End offsets change the body but not these two points, so the same
// check serves before and after an offset.
void ExpectAxis(const host::AecMember& member, const host::Point3d& start, const host::Point3d& end)
{
    EXPECT_NEAR(member.Start().x, start.x, 1e-9);
    EXPECT_NEAR(member.Start().y, start.y, 1e-9);
    EXPECT_NEAR(member.Start().z, start.z, 1e-9);
    EXPECT_NEAR(member.End().x, end.x, 1e-9);
    EXPECT_NEAR(member.End().y, end.y, 1e-9);
    EXPECT_NEAR(member.End().z, end.z, 1e-9);
}

// Offsets start -50, end 50 set by mode 3, then the mode and distance of the case.
int OffsetsAfterModeThree(int mode, double distance)
{
    // Each call draws a member of its own. Starting from -50 and 50 makes it visible when a later
    // mode changes the end it should leave alone.
    const host::ObjectId id = SlantedMember();
    EXPECT_EQ(Steel3D_SetMemberEndOffsets(3, id, 50), 0);
    return Steel3D_SetMemberEndOffsets(mode, id, distance);
}

// The assertion on the count comes first because reading the first member of an empty list would
// be undefined; it leaves this helper but not the calling test.
void ExpectOffsets(const StageContents& c, double start, double end)
{
    ASSERT_EQ(c.members.size(), 1u);
    EXPECT_EQ(c.members[0]->StartOffset(), start);
    EXPECT_EQ(c.members[0]->EndOffset(), end);
    ExpectAxis(*c.members[0], {0, 0, 0}, {1000, 0, 1000});
}

TEST_F(StageBuildersTest, EachBuilderLeavesWhatItsCaseSays)
{
    using host::Point3d;
    const host::Point3d from(0, 0, 0), to(1000, 0, 1000);
    const std::vector<StageBuilderCase> cases = {
        {"a solid 0.4 high draws nothing", 0, true,
         [] { return Steel3D_MakeStageSolid(Square(100), 10, 0.4, 41, 0); }, 0,
         [](const StageContents& c) {
             EXPECT_TRUE(c.solids.empty());
             EXPECT_EQ(c.polylines, 0u);
             // Below the height limit the builder may not leave even a material behind.
             EXPECT_TRUE(c.newMaterials.empty());
         }},
        {"a solid 0.5 high stands on the base height with its colour's material", 0, true,
         [] { return Steel3D_MakeStageSolid(Square(100), 10, 0.5, 41, 35); }, 0,
         [this](const StageContents& c) {
             ASSERT_EQ(c.solids.size(), 1u);
             // The outline's own height 77 is replaced by the base height 10, so the box runs from
             // 10 to 10.5.
             const host::Extents3d box = *c.solids[0]->GeomExtents();
             EXPECT_NEAR(box.Min().z, 10, 1e-9);
             EXPECT_NEAR(box.Max().z, 10.5, 1e-9);
             EXPECT_EQ(c.solids[0]->Layer(), L"KX_STAGE");
             EXPECT_EQ(MaterialName(*c.solids[0]), MaterialOfIndex(41));
             auto material = host::OpenForRead<host::Material>(c.solids[0]->MaterialId());
             // The builder's last argument, 35, comes out as an opacity of 1 - 35 / 100 = 0.65.
             EXPECT_NEAR(material->Opacity(), 0.65, 1e-12);
             const host::Rgb rgb = host::AciToRgb(41);
             EXPECT_EQ(c.solids[0]->GetColor(), host::Color::FromRgb(rgb.r, rgb.g, rgb.b));
         }},
        {"a collinear outline gives the region message and leaves nothing", 0, true,
         [] {
             // The three points lie on one line and enclose no area, so no region can be made and
             // the builder returns -1.
             return Steel3D_MakeStageSolid({{0, 0, 0}, {100, 0, 0}, {200, 0, 0}}, 0, 100, 41, 0);
         },
         -1,
         [](const StageContents& c) {
             EXPECT_TRUE(c.solids.empty());
             EXPECT_EQ(c.polylines, 0u) << "no polyline left behind";
             const auto& lines = host::Transcript::Get().Lines();
             // The line is searched for, so other output around it does not fail the case.
             EXPECT_NE(std::find(lines.begin(), lines.end(), kStageRegionLine), lines.end());
         }},
        {"a swept solid slants along its vector from where the outline lies", 0, true,
         [] {
             return Steel3D_MakeSweptStageSolid(Square(100), {0, 300, 200}, 2, 0);
         },
         0,
         [this](const StageContents& c) {
             ASSERT_EQ(c.solids.size(), 1u);
             const host::Extents3d box = *c.solids[0]->GeomExtents();
             // Here the outline keeps its height: z runs from 77 to 77 + 200 = 277, and y reaches
             // 100 + 300 = 400.
             EXPECT_NEAR(box.Min().z, 77, 1e-6);
             EXPECT_NEAR(box.Max().z, 277, 1e-6);
             EXPECT_NEAR(box.Max().y, 400, 1e-6);
             EXPECT_EQ(MaterialName(*c.solids[0]), MaterialOfIndex(2));
         }},
        {"member materials off: the member has none, the solid still its colour's", 0, true,
         [] {
             (void)Steel3D_MakeHandrailRail({0, 0, 0}, {1000, 0, 0}, 0, 1000, 0);
             // The switch for member materials has no effect on solids, so the one new material is
             // that of colour 68.
             return Steel3D_MakeStageSolid(Square(100), 0, 10, 68, 0);
         },
         0,
         [](const StageContents& c) {
             ASSERT_EQ(c.members.size(), 1u);
             EXPECT_TRUE(c.members[0]->MaterialId().IsNull());
             ASSERT_EQ(c.solids.size(), 1u);
             EXPECT_EQ(c.newMaterials, std::vector<std::wstring>{MaterialOfIndex(68)});
         }},
        {"two members of one layer colour share one material", 1, true,
         [] {
             (void)Steel3D_MakeHandrailRail({0, 0, 0}, {1000, 0, 0}, 0, 1000, 20);
             return Steel3D_MakeHandrailPost({0, 0, 0}, 0, 0, 1000, 20);
         },
         0,
         [this](const StageContents& c) {
             // Rail and post are different steels on different layers, but both rows say 255, 0,
             // 0. The material's name comes from the colour, so the second member finds the first
             // one's material.
             ASSERT_EQ(c.members.size(), 2u);
             EXPECT_EQ(c.members[0]->Layer(), L"_KX_丸鋼");
             EXPECT_EQ(c.members[1]->Layer(), L"_KX_パイプ");
             EXPECT_EQ(c.newMaterials, std::vector<std::wstring>{L"mat255000000"});
             EXPECT_EQ(c.members[0]->MaterialId(), c.members[1]->MaterialId());
             EXPECT_EQ(MaterialName(*c.members[0]), L"mat255000000");
         }},
        {"a column stands from the base height up, of the column steel", 0, true,
         [] {
             return Steel3D_MakeStageColumn({300, 400, 9}, 0.5, 100, 2000, 0);
         },
         0,
         [](const StageContents& c) {
             ASSERT_EQ(c.members.size(), 1u);
             // The z of the given point, 9, is ignored: the column runs from the base height 100
             // to 100 + 2000 = 2100.
             ExpectSamePoint(c.members[0]->Start(), {300, 400, 100});
             ExpectSamePoint(c.members[0]->End(), {300, 400, 2100});
             EXPECT_EQ(c.members[0]->TypeCode(), 1);
             EXPECT_EQ(c.members[0]->Justification(), 5);
             EXPECT_EQ(c.members[0]->RollRad(), 0.5);
             EXPECT_EQ(c.members[0]->StyleName(), L"H-150x75x5x7");
             EXPECT_EQ(c.members[0]->Layer(), L"_KX_H");
         }},
        {"reverse -1 runs the member from its end", 0, true,
         [] { return SlantedMember(-1).IsNull() ? 1 : 0; }, 0,
         [=](const StageContents& c) {
             ASSERT_EQ(c.members.size(), 1u);
             ExpectAxis(*c.members[0], to, from);
         }},
        {"reverse +1 runs the member from its end", 0, true,
         [] { return SlantedMember(1).IsNull() ? 1 : 0; }, 0,
         [=](const StageContents& c) {
             ASSERT_EQ(c.members.size(), 1u);
             ExpectAxis(*c.members[0], to, from);
         }},
        {"reverse 0.5 leaves the member as given", 0, true,
         [] { return SlantedMember(0.5).IsNull() ? 1 : 0; }, 0,
         [=](const StageContents& c) {
             // Reverse -1 and 1 both swap the ends, but 0.5 does not, so the value is not treated
             // as a plain true or false.
             ASSERT_EQ(c.members.size(), 1u);
             ExpectAxis(*c.members[0], from, to);
         }},
        {"a beam with reverse -1 runs from its end at its height", 0, true,
         [] {
             return Steel3D_MakeStageBeam({0, 0, 7}, {800, 0, 7}, -1, 2500, 0);
         },
         0,
         [](const StageContents& c) {
             ASSERT_EQ(c.members.size(), 1u);
             // Both given heights of 7 are replaced by 2500, and the swap puts the start at x 800.
             ExpectSamePoint(c.members[0]->Start(), {800, 0, 2500});
             ExpectSamePoint(c.members[0]->End(), {0, 0, 2500});
             EXPECT_EQ(c.members[0]->Justification(), 2);
             // Type code 0 tells the beam from the column, which has 1.
             EXPECT_EQ(c.members[0]->TypeCode(), 0);
         }},
        {"empty member names land on the bare catalogue folder's layer", 0, true,
         [] { return BuildWithEmptyNames(); }, 0,
         [](const StageContents& c) {
             ASSERT_EQ(c.members.size(), 3u);
             // The post's kind is パイプ, yet without a member name it does not reach that row; it
             // falls back to the one for the folder alone.
             EXPECT_EQ(c.members[0]->Layer(), L"_KX_鋼材");
             EXPECT_EQ(c.members[1]->Layer(), L"_KX_鋼材");
             EXPECT_EQ(c.members[2]->Layer(), L"_KX_丸鋼")
                 << "a member of any steel keeps its kind";
         }},
        {"empty member names without a route-layer table land on KX_STAGE", 0, false,
         [] { return BuildWithEmptyNames(); }, 0,
         [](const StageContents& c) {
             ASSERT_EQ(c.members.size(), 3u);
             for (const host::AecStructuralMember* member : c.members)
                 EXPECT_EQ(member->Layer(), L"KX_STAGE");
         }},
        {"end offsets mode 3: start minus the distance, end the distance", 0, true,
         [] { return OffsetsAfterModeThree(3, 50); }, 0,
         [](const StageContents& c) { ExpectOffsets(c, -50, 50); }},
        {"end offsets mode 1 and 2 set one end each", 0, true,
         [] { return OffsetsAfterModeThree(1, 30) + OffsetsAfterModeThree(2, 40); }, 0,
         [](const StageContents& c) {
             ASSERT_EQ(c.members.size(), 2u);
             // Mode 1 sets the start to 30 and leaves the end at 50.
             EXPECT_EQ(c.members[0]->StartOffset(), 30);
             EXPECT_EQ(c.members[0]->EndOffset(), 50);
             // Mode 2 leaves the start at -50 and sets the end to 40.
             EXPECT_EQ(c.members[1]->StartOffset(), -50);
             EXPECT_EQ(c.members[1]->EndOffset(), 40);
         }},
        {"end offsets mode 4: -3 and the member unchanged", 0, true,
         [] { return OffsetsAfterModeThree(4, 70); }, -3,
         [](const StageContents& c) { ExpectOffsets(c, -50, 50); }},
        {"end offsets of a solid: -2", 0, true,
         [] { return Steel3D_SetMemberEndOffsets(1, StageBox(), 30); }, -2,
         [](const StageContents& c) { EXPECT_EQ(c.solids.size(), 1u); }},
        {"end offsets of no object: -1", 0, true,
         [] { return Steel3D_SetMemberEndOffsets(1, host::ObjectId{}, 30); }, -1,
         [](const StageContents& c) { EXPECT_TRUE(c.members.empty()); }},
        {"a plane cut at end 2 shortens the member to the plane", 0, true,
         [] {
             return Steel3D_CutMemberByPlane(SlantedMember(), {0, 0, 600}, {0, 0, 1}, 2) ? 1 : 0;
         },
         1,
         [](const StageContents& c) {
             ASSERT_EQ(c.members.size(), 1u);
             ExpectAxis(*c.members[0], {0, 0, 0}, {600, 0, 600});
         }},
        {"a plane cut at end 1 moves the start to the plane", 0, true,
         [] {
             // The plane is the same as for end 2, but the part kept is the upper one: the start
             // moves and the end stays at 1000.
             return Steel3D_CutMemberByPlane(SlantedMember(), {0, 0, 600}, {0, 0, 1}, 1) ? 1 : 0;
         },
         1,
         [](const StageContents& c) {
             ASSERT_EQ(c.members.size(), 1u);
             ExpectAxis(*c.members[0], {600, 0, 600}, {1000, 0, 1000});
         }},
        {"a plane cut at another end cuts the end nearer the plane", 0, true,
         [] {
             // 16 is neither 1 nor 2, so distance decides. Along z the plane is 400 from the end
             // and 600 from the start, and the end is cut.
             return Steel3D_CutMemberByPlane(SlantedMember(), {0, 0, 600}, {0, 0, 1}, 16) ? 1 : 0;
         },
         1,
         [](const StageContents& c) {
             ASSERT_EQ(c.members.size(), 1u);
             ExpectAxis(*c.members[0], {0, 0, 0}, {600, 0, 600});
         }},
        {"a plane cut of a solid or of no object is refused", 0, true,
         [] {
             // Each refusal counts as 0, so a sum of 0 means that both calls returned false.
             return (Steel3D_CutMemberByPlane(StageBox(), {0, 0, 600}, {0, 0, 1}, 1) ? 1 : 0) +
                    (Steel3D_CutMemberByPlane(host::ObjectId{}, {0, 0, 600}, {0, 0, 1}, 1) ? 1 : 0);
         },
         0, [](const StageContents& c) { EXPECT_EQ(c.solids.size(), 1u); }},
    };
    for (const StageBuilderCase& c : cases) {
        SCOPED_TRACE(c.what);
        EraseModelSpace();
        UseRouteTable(c.routeTable);
        // The switch is set for every case, because the state would otherwise keep the value of
        // the case before.
        Steel3D_State().stageMemberMaterials = c.memberMaterials;
        // Clearing here means that a message found by a check was printed by that case's own
        // build.
        host::Transcript::Get().Clear();
        // The list must be taken before build runs; only names missing from it count as new.
        const std::vector<std::wstring> before = StageMaterials();
        // A wrong result does not stop the loop, so the contents are still checked and the later
        // cases still run.
        EXPECT_EQ(c.build(), c.result);
        StageContents contents = Contents();
        for (const std::wstring& name : StageMaterials())
            if (std::find(before.begin(), before.end(), name) == before.end())
                contents.newMaterials.push_back(name);
        c.check(contents);
    }
}

// The end offsets change the member's body: it runs from start - start offset to end + end
// offset along its axis, and its extents with it. The member lies along +x from 0 to 1000.
TEST_F(StageBuildersTest, EndOffsetsLengthenOrShortenTheMembersBody)
{
    struct Case {
        const char* what;
        int mode;
        double distance;
        double minX, maxX;
    };
    // In mode 3 with 50 the start offset is -50, so the body begins at 0 + 50 = 50 and ends at
    // 1000 + 50 = 1050. With -50 both signs turn and it runs from -50 to 950.
    const Case cases[] = {
        {"mode 1: the start reaches 30 beyond", 1, 30, -30, 1000},
        {"mode 1: the start stops 30 short", 1, -30, 30, 1000},
        {"mode 2: the end reaches 40 beyond", 2, 40, 0, 1040},
        {"mode 2: the end stops 40 short", 2, -40, 0, 960},
        {"mode 3, 50: start short, end beyond", 3, 50, 50, 1050},
        {"mode 3, -50: start beyond, end short", 3, -50, -50, 950},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        host::ObjectId id;
        // The member lies along x, so its thickness falls in y and z, and the x extents are
        // exactly the two ends of the body.
        ASSERT_EQ(Steel3D_MakeMember({0, 0, 0}, {1000, 0, 0}, 0, 0, L"丸鋼", L"RBφ16", id), 0);
        ASSERT_EQ(Steel3D_SetMemberEndOffsets(c.mode, id, c.distance), 0);
        auto member = host::OpenForRead<host::AecStructuralMember>(id);
        ASSERT_TRUE(member);
        auto box = member->GeomExtents();
        ASSERT_TRUE(box);
        EXPECT_NEAR(box->Min().x, c.minX, 1e-9);
        EXPECT_NEAR(box->Max().x, c.maxX, 1e-9);
        // The offsets stretch the body alone; the axis must still run from 0 to 1000.
        ExpectAxis(*member, {0, 0, 0}, {1000, 0, 0});
    }
}

// The stairs' stringers: offsets set, then both ends cut at planes across the run. The body
// ends on the planes and keeps no offset.
TEST_F(StageBuildersTest, CutsAfterEndOffsetsEndTheBodyOnTheirPlanes)
{
    const host::ObjectId id = SlantedMember();
    // On this 45 degree member 50 along the axis is about 35.4 in x, so the body now starts near x
    // 35.4 and ends near 1035.4.
    ASSERT_EQ(Steel3D_SetMemberEndOffsets(3, id, 50), 0);
    // The first cut has to lengthen the body back to the plane x = 0, while the second shortens it
    // to x = 1000. A cut therefore works in both directions.
    ASSERT_TRUE(Steel3D_CutMemberByPlane(id, {0, 0, 0}, {1, 0, 0}, 1));
    ASSERT_TRUE(Steel3D_CutMemberByPlane(id, {1000, 0, 1000}, {1, 0, 0}, 2));
    auto member = host::OpenForRead<host::AecStructuralMember>(id);
    ASSERT_TRUE(member);
    // The cuts must clear the offsets: an offset left in place would push the body off the plane
    // it was just cut to.
    EXPECT_EQ(member->StartOffset(), 0.0);
    EXPECT_EQ(member->EndOffset(), 0.0);
    EXPECT_NEAR(member->BodyStart().x, 0, 1e-9);
    EXPECT_NEAR(member->BodyStart().z, 0, 1e-9);
    EXPECT_NEAR(member->BodyEnd().x, 1000, 1e-9);
    EXPECT_NEAR(member->BodyEnd().z, 1000, 1e-9);
}

}  // namespace
}  // namespace steel3d::test
