// The sources of an extraction and the layer list over them: the reference graph with nested and
// missing references, transforms composed along the graph, the listable layers, the rows the
// list's pick and 見たままｵﾝ check, and the kind folders of the add-in's table.
#include "AddIn/KXExtract/sources/xref_sources.h"

#include "AddIn/KXExtract/filter/list_lookups.h"
#include "AddIn/KXExtract/sources/kind_folders.h"
#include "AddIn/KXExtract/sources/layer_pick.h"
#include "AddIn/KXExtract/sources/layer_rows.h"
#include "AddIn/KXExtract/tests/extraction_fixture.h"

#include "host/db/block_record.h"
#include "host/db/entities/block_reference.h"
#include "host/db/entity.h"
#include "host/db/layer_record.h"
#include "host/db/symbol_table.h"
#include "host/editor/xref_content.h"
#include "host/geom/matrix.h"
#include "host/geom/point_vector.h"

#include <cmath>

namespace kxextract {
namespace {

using kxextract_test::kPi;
using kxextract_test::ReadHost;
using kxextract_test::SamplePath;
using kxextract_test::ShownFromA;

// Compares in plan: z is not looked at, and the tolerance takes up the rounding of rotations
// multiplied together.
void ExpectNear(const host::Point3d& got, const host::Point3d& expected)
{
    EXPECT_NEAR(got.x, expected.x, 1e-6);
    EXPECT_NEAR(got.y, expected.y, 1e-6);
}

// The order of the list is tested as well: the own drawing first, then a reference followed by the
// one nested in it. So extract_xref_c stands at 2, ahead of the directly inserted extract_xref_b
// at 3.
TEST(ExtractSources, ListsEveryReferenceNestedOnesTheirOwnAndMissingOnesByTheirPath)
{
    const host::Database own = ReadHost();
    const std::vector<ExtractSource> sources = BuildSourceList(own);
    // Asserted, not expected: the lines below index up to 3 and would read past a shorter list.
    ASSERT_EQ(sources.size(), 4u);
    EXPECT_TRUE(sources[0].path.empty());
    EXPECT_EQ(sources[1].path, SamplePath("extract_xref_a.dxf"));
    EXPECT_EQ(sources[2].path, SamplePath("extract_xref_c.dxf"));  // nested in extract_xref_a
    EXPECT_EQ(sources[3].path, L"extract_xref_b.dxf");             // missing: as recorded
    EXPECT_EQ(SourceFileName(sources[0].path), L"自図面");
    EXPECT_EQ(SourceFileName(sources[2].path), L"extract_xref_c");
    // A direct reference: its insert. The nested one: its insert in extract_xref_a (5000,0
    // rotated 90 degrees) carried on by extract_xref_a's own.
    ExpectNear(sources[1].transform * host::Point3d{1000, 1000, 0}, ShownFromA(1000, 1000));
    // Worked through: (500,500) turned by 90 degrees is (-500,500), and moved by (5000,0) it is
    // (4500,500) in extract_xref_a. ShownFromA then takes that point into the own drawing. With
    // the two steps in the other order the point would land elsewhere.
    ExpectNear(sources[2].transform * host::Point3d{500, 500, 0}, ShownFromA(4500, 500));
    // A reference whose file is missing still has its insert, here a shift of 40000 in y, so (1,2)
    // becomes (1,40002).
    ExpectNear(sources[3].transform * host::Point3d{1, 2, 0}, {1, 40002, 0});
}

// Opens a reference's file as a drawing in its own right and adds a layer to the copy in memory;
// the sample file stays as it is.
TEST(ExtractSources, LeavesReferenceAndProgramLayersOutOfTheList)
{
    auto read = host::dxf::Read(kxextract_test::SampleDrawing("extract_xref_a.dxf"));
    ASSERT_TRUE(read);
    {
        // The braces end the write access to the layer table before the names are read from the
        // same table.
        auto table = read->db.OpenForWrite<host::SymbolTable>(read->db.LayerTableId());
        ASSERT_TRUE(table);
        ASSERT_TRUE(table->Add(std::make_unique<host::LayerRecord>(L"図面領域")));
        // Makes sure the layer exists; otherwise its absence from the names below would say
        // nothing about the filter.
        ASSERT_TRUE(table->Has(L"Defpoints"));
    }
    const host::StringList names = Extract_GetLayerNames(read->db);
    const auto has = [&](const wchar_t* name) {
        return std::find(names.begin(), names.end(), name) != names.end();
    };
    // Ordinary layers must come through, as an empty list would pass the loop below too.
    EXPECT_TRUE(has(L"A-LINE"));
    EXPECT_TRUE(has(L"配管"));
    for (const wchar_t* left :
         {L"OLD|X", L"_KX_XREFORG", L"_KX_CONNECT", L"図面領域", L"Defpoints"}) {
        SCOPED_TRACE(host::ToUtf8(left));
        EXPECT_FALSE(has(left));
    }
}

TEST(ExtractLayerRows, GiveEachReadableSourceItsRowsUnderItsKey)
{
    const host::Database own = ReadHost();
    const std::vector<ExtractSource> sources = BuildSourceList(own);
    const std::vector<LayerRow> rows = BuildLayerRows(own, sources);
    // Joins file name and layer for the rows of one key, so that one search checks both columns.
    const auto rowsOf = [&](const std::wstring& key) {
        host::StringList layers;
        for (const LayerRow& row : rows)
            if (row.key == key)
                layers.push_back(row.fileName + L":" + row.layer);
        return layers;
    };
    const host::StringList nested = rowsOf(SamplePath("extract_xref_c.dxf"));
    EXPECT_NE(std::find(nested.begin(), nested.end(), L"extract_xref_c:C-LINE"), nested.end());
    EXPECT_TRUE(rowsOf(L"extract_xref_b.dxf").empty());  // unreadable: no rows
    // The own drawing's rows have 自図面 as their key, although its source has an empty path.
    const host::StringList mine = rowsOf(L"自図面");
    EXPECT_NE(std::find(mine.begin(), mine.end(), L"自図面:PLAIN-A"), mine.end());
    // The layer of a reference must not turn up a second time among the own drawing's rows under
    // its name with the bar.
    EXPECT_EQ(std::find(mine.begin(), mine.end(), L"自図面:extract_xref_a|A-LINE"), mine.end());
    for (const LayerRow& row : rows)
        EXPECT_FALSE(row.checked);
}

// Two references of one file name from two folders, and a layer of the own drawing with the
// referenced layer's own name.
std::vector<LayerRow> SameNameRows()
{
    // The fields are the file name shown, the layer, the key and the check. The two plan drawings
    // differ in the key alone.
    return {{L"自図面", L"A-LINE", L"自図面", false},
            {L"自図面", L"A-TEXT", L"自図面", false},
            {L"plan", L"A-LINE", L"/one/plan.dxf", false},
            {L"plan", L"A-TEXT", L"/one/plan.dxf", false},
            {L"plan", L"A-LINE", L"/two/plan.dxf", false}};
}

TEST(ExtractLayerRows, APickOnAReferenceChecksItsRowsNotTheOwnDrawingsLayerOfThatName)
{
    std::vector<LayerRow> rows = SameNameRows();
    // The picked name holds a file name but no folder, so it fits A-LINE of both plan drawings,
    // rows 2 and 4. Row 0 has the same layer name and stays unchecked, because the name before the
    // bar is not its file name.
    EXPECT_EQ(CheckRowsOfPickedLayer(rows, L"plan|A-LINE"), 2);
    const bool expected[] = {false, false, true, false, true};
    for (std::size_t i = 0; i < rows.size(); ++i)
        EXPECT_EQ(rows[i].checked, expected[i]) << "row " << i;
    // A name without a bar means the own drawing: row 1 is checked, row 3 is not. The count is
    // that of this call, without the two rows checked before.
    EXPECT_EQ(CheckRowsOfPickedLayer(rows, L"A-TEXT"), 1);  // the own drawing's row only
    EXPECT_TRUE(rows[1].checked);
    EXPECT_FALSE(rows[3].checked);
    EXPECT_EQ(CheckRowsOfPickedLayer(rows, L"a|plan|A-LINE"), 0);  // three fields: no row
}

TEST(ExtractLayerRows, SameNamedSourcesAreToldApartByTheirKey)
{
    ExtractSettings settings;
    settings.layers = true;
    settings.layerRows = SameNameRows();
    settings.layerRows[2].checked = true;  // plan A-LINE of /one only
    // All three questions name the layer A-LINE and differ in the key, so a comparison by layer or
    // by file name alone would fail here.
    EXPECT_TRUE(IsLayerChecked(settings, L"/one/plan.dxf", L"A-LINE"));
    EXPECT_FALSE(IsLayerChecked(settings, L"/two/plan.dxf", L"A-LINE"));
    EXPECT_FALSE(IsLayerChecked(settings, L"自図面", L"A-LINE"));
    EXPECT_TRUE(HasCheckedLayer(settings.layerRows, L"/one/plan.dxf"));
    EXPECT_FALSE(HasCheckedLayer(settings.layerRows, L"/two/plan.dxf"));
}

TEST(ExtractLayerPick, NamesALayerInsideAReferenceByTheReferenceAndChecksThatSourcesRow)
{
    const host::Database own = ReadHost();
    host::NestedPick pick;
    host::ObjectId block;
    {
        // Looks through model space for the insert of extract_xref_a. Its id becomes the pick's
        // container, and its block gives access to the entities inside.
        auto space = own.OpenForRead<host::BlockRecord>(own.ModelSpaceId());
        for (host::ObjectId id : space->EntityIds()) {
            auto reference = own.OpenForRead<host::BlockReference>(id);
            // Entities that are not block references open as null here and are passed over.
            if (!reference)
                continue;
            auto record = host::OpenForRead<host::BlockRecord>(reference->BlockRecordId());
            if (record && record->Name() == L"extract_xref_a") {
                pick.containers = {id};
                block = reference->BlockRecordId();
            }
        }
    }
    ASSERT_FALSE(block.IsNull());
    // The last entity found on A-LINE is kept; which one it is does not matter, since the test
    // goes by its layer.
    for (host::ObjectId id : host::XrefContents(block))
        if (auto entity = host::OpenForRead<host::Entity>(id);
            entity && entity->Layer() == L"A-LINE")
            pick.entity = id;
    ASSERT_FALSE(pick.entity.IsNull());
    EXPECT_EQ(PickedLayerName(pick), L"extract_xref_a|A-LINE");

    std::vector<LayerRow> rows = BuildLayerRows(own, BuildSourceList(own));
    // Without this row a match by layer name alone would go unnoticed; with it, such a match would
    // raise the count below to 2.
    rows.push_back(
        {L"自図面", L"A-LINE", L"自図面", false});  // the own drawing's layer of that name
    EXPECT_EQ(CheckRowsOfPickedLayer(rows, PickedLayerName(pick)), 1);
    for (const LayerRow& row : rows)
        EXPECT_EQ(row.checked, row.fileName == L"extract_xref_a" && row.layer == L"A-LINE")
            << host::ToUtf8(row.fileName + L" " + row.layer);
    pick.containers.clear();  // an entity of the own drawing: its layer's own name
    EXPECT_EQ(PickedLayerName(pick), L"A-LINE");
}

TEST(ExtractLayerRows, TakeTheShownStateOfTheDrawingsLayersAFrozenLayerThatIsOnCounting)
{
    const host::Database own = ReadHost();
    // Rows 0, 1 and 3 start with the opposite of the expected check, so each has to be changed.
    // Row 2 starts checked and must stay so, because the drawing has no state for its layer.
    std::vector<LayerRow> rows = {
        {L"extract_xref_a", L"A-LINE", L"a", false},  // on and frozen
        {L"extract_xref_a", L"A-TEXT", L"a", true},   // off
        {L"extract_xref_a", L"配管", L"a", true},     // not in the drawing: kept
        {L"自図面", L"PLAIN-A", L"自図面", false},
    };
    ApplyLayersAsShown(rows, LayerOnStates(own));
    EXPECT_TRUE(rows[0].checked);
    EXPECT_FALSE(rows[1].checked);
    EXPECT_TRUE(rows[2].checked);
    EXPECT_TRUE(rows[3].checked);
}

TEST(ExtractKindFolders, TakeTheLastRowOfAKindAndTheWiringFolderFromAnEmptyKind)
{
    KindFolders folders;
    // The second 配管 row replaces the first, and the blanks around its kind and its folder are
    // trimmed. The ダクト row has no second cell and leaves its folder blank.
    ApplyKindRows({{L"配管", L"\\first"},
                   {L" 配管 ", L" \\second "},
                   {L"", L"\\wiring"},
                   {L"電路材", L"\\rack"},
                   {L"ダクト"},
                   {L"その他", L"\\other"}},
                  folders);
    EXPECT_EQ(folders.pipe, L"\\second");
    EXPECT_EQ(folders.wire, L"\\wiring");
    EXPECT_EQ(folders.rack, L"\\rack");
    EXPECT_EQ(folders.duct, L"");
}

TEST(ExtractKindFolders, LeaveWiringAndRackListsEmptyWithoutTheWiringFolder)
{
    KindFolders folders;
    // The kind folders below are given relative to this one, so the test needs the sample data on
    // disk.
    folders.parts = host::PathToText(
        std::filesystem::path(kx::testing::TestPath("KX_SAMPLE_DATA_DIR")) / "Parts");
    folders.pipe = L"\\経路\\配管";
    folders.wire = L"\\経路\\無い";
    folders.rack = L"\\経路\\電路";  // there, but the rack list goes by the wiring folder
    EXPECT_TRUE(Extract_IsKindFolderPresent(folders, 1));
    EXPECT_FALSE(Extract_IsKindFolderPresent(folders, 3));
    EXPECT_FALSE(Extract_IsKindFolderPresent(folders, 4));
    EXPECT_TRUE(KindListRows(folders, RouteKindFolder::Wire).empty());
    EXPECT_TRUE(KindListRows(folders, RouteKindFolder::Rack).empty());
    // The same pipe folder, present a moment ago, is no longer found once the folder above it is
    // unset.
    folders.parts.clear();
    EXPECT_FALSE(Extract_IsKindFolderPresent(folders, 1));
}

}  // namespace
}  // namespace kxextract
