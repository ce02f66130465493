// The part block builder: number texts, fitting colours, member solids and their outlines, the
// skirt settings, refused blocks, part drawings by file name, and blocks from XML definitions
// with their insulation and skirt materials.
#include "AddIn/kx3dview/blocks/display_settings.h"
#include "AddIn/kx3dview/blocks/part_blocks.h"
#include "AddIn/kx3dview/app/mode_state.h"
#include "AddIn/kx3dview/context/document_blocks.h"
#include "AddIn/kx3dview/context/part_context.h"
#include "AddIn/kx3dview/tests/part_fixture.h"

#include "kxcomn/data/settings.h"

#include "host/base/paths.h"
#include "host/db/entities/line.h"
#include "host/db/entities/opaque_entity.h"
#include "host/db/material.h"
#include "host/dxf/dxf_file.h"
#include "host/db/database.h"
#include "host/solid/solid_model.h"
#include "host/ui/transcript.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <numbers>

namespace kx3d {
namespace {

namespace fs = std::filesystem;
using testing_parts::PartFixture;

// Values nearer to zero than 0.01 become "0", without a minus sign for -0.004, while 0.01 itself
// is kept. A third shows 15 digits, and no trailing zeros are written.
TEST(PartBlockNumbers, NumberTextWritesSmallValuesAsZero)
{
    const struct {
        double value;
        const wchar_t* text;
    } cases[] = {{0.004, L"0"}, {-0.004, L"0"}, {-0.5, L"-0.5"}, {1234.5, L"1234.5"},
                 {0.01, L"0.01"}, {1.0 / 3.0, L"0.333333333333333"}};
    for (const auto& c : cases)
        EXPECT_EQ(numberText(c.value), c.text) << c.value;
}

// The offset is added channel by channel and capped at 255: 250 + 20 gives 255 and 100 + 20 gives
// 120. White has no room upwards, so it goes down by 20 to 235. Materials 1 and 2 take the flex
// offset, 0 and 3 the elbow offset.
TEST(PartBlockColours, FittingColourShiftsByTheOffsetOrBack)
{
    // The offsets live in the process-wide Env(), so it is reset before the table and again after
    // it, to leave the next test nothing.
    ResetProcessState();
    const struct {
        RgbOffset elbow, flex;
        int material;
        Rgb3 in, out;
    } cases[] = {
        {{20, 20, 20}, {255, 255, 255}, 0, {250, 100, 100}, {255, 120, 120}},
        {{20, 20, 20}, {255, 255, 255}, 0, {255, 255, 255}, {235, 235, 235}},
        {{0, 0, 0}, {0, 0, 40}, 2, {10, 10, 10}, {10, 10, 50}},
        {{0, 0, 0}, {0, 0, 40}, 1, {10, 10, 10}, {10, 10, 50}},
        {{5, 0, 0}, {0, 0, 40}, 3, {10, 10, 10}, {15, 10, 10}},  // material 3: the elbow offset
        {{0, 0, 0}, {255, 255, 255}, 2, {10, 10, 10}, {10, 10, 10}},  // nothing to shift by
    };
    // FittingColourOf takes no offsets as arguments but reads them from Env(), so both are set for
    // each case.
    for (const auto& c : cases) {
        Env().elbowColour = c.elbow;
        Env().flexColour = c.flex;
        EXPECT_EQ(FittingColourOf(c.in, c.material), c.out)
            << c.in.red << "," << c.in.green << "," << c.in.blue << " material " << c.material;
    }
    ResetProcessState();
}

// 90 degrees itself already belongs to the 270 side, and 269 still does; 30 and 300 give 90.
TEST(PartBlockMembers, GirdersTurnByTheirPlanAngle)
{
    // A point 1000 away from the origin at the given plan angle. For 90 degrees the cosine leaves
    // x a hair above 0, so that case also shows that rounding does not tip the result over.
    const auto at = [](double degrees) {
        const double a = degrees * 3.14159265358979323846 / 180.0;
        return host::Point3d(1000 * std::cos(a), 1000 * std::sin(a), 0);
    };
    const host::Point3d origin;
    EXPECT_EQ(GirderTurnDegrees(origin, at(120)), 270);
    EXPECT_EQ(GirderTurnDegrees(origin, at(30)), 90);
    EXPECT_EQ(GirderTurnDegrees(origin, at(90)), 270);
    EXPECT_EQ(GirderTurnDegrees(origin, at(269)), 270);
    EXPECT_EQ(GirderTurnDegrees(origin, at(300)), 90);
}

// Five points make four lines. The last point lies 0.04 from the first, which counts as closed; at
// 0.06 a fifth line is added back to the start.
TEST(PartBlockMembers, OutlineClosesOnlyAGapOverFiveHundredths)
{
    const host::Point3d a0;
    const std::vector<host::Point3d> nearlyClosed{{0, 0, 0}, {100, 0, 0}, {100, 50, 0}, {0, 50, 0},
                                                  {0.04, 0, 0}};
    EXPECT_EQ(MemberOutlineLines(nearlyClosed, a0, 0).size(), 4u);
    std::vector<host::Point3d> open = nearlyClosed;
    open.back() = {0.06, 0, 0};
    EXPECT_EQ(MemberOutlineLines(open, a0, 0).size(), 5u);
    // The roll turns every line about z through a0, by whole degrees.
    const auto turned = MemberOutlineLines({{0, 0, 0}, {100, 0, 0}}, a0, 90.7);
    // Two points give one line and no second one back, although the gap is 100. The roll of 90.7
    // is cut to 90, so (100, 0) lands on (0, 100); the full angle would put x near -1.2.
    ASSERT_EQ(turned.size(), 1u);
    EXPECT_NEAR(turned[0]->EndPoint()->x, 0.0, 1e-9);
    EXPECT_NEAR(turned[0]->EndPoint()->y, 100.0, 1e-9);
}

// The blocks are built in the base fixture's drawing, Db(). Files a test writes go to m_folder,
// except the skirt section, which has to sit in the System folder under m_root.
class PartBlocksTest : public PartFixture {
public:
    void SetUp() override
    {
        // The base set-up runs first, so that nothing it does to Env() can undo the style sheet
        // paths set below.
        PartFixture::SetUp();
        m_folder = fs::path(KX_TEST_OUTPUT_DIR) / "part_blocks" /
                   ::testing::UnitTest::GetInstance()->current_test_info()->name();
        fs::remove_all(m_folder);
        fs::create_directories(m_folder);
        // The style sheets are those of the source tree, as are the part definitions Kxx names, so
        // a change to that data can change what these tests see.
        const fs::path sheets = fs::path(KX_SOURCE_ROOT) / "data" / "Parts" / "KX3D" / "xsl";
        Env().xsl1st = host::PathToText(sheets / "elements_step1.xsl");
        Env().xsl2nd = host::PathToText(sheets / "elements_step2.xsl");
        // The transcript is shared by the process; clearing it makes a later text search see only
        // what this test caused.
        host::Transcript::Get().Clear();
    }
    void TearDown() override
    {
        // KxComn is told its ini path separately from Env(), and UseSkirt points it at this test's
        // file, so the path is taken back here.
        KxComn_SetIniFile(L"");
        PartFixture::TearDown();
    }
    // The skirt section of KxConfig.ini in the tests' system folder.
    void UseSkirt(const std::string& lines)
    {
        // The order matters: UseMainPlugIn comes first, then KxConfig.ini is replaced by the skirt
        // section alone, and KxComn is pointed at the settings once the file is complete.
        UseMainPlugIn();
        std::ofstream(m_root / "System" / "KxConfig.ini") << "[スカート透過]\n" << lines << "\n";
        KxComn_SetIniFile(Env().settingsFile.c_str());
    }
    std::wstring Kxx(const char* name)
    {
        return host::PathToText(fs::path(KX_SOURCE_ROOT) / "data" / "Parts" / "KX3D" / "parts" /
                                name);
    }
    // A missing block and a block without entities both give an empty list. A test that must tell
    // them apart asks blockRecordByName.
    host::ObjectIdList EntitiesOf(const std::wstring& block)
    {
        auto record = blockRecordByName(Db(), block, host::OpenMode::Read);
        return record ? record->EntityIds() : host::ObjectIdList{};
    }
    // An entity without a material gives -1, which no real opacity can equal, so a comparison
    // fails instead of passing by chance.
    double OpacityOf(host::ObjectId entity)
    {
        host::ObjectId material;
        // The entity is open only inside this condition and is closed again before its material is
        // opened.
        if (auto opened = host::OpenForRead<host::Entity>(entity))
            material = opened->MaterialId();
        auto m = host::OpenForRead<host::Material>(material);
        return m ? m->Opacity() : -1.0;
    }
    fs::path m_folder;
};

// FLAG is read without regard to case, and a missing one is off. RATE is taken up to 99, while 100
// or "abc" falls to 0. A COLOR outside the range, such as 256 or -1, becomes 1, but a missing key
// gives 0, so the two cases must not be merged.
TEST_F(PartBlocksTest, SkirtSettingsTakeTheirRangesAndDefaults)
{
    const struct {
        const char* lines;
        bool flag;
        int rate, colour;
    } cases[] = {
        {"FLAG=on\nRATE=50\nCOLOR=4", true, 50, 4},
        {"FLAG=ON\nRATE=99\nCOLOR=255", true, 99, 255},
        {"FLAG=OFF\nRATE=100\nCOLOR=256", false, 0, 1},
        {"FLAG=ON\nRATE=abc\nCOLOR=-1", true, 0, 1},
        {"RATE=10", false, 10, 0},  // no COLOR key reads as 0
    };
    for (const auto& c : cases) {
        UseSkirt(c.lines);
        // The outputs start at values no case expects, the flag at the opposite of its result, so
        // a setting left unwritten shows up.
        bool flag = !c.flag;
        int rate = -1, colour = -1;
        readSkirtSettings(flag, rate, colour);
        EXPECT_EQ(flag, c.flag) << c.lines;
        EXPECT_EQ(rate, c.rate) << c.lines;
        EXPECT_EQ(colour, c.colour) << c.lines;
        // Each round runs UseMainPlugIn anew, so this round's stub is unloaded first. The handle
        // is emptied as well, so that it is not unloaded a second time.
        if (m_stub) {
            (void)host::UnloadModule(m_stub);
            m_stub = {};
        }
    }
}

TEST_F(PartBlocksTest, TheSampleSettingsShowInsulationAndSkirtsThrough)
{
    // The sample main settings file, then a copy of the option section with other values.
    auto stub = host::LoadModule(KX_MAIN_STUB_PATH);
    ASSERT_TRUE(stub);
    m_stub = *stub;
    const auto use = host::FindExportAs<MainStubUseSettingsFn>(m_stub, "MainStubUseSettings");
    ASSERT_NE(use, nullptr);
    const fs::path sample = fs::path(KX_SAMPLE_DATA_DIR) / "Windows" / "QZMEAEEEE2017.ini";
    // The stub has to know the settings file before ReadInsulationTransparency runs. The
    // insulation values come by way of the main plug-in, while the skirt values further down come
    // through KxComn's ini.
    use(host::PathToText(sample).c_str());
    ReadInsulationTransparency();
    EXPECT_TRUE(InsulationTransparency().on);
    EXPECT_EQ(InsulationTransparency().rate, 50);
    EXPECT_EQ(InsulationTransparency().colour, 4);
    (void)host::UnloadModule(m_stub);
    m_stub = {};
    // A rate of 100 falls to 0 as it does for skirts, but an unreadable colour gives 0 here, where
    // a bad skirt colour gives 1.
    UseMainPlugIn("3DHOON_TRANS=OFF\n3DHOON_TRANS_RATE=100\n3DHOON_TRANS_COLOR=red");
    ReadInsulationTransparency();
    EXPECT_FALSE(InsulationTransparency().on);
    EXPECT_EQ(InsulationTransparency().rate, 0);
    EXPECT_EQ(InsulationTransparency().colour, 0);

    // The sample KxConfig.ini's skirt section.
    const fs::path ini = m_folder / "sample.ini";
    // This small ini only names the sample System folder. The skirt values are not in it, so they
    // have to be found through that folder.
    std::ofstream(ini) << "[環境設定]\nｼｽﾃﾑ=" << (fs::path(KX_SAMPLE_DATA_DIR) / "System").string()
                       << "\n";
    KxComn_SetIniFile(host::PathToText(ini).c_str());
    bool flag = false;
    int rate = -1, colour = -1;
    readSkirtSettings(flag, rate, colour);
    EXPECT_TRUE(flag);
    EXPECT_EQ(rate, 50);
    EXPECT_EQ(colour, 4);
}

TEST_F(PartBlocksTest, ARefusedBlockSaysText171)
{
    C3dPartContext builder(&Db());
    builder.blockName = L"_KX_3DAB";
    // A successful call leaves blockName set, which is why the same call again meets its own block
    // and is refused.
    ASSERT_TRUE(createPartBlocks(builder));
    host::Transcript::Get().Clear();
    EXPECT_FALSE(createPartBlocks(builder));  // the name is taken
    EXPECT_NE(host::Transcript::Get().Text().find(L"3dビュー: システムが発生しました。"),
              std::wstring::npos);
    // An empty name means no block is waiting to be made, and that counts as success.
    builder.blockName.clear();
    EXPECT_TRUE(createPartBlocks(builder));  // nothing pending
}

TEST_F(PartBlocksTest, PartDrawingsAreReadByTheirName)
{
    {
        // The drawing is built and saved in a scope of its own, so the cases below can only get at
        // it through the files.
        host::Database drawing = host::Database::CreateDefault();
        ASSERT_TRUE(host::FindOrAddLayer(drawing, L"PIPE"));
        {
            auto layer = LayerRecordByName(L"PIPE", host::OpenMode::Write, drawing);
            ASSERT_TRUE(layer);
            (void)layer->SetColor(host::Color::FromIndex(3));
        }
        // The line gets a layer but no colour of its own, so its index 3 comes from PIPE alone.
        // This matters below, where the layer is replaced and the colour must survive.
        auto line = std::make_unique<host::Line>(host::Point3d(0, 0, 0), host::Point3d(100, 0, 0));
        (void)line->SetLayer(L"PIPE");
        auto space = host::OpenForWrite<host::BlockRecord>(drawing.ModelSpaceId());
        ASSERT_TRUE(space->AppendEntity(std::move(line)));
        space.Close();
        // One drawing under two names: the first has its extension in capitals, the second stands
        // in for files that do not exist.
        ASSERT_TRUE(host::dxf::Write(drawing, m_folder / "PART.DXF"));
        ASSERT_TRUE(host::dxf::Write(drawing, m_folder / "beside.dxf"));
    }
    // beside.dwg and beside.kxp are not there, so the beside.dxf next to them is read. alone.dwg
    // has no such neighbour, .dwf is not an extension that is tried, and a name without an
    // extension is refused although PART.DXF exists.
    const struct {
        const char* file;
        bool made;
    } cases[] = {{"PART.DXF", true}, {"beside.dwg", true}, {"beside.kxp", true},
                 {"part.dwf", false}, {"alone.dwg", false}, {"PART", false}};
    int n = 0;
    for (const auto& c : cases) {
        C3dPartContext builder(&Db());
        // A new block name per case, so that a block made by an earlier case cannot pass for the
        // result of a later one.
        builder.blockName = L"_KX_3DP" + std::to_wstring(++n);
        builder.layerName = L"_KX_3DPLAN";
        ASSERT_TRUE(host::FindOrAddLayer(Db(), builder.layerName));
        // Copied now, because a successful read empties blockName and the block is still to be
        // looked up.
        const std::wstring name = builder.blockName;
        EXPECT_EQ(blockFromPartDrawing(builder, host::PathToText(m_folder / c.file)), c.made)
            << c.file;
        const host::ObjectIdList entities = EntitiesOf(name);
        // A refused drawing leaves no entities and keeps blockName, so the builder still has its
        // block to make.
        if (!c.made) {
            EXPECT_TRUE(entities.empty()) << c.file;
            EXPECT_EQ(builder.blockName, name) << c.file;
            continue;
        }
        // Success hands the block over: the pending name is emptied and blockDefinition holds the
        // new record.
        EXPECT_TRUE(builder.blockName.empty());
        EXPECT_FALSE(builder.blockDefinition.IsNull());
        ASSERT_EQ(entities.size(), 1u) << c.file;
        auto entity = host::OpenForRead<host::Entity>(entities[0]);
        EXPECT_EQ(entity->Layer(), L"_KX_3DPLAN");
        // The entity now lies on the plan layer yet shows index 3, so PIPE's colour was carried
        // over before that layer was dropped.
        EXPECT_EQ(entity->GetColor(), host::Color::FromIndex(3));
    }
    // The layer the drawing brought and no block uses went again.
    EXPECT_FALSE(LayerRecordByName(L"PIPE", host::OpenMode::Read, Db()));
}

TEST_F(PartBlocksTest, ADefinitionOfNoElementsMakesNoBlockAndIsNamed)
{
    // Well-formed XML whose shape has no elements, in contrast to the next file, which cannot be
    // parsed at all.
    std::ofstream(m_folder / "empty.kxx")
        << "<?xml version=\"1.0\"?><Parts><Part name=\"e\"><Shape/></Part></Parts>\n";
    std::ofstream(m_folder / "broken.kxx") << "not xml at all";
    // A part naming no shape names the parts folder itself: not read, no crash.
    fs::create_directories(m_folder / "folder.kxx");
    for (const char* file : {"empty.kxx", "broken.kxx", "missing.kxx", "folder.kxx"}) {
        C3dPartContext builder(&Db());
        // The same name serves all four files, which works only because a refused definition
        // leaves no block behind.
        builder.blockName = L"_KX_3DE1";
        builder.shapeDefinition = host::PathToText(m_folder / file);
        host::Transcript::Get().Clear();
        EXPECT_FALSE(blockFromXmlDefinition(builder, {}, host::Color::FromIndex(1), L"E1")) << file;
        EXPECT_FALSE(blockRecordByName(Db(), L"_KX_3DE1", host::OpenMode::Read)) << file;
        const std::wstring said = host::Transcript::Get().Text();
        // The message has to name both the definition file and the part given as the last
        // argument, so that a user can find which of the two to look at.
        EXPECT_NE(said.find(host::FromUtf8(file)), std::wstring::npos) << file;
        EXPECT_NE(said.find(L"E1"), std::wstring::npos) << file;
    }
}

TEST_F(PartBlocksTest, SkirtElementsGetTheirTransparentMaterial)
{
    // A rate is a transparency in percent and opacity is its complement: 40 gives 1 - 0.4 = 0.6.
    UseSkirt("FLAG=ON\nRATE=40\nCOLOR=4");
    C3dPartContext builder(&Db());
    builder.blockName = L"_KX_3DS1";
    builder.shapeDefinition = Kxx("P394.kxx");
    ASSERT_TRUE(blockFromXmlDefinition(builder, {{L"D", L"100"}, {L"S", L"300"}, {L"K", L"150"}, {L"T", L"80"}},
                                       host::Color::FromIndex(1)));
    EXPECT_TRUE(builder.blockName.empty());
    const host::ObjectIdList entities = EntitiesOf(L"_KX_3DS1");
    // Both elements of this definition have to get the material and colour 4, although the part
    // itself is passed with colour 1.
    ASSERT_EQ(entities.size(), 2u);
    for (host::ObjectId id : entities) {
        EXPECT_NEAR(OpacityOf(id), 0.6, 1e-12);
        EXPECT_EQ(host::OpenForRead<host::Entity>(id)->GetColor(), host::Color::FromIndex(4));
    }
    // A material is named after its colour, "mat" and three digits each for red, green and blue,
    // so it can be looked up again by name.
    EXPECT_TRUE(host::FindMaterial(Db(), L"mat000255255"));  // index 4: cyan
}

TEST_F(PartBlocksTest, InsulationElementsGetOnePerRunAndNoneInherits)
{
    // The mode, the pass and the option are process-wide, and together they make up the state in
    // which this test expects the elements to get a material.
    ModeState().conversionMode = 1;
    ModeState().insulationPass = 1;
    // The colour 0 stands for the part's own colour, so index 1, red, leads to the material
    // mat255000000.
    InsulationTransparency() = {true, 50, 0};
    C3dPartContext builder(&Db());
    builder.blockName = L"_KX_3DI1_H";
    builder.shapeDefinition = Kxx("pipe_cylinder.kxx");
    const std::map<std::wstring, std::wstring, std::less<>> pipe{{L"D", L"100"}, {L"L", L"1000"}};
    ASSERT_TRUE(blockFromXmlDefinition(builder, pipe, host::Color::FromIndex(1)));
    host::ObjectIdList entities = EntitiesOf(L"_KX_3DI1_H");
    ASSERT_EQ(entities.size(), 1u);
    EXPECT_NEAR(OpacityOf(entities[0]), 0.5, 1e-12);  // 1 - RATE / 100, of the part's colour
    EXPECT_TRUE(host::FindMaterial(Db(), L"mat255000000"));

    // With the option off the next part's element keeps no material, whatever was remembered.
    InsulationTransparency().on = false;
    // A remembered name is planted on purpose. The next part must clear it and not hand it to its
    // own element, even though that material exists in the drawing.
    CurrentInsulationLook().materialName = L"mat255000000";
    // The builder is used again; the first call emptied blockName, so the second block needs a new
    // name.
    builder.blockName = L"_KX_3DI2_H";
    ASSERT_TRUE(blockFromXmlDefinition(builder, pipe, host::Color::FromIndex(1)));
    entities = EntitiesOf(L"_KX_3DI2_H");
    ASSERT_EQ(entities.size(), 1u);
    EXPECT_TRUE(host::OpenForRead<host::Entity>(entities[0])->MaterialId().IsNull());
    EXPECT_TRUE(CurrentInsulationLook().materialName.empty());
}

TEST_F(PartBlocksTest, BlockAndLayerOperations)
{
    // setLayerFrozenLocked: the working drawing's layer, or -1.
    host::SetWorkingDatabase(&Db());
    // setLayerFrozenLocked takes no database and acts on the working one, which is why that was
    // set to Db() beforehand.
    ASSERT_TRUE(host::FindOrAddLayer(Db(), L"ROUTE"));
    EXPECT_EQ(setLayerFrozenLocked(L"ROUTE", true, true), 0);
    {
        auto layer = LayerRecordByName(L"ROUTE", host::OpenMode::Read, Db());
        EXPECT_TRUE(layer->IsFrozen());
        EXPECT_TRUE(layer->IsLocked());
    }
    EXPECT_EQ(setLayerFrozenLocked(L"NONE", true, false), -1);

    // openBlockRecord: a block definition, nothing for another object.
    C3dPartContext builder(&Db());
    builder.blockName = L"_KX_3DB1";
    ASSERT_TRUE(createPartBlocks(builder));
    auto block = blockRecordByName(Db(), L"_KX_3DB1", host::OpenMode::Write);
    ASSERT_TRUE(block);
    // The id is kept because the record is closed below, before openBlockRecord opens it again.
    const host::ObjectId blockId = block->Id();
    auto line = std::make_unique<host::Line>(host::Point3d(0, 0, 0), host::Point3d(1, 0, 0));
    (void)line->SetColorIndex(3);
    const host::ObjectId lineId = *block->AppendEntity(std::move(line));
    block.Close();
    EXPECT_TRUE(openBlockRecord(blockId, host::OpenMode::Read));
    // The id is valid but belongs to a line, so the result is empty and the line is not treated as
    // a block.
    EXPECT_FALSE(openBlockRecord(lineId, host::OpenMode::Read));

    // makeContentByBlock: the definition's entities follow the reference.
    host::ObjectId referenceId;
    {
        auto space = host::OpenForWrite<host::BlockRecord>(Db().ModelSpaceId());
        referenceId = *space->AppendEntity(
            std::make_unique<host::BlockReference>(host::Point3d::kOrigin, blockId));
    }
    {
        auto reference = host::OpenForRead<host::BlockReference>(referenceId);
        // The reference is opened for reading only, since the changes go to the definition's
        // entities. Other references to the same block would show them too.
        makeContentByBlock(*reference);
    }
    // The line was given colour 3 above, so ByBlock here shows that an explicit colour is replaced
    // as well.
    auto made = host::OpenForRead<host::Entity>(lineId);
    EXPECT_EQ(made->GetColor(), host::Color::ByBlock());
    EXPECT_EQ(made->GetLineWeight(), host::LineWeight::ByBlock);
    made.Close();

    // copyLayerToWorkingDrawing: the entity's layer comes over from its own drawing.
    auto other = host::DocumentManager::Get().New();
    ASSERT_TRUE(other);
    host::ObjectId source;
    {
        // Writing to a document needs its lock. It is held for this scope only and released before
        // the layer is copied.
        const host::DocumentLock lock(**other);
        host::Database& db = (*other)->GetDatabase();
        ASSERT_TRUE(host::FindOrAddLayer(db, L"GIRDER"));
        {
            auto layer = LayerRecordByName(L"GIRDER", host::OpenMode::Write, db);
            (void)layer->SetColor(host::Color::FromIndex(6));
        }
        auto beam = std::make_unique<host::Line>(host::Point3d(0, 0, 0), host::Point3d(5, 0, 0));
        (void)beam->SetLayer(L"GIRDER");
        auto space = host::OpenForWrite<host::BlockRecord>(db.ModelSpaceId());
        source = *space->AppendEntity(std::move(beam));
    }
    // Set again because another document was created in between; the copy goes to whatever
    // database is the working one at the time of the call.
    host::SetWorkingDatabase(&Db());
    std::wstring layerName;
    host::Color colour;
    copyLayerToWorkingDrawing(source, **other, layerName, colour);
    EXPECT_EQ(layerName, L"GIRDER");
    // Looked up in Db() and not in the source drawing, and with the source layer's index 6, so the
    // layer came over with its properties.
    auto copied = LayerRecordByName(L"GIRDER", host::OpenMode::Read, Db());
    ASSERT_TRUE(copied);
    EXPECT_EQ(copied->GetColor(), host::Color::FromIndex(6));
}

TEST_F(PartBlocksTest, GirdersHangLevelAlongTheirAxisBelowTheLiftInEveryPlanDirection)
{
    // The girder's outline in plan: 100 across the axis, its depth of 200 down y from a0.
    const host::Point3d a0(100, 200, 50);
    // Around a0 at (100, 200), x runs from 50 to 150, which is 50 to each side of the axis. y runs
    // from 200 down to 0 and becomes the depth below the top edge.
    const std::vector<host::Point3d> outline{{50, 200, 50}, {50, 0, 50}, {150, 0, 50}, {150, 200, 50}};
    // The angles take in both answers of GirderTurnDegrees: 30 and 300 turn by 90, while 90 and
    // 120 turn by 270. The girder must hang the same way for each.
    for (double degrees : {0.0, 30.0, 90.0, 120.0, 180.0, 210.0, 270.0, 300.0}) {
        SCOPED_TRACE(degrees);
        const double a = degrees * std::numbers::pi / 180.0;
        const host::Vector3d along(std::cos(a), std::sin(a), 0), across(-std::sin(a), std::cos(a), 0);
        const host::Point3d a1 = a0 + along * 2000;
        std::unique_ptr<host::Solid3d> girder;
        ASSERT_TRUE(memberSolid(3000, girder, outline, a0, a1, 0, true));
        const auto extents = girder->GeomExtents();
        ASSERT_TRUE(extents);
        // The expected plan box comes from the four corners of a 2000 by 100 strip along the axis.
        // At 90 degrees a1 is (100, 2200), so x spans 50 to 150 and y spans 200 to 2200.
        double low[2] = {1e300, 1e300}, high[2] = {-1e300, -1e300};
        for (const host::Point3d& end : {a0, a1})
            for (double side : {-50.0, 50.0}) {
                const host::Point3d corner = end + across * side;
                low[0] = std::min(low[0], corner.x), high[0] = std::max(high[0], corner.x);
                low[1] = std::min(low[1], corner.y), high[1] = std::max(high[1], corner.y);
            }
        EXPECT_NEAR(extents->Min().x, low[0], 1e-6);
        EXPECT_NEAR(extents->Max().x, high[0], 1e-6);
        EXPECT_NEAR(extents->Min().y, low[1], 1e-6);
        EXPECT_NEAR(extents->Max().y, high[1], 1e-6);
        // The top lies at the axis height plus the lift, 50 + 3000 = 3050, and the depth of 200
        // goes down from there to 2850.
        EXPECT_NEAR(extents->Min().z, 50 + 3000 - 200, 1e-6);
        EXPECT_NEAR(extents->Max().z, 50 + 3000, 1e-6);
        // A box alone would also fit a sheared or hollow body; the volume of 40,000,000 rules that
        // out.
        EXPECT_NEAR(girder->Model()->Volume(), 2000.0 * 100 * 200, 1e-3);
    }
}

TEST_F(PartBlocksTest, ColumnsRiseFromTheirBaseWhicheverWayTheOutlineWinds)
{
    // Drawn clockwise, as the column sections are, and turned 90.7 (whole degrees: 90).
    const std::vector<host::Point3d> section{{-50, -100, 10}, {-50, 100, 10}, {50, 100, 10},
                                             {50, -100, 10}};
    std::unique_ptr<host::Solid3d> column;
    // The winding of this outline faces down, so extruding along its own normal would sink the
    // column. It has to rise from 10 to 2810 all the same.
    ASSERT_TRUE(memberSolid(0, column, section, {0, 0, 10}, {0, 0, 2810}, 90.7, false));
    const auto extents = column->GeomExtents();
    ASSERT_TRUE(extents);
    EXPECT_NEAR(extents->Min().z, 10, 1e-6);
    EXPECT_NEAR(extents->Max().z, 2810, 1e-6);
    // The half sizes 50 and 100 swap under a turn of exactly 90: x reaches -100 and y reaches 50.
    // The full 90.7 would push x to about -100.6.
    EXPECT_NEAR(extents->Min().x, -100, 1e-6);
    EXPECT_NEAR(extents->Max().y, 50, 1e-6);
    std::unique_ptr<host::Solid3d> none;
    // Two points enclose no area, and in the next call both ends coincide, so there is no height.
    // Both are refused, and the pointer passed in stays null.
    EXPECT_FALSE(memberSolid(0, none, {{0, 0, 0}, {10, 0, 0}}, {0, 0, 0}, {0, 0, 100}, 0, false));
    EXPECT_FALSE(memberSolid(0, none, section, {0, 0, 10}, {0, 0, 10}, 0, false));
    EXPECT_EQ(none, nullptr);
}

}  // namespace
}  // namespace kx3d
