// A new drawing document for the sleeve commands' tests of their code: sleeves (anonymous blocks
// on "_KX_Sleeve" with the KX_ATTR a sleeve command leaves), lines, polylines and the scripted
// input the prompts read.
#pragma once

#include "AddIn/KXTA/app/module_state.h"
#include "AddIn/KXTA/app/strings.h"
#include "hostutil/xdata_core.h"

#include "host/db/block_record.h"
#include "host/db/database.h"
#include "host/db/entities/block_reference.h"
#include "host/db/entities/line.h"
#include "host/db/open.h"
#include "host/db/symbol_table.h"
#include "host/editor/document.h"
#include "host/editor/document_manager.h"
#include "host/ui/input_queue.h"
#include "host/ui/transcript.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace kxta_test {

// Gives each test a new drawing, an empty input queue and a cleared transcript, and puts entities
// into its model space. A test builds its plan with AddLine and AddSleeve, which both go through
// Append, queues answers with Pick and Type, and afterwards looks at PositionOf and Said. Module
// state, queue and transcript outlive a single test, so SetUp resets them before use. The building
// methods take the document lock themselves.
class SleevePlanDoc : public ::testing::Test {
protected:
    void SetUp() override
    {
        kxta::ResetModuleState();
        auto doc = host::DocumentManager::Get().New();
        ASSERT_TRUE(doc);
        m_doc = *doc;
        host::InputQueue::Get().Clear();
        host::Transcript::Get().Clear();
    }
    void TearDown() override
    {
        host::InputQueue::Get().Clear();
        // m_doc is still null when SetUp stopped at its ASSERT, and then there is no document to
        // close.
        if (m_doc != nullptr)
            (void)host::DocumentManager::Get().Close(*m_doc, true);
        kxta::ResetModuleState();
    }
    host::Database& Db() { return m_doc->GetDatabase(); }
    host::ObjectId Append(std::unique_ptr<host::Entity> entity, const std::wstring& layer = L"0")
    {
        // Locals are destroyed in reverse order, so the block record opened below is closed before
        // this lock is released.
        host::DocumentLock lock(*m_doc);
        (void)entity->SetLayer(layer);
        auto space = host::OpenForWrite<host::BlockRecord>(Db().ModelSpaceId());
        auto id = space->AppendEntity(std::move(entity));
        EXPECT_TRUE(id);
        return id ? *id : host::ObjectId{};
    }
    host::ObjectId AddLine(host::Point3d a, host::Point3d b, const std::wstring& layer = L"0")
    {
        return Append(std::make_unique<host::Line>(a, b), layer);
    }
    // A sleeve reference at the point whose S120 is the size text.
    host::ObjectId AddSleeve(host::Point3d at, const std::wstring& size)
    {
        // Declared outside the inner braces because the reference needs the id later. Those braces
        // close the table and the record and release the lock before Append takes its own.
        host::ObjectId block;
        {
            host::DocumentLock lock(*m_doc);
            auto table = host::OpenForWrite<host::BlockTable>(Db().BlockTableId());
            auto added = table->Add(std::make_unique<host::BlockRecord>(L"*U"));
            EXPECT_TRUE(added);
            block = *added;
            // The block's line is 100 long whatever size is passed; only the S120 text carries the
            // size.
            auto record = host::OpenForWrite<host::BlockRecord>(block);
            (void)record->AppendEntity(
                std::make_unique<host::Line>(host::Point3d{-50, 0, 0}, host::Point3d{50, 0, 0}));
        }
        const host::ObjectId id =
            Append(std::make_unique<host::BlockReference>(at, block), L"_KX_Sleeve");
        host::DocumentLock lock(*m_doc);
        // The strings are attached by object id, so the reference has to be in the drawing first.
        EXPECT_EQ(hostutil::WriteXDataStrings(
                      id, L"KX_ATTR",
                      {L"S120|" + size + L"|6|1|99|1", L"SLV1|P|4|1|99|1", L"SLV2|1|2|1|99|1",
                       L"SLV3|300|6|1|99|1", L"SLV4|0|6|1|99|1", L"S401|2500|6|1|99|1"}),
                  hostutil::XDataWrite::Written);
        return id;
    }
    static host::Point3d PositionOf(host::ObjectId id)
    {
        auto reference = host::OpenForRead<host::BlockReference>(id);
        // A reference that cannot be opened yields a point far from the tests' coordinates, so a
        // comparison fails visibly.
        return reference ? reference->Position() : host::Point3d{-1e9, -1e9, 0};
    }
    static void Pick(host::ObjectId id)
    {
        host::InputQueue::Get().Push(host::PickByHandle{{id.GetHandle().ToText()}});
    }
    static void Type(const std::wstring& text)
    {
        // Answers wait in the queue until a prompt reads them, so push them in prompt order before
        // the command runs.
        host::InputQueue::Get().Push(host::TypedText{text});
    }
    static std::wstring Said() { return host::Transcript::Get().Text(); }

    host::Document* m_doc = nullptr;
};

}  // namespace kxta_test
