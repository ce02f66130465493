// Box solids from box records: colours and layer names as tables, then one table of record sets
// made into a fresh drawing with the blocks, solids, colours, layers and attribute records they
// give.
#include "AddIn/KXIfc/import/box_solids.h"

#include "AddIn/KXIfc/import/box_records.h"
#include "AddIn/KXIfc/tests/import_fixture.h"
#include "hostutil/xdata_core.h"
#include "kxcomn/data/attribute_data.h"
#include "kxcomn/data/data_warnings.h"

#include "host/db/block_record.h"
#include "host/db/database.h"
#include "host/db/entities/block_reference.h"
#include "host/db/entities/opaque_entity.h"
#include "host/db/layer_record.h"
#include "host/db/open.h"
#include "host/db/symbol_table.h"
#include "host/geom/extents.h"
#include "host/ui/transcript.h"

#include <cmath>
#include <optional>

namespace {

using namespace kxifc_test;

// Colour parts as a box record holds them, with -1 for no colour, and the host colour they must
// give.
struct ColorCase {
    double r, g, b;
    host::Color expected;
};

// A part below 1 is scaled by 255 and rounded: 0.5 gives 127.5 and so 128, and 0.2 gives 51. A
// part of 1 or more is used as it is without its fraction: 2.9 gives 2. Black, white and the near
// white 255, 254, 254 give index 7, and a -1 in the first or last part gives ByLayer.
TEST(BoxSolidColors, RecordColoursBecomeIndexOrTrueColours)
{
    const ColorCase cases[] = {
        {1.0, 0.5, 0.0, host::Color::FromRgb(1, 128, 0)},
        {0.0, 0.0, 0.0, host::Color::FromIndex(7)},
        {1.0, 1.0, 1.0, host::Color::FromIndex(7)},
        {255, 254, 254, host::Color::FromIndex(7)},
        {255, 254, 12, host::Color::FromRgb(255, 254, 12)},
        {0.2, 0.4, 0.6, host::Color::FromRgb(51, 102, 153)},
        {-1, 0.5, 0.5, host::Color::ByLayer()},
        {0.5, 0.5, -1, host::Color::ByLayer()},
        {2.9, 0.0, 1.0, host::Color::FromRgb(2, 0, 1)},
    };
    for (const ColorCase& c : cases) {
        SCOPED_TRACE(testing::Message() << c.r << "," << c.g << "," << c.b);
        EXPECT_EQ(kxifc::BoxRecordColor(c.r, c.g, c.b), c.expected);
    }
}

TEST(BoxSolidColors, LayerNamesLoseTheCharactersLayersCannotHold)
{
    // The second row puts a refused character beside each letter, so an unbroken a to k shows that
    // all eleven are dropped without a substitute. Names that differ just in such characters
    // therefore end up as the same layer.
    const std::pair<std::wstring, std::wstring> cases[] = {
        {L"設備/箱:1", L"設備箱1"},
        {L"<a>b\\c\"d;e?f*g|h,i=j'k", L"abcdefghijk"},
        {L"_IFC_OTHER", L"_IFC_OTHER"},
    };
    for (const auto& [name, cleaned] : cases)
        EXPECT_EQ(kxifc::CleanLayerName(name), cleaned);
}

// A record of the box list: extrusion, profile a and b, placement, group key, solid placement,
// colour and layer.
host::StringList Record(std::wstring extrusion, std::wstring a, std::wstring b,
                        std::wstring placement, std::wstring key, std::wstring solid,
                        std::wstring red, std::wstring green, std::wstring blue, std::wstring layer)
{
    // The fields are found by position, so this order has to match the one the import writes. They
    // stay text, and records with the same key become one block.
    return {extrusion, a, b, placement, key, solid, red, green, blue, layer};
}

// What the tests compare of one block reference, copied out so that it can be used after the
// reference is closed. The solids are counted in the block's definition; the other values come
// from the reference.
struct BlockSeen {
    std::wstring name;
    std::size_t solids = 0;
    host::Color color;
    std::wstring layer;
    host::Extents3d extents;
    host::StringList attributes;
};

// Follows the entity order of model space, so front() is the first box made. Entities that do not
// open as a block reference are skipped.
std::vector<BlockSeen> ReferencesIn(host::Database& db)
{
    std::vector<BlockSeen> seen;
    auto space = host::OpenForRead<host::BlockRecord>(db.ModelSpaceId());
    for (const host::ObjectId id : space->EntityIds()) {
        auto reference = host::OpenForRead<host::BlockReference>(id);
        if (!reference)
            continue;
        BlockSeen s;
        s.name = reference->BlockName();
        s.color = reference->GetColor();
        s.layer = reference->Layer();
        // A reference without extents leaves the default ones in place, which the size checks then
        // catch.
        if (auto e = reference->GeomExtents())
            s.extents = *e;
        auto block = host::OpenForRead<host::BlockRecord>(reference->BlockRecordId());
        for (const host::ObjectId inner : block->EntityIds())
            if (host::OpenForRead<host::Solid3d>(inner))
                ++s.solids;
        (void)hostutil::ReadXDataStrings(*reference, L"KX_ATTR", s.attributes);
        seen.push_back(std::move(s));
    }
    return seen;
}

std::wstring AttributeValue(const host::StringList& record, const std::wstring& id)
{
    return kxcomn::AttributeValueInRecord(record, id);
}

// The count in references is expected both as the result of MakeBoxSolids and as the number of
// references in model space. The remaining values describe the first reference.
struct SolidCase {
    const char* name;
    std::vector<host::StringList> records;
    std::vector<host::Point3d> profilePoints;
    std::size_t references;
    std::size_t solidsInFirst;
    host::Color color;
    std::wstring layer;
    host::Point3d size;  // of the first reference's box
    // The two profile texts as the record writes them, and the extrusion length as a number
    // without its trailing point: "300." gives "300".
    std::wstring ssl0, ssw0, ssh0;
    double minZ = 3000;  // the profile centred on the placement when it stands upright
};

class BoxSolids : public ImportFixture {
protected:
    void SetUp() override
    {
        // The base part has to run first: copy_file creates no directories, so System/IFC must
        // already be under root.
        ImportFixture::SetUp();
        fs::copy_file(SampleData("System/IFC/EquipmentBox.csv"),
                      root / "System" / "IFC" / "EquipmentBox.csv");
    }
};

TEST_F(BoxSolids, RecordsBecomeBlocksOfSolids)
{
    const std::wstring at = L"1000.000000,2000.000000,3000.000000,0.,0.,1.,1.,0.,0.";
    const std::wstring origin = L"0.,0.,0.,0.,0.,1.,1.,0.,0.";
    // The stacked records start at 0, 300 and 500 and are 300, 200 and 100 long, so the block is
    // 600 high. A radius of 100 gives a circle box of 200 x 200. A reference direction along y
    // swaps 600 and 400. Extruded along x, the 400 side stands upright and is centred on 3000, so
    // the lowest point is 2800. The skipped records have a zero side, no size at all, a point
    // range beyond the empty store, and a placement of two numbers.
    const SolidCase cases[] = {
        {"a 600 x 400 x 300 box",
         {Record(L"300.,0.,0.,1.", L"600.", L"400.", at, L"G1,#40", origin, L"1.", L"0.5", L"0.",
                 L"設備/箱")},
         {},
         1,
         1,
         host::Color::FromRgb(1, 128, 0),
         L"設備箱",
         {600, 400, 300},
         L"600.",
         L"400.",
         L"300"},
        {"three records of one object",
         {Record(L"300.,0.,0.,1.", L"600.", L"400.", at, L"G1,#40", origin, L"-1", L"-1", L"-1",
                 L"_IFC_OTHER"),
          Record(L"200.,0.,0.,1.", L"600.", L"400.", at, L"G1,#40", L"0.,0.,300.,0.,0.,1.,1.,0.,0.",
                 L"-1", L"-1", L"-1", L"_IFC_OTHER"),
          Record(L"100.,0.,0.,1.", L"600.", L"400.", at, L"G1,#40", L"0.,0.,500.,0.,0.,1.,1.,0.,0.",
                 L"-1", L"-1", L"-1", L"_IFC_OTHER")},
         {},
         1,
         3,
         host::Color::ByLayer(),
         L"_IFC_OTHER",
         {600, 400, 600},
         L"600.",
         L"400.",
         L"300"},
        {"a circle, black",
         {Record(L"50,0,0,1", L"0", L"100", at, L"G1,#40", origin, L"0", L"0", L"0", L"a")},
         {},
         1,
         1,
         host::Color::FromIndex(7),
         L"a",
         {200, 200, 50},
         L"0",
         L"100",
         L"50"},
        {"an arbitrary profile from the point store",
         {Record(L"10,0,0,1", L"0,1,4", L"0,1,4", at, L"G1,#40", origin, L"1", L"1", L"1", L"a")},
         {{9, 9, 0}, {0, 0, 0}, {100, 0, 0}, {0, 50, 0}},
         1,
         1,
         host::Color::FromIndex(7),
         L"a",
         {100, 50, 10},
         L"0,1,4",
         L"0,1,4",
         L"10"},
        {"records that make no solid are skipped; the next starts the group",
         {Record(L"300", L"600.", L"0.", at, L"G1,#40", origin, L"-1", L"-1", L"-1", L"a"),
          Record(L"300", L"0", L"0", at, L"G1,#40", origin, L"-1", L"-1", L"-1", L"a"),
          Record(L"300", L"0,2,9", L"0,2,9", at, L"G1,#40", origin, L"-1", L"-1", L"-1", L"a"),
          Record(L"300", L"600.", L"400.", L"1,2", L"G1,#40", origin, L"-1", L"-1", L"-1", L"a"),
          Record(L"300", L"600.", L"400.", at, L"G1,#40", origin, L"-1", L"-1", L"-1", L"a")},
         {},
         1,
         1,
         host::Color::ByLayer(),
         L"a",
         {600, 400, 300},
         L"600.",
         L"400.",
         L"300"},
        {"an object turned by its reference direction",
         {Record(L"300", L"600.", L"400.", L"1000,2000,3000,0,0,1,0,1,0", L"G1,#40", origin, L"-1",
                 L"-1", L"-1", L"a")},
         {},
         1,
         1,
         host::Color::ByLayer(),
         L"a",
         {400, 600, 300},
         L"600.",
         L"400.",
         L"300"},
        {"a solid lying along its extrusion direction",
         {Record(L"300,1,0,0", L"600.", L"400.", at, L"G1,#40", origin, L"-1", L"-1", L"-1", L"a")},
         {},
         1,
         1,
         host::Color::ByLayer(),
         L"a",
         {300, 600, 400},
         L"600.",
         L"400.",
         L"300",
         2800},
        {"two objects",
         {Record(L"300", L"600.", L"400.", at, L"G1,#40", origin, L"-1", L"-1", L"-1", L"a"),
          Record(L"300", L"600.", L"400.", at, L"G2,#41", origin, L"-1", L"-1", L"-1", L"a")},
         {},
         2,
         1,
         host::Color::ByLayer(),
         L"a",
         {600, 400, 300},
         L"600.",
         L"400.",
         L"300"},
    };
    for (const SolidCase& c : cases) {
        SCOPED_TRACE(c.name);
        // A database for each case keeps the layers and blocks of one case from satisfying the
        // checks of the next.
        host::Database db = host::Database::CreateDefault();
        host::SetWorkingDatabase(&db);
        kxifc::ImportLists().boxList = c.records;
        kxifc::ImportLists().profilePoints = c.profilePoints;
        // The result counts blocks, not records: three records with the key G1,#40 give 1, while
        // G1,#40 and G2,#41 give 2.
        EXPECT_EQ(kxifc::MakeBoxSolids(db), static_cast<int>(c.references));
        // The run must use up both lists, or the next one would make the same boxes again.
        EXPECT_TRUE(kxifc::ImportLists().boxList.empty());
        EXPECT_TRUE(kxifc::ImportLists().profilePoints.empty());
        const std::vector<BlockSeen> seen = ReferencesIn(db);
        ASSERT_EQ(seen.size(), c.references);
        const BlockSeen& first = seen.front();
        // Searching backwards from position 0 can match at the start only, so this tests the
        // prefix; the rest of the name is left open.
        EXPECT_EQ(first.name.rfind(L"IFC_", 0), 0u) << first.name;
        EXPECT_EQ(first.solids, c.solidsInFirst);
        EXPECT_EQ(first.color, c.color);
        EXPECT_EQ(first.layer, c.layer);
        {
            auto layers = host::OpenForRead<host::LayerTable>(db.LayerTableId());
            EXPECT_TRUE(layers->Has(c.layer));
        }
        const host::Point3d min = first.extents.Min(), max = first.extents.Max();
        EXPECT_NEAR(max.x - min.x, c.size.x, 1e-6);
        EXPECT_NEAR(max.y - min.y, c.size.y, 1e-6);
        EXPECT_NEAR(max.z - min.z, c.size.z, 1e-6);
        EXPECT_NEAR(min.z, c.minZ, 1e-6) << "the box stands at its placement";
        EXPECT_EQ(AttributeValue(first.attributes, L"SSL0"), c.ssl0);
        EXPECT_EQ(AttributeValue(first.attributes, L"SSW0"), c.ssw0);
        EXPECT_EQ(AttributeValue(first.attributes, L"SSH0"), c.ssh0);
        // This is the z of the placement and not the lowest point: it stays 3000 for the lying
        // solid that reaches down to 2800.
        EXPECT_EQ(AttributeValue(first.attributes, L"S401"), L"3000");
        EXPECT_EQ(AttributeValue(first.attributes, L"$IFC"), L"G1,#40");
        // The first item begins with the number of items that follow it, so a record of 20 texts
        // must start with 19.
        EXPECT_EQ(first.attributes.front().substr(0, first.attributes.front().find(L'|')),
                  std::to_wstring(first.attributes.size() - 1));
        // The working database points to the local db, which ends with this round, so the pointer
        // has to be cleared first.
        host::SetWorkingDatabase(nullptr);
    }
}

// The sample's attribute table removed or emptied: the boxes are still made, on the fallback
// record that holds only their group key, and the table is named once on the command line.
TEST_F(BoxSolids, MissingAttributeTableIsSaidAndTheBoxesKeepTheirGroupKey)
{
    const fs::path table = root / "System" / "IFC" / "EquipmentBox.csv";
    // The bytes are read before the loop because each round removes the file; the first round
    // writes them back unchanged.
    const std::string sample = FileBytes(table);
    const std::wstring at = L"1000.000000,2000.000000,3000.000000,0.,0.,1.,1.,0.,0.";
    const std::wstring origin = L"0.,0.,0.,0.,0.,1.,1.,0.,0.";
    // The flag said also picks the expected attributes: where the table gives no record, SSL0 and
    // SSH0 are empty, and just the group key is left.
    const struct {
        const char* what;
        std::optional<std::string> bytes;  // nullopt: no file
        bool said;
    } cases[] = {{"the sample", sample, false}, {"no file", std::nullopt, true},
                 {"emptied", std::string(), true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Both boxes of a round need the table but one message is expected, so the warning is
        // remembered; the reset lets the next round give it again.
        kxcomn::ResetDataWarnings();
        host::Transcript::Get().Clear();
        fs::remove(table);
        if (c.bytes) {
            std::ofstream out(table, std::ios::binary);
            out << *c.bytes;
        }
        host::Database db = host::Database::CreateDefault();
        host::SetWorkingDatabase(&db);
        kxifc::ImportLists().boxList = {Record(L"300.,0.,0.,1.", L"600.", L"400.", at, L"G1,#40",
                                               origin, L"-1", L"-1", L"-1", L"a"),
                                        Record(L"300.,0.,0.,1.", L"600.", L"400.", at, L"G2,#41",
                                               origin, L"-1", L"-1", L"-1", L"a")};
        EXPECT_EQ(kxifc::MakeBoxSolids(db), 2);
        const std::vector<BlockSeen> seen = ReferencesIn(db);
        ASSERT_EQ(seen.size(), 2u);
        for (const BlockSeen& box : seen) {
            EXPECT_EQ(AttributeValue(box.attributes, L"SSL0"), c.said ? L"" : L"600.");
            EXPECT_EQ(AttributeValue(box.attributes, L"SSH0"), c.said ? L"" : L"300");
            // The boxes have different keys, G1,#40 and G2,#41, so only the letter they share is
            // compared.
            EXPECT_EQ(AttributeValue(box.attributes, L"$IFC").substr(0, 1), L"G");
        }
        // A line counts only when it holds both the file name with its complaint and the head of
        // the attribute record.
        int said = 0;
        for (const std::wstring& line : host::Transcript::Get().Lines())
            if (line.find(L"EquipmentBox.csv: no attribute record") != std::wstring::npos &&
                line.find(L"0|EquipmentBox|1.00|") != std::wstring::npos)
                ++said;
        EXPECT_EQ(said, c.said ? 1 : 0) << "once for the two boxes";
        host::SetWorkingDatabase(nullptr);
    }
}

// Index 2 is yellow in the host's colour table. The colour belongs to the layer; the box has -1 in
// its colour fields and so takes it over from there.
TEST_F(BoxSolids, TheOtherLayerIsMadeYellow)
{
    host::Database db = host::Database::CreateDefault();
    host::SetWorkingDatabase(&db);
    // Both placements have three numbers and no directions, and a box must still come out; the two
    // numbers of an earlier case were too few.
    kxifc::ImportLists().boxList = {Record(L"300", L"600.", L"400.", L"0,0,0", L"G1,#40", L"0,0,0",
                                           L"-1", L"-1", L"-1", L"_IFC_OTHER")};
    ASSERT_EQ(kxifc::MakeBoxSolids(db), 1);
    auto layers = host::OpenForRead<host::LayerTable>(db.LayerTableId());
    auto id = layers->GetId(L"_IFC_OTHER");
    ASSERT_TRUE(id);
    auto layer = host::OpenForRead<host::LayerRecord>(*id);
    EXPECT_EQ(layer->GetColor(), host::Color::FromIndex(2));
    host::SetWorkingDatabase(nullptr);
}

}  // namespace
