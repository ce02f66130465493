// Finding a layer by name, adding it with default properties when the drawing lacks it.
#include "host/db/layer_record.h"

#include <gtest/gtest.h>

#include "host/db/database.h"

namespace host {
namespace {

TEST(FindOrAddLayer, AddsOnceThenFindsCaselessly)
{
    Database db = Database::CreateDefault();
    bool created = false;
    auto added = FindOrAddLayer(db, L"PIPES", &created);
    ASSERT_TRUE(added);
    EXPECT_TRUE(created);
    {
        auto layer = OpenForRead<LayerRecord>(*added);
        ASSERT_TRUE(layer);
        EXPECT_EQ(layer->Name(), L"PIPES");
        EXPECT_FALSE(layer->IsFrozen());
        EXPECT_FALSE(layer->IsOff());
    }
    auto found = FindOrAddLayer(db, L"pipes", &created);
    ASSERT_TRUE(found);
    EXPECT_FALSE(created);
    EXPECT_EQ(*found, *added);
    // The flag may be left out.
    EXPECT_EQ(FindOrAddLayer(db, L"0").ValueOr(ObjectId{}), db.CurrentLayer());
}

}  // namespace
}  // namespace host
