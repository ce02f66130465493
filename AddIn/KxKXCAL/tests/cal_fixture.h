// A new drawing of the case's own with the add-in's strings and a fresh module state, and the
// route pieces the tests draw into it: a block of one line with its two connection points (on
// "_KX_CONNECT", in the order given) inserted at a position. Each case starts and ends clean.
#pragma once

#include "AddIn/KxKXCAL/app/module_state.h"
#include "AddIn/KxKXCAL/app/strings.h"
#include "kxcomn/data/layer_names.h"

#include "host/base/text.h"
#include "host/db/block_record.h"
#include "host/db/database.h"
#include "host/db/entities/block_reference.h"
#include "host/db/entities/line.h"
#include "host/db/entities/point_entity.h"
#include "host/db/entities/text.h"
#include "host/db/open.h"
#include "host/db/symbol_table.h"
#include "host/editor/document.h"
#include "host/editor/document_manager.h"
#include "host/ui/input_events.h"
#include "host/ui/input_queue.h"
#include "host/ui/transcript.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace kxcal_test {

// The command lines the add-in sent to the current drawing, in order; taken from its queue.
inline std::wstring TakeSentCommands()
{
    std::wstring text;
    auto& pending = host::DocumentManager::Get().Current()->PendingStrings();
    for (const auto& line : pending)
        text += line.text;
    pending.clear();
    return text;
}

class CalDrawingFixture : public ::testing::Test {
protected:
    void SetUp() override
    {
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        m_folder =
            std::filesystem::path(KX_TEST_OUTPUT_DIR) / info->test_suite_name() / info->name();
        std::filesystem::remove_all(m_folder);
        std::filesystem::create_directories(m_folder);
        kxcal::ResetModuleState();
        host::InputQueue::Get().Clear();
        host::Transcript::Get().Clear();
        auto doc = host::DocumentManager::Get().New();
        ASSERT_TRUE(doc);
        m_doc = *doc;
    }
    void TearDown() override
    {
        host::InputQueue::Get().Clear();
        if (m_doc != nullptr)
            (void)host::DocumentManager::Get().Close(*m_doc, true);
        kxcal::ResetModuleState();
    }

    host::Database& Db() { return m_doc->GetDatabase(); }
    const std::filesystem::path& Folder() const { return m_folder; }
    std::string Said() const { return host::ToUtf8(host::Transcript::Get().Text()); }

    // A piece: a block holding a line from the first to the second connection point and the
    // points themselves, inserted at position; its id.
    host::ObjectId AddPiece(const std::wstring& name, host::Point3d first, host::Point3d second,
                            host::Point3d position, const std::vector<std::wstring>& notes = {},
                            const std::wstring& noteLayer = L"")
    {
        host::DocumentLock lock(*m_doc);
        auto record = std::make_unique<host::BlockRecord>(name);
        (void)record->AppendEntity(std::make_unique<host::Line>(first, second));
        for (const host::Point3d& p : {first, second}) {
            auto point = std::make_unique<host::PointEntity>(p);
            (void)point->SetLayer(KXCONECT_LAYER);
            (void)record->AppendEntity(std::move(point));
        }
        for (const std::wstring& note : notes) {
            auto text = std::make_unique<host::Text>(host::Point3d{1, 1, 0}, note, 2.0);
            (void)text->SetLayer(noteLayer);
            (void)record->AppendEntity(std::move(text));
        }
        host::ObjectId block;
        {
            auto table = host::OpenForWrite<host::BlockTable>(Db().BlockTableId());
            auto added = table->Add(std::move(record));
            EXPECT_TRUE(added);
            block = *added;
        }
        auto space = host::OpenForWrite<host::BlockRecord>(Db().ModelSpaceId());
        auto placed = space->AppendEntity(std::make_unique<host::BlockReference>(position, block));
        EXPECT_TRUE(placed);
        return *placed;
    }

    // The model-space texts on the layer, in drawing order.
    std::vector<host::ObjectId> TextsOnLayer(std::wstring_view layer)
    {
        std::vector<host::ObjectId> found;
        auto space = host::OpenForRead<host::BlockRecord>(Db().ModelSpaceId());
        for (const host::ObjectId id : space->EntityIds()) {
            auto text = host::OpenForRead<host::Text>(id);
            if (text && text->Layer() == layer)
                found.push_back(id);
        }
        return found;
    }

private:
    std::filesystem::path m_folder;
    host::Document* m_doc = nullptr;
};

}  // namespace kxcal_test
