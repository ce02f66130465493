// A plug-in test with one new drawing, made as the editor's New command makes it, and its database.
#pragma once

#include "tarvo_fixture.h"

#include "host/db/database.h"
#include "host/editor/document.h"
#include "host/editor/document_manager.h"

namespace tarvo::testing {

class NewDrawingTest : public TarvoTest {
protected:
    // A fixture that adds to this runs it through ASSERT_NO_FATAL_FAILURE, so it stops when no
    // drawing could be made.
    void SetUp() override
    {
        TarvoTest::SetUp();
        auto doc = host::DocumentManager::Get().New();
        ASSERT_TRUE(doc);
        m_doc = *doc;
    }

    host::Database& Db() { return m_doc->GetDatabase(); }

    host::Document* m_doc = nullptr;
};

}  // namespace tarvo::testing
