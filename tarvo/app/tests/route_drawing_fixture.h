// A plug-in test with one open drawing, current and working, that route parts are built into.
#pragma once

#include "tarvo_fixture.h"

#include "kxcomn/data/tests/route_drawing_builder.h"

#include "host/db/database.h"
#include "host/editor/document.h"
#include "host/editor/document_manager.h"

#include <memory>
#include <string>
#include <vector>

namespace tarvo::testing {

class RouteDrawingTest : public TarvoTest {
protected:
    void SetUp() override
    {
        TarvoTest::SetUp();
        doc = host::DocumentManager::Get().Adopt(host::Database::CreateDefault());
        ASSERT_NE(doc, nullptr);
        host::SetWorkingDatabase(&doc->GetDatabase());
        builder = std::make_unique<kxcomn_test::RouteDrawingBuilder>(doc->GetDatabase());
    }
    void TearDown() override
    {
        builder.reset();
        host::SetWorkingDatabase(nullptr);
        TarvoTest::TearDown();
    }

    host::Database& Db() { return doc->GetDatabase(); }

    // The commands queued for the drawing, each with its trailing blank; the queue is emptied.
    std::vector<std::wstring> TakeSentCommands()
    {
        std::vector<std::wstring> sent;
        for (const auto& pending : doc->PendingStrings())
            sent.push_back(pending.text);
        doc->PendingStrings().clear();
        return sent;
    }

    host::Document* doc = nullptr;
    std::unique_ptr<kxcomn_test::RouteDrawingBuilder> builder;
};

}  // namespace tarvo::testing
