// Two model-space viewports, each with its own view, place and layers frozen in it alone,
// through a DXF file.
#include <gtest/gtest.h>

#include "host/base/text.h"
#include "host/db/database.h"
#include "host/db/layer_record.h"
#include "host/db/symbol_table.h"
#include "host/db/view_records.h"
#include "host/dxf/dxf_file.h"
#include "host/dxf/tests/dxf_test_support.h"

namespace host::dxf {
namespace {

// Builds a drawing with two model-space viewports in memory, saves it, reads it back and compares
// what each record kept; a second test freezes and thaws a layer on one record alone. The
// viewports share the name *Active, so a lookup by name cannot list them both: this helper walks
// the whole table and returns their ids in table order. The round trip relies on that order,
// taking index 0 as the left half and index 1 as the right.
ObjectIdList ActiveRecords(const Database& db)
{
    ObjectIdList out;
    auto table = db.OpenForRead<ViewportTable>(db.ViewportTableId());
    for (ObjectId id : table->Records())
        if (db.OpenForRead<ViewportRecord>(id)->Name() == L"*Active")
            out.push_back(id);
    return out;
}

TEST(ModelViewportsFile, TwoActiveViewportsKeepTheirPlacesViewsAndFrozenLayers)
{
    Database db = Database::CreateDefault();
    ObjectId pipes, ducts;
    {
        auto layers = db.OpenForWrite<LayerTable>(db.LayerTableId());
        pipes = *layers->Add(std::make_unique<LayerRecord>(L"PIPES"));
        ducts = *layers->Add(std::make_unique<LayerRecord>(L"_KX_3DDUCTS"));
    }
    const ObjectIdList before = ActiveRecords(db);
    ASSERT_EQ(before.size(), 1u) << "a new drawing has one model-space viewport";
    {
        auto table = db.OpenForWrite<ViewportTable>(db.ViewportTableId());
        auto second = std::make_unique<ViewportRecord>(L"*Active");
        ASSERT_EQ(second->SetCorners({0.5, 0.0}, {1.0, 1.0}), Status::Ok);
        ViewRecordParams iso;
        iso.direction = Vector3d(-1, -1, 1);
        iso.height = 5200;
        ASSERT_EQ(second->SetView(iso), Status::Ok);
        // Frozen while the record is still outside the table, so the list has to survive the move
        // into it.
        ASSERT_EQ(second->SetLayerFrozen(ducts, true), Status::Ok);
        auto added = table->Add(std::move(second));
        ASSERT_TRUE(added) << "several records may be named *Active";
        EXPECT_EQ(*table->GetId(L"*ACTIVE"), before[0]) << "the name finds the first of them";
    }
    {
        auto first = db.OpenForWrite<ViewportRecord>(before[0]);
        ASSERT_EQ(first->SetCorners({0.0, 0.0}, {0.5, 1.0}), Status::Ok);
        ASSERT_EQ(first->SetLayerFrozen(pipes, true), Status::Ok);
        // The repeated call and the null id both answer Ok and change nothing, so three calls
        // leave a list of one id.
        ASSERT_EQ(first->SetLayerFrozen(pipes, true), Status::Ok);
        ASSERT_EQ(first->SetLayerFrozen(ObjectId{}, true), Status::Ok);
        EXPECT_EQ(first->FrozenLayers(), ObjectIdList{pipes}) << "once each, no null ids";
    }

    const auto path = testing::OutputDir() / "model_viewports.dxf";
    ASSERT_EQ(Write(db, path).status(), Status::Ok);
    auto read = Read(path);
    ASSERT_TRUE(read) << ToUtf8(read.error().message);
    EXPECT_TRUE(read->warnings.empty());
    Database& copy = read->db;
    const ObjectIdList after = ActiveRecords(copy);
    ASSERT_EQ(after.size(), 2u);
    auto layers = copy.OpenForRead<LayerTable>(copy.LayerTableId());
    // Looked up again by name, because the lists read back hold ids of the copy and not those of
    // the drawing that was saved.
    const ObjectId pipesBack = *layers->GetId(L"PIPES");
    const ObjectId ductsBack = *layers->GetId(L"_KX_3DDUCTS");
    auto left = copy.OpenForRead<ViewportRecord>(after[0]);
    auto right = copy.OpenForRead<ViewportRecord>(after[1]);
    EXPECT_EQ(left->FrozenLayers(), ObjectIdList{pipesBack});
    EXPECT_EQ(right->FrozenLayers(), ObjectIdList{ductsBack});
    EXPECT_FALSE(left->IsLayerFrozen(ductsBack));
    EXPECT_DOUBLE_EQ(left->UpperRight().x, 0.5);
    EXPECT_DOUBLE_EQ(right->LowerLeft().x, 0.5);
    EXPECT_DOUBLE_EQ(right->View().height, 5200.0);
    // Only the direction is compared, not the vector's length, so a reader or writer may scale it.
    EXPECT_TRUE(right->View().direction.IsParallelTo(Vector3d(-1, -1, 1)));
}

TEST(ModelViewportsFile, ThawingALayerTakesItOffTheList)
{
    // This record never enters a table; freezing and thawing need no more than the layer's id.
    ViewportRecord record(L"*Active");
    Database db = Database::CreateDefault();
    ObjectId layer;
    {
        auto layers = db.OpenForWrite<LayerTable>(db.LayerTableId());
        layer = *layers->Add(std::make_unique<LayerRecord>(L"A"));
    }
    ASSERT_EQ(record.SetLayerFrozen(layer, true), Status::Ok);
    EXPECT_TRUE(record.IsLayerFrozen(layer));
    ASSERT_EQ(record.SetLayerFrozen(layer, false), Status::Ok);
    EXPECT_TRUE(record.FrozenLayers().empty());
}

}  // namespace
}  // namespace host::dxf
