// Layer, colour and linetype of entities, layers on and off, and layers found or added in any
// drawing.
#include "hostutil/entities.h"
#include "hostutil/tests/entities_fixture.h"

#include "host/base/paths.h"
#include "host/db/entities/attribute.h"
#include "host/db/entities/block_reference.h"
#include "host/db/entities/line.h"
#include "host/db/layer_record.h"
#include "host/db/symbol_table.h"

#include <filesystem>

namespace hostutil::testing {
namespace {

using host::Point3d;

class PropertiesTest : public WorkingDrawingTest {
protected:
    host::ObjectId AddLine()
    {
        return Append(std::make_unique<host::Line>(Point3d(0, 0, 0), Point3d(1, 0, 0)));
    }

    std::size_t LayerCount(host::Database& db)
    {
        return db.OpenForRead<host::LayerTable>(db.LayerTableId())->Records().size();
    }

    host::ObjectId AddLayer(host::Database& db, const wchar_t* name, int aci, bool off = false)
    {
        auto record = std::make_unique<host::LayerRecord>(name);
        EXPECT_EQ(record->SetColor(host::Color::FromIndex(aci)), host::Status::Ok);
        EXPECT_EQ(record->SetOff(off), host::Status::Ok);
        auto table = db.OpenForWrite<host::LayerTable>(db.LayerTableId());
        auto id = table->Add(std::move(record));
        EXPECT_TRUE(id);
        return id ? *id : host::ObjectId();
    }
};

TEST_F(PropertiesTest, SetLayerCreatesAMissingLayerOnceAndUpgradesAReadOpen)
{
    const host::ObjectId id = AddLine();
    const std::size_t before = LayerCount(Db());
    {
        auto line = Db().OpenForRead<host::Entity>(id);
        EXPECT_EQ(ApiComn_SetLayer(line.get(), L"PIPE"), 0);
        EXPECT_EQ(line->Layer(), L"PIPE");
    }
    EXPECT_EQ(LayerCount(Db()), before + 1);
    {
        // The read open above ended as it began: the entity opens for write again.
        auto line = Db().OpenForWrite<host::Entity>(id);
        ASSERT_TRUE(line);
        EXPECT_EQ(ApiComn_SetLayer(line.get(), L"pipe"), 0);  // the same layer, any case
    }
    EXPECT_EQ(LayerCount(Db()), before + 1);
}

TEST_F(PropertiesTest, SettersPassThePropertyOnToAttributesOfABlockReference)
{
    {
        auto blocks = Db().OpenForWrite<host::BlockTable>(Db().BlockTableId());
        ASSERT_TRUE(blocks->Add(std::make_unique<host::BlockRecord>(L"TAG")));
    }
    auto blockId = Db().OpenForRead<host::BlockTable>(Db().BlockTableId())->GetId(L"TAG");
    const host::ObjectId refId =
        Append(std::make_unique<host::BlockReference>(Point3d(), *blockId));
    host::ObjectId attributeId;
    {
        auto reference = Db().OpenForWrite<host::BlockReference>(refId);
        auto attribute = std::make_unique<host::Attribute>();
        ASSERT_EQ(attribute->SetTag(L"NO"), host::Status::Ok);
        auto added = reference->AppendAttribute(std::move(attribute));
        ASSERT_TRUE(added);
        attributeId = *added;
        EXPECT_EQ(ApiComn_SetLayer(reference.get(), L"TAGS"), 0);
        EXPECT_EQ(ApiComn_SetColor(reference.get(), 3), 0);
    }
    auto attribute = Db().OpenForRead<host::Entity>(attributeId);
    EXPECT_EQ(attribute->Layer(), L"TAGS");
    EXPECT_EQ(attribute->ColorIndex(), 3);
}

TEST_F(PropertiesTest, SetColorKeepsTheEntityWhenTheIndexIsOutOfRangeOrTheLayerLocked)
{
    const host::ObjectId id = AddLine();
    {
        auto line = Db().OpenForRead<host::Entity>(id);
        EXPECT_EQ(ApiComn_SetColor(line.get(), 1), 0);
        EXPECT_EQ(line->ColorIndex(), 1);
        EXPECT_EQ(ApiComn_SetColor(line.get(), 300), 0);
        EXPECT_EQ(line->ColorIndex(), 1);
    }
    {
        auto layer = Db().OpenForWrite<host::LayerRecord>(Db().CurrentLayer());
        ASSERT_EQ(layer->SetLocked(true), host::Status::Ok);
    }
    auto line = Db().OpenForRead<host::Entity>(id);
    EXPECT_EQ(ApiComn_SetColor(line.get(), 5), 0);
    EXPECT_EQ(line->ColorIndex(), 1);
    EXPECT_EQ(ApiComn_SetColor(nullptr, 5), 0);
}

TEST_F(PropertiesTest, SetLineTypeLoadsFromTheSupportFolderNamedByAcadPrefix)
{
    // The linetype file sits in <dir>/lib/Support/acad.lin; the prefixes name it in ways the
    // rule allows.
    const auto dir = OutputDir("SetLineTypeLoadsFromTheSupportFolder");
    std::filesystem::create_directories(dir / "lib" / "Support");
    std::filesystem::copy_file(std::filesystem::path(KX_TEST_DATA_DIR) / "support.lin",
                               dir / "lib" / "Support" / "acad.lin",
                               std::filesystem::copy_options::overwrite_existing);
    const std::wstring root = host::PathToText(dir);
    struct Case {
        std::wstring prefix;
        const wchar_t* linetype;
        bool loads;
    };
    const Case cases[] = {
        {root + L"\\lib\\fonts;" + root + L"\\elsewhere", L"DASHED", true},  // cut after "\"
        {root + L"\\lib\\", L"hidden", true},                           // ends with "\": kept whole
        {root + L"\\lib\\x", L"NO_SUCH", false},                        // not in the file
        {root + L"\\other\\x;" + root + L"\\lib\\", L"DASHED", false},  // only the first counts
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(host::ToUtf8(c.prefix + L" " + c.linetype));
        TearDown();
        SetUp();
        ASSERT_EQ(host::SetVarString(L"ACADPREFIX", c.prefix), host::Status::Normal);
        const host::ObjectId id = AddLine();
        auto line = Db().OpenForRead<host::Entity>(id);
        EXPECT_EQ(ApiComn_SetLineType(line.get(), c.linetype), 0);
        EXPECT_EQ(Db().OpenForRead<host::LinetypeTable>(Db().LinetypeTableId())->Has(c.linetype),
                  c.loads);
        EXPECT_EQ(host::EqualCaseless(line->Linetype(), c.linetype), c.loads);
    }
}

TEST_F(PropertiesTest, SetLineTypeUsesALinetypeTheDrawingHasWithoutAnyFile)
{
    ASSERT_EQ(host::SetVarString(L"ACADPREFIX", L"/nowhere\\at\\all"), host::Status::Normal);
    auto line = Db().OpenForRead<host::Entity>(AddLine());
    EXPECT_EQ(ApiComn_SetLineType(line.get(), L"continuous"), 0);
    EXPECT_TRUE(host::EqualCaseless(line->Linetype(), L"Continuous"));
}

TEST_F(PropertiesTest, SetLayerOnOffAnswersThePreviousState)
{
    const host::ObjectId layer = AddLayer(Db(), L"Duct", 4);
    EXPECT_EQ(ApiComn_SetLayerOnOff(L"DUCT", true), 0);  // was on
    EXPECT_TRUE(Db().OpenForRead<host::LayerRecord>(layer)->IsOff());
    EXPECT_EQ(ApiComn_SetLayerOnOff(L"Duct", true), 1);  // was off already
    EXPECT_EQ(ApiComn_SetLayerOnOff(L"Duct", false), 1);
    EXPECT_FALSE(Db().OpenForRead<host::LayerRecord>(layer)->IsOff());

    const std::size_t before = LayerCount(Db());
    EXPECT_EQ(ApiComn_SetLayerOnOff(L"NoSuchLayer", true), 0);
    EXPECT_EQ(LayerCount(Db()), before);

    host::SetWorkingDatabase(nullptr);
    EXPECT_EQ(ApiComn_SetLayerOnOff(L"Duct", true), -1);
}

TEST_F(PropertiesTest, GetLayerIdCopiesTheWorkingDrawingsLayerIntoASideDrawing)
{
    AddLayer(Db(), L"water", 5, /*off=*/true);
    host::Database side = host::Database::CreateDefault();

    host::ObjectId id;
    ASSERT_EQ(ApiComn_GetLayerID(&side, L"WATER", &id), 0);
    ASSERT_TRUE(side.OwnsId(id));
    {
        auto layer = side.OpenForRead<host::LayerRecord>(id);
        ASSERT_TRUE(layer);
        EXPECT_EQ(layer->Name(), L"water");  // the working drawing's record, copied
        EXPECT_EQ(layer->GetColor().Index(), 5);
        EXPECT_TRUE(layer->IsOff());
    }
    // Found again, not added again.
    const std::size_t count = LayerCount(side);
    host::ObjectId again;
    ASSERT_EQ(ApiComn_GetLayerID(&side, L"Water", &again), 0);
    EXPECT_EQ(again, id);
    EXPECT_EQ(LayerCount(side), count);

    // A name the working drawing lacks gets a layer with default properties.
    ASSERT_EQ(ApiComn_GetLayerID(&side, L"Gas", &id), 0);
    EXPECT_EQ(side.OpenForRead<host::LayerRecord>(id)->GetColor().Index(), 7);
}

TEST_F(PropertiesTest, GetLayerIdFailsWithTheDocumentedCodes)
{
    host::ObjectId id;
    EXPECT_EQ(ApiComn_GetLayerID(nullptr, L"A", &id), 1);
    EXPECT_EQ(ApiComn_GetLayerID(&Db(), nullptr, &id), 1);
    EXPECT_EQ(ApiComn_GetLayerID(&Db(), L"A", nullptr), 1);
    EXPECT_EQ(ApiComn_GetLayerID(&Db(), L"bad|name", &id), 2);  // the table refuses the name
    EXPECT_TRUE(id.IsNull());
}

}  // namespace
}  // namespace hostutil::testing
