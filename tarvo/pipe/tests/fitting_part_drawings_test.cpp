// The drawings and tables of fittings on the sample library: the drawing folder a part table
// names (single and double line, sizes, the reducer switch, an active spec, the single-line pipe
// folder, the route's product file), the material and nipple tables, the code layers of a part
// block and the reload of a placed part from another view.
#include "fitting_library_fixture.h"
#include "hostutil/xdata_core.h"
#include "kxcomn/data/attribute_data.h"
#include "kxcomn/data/layer_names.h"
#include "kxcomn/data/settings.h"
#include "tarvo/pipe/common/part_file_insert.h"
#include "tarvo/pipe/engine/fittings/entity_kinds.h"
#include "tarvo/pipe/engine/fittings/part_block_layers.h"
#include "tarvo/pipe/engine/fittings/part_drawings.h"
#include "tarvo/pipe/engine/fittings/part_tables.h"
#include "tarvo/pipe/engine/fittings/part_view_reload.h"
#include "tarvo/pipe/engine/fittings/pipe_drag_state.h"

#include "host/db/block_record.h"
#include "host/db/entities/block_reference.h"
#include "host/db/entities/line.h"
#include "host/db/entities/point_entity.h"
#include "host/db/layer_record.h"
#include "host/db/open.h"
#include "host/db/symbol_table.h"

#include <memory>

namespace tarvo::testing {
namespace {

// Adds helpers that place a sample drawing as a block reference and look into its block. Tests
// that need a route entity also use Place, since a placed part can carry the extended data a route
// is recognised by.
class FittingPartDrawingsTest : public FittingLibraryTest {
protected:
    // The placed part of the drawing at path, in model space.
    host::ObjectId Place(const std::wstring& path)
    {
        // The insertion only hands back a reference that is not yet in model space. This pointer
        // owns it until AppendEntity takes it over below.
        std::unique_ptr<host::BlockReference> reference;
        EXPECT_EQ(PipeComn_InsertPartFile(reference, path, L"RBL9", {0, 0, 0}, false, 0, nullptr),
                  0);
        // The expectation above does not stop the function, so a failed insertion has to end here
        // with a null id.
        if (!reference)
            return {};
        auto space = host::OpenForWrite<host::BlockRecord>(Db().ModelSpaceId());
        auto id = space->AppendEntity(std::move(reference));
        return id ? *id : host::ObjectId();
    }
    // The ids come from the block definition, not from the reference, so they show what a relayer,
    // reload or flip did to the block. The part must be a placed block reference.
    static host::ObjectIdList Members(host::ObjectId part)
    {
        auto reference = host::OpenForRead<host::BlockReference>(part);
        auto block = host::OpenForRead<host::BlockRecord>(reference->BlockRecordId());
        return block->EntityIds();
    }
    // Gives the x of each point on the connection layer, in the block's own coordinates and in
    // entity order. The insertion point plays no part, and the flip test relies on the order to
    // tell the first port from the second.
    static std::vector<double> PortXs(host::ObjectId part)
    {
        std::vector<double> xs;
        for (const host::ObjectId id : Members(part))
            if (auto point = host::OpenForRead<host::PointEntity>(id))
                if (point->Layer() == KXCONECT_LAYER)
                    xs.push_back(point->Position().x);
        return xs;
    }
};

TEST_F(FittingPartDrawingsTest, ATableNamesItsDrawingFolderBySizesLineKindAndTheReducerSwitch)
{
    // sizeText is the expected joined size list, which is filled even where the folder does not
    // take it up.
    struct Case {
        const char* what;
        const char* options;
        std::wstring table;
        bool doubleLine;
        int sizeCount;
        std::wstring folder;
        std::wstring sizeText;
    };
    const Case cases[] = {
        {"a single-line elbow keeps its folder, the sizes only told", "", L"溶接\\L.csv", false, 2,
         L"単線/L", L"50x50"},
        {"a double-line tee takes its sizes into the folder", "", L"溶接\\T.csv", true, 3,
         L"複線/T50x50x50", L"50x50x50"},
        {"a count of 0 passes no size", "", L"溶接\\T.csv", true, 0, L"複線/T", L""},
        {"REDUCER OFF draws a single-line reducer as the plain reducer", "REDUCER=OFF",
         L"ねじ込み\\S.csv", false, 2, L"REDUCER/REDUCER", L"50x50"},
        {"so does its eccentric form, whatever the case", "REDUCER=OFF", L"溶接\\se.csv", false, 0,
         L"REDUCER/REDUCER", L""},
        {"REDUCER OFF leaves a double-line reducer", "REDUCER=OFF", L"溶接\\S.csv", true, 2,
         L"複線/S50x50", L"50x50"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Writes the case's options and clears the file cache, so that a REDUCER switch from the
        // previous case does not carry over.
        UseLibrarySettings(c.options);
        std::wstring folder;
        std::wstring sizeText;
        // One string serves every count: the size is repeated sizeCount times, so "50" with a
        // count of 3 becomes "50x50x50".
        const std::wstring size = L"50";
        EXPECT_EQ(PipeComn_FindPartDrawing(nullptr, Index(c.table), c.doubleLine, &size,
                                           c.sizeCount, folder, &sizeText, {}, nullptr),
                  -1);  // no route part: no pipe-use index
        // The result is the joint folder, a backslash, then the name as the table writes it with
        // its forward slash. The return value says nothing about success here; the folder does.
        EXPECT_EQ(folder, Joints(c.folder));
        EXPECT_EQ(sizeText, c.sizeText);
    }
}

TEST_F(FittingPartDrawingsTest, AMissingTableOrSettingGivesNoFolder)
{
    // Starts non-empty so the test can see that a failed lookup clears the output instead of
    // leaving the earlier folder in it.
    std::wstring folder = L"left over";
    EXPECT_EQ(PipeComn_FindPartDrawingEx(nullptr, Index(L"溶接\\Q.csv"), false, L"50", 2, folder),
              -1);
    EXPECT_EQ(folder, L"");
    // These settings name the joint folder but no parts index, and the table asked for is one the
    // sample library does have, so the empty result comes from the settings.
    UseSettingsText("継手=C:\\kx\\Parts\\配管継手");
    folder = L"left over";
    EXPECT_EQ(PipeComn_FindPartDrawingEx(nullptr, Index(L"溶接\\L.csv"), false, L"50", 2, folder),
              -1);
    EXPECT_EQ(folder, L"");
}

TEST_F(FittingPartDrawingsTest, PlantDrawingTakesTheDoubleLineName)
{
    // The call below passes false for double line, yet the plant flag makes the lookup take the
    // double-line name and append the sizes: 複線/L becomes 複線/L50x50. The separate name output
    // stays without sizes and without the joint folder.
    palette->m_bPlant = true;
    std::wstring folder;
    std::wstring doubleName;
    const std::wstring size = L"50";
    (void)PipeComn_FindPartDrawing(palette.get(), Index(L"溶接\\L.csv"), false, &size, 2, folder,
                                   nullptr, {}, &doubleName);
    EXPECT_EQ(folder, Joints(L"複線/L50x50"));
    EXPECT_EQ(doubleName, L"複線/L");
}

TEST_F(FittingPartDrawingsTest, AnActiveSpecSwapsTheTableForItsOwn)
{
    // The spec's elbow folder "spec\b": its 45-degree table is "spec\45b".
    WriteBytes(Installation() / "Parts" / "配管部品" / "spec" / "45b.csv",
               "SSNM|単線/45L|\r\nSDNM|複線/SPEC45|\r\n");
    // The lookup is asked with the table's bare name, without folder or extension, and answers
    // with a path that also has no extension. An empty answer means no swap, which is why L.csv
    // below still gives 複線/L.
    tarvo::pipe::SetSpecTableLookup([](CPipeView*, const std::wstring& key) {
        return key == L"45LL" ? Index(L"spec\\45b") : std::wstring();
    });
    std::wstring folder;
    (void)PipeComn_FindPartDrawingEx(nullptr, Index(L"溶接\\45LL.csv"), true, L"50", 0, folder);
    EXPECT_EQ(folder, Joints(L"複線/SPEC45"));
    (void)PipeComn_FindPartDrawingEx(nullptr, Index(L"溶接\\L.csv"), true, L"50", 0, folder);
    EXPECT_EQ(folder, Joints(L"複線/L"));
    // The lookup is registered globally and the fixture's TearDown does not reset it, so it is
    // removed here to keep it from later tests.
    tarvo::pipe::SetSpecTableLookup(nullptr);
}

TEST_F(FittingPartDrawingsTest, TheSingleLinePipeFolderOfTheUseOverridesTheTable)
{
    // The use "一般" of the system folder's single-line pipes has its own elbow symbol.
    WriteBytes(SystemDir() / "単線配管" / "一般" / "L.csv", "SSNM|単線/L-sym|\r\n");
    std::wstring folder;
    (void)PipeComn_FindPartDrawingEx(palette.get(), Index(L"溶接\\L.csv"), false, L"50", 2, folder);
    // Only the name comes from the system folder's table; the drawing folder is still looked for
    // under the joint library.
    EXPECT_EQ(folder, Joints(L"単線/L-sym"));
    // A table the use folder lacks keeps its own name.
    (void)PipeComn_FindPartDrawingEx(palette.get(), Index(L"溶接\\T.csv"), false, L"50", 3, folder);
    EXPECT_EQ(folder, Joints(L"単線/T"));
}

TEST_F(FittingPartDrawingsTest, TheRoutesProductFileGivesThePipeUseIndex)
{
    // Any placed part will do as the route, since only its link data counts. Fields 2 and 3 of
    // that data, 給水 and 冷水, are the folders in which the product file is written below.
    const host::ObjectId route = Place(Joints(L"単線/S-01.dxf"));
    ASSERT_EQ(hostutil::WriteXDataStrings(route, kxcomn::kLinkApp, {L"1|給水|冷水|"}),
              hostutil::XDataWrite::Written);
    std::wstring folder;
    const std::wstring size = L"50";
    // No product file: the folder is found all the same.
    EXPECT_EQ(PipeComn_FindPartDrawing(palette.get(), Index(L"溶接\\L.csv"), false, &size, 2,
                                       folder, nullptr, route, nullptr),
              -1);
    EXPECT_EQ(folder, Joints(L"単線/L"));
    WriteBytes(Installation() / "Parts" / "経路" / "配管" / "給水" / "冷水" / "冷水.pro",
               "title\r\nhead\r\nA|B|C|2|\r\n");
    // The first lookup ran before the product file existed, so the cache is cleared to have the
    // second one go to the disk. The 2 then expected is the fourth field of the file's third line.
    host::ClearFileCache();
    EXPECT_EQ(PipeComn_FindPartDrawing(palette.get(), Index(L"溶接\\L.csv"), false, &size, 2,
                                       folder, nullptr, route, nullptr),
              2);
}

TEST_F(FittingPartDrawingsTest, TheNippleRowGivesItsFieldsOneThreeAndTwo)
{
    host::StringList values;
    ASSERT_EQ(PipeComn_ReadNipple(palette.get(), values), 0);
    // The order is fields 1, 3 and 2, counted from 0. Field 3 is the highest one read, which is
    // why a row needs at least four fields.
    EXPECT_EQ(values, (host::StringList{L"1", L"100.0", L"19.0"}));
    // Below the threshold the small-size family's table is read.
    palette->m_strSize = L"25";
    // Emptied so that the comparison sees only what the next call gives.
    values.clear();
    ASSERT_EQ(PipeComn_ReadNipple(palette.get(), values), 0);
    EXPECT_EQ(values, (host::StringList{L"1", L"60.0", L"15.0"}));
    // A row of fewer than four fields, or no row, is not found.
    for (const wchar_t* size : {L"80", L"15"}) {
        SCOPED_TRACE(host::ToUtf8(size));
        palette->m_strSize = size;
        values.clear();
        EXPECT_EQ(PipeComn_ReadNipple(palette.get(), values), -1);
        EXPECT_TRUE(values.empty());
    }
    EXPECT_EQ(PipeComn_ReadNipple(nullptr, values), -1);
}

TEST_F(FittingPartDrawingsTest, TheMaterialPartTableGivesTheFolderBySize)
{
    fs::copy(fs::path(KX_SOURCE_ROOT) / "data" / "System" / "材質", SystemDir() / "材質",
             fs::copy_options::recursive | fs::copy_options::overwrite_existing);
    // A table whose row matches the code but stops after three fields, for the case that expects
    // such a row to count as none.
    WriteBytes(SystemDir() / "材質" / "VLP-RB.csv", "VLP|溶接|ねじ込み\r\n");
    struct Case {
        const char* what;
        std::wstring size, material, fittingCode;
        int result;
        std::wstring folder;
    };
    // The limit itself belongs to the large sizes: 50 gives ねじ込み, 65 already gives 溶接. The code
    // "sgp" finds the SGP row, so case is ignored. A missing row or table returns 1 with an empty
    // folder, not the -1 other functions here use.
    const Case cases[] = {
        {"below the limit: the small-size folder", L"50", L"SGP", L"SGP", 0, Index(L"ねじ込み\\")},
        {"at the limit: the large-size folder", L"65", L"SGP", L"sgp", 0, Index(L"溶接\\")},
        {"no row for the fitting code", L"50", L"SGP", L"CU", 1, L""},
        {"a row of three fields is none", L"50", L"VLP", L"VLP", 1, L""},
        {"no table for the material", L"50", L"XYZ", L"SGP", 1, L""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A new route for each case, so no attributes of the previous one remain. It has no link
        // data tying it to the palette's route, which leaves the material table to decide.
        const host::ObjectId route = Place(Joints(L"単線/S-01.dxf"));
        CAttributeData attributes;
        ASSERT_EQ(
            hostutil::WriteXDataStrings(route, kxcomn::kAttributeApp,
                                        {L"S120|" + c.size + L"|", L"S040|" + c.material + L"|",
                                         L"S330|" + c.fittingCode + L"|"}),
            hostutil::XDataWrite::Written);
        std::wstring folder;
        EXPECT_EQ(PipeComn_GetMaterialPartFolder(palette.get(), route, folder), c.result);
        EXPECT_EQ(folder, c.folder);
    }
}

TEST_F(FittingPartDrawingsTest, APartOfThePalettesRouteTakesThePalettesFittingFolder)
{
    // The key and the route's link data agree in their first three fields and differ in the
    // fourth, SGP against other, and still count as the same route.
    palette->m_strProductKey = L"1|給水|冷水|SGP|";
    const host::ObjectId route = Place(Joints(L"単線/S-01.dxf"));
    ASSERT_EQ(hostutil::WriteXDataStrings(route, kxcomn::kLinkApp, {L"1|給水|冷水|other|"}),
              hostutil::XDataWrite::Written);
    ASSERT_EQ(hostutil::WriteXDataStrings(route, kxcomn::kAttributeApp, {L"S120|80|"}),
              hostutil::XDataWrite::Written);
    std::wstring folder;
    EXPECT_EQ(PipeComn_GetMaterialPartFolder(palette.get(), route, folder), 0);
    // The route's own size decides, not the palette's: 80 lies above the boundary of 65 and gives
    // the joint above it, 溶接, while the palette's 50 would have given ねじ込み. The route carries no
    // material or fitting code.
    EXPECT_EQ(folder, Index(L"溶接\\"));
}

TEST_F(FittingPartDrawingsTest, CodeLayersMoveOntoTheProgramsLayers)
{
    for (const bool doubleLine : {false, true}) {
        SCOPED_TRACE(doubleLine ? "double line" : "single line");
        // A block of the raw drawing, code layers as drawn.
        const host::ObjectId part = Place(Joints(L"単線/L-01.dxf"));
        auto reference = host::OpenForRead<host::BlockReference>(part);
        const host::ObjectId block = reference->BlockRecordId();
        reference.Close();
        {
            // The inner scope ends this write access before the relayer is called on the same
            // block. The sample's own entities are erased first, so that only the list below is
            // left to compare.
            auto record = host::OpenForWrite<host::BlockRecord>(block);
            for (const host::ObjectId id : record->EntityIds())
                if (auto entity = host::OpenForWrite<host::Entity>(id))
                    (void)entity->Erase();
            // Each pair is a layer and whether the entity is a point. Layer 11 appears twice
            // because the kind matters there: the point moves to the connection layer, the line
            // stays on 11. X7 is no code layer and must be left alone.
            const std::pair<const wchar_t*, bool> drawn[] = {
                {L"1", false}, {L"2", false},  {L"16", false}, {L"13", false},
                {L"11", true}, {L"11", false}, {L"X7", false}};
            for (const auto& [layer, point] : drawn) {
                std::unique_ptr<host::Entity> entity;
                if (point)
                    entity = std::make_unique<host::PointEntity>(host::Point3d(1, 0, 0));
                else
                    entity = std::make_unique<host::Line>(host::Point3d(0, 0, 0),
                                                          host::Point3d(1, 1, 0));
                (void)host::FindOrAddLayer(Db(), layer);
                (void)entity->SetLayer(layer);
                ASSERT_TRUE(record->AppendEntity(std::move(entity)));
            }
        }
        ASSERT_EQ(PipeComn_RelayerPartBlock(block, 7, doubleLine), 0);
        std::vector<std::wstring> layers;
        // Starts at Default so that the check for W015 fails if nothing arrives on the slender
        // layer.
        host::LineWeight fineWeight = host::LineWeight::Default;
        auto record = host::OpenForRead<host::BlockRecord>(block);
        for (const host::ObjectId id : record->EntityIds()) {
            auto entity = host::OpenForRead<host::Entity>(id);
            layers.push_back(entity->Layer());
            if (entity->Layer() == KXSLENDER_LAYER)
                fineWeight = entity->GetLineWeight();
        }
        // "1" goes in double-line drawing, "2" in single-line; the others in order.
        const std::wstring current = L"0";
        // Six entries for seven drawn entities: whichever of "1" and "2" survives goes to layer 0,
        // 16 to the slender layer, 13 to the hidden one.
        const std::vector<std::wstring> expected = {current,        KXSLENDER_LAYER, KXHIDE_LAYER,
                                                    KXCONECT_LAYER, L"11",           L"X7"};
        EXPECT_EQ(layers, expected);
        EXPECT_EQ(fineWeight, host::LineWeight::W015);
    }
    EXPECT_EQ(PipeComn_RelayerPartBlock(host::ObjectId(), 0, false), -1);
}

TEST_F(FittingPartDrawingsTest, ASingleLineReducerGetsLineWeightZero)
{
    std::unique_ptr<host::BlockReference> reducer;
    ASSERT_EQ(PipeComn_InsertPartFile(reducer, Joints(L"単線/S-01.dxf"), L"RBRD", {0, 0, 0}, false,
                                      0, nullptr),
              0);
    // The reference is still owned by the test and never put into model space; the weights are set
    // on the entities of its block, which is in the database already.
    ASSERT_EQ(PipeComn_SetBlockLineWeightZero(reducer.get()), 0);
    auto block = host::OpenForRead<host::BlockRecord>(reducer->BlockRecordId());
    // An empty block would let the loop below pass without checking anything.
    ASSERT_FALSE(block->EntityIds().empty());
    for (const host::ObjectId id : block->EntityIds())
        EXPECT_EQ(host::OpenForRead<host::Entity>(id)->GetLineWeight(), host::LineWeight::W000);
    const host::Line notAReference(host::Point3d(0, 0, 0), host::Point3d(1, 0, 0));
    EXPECT_EQ(PipeComn_SetBlockLineWeightZero(&notAReference), -1);
    EXPECT_EQ(PipeComn_SetBlockLineWeightZero(nullptr), -1);
}

TEST_F(FittingPartDrawingsTest, AReloadReadsTheNewViewAndAMissingViewLeavesThePart)
{
    const host::ObjectId part = Place(Joints(L"単線/L-01.dxf"));
    const std::size_t before = Members(part).size();
    ASSERT_GT(before, 0u);
    // No such view: the part keeps its entities, its path names the view asked for.
    std::wstring path = Index(L"溶接\\L-09.dxf");
    EXPECT_EQ(PipeComn_ReloadPartView(palette.get(), part, path, L"溶接\\L", L""), -1);
    EXPECT_EQ(path, Index(L"溶接\\L-09.dxf"));
    EXPECT_EQ(Members(part).size(), before);
    // View 05 read in place of view 01.
    const host::ObjectIdList old = Members(part);
    // Only the view number is taken from this path. Folder and name come from the fourth argument,
    // so ねじ込み\T-05 with 溶接\L ends as 溶接\L-05, written back into path.
    path = Index(L"ねじ込み\\T-05.dxf");
    ASSERT_EQ(PipeComn_ReloadPartView(palette.get(), part, path, L"溶接\\L", L""), 0);
    EXPECT_EQ(path, Index(L"溶接\\L-05.dxf"));
    const host::ObjectIdList now = Members(part);
    // The part keeps its id while its block gets new entities: the ids differ, and the count
    // matches because the sample's views 01 and 05 hold equally many.
    EXPECT_EQ(now.size(), before);
    EXPECT_NE(now, old);
}

TEST_F(FittingPartDrawingsTest, AFlipTurnsTheBlockAboutItsSecondPort)
{
    const host::ObjectId reducer = Place(Joints(L"単線/S-01.dxf"));
    // The sample single-line reducer is drawn at paper size: its ports 1.5 from its centre.
    EXPECT_EQ(PortXs(reducer), (std::vector<double>{-1.5, 1.5}));
    ASSERT_EQ(PipeComn_FlipPartBlock(reducer), 0);
    // Turned, the ports lie at 1.5 and -1.5; moved by the second port's 1.5.
    const std::vector<double> xs = PortXs(reducer);
    ASSERT_EQ(xs.size(), 2u);
    // The first port goes from -1.5 to 1.5 and then to 3, the second from 1.5 to -1.5 and then to
    // 0, so the second port ends at the block's origin. The tolerance allows for rounding in the
    // turn.
    EXPECT_NEAR(xs[0], 3, 1e-9);
    EXPECT_NEAR(xs[1], 0, 1e-9);
    EXPECT_EQ(PipeComn_FlipPartBlock(host::ObjectId()), -1);
}

TEST(PipeMapString, HalfWidthMappingGivesANewString)
{
    // The mapped text is a new array the caller owns, hence the array form of unique_ptr. The
    // input is a full-width 3, slash and 4.
    std::unique_ptr<wchar_t[]> mapped(PipeComn_MapString(L"\uFF13\uFF0F\uFF14", kMapHalfWidth));
    ASSERT_NE(mapped, nullptr);
    EXPECT_STREQ(mapped.get(), L"3/4");
    EXPECT_EQ(PipeComn_MapString(nullptr, kMapHalfWidth), nullptr);
    // A flag the function does not know gives null, as a null text does, so callers have to check
    // the result before using it.
    EXPECT_EQ(PipeComn_MapString(L"a", 0x100), nullptr);
}

}  // namespace
}  // namespace tarvo::testing
