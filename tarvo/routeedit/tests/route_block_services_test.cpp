// The system version, line weight and type reads and a route block's display properties.
#include "tarvo/routeedit/edit/route_block_services.h"

#include "tarvo/app/tests/route_drawing_fixture.h"

#include "host/db/block_record.h"
#include "host/db/entities/block_reference.h"
#include "host/db/entities/line.h"
#include "host/db/entities/point_entity.h"
#include "host/db/layer_record.h"
#include "host/db/open.h"
#include "host/db/symbol_table.h"

#include <gtest/gtest.h>

namespace {

class RouteBlockServicesTest : public tarvo::testing::RouteDrawingTest {
protected:
    // Takes over the entity and returns the id by which it is reached from then on. The owner is
    // open for write only within this call, so that a test can open the entities again right
    // afterwards.
    host::ObjectId Append(host::ObjectId owner, std::unique_ptr<host::Entity> entity)
    {
        auto record = host::OpenForWrite<host::BlockRecord>(owner);
        return record->AppendEntity(std::move(entity)).value();
    }
};

// A definition's lines are shared by all its references, while each reference has properties of
// its own. The test therefore places two references, changes the block through the first and looks
// at the lines and both references separately.
TEST_F(RouteBlockServicesTest, BlockPropertiesReachEveryReferenceOfTheDefinition)
{
    {
        // The layer is added before it is named in the call below, and the scope lets go of the
        // layer table before other records are opened.
        auto layers = host::OpenForWrite<host::LayerTable>(Db().LayerTableId());
        ASSERT_TRUE(layers->Add(std::make_unique<host::LayerRecord>(L"ROUTE")));
    }
    host::ObjectId block;
    {
        auto table = host::OpenForWrite<host::BlockTable>(Db().BlockTableId());
        block = table->Add(std::make_unique<host::BlockRecord>(L"PIECE")).value();
    }
    const host::ObjectId line1 =
        Append(block, std::make_unique<host::Line>(host::Point3d{0, 0, 0}, host::Point3d{10, 0, 0}));
    const host::ObjectId line2 =
        Append(block, std::make_unique<host::Line>(host::Point3d{0, 1, 0}, host::Point3d{10, 1, 0}));
    // A point in the same definition shows that entities other than lines are passed over.
    const host::ObjectId mark =
        Append(block, std::make_unique<host::PointEntity>(host::Point3d{0, 0, 0}));
    const host::ObjectId first = Append(
        Db().ModelSpaceId(), std::make_unique<host::BlockReference>(host::Point3d{0, 0, 0}, block));
    const host::ObjectId second = Append(
        Db().ModelSpaceId(), std::make_unique<host::BlockReference>(host::Point3d{50, 0, 0}, block));

    ASSERT_EQ(SetRouteBlockProperties(first, L"ROUTE", 3, host::LineWeight::W030, L"Continuous"),
              0);
    // The reference handed in gets the same four properties as the lines inside its definition.
    for (const host::ObjectId id : {line1, line2, first}) {
        auto entity = host::OpenForRead<host::Entity>(id);
        EXPECT_EQ(entity->Layer(), L"ROUTE");
        EXPECT_EQ(entity->ColorIndex(), 3);
        EXPECT_EQ(entity->GetLineWeight(), host::LineWeight::W030);
        EXPECT_EQ(entity->Linetype(), L"Continuous");
    }
    EXPECT_EQ(host::OpenForRead<host::Entity>(mark)->Layer(), L"0") << "lines only";
    EXPECT_EQ(host::OpenForRead<host::Entity>(second)->Layer(), L"0")
        << "the other reference shows the shared lines and keeps its own layer";

    // An entity that is no block reference is refused with -1. The layer named here differs from
    // the line's present one, so a write before the refusal would show in the next check.
    EXPECT_EQ(SetRouteBlockProperties(line1, L"0", 1, host::LineWeight::W000, L"Continuous"), -1);
    EXPECT_EQ(host::OpenForRead<host::Entity>(line1)->Layer(), L"ROUTE") << "nothing changed";

    host::LineWeight weight = host::LineWeight::Default;
    std::wstring linetype = L"kept";
    // A null id also answers 0 and leaves both outputs as they were, so the return value does not
    // tell a caller whether anything was read.
    EXPECT_EQ(GetLineWeightAndType(host::ObjectId(), weight, linetype), 0);
    EXPECT_EQ(linetype, L"kept");
    // The line was never addressed directly; what is read here was set through the reference.
    EXPECT_EQ(GetLineWeightAndType(line2, weight, linetype), 0);
    EXPECT_EQ(weight, host::LineWeight::W030);
    EXPECT_EQ(linetype, L"Continuous");
}

// An entity must pass two conditions to be moved: being a line and lying on the named layer. The
// line on KEEP fails the second and the point on DUCT fails the first, so each condition is tested
// by itself.
TEST_F(RouteBlockServicesTest, LinesOnTheNamedLayerGoBackToLayerZero)
{
    {
        auto layers = host::OpenForWrite<host::LayerTable>(Db().LayerTableId());
        ASSERT_TRUE(layers->Add(std::make_unique<host::LayerRecord>(L"DUCT")));
        ASSERT_TRUE(layers->Add(std::make_unique<host::LayerRecord>(L"KEEP")));
    }
    host::ObjectId block;
    {
        auto table = host::OpenForWrite<host::BlockTable>(Db().BlockTableId());
        block = table->Add(std::make_unique<host::BlockRecord>(L"PART")).value();
    }
    const auto line = [&](const wchar_t* layer) {
        auto entity =
            std::make_unique<host::Line>(host::Point3d{0, 0, 0}, host::Point3d{1, 0, 0});
        // EXPECT is used because this lambda returns an id, and a failing ASSERT returns without a
        // value, which would not compile here.
        EXPECT_EQ(entity->SetLayer(layer), host::Status::Ok);
        return Append(block, std::move(entity));
    };
    const host::ObjectId moved = line(L"DUCT");
    const host::ObjectId kept = line(L"KEEP");
    auto point = std::make_unique<host::PointEntity>(host::Point3d{0, 0, 0});
    ASSERT_EQ(point->SetLayer(L"DUCT"), host::Status::Ok);
    const host::ObjectId mark = Append(block, std::move(point));
    const host::ObjectId part = Append(
        Db().ModelSpaceId(), std::make_unique<host::BlockReference>(host::Point3d{0, 0, 0}, block));

    ReturnLinesToLayerZero(moved, L"duct");  // a line is no block reference: nothing
    EXPECT_EQ(host::OpenForRead<host::Entity>(moved)->Layer(), L"DUCT");
    // The layer is asked for as "duct" while the drawing has "DUCT", so names are matched without
    // regard to case.
    ReturnLinesToLayerZero(part, L"duct");
    EXPECT_EQ(host::OpenForRead<host::Entity>(moved)->Layer(), L"0");
    EXPECT_EQ(host::OpenForRead<host::Entity>(kept)->Layer(), L"KEEP");
    EXPECT_EQ(host::OpenForRead<host::Entity>(mark)->Layer(), L"DUCT") << "lines only";
}

// No drawing is needed, so this is a plain TEST. Its suite name differs from the fixture's because
// GoogleTest does not allow TEST and TEST_F in one suite.
TEST(RouteBlockServices, TheHostsFixedSystemVersion)
{
    EXPECT_EQ(GetOsMajorVersion(), 6);
}

}  // namespace
