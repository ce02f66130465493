// A drawing for each test with a clean input queue, session variables at their defaults, the
// command switch on, no replacement selection, and a "KXTEST" command group removed afterwards.
#pragma once

#include "hostutil/commands.h"

#include "host/base/text.h"
#include "host/db/block_record.h"
#include "host/db/database.h"
#include "host/db/entities/line.h"
#include "host/db/open.h"
#include "host/editor/command_stack.h"
#include "host/editor/document.h"
#include "host/editor/document_manager.h"
#include "host/editor/sysvars.h"
#include "host/ui/input_queue.h"
#include "host/ui/transcript.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <memory>

namespace hostutil::testing {

class CommandsTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        host::DocumentManager::Get().CloseAll();
        (void)host::CommandStack::Get().RemoveGroup(L"KXTEST");
        host::InputQueue::Get().Clear();
        host::Transcript::Get().Clear();
        auto doc = host::DocumentManager::Get().New();
        ASSERT_TRUE(doc);
        m_doc = *doc;
        host::ResetSysVars();
        ApiComn_enableCommand(1);
        ApiComn_ssgetFunc(nullptr);
    }
    void TearDown() override
    {
        host::DocumentManager::Get().CloseAll();
        (void)host::CommandStack::Get().RemoveGroup(L"KXTEST");
        host::InputQueue::Get().Clear();
        host::ResetSysVars();
        ApiComn_enableCommand(1);
        ApiComn_ssgetFunc(nullptr);
    }

    host::Document& Doc() { return *m_doc; }
    host::Database& Db() { return m_doc->GetDatabase(); }

    void AddCommand(const wchar_t* name, std::function<void()> run)
    {
        ASSERT_EQ(host::CommandStack::Get().Add(L"KXTEST", name, L"", host::CommandFlags::Modal,
                                                std::move(run)),
                  host::Status::Ok);
    }

    host::ObjectId AddLine(host::Point3d a, host::Point3d b)
    {
        auto space = host::OpenForWrite<host::BlockRecord>(Db().ModelSpaceId());
        EXPECT_TRUE(space);
        auto id = space->AppendEntity(std::make_unique<host::Line>(a, b));
        EXPECT_TRUE(id);
        return id ? *id : host::ObjectId();
    }

    static void Push(host::InputEvent e) { host::InputQueue::Get().Push(std::move(e)); }
    static void PickHandle(host::ObjectId id)
    {
        Push(host::PickByHandle{{id.GetHandle().ToText()}});
    }

    // A folder of its own under the run's test output.
    static std::filesystem::path OutputDir(const char* test)
    {
        auto dir = std::filesystem::path(KX_TEST_OUTPUT_DIR) / "hostutil_commands" / test;
        std::filesystem::remove_all(dir);
        std::filesystem::create_directories(dir);
        return dir;
    }

private:
    host::Document* m_doc = nullptr;
};

}  // namespace hostutil::testing
