// The debug command's document-activation switch, answered through the input queue.
#include "tarvo/routeedit/edit/debug_toggle.h"

#include "tarvo/app/tests/tarvo_fixture.h"

#include "host/editor/document_manager.h"
#include "host/ui/input_events.h"
#include "host/ui/input_queue.h"
#include "host/ui/transcript.h"

#include <gtest/gtest.h>

namespace {

class DebugToggleTest : public tarvo::testing::TarvoTest {
protected:
    void TearDown() override
    {
        (void)host::DocumentManager::Get().EnableActivation();
        TarvoTest::TearDown();
    }
};

TEST_F(DebugToggleTest, NoDisablesAndYesEnablesDocumentActivation)
{
    auto& manager = host::DocumentManager::Get();
    host::InputQueue::Get().Push(host::MessageBoxAnswer{host::kIdNo});
    ToggleDocumentActivation();
    EXPECT_FALSE(manager.IsActivationEnabled());
    EXPECT_NE(host::Transcript::Get().Text().find(L"disableDocumentActivation"), std::wstring::npos);

    host::Transcript::Get().Clear();
    host::InputQueue::Get().Push(host::MessageBoxAnswer{host::kIdYes});
    ToggleDocumentActivation();
    EXPECT_TRUE(manager.IsActivationEnabled());
    EXPECT_NE(host::Transcript::Get().Text().find(L"enableDocumentActivation"), std::wstring::npos);
    EXPECT_EQ(host::Transcript::Get().Text().find(L"disableDocumentActivation"), std::wstring::npos);
}

}  // namespace
