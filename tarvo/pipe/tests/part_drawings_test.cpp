// Part, route-mark and piece drawings made into blocks: free names, the code layers of a prepared
// drawing, the move to the connection point, the stretched generic drawing, and the part cache
// that reads each file once and keeps two files apart.
#include "hostutil/xdata_core.h"
#include "kxcomn/data/current_properties.h"
#include "kxcomn/data/layer_names.h"
#include "kxcomn/data/part_blocks.h"
#include "tarvo/app/shell.h"
#include "tarvo/app/tests/new_drawing_fixture.h"
#include "tarvo/pipe/common/part_file_insert.h"
#include "tarvo/common/side_database.h"

#include "host/db/block_record.h"
#include "host/db/database.h"
#include "host/db/entities/block_reference.h"
#include "host/db/entities/line.h"
#include "host/db/entities/point_entity.h"
#include "host/db/layer_record.h"
#include "host/db/open.h"
#include "host/db/symbol_table.h"
#include "host/dxf/read_counter.h"
#include "host/geom/point_vector.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>

namespace tarvo::testing {
namespace {

const fs::path kSampleParts = fs::path(KX_SOURCE_ROOT) / "data" / "Parts" / "機器" / "空調機器";
const fs::path kSampleMaterials = fs::path(KX_SOURCE_ROOT) / "data" / "System" / "材質";

// The tests run without a side database unless they call UseCache or load the shell; its presence
// is what switches the part functions to the cache. Files are copied to Installation() and named
// by C:\kx paths, which lead to the same place.
class PartDrawingsTest : public NewDrawingTest {
protected:
    void SetUp() override
    {
        ASSERT_NO_FATAL_FAILURE(NewDrawingTest::SetUp());
        UseSettingsText("");
        fs::create_directories(Installation() / "Parts");
        fs::copy_file(kSampleParts / "FCU-01.dxf", Installation() / "Parts" / "FCU-01.dxf");
        // A part that exists only as a figure file.
        fs::copy_file(kSampleParts / "FCU-01.kxf", Installation() / "Parts" / "FCK-01.kxf");
        fs::copy(kSampleMaterials, SystemDir() / "材質");
        // The read counter outlives a test, so it starts from 0 once the files are in place.
        host::dxf::ResetDrawingFileReads();
    }
    void TearDown() override
    {
        // The side database is shared by the whole process. Left in place, it would give the next
        // test a cache filled with this one's drawings.
        tarvo::SideDatabase().reset();
        NewDrawingTest::TearDown();
    }
    // An empty database is enough: the part functions fill it as they read files.
    static void UseCache()
    {
        tarvo::SideDatabase() = std::make_unique<host::Database>(host::Database::CreateDefault());
    }
    static std::wstring Material(const wchar_t* name)
    {
        return std::wstring(L"C:\\kx\\System\\材質\\") + name;
    }

    static std::wstring BlockName(host::ObjectId block)
    {
        auto record = host::OpenForRead<host::BlockRecord>(block);
        return record ? record->Name() : L"";
    }
    static host::ObjectIdList Members(host::ObjectId block)
    {
        auto record = host::OpenForRead<host::BlockRecord>(block);
        return record ? record->EntityIds() : host::ObjectIdList{};
    }
    // The lowest and highest y of the lines of the block.
    static std::pair<double, double> LineYRange(host::ObjectId block)
    {
        // The limits start crossed over, so the first point sets both. A block without lines
        // returns them that way, low above high, and fails a range check.
        double low = 1e300, high = -1e300;
        for (const host::ObjectId id : Members(block))
            if (auto line = host::OpenForRead<host::Line>(id))
                for (const host::Point3d& p : {line->Start(), line->End()}) {
                    low = std::min(low, p.y);
                    high = std::max(high, p.y);
                }
        return {low, high};
    }
};

// Also false when the layer table cannot be opened.
bool HasLayer(const host::Database& db, const wchar_t* name)
{
    auto table = host::OpenForRead<host::SymbolTable>(db.LayerTableId());
    return table && table->Has(name);
}

TEST_F(PartDrawingsTest, ADxfOrFigurePartBecomesABlockUnderAFreeNameOfThePrefix)
{
    struct Case {
        const char* name;
        const wchar_t* path;
        int result;
    };
    // FCK-01 exists as a kxf file only, yet it is asked for by its dxf name, so the insertion has
    // to look for the figure file itself. A part with neither file gives -2 and no reference.
    const Case cases[] = {
        {"a DXF part", L"C:\\kx\\Parts\\FCU-01.dxf", 0},
        {"a figure file beside the DXF name", L"C:\\kx\\Parts\\FCK-01.dxf", 0},
        {"no drawing", L"C:\\kx\\Parts\\NONE-01.dxf", -2},
    };
    // The round without the cache has to come first, since UseCache stays in force until TearDown.
    for (const bool cached : {false, true}) {
        if (cached)
            UseCache();
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(c.name) + (cached ? ", through the cache" : ""));
            std::unique_ptr<host::BlockReference> reference;
            ASSERT_EQ(
                PipeComn_InsertPartFile(reference, c.path, L"RBS", {5, 6, 0}, true, 1, nullptr),
                c.result);
            if (c.result != 0) {
                EXPECT_EQ(reference, nullptr);
                continue;
            }
            ASSERT_NE(reference, nullptr);
            const std::wstring name = BlockName(reference->BlockRecordId());
            EXPECT_TRUE(name.starts_with(L"RBS-")) << host::ToUtf8(name);
            EXPECT_FALSE(Members(reference->BlockRecordId()).empty());
            EXPECT_TRUE(reference->Position().IsEqualTo({5, 6, 0}));
            // The next part of the prefix gets another name.
            std::unique_ptr<host::BlockReference> again;
            // The same file and prefix again: through the cache too, each insertion gets a block
            // of its own and does not reuse the first one.
            ASSERT_EQ(PipeComn_InsertPartFile(again, c.path, L"RBS", {0, 0, 0}, true, 1, nullptr),
                      0);
            EXPECT_NE(BlockName(again->BlockRecordId()), name);
        }
    }
    // Without a drawing to work in no name can be had.
    host::SetWorkingDatabase(nullptr);
    std::unique_ptr<host::BlockReference> none;
    // -1 for the missing drawing to work in, apart from the -2 of a missing part file.
    EXPECT_EQ(PipeComn_InsertPartFile(none, cases[0].path, L"RBS", {0, 0, 0}, true, 1, nullptr),
              -1);
    EXPECT_EQ(PipeComn_MakeBlockFromDxf(L"RBS-9", cases[2].path, true, 1), 1);
}

// A piece drawing in memory: an outline on "2", a centre line on "3", a hidden line on "13" and
// connection points on "11".
host::Database PieceDrawing(const std::vector<host::Point3d>& points)
{
    // Each line has its own y: 80 for the outline, 50 for the centre line and 20 for the hidden
    // line. Tests can thus recognise a line after its layer was renamed. The outline is added
    // first, and a test below relies on finding it at the front of the model space.
    host::Database db = host::Database::CreateDefault();
    // The layers are made before an entity is put on them; setting a layer that the drawing lacks
    // would not hold.
    for (const wchar_t* layer : {L"2", L"3", L"11", L"13"})
        EXPECT_TRUE(host::FindOrAddLayer(db, layer, nullptr));
    auto space = host::OpenForWrite<host::BlockRecord>(db.ModelSpaceId());
    const auto add = [&](std::unique_ptr<host::Entity> entity, const wchar_t* layer) {
        EXPECT_EQ(entity->SetLayer(layer), host::Status::Ok);
        EXPECT_TRUE(space->AppendEntity(std::move(entity)));
    };
    add(std::make_unique<host::Line>(host::Point3d(100, 80, 0), host::Point3d(300, 80, 0)), L"2");
    add(std::make_unique<host::Line>(host::Point3d(100, 50, 0), host::Point3d(300, 50, 0)), L"3");
    add(std::make_unique<host::Line>(host::Point3d(100, 20, 0), host::Point3d(300, 20, 0)), L"13");
    for (const host::Point3d& p : points)
        add(std::make_unique<host::PointEntity>(p), L"11");
    // Closed before the drawing is returned, so that no record stays open for writing while the
    // database changes hands.
    space.Close();
    return db;
}

TEST_F(PartDrawingsTest, APreparedDrawingHasTheProgramLayersAndNoLayerTwo)
{
    host::Database db = PieceDrawing({{100, 50, 0}, {300, 50, 0}});
    ASSERT_EQ(PipeComn_PrepareCodeLayers(db), 0);
    EXPECT_FALSE(HasLayer(db, L"2"));
    EXPECT_FALSE(HasLayer(db, L"11"));
    EXPECT_TRUE(HasLayer(db, KXCONECT_LAYER.c_str()));
    EXPECT_TRUE(HasLayer(db, KXHIDE_LAYER.c_str()));
    EXPECT_TRUE(HasLayer(db, KXCENTERLINE_LAYER.c_str()));
    auto space = host::OpenForRead<host::BlockRecord>(db.ModelSpaceId());
    int outlines = 0;
    for (const host::ObjectId id : space->EntityIds()) {
        auto line = host::OpenForRead<host::Line>(id);
        // Found by its height, as its layer name "2" is gone by now.
        if (!line || line->Start().y != 80)
            continue;
        ++outlines;
        // The outline moves to layer "0" and takes colour 7 on the entity itself, since the layer
        // that gave it its look no longer exists.
        EXPECT_EQ(line->Layer(), L"0");
        EXPECT_EQ(line->ColorIndex(), 7);
    }
    EXPECT_EQ(outlines, 1);

    // Without a point on it, "11" keeps its name.
    host::Database bare = PieceDrawing({});
    // "11" becomes the connection layer because of the points on it. A drawing that uses the name
    // without points keeps it, while "2" goes in either case.
    ASSERT_EQ(PipeComn_PrepareCodeLayers(bare), 0);
    EXPECT_TRUE(HasLayer(bare, L"11"));
    EXPECT_FALSE(HasLayer(bare, L"2"));
}

TEST_F(PartDrawingsTest, ATwoPointDrawingIsMovedSoItsLeftPointIsAtTheOrigin)
{
    struct Case {
        const char* name;
        std::vector<host::Point3d> points;
        host::Vector3d moved;
    };
    // The point with the smaller x goes to the origin, whatever the order: (100, 50) gives a move
    // of (-100, -50). At equal x the second point is taken, here (200, 90). Any count other than
    // two leaves the drawing where it is.
    const Case cases[] = {
        {"left point first", {{100, 50, 0}, {300, 50, 0}}, {-100, -50, 0}},
        {"left point second", {{300, 50, 0}, {100, 50, 0}}, {-100, -50, 0}},
        {"one above the other: the second", {{200, 10, 0}, {200, 90, 0}}, {-200, -90, 0}},
        {"one at the origin", {{0, 0, 0}, {300, 50, 0}}, {0, 0, 0}},
        {"one point", {{100, 50, 0}}, {0, 0, 0}},
        {"three points", {{100, 50, 0}, {200, 50, 0}, {300, 50, 0}}, {0, 0, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        host::Database db = PieceDrawing(c.points);
        // The move is made on a prepared drawing, where the connection points have the program's
        // layer.
        ASSERT_EQ(PipeComn_PrepareCodeLayers(db), 0);
        ASSERT_EQ(PipeComn_MoveToConnectPoint(db), 0);
        auto space = host::OpenForRead<host::BlockRecord>(db.ModelSpaceId());
        // The outline, added first, starts at (100, 80). After a move of (-100, -50) it has to
        // start at (0, 30).
        auto first = host::OpenForRead<host::Line>(space->EntityIds().front());
        ASSERT_TRUE(first);
        EXPECT_TRUE(first->Start().IsEqualTo(host::Point3d(100, 80, 0) + c.moved));
    }
}

TEST_F(PartDrawingsTest, LayersRenameOnlyWhenTheyExistAndCharactersAreRemoved)
{
    host::Database db = PieceDrawing({});
    // The new name comes before the old one. 0 means renamed, 1 that the old layer does not exist
    // and -1 that the new name is taken. The second call gets 1 because the first has just used up
    // "13".
    EXPECT_EQ(PipeComn_RenameLayer(db, L"NEW", L"13"), 0);
    EXPECT_TRUE(HasLayer(db, L"NEW"));
    EXPECT_EQ(PipeComn_RenameLayer(db, L"OTHER", L"13"), 1);
    EXPECT_EQ(PipeComn_RenameLayer(db, L"NEW", L"3"), -1) << "the name is taken";
    std::wstring text = L"C:\\a-b-c.dxf";
    PipeComn_RemoveChar(text, L'-');
    EXPECT_EQ(text, L"C:\\abc.dxf");
}

TEST_F(PartDrawingsTest, AMissingNumberedRouteMarkFallsBackToTheGenericDrawingStretchedInY)
{
    host::ObjectId block;
    std::wstring name;
    // X-03 has no drawing, so the generic X is loaded and stretched in y to the diameter handed
    // in: 60 gives -30 to 30. NONE-03 below has no generic drawing either and fails.
    ASSERT_EQ(PipeComn_LoadRouteMarkBlock(Material(L"X-03.dwg"), &block, &name, 60.0), 0);
    EXPECT_TRUE(name.starts_with(L"RTM-")) << host::ToUtf8(name);
    const auto [low, high] = LineYRange(block);
    EXPECT_EQ(Members(block).size(), 8u);
    EXPECT_NEAR(low, -30.0, 1e-9) << high;
    EXPECT_NEAR(high, 30.0, 1e-9);
    // The numbered drawing itself is not stretched.
    ASSERT_EQ(PipeComn_LoadRouteMarkBlock(Material(L"SGP50.dwg"), &block, nullptr, 60.0), 0);
    // 30.25 is half of 60.5, the drawing's own size; stretching to the 60 handed in would give 30.
    EXPECT_NEAR(LineYRange(block).second, 30.25, 1e-9);
    EXPECT_TRUE(BlockName(block).starts_with(L"RTM-"));
    EXPECT_EQ(PipeComn_LoadRouteMarkBlock(Material(L"NONE-03.dwg"), &block, nullptr, 60.0), -1);
}

TEST_F(PartDrawingsTest, ARouteMarkDrawingIsPreparedAndStyled)
{
    // Set before the insertion, which puts the mark's layer "1" entities on the current layer.
    KxComn_SetCurLayer(L"PIPE", 0);
    std::unique_ptr<host::BlockReference> reference;
    ASSERT_EQ(PipeComn_InsertRouteMarkFromDwg(reference, Material(L"SGP50.dwg"), 60.5), 0);
    ASSERT_NE(reference, nullptr);
    EXPECT_TRUE(reference->Position().IsEqualTo({0, 0, 0}));
    // The diameter handed in does not turn into a scale of the reference.
    EXPECT_EQ(reference->ScaleFactors().sx, 1.0);
    int connections = 0;
    for (const host::ObjectId id : Members(reference->BlockRecordId())) {
        auto entity = host::OpenForRead<host::Entity>(id);
        ASSERT_TRUE(entity);
        EXPECT_NE(entity->Layer(), L"2");
        EXPECT_NE(entity->Layer(), L"1") << "the mark takes the current layer";
        connections += entity->Layer() == KXCONECT_LAYER ? 1 : 0;
    }
    // One connection point for each end of the mark.
    EXPECT_EQ(connections, 2);

    // Reloaded without the cache: an anonymous block that names its part in KX_ELEMENT.
    host::ObjectId block;
    ASSERT_EQ(PipeComn_ReloadRouteMarkFromDwg(&block, Material(L"SGP50UP.dwg"), 60.5), 0);
    EXPECT_TRUE(BlockName(block).starts_with(L"*U")) << host::ToUtf8(BlockName(block));
    // The anonymous name says nothing about the part, so the extended data has to carry the RTM-
    // name that the reference would otherwise be known by.
    const auto element = hostutil::XDataStrings(block, kKxElementApp);
    ASSERT_TRUE(element);
    ASSERT_EQ(element->size(), 1u);
    EXPECT_TRUE(element->front().starts_with(L"RTM-"));
    EXPECT_EQ(PipeComn_ReloadRouteMarkFromDwg(&block, Material(L"NONE.dwg"), 60.5), -1);

    // A piece drawing keeps its code layers "1" and "2" as layer "0".
    auto piece = PipeComn_LoadRoutePieceDwg(Material(L"SGP50DN.dwg"));
    ASSERT_NE(piece, nullptr);
    EXPECT_TRUE(BlockName(piece->BlockRecordId()).starts_with(L"RT-"));
    for (const host::ObjectId id : Members(piece->BlockRecordId()))
        if (auto entity = host::OpenForRead<host::Entity>(id))
            EXPECT_TRUE(entity->Layer() != L"1" && entity->Layer() != L"2");
    EXPECT_EQ(PipeComn_LoadRoutePieceDwg(Material(L"NONE.dwg")), nullptr);
}

TEST_F(PartDrawingsTest, WithTheCacheEachFileIsReadOnceAndTwoFilesNeverShareABlock)
{
    UseCache();
    // The same drawing under two names that differ by a hyphen only: different parts.
    fs::copy_file(SystemDir() / "材質" / "X.dxf", Installation() / "Parts" / "A1.dxf");
    const std::wstring parts[] = {L"C:\\kx\\Parts\\FCU-01.dxf", L"C:\\kx\\Parts\\A1.dxf"};
    // The contents are crossed over: A-1 holds the FCU-01 drawing and FCU01 holds the X drawing. A
    // cache that dropped hyphens from its keys would return the wrong drawing, and the member
    // counts would show it.
    fs::copy_file(kSampleParts / "FCU-01.dxf", Installation() / "Parts" / "A-1.dxf");
    fs::copy_file(SystemDir() / "材質" / "X.dxf", Installation() / "Parts" / "FCU01.dxf");

    std::unique_ptr<host::BlockReference> first, second;
    ASSERT_EQ(PipeComn_InsertPartFile(first, parts[0], L"RBL", {0, 0, 0}, true, 1, nullptr), 0);
    EXPECT_EQ(host::dxf::DrawingFileReads(), 1u);
    // Other case and forward slashes, yet the same file, so the cache has to find the entry made
    // by the first insertion.
    ASSERT_EQ(PipeComn_InsertPartFile(second, L"c:/KX/parts/fcu-01.DXF", L"RBL", {0, 0, 0}, true, 1,
                                      nullptr),
              0);
    EXPECT_EQ(host::dxf::DrawingFileReads(), 1u) << "the second insertion reads nothing";
    EXPECT_EQ(Members(second->BlockRecordId()).size(), Members(first->BlockRecordId()).size());

    std::unique_ptr<host::BlockReference> other;
    ASSERT_EQ(PipeComn_InsertPartFile(other, L"C:\\kx\\Parts\\FCU01.dxf", L"RBL", {0, 0, 0}, true,
                                      1, nullptr),
              0);
    EXPECT_EQ(host::dxf::DrawingFileReads(), 2u) << "FCU01 is not FCU-01";
    EXPECT_NE(Members(other->BlockRecordId()).size(), Members(first->BlockRecordId()).size());

    std::unique_ptr<host::BlockReference> a1, aHyphen1;
    ASSERT_EQ(PipeComn_InsertPartFile(a1, parts[1], L"RBL", {0, 0, 0}, true, 1, nullptr), 0);
    ASSERT_EQ(PipeComn_InsertPartFile(aHyphen1, L"C:\\kx\\Parts\\A-1.dxf", L"RBL", {0, 0, 0}, true,
                                      1, nullptr),
              0);
    // Two reads for FCU-01 and FCU01 and two more for A1 and A-1, which do not share an entry.
    EXPECT_EQ(host::dxf::DrawingFileReads(), 4u);
    EXPECT_NE(Members(a1->BlockRecordId()).size(), Members(aHyphen1->BlockRecordId()).size());

    // Route marks: read once, each copy a block of its own.
    host::dxf::ResetDrawingFileReads();
    std::unique_ptr<host::BlockReference> mark, markAgain;
    ASSERT_EQ(PipeComn_InsertRouteMarkFromDwg(mark, Material(L"SGP50.dwg"), 60.5), 0);
    ASSERT_EQ(PipeComn_InsertRouteMarkFromDwg(markAgain, Material(L"SGP50.dwg"), 60.5), 0);
    EXPECT_EQ(host::dxf::DrawingFileReads(), 1u);
    // The ids differ while the contents match, so changing one mark's block leaves the other mark
    // as it is.
    EXPECT_NE(markAgain->BlockRecordId(), mark->BlockRecordId());
    EXPECT_EQ(Members(markAgain->BlockRecordId()).size(), Members(mark->BlockRecordId()).size());
    host::ObjectId reloaded;
    // The file was read for the marks already, so the reload adds no read. With the cache the
    // block is named RTM- and is not an anonymous one as in the test above.
    ASSERT_EQ(PipeComn_ReloadRouteMarkFromDwg(&reloaded, Material(L"SGP50.dwg"), 60.5), 0);
    EXPECT_EQ(host::dxf::DrawingFileReads(), 1u);
    EXPECT_TRUE(BlockName(reloaded).starts_with(L"RTM-"));
    std::unique_ptr<host::BlockReference> missing;
    EXPECT_EQ(PipeComn_InsertRouteMarkFromDwg(missing, Material(L"NONE.dwg"), 60.5), 1)
        << "unreadable with the cache";
    EXPECT_EQ(missing, nullptr);
}

int g_appId;  // stands for the plug-in's application id

TEST_F(PartDrawingsTest, WithTheFastRouteSettingTheLoadedPlugInReadsAPartOnce)
{
    // The setting has to be there before the shell is set up, because the side database is opened
    // at that point.
    UseSettingsText("高速経路=ON");
    SetUpShell(&g_appId);
    ASSERT_NE(tarvo::SideDatabase(), nullptr) << "opened at load from the template";
    // Opening the template may count as a read too, so the counter is cleared after loading.
    host::dxf::ResetDrawingFileReads();
    for (int insertion = 1; insertion <= 3; ++insertion) {
        SCOPED_TRACE(insertion);
        std::unique_ptr<host::BlockReference> reference;
        ASSERT_EQ(PipeComn_InsertPartFile(reference, L"C:\\kx\\Parts\\FCU-01.dxf", L"KK",
                                          {0, 0, 0}, true, 1, nullptr),
                  0);
        // Checked in each round: the first insertion makes the one read, and the second and third
        // add none.
        EXPECT_EQ(host::dxf::DrawingFileReads(), 1u);
    }
    // Undoes SetUpShell while the fixture's drawing and settings still exist.
    ShutDownShell();
}

}  // namespace
}  // namespace tarvo::testing
