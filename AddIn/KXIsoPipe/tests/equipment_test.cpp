// Equipment in the isometric model: a box body from the mounting height up by the part height
// with the symbol lifted, no body and no lift without attributes, and a 3D model made earlier
// standing in for the symbol.
#include "AddIn/KXIsoPipe/convert/equipment.h"

#include "AddIn/KXIsoPipe/convert/conversion_ids.h"
#include "AddIn/KXIsoPipe/shared/handle_text.h"
#include "AddIn/shared/tests/frame_fixture.h"
#include "kxcomn/data/tests/route_drawing_builder.h"

#include "host/db/block_record.h"
#include "host/db/database.h"
#include "host/db/entities/block_reference.h"
#include "host/db/entities/line.h"
#include "host/db/entities/opaque_entity.h"
#include "host/db/layer_record.h"
#include "host/db/open.h"
#include "host/db/symbol_table.h"

namespace {

using host::ObjectId;

class IsoEquipment : public kxaddin_test::FrameFixture {
protected:
    void SetUp() override
    {
        FrameFixture::SetUp();
        kxaddin::State().settingsFile = host::PathToText(MainFile());
        kxisopipe::Conversion().Clear();
        m_builder.emplace();  // after the fixture's document, so its drawing is the working one
    }
    void TearDown() override
    {
        kxisopipe::Conversion().Clear();
        m_builder.reset();
        FrameFixture::TearDown();
    }
    ObjectId Pump(std::vector<std::pair<std::wstring, std::wstring>> attributes)
    {
        kxcomn_test::PartSpec spec;
        spec.name = L"KK-PUMP";
        spec.codeLayerLines = {{L"1", {400, 300, 0}}};
        spec.at = {1000, 1000, 0};
        spec.attributes = std::move(attributes);
        return m_builder->Place(spec);
    }
    std::vector<host::Extents3d> Solids()
    {
        std::vector<host::Extents3d> found;
        host::ObjectIdList members;
        if (auto space = host::OpenForRead<host::BlockRecord>(m_builder->Db().ModelSpaceId()))
            members = space->EntityIds();
        for (ObjectId id : members)
            if (auto solid = host::OpenForRead<host::Solid3d>(id))
                if (auto box = solid->GeomExtents())
                    found.push_back(*box);
        return found;
    }
    static double Z(ObjectId id)
    {
        auto reference = host::OpenForRead<host::BlockReference>(id);
        return reference ? reference->Position().z : -1;
    }
    std::optional<kxcomn_test::RouteDrawingBuilder> m_builder;
};

TEST_F(IsoEquipment, ABoxStandsOnTheMountingHeightAndTheSymbolIsLifted)
{
    const ObjectId pump = Pump({{L"S401", L"1000"}, {L"SSH0", L"500"}});
    kxisopipe::Conversion().equipIds = {pump};
    host::ObjectIdList replaced;
    kxisopipe::MakeEquipment3D(replaced);
    EXPECT_TRUE(replaced.empty());
    EXPECT_NEAR(Z(pump), 1000, 1e-9);
    EXPECT_EQ(kxisopipe::Conversion().isoObjIds, host::ObjectIdList{pump});
    const auto solids = Solids();
    ASSERT_EQ(solids.size(), 1u);
    EXPECT_NEAR(solids[0].Min().z, 1000, 1e-6);
    EXPECT_NEAR(solids[0].Max().z, 1500, 1e-6);
    EXPECT_NEAR(solids[0].Min().x, 1000, 1e-6);
    EXPECT_NEAR(solids[0].Max().x, 1400, 1e-6);
    EXPECT_NEAR(solids[0].Max().y, 1300, 1e-6);
}

TEST_F(IsoEquipment, WithoutHeightsThereIsNoBodyAndTheSymbolStaysAtZero)
{
    const ObjectId pump = Pump({});
    kxisopipe::Conversion().equipIds = {pump};
    host::ObjectIdList replaced;
    kxisopipe::MakeEquipment3D(replaced);
    EXPECT_NEAR(Z(pump), 0, 1e-9);
    EXPECT_TRUE(Solids().empty()) << "a height of 0 extrudes nothing";
    EXPECT_EQ(kxisopipe::Conversion().isoObjIds, host::ObjectIdList{pump});
}

TEST_F(IsoEquipment, AModelMadeEarlierStandsInForTheSymbol)
{
    const ObjectId pump = Pump({{L"S401", L"1000"}, {L"SSH0", L"500"}});
    host::Database& db = m_builder->Db();
    ObjectId layer;
    {
        auto layers = db.OpenForWrite<host::LayerTable>(db.LayerTableId());
        auto record = std::make_unique<host::LayerRecord>(L"KX3D");
        (void)record->SetOff(true);
        layer = layers->Add(std::move(record)).ValueOr(ObjectId{});
    }
    ObjectId model;
    {
        auto blocks = db.OpenForWrite<host::BlockTable>(db.BlockTableId());
        model = blocks
                    ->Add(std::make_unique<host::BlockRecord>(L"_KX_3D" +
                                                              kxisopipe::IdHandleText(pump)))
                    .ValueOr(ObjectId{});
    }
    {
        auto block = host::OpenForWrite<host::BlockRecord>(model);
        ASSERT_TRUE(block);
        (void)block->AppendEntity(
            std::make_unique<host::Line>(host::Point3d{0, 0, 0}, host::Point3d{1, 1, 1}));
        auto space = host::OpenForWrite<host::BlockRecord>(db.ModelSpaceId());
        auto reference =
            std::make_unique<host::BlockReference>(host::Point3d{1000, 1000, 0}, model);
        (void)reference->SetLayer(L"KX3D");
        ASSERT_TRUE(space->AppendEntity(std::move(reference)));
    }
    kxisopipe::Conversion().equipIds = {pump};
    host::ObjectIdList replaced;
    kxisopipe::MakeEquipment3D(replaced);
    EXPECT_EQ(replaced, host::ObjectIdList{pump});
    EXPECT_NEAR(Z(pump), 0, 1e-9) << "not lifted";
    EXPECT_TRUE(kxisopipe::Conversion().isoObjIds.empty());
    EXPECT_TRUE(Solids().empty());
    auto block = host::OpenForRead<host::BlockRecord>(model);
    EXPECT_TRUE(block->IsAnonymous());
    EXPECT_FALSE(host::OpenForRead<host::LayerRecord>(layer)->IsOff());
}

}  // namespace
