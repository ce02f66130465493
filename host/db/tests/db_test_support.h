// Helpers the database tests share.
#pragma once

#include <memory>

#include <gtest/gtest.h>

#include "host/db/block_record.h"
#include "host/db/database.h"
#include "host/db/entity.h"
#include "host/db/layer_record.h"

namespace host::test {

// Appends to model space and returns the new id; fails the test when that fails.
inline ObjectId AppendToModelSpace(Database& db, std::unique_ptr<Entity> entity)
{
    auto space = db.OpenForWrite<BlockRecord>(db.ModelSpaceId());
    EXPECT_TRUE(space) << "model space: " << static_cast<int>(space.status());
    if (!space)
        return {};
    auto id = space->AppendEntity(std::move(entity));
    EXPECT_TRUE(id) << "append: " << static_cast<int>(id.status());
    return id ? *id : ObjectId{};
}

// Adds a layer and returns its id.
inline ObjectId AddLayer(Database& db, std::wstring_view name, bool locked = false)
{
    auto table = db.OpenForWrite<LayerTable>(db.LayerTableId());
    auto record = std::make_unique<LayerRecord>(name);
    EXPECT_EQ(record->SetLocked(locked), Status::Ok);
    auto id = table->Add(std::move(record));
    EXPECT_TRUE(id);
    return id ? *id : ObjectId{};
}

}  // namespace host::test
