// A clean working drawing per test, with helpers to build blocks and references directly on the
// host, bypassing the functions under test.
#pragma once

#include "host/db/block_record.h"
#include "host/db/database.h"
#include "host/db/entities/block_reference.h"
#include "host/db/entity.h"
#include "host/db/symbol_table.h"
#include "host/editor/document_manager.h"
#include "host/editor/sysvars.h"
#include "host/ui/transcript.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

namespace hostutil::testing {

// Each test gets one new document as the working drawing. The helpers open what they need, and
// close it again before they return, so a test can call them in any order as long as it holds
// nothing open itself.
class BlocksTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Documents and system variables are shared by the whole process, so anything left by an
        // earlier test is removed before the new drawing is made.
        host::DocumentManager::Get().CloseAll();
        host::ResetSysVars();
        auto doc = host::DocumentManager::Get().New();
        ASSERT_TRUE(doc);
        m_doc = *doc;
        host::Transcript::Get().Clear();
        // Functions that take no database work on this one, so the test stops here if the new
        // document has not become the working drawing.
        ASSERT_EQ(host::WorkingDatabase(), &m_doc->GetDatabase());
    }
    void TearDown() override
    {
        host::DocumentManager::Get().CloseAll();
        host::ResetSysVars();
    }

    // Valid from the end of SetUp until TearDown closes the documents.
    host::Database& Db() { return m_doc->GetDatabase(); }

    // A new block of that name holding the entities.
    template <class... E>
    host::ObjectId MakeBlock(std::wstring_view name, std::unique_ptr<E>... entities)
    {
        // The id outlives the inner scope. The table is closed at the end of that scope, and only
        // then are the entities appended, in the order of the arguments, which tests rely on when
        // they index EntitiesOf.
        host::ObjectId id;
        {
            auto table = Db().OpenForWrite<host::BlockTable>(Db().BlockTableId());
            auto added = table->Add(std::make_unique<host::BlockRecord>(name));
            EXPECT_TRUE(added);
            if (!added)
                return {};
            id = *added;
        }
        (AppendTo(id, std::move(entities)), ...);
        return id;
    }

    // Takes over the entity and returns its new id, or a null id if the append failed.
    host::ObjectId AppendTo(host::ObjectId block, std::unique_ptr<host::Entity> entity)
    {
        auto record = host::OpenForWrite<host::BlockRecord>(block);
        EXPECT_TRUE(record);
        auto id = record->AppendEntity(std::move(entity));
        EXPECT_TRUE(id);
        return id ? *id : host::ObjectId();
    }

    // Builds a reference that is not yet in any drawing; the caller may still change its scale
    // before passing it to AppendTo.
    static std::unique_ptr<host::BlockReference> Reference(host::ObjectId block,
                                                           const host::Point3d& at,
                                                           double angleRad = 0.0)
    {
        auto reference = std::make_unique<host::BlockReference>(at, block);
        EXPECT_EQ(reference->SetRotationRad(angleRad), host::Status::Ok);
        return reference;
    }

    // Gives a null id for an unknown name, without failing the test.
    host::ObjectId BlockId(std::wstring_view name)
    {
        auto table = Db().OpenForRead<host::BlockTable>(Db().BlockTableId());
        return table->GetId(name).ValueOr({});
    }

    // Gives an empty list if the block cannot be opened, so a missing block shows up as a wrong
    // count.
    static host::ObjectIdList EntitiesOf(host::ObjectId block)
    {
        auto record = host::OpenForRead<host::BlockRecord>(block);
        return record ? record->EntityIds() : host::ObjectIdList();
    }

    static std::filesystem::path DataPath(const char* name)
    {
        return std::filesystem::path(KX_TEST_DATA_DIR) / name;
    }

    // A folder of its own under the run's test output.
    static std::filesystem::path OutputDir()
    {
        // This is null when no test is running, so the function can be called from a test or its
        // SetUp but not from static initialization.
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        auto dir = std::filesystem::path(KX_TEST_OUTPUT_DIR) / "hostutil_blocks" /
                   (std::string(info->test_suite_name()) + "." + info->name());
        // Does nothing if the folder exists; files from an earlier run stay there until they are
        // written again.
        std::filesystem::create_directories(dir);
        return dir;
    }

private:
    // Not owned: the document manager holds the document and CloseAll ends its life.
    host::Document* m_doc = nullptr;
};

}  // namespace hostutil::testing
