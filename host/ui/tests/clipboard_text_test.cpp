// The clipboard's Unicode text: open, empty, store, read; held by one window at a time.
#include <gtest/gtest.h>

#include "host/base/process_state.h"
#include "host/ui/clipboard_text.h"
#include "host/ui/windows.h"

namespace host {
namespace {

// The clipboard belongs to the process, not to one test, so it is reset on both sides. An ASSERT
// that fails while it is open then cannot leave it held for the next test.
class ClipboardTextTest : public ::testing::Test {
protected:
    void SetUp() override { ResetProcessState(); }
    void TearDown() override { ResetProcessState(); }
};

TEST_F(ClipboardTextTest, TextStoredWhileOpenIsReadBackAfterReopening)
{
    const auto a = WindowHandle::FromValue(11);
    ASSERT_TRUE(OpenClipboard(a));
    ASSERT_TRUE(EmptyClipboard());
    ASSERT_TRUE(SetClipboardUnicodeText(L"寸法\tA"));
    CloseClipboard();
    EXPECT_FALSE(ClipboardUnicodeText()) << "a closed clipboard cannot be read";
    ASSERT_TRUE(OpenClipboard(WindowHandle::FromValue(12)));
    // The text outlives both the close and the change of holder: window 12 reads what window 11
    // stored.
    EXPECT_EQ(ClipboardUnicodeText(), L"寸法\tA");
    ASSERT_TRUE(EmptyClipboard());
    EXPECT_FALSE(ClipboardUnicodeText()) << "emptied";
    CloseClipboard();
}

TEST_F(ClipboardTextTest, AnotherHolderKeepsItClosedToEveryoneElse)
{
    ASSERT_TRUE(OpenClipboard(WindowHandle::FromValue(11)));
    EXPECT_FALSE(OpenClipboard(WindowHandle::FromValue(12)));
    EXPECT_TRUE(OpenClipboard(WindowHandle::FromValue(11))) << "the holder opens it again";
    CloseClipboard();
    // Opens do not add up. Window 11 opened it twice, yet one close releases it, and emptying or
    // storing is then refused.
    EXPECT_FALSE(EmptyClipboard());
    EXPECT_FALSE(SetClipboardUnicodeText(L"x"));
}

TEST_F(ClipboardTextTest, TheProcessResetEmptiesAndReleasesIt)
{
    ASSERT_TRUE(OpenClipboard(WindowHandle::FromValue(11)));
    ASSERT_TRUE(SetClipboardUnicodeText(L"x"));
    // Window 11 still holds the clipboard here, so window 12 can open it below only because the
    // reset drops the holder along with the text.
    ResetProcessState();
    ASSERT_TRUE(OpenClipboard(WindowHandle::FromValue(12)));
    EXPECT_FALSE(ClipboardUnicodeText());
    CloseClipboard();
    EXPECT_EQ(DoubleClickTimeMs(), 500u);
}

}  // namespace
}  // namespace host
