// Helpers the tests of texts, block references, dimensions and leaders share.
#pragma once

#include "host/db/block_record.h"
#include "host/db/coded_value.h"
#include "host/db/database.h"
#include "host/db/dxf_record.h"
#include "host/db/entity.h"
#include "host/db/symbol_table.h"
#include "host/db/tests/curve_kinds_test_support.h"  // RoundTrip

#include <gtest/gtest.h>

#include <cmath>
#include <memory>

namespace host::test {

// Every group of this code in the list, in order.
inline std::vector<const CodedValue*> GroupsWithCode(const CodedList& groups, int code)
{
    std::vector<const CodedValue*> found;
    for (const CodedValue& g : groups) {
        if (g.code == code)
            found.push_back(&g);
    }
    return found;
}

// The groups after the last {100, marker}, up to the next marker.
inline CodedList SectionOf(const CodedList& groups, std::wstring_view marker)
{
    CodedList section;
    for (std::size_t i = groups.size(); i-- > 0;) {
        if (groups[i].code == 100 && TextOf(groups[i].value) == std::wstring(marker)) {
            for (std::size_t k = i + 1; k < groups.size() && groups[k].code != 100; ++k)
                section.push_back(groups[k]);
            break;
        }
    }
    return section;
}

inline void ExpectPointNear(const Point3d& actual, const Point3d& expected, double tol = 1e-9)
{
    EXPECT_NEAR(actual.x, expected.x, tol);
    EXPECT_NEAR(actual.y, expected.y, tol);
    EXPECT_NEAR(actual.z, expected.z, tol);
}

// Adds a block definition holding the entities; returns its id (null on failure, with the test
// failed).
inline ObjectId AddBlock(Database& db, std::wstring_view name,
                         std::vector<std::unique_ptr<Entity>> entities,
                         const Point3d& origin = Point3d::kOrigin)
{
    auto table = db.OpenForWrite<BlockTable>(db.BlockTableId());
    EXPECT_TRUE(table);
    if (!table)
        return {};
    auto record = std::make_unique<BlockRecord>(name);
    EXPECT_EQ(record->SetOrigin(origin), Status::Ok);
    auto id = table->Add(std::move(record));
    EXPECT_TRUE(id);
    if (!id)
        return {};
    table.Close();
    auto block = db.OpenForWrite<BlockRecord>(*id);
    for (auto& entity : entities)
        EXPECT_TRUE(block->AppendEntity(std::move(entity)));
    return *id;
}

// Appends the entity to the block record; returns its id (null on failure).
inline ObjectId AppendTo(Database& db, ObjectId block, std::unique_ptr<Entity> entity)
{
    auto record = db.OpenForWrite<BlockRecord>(block);
    EXPECT_TRUE(record);
    if (!record)
        return {};
    auto id = record->AppendEntity(std::move(entity));
    EXPECT_TRUE(id);
    return id ? *id : ObjectId{};
}

// A list of entities from a few unique pointers (initializer lists cannot move).
template <class... T>
std::vector<std::unique_ptr<Entity>> Entities(std::unique_ptr<T>... entities)
{
    std::vector<std::unique_ptr<Entity>> list;
    (list.push_back(std::move(entities)), ...);
    return list;
}

}  // namespace host::test
