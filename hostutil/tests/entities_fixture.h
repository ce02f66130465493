// A clean working drawing for each test: one new document open, whose database is the working
// one, session variables at their defaults; helpers to add entities and find them again.
#pragma once

#include "host/base/text.h"
#include "host/db/block_record.h"
#include "host/db/database.h"
#include "host/db/entity.h"
#include "host/editor/document_manager.h"
#include "host/editor/sysvars.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>

namespace hostutil::testing {

class WorkingDrawingTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        host::DocumentManager::Get().CloseAll();
        host::ResetSysVars();
        auto doc = host::DocumentManager::Get().New();
        ASSERT_TRUE(doc);
        m_doc = *doc;
        ASSERT_EQ(host::WorkingDatabase(), &m_doc->GetDatabase());
    }
    void TearDown() override
    {
        host::DocumentManager::Get().CloseAll();
        host::ResetSysVars();
    }

    host::Database& Db() { return m_doc->GetDatabase(); }
    host::Document& Doc() { return *m_doc; }

    // Appends straight to model space, bypassing the functions under test.
    host::ObjectId Append(std::unique_ptr<host::Entity> entity)
    {
        auto space = Db().OpenForWrite<host::BlockRecord>(Db().ModelSpaceId());
        EXPECT_TRUE(space);
        auto id = space->AppendEntity(std::move(entity));
        EXPECT_TRUE(id);
        return id ? *id : host::ObjectId();
    }

    host::ObjectIdList ModelSpaceIds()
    {
        auto space = Db().OpenForRead<host::BlockRecord>(Db().ModelSpaceId());
        return space ? space->EntityIds() : host::ObjectIdList();
    }

    // A folder of its own under the run's test output.
    static std::filesystem::path OutputDir(const char* test)
    {
        auto dir = std::filesystem::path(KX_TEST_OUTPUT_DIR) / "hostutil_entities" / test;
        std::filesystem::create_directories(dir);
        return dir;
    }

    host::Document* m_doc = nullptr;
};

}  // namespace hostutil::testing
