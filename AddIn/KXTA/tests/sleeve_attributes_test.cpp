// A sleeve's attributes written from the template and read back, and the drawing helpers of the
// sleeve commands: the link item, the lightweight-polyline collector and the erasing that stops
// at an entity on a locked layer.
#include "AddIn/KXTA/records/sleeve_attributes.h"
#include "AddIn/KXTA/util/sleeve_drawing.h"

#include "hostutil/xdata_core.h"

#include "host/db/block_record.h"
#include "host/db/database.h"
#include "host/db/entities/line.h"
#include "host/db/entities/polyline.h"
#include "host/db/entities/polyline2d.h"
#include "host/db/entities/polyline3d.h"
#include "host/db/layer_record.h"
#include "host/db/open.h"
#include "host/db/symbol_table.h"
#include "host/editor/document.h"
#include "host/editor/document_manager.h"

#include <gtest/gtest.h>

namespace {

// Gives each test a new document and closes it afterwards, so layers and entities from one test
// cannot reach another.
class KxtaSleeveAttributesTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        auto doc = host::DocumentManager::Get().New();
        ASSERT_TRUE(doc);
        m_doc = *doc;
    }
    void TearDown() override { (void)host::DocumentManager::Get().Close(*m_doc, true); }
    host::Database& Db() { return m_doc->GetDatabase(); }
    // Takes ownership of the entity and returns its id, or a null id if the append fails. The
    // layer must already exist, since a SetLayer result other than Ok is recorded as a failure.
    host::ObjectId Append(std::unique_ptr<host::Entity> entity, const wchar_t* layer = L"0")
    {
        host::DocumentLock lock(*m_doc);
        EXPECT_EQ(entity->SetLayer(layer), host::Status::Ok);
        auto space = host::OpenForWrite<host::BlockRecord>(Db().ModelSpaceId());
        auto id = space->AppendEntity(std::move(entity));
        EXPECT_TRUE(id);
        return id ? *id : host::ObjectId{};
    }
    host::ObjectId ALine(double y = 0, const wchar_t* layer = L"0")
    {
        return Append(std::make_unique<host::Line>(host::Point3d{0, y, 0},
                                                   host::Point3d{100, y, 0}), layer);
    }
    // The lock state is set before the record moves into the table. A locked layer still accepts
    // new entities, which the erasing test depends on.
    void AddLayer(const wchar_t* name, bool locked)
    {
        host::DocumentLock lock(*m_doc);
        auto table = host::OpenForWrite<host::LayerTable>(Db().LayerTableId());
        auto record = std::make_unique<host::LayerRecord>(name);
        (void)record->SetLocked(locked);
        ASSERT_TRUE(table->Add(std::move(record)));
    }
    // Fails the test if the entity has no KX_ATTR data, so it suits only entities that were
    // written successfully.
    static host::StringList AttributesOf(host::ObjectId id)
    {
        host::StringList items;
        EXPECT_EQ(hostutil::ReadXDataStrings(id, L"KX_ATTR", items), hostutil::XDataRead::Found);
        return items;
    }
    // The template as the shipped スリーブ.csv gives it.
    static std::vector<kxta::SleeveTemplateRow> Template()
    {
        std::vector<kxta::SleeveTemplateRow> rows;
        // The id is compared through std::wstring so that the characters are compared and not the
        // pointers. Each row later becomes id, bar, value and the tail, for example
        // S015|0|6|1|99|1.
        for (const wchar_t* id : {L"S120", L"SLV1", L"SLV2", L"SLV3", L"SLV4", L"S401", L"S011",
                                  L"S004", L"S015"})
            rows.push_back({L"SLEEVE|x", id, id == std::wstring(L"S004") ? L"-" : L"0",
                            L"|6|1|99|1"});
        return rows;
    }
    host::Document* m_doc = nullptr;
};

// Writes the same record with four sleeve types, so the differences between the results come from
// the type alone.
TEST_F(KxtaSleeveAttributesTest, WrittenValuesByTypeAndFormat)
{
    kxta::SleeveRecord sleeve;
    sleeve.sizeX = 150;
    sleeve.sizeY = 100;
    sleeve.bottomLevel = 2500;
    sleeve.beamWidth = 300;
    sleeve.angle = 0.5;
    sleeve.usageSymbol = L"M";
    sleeve.s011 = L"系統A";
    struct Case {
        int type;
        const wchar_t* size;
    };
    // Types 2 and 4 write both sides as 150x100; types 1 and 3 write only sizeX and drop the 100.
    for (const Case& c : {Case{2, L"150x100"}, Case{4, L"150x100"}, Case{1, L"150"},
                          Case{3, L"150"}}) {
        SCOPED_TRACE(c.type);
        sleeve.sleeveType = c.type;
        const host::ObjectId id = ALine();
        // Built anew for each type, so anything the call might change in the rows does not carry
        // over.
        std::vector<kxta::SleeveTemplateRow> rows = Template();
        ASSERT_TRUE(kxta::WriteSleeveAttributes(id, rows, sleeve));
        const host::StringList items = AttributesOf(id);
        // One item per template row, in template order; the fixed indexes below depend on this.
        ASSERT_EQ(items.size(), 9u);
        EXPECT_EQ(items[0], std::wstring(L"S120|") + c.size + L"|6|1|99|1");
        EXPECT_EQ(items[1], L"SLV1|M|6|1|99|1");
        EXPECT_EQ(items[2], L"SLV2|" + std::to_wstring(c.type) + L"|6|1|99|1");
        // Lengths and angles are written with six decimals, unlike the sizes in S120, which are
        // written here as whole numbers.
        EXPECT_EQ(items[3], L"SLV3|300.000000|6|1|99|1");
        EXPECT_EQ(items[4], L"SLV4|0.500000|6|1|99|1");
        EXPECT_EQ(items[5], L"S401|2500.000000|6|1|99|1");
        EXPECT_EQ(items[6], L"S011|系統A|6|1|99|1");
        EXPECT_EQ(items[7], L"S004|-|6|1|99|1") << "an empty S004 keeps the template's";
        // No value was given for S015, so the template's 0 stays.
        EXPECT_EQ(items[8], L"S015|0|6|1|99|1");
    }
}

TEST_F(KxtaSleeveAttributesTest, ReadBackAndWhatMakesASleeve)
{
    const host::ObjectId sleeveId = ALine();
    // The reader goes by the id in the first field and takes the second, so items may have tails
    // of different lengths. The entry without a bar is passed over and does not stop the reading.
    ASSERT_EQ(hostutil::WriteXDataStrings(sleeveId, L"KX_ATTR",
                                          {L"S120|200x150|6|", L"SLV1|E|", L"SLV2|4|",
                                           L"SLV3|250|", L"SLV4|1.5|", L"S401|2400|",
                                           L"S011|系統B|", L"lonely"}),
              hostutil::XDataWrite::Written);
    kxta::SleeveRecord sleeve;
    ASSERT_TRUE(kxta::ReadSleeveAttributes(sleeveId, sleeve));
    EXPECT_DOUBLE_EQ(sleeve.sizeX, 200);
    EXPECT_DOUBLE_EQ(sleeve.sizeY, 150);
    EXPECT_EQ(sleeve.usageSymbol, L"E");
    EXPECT_EQ(sleeve.sleeveType, 4);
    EXPECT_DOUBLE_EQ(sleeve.beamWidth, 250);
    EXPECT_DOUBLE_EQ(sleeve.angle, 1.5);
    EXPECT_DOUBLE_EQ(sleeve.bottomLevel, 2400);
    EXPECT_EQ(sleeve.s011, L"系統B");

    const host::ObjectId plain = ALine(10);
    ASSERT_EQ(hostutil::WriteXDataStrings(plain, L"KX_ATTR", {L"S120|125|", L"S401|900|"}),
              hostutil::XDataWrite::Written);
    kxta::SleeveRecord read;
    read.sizeY = 7;
    // False means only that the entity does not count as a sleeve; the values that were found are
    // still stored. A caller therefore has to look at the result and not at the record.
    EXPECT_FALSE(kxta::ReadSleeveAttributes(plain, read)) << "none of SLV2, SLV3, SLV4";
    EXPECT_DOUBLE_EQ(read.sizeX, 125);
    EXPECT_DOUBLE_EQ(read.sizeY, 7) << "one size keeps the other";
    EXPECT_DOUBLE_EQ(read.bottomLevel, 900);
    EXPECT_FALSE(kxta::ReadSleeveAttributes(ALine(20), read)) << "no KX_ATTR";
}

// Covers the link item built from an entity's handle, and the text lists stored under an
// application name.
TEST_F(KxtaSleeveAttributesTest, LinkItemsAndAppTexts)
{
    const host::ObjectId line = ALine();
    host::StringList items;
    EXPECT_EQ(kxta::AddLinkItem(line, items), 1);
    // A null id is no failure: it still adds an item and returns 1, with the handle field left
    // empty. Items are appended, so the first one stays in place.
    EXPECT_EQ(kxta::AddLinkItem(host::ObjectId{}, items), 1);
    ASSERT_EQ(items.size(), 2u);
    EXPECT_EQ(items[0], L"$P01|" + line.GetHandle().ToText() + L"|1|0|99|0|");
    EXPECT_EQ(items[1], L"$P01||1|0|99|0|");
    ASSERT_TRUE(kxta::WriteAppTexts(line, {L"a", L"b c"}, L"KX_TAG"));
    host::StringList texts;
    ASSERT_TRUE(kxta::ReadAppTexts(line, texts, L"KX_TAG"));
    EXPECT_EQ(texts, (host::StringList{L"a", L"b c"}));
    host::StringList none;
    // An entity without texts under that name reads as success with an empty list. Only the null
    // id below is reported as a failure, so an empty list alone does not tell the two apart.
    EXPECT_TRUE(kxta::ReadAppTexts(line, none, L"KX_OTHER"));
    EXPECT_TRUE(none.empty());
    EXPECT_FALSE(kxta::ReadAppTexts(host::ObjectId{}, none, L"KX_TAG"));
}

TEST_F(KxtaSleeveAttributesTest, TheLightweightCollectorAndErasingUpToALockedLayer)
{
    AddLayer(L"SLV", false);
    // Three kinds of polyline go onto the same layer, but only this one has the class asked for;
    // the 2D and 3D polylines must not be collected.
    auto light = std::make_unique<host::Polyline>();
    (void)light->AddVertexAt(0, {0, 0});
    (void)light->AddVertexAt(1, {10, 0});
    const host::ObjectId lightId = Append(std::move(light), L"SLV");
    (void)Append(std::make_unique<host::Polyline2d>(
                     std::vector<host::Point3d>{{0, 0, 0}, {5, 5, 0}}, std::vector<double>{0, 0},
                     false),
                 L"SLV");
    (void)Append(std::make_unique<host::Polyline3d>(
                     std::vector<host::Point3d>{{0, 0, 0}, {5, 5, 5}}, false),
                 L"SLV");
    // The right class on the default layer 0, so the layer test alone has to keep it out.
    auto otherLayer = std::make_unique<host::Polyline>();
    (void)otherLayer->AddVertexAt(0, {0, 0});
    (void)otherLayer->AddVertexAt(1, {0, 10});
    (void)Append(std::move(otherLayer));
    host::ObjectIdList found;
    EXPECT_EQ(kxta::CollectByClassAndLayer(L"SLV", L"AcDbPolyline", found), 1);
    EXPECT_EQ(found, host::ObjectIdList{lightId});

    AddLayer(L"LOCKED", true);
    // The order matters: two erasable lines come before the locked one and one after it, so the
    // result shows both what was erased before the stop and what was never reached.
    const host::ObjectIdList ids = {ALine(1), ALine(2), ALine(3, L"LOCKED"), ALine(4)};
    // There is no rollback: after a false result the first two lines stay erased. A caller can
    // repeat the call with the remaining ids, as the check further down does.
    EXPECT_FALSE(kxta::EraseObjects(ids));
    EXPECT_TRUE(ids[0].IsErased());
    EXPECT_TRUE(ids[1].IsErased());
    EXPECT_FALSE(ids[2].IsErased());
    EXPECT_FALSE(ids[3].IsErased()) << "it stops at the locked one";
    EXPECT_TRUE(kxta::EraseObjects({ids[0], ids[3]})) << "an erased one is passed over";
    EXPECT_TRUE(ids[3].IsErased());
}

// Checks the return codes of appending, where 0 means success, and then how a text's width scales.
TEST_F(KxtaSleeveAttributesTest, AppendingToModelSpaceAndTextWidths)
{
    host::ObjectId id;
    // A null entity is answered with its own code and is not dereferenced.
    EXPECT_EQ(kxta::AppendToModelSpace(nullptr, id), kxta::kNoEntity);
    EXPECT_EQ(kxta::AppendToModelSpace(std::make_unique<host::Line>(host::Point3d{0, 0, 0},
                                                                    host::Point3d{1, 1, 0}),
                                       id),
              0);
    EXPECT_FALSE(id.IsNull());
    // The absolute width depends on the text style, so it is only required to be positive. It then
    // serves as the base for the ratios: doubling either the width factor or the height must
    // double the width.
    const double narrow = kxta::TextWidth({}, 2.5, 1.0, L"150");
    EXPECT_GT(narrow, 0.0);
    EXPECT_NEAR(kxta::TextWidth({}, 2.5, 2.0, L"150"), 2 * narrow, 1e-9) << "the width factor";
    EXPECT_NEAR(kxta::TextWidth({}, 5.0, 1.0, L"150"), 2 * narrow, 1e-9) << "the height";
}

}  // namespace
